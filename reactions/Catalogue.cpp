#include "reactions/Catalogue.h"

#include <cmath>

#include "drawing/Container.h"
#include "engine/Numeric.h"
#include "engine/Counting.h"
#include "engine/Traces.h"
#include "reactions/Population.h"
#include "window/Reaccions.h"

namespace reactions {

const char* const kReactionCodes[8] = {"FeO",     "NH3",   "HI",        "HgO",
                                       "FeCuSO4", "ZnHCl", "NaClAgNO3", "Na2SO4BaNO32"};

namespace {

using Menus = window::Reaccions::Menus;

// What a reaction shows and sets before its particles are created.
struct Reaction {
    const char* code;
    tk::MenuItem* Menus::*family;  // its family menu in the menu bar
    const char* familyPicture;     // without the ".bmp"
    bool aqueous;
    int counters;  // txt0 up to txt(counters - 1)
    const char* title1;
    const char* title2;
    const char* explanation;
};

const Reaction kCatalogue[8] = {
    {"FeO", &Menus::Sintesi, "Arxius_models/RT_Sinte", false, 3,
     "Formació de l'òxid de ferro(II), sòlid,", " per reacció del ferro sòlid i l'oxigen gas",
     "La reacció es produeix quan, en el moviment caòtic de la molècula d'oxigen, els dos àtoms "
     "d'oxigen s'acosten suficientment a dos àtoms de ferro. Els àtoms es transformen en ions, "
     "negatiu l'oxigen(2-) i positiu el ferro(2+) per intercanvi d'electrons, donant lloc a un "
     "enllaç iònic."},
    {"NH3", &Menus::Sintesi, "Arxius_models/RT_Sinte", false, 4,
     "Formació d'amoníac per reacció entre el nitrogen", " i l'hidrogen. Tots tres en estat gasós",
     "En la formació de l'amoníac, intervenen 3 molècules d'hidrogen per cada 1 de nitrogen. En "
     "aquest model, la reacció es produeix quan xoquen una molècula de nitrogen i una d'hidrogen i "
     "es troben dues més d'hidrogen en les proximitats. Així resulten dues molècules d'amoníac."},
    {"HI", &Menus::Descom, "Arxius_models/RT_Descom", false, 4,
     "Descomposició del iodur d'hidrogen (gas),",
     " formant iode i hidrogen, tots dos en estat gasós",
     "La reacció es produeix quan, en un xoc entre dues molècules de iodur d'hidrogen, s'acosten "
     "suficientment els dos àtoms d'hidrogen i els dos àtoms de iode. Aleshores es produeix un "
     "enllaç entre els dos àtoms iguals de cada parella, donant lloc a dues noves molècules "
     "d'hidrogen i iode."},
    {"HgO", &Menus::Descom, "Arxius_models/RT_Descom", false, 4,
     "Descomposició de l'òxid de mercuri(II), sòlid.",
     "A T > 357 ºC, es formen oxigen i mercuri, tots dos en estat gasós",
     "A uns 300ºC de temperatura, ja es produeix la reacció de descomposició de l'òxid de "
     "mercuri(II). A partir de 357 ºC, punt d'ebullició del mercuri, la reacció s'afavoreix "
     "obtenint els productes resultants, àtoms de mercuri i molècules d'oxigen, en estat gasós."},
    {"FeCuSO4", &Menus::Despla, "Arxius_models/RT_Despla", true, 5,
     "Desplaçament del coure pel ferro en dissolució",
     " aquosa de sulfat cúpric i deposició del coure",
     "El ferro és un metall més actiu que el coure. Això vol dir que reacciona amb més facilitat i "
     "es capaç de desplaçar-lo del seus compostos. En aquesta reacció en fase aquosa, un àtom de "
     "ferro es transforma en ió(2+) passant a la dissolució, mentre que un ió coure (2+) es "
     "diposita en forma atòmica."},
    {"ZnHCl", &Menus::Despla, "Arxius_models/RT_Despla", true, 5,
     "Desplaçament de l'hidrogen pel zinc en dissolució",
     " aquosa d'àcid clorhídric. L'hidrogen queda en estat gasós",
     "Reacció característica dels àcids i els metalls. El zinc desplaça l'hidrogen de l'àcid "
     "clorhídric, passant a la dissolució en forma iònica(2+). Els dos ions hidrogen(+) "
     "desplaçats, perden la seva càrrega i s'uneixen per formar la molècula d'hidrogen gas."},
    {"NaClAgNO3", &Menus::DDespla, "Arxius_models/RT_DDespla", true, 5,
     "Doble desplaçament entre el clorur de sodi", " i el nitrat de plata, en dissolució aquosa",
     "Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el "
     "precipitat d'aquest compost. En la dissolució queden els altres ions. Per filtració es "
     "podrien separar els dos nous compostos que s'han produit: clorur de plata, precipitat i "
     "nitrat sòdic, en dissolució."},
    {"Na2SO4BaNO32", &Menus::DDespla, "Arxius_models/RT_DDespla", true, 5,
     "Doble desplaçament entre el sulfat de sodi", " i el nitrat de bari, en dissolució aquosa",
     "Quan es troben en dissolució dos ions que formen un compost insoluble, es produeix el "
     "precipitat d'aquest compost. En la dissolució queden els altres ions. Per filtració es "
     "podrien separar els dos nous compostos que s'han produit: sulfat de bari, precipitat i "
     "nitrat sòdic, en dissolució."},
};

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

const Reaction* find(const std::string& code) {
    for (const Reaction& r : kCatalogue)
        if (code == r.code) return &r;
    return nullptr;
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

float MoleculeSizeFor(const std::string& code, float baseDiameter) {
    const double d = baseDiameter;
    if (code == "FeO") return float(d * 2 * 0.74);
    if (code == "NH3") return float(d * 0.74 + d * 0.37);
    if (code == "HI") return float(d * 0.37 + d * 1.33);
    if (code == "HgO") return float(d * 1.4);
    if (code == "FeCuSO4") return float(d * 2.15);
    if (code == "ZnHCl") return float(d * 1.81);
    if (code == "NaClAgNO3") return float(d * 1.88);
    if (code == "Na2SO4BaNO32") return float(d * 2.15);
    return baseDiameter;
}

void ReactionCommand(window::Reaccions& f, const std::string& code) {
    const Reaction* r = find(code);
    if (!r) return;
    sim::SimulationState& s = f.sim;
    s.reactionCode = code;
    RestoreInitialSituation(f);
    if (code == "HgO") s.tickCount = 0;
    s.propertiesText = r->explanation;
    s.aqueous = r->aqueous ? sim::True : sim::False;

    f.menu.Accions->enabled = true;
    f.menu.Eines->enabled = true;
    for (tk::MenuItem* Menus::*family :
         {&Menus::Sintesi, &Menus::Descom, &Menus::Despla, &Menus::DDespla})
        if (family != r->family) (f.menu.*family)->enabled = false;

    s.moleculeSize = MoleculeSizeFor(code, s.baseDiameter);
    drawing::StartRun(f);
    PopulationSetUp(f);

    // The family's picture and the reaction's own, side by side, centred as a pair.
    tk::PictureBox& familyBox = f.picRI[0];
    tk::PictureBox& ownBox = f.picRI[1];
    showPicture(familyBox, std::string(r->familyPicture) + ".bmp");
    showPicture(ownBox, "Arxius_models/RT_" + code + ".bmp");
    familyBox.left = (f.viewWidth - familyBox.width - ownBox.width) / 2;
    ownBox.left = familyBox.left + familyBox.width;

    for (int i = 0; i < r->counters; ++i) f.txt[i]->visible = true;
    f.lblDS1->setCaption(r->title1);
    f.lblDS2->setCaption(r->title2);
    if (r->aqueous) f.shpCara[1].visible = false;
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
}

}  // namespace reactions
