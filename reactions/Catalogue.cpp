/*
 * Holds the fixed table of reactions and turns a menu choice into a running simulation.
 * ReactionCommand stores the chosen code in the simulation state, calls RestoreInitialSituation to
 * put state and window back to their defaults, and then applies the entry's texts, body size and
 * pictures. The reset reads that stored code to decide between the introduction and a reaction, so
 * the code has to be set or cleared before it runs. Lookups by code go through Find, and an
 * entry's family leads through kFamilies to its menu and its scheme picture. Texts stay in Catalan
 * in the tables and are translated by Text at the moment of use.
 */
#include "reactions/Catalogue.h"

#include <QtGlobal>
#include <cmath>

#include "drawing/Container.h"
#include "engine/Counting.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "engine/Traces.h"
#include "reactions/GasSetUp.h"
#include "reactions/Options.h"
#include "reactions/Population.h"
#include "toolkit/Formulas.h"
#include "toolkit/Language.h"
#include "window/Reaccions.h"

namespace reactions {

namespace {

using Fill = LegendSlot::Fill;
using engine::AtomKind;

// The table is built on the first call and then lives, unchanged, until the program ends.
// References and pointers into it, such as the result of Find, can therefore be kept without
// copying. The order of the entries is the order of the menu items and of the help paragraphs
// within a family.
const std::vector<Reaction>& Entries() {
    // Each entry is filled by position, so its values must follow the field order of Reaction
    // exactly. The number before the legend says how many of its five places are filled: FeO gives
    // 4, and its fifth slot is left zeroed with null texts, so the number and the list must change
    // together. QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as
    // it is; its context has to be the one Text looks up.
    static const std::vector<Reaction> entries = {
        {"FeO",
         "SintFeO",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Òxid de ferro(II)"),
         Family::Synthesis,
         {2 * 0.74, 0},
         SetUpFeO,
         4,
         {{Fill::Plate, false, 1.16, AtomKind::A, "43", nullptr},
          {Fill::Orange, false, 0.83, AtomKind::A, "43", "09"},
          {Fill::Blue, false, 0.74, AtomKind::A, "69", nullptr},
          {Fill::Sky, false, 1.4, AtomKind::A, "69", "12"}},
         false,
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Formació de l'òxid de ferro(II), sòlid,"),
         QT_TRANSLATE_NOOP("reactions::Catalogue", " per reacció del ferro sòlid i l'oxigen gas"),
         QT_TRANSLATE_NOOP(
             "reactions::Catalogue",
             "La reacció es produeix quan, en el moviment caòtic de la molècula d'oxigen, els dos "
             "àtoms "
             "d'oxigen s'acosten suficientment a dos àtoms de ferro. Els àtoms es transformen en "
             "ions, "
             "negatiu l'oxigen(2-) i positiu el ferro(2+) per intercanvi d'electrons, donant lloc "
             "a un "
             "enllaç iònic."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "2 Fe + O2 dona 2 FeO"),
         "2 Fe + O₂ → 2 FeO",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Òxid de ferro(II): \n"
                           "    L'oxigen gas reacciona amb els àtoms de    \n"
                           "    la superfície del ferro, donant lloc a \n"
                           "    l'òxid de ferro(II).")},
        {"NH3",
         "SintNH3",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Amoníac"),
         Family::Synthesis,
         {0.74, 0.37},
         SetUpNH3,
         2,
         {{Fill::Sky, false, 0, AtomKind::A, "70", nullptr},
          {Fill::Orange, false, 0, AtomKind::B, "30", nullptr}},
         false,
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Formació d'amoníac per reacció entre el nitrogen"),
         QT_TRANSLATE_NOOP("reactions::Catalogue", " i l'hidrogen. Tots tres en estat gasós"),
         QT_TRANSLATE_NOOP(
             "reactions::Catalogue",
             "En la formació de l'amoníac, intervenen 3 molècules d'hidrogen per cada 1 de "
             "nitrogen. "
             "En "
             "aquest model, la reacció es produeix quan es troben tres molècules d'hidrogen en "
             "les proximitats d'una de nitrogen, sense que calgui que xoquin. Així resulten dues "
             "molècules d'amoníac."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "N2 + 3 H2 dona 2 NH3"),
         "N₂ + 3 H₂ → 2 NH₃",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Amoníac: \n"
                           "    El nitrogen i l'hidrogen, ambdós en estat \n"
                           "    gasós, formen l'amoníac.")},
        {"HI",
         "DescomHI",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Iodur d'hidrogen"),
         Family::Decomposition,
         {0.37, 1.33},
         SetUpHI,
         2,
         {{Fill::Sky, false, 0, AtomKind::A, "68", nullptr},
          {Fill::Orange, false, 0, AtomKind::B, "30", nullptr}},
         false,
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Descomposició del iodur d'hidrogen (gas),"),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           " formant iode i hidrogen, tots dos en estat gasós"),
         QT_TRANSLATE_NOOP(
             "reactions::Catalogue",
             "La reacció es produeix quan, en un xoc entre dues molècules de iodur d'hidrogen, "
             "s'acosten "
             "suficientment els dos àtoms d'hidrogen i els dos àtoms de iode. Aleshores es "
             "produeix un "
             "enllaç entre els dos àtoms iguals de cada parella, donant lloc a dues noves "
             "molècules "
             "d'hidrogen i iode."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "2 HI dona H2 + I2"),
         "2 HI → H₂ + I₂",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Iodur d'hidrogen:  \n"
                           "    En estat gasós, es descompon en hidrogen i \n"
                           "    iode, també gasos.")},
        {"HgO",
         "DescomHgO",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Òxid de mercuri(II)"),
         Family::Decomposition,
         {1.4, 0},
         SetUpHgO,
         4,
         {{Fill::Plate, false, 1.44, AtomKind::A, "47", nullptr},
          {Fill::Orange, false, 1.1, AtomKind::A, "47", "09"},
          {Fill::Blue, false, 0.74, AtomKind::A, "69", nullptr},
          {Fill::Sky, false, 1.4, AtomKind::A, "69", "12"}},
         false,
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Descomposició de l'òxid de mercuri(II), sòlid."),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "A T > 357 °C, es formen oxigen i mercuri, tots dos en estat gasós"),
         QT_TRANSLATE_NOOP(
             "reactions::Catalogue",
             "A uns 300 °C de temperatura, ja es produeix la reacció de descomposició de l'òxid de "
             "mercuri(II). A partir de 357 °C, punt d'ebullició del mercuri, la reacció "
             "s'afavoreix "
             "obtenint els productes resultants, àtoms de mercuri i molècules d'oxigen, en estat "
             "gasós."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "2 HgO dona 2 Hg + O2"),
         "2 HgO → 2 Hg + O₂",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Òxid de mercuri(II): \n"
                           "    Sòlid, es descompon en oxigen i mercuri, \n"
                           "    ambdós gasos, a temperatura superior a \n"
                           "    357 °C.")},
        {"FeCuSO4",
         "DesplaFeCuSO4",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Ferro + Sulfat cúpric "),
         Family::Displacement,
         {2.15, 0},
         SetUpFeCuSO4,
         5,
         {{Fill::Plate, true, 1.16, AtomKind::A, "43", nullptr},
          {Fill::Pink, false, 0.83, AtomKind::A, "43", "09"},
          {Fill::Orange, false, 0.96, AtomKind::A, "44", "09"},
          {Fill::Copper, false, 1.17, AtomKind::A, "44", nullptr},
          {Fill::Sky, false, 2.15, AtomKind::A, "64", "12"}},
         false,
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Desplaçament del coure pel ferro en dissolució"),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           " aquosa de sulfat cúpric i deposició del coure"),
         QT_TRANSLATE_NOOP(
             "reactions::Catalogue",
             "El ferro és un metall més actiu que el coure. Això vol dir que reacciona amb més "
             "facilitat i "
             "és capaç de desplaçar-lo dels seus compostos. En aquesta reacció en fase aquosa, un "
             "àtom "
             "de "
             "ferro es transforma en ió(2+) passant a la dissolució, mentre que un ió coure (2+) "
             "es "
             "diposita en forma atòmica."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Fe + CuSO4 dona FeSO4 + Cu"),
         "Fe + CuSO₄ → FeSO₄ + Cu",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Ferro + sulfat cúpric: El sulfat cúpric en\n"
                           "    dissolució reacciona amb el ferro sòlid,\n"
                           "    passant ions de ferro(II) a la dissolució i\n"
                           "    dipositant-se els àtoms de coure metall.")},
        {"ZnHCl",
         "DesplaZnHCl",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Zinc + àcid clorhídric"),
         Family::Displacement,
         {1.81, 0},
         SetUpZnHCl,
         5,
         {{Fill::Plate, true, 1.25, AtomKind::A, "46", nullptr},
          {Fill::Pink, false, 0.74, AtomKind::A, "46", "09"},
          {Fill::Orange, false, 0.37, AtomKind::A, "30", "08"},
          // The hydrogen atom is a ring: filled with the container's own background.
          {Fill::Background, false, 0.37, AtomKind::A, "30", nullptr},
          {Fill::Sky, false, 1.81, AtomKind::A, "66", "11"}},
         false,
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Desplaçament de l'hidrogen pel zinc en dissolució"),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           " aquosa d'àcid clorhídric. L'hidrogen queda en estat gasós"),
         QT_TRANSLATE_NOOP(
             "reactions::Catalogue",
             "Reacció característica dels àcids i els metalls. El zinc desplaça l'hidrogen de "
             "l'àcid "
             "clorhídric, passant a la dissolució en forma iònica(2+). Els dos ions hidrogen(+) "
             "desplaçats, perden la seva càrrega i s'uneixen per formar la molècula d'hidrogen "
             "gas."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Zn + 2 HCl dona ZnCl2 + H2"),
         "Zn + 2 HCl → ZnCl₂ + H₂",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Zinc + àcid clorhídric: L'àcid clorhídric\n"
                           "    en dissolució ataca el zinc, passant aquest \n"
                           "    en forma d'ions de zinc(II) a la dissolució\n"
                           "    i alliberant hidrogen gas.")},
        {"NaClAgNO3",
         "DDesplaNaClAgNO3",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Clorur sòdic + nitrat de plata"),
         Family::DoubleDisplacement,
         {1.88, 0},
         SetUpNaClAgNO3,
         4,
         {{Fill::Orange, false, 0, AtomKind::A, "32", "08"},
          {Fill::Sky, false, 0, AtomKind::B, "66", "11"},
          {Fill::Pink, false, 0, AtomKind::C, "45", "08"},
          {Fill::Blue, false, 0, AtomKind::D, "62", "11"}},
         true,
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Doble desplaçament entre el clorur de sodi"),
         QT_TRANSLATE_NOOP("reactions::Catalogue", " i el nitrat de plata, en dissolució aquosa"),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Quan es troben en dissolució dos ions que formen un compost insoluble, "
                           "es produeix el "
                           "precipitat d'aquest compost. En la dissolució queden els altres ions. "
                           "Per filtració es "
                           "podrien separar els dos nous compostos que s'han produït: clorur de "
                           "plata, precipitat i "
                           "nitrat sòdic, en dissolució."),
         QT_TRANSLATE_NOOP("reactions::Catalogue", "NaCl + AgNO3 dona AgCl (precipitat) + NaNO3"),
         "NaCl + AgNO₃ → AgCl + NaNO₃",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Clorur sòdic + nitrat de plata: En dissolució \n"
                           "    es forma un precipitat de clorur de plata,\n"
                           "    restant solubles els ions sodi i nitrat.")},
        {"Na2SO4BaNO32",
         "DDesplaNa2SO4BaNO32",
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Sulfat sòdic + nitrat bàric"),
         Family::DoubleDisplacement,
         {2.15, 0},
         SetUpNa2SO4BaNO32,
         4,
         {{Fill::Orange, false, 0, AtomKind::A, "32", "08"},
          {Fill::Sky, false, 0, AtomKind::B, "64", "12"},
          {Fill::Pink, false, 0, AtomKind::C, "40", "09"},
          {Fill::Blue, false, 0, AtomKind::D, "62", "11"}},
         true,
         QT_TRANSLATE_NOOP("reactions::Catalogue", "Doble desplaçament entre el sulfat de sodi"),
         QT_TRANSLATE_NOOP("reactions::Catalogue", " i el nitrat de bari, en dissolució aquosa"),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Quan es troben en dissolució dos ions que formen un compost insoluble, "
                           "es produeix el "
                           "precipitat d'aquest compost. En la dissolució queden els altres ions. "
                           "Per filtració es "
                           "podrien separar els dos nous compostos que s'han produït: sulfat de "
                           "bari, precipitat i "
                           "nitrat sòdic, en dissolució."),
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "Na2SO4 + Ba(NO3)2 dona BaSO4 (precipitat) + 2 NaNO3"),
         "Na₂SO₄ + Ba(NO₃)₂ → BaSO₄ + 2 NaNO₃",
         QT_TRANSLATE_NOOP("reactions::Catalogue",
                           "-- Sulfat sòdic + nitrat bàric: En dissolució es\n"
                           "    forma un precipitat de sulfat bàric, restant \n"
                           "    solubles els ions sodi i nitrat.")},
    };
    return entries;
}

