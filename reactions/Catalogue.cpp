#include "reactions/Catalogue.h"

#include <cmath>

#include "drawing/Container.h"
#include "engine/Counting.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "engine/Traces.h"
#include "reactions/GasSetUp.h"
#include "reactions/Population.h"
#include "window/Reaccions.h"

namespace reactions {

namespace {

using Fill = LegendSlot::Fill;
using engine::AtomKind;

const std::vector<Reaction>& Entries() {
    static const std::vector<Reaction> entries = {
        {"FeO",
         "SintFeO",
         "Òxid de ferro(II)",
         Family::Synthesis,
         {2 * 0.74, 0},
         SetUpFeO,
         4,
         {{Fill::Plate, false, 1.16, AtomKind::A, "43", nullptr},
          {Fill::Orange, false, 0.83, AtomKind::A, "43", "09"},
          {Fill::Blue, false, 0.74, AtomKind::A, "69", nullptr},
          {Fill::Sky, false, 1.4, AtomKind::A, "69", "12"}},
         false,
         "Formació de l'òxid de ferro(II), sòlid,",
         " per reacció del ferro sòlid i l'oxigen gas",
         "La reacció es produeix quan, en el moviment caòtic de la molècula d'oxigen, els dos "
         "àtoms "
         "d'oxigen s'acosten suficientment a dos àtoms de ferro. Els àtoms es transformen en ions, "
         "negatiu l'oxigen(2-) i positiu el ferro(2+) per intercanvi d'electrons, donant lloc a un "
         "enllaç iònic.",
         "2 Fe + O2 dona 2 FeO",
         "2 Fe + O₂ → 2 FeO",
         {"-- Òxid de ferro(II): ", "    L'oxigen gas reacciona amb els àtoms de    ",
          "    la superfície del ferro, donant lloc a ", "    l'òxid de ferro(II)."}},
        {"NH3",
         "SintNH3",
         "Amoníac",
         Family::Synthesis,
         {0.74, 0.37},
         SetUpNH3,
         2,
         {{Fill::Sky, false, 0, AtomKind::A, "70", nullptr},
          {Fill::Orange, false, 0, AtomKind::B, "30", nullptr}},
         false,
         "Formació d'amoníac per reacció entre el nitrogen",
         " i l'hidrogen. Tots tres en estat gasós",
         "En la formació de l'amoníac, intervenen 3 molècules d'hidrogen per cada 1 de nitrogen. "
         "En "
         "aquest model, la reacció es produeix quan xoquen una molècula de nitrogen i una "
         "d'hidrogen i "
         "es troben dues més d'hidrogen en les proximitats. Així resulten dues molècules "
         "d'amoníac.",
         "N2 + 3 H2 dona 2 NH3",
         "N₂ + 3 H₂ → 2 NH₃",
         {"-- Amoníac: ", "    El nitrogen i l'hidrogen, ambdós en estat ",
          "    gasós, formen l'amoníac."}},
        {"HI",
         "DescomHI",
         "Iodur d'hidrogen",
         Family::Decomposition,
         {0.37, 1.33},
         SetUpHI,
         2,
         {{Fill::Sky, false, 0, AtomKind::A, "68", nullptr},
          {Fill::Orange, false, 0, AtomKind::B, "30", nullptr}},
         false,
         "Descomposició del iodur d'hidrogen (gas),",
         " formant iode i hidrogen, tots dos en estat gasós",
         "La reacció es produeix quan, en un xoc entre dues molècules de iodur d'hidrogen, "
         "s'acosten "
         "suficientment els dos àtoms d'hidrogen i els dos àtoms de iode. Aleshores es produeix un "
         "enllaç entre els dos àtoms iguals de cada parella, donant lloc a dues noves molècules "
         "d'hidrogen i iode.",
         "2 HI dona H2 + I2",
         "2 HI → H₂ + I₂",
         {"-- Iodur d'hidrogen:  ", "    En estat gasós, es descomposa en hidrogen i ",
          "    iode, també gasos."}},
        {"HgO",
         "DescomHgO",
         "Òxid de mercuri(II)",
         Family::Decomposition,
         {1.4, 0},
         SetUpHgO,
         4,
         {{Fill::Plate, false, 1.44, AtomKind::A, "47", nullptr},
          {Fill::Orange, false, 1.1, AtomKind::A, "47", "09"},
          {Fill::Blue, false, 0.74, AtomKind::A, "69", nullptr},
          {Fill::Sky, false, 1.4, AtomKind::A, "69", "12"}},
         false,
         "Descomposició de l'òxid de mercuri(II), sòlid.",
         "A T > 357 ºC, es formen oxigen i mercuri, tots dos en estat gasós",
         "A uns 300ºC de temperatura, ja es produeix la reacció de descomposició de l'òxid de "
         "mercuri(II). A partir de 357 ºC, punt d'ebullició del mercuri, la reacció s'afavoreix "
         "obtenint els productes resultants, àtoms de mercuri i molècules d'oxigen, en estat "
         "gasós.",
         "2 HgO dona 2 Hg + O2",
         "2 HgO → 2 Hg + O₂",
         {"-- Òxid de mercuri(II): ", "    Sòlid, es descomposa en oxigen i mercuri, ",
          "    ambdós gasos, a temperatura superior a ", "    357 ºC."}},
        {"FeCuSO4",
         "DesplaFeCuSO4",
         "Ferro + Sulfat cúpric ",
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
         "Desplaçament del coure pel ferro en dissolució",
         " aquosa de sulfat cúpric i deposició del coure",
         "El ferro és un metall més actiu que el coure. Això vol dir que reacciona amb més "
         "facilitat i "
         "es capaç de desplaçar-lo del seus compostos. En aquesta reacció en fase aquosa, un àtom "
         "de "
         "ferro es transforma en ió(2+) passant a la dissolució, mentre que un ió coure (2+) es "
         "diposita en forma atòmica.",
         "Fe + CuSO4 dona FeSO4 + Cu",
         "Fe + CuSO₄ → FeSO₄ + Cu",
         {"-- Ferro + sulfat cúpric: El sulfat cúpric en",
          "    dissolució reacciona amb el ferro sòlid,",
          "    passant ions de ferro(II) a la dissolució i",
          "    dipositant-se els àtoms de coure metall."}},
        {"ZnHCl",
         "DesplaZnHCl",
         "Zinc + àcid clorhídric",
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
         "Desplaçament de l'hidrogen pel zinc en dissolució",
         " aquosa d'àcid clorhídric. L'hidrogen queda en estat gasós",
         "Reacció característica dels àcids i els metalls. El zinc desplaça l'hidrogen de l'àcid "
         "clorhídric, passant a la dissolució en forma iònica(2+). Els dos ions hidrogen(+) "
         "desplaçats, perden la seva càrrega i s'uneixen per formar la molècula d'hidrogen gas.",
         "Zn + 2 HCl dona ZnCl2 + H2",
         "Zn + 2 HCl → ZnCl₂ + H₂",
         {"-- Zinc + àcid clorhídric: L'àcid clorhídric",
          "    en dissolució ataca el zinc, passant aquest ",
          "    en forma de ions de zinc(II) a la dissolució", "    i alliberant hidrogen gas."}},
        {"NaClAgNO3",
         "DDesplaNaClAgNO3",
         "Clorur sòdic + nitrat de plata",
         Family::DoubleDisplacement,
         {1.88, 0},
         SetUpNaClAgNO3,
         4,
         {{Fill::Orange, false, 0, AtomKind::A, "32", "08"},
          {Fill::Sky, false, 0, AtomKind::B, "66", "11"},
          {Fill::Pink, false, 0, AtomKind::C, "45", "08"},
          {Fill::Blue, false, 0, AtomKind::D, "62", "11"}},
         true,
         "Doble desplaçament entre el clorur de sodi",
         " i el nitrat de plata, en dissolució aquosa",
         "Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el "
         "precipitat d'aquest compost. En la dissolució queden els altres ions. Per filtració es "
         "podrien separar els dos nous compostos que s'han produit: clorur de plata, precipitat i "
         "nitrat sòdic, en dissolució.",
         "NaCl + AgNO3 dona AgCl (precipitat) + NaNO3",
         "NaCl + AgNO₃ → AgCl + NaNO₃",
         {"-- Clorur sòdic + nitrat de plata: En dissolució ",
          "    es forma un precipitat de clorur de plata,",
          "    restant solubles els ions sodi i nitrat."}},
        {"Na2SO4BaNO32",
         "DDesplaNa2SO4BaNO32",
         "Sulfat sòdic + nitrat bàric",
         Family::DoubleDisplacement,
         {2.15, 0},
         SetUpNa2SO4BaNO32,
         4,
         {{Fill::Orange, false, 0, AtomKind::A, "32", "08"},
          {Fill::Sky, false, 0, AtomKind::B, "64", "12"},
          {Fill::Pink, false, 0, AtomKind::C, "40", "09"},
          {Fill::Blue, false, 0, AtomKind::D, "62", "11"}},
         true,
         "Doble desplaçament entre el sulfat de sodi",
         " i el nitrat de bari, en dissolució aquosa",
         "Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el "
         "precipitat d'aquest compost. En la dissolució queden els altres ions. Per filtració es "
         "podrien separar els dos nous compostos que s'han produit: sulfat de bari, precipitat i "
         "nitrat sòdic, en dissolució.",
         "Na2SO4 + Ba(NO3)2 dona BaSO4 (precipitat) + 2 NaNO3",
         "Na₂SO₄ + Ba(NO₃)₂ → BaSO₄ + 2 NaNO₃",
         {"-- Sulfat sòdic + nitrat bàric: En dissolució es",
          "    forma un precipitat de sulfat bàric, restant ",
          "    solubles els ions sodi i nitrat."}},
    };
    return entries;
}

// The introduction to the types of reaction, shown in the initial situation.
const char* const kIntroduction[7] = {
    "Les substàncies pures que no es poden descompondre en altres més simples són els elements "
    "químics i les que sí es poden descompondre són els compostos.",
    "Els canvis que experimenten les substàncies en els quals se n'altera la seva naturalesa, "
    "s'anomenen reaccions químiques.",
    "En una primera classificació, les reaccions químiques poden ser de:",
    "Síntesi: Diversos elements o compostos formen una nova substància.",
    "Descomposició: Una substància dona lloc a altres més senzilles.",
    "Desplaçament: Un element substitueix a un altre element, en un compost.",
    "Doble desplaçament: Dos elements, que formen part de compostos diferents, intercanvien les "
    "seves posicions.",
};

using Menus = window::Reaccions::Menus;

// A family's menu in the menu bar and its scheme picture (without the ".bmp").
struct FamilyParts {
    Family family;
    tk::MenuItem* Menus::*menu;
    const char* picture;
    const char* spoken;       // what the picture shows, for a screen reader
    const char* helpHeading;  // the heading of its reactions' paragraphs in the help
};

const FamilyParts kFamilies[] = {
    {Family::Synthesis, &Menus::Sintesi, "Arxius_models/RT_Sinte", "Síntesi: A + B dona AB",
     "Síntesi (Alt-S):"},
    {Family::Decomposition, &Menus::Descom, "Arxius_models/RT_Descom",
     "Descomposició: AB dona A + B", "Descomposició (Alt-D):"},
    {Family::Displacement, &Menus::Despla, "Arxius_models/RT_Despla",
     "Desplaçament: A + BC dona AC + B", "Desplaçament (Alt-P):"},
    {Family::DoubleDisplacement, &Menus::DDespla, "Arxius_models/RT_DDespla",
     "Doble desplaçament: AB + CD dona AD + CB", "Doble desplaçament (Alt-B):"},
};

const FamilyParts& partsOf(Family family) {
    return kFamilies[int(family)];
}

// Loads a picture into a box that sizes itself to it; a picture that cannot be read leaves
// the box empty, hidden and without width, and the program goes on.
void showPicture(tk::PictureBox& box, const std::string& path) {
    if (box.loadPicture(path)) {
        box.visible = true;
    } else {
        box.width = 0;
        box.visible = false;
    }
}

}  // namespace

const std::vector<Reaction>& Catalogue() {
    return Entries();
}

const Reaction* Find(const std::string& code) {
    for (const Reaction& r : Entries())
        if (code == r.code) return &r;
    return nullptr;
}

float MoleculeSizeFor(const std::string& code, float baseDiameter) {
    const Reaction* r = Find(code);
    if (!r) return baseDiameter;
    const double d = baseDiameter;
    return float(d * r->size[0] + d * r->size[1]);
}

std::vector<HelpParagraph> ReactionHelp() {
    std::vector<HelpParagraph> out;
    for (const FamilyParts& family : kFamilies) {
        out.push_back({2, {family.helpHeading}});
        for (const Reaction& r : Entries())
            if (r.family == family.family) out.push_back({1, r.help});
    }
    return out;
}

void AddReactionItems(window::Reaccions& f) {
    for (const Reaction& r : Entries()) {
        if (MenuItemOf(f, r.code)) continue;
        tk::MenuItem& item = (f.menu.*partsOf(r.family).menu)->add(r.item, r.caption);
        const std::string code = r.code;
        item.onClick = [&f, code] { ReactionCommand(f, code); };
    }
}

tk::MenuItem* MenuItemOf(window::Reaccions& f, const std::string& code) {
    const Reaction* r = Find(code);
    if (!r) return nullptr;
    for (auto& item : (f.menu.*partsOf(r->family).menu)->items)
        if (item->name == r->item) return item.get();
    return nullptr;
}

void ReactionCommand(window::Reaccions& f, const std::string& code) {
    const Reaction* r = Find(code);
    const engine::Rules* rules = engine::RulesOf(code);
    if (!r || !rules) return;
    sim::SimulationState& s = f.sim;
    s.reactionCode = code;
    RestoreInitialSituation(f);
    if (rules->countsTicks) s.tickCount = 0;
    s.propertiesText = r->explanation;
    s.aqueous = rules->solution ? sim::True : sim::False;

    f.menu.Accions->enabled = true;
    f.menu.Eines->enabled = true;
    for (const FamilyParts& family : kFamilies)
        if (&family != &partsOf(r->family)) (f.menu.*family.menu)->enabled = false;

    s.moleculeSize = MoleculeSizeFor(code, s.baseDiameter);
    drawing::StartRun(f);
    PopulationSetUp(f);

    // The family's picture and the reaction's own, side by side, centred as a pair.
    tk::PictureBox& familyBox = f.picRI[0];
    tk::PictureBox& ownBox = f.picRI[1];
    showPicture(familyBox, std::string(partsOf(r->family).picture) + ".bmp");
    showPicture(ownBox, "Arxius_models/RT_" + code + ".bmp");
    familyBox.accessibleName = partsOf(r->family).spoken;
    ownBox.accessibleName = std::string("Equació: ") + r->spoken;
    familyBox.left = (f.viewWidth - familyBox.width - ownBox.width) / 2;
    ownBox.left = familyBox.left + familyBox.width;

    for (int i = 0; i < rules->counts.nBoxes; ++i) f.txt[i]->visible = true;
    f.lblDS1->setCaption(r->title1);
    f.lblDS2->setCaption(r->title2);
    if (rules->solution) f.shpCara[1].visible = false;
}

void InitialSituationCommand(window::Reaccions& f) {
    f.sim.reactionCode.clear();
    RestoreInitialSituation(f);
    // No reaction, nothing recorded.
    engine::StartRecording(f);
    engine::ClearTraces(f);
}

void RestoreInitialSituation(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const bool initial = s.reactionCode.empty();

    f.AtomA[0].visible = false;
    f.AtomB[0].visible = false;
    f.shpCara[0].visible = false;
    f.Caja->visible = false;
    f.Caja->cls();

    s.nReactionParticles = s.nCalibrated;
    s.nSide = sim::CInt(std::sqrt(double(s.nReactionParticles)));
    s.nRunParticles = s.nReactionParticles;
    s.nMolecules = 0;
    s.baseDiameter = s.defaultDiameter;
    s.moleculeSize = s.defaultDiameter;

    f.lblPropietats->visible = false;
    for (int i = 0; i <= 6; ++i) {
        f.lblTipus[i].setCaption(kIntroduction[i]);
        if (initial) f.lblTipus[i].visible = true;
    }

    Menus& m = f.menu;
    m.Accions->enabled = false;
    m.Eines->enabled = false;
    m.Sintesi->enabled = m.Descom->enabled = m.Despla->enabled = m.DDespla->enabled = true;
    m.EinesAugmentar->enabled = true;
    m.EinesDisminuir->enabled = true;
    m.EinesNombrePredet->checked = true;
    m.EinesAugmentar->checked = false;
    m.EinesDisminuir->checked = false;
    m.EinesDiamPredet->checked = true;
    m.EinesDiam15->checked = false;

    f.lblDS1->setCaption("");
    f.lblDS2->setCaption("");

    for (int i = 1; i <= 8; ++i) f.CercleAux[i].visible = false;
    for (int i = 0; i <= 8; ++i) f.picIo[i].visible = false;
    f.picRI[0].visible = false;
    f.picRI[1].visible = false;

    for (tk::TextBox* t : f.txt) {
        t->visible = false;
        t->text.clear();
    }

    f.showSpeedBar(false);
    m.EinesVel->checked = false;

    f.picRadis->visible = !initial;
    f.picBrenova->visible = initial;
    f.showTimeControls();
}

}  // namespace reactions
