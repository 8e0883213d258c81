/*
 * Builds the window of a simulation of chemical reactions and lays it out for the screen. The
 * constructor creates the controls and menus with provisional places; load then copies the screen
 * profile into sim, adds the remaining elements of the control arrays, applies the standard
 * layout, scales it if the screen asks for it and starts the timer. From then on showTimeControls
 * and placeSpeedLabels place their controls from the design figures times sim.screenScale,
 * according to the reaction chosen, the state of tmrRellotge and the width of the container. Load
 * must run before the window is used, since the layout indexes array elements it adds.
 */
#include "window/Reaccions.h"

#include <algorithm>

#include "toolkit/Formulas.h"
#include "toolkit/Language.h"

namespace window {

using tk::Rgb;

namespace {
// Sets the four properties that callers vary and leaves the rest of tk::Font at its defaults.
tk::Font font(const char* name, float size, bool bold = false, bool italic = false) {
    tk::Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}
}  // namespace

// Leaves the window built but not yet laid out: tmrRellotge gets its interval and is enabled in
// load.
Reaccions::Reaccions() : tk::Form("Reaccions") {
    caption = tk::translate("window::Reaccions", "Tipus de reaccions químiques");
    borderStyle = tk::BorderStyle::None;
    width = 11880;
    height = 8130;
    backColor = Rgb(192, 255, 255);
    fontSize = 8.25f;
    buildControls();
    buildMenus();
    Crono.setInterval(100);
    timers = {&tmrRellotge, &Crono};
    // The same key as the shortcut of AccionsCongelar in buildMenus, so the two are to be changed
    // together.
    windowKeys = {"Space"};
}

Reaccions::~Reaccions() = default;

// Keeps a column for the sign: 7 gives " 7" and -7 gives "-7", so numbers with the same count of
// digits have the same count of characters. Zero takes the space too.
std::string Reaccions::numberText(long v) {
    return v >= 0 ? " " + std::to_string(v) : std::to_string(v);
}

// Creates parents before their children, because a child takes the member pointer of its parent as
// it is at that moment: Caja is set before the atoms, picCrono before its labels and buttons,
// picPausa before lblPausa. Many of the places given here are provisional, as LayoutStandard and
// showTimeControls move those controls later. Single controls are kept in store_, while control
// arrays take ownership of their design element through setDesign.
void Reaccions::buildControls() {
    auto& caja = make<tk::PictureBox>(store_, this, "Caja");
    caja.move(840, 120, 4575, 6135);
    caja.backColor = Rgb(192, 255, 255);
    caja.trails = &traces;
    caja.accessibleName = tk::translate("window::Reaccions", "Recipient de la reacció");
    // Room for a state it tells, so telling it does not allocate.
    caja.accessibleDescription.reserve(128);
    Caja = &caja;

    // Makes the design element of one atom array inside the container. The single size d serves as
    // width and height, which keeps the shape a circle; 300 goes with tag "2" and 150 with tag
    // "1".
    auto atom = [&](tk::ControlArray<tk::Shape>& arr, const char* name, float l, float t, float d,
                    Rgb fill, const char* tag) {
        auto s = std::make_unique<tk::Shape>(name, tk::ShapeType::Circle);
        s->move(l, t, d, d);
        s->fillColor = fill;
        s->tag = tag;
        arr.setDesign(std::move(s), Caja);
    };
    atom(AtomA, "AtomA", 0, 0, 300, Rgb(255, 0, 255), "2");
    atom(AtomB, "AtomB", 480, 120, 150, Rgb(0, 192, 192), "1");
    atom(AtomC, "AtomC", 840, 0, 300, Rgb(255, 0, 255), "2");
    atom(AtomD, "AtomD", 1440, 120, 150, Rgb(0, 192, 192), "1");

    // Element 0 of the array. It is an outline without fill, and load hides it and adds element 1.
    auto cara = std::make_unique<tk::Shape>("shpCara", tk::ShapeType::Rectangle);
    cara->move(840, 600, 375, 2415);
    cara->filled = false;
    shpCara.setDesign(std::move(cara), Caja);

    auto aux = std::make_unique<tk::Shape>("CercleAux", tk::ShapeType::Circle);
    aux->move(600, 7440, 255, 255);
    aux->visible = false;
    aux->fillColor = Rgb(0, 0, 255);
    aux->borderColor = Rgb(255, 255, 0);
    aux->borderWidth = 4;
    // The unique_ptr is empty after this move, so the properties have to be set before it. The
    // other designs follow the same order.
    CercleAux.setDesign(std::move(aux), this);

    auto io = std::make_unique<tk::PictureBox>("picIo");
    io->move(4200, 6960, 120, 390);
    io->backColor = Rgb(255, 255, 192);
    io->autoSize = true;
    picIo.setDesign(std::move(io), this);

    auto ri = std::make_unique<tk::PictureBox>("picRI");
    ri->move(9360, 3120, 120, 390);
    ri->autoSize = true;
    ri->backColor = Rgb(220, 255, 255);
    picRI.setDesign(std::move(ri), this);

    auto& bren = make<tk::PictureBox>(store_, this, "picBrenova");
    bren.move(5760, 240, 3675, 3075);
    bren.backColor = Rgb(220, 255, 255);
    picBrenova = &bren;

    auto& radis = make<tk::PictureBox>(store_, this, "picRadis");
    radis.move(10440, 600, 4305, 3420);
    radis.autoSize = true;
    // The size chart is a picture: a screen reader reads it species by species.
    radis.accessibleName = tk::translate("window::Reaccions", "Mida relativa dels àtoms i ions");
    // One line of the chart: a kind of particle and its species, each a formula with its charge.
    // An empty charge stands for a neutral atom.
    struct Row {
        const char* title;
        std::vector<std::pair<const char*, const char*>> species;
    };
    // QT_TRANSLATE_NOOP marks a title for the translators but yields it unchanged; the translation
    // happens in the loop below. A title written without the mark would not be collected for
    // translation.
    const Row rows[] = {
        {QT_TRANSLATE_NOOP("window::Reaccions", "Àtom"),
         {{"H", ""},
          {"N", ""},
          {"O", ""},
          {"Fe", ""},
          {"Cu", ""},
          {"Zn", ""},
          {"I", ""},
          {"Hg", ""}}},
        {QT_TRANSLATE_NOOP("window::Reaccions", "Ió positiu"),
         {{"H", "+"},
          {"Zn", "2+"},
          {"Fe", "2+"},
          {"Cu", "2+"},
          {"Na", "+"},
          {"Hg", "2+"},
          {"Ag", "+"},
          {"Ba", "2+"}}},
        {QT_TRANSLATE_NOOP("window::Reaccions", "Ió negatiu"),
         {{"O", "2-"}, {"Cl", "-"}, {"NO3", "-"}, {"SO4", "2-"}}},
    };
    for (const Row& row : rows) {
        // Translated once a row and put before each species, so every item makes sense when read
        // alone. The three rows give 8 + 8 + 4 = 20 items.
        const std::string title = tk::translate("window::Reaccions", row.title);
        for (const auto& [formula, charge] : row.species)
            radis.accessibleItems.push_back(title + " " + tk::spokenSpecies(formula, charge));
    }
    picRadis = &radis;

    auto& crono = make<tk::PictureBox>(store_, this, "picCrono");
    crono.move(6120, 3600, 3015, 1455);
    crono.backColor = Rgb(255, 255, 192);
    crono.border = true;
    picCrono = &crono;

    // Places inside picCrono count from its own corner, so moving the box does not require
    // changing them. Scaling does, which is why LayoutForScreen treats each of these children
    // separately.
    auto& tempus = make<tk::Label>(store_, picCrono, "lblTempus");
    tempus.font = font("Monotype Corsiva", 9.75f, false, true);
    tempus.backColor = crono.backColor;
    tempus.autoSize = true;
    tempus.move(240, 1110, 1000, 250);
    tempus.setCaption(tk::translate("window::Reaccions", "Tempus fugit"));
    lblTempus = &tempus;

    // The titles of the boxes and the close button in a size a class reads from afar.
    // The first two titles fill the row above the boxes in every language, so the
    // third box's title sits under its box.
    auto& minseg = make<tk::Label>(store_, picCrono, "lblMinSeg");
    minseg.font.size = 10;
    minseg.backColor = crono.backColor;
    minseg.autoSize = true;
    minseg.move(240, 240, 1400, 200);
    minseg.setCaption(tk::translate("window::Reaccions", " Minuts     Segons"));
    lblMinSeg = &minseg;

    // Makes one of the three number boxes. They are 570 wide and start 720 apart, at 240, 960 and
    // 1680, which leaves a gap of 150 between neighbours.
    auto number = [&](const char* name, float left) -> tk::Label* {
        auto& l = make<tk::Label>(store_, picCrono, name);
        l.move(left, 480, 570, 555);
        l.backColor = Rgb(128, 255, 128);
        l.border = true;
        l.alignment = tk::Align::Right;
        l.font = font("MS Sans Serif", 18);
        l.caption = "0";
        return &l;
    };
    lblMinuts = number("lblMinuts", 240);
    lblSegons = number("lblSegons", 960);
    lblCent = number("lblCent", 1680);
    // The third box's title, under its box.
    auto& centTitle = make<tk::Label>(store_, picCrono, "lblCentTitol");
    centTitle.font.size = 10;
    centTitle.backColor = crono.backColor;
    centTitle.autoSize = true;
    centTitle.move(1740, 1060, 700, 200);
    centTitle.setCaption("1/100");
    centTitle.accessibleName = tk::translate("window::Reaccions", "Centèsimes");
    lblCentTitol = &centTitle;

    auto& inici = make<tk::Button>(store_, picCrono, "cmdIniciCrono");
    inici.move(2400, 960, 375, 375);
    inici.icon = tk::ButtonIcon::Play;
    // The button has an icon and no caption, so this name is the text that tells what it does.
    inici.accessibleName = tk::translate("window::Reaccions", "Iniciar el cronòmetre");
    cmdIniciCrono = &inici;
    auto& tancar = make<tk::Button>(store_, picCrono, "cmdTancarCrono");
    tancar.move(2280, 0, 720, 255);
    tancar.caption = tk::translate("window::Reaccions", "Tancar");
    tancar.font.size = 10;
    tancar.backColor = Rgb(224, 224, 224);
    tancar.accessibleName = tk::translate("window::Reaccions", "Tancar el cronòmetre");
    cmdTancarCrono = &tancar;

    // The time controls under the container, and the sign of a frozen picture
    // over its corner: shown while a reaction is chosen (showTimeControls).
    auto timeButton = [&](const char* name, tk::ButtonIcon icon, const std::string& caption,
                          const std::string& tip) {
        // No place or size is given here: showTimeControls sets both and makes the button visible
        // once a reaction is chosen. A button added through this helper needs a slot in the row
        // there too.
        auto& b = make<tk::Button>(store_, this, name);
        b.icon = icon;
        b.caption = caption;
        b.toolTip = tip;
        b.font = font("MS Sans Serif", 10, true);
        b.visible = false;
        return &b;
    };
    cmdPausa =
        timeButton("cmdPausa", tk::ButtonIcon::Pause, tk::translate("window::Reaccions", "Pausa"),
                   tk::translate("window::Reaccions", "Congela la imatge (Espai)"));
    cmdPas = timeButton(
        "cmdPas", tk::ButtonIcon::Step, tk::translate("window::Reaccions", "Un pas"),
        tk::translate("window::Reaccions", "Avança un pas la imatge congelada (Fletxa dreta)"));
    cmdReiniciar = timeButton(
        "cmdReiniciar", tk::ButtonIcon::Restart, tk::translate("window::Reaccions", "Reiniciar"),
        tk::translate("window::Reaccions", "Reinicia la reacció des del començament (Ctrl+R)"));
    // Spoken by what they show; the command's longer name is their description.
    cmdPas->accessibleDescription = tk::translate("window::Reaccions", "Avançar un pas");
    cmdReiniciar->accessibleDescription =
        tk::translate("window::Reaccions", "Reiniciar la reacció");
    // Hidden until showTimeControls finds a chosen reaction with the timer stopped. The label
    // belongs to this box, so just the box has its visibility switched.
    auto& pausa = make<tk::PictureBox>(store_, this, "picPausa");
    pausa.backColor = Rgb(255, 255, 192);
    pausa.border = true;
    pausa.visible = false;
    picPausa = &pausa;
    auto& lpausa = make<tk::Label>(store_, picPausa, "lblPausa");
    lpausa.caption = tk::translate("window::Reaccions", "En pausa");
    lpausa.alignment = tk::Align::Center;
    lpausa.backColor = pausa.backColor;
    lpausa.foreColor = Rgb(170, 0, 0);
    lpausa.font = font("Arial", 12, true);
    lblPausa = &lpausa;
    auto& estat = make<tk::Label>(store_, this, "lblEstat");
    estat.foreColor = Rgb(0, 0, 160);
    estat.backColor = Rgb(220, 255, 255);
    estat.font = font("MS Sans Serif", 10, true);
    estat.visible = false;
    lblEstat = &estat;
    auto& ritme = make<tk::Label>(store_, this, "lblRitme");
    ritme.foreColor = Rgb(170, 0, 0);
    ritme.backColor = Rgb(220, 255, 255);
    ritme.font = font("MS Sans Serif", 10, true);
    ritme.visible = false;
    // A reader speaks it by itself when it appears, once.
    ritme.alert = true;
    // Written every timeout, never allocating.
    ritme.caption.reserve(128);
    ritme.accessibleName.reserve(128);
    lblRitme = &ritme;

    auto& vel = make<tk::ScrollBar>(store_, this, "VScrollVel");
    vel.move(10080, 3360, 375, 2295);
    // The value of the bar becomes the interval of tmrRellotge in load, so the minimum of 1 keeps
    // that interval above zero. A smaller value means a shorter interval and a faster process,
    // which is why the top end is the fast one.
    vel.min = 1;
    vel.max = 100;
    vel.value = 1;
    vel.accessibleName = tk::translate("window::Reaccions",
                                       "Velocitat del procés: a dalt més ràpid, a baix més lent");
    VScrollVel = &vel;

    auto& lvel = make<tk::Label>(store_, this, "lblVelocitat");
    lvel.move(6360, 6840, 855, 735);
    // Two short lines beside the bar; the menu item says it whole.
    lvel.caption =
        tk::translate("window::Reaccions", "Velocitat del procés", "label beside the bar");
    lvel.backColor = Rgb(255, 255, 192);
    lvel.foreColor = Rgb(0, 0, 192);
    lvel.font = font("MS Sans Serif", 9.75f);
    lblVelocitat = &lvel;

    // Makes a label for one end of the speed bar. It starts hidden like the time controls, and
    // showSpeedBar shows it together with the bar; its place comes from the layout methods.
    auto end = [&](const char* name, const std::string& caption) {
        auto& l = make<tk::Label>(store_, this, name);
        l.caption = caption;
        l.alignment = tk::Align::Right;
        l.foreColor = Rgb(0, 0, 192);
        l.font = font("MS Sans Serif", 10.5f);
        l.visible = false;
        return &l;
    };
    lblVelRapid = end("lblVelRapid", tk::translate("window::Reaccions", "Més ràpid"));
    lblVelLent = end("lblVelLent", tk::translate("window::Reaccions", "Més lent"));

    // Element 0 of seven. Load adds 1 to 6, and LayoutStandard gives each its own place.
    auto tipus = std::make_unique<tk::Label>("lblTipus");
    tipus->move(5520, 6240, 2055, 375);
    tipus->caption = tk::translate("window::Reaccions", "Tipus");
    tipus->backColor = Rgb(255, 255, 192);
    tipus->foreColor = Rgb(0, 0, 192);
    tipus->font = font("Arial", 12, true, true);
    lblTipus.setDesign(std::move(tipus), this);

    // Makes a one-line legend label that grows with its text instead of wrapping, so the width w
    // is a starting value.
    auto ds = [&](const char* name, float t, float w) -> tk::Label* {
        auto& l = make<tk::Label>(store_, this, name);
        l.move(840, t, w, 240);
        l.caption = tk::translate("window::Reaccions", "Tipus de dissolució");
        l.backColor = Rgb(192, 255, 255);
        l.foreColor = Rgb(0, 0, 192);
        l.font = font("MS Sans Serif", 9.75f, true);
        l.autoSize = true;
        l.wordWrap = false;
        return &l;
    };
    lblDS1 = ds("lblDS1", 6600, 2055);
    lblDS2 = ds("lblDS2", 6960, 3000);
    lblCondicions = ds("lblCondicions", 7320, 3000);
    // The helper fills in the caption of the solution labels, which does not belong here, so it is
    // cleared. The captions of lblDS1 and lblDS2 are emptied later, in load.
    lblCondicions->caption.clear();
    lblCondicions->visible = false;

    auto& prop = make<tk::Label>(store_, this, "lblPropietats");
    prop.move(8160, 5880, 3615, 2655);
    prop.caption = tk::translate("window::Reaccions", "Propietats");
    prop.backColor = Rgb(255, 255, 192);
    prop.foreColor = Rgb(0, 0, 192);
    prop.font = font("Arial", 12, true, true);
    lblPropietats = &prop;

    for (int i = 0; i < 5; ++i) {
        auto& t = make<tk::TextBox>(store_, this, "txt" + std::to_string(i));
        // Provisional rows 360 apart. LayoutStandard sets them again 400 apart.
        t.move(7680, 6240 + 360 * i, 2415, 375);
        t.alignment = tk::Align::Right;
        t.font = font("MS Sans Serif", 8.25f, true);
        // A counter is reached with Tab and read with its formulas spoken.
        t.tabStop = true;
        t.readOnly = true;
        // The callback outlives this turn of the loop. As t is a reference, [&t] refers to the
        // text box itself and not to a loop variable, so the box must live as long as the callback
        // may be called. The text is read at the time of the call, which keeps the spoken form in
        // step with the counter.
        t.describe = [&t] { return tk::spokenFormulas(t.text); };
        txt[i] = &t;
    }
}

// Creates each item through its parent, so a submenu's pointer must be set before items are added
// under it. The pointers kept in menu let the other methods reach the items without searching by
// name.
void Reaccions::buildMenus() {
    tk::MenuItem& bar = menuBar;
    auto& m = menu;
    // The ampersand marks the access letter of a title. On the bar the Catalan titles use A, C, E,
    // S, D, P, B, F and J, each once; a new title needs a letter of its own, and so does each
    // translation.
    m.Arxiu = &bar.add("Arxiu", tk::translate("window::Reaccions", "&Arxiu"));
    m.ArxiuText =
        &m.Arxiu->add("ArxiuText", tk::translate("window::Reaccions", "Document de text"));
    m.ArxiuInform = &m.Arxiu->add(
        "ArxiuInform", tk::translate("window::Reaccions", "Elaboració d'informe (Word)"));
    m.ArxiuInformExem =
        &m.ArxiuInform->add("ArxiuInformExem", tk::translate("window::Reaccions", "Exemple"));
    m.ArxiuInformFitxa = &m.ArxiuInform->add(
        "ArxiuInformFitxa", tk::translate("window::Reaccions", "Fitxa per emplenar"));
    m.ArxiuSortir = &m.Arxiu->add("ArxiuSortir", tk::translate("window::Reaccions", "Sortir"));
    m.ArxiuSortir->shortcut = "Ctrl+Q";

    m.Accions = &bar.add("Accions", tk::translate("window::Reaccions", "A&ccions"));
    m.AccionsInici = &m.Accions->add(
        "AccionsInici", tk::translate("window::Reaccions", "Tornar a situació inicial"));
    m.AccionsReiniciar = &m.Accions->add(
        "AccionsReiniciar", tk::translate("window::Reaccions", "Reiniciar la reacció"));
    // The tips of cmdPausa, cmdPas and cmdReiniciar quote the keys set here and in the next items
    // in words, so a changed shortcut needs a changed tip.
    m.AccionsReiniciar->shortcut = "Ctrl+R";
    m.AccionsCongelar =
        &m.Accions->add("AccionsCongelar", tk::translate("window::Reaccions", "Congelar imatge"));
    m.AccionsCongelar->shortcut = "Space";
    // One tick of a frozen picture: available only while it is frozen.
    m.AccionsAvancar =
        &m.Accions->add("AccionsAvancar", tk::translate("window::Reaccions", "Avançar un pas"));
    m.AccionsAvancar->shortcut = "Right";
    m.AccionsAvancar->enabled = false;
    m.AccionsMarcar = &m.Accions->add(
        "AccionsMarcar", tk::translate("window::Reaccions", "Marcar/Desmarcar partícules"));
    m.AccionsTrajectories = &m.Accions->add(
        "AccionsTrajectories", tk::translate("window::Reaccions", "Mostrar trajectòries"));

    m.Eines = &bar.add("Eines", tk::translate("window::Reaccions", "&Eines"));
    m.EinesNombre =
        &m.Eines->add("EinesNombre", tk::translate("window::Reaccions", "Nombre de partícules"));
    m.EinesNombrePredet = &m.EinesNombre->add("EinesNombrePredet",
                                              tk::translate("window::Reaccions", "Predeterminat"));
    m.EinesNombrePredet->checked = true;
    m.EinesAugmentar =
        &m.EinesNombre->add("EinesAugmentar", tk::translate("window::Reaccions", "Augmentar"));
    m.EinesDisminuir =
        &m.EinesNombre->add("EinesDisminuir", tk::translate("window::Reaccions", "Disminuir"));
    m.EinesDiametre =
        &m.Eines->add("EinesDiametre", tk::translate("window::Reaccions", "Diàmetre"));
    m.EinesDiamPredet = &m.EinesDiametre->add("EinesDiamPredet",
                                              tk::translate("window::Reaccions", "Predeterminat"));
    m.EinesDiam15 =
        &m.EinesDiametre->add("EinesDiam15", tk::translate("window::Reaccions", "1,5:1"));
    m.EinesAfinar =
        &m.EinesDiametre->add("EinesAfinar", tk::translate("window::Reaccions", "Afinar"));
    m.EinesAfinarMes = &m.EinesAfinar->add("EinesAfinarMes", "(+)");
    m.EinesAfinarMes->shortcut = "Ctrl+A";
    m.EinesAfinarMenys = &m.EinesAfinar->add("EinesAfinarMenys", "(-)");
    m.EinesAfinarMenys->shortcut = "Ctrl+D";
    m.EinesCrono = &m.Eines->add("EinesCrono", tk::translate("window::Reaccions", "Cronòmetre"));
    m.EinesVel =
        &m.Eines->add("EinesVel", tk::translate("window::Reaccions", "Velocitat del procés"));
    m.EinesTemperatura =
        &m.Eines->add("EinesTemperatura", tk::translate("window::Reaccions", "&Temperatura"));
    // Paired with kTemperatures by index, so both lists must keep the same order and length.
    const std::string levels[5] = {
        tk::translate("window::Reaccions", "&Baixa: 273 K (0 °C)"),
        tk::translate("window::Reaccions", "Ambie&nt: 298 K (25 °C)"),
        tk::translate("window::Reaccions", "&Mitjana: 323 K (50 °C)"),
        tk::translate("window::Reaccions", "&Alta: 348 K (75 °C)"),
        tk::translate("window::Reaccions", "M&olt alta: 373 K (100 °C)")};
    for (int i = 0; i < 5; ++i) {
        // The name carries the temperature cut to a whole number: an entry of 298 gives
        // "EinesTemp298". Two entries with the same whole part would therefore share a name.
        const std::string name = "EinesTemp" + std::to_string(int(kTemperatures[i]));
        m.EinesTemp[i] = &m.EinesTemperatura->add(name, levels[i]);
        // Compared for exact equality, so the starting temperature has to be one of the values in
        // kTemperatures or no level is ticked.
        m.EinesTemp[i]->checked = kTemperatures[i] == sim.temperature;
    }
    m.EinesActivacio =
        &m.Eines->add("EinesActivacio", tk::translate("window::Reaccions", "&Energia d'activació"));
    m.EinesCatalitzador =
        &m.Eines->add("EinesCatalitzador", tk::translate("window::Reaccions", "&Catalitzador"));
    // The catalyst acts on the activation energy, so it starts out disabled and the tip tells the
    // user what to turn on first.
    m.EinesCatalitzador->enabled = false;
    m.EinesCatalitzador->disabledToolTip =
        tk::translate("window::Reaccions",
                      "El catalitzador actua sobre l'energia d'activació: activeu-la primer "
                      "(Eines > Energia d'activació).");
    m.EinesGrafic = &m.Eines->add("EinesGrafic", tk::translate("window::Reaccions", "Gràfic"));
    m.EinesGrafic->shortcut = "Ctrl+G";

    // The family menus; each reaction's item is added by the reactions' catalogue.
    m.Sintesi = &bar.add("Sintesi", tk::translate("window::Reaccions", "&Síntesi"));
    m.Descom = &bar.add("Descom", tk::translate("window::Reaccions", "&Descomposició"));
    m.Despla = &bar.add("Despla", tk::translate("window::Reaccions", "Des&plaçament"));
    m.DDespla = &bar.add("DDespla", tk::translate("window::Reaccions", "Do&ble desplaçament"));

    m.Finestra = &bar.add("Finestra", tk::translate("window::Reaccions", "&Finestra"));
    m.FinPre = &m.Finestra->add("FinPre", tk::translate("window::Reaccions", "Presentació"));
    m.FinTeo =
        &m.Finestra->add("FinTeo", tk::translate("window::Reaccions", "Introducció teòrica"));
    m.FinProp =
        &m.Finestra->add("FinProp", tk::translate("window::Reaccions", "Propostes de treball"));
    m.FinGuia = &m.Finestra->add("FinGuia", tk::translate("window::Reaccions", "Guia didàctica"));
    m.FinQuant =
        &m.Finestra->add("FinQuant", tk::translate("window::Reaccions", "Quant a Brenova"));

    // Greyed during a run, each reaction menu says how to reach it again.
    for (tk::MenuItem* family : {m.Sintesi, m.Descom, m.Despla, m.DDespla})
        if (family)
            family->disabledToolTip =
                tk::translate("window::Reaccions",
                              "Per escollir una altra reacció, torneu primer a la situació inicial "
                              "(Accions > Tornar a situació inicial).");
    // The opposite case of the families: these two menus need a reaction in place, so their tip
    // sends the user to choose one.
    for (tk::MenuItem* run : {m.Accions, m.Eines})
        run->disabledToolTip = tk::translate("window::Reaccions",
                                             "Escolliu primer una reacció d'un dels menús Síntesi, "
                                             "Descomposició, Desplaçament o Doble desplaçament.");
    m.Ajuda = &bar.add("Ajuda", tk::translate("window::Reaccions", "A&juda"));
    m.Ajuda->shortcut = "F1";
}

// Meant to run once for a window. LayoutForScreen multiplies in place, and the parts of the clock
// box have no standard size set again by LayoutStandard, so a second call would scale them twice.
// The profile is copied first because the layout and the view size depend on it.
void Reaccions::load(const StartUpResult& profile) {
    sim.screenScale = profile.screenScale;
    sim.screenNonStandard = profile.screenNonStandard;
    sim.nSide = profile.nSide;
    sim.nCalibrated = profile.nCalibrated;

    shpCara[0].visible = false;
    shpCara.load(1);
    picRI.load(1);
    // Gives elements 0 to 6, which LayoutStandard and LayoutForScreen index; it has to come before
    // both, as does picRI.load(1).
    for (int i = 1; i <= 6; ++i) lblTipus.load(i);
    windowState = tk::WindowState::Maximized;
    Caja->autoRedraw = true;
    lblDS1->setCaption("");
    lblDS2->setCaption("");
    // Ten elements of each array in all, counting the design element 0.
    for (int i = 1; i <= 9; ++i) {
        CercleAux.load(i);
        picIo.load(i);
    }
    // The palette keeps the values the state starts with.
    sim.colorFace = Rgb(255, 255, 200);
    sim.colorEdge = Rgb(150, 0, 255);
    sim.colorLiquid = Rgb(225, 255, 200);
    sim.colorSurface = Rgb(170, 255, 185);
    sim.colorOrange = Rgb(255, 100, 0);
    sim.colorPink = Rgb(255, 130, 255);
    sim.colorSky = Rgb(0, 190, 255);
    sim.colorBlue = Rgb(0, 60, 255);
    sim.colorBorder = Rgb(0, 0, 255);
    // Replaces the colour set in the constructor with the one LayoutStandard gives to its labels,
    // so that they blend into the window.
    backColor = Rgb(220, 255, 255);
    sim.diameterRatio = 1;
    // This and the other sizes here are for scale 1 and must be set before LayoutForScreen
    // multiplies them. At 0.8 the diameter of 140 becomes 112, the unit of 10 becomes 8 and the
    // height of 8000 becomes 6400.
    sim.defaultDiameter = 140;
    sim.layoutUnit = 10;
    layoutHeight = 9700;
    sim.cajaHeight = 8000;
    LayoutStandard();
    if (sim.screenNonStandard) LayoutForScreen();
    sim.sizeFactor = 1;
    VScrollVel->value = 50;
    // The interval is read from the bar rather than written again, so the two start out agreeing.
    tmrRellotge.setInterval(VScrollVel->value);
    tmrRellotge.setEnabled(true);
    initialSituation();
    // The clock box and the speed bar are hidden after initialSituation, so these calls have the
    // last word on their visibility.
    picCrono->visible = false;
    showSpeedBar(false);
    // The layout is written for a screen of 1024 standard pixels, scaled by the profile.
    viewWidth = ScreenWidth * sim.screenScale;
    viewHeight = ScreenHeight * sim.screenScale;
    // The menus read as large as the counters.
    menuFontSize = txt[0]->font.size;
}

// Sets places and sizes for scale 1 as absolute figures, apart from those derived from the
// container or the speed bar. It indexes lblTipus up to 6 and picRI[1], which load must have
// added. LayoutForScreen starts from the values left here.
void Reaccions::LayoutStandard() {
    fontSize = 12;
    Caja->top = 600;
    // Sets the place before the font size and gives the label the window's colour in place of the
    // one from buildControls.
    auto label = [](tk::Label* l, float left, float top, float w, float h, float size) {
        l->move(left, top, w, h);
        l->setFontSize(size);
        l->backColor = Rgb(220, 255, 255);
    };
    // With the container's top at 600, the two legend lines land at 8700 and 9000. Moving the
    // container moves them along.
    label(lblDS1, Caja->left + 100, Caja->top + 8100, 2000, 240, 12);
    label(lblDS2, Caja->left + 100, Caja->top + 8400, 2000, 240, 12);
    // Between the legend and the time controls.
    label(lblCondicions, Caja->left + 100, 9840, 2000, 200, 9);
    label(lblPropietats, 10400, 7730, 4800, 3400, 13);
    // This label covers 7730 to 11130 in height and so overlaps the last two of lblTipus, which
    // span 7400 to 9100. The stacking order decides which of them is seen there.
    lblPropietats->zOrder(1);
    label(lblVelocitat, 10120, 5000, 1000, 600, 10);
    // Elements 0 and 1 are taller and have tops of their own, 1000 and 2400. From 2 on the tops
    // follow the formula: element 2 is at 5000, element 3 at 5800 and element 6, slightly taller,
    // at 8200. The left edge moves in from 9100 to 9500 at element 3.
    for (int i = 0; i <= 6; ++i) {
        float left = i <= 2 ? 9100 : 9500;
        float top = 3400 + 800 * i, h = 800;
        if (i == 6) h = 900;
        if (i == 0) top = 1000, h = 1200;
        if (i == 1) top = 2400, h = 1200;
        label(&lblTipus[i], left, top, 5200, h, 13);
    }
    picCrono->move(11900, 4000, 3000, 1500);
    picRadis->move(10600, 600, 4300, 3400);
    picRadis->backColor = Rgb(220, 255, 255);
    picRadis->loadPicture("Arxius_models/RT_Radis.jpg");
    picBrenova->move(800, 980, 7650, 8100);
    picBrenova->loadPicture("Arxius_models/alquimia1.jpg");
    picRI[0].top = 100;
    picRI[1].top = 100;
    for (int i = 0; i < 5; ++i) {
        // Five rows of 380 at steps of 400, from 5600 to 7580, with 20 between them. They start at
        // 11200, to the right of the speed bar, which ends at 10775.
        txt[i]->move(11200, 5600 + 400 * i, 3800, 380);
        txt[i]->font.size = 10;
    }
    VScrollVel->move(10400, 5600, 375, 2000);
    // Beside the bar's top and bottom ends, ending where the bar begins.
    for (tk::Label* l : {lblVelRapid, lblVelLent}) {
        // The lower label ends level with the bar: 5600 + 2000 - 240 = 7360. Sideways, 1160 is the
        // width of 1100 plus a gap of 60, the same figures that placeSpeedLabels uses.
        const float top =
            l == lblVelRapid ? VScrollVel->top : VScrollVel->top + VScrollVel->height - 240;
        l->move(VScrollVel->left - 1160, top, 1100, 240);
        l->backColor = Rgb(220, 255, 255);
    }
}

// Multiplies what LayoutStandard and buildControls left by the screen scale. It works in place, so
// each control must be scaled exactly once, and a fixed value has to be assigned before its
// control is scaled.
void Reaccions::LayoutForScreen() {
    const float s = sim.screenScale;
    fontSize *= s;
    sim.defaultDiameter *= s;
    sim.cajaHeight *= s;
    layoutHeight *= s;
    sim.layoutUnit *= s;
    Caja->top *= s;
    auto all = [s](tk::Control* c) {
        c->left *= s;
        c->top *= s;
        c->height *= s;
        c->width *= s;
    };
    // Scales the box first and then the font. A label goes through setFontSize, while other kinds
    // have the field written directly. A size of 12 at scale 0.8 becomes 9.6.
    auto withFont = [&](tk::Control* c) {
        all(c);
        if (c->kind == tk::Kind::Label)
            static_cast<tk::Label*>(c)->setFontSize(c->font.size * s);
        else
            c->font.size *= s;
    };
    withFont(lblDS1);
    withFont(lblDS2);
    withFont(lblCondicions);
    if (s < 1) {
        // Unscaled figures, which withFont then multiplies, so they have to stay before that call.
        // The label starts 600 further left and is 600 wider, so its right edge stays at 15200; at
        // 0.8 it runs from 7840 to 12160.
        lblPropietats->left = 9800;
        lblPropietats->width = 5400;
    }
    withFont(lblPropietats);
    for (int i = 0; i <= 6; ++i) withFont(&lblTipus[i]);
    withFont(lblVelocitat);
    withFont(lblVelRapid);
    withFont(lblVelLent);
    // On a small screen the chart sits a little further left than plain scaling would put it: at
    // 0.8 it goes to about 8226 instead of 8480.
    picRadis->left *= s < 1 ? s * 0.97f : s;
    picRadis->top *= s;
    picRadis->height *= s;
    picRadis->width *= s;
    if (s < 1) picRadis->loadPicture("Arxius_models/RT_Radis800.jpg");
    // Every screen that comes here swaps this picture for one of two others, while picRadis
    // changes its picture below scale 1 and otherwise keeps the standard one.
    all(picBrenova);
    picBrenova->loadPicture(s < 1 ? "Arxius_models/alquimia1800.jpg"
                                  : "Arxius_models/alquimia11152.jpg");
    picRI[0].top *= s;
    picRI[1].top *= s;
    for (auto* t : txt) withFont(t);
    all(VScrollVel);
    all(picCrono);
    // Scaling picCrono does not scale what it holds, so its labels and buttons are handled one by
    // one. The start button shows an icon alone and needs no font change.
    for (tk::Label* l : {lblMinuts, lblSegons, lblCent, lblMinSeg, lblCentTitol, lblTempus})
        withFont(l);
    all(cmdIniciCrono);
    withFont(cmdTancarCrono);
}

// Brings the time controls into line with the current state: a non-empty reactionCode means a
// reaction is chosen, and a stopped tmrRellotge means the picture is frozen. Call it after either
// changes or after the container is resized. It computes each place from the design figures and
// not from the previous place, so repeated calls do not add up.
void Reaccions::showTimeControls() {
    const bool run = !sim.reactionCode.empty();
    const bool frozen = !tmrRellotge.enabled();
    const float s = sim.screenScale;
    // A row centred under the container, below the legend, on every profile.
    const float w[3] = {1500 * s, 1250 * s, 1450 * s}, gap = 150 * s, h = 480 * s;
    // The row is 1500 + 1250 + 1450 plus two gaps of 150, 4500 in all. With a container at 840
    // that is 4575 wide, the centre is 3127.5 and the row starts at 877.5. For a narrow container
    // the next line keeps the start at 100 or more.
    float left = Caja->left + Caja->width / 2 - (w[0] + w[1] + w[2] + 2 * gap) / 2;
    left = std::max(left, 100 * s);
    tk::Button* row[3] = {cmdPausa, cmdPas, cmdReiniciar};
    for (int i = 0; i < 3; ++i) {
        row[i]->move(left, 10050 * s, w[i], h);
        row[i]->font.size = 10 * s;
        row[i]->visible = run;
        left += w[i] + gap;
    }
    // Icon, caption, description and tip name what a press will do, not the present state, so a
    // frozen picture offers to continue. The four have to change together.
    cmdPausa->icon = frozen ? tk::ButtonIcon::Play : tk::ButtonIcon::Pause;
    cmdPausa->caption = frozen ? tk::translate("window::Reaccions", "Continuar")
                               : tk::translate("window::Reaccions", "Pausa");
    cmdPausa->accessibleDescription =
        frozen ? tk::translate("window::Reaccions", "Descongelar la imatge")
               : tk::translate("window::Reaccions", "Congelar la imatge");
    cmdPausa->toolTip =
        frozen ? tk::translate("window::Reaccions", "Torna a posar en moviment la imatge (Espai)")
               : tk::translate("window::Reaccions", "Congela la imatge (Espai)");
    // A single step makes sense just while the timer is not running the picture by itself.
    cmdPas->enabled = frozen;
    // Both message lines are placed here, but whether they are visible is left as it was.
    lblEstat->move(940 * s, 10620 * s, 9200 * s, 480 * s);
    lblEstat->setFontSize(10 * s);
    lblRitme->move(940 * s, 10980 * s, 9200 * s, 340 * s);
    lblRitme->setFontSize(10 * s);
    // Over the container's top-left corner, in front of it.
    picPausa->move(Caja->left + 45 * s, Caja->top + 45 * s, 1350 * s, 420 * s);
    lblPausa->move(0, 60 * s, picPausa->width, 300 * s);
    lblPausa->setFontSize(12 * s);
    // The sign needs both conditions: without a chosen reaction a stopped timer does not count as
    // a pause.
    picPausa->visible = run && frozen;
    if (picPausa->visible) picPausa->zOrder(0);
    // The container may have changed its width since the last call, and that decides where the
    // labels of the speed bar fit.
    placeSpeedLabels();
}

// Chooses between two arrangements of the speed bar and its end labels and sets every place in
// either case. When the container becomes narrow again, the first arrangement therefore comes back
// in full.
void Reaccions::placeSpeedLabels() {
    const float s = sim.screenScale;
    // The bar and its end labels as designed: the labels beside its ends,
    // ending where it begins.
    const float barLeft = 10400 * s, barTop = 5600 * s, barWidth = 375 * s, barHeight = 2000 * s;
    const float labelWidth = 1100 * s, labelHeight = 240 * s, gap = 60 * s;
    // At scale 1 the labels start at 10400 - 1100 - 60 = 9240, and the container has to end a gap
    // of 60 before that, at 9180 or less. A container at 840 may thus be up to 8340 wide. Without
    // a container the labels stay beside the bar.
    const bool beside = !Caja || Caja->left + Caja->width + gap <= barLeft - labelWidth - gap;
    if (beside) {
        VScrollVel->move(barLeft, barTop, barWidth, barHeight);
        lblVelRapid->move(barLeft - labelWidth - gap, barTop, labelWidth, labelHeight);
        lblVelLent->move(barLeft - labelWidth - gap, barTop + barHeight - labelHeight, labelWidth,
                         labelHeight);
    } else {
        // The container reaches the labels' place (its widest runs): the
        // labels go over and under the bar, which keeps the rest of its length.
        const float centre = barLeft + barWidth / 2 - labelWidth / 2;
        // The bar gives up one label height at each end. At scale 1 it runs from 5840 to 7360,
        // with the labels at 5600 and 7360, so the whole keeps the span of 2000 and nothing
        // overlaps.
        VScrollVel->move(barLeft, barTop + labelHeight, barWidth, barHeight - 2 * labelHeight);
        lblVelRapid->move(centre, barTop, labelWidth, labelHeight);
        lblVelLent->move(centre, barTop + barHeight - labelHeight, labelWidth, labelHeight);
    }
    // Right-aligned text ends near the bar when the labels are beside it; above and below the bar
    // it is centred on it.
    for (tk::Label* l : {lblVelRapid, lblVelLent})
        l->alignment = beside ? tk::Align::Right : tk::Align::Center;
}

// Keeps the bar, its title and its two end labels together, so that no label is left showing
// without the bar.
void Reaccions::showSpeedBar(bool shown) {
    // The list type is written out because the pointers are of different classes, a scroll bar and
    // labels, and a bare braced list could not deduce a common type.
    for (tk::Control* c :
         std::initializer_list<tk::Control*>{VScrollVel, lblVelocitat, lblVelRapid, lblVelLent})
        c->visible = shown;
}

// Visits the registry first and then each control array in turn, so a new array needs a line of
// its own here for f to reach its elements. As f runs during the iteration, it must not add or
// remove controls.
void Reaccions::forEachControl(const std::function<void(tk::Control&)>& f) {
    for (tk::Control* c : registry) f(*c);
    AtomA.forEach(f);
    AtomB.forEach(f);
    AtomC.forEach(f);
    AtomD.forEach(f);
    shpCara.forEach(f);
    CercleAux.forEach(f);
    picIo.forEach(f);
    picRI.forEach(f);
    lblTipus.forEach(f);
}

}  // namespace window