// The introduction to the types of reaction, shown in the initial situation.
const char* const kIntroduction[7] = {
    QT_TRANSLATE_NOOP(
        "reactions::Catalogue",
        "Les substàncies pures que no es poden descompondre en altres més simples són els elements "
        "químics i les que sí es poden descompondre són els compostos."),
    QT_TRANSLATE_NOOP(
        "reactions::Catalogue",
        "Els canvis que experimenten les substàncies en els quals se n'altera la seva naturalesa, "
        "s'anomenen reaccions químiques."),
    QT_TRANSLATE_NOOP("reactions::Catalogue",
                      "En una primera classificació, les reaccions químiques poden ser de:"),
    QT_TRANSLATE_NOOP("reactions::Catalogue",
                      "Síntesi: Diversos elements o compostos formen una nova substància."),
    QT_TRANSLATE_NOOP("reactions::Catalogue",
                      "Descomposició: Una substància dona lloc a altres més senzilles."),
    QT_TRANSLATE_NOOP("reactions::Catalogue",
                      "Desplaçament: Un element substitueix a un altre element, en un compost."),
    QT_TRANSLATE_NOOP("reactions::Catalogue",
                      "Doble desplaçament: Dos elements, que formen part de compostos diferents, "
                      "intercanvien les "
                      "seves posicions."),
};

