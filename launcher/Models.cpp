/*
 * Runs the title window: its labels and bars, two information pictures, the menu bar and a box of
 * balls moved by a timer. The constructor makes the controls and sets their handlers; load() must
 * follow, since it gives them places, captions and pictures, scales the layout on a screen that is
 * not standard, and sets the balls going. From then on the ticks move the balls through swarm,
 * while clicks and keys run the handlers. StartSimulator() stops the animation and starts the
 * other program, and Leave() deletes the count file before it quits.
 */
#include "launcher/Models.h"

#include <QString>
#include <cmath>
#include <filesystem>

#include "launcher/StartUp.h"
#include "toolkit/Language.h"
#include "toolkit/Services.h"

namespace quilmara {

using tk::Rgb;

namespace paths {
// The variant goes just before the extension: "1152" gives
// Arxius_models/SobreAquestTreball1152.jpg.
std::string Sobre(const std::string& v) {
    return "Arxius_models/SobreAquestTreball" + v + ".jpg";
}
std::string Recomana(const std::string& v) {
    return "Arxius_models/Recomana" + v + ".jpg";
}
}  // namespace paths

namespace {
tk::Font font(const char* name, float size, bool bold = false, bool italic = false) {
    return tk::Font{name, size, bold, italic};
}

void setBorder(tk::Label& l, bool on) {
    // Mouse moves come in streams, so a border that is already as wanted costs nothing; a real
    // change fits the label to its text again.
    if (l.border == on) return;
    l.border = on;
    l.fitToText();
}
}  // namespace

Models::Models() : tk::Form("Models") {
    caption = "Orvanel";
    backColor = Rgb(192, 192, 255);
    borderStyle = tk::BorderStyle::Sizable;
    fontSize = 8.25f;
    buildControls();
    buildMenus();
    tmrRellotge.setInterval(50);
    tmrRellotge.onTick = [this] { tick(); };
    timers = {&tmrRellotge};
    onUnload = [this] { Leave(); };
}

void Models::buildControls() {
    // The texture holds the labels and bars that lie on the window's background,
    // so they show over it; the windowed controls lie over them all.
    auto& fons = make<tk::PictureBox>(store_, this, "picFons");
    fons.backColor = backColor;
    picFons = &fons;

    // An upright stripe of 80 by 2000. load() sets just where the three bars stand, so the size
    // given here is the one ScaleLauncherLayout() multiplies.
    auto bar = [&](const char* name) {
        auto& s = make<tk::Shape>(store_, picFons, name, tk::ShapeType::Rectangle);
        s.move(0, 0, 80, 2000);
        s.fillColor = Rgb(0, 0, 255);
        s.filled = true;
        s.borderVisible = false;
        return &s;
    };
    shpEstats = bar("shpEstats");
    shpMescles = bar("shpMescles");
    shpReac = bar("shpReac");

    auto titol = std::make_unique<tk::Label>("lblTitol");
    titol->font = font("Arial", 18, false, true);
    titol->foreColor = Rgb(0, 0, 255);
    titol->transparent = true;
    titol->autoSize = true;
    lblTitol.setDesign(std::move(titol), picFons);
    // The array's element is not created through make(), so it is entered in the registry by hand.
    registry.push_back(&lblTitol[0]);

    auto& subtitol = make<tk::Label>(store_, picFons, "lblSubtitol");
    subtitol.font = font("Arial", 24);
    subtitol.foreColor = Rgb(0, 0, 255);
    subtitol.backColor = Rgb(255, 128, 255);
    subtitol.autoSize = true;
    lblSubtitol = &subtitol;

    auto& fi = make<tk::Label>(store_, picFons, "lblFi");
    fi.font = font("Arial Black", 21.75f);
    fi.foreColor = Rgb(0, 0, 255);
    fi.backColor = Rgb(255, 128, 255);
    fi.autoSize = true;
    fi.setCaption(tk::translate("quilmara::Models", "Fi "));
    lblFi = &fi;

    auto& caja = make<tk::PictureBox>(store_, this, "Caja");
    caja.move(10000, 400, 3400, 3400);
    Caja = &caja;
    auto ball = std::make_unique<tk::Shape>("Cercle", tk::ShapeType::Circle);
    ball->visible = false;
    Cercle.setDesign(std::move(ball), Caja);
    // The design shape is element 0, so this makes 400 circles. SetUpBalls() shows the first
    // nBalls of them, and nBalls must not go past 400.
    for (int i = 1; i < 400; ++i) Cercle.load(i);

    auto picture = [&](const char* name) {
        auto& p = make<tk::PictureBox>(store_, this, name);
        p.visible = false;
        return &p;
    };
    picSobre = picture("picSobre");
    picRecom = picture("picRecom");
    auto tancar = [&](const char* name) {
        auto& b = make<tk::Button>(store_, this, name);
        b.caption = tk::translate("quilmara::Models", "Tancar");
        // Large enough to read on a laptop's screen, still inside the button.
        b.font = font("MS Sans Serif", 11);
        b.width = 1095;
        b.height = 375;
        b.visible = false;
        return &b;
    };
    cmdSobre = tancar("cmdSobre");
    cmdRecom = tancar("cmdRecom");

    lblSubtitol->onClick = [this] { StartSimulator(); };
    lblSubtitol->onMouseMove = [this] {
        setBorder(*lblSubtitol, true);
        tk::desktop().setPointer(tk::Pointer::Custom, paths::TitlePointer);
    };
    lblFi->onClick = [this] { Leave(); };
    // The window opens with the keyboard on the title: Return or Space starts
    // the simulator, Tab goes on to "Fi".
    initialFocus = lblSubtitol;
    lblFi->onMouseMove = [this] {
        // The pointer can come here straight from the title, so the title's border goes before
        // this one is set.
        ClearHighlights();
        setBorder(*lblFi, true);
    };
    cmdSobre->onClick = [this] {
        cmdSobre->visible = false;
        picSobre->visible = false;
    };
    cmdRecom->onClick = [this] {
        picRecom->visible = false;
        cmdRecom->visible = false;
    };
}

void Models::buildMenus() {
    menu.Opcions = &menuBar.add("mnuOpcions", tk::translate("quilmara::Models", "&Opcions"));
    menu.OpcionsMinim =
        &menu.Opcions->add("OpcionsMinim", tk::translate("quilmara::Models", "Minimitzar"));
    menu.OpcionsSortir =
        &menu.Opcions->add("OpcionsSortir", tk::translate("quilmara::Models", "Sortir"));
    menu.OpcionsSortir->shortcut = "Ctrl+Q";
    // Has no caption yet: load() gives it the wording of the title.
    menu.ModelP = &menuBar.add("ModelP", "");
    menu.FinRecom =
        &menuBar.add("FinRecom", tk::translate("quilmara::Models", "Recomanacions d'ús"));
    menu.mnuAutor =
        &menuBar.add("mnuAutor", tk::translate("quilmara::Models", "Sobre aquest treball..."));

    menu.OpcionsMinim->onClick = [this] {
        windowState = tk::WindowState::Minimized;
        if (changed) changed(*this);
    };
    menu.OpcionsSortir->onClick = [this] { Leave(); };
    menu.ModelP->onClick = [this] { StartSimulator(); };
    menu.FinRecom->onClick = [this] {
        // The other picture and its button go first, so the two pictures are not open together;
        // mnuAutor does the same the other way round.
        picSobre->visible = false;
        cmdSobre->visible = false;
        picRecom->visible = true;
        cmdRecom->visible = true;
    };
    menu.mnuAutor->onClick = [this] {
        picRecom->visible = false;
        cmdRecom->visible = false;
        cmdSobre->visible = true;
        picSobre->visible = true;
    };
    // Escape closes the information picture that is open, as its "Tancar" does.
    onKey = [this](const std::string& key) {
        if (key != "Esc") return false;
        // A button shows and hides together with its picture, so the visible one tells which
        // picture is open. With neither open, Escape is reported as not handled.
        for (tk::Button* b : {cmdSobre, cmdRecom})
            if (b->visible && b->onClick) {
                b->onClick();
                return true;
            }
        return false;
    };
}

void Models::load() {
    windowState = tk::WindowState::Maximized;
    cmdSobre->visible = false;
    cmdSobre->move(10300, 8520);
    cmdSobre->zOrder(0);
    picSobre->move(5550, 0, 6015, 9015);
    picSobre->loadPicture(paths::Sobre(""));
    picSobre->visible = false;
    picRecom->move(3550, 0, 4455, 9200);
    picRecom->loadPicture(paths::Recomana(""));
    picRecom->visible = false;
    cmdRecom->visible = false;
    cmdRecom->move(6850, 8735);
    cmdRecom->zOrder(0);

    tk::Label& titol = lblTitol[0];
    titol.move(5000, 5200);
    titol.setFontSize(18);
    titol.setCaption(
        tk::translate("quilmara::Models", "Model basat en la teoria cineticomolecular"));
    lblSubtitol->setFontSize(32);
    lblSubtitol->move(2000, 2000);
    lblSubtitol->setCaption(tk::translate("quilmara::Models", "Tipus de reaccions"));
    shpEstats->move(1600, 2000);
    shpMescles->move(4600, 4500);
    shpReac->move(1600, 7000);
    lblFi->move(2000, 8400);
    menu.ModelP->caption = tk::translate("quilmara::Models", "Tipus de reaccions");

    Caja->clearPicture();
    Caja->setBackColor(Rgb(175, 255, 210));
    tmrRellotge.setEnabled(true);

    swarm.boxWidth = swarm.boxHeight = swarm.boxDepth = 5000;
    Caja->width = Caja->height = 3400;
    swarm.diameter = 400;
    Caja->top = 400;
    // Scaling comes after the design values and before what is derived from them: at a scale of
    // 0.8 the box of 5000 becomes 4000, so the back offsets below are 800 instead of 1000.
    if (screenNonStandard) ScaleLauncherLayout();
    // ScaleLauncherLayout() leaves this coordinate alone, so the scale is applied here.
    Caja->left = 10000 * screenScale;
    swarm.setBackOffsets(0.2f * swarm.boxWidth, 0.2f * swarm.boxHeight);

    tmrRellotge.setInterval(50);
    nBalls = 100;
    // Reads nBalls and the swarm's box and diameter, so it has to come after they are set and
    // scaled.
    SetUpBalls();
    ClearHighlights();

    // The layout is written for a screen of 1024 standard pixels, scaled by the profile.
    viewWidth = 15360 * screenScale;
    // 768 pixels at 15 units each, as the width is 1024 pixels at 15.
    viewHeight = 11520 * screenScale;
    picFons->move(0, 0, viewWidth, viewHeight);
    picFons->loadPicture(paths::Texture);
    // The texture goes on past the layout to the window's edges.
    backdrop = picFons;
    // The menus scale with the window as the simulator's do, from the same
    // design size on a layout of the same size, so both programs' bars match.
    menuFontSize = 10;
}

// Multiplies the current values in place, so it must run once, on the design values; a second run
// on the same values would scale them twice. The circles are not touched here: moveBall() works
// out their size from swarm.diameter.
void Models::ScaleLauncherLayout() {
    const float s = screenScale;
    fontSize *= s;
    swarm.diameter *= s;
    swarm.boxWidth *= s;
    swarm.boxHeight *= s;
    swarm.boxDepth *= s;
    Caja->width *= s;
    Caja->height *= s;
    Caja->top *= s;
    auto place = [s](tk::Control& c) { c.move(c.left * s, c.top * s, c.width * s, c.height * s); };
    for (tk::Label* l : {&lblTitol[0], lblSubtitol, lblFi}) {
        place(*l);
        l->setFontSize(l->font.size * s);
    }
    // load() has already put in the standard pictures, and these take their place. A scale of 0.8
    // picks "800", one of 1.125 picks "1152".
    const std::string variant = s < 1 ? "800" : "1152";
    place(*picSobre);
    picSobre->loadPicture(paths::Sobre(variant));
    place(*picRecom);
    picRecom->loadPicture(paths::Recomana(variant));
    for (tk::Shape* bar : {shpEstats, shpMescles, shpReac}) place(*bar);
    for (tk::Button* b : {cmdSobre, cmdRecom}) {
        place(*b);
        b->font.size *= s;
    }
}

void Models::moveBall(sim::i16 i) {
    // Has to come first: it works out the swarm.left and swarm.top used below.
    swarm.project(i);
    // The deeper a ball lies, the smaller it is drawn: with a diameter of 400, a depth fraction of
    // 0 gives 400, 0.5 gives 360 and 1 gives 320. The size is kept because SortBallDepths()
    // compares the balls by it.
    size[i] = swarm.diameter * std::fabs(1 - 0.2f * swarm.depthFraction(i));
    Cercle[i].move(swarm.left[i], swarm.top[i], size[i], size[i]);
}

void Models::SetUpBalls() {
    // Hides the whole array, so that circles from nBalls on stay out of sight.
    Cercle.forEach([](tk::Shape& s) { s.visible = false; });
    tk::random().reseedFromClock();
    for (sim::i16 i = 0; i < nBalls; ++i) {
        tk::Shape& ball = Cercle[i];
        // Red and green are fixed and blue varies from ball to ball: a draw of 0.5 gives
        // Int(128.5), which is 128.
        ball.fillColor = ball.borderColor = Rgb(75, 175, sim::Int(255 * tk::random().next() + 1));
        swarm.place(i);
        // The ball gets its place and size before it is shown, so it does not appear where it was
        // before.
        moveBall(i);
        ball.visible = true;
        swarm.aim(i);
    }
}

void Models::CollideBall(sim::i16 p) {
    swarm.collide(p, nBalls);
}

void Models::tick() {
    for (sim::i16 i = 0; i < nBalls; ++i) {
        // A ball is finished before the next one starts: when ball 5 has its turn, balls 0 to 4
        // are already where this tick puts them.
        CollideBall(i);
        // The lower limits of x and y are fixed, whatever the profile.
        swarm.step(i, -1000, -1500, 0);
        moveBall(i);
    }
}

void Models::SortBallDepths() {
    // Takes each pair once and relies on the places and sizes that moveBall() stored last.
    for (sim::i16 i = 0; i < nBalls; ++i)
        for (sim::i16 j = i + 1; j < nBalls; ++j) {
            float dx = swarm.left[i] - swarm.left[j], dy = swarm.top[i] - swarm.top[j];
            // Two balls count as overlapping when their top-left corners are closer than the mean
            // of their sizes: 400 and 320 overlap below a distance of 360.
            if (std::sqrt(dx * dx + dy * dy) < (size[i] + size[j]) / 2) {
                // The quotient picks front or back: a ball of 400 over one of 320 gives Int(0.8),
                // which is 0, the front; the other way round Int(1.25) is 1, the back. Equal sizes
                // give 1 too.
                Cercle[i].zOrder(sim::Int(size[j] / size[i]));
                Cercle[i].move(swarm.left[i], swarm.top[i]);
            }
        }
}

void Models::StartSimulator() {
    // The balls must stand still while they are sorted. The timer stays off afterwards, also when
    // the start fails, until the mouse moves over the animation and CajaMouseMove() turns it on.
    tmrRellotge.setEnabled(false);
    SortBallDepths();
    tk::desktop().setPointer(tk::Pointer::Hourglass);
    // With an error code current_path() does not throw for a folder it cannot read: it gives an
    // empty path, and folder is then empty.
    std::error_code ec;
    std::string folder = std::filesystem::current_path(ec).string();
    // The simulator speaks the launcher's language, whatever chose it.
    std::string failure = tk::desktop().startProgram(
        paths::Simulator, folder, {"--lang", tk::languageCode(tk::currentLanguage())});
    tk::desktop().setPointer(tk::Pointer::Arrow);
    // An empty text means that the program started. Otherwise it holds the reason, shown with the
    // full path because paths::Simulator is relative to the working folder.
    if (!failure.empty()) {
        const std::filesystem::path program = std::filesystem::absolute(paths::Simulator, ec);
        const QString text = QString::fromStdString(
            tk::translate("quilmara::Models",
                          "No s'ha pogut obrir el simulador Brenova.\n\n%1: %2.\n\nTorneu a "
                          "instal·lar Brenova o aviseu qui té cura dels ordinadors de l'aula."));
        // Both values go in with a single arg() call, so a "%2" inside the path would not be taken
        // for the second place.
        tk::desktop().messageBox(
            text.arg(QString::fromStdString(program.lexically_normal().string()),
                     QString::fromStdString(failure))
                .toStdString(),
            "Quilmara");
        tk::desktop().setPointer(tk::Pointer::Arrow);
    }
}

void Models::ClearHighlights() {
    setBorder(*lblSubtitol, false);
    setBorder(*lblFi, false);
}

void Models::DeleteCountFile() {
    // A file already gone is what we want anyway.
    if (written) tk::removeIfSame(QString::fromStdString(countFile), *written);
}

void Models::Leave() {
    DeleteCountFile();
    tk::desktop().quit(0);
}

void Models::CajaMouseMove() {
    // Sets the balls moving again after StartSimulator() has stopped them.
    tmrRellotge.setEnabled(true);
}

void Models::BackgroundMouseMove() {
    // The pointer is on neither label now, so neither keeps its border.
    ClearHighlights();
}

}  // namespace quilmara