using Menus = window::Reaccions::Menus;

// A family's menu in the menu bar and its scheme picture (without the ".bmp").
struct FamilyParts {
    // Must equal the row's own position in kFamilies, because partsOf finds the row by index while
    // ReactionHelp compares this value.
    Family family;
    // A pointer to a member of Menus, not to a menu: the table needs no window to exist, and
    // `f.menu.*menu` picks that family's menu in whichever window is given.
    tk::MenuItem* Menus::*menu;
    const char* picture;
    const char* spoken;       // what the picture shows, for a screen reader
    const char* helpHeading;  // the heading of its reactions' paragraphs in the help
};

// One row for each Family value, in the order of the enum. A family added or moved there needs its
// row at the same position here, or reactions would get another family's menu and picture.
const FamilyParts kFamilies[] = {
    {Family::Synthesis, &Menus::Sintesi, "Arxius_models/RT_Sinte",
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Síntesi: A + B dona AB"),
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Síntesi (Alt-S):")},
    {Family::Decomposition, &Menus::Descom, "Arxius_models/RT_Descom",
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Descomposició: AB dona A + B"),
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Descomposició (Alt-D):")},
    {Family::Displacement, &Menus::Despla, "Arxius_models/RT_Despla",
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Desplaçament: A + BC dona AC + B"),
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Desplaçament (Alt-P):")},
    {Family::DoubleDisplacement, &Menus::DDespla, "Arxius_models/RT_DDespla",
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Doble desplaçament: AB + CD dona AD + CB"),
     QT_TRANSLATE_NOOP("reactions::Catalogue", "Doble desplaçament (Alt-B):")},
};

// Returns the table's own row rather than a copy, which lets ReactionCommand tell families apart
// by comparing addresses.
const FamilyParts& partsOf(Family family) {
    // The enum value is the index, with no range check: Family::Displacement is 2 and gives the
    // third row, the one with Menus::Despla.
    return kFamilies[int(family)];
}

// Loads a picture into a box that sizes itself to it; a picture that cannot be read leaves
// the box empty, hidden and without width, and the program goes on.
void showPicture(tk::PictureBox& box, const std::string& path) {
    if (box.loadPicture(path)) {
        // Needed on success too, since RestoreInitialSituation has hidden both boxes before a
        // reaction's pictures are loaded.
        box.visible = true;
    } else {
        // The width enters the centring in ReactionCommand. At zero, the other picture of the pair
        // is centred alone instead of beside a gap.
        box.width = 0;
        box.visible = false;
    }
}

}  // namespace

const std::vector<Reaction>& Catalogue() {
    return Entries();
}

// Compares the whole text of the code, case included. An empty code, which stands for no reaction,
// matches no entry and gives null, so callers have to test the result.
const Reaction* Find(const std::string& code) {
    for (const Reaction& r : Entries())
        if (code == r.code) return &r;
    return nullptr;
}

// A code that is not in the catalogue, the empty one included, gives the base diameter itself, the
// size of a body one diameter wide.
float MoleculeSizeFor(const std::string& code, float baseDiameter) {
    const Reaction* r = Find(code);
    if (!r) return baseDiameter;
    const double d = baseDiameter;
    // For HI the factors are 0.37 and 1.33, the diameters SetUpHI gives its two atoms: a base
    // diameter of 20 gives 7.4 + 26.6 = 34. Where the second factor is 0 the first stands alone,
    // so HgO gives 28 from the same base.
    return float(d * r->size[0] + d * r->size[1]);
}

std::string Text(const char* catalogueText) {
    // The context must stay identical to the one in the QT_TRANSLATE_NOOP marks above, as Qt files
    // translations by context and source text together.
    return tk::translate("reactions::Catalogue", catalogueText);
}

// Walks the families in the outer loop and the whole catalogue in the inner one. The paragraphs
// are thus grouped by family even if the entries of one family were not adjacent in the table.
std::vector<HelpParagraph> ReactionHelp() {
    // Translates first and splits afterwards, so a translation may break its lines at other
    // places, or into another number of lines, than the Catalan text.
    auto lines = [](const char* text) {
        std::vector<std::string> out;
        const std::string t = Text(text);
        size_t from = 0;
        // Each pass cuts the piece before the next line break and resumes just after it, so the
        // break itself is in no line. Two breaks in a row give an empty line.
        for (size_t end; (end = t.find('\n', from)) != std::string::npos; from = end + 1)
            out.push_back(t.substr(from, end - from));
        // The rest after the last break is added even when empty, so the result has at least one
        // line. The help of FeO has three breaks and gives four lines.
        out.push_back(t.substr(from));
        return out;
    };
    std::vector<HelpParagraph> out;
    for (const FamilyParts& family : kFamilies) {
        // The first number is the count of empty lines before the paragraph: two set a family's
        // heading apart, one separates the reactions below it.
        out.push_back({2, lines(family.helpHeading)});
        for (const Reaction& r : Entries())
            if (r.family == family.family) out.push_back({1, lines(r.help)});
    }
    return out;
}

// The family menus must already exist in f.menu. Captions are translated here, once, so the
// language has to be installed before this call.
void AddReactionItems(window::Reaccions& f) {
    for (const Reaction& r : Entries()) {
        // An item already present is left alone, so a second call adds no duplicates.
        if (MenuItemOf(f, r.code)) continue;
        tk::MenuItem& item = (f.menu.*partsOf(r.family).menu)->add(r.item, Text(r.caption));
        // The click handler runs long after this loop has ended, so it keeps its own copy of the
        // code. The window is held by reference and has to outlive the item.
        const std::string code = r.code;
        item.onClick = [&f, code] { ReactionCommand(f, code); };
    }
}

// Goes from the code to the entry, then looks for the entry's item name in its family's menu. Null
// means either an unknown code or an item not yet added; AddReactionItems relies on the second
// case.
tk::MenuItem* MenuItemOf(window::Reaccions& f, const std::string& code) {
    const Reaction* r = Find(code);
    if (!r) return nullptr;
    for (auto& item : (f.menu.*partsOf(r->family).menu)->items)
        if (item->name == r->item) return item.get();
    // Reached when the code is known but its item is not in the menu. A pointer returned above
    // still belongs to the menu, so the caller must not delete it.
    return nullptr;
}

// The order matters: the reset comes first because it overwrites sizes, menus, captions and
// visibility, and what follows sets the reaction's own values on top of those defaults.
void ReactionCommand(window::Reaccions& f, const std::string& code) {
    const Reaction* r = Find(code);
    const engine::Rules* rules = engine::RulesOf(code);
    // Both the catalogue and the engine must know the code. The test stands before the first
    // change, so an unknown code leaves the current simulation and the window untouched.
    if (!r || !rules) return;
    sim::SimulationState& s = f.sim;
    // Set before the reset, which takes an empty code as the initial situation and would otherwise
    // show the introduction.
    s.reactionCode = code;
    RestoreInitialSituation(f);
    if (rules->countsTicks) s.tickCount = 0;
    s.propertiesText = Text(r->explanation);
    s.aqueous = rules->solution ? sim::True : sim::False;

    // The reset has just disabled these two menus, as they are of use only with a reaction chosen.
    f.menu.Accions->enabled = true;
    f.menu.Eines->enabled = true;
    // The reset has enabled all four family menus; this leaves only the chosen reaction's own one
    // open. The others come back with the next reset, for instance through
    // InitialSituationCommand. Comparing addresses works because partsOf returns rows of this same
    // table.
    for (const FamilyParts& family : kFamilies)
        if (&family != &partsOf(r->family)) (f.menu.*family.menu)->enabled = false;

    // Computed after the reset, which returns baseDiameter to its default and sets moleculeSize to
    // that plain diameter. Done earlier, the reaction's own factors would be lost.
    s.moleculeSize = MoleculeSizeFor(code, s.baseDiameter);
    drawing::StartRun(f);
    PopulationSetUp(f);

    // The family's picture and the reaction's own, side by side, centred as a pair.
    tk::PictureBox& familyBox = f.picRI[0];
    tk::PictureBox& ownBox = f.picRI[1];
    showPicture(familyBox, std::string(partsOf(r->family).picture) + ".bmp");
    // The file name is built from the code, so FeO needs Arxius_models/RT_FeO.bmp; a new entry
    // needs a picture named the same way to have one shown.
    showPicture(ownBox, "Arxius_models/RT_" + code + ".bmp");
    familyBox.accessibleName = Text(partsOf(r->family).spoken);
    // Uses the entry's `spoken` text, not `equation`: it says "dona" in place of the arrow, and
    // spokenFormulas then prepares its formulas for the screen reader.
    ownBox.accessibleName =
        tk::translate("reactions::Catalogue", "Equació: ") + tk::spokenFormulas(Text(r->spoken));
    // Has to follow both loads, which settle the widths. With a view 800 wide and pictures of 300
    // and 200, the first starts at 150 and the second at 450, leaving 150 free on each side.
    familyBox.left = (f.viewWidth - familyBox.width - ownBox.width) / 2;
    ownBox.left = familyBox.left + familyBox.width;

    // The reset has hidden and emptied the boxes; the engine's rules say how many counters this
    // reaction has, and the first that many are shown. The count must not exceed the size of
    // f.txt.
    for (int i = 0; i < rules->counts.nBoxes; ++i) f.txt[i]->visible = true;
    f.lblDS1->setCaption(Text(r->title1));
    f.lblDS2->setCaption(Text(r->title2));
    if (rules->solution) f.shpCara[1].visible = false;
}

void InitialSituationCommand(window::Reaccions& f) {
    // Cleared before the reset, so that it takes the branch that shows the introduction.
    f.sim.reactionCode.clear();
    RestoreInitialSituation(f);
    // No reaction, nothing recorded.
    engine::StartRecording(f);
    engine::ClearTraces(f);
}

// Shared by both commands: it brings counts, diameters, menus and controls back to their defaults
// whatever ran before. Only what depends on `initial` differs between an empty code and a chosen
// reaction.
void RestoreInitialSituation(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const bool initial = s.reactionCode.empty();

    f.AtomA[0].visible = false;
    f.AtomB[0].visible = false;
    f.shpCara[0].visible = false;
    f.Caja->visible = false;
    // Wipes what was drawn in the container, so that an earlier run's picture does not come back
    // when it is shown again.
    f.Caja->cls();

    // The set-ups take their numbers of atoms from these counts: SetUpNH3 and SetUpHI read
    // nReactionParticles, SetUpFeO reads nRunParticles. They must therefore be restored before a
    // reaction places its particles.
    s.nReactionParticles = s.nCalibrated;
    // The side of a square holding that many particles: 100 give 10. It is derived from the count
    // and has to be recomputed whenever the count changes.
    s.nSide = sim::CInt(std::sqrt(double(s.nReactionParticles)));
    s.nRunParticles = s.nReactionParticles;
    // With no bodies, loops over nMolecules do nothing until a set-up has made some.
    s.nMolecules = 0;
    // A diameter chosen during an earlier run is dropped here, so each reaction starts from the
    // default size.
    s.baseDiameter = s.defaultDiameter;
    s.moleculeSize = s.defaultDiameter;

    f.lblPropietats->visible = false;
    // The captions are set again at every reset and so follow the installed language. The bound
    // matches the seven texts of kIntroduction. With a reaction chosen, the loop leaves the
    // labels' visibility as it is.
    for (int i = 0; i <= 6; ++i) {
        f.lblTipus[i].setCaption(Text(kIntroduction[i]));
        if (initial) f.lblTipus[i].visible = true;
    }

    Menus& m = f.menu;
    m.Accions->enabled = false;
    m.Eines->enabled = false;
    // Undoes the restriction to one family that ReactionCommand makes, so any reaction can be
    // chosen next.
    m.Sintesi->enabled = m.Descom->enabled = m.Despla->enabled = m.DDespla->enabled = true;
    m.EinesAugmentar->enabled = true;
    m.EinesDisminuir->enabled = true;
    // The check marks return to the defaults together with the counts and diameters above;
    // otherwise the menu would go on showing a choice the reset has undone.
    m.EinesNombrePredet->checked = true;
    m.EinesAugmentar->checked = false;
    m.EinesDisminuir->checked = false;
    m.EinesDiamPredet->checked = true;
    m.EinesDiam15->checked = false;
    DefaultConditions(f);

    // Emptied here so that no title remains in the initial situation; ReactionCommand fills both
    // again for a reaction.
    f.lblDS1->setCaption("");
    f.lblDS2->setCaption("");

    // Starts at 1 and leaves CercleAux[0] as it is, unlike the next loop, which covers picIo from
    // 0.
    for (int i = 1; i <= 8; ++i) f.CercleAux[i].visible = false;
    for (int i = 0; i <= 8; ++i) f.picIo[i].visible = false;
    f.picRI[0].visible = false;
    f.picRI[1].visible = false;

    // Goes over all the boxes, not just those the last reaction used, since the next may show a
    // different number. Clearing the text keeps old counts from appearing when a box is shown
    // again.
    for (tk::TextBox* t : f.txt) {
        t->visible = false;
        t->text.clear();
    }

    f.showSpeedBar(false);
    // Kept in step with the speed bar hidden just above, so that the mark tells whether the bar is
    // on screen.
    m.EinesVel->checked = false;

    // These two are opposites: picRadis appears with a reaction, picBrenova in the initial
    // situation, and never both after a reset.
    f.picRadis->visible = !initial;
    f.picBrenova->visible = initial;
    f.showTimeControls();
}

}  // namespace reactions
