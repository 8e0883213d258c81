/*
 * Measures how many circles this computer can move in time, and saves that number for the
 * simulator. load() starts with 50 circles and a timer; tick() moves them, times batches of ten
 * ticks and adds ten circles after each batch that keeps within the limit. When a batch is too
 * slow or 400 circles are reached, the timer stops, SaveCount() writes the count file or tells the
 * user why it could not, and the title window takes over. showCount() keeps the texts and the bar
 * in step with nCircles.
 */
#include "launcher/OptimBoles.h"

#include <QString>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "toolkit/Files.h"
#include "toolkit/Language.h"
#include "toolkit/Services.h"

namespace quilmara {

using tk::Rgb;

namespace {
const Rgb Background(192, 255, 255);
// One filled square per growth step.
const char* const ProgressMark = "\u25A0";

// The number that begins a text, with a decimal point whatever the locale; 0 if none.
float ParseNumber(const std::string& text) {
    // from_chars leaves v untouched when no number begins the text or it does not fit a float, so
    // 0 comes back. It does not skip leading blanks, and it ignores what follows the number.
    float v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}
}  // namespace

std::string ShortNumberText(float v) {
    // Seven significant digits with a decimal point, whatever the user's locale.
    char buf[32];
    // to_chars writes no closing zero, so the string is built from the start of the buffer up to
    // the returned end.
    std::string s(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7).ptr);
    // The zero before the point is dropped: 0.07 becomes " .07" and -0.5 becomes "-.5". A plain 0
    // has no point and stays " 0".
    if (s.compare(0, 2, "0.") == 0) s.erase(0, 1);
    if (s.compare(0, 3, "-0.") == 0) s.erase(1, 1);
    // A blank stands where a negative number has its sign.
    return v >= 0 ? " " + s : s;
}

std::string CountFileText(float tickTimeLimit, sim::i16 count) {
    // The limit comes on the first line and the count on the second: 0.07 and 100 give " .07" and
    // " 100", each ended by CR LF.
    return ShortNumberText(tickTimeLimit) + "\r\n" + ShortNumberText(count) + "\r\n";
}

bool WriteCountFile(const std::string& path, float tickTimeLimit, sim::i16 count, int* error) {
    // A reader never sees the file half written, and a failure leaves what was there.
    return tk::saveFile(QString::fromStdString(path),
                        QByteArray::fromStdString(CountFileText(tickTimeLimit, count)), error);
}

void Optim_Boles::SaveCount() {
    if (countFile.empty()) {
        // No folder of the user's alone to hold it (the program said why on
        // its standard error): the measurement is lost, and the user is told.
        const QString text = QString::fromStdString(tk::translate(
            "quilmara::Optim_Boles",
            "No s'ha pogut desar el nombre de partícules mesurat (%1): no hi ha cap carpeta "
            "privada de l'usuari on desar-lo (%2).\n\nEl simulador farà servir 81 partícules."));
        tk::desktop().messageBox(
            text.arg(QString::number(nCircles), tk::privateFolder().problem).toStdString(),
            "Quilmara");
        return;
    }
    int error = 0;
    if (WriteCountFile(countFile, tickTimeLimit, nCircles, &error)) {
        // Taken right after the write, so that it describes the file just saved; the title window
        // deletes the count file by such an identity.
        written = tk::identityOf(QString::fromStdString(countFile));
        return;
    }
    // The count of an earlier measurement must not stand in for this one:
    // without a file the simulator takes its default count.
    std::error_code ec;
    // A file that was not there is no error for remove(), so ec is set just when an old count
    // could not be deleted. The message below depends on that.
    std::filesystem::remove(countFile, ec);
    QString text =
        QString::fromStdString(
            tk::translate("quilmara::Optim_Boles",
                          "No s'ha pogut desar el nombre de partícules mesurat (%1) a %2: %3."))
            .arg(QString::number(nCircles), QString::fromStdString(countFile),
                 tk::describeWriteError(error)) +
        "\n\n";
    // Each part gets its values before it is joined to the text, so a "%1" in a path of the first
    // part is not filled in by the second.
    if (ec)
        text += QString::fromStdString(
                    tk::translate("quilmara::Optim_Boles",
                                  "Tampoc s'ha pogut esborrar el recompte anterior (%1): el "
                                  "simulador farà servir el nombre de partícules d'una mesura "
                                  "anterior."))
                    .arg(tk::describeWriteError(ec.value()));
    else
        text += QString::fromStdString(
                    tk::translate("quilmara::Optim_Boles",
                                  "El simulador farà servir 81 partícules. Allibereu espai a la "
                                  "carpeta %1 i torneu a obrir Quilmara per mesurar-ho de nou."))
                    .arg(QString::fromStdString(
                        std::filesystem::path(countFile).parent_path().string()));
    tk::desktop().messageBox(text.toStdString(), "Quilmara");
}

Optim_Boles::Optim_Boles() : tk::Form("Optim_Boles") {
    caption = "Orvanel";
    backColor = Background;
    borderStyle = tk::BorderStyle::None;
    canMaximize = canMinimize = false;
    fontSize = 8.25f;

    auto& caja = make<tk::PictureBox>(store_, this, "Caja");
    caja.backColor = Background;
    caja.autoRedraw = true;
    Caja = &caja;
    auto circle = std::make_unique<tk::Shape>("Cercle", tk::ShapeType::Circle);
    circle->visible = false;
    Cercle.setDesign(std::move(circle), Caja);
    // With the design shape as element 0 this makes 400 circles, the most that tick() can reach,
    // so growing just shows more of them.
    for (int i = 1; i < 400; ++i) Cercle.load(i);

    auto& optim = make<tk::Label>(store_, this, "lblOptim");
    optim.font = {"MS Sans Serif", 12, true, false};
    optim.foreColor = Rgb(0, 0, 192);
    optim.backColor = Background;
    optim.autoSize = true;
    lblOptim = &optim;
    auto& punts = make<tk::Label>(store_, this, "lblPunts");
    punts.font = {"Arial", 18, true, false};
    punts.foreColor = Rgb(0, 0, 255);
    punts.backColor = Background;
    punts.autoSize = true;
    lblPunts = &punts;
    auto& compte = make<tk::Label>(store_, this, "lblCompte");
    compte.font = {"MS Sans Serif", 12, true, false};
    compte.foreColor = Rgb(0, 0, 192);
    compte.backColor = Background;
    compte.autoSize = true;
    lblCompte = &compte;
    auto& barra = make<tk::PictureBox>(store_, this, "picBarra");
    barra.backColor = Rgb(255, 255, 255);
    barra.border = true;
    picBarra = &barra;
    auto& fill = make<tk::Shape>(store_, picBarra, "shpBarra", tk::ShapeType::Rectangle);
    fill.fillColor = fill.borderColor = Rgb(0, 0, 192);
    shpBarra = &fill;
    auto& queda = make<tk::Label>(store_, this, "lblQueda");
    queda.font = {"MS Sans Serif", 12, false, false};
    queda.foreColor = Rgb(0, 0, 192);
    queda.backColor = Background;
    queda.autoSize = true;
    lblQueda = &queda;
    // The squares say nothing to a screen reader: the bar reads the progress.
    punts.describe = [] { return std::string(); };
    barra.describe = [this] { return lblCompte->caption; };

    tmrRelloOptim.setInterval(50);
    tmrRelloOptim.onTick = [this] { tick(); };
    timers = {&tmrRelloOptim};
}

float Optim_Boles::clockSeconds() {
    // Just differences between two readings are used, so where the clock starts does not matter.
    return float(double(tk::clock().monotonicMs()) / 1000.0);
}

void Optim_Boles::load() {
    windowState = tk::WindowState::Maximized;
    swarm.boxWidth = swarm.boxHeight = swarm.boxDepth = 6000;
    circleDiameter = 256;
    swarm.diameter = circleDiameter;
    swarm.setBackOffsets(1500, 1500);
    tickTimeLimit = ParseNumber("0.07");
    Caja->move(360, 768, 8000, 8000);
    tmrRelloOptim.setInterval(50);
    tmrRelloOptim.setEnabled(true);

    nCircles = 50;
    SetUpCircles();
    batchStart = clockSeconds();
    loadStart = batchStart;
    batchTicks = 0;

    lblOptim->move(2000, 400);
    lblOptim->setCaption(
        tk::translate("quilmara::Optim_Boles", "Optimitzant el nombre de partícules  "));
    // Worded once; every batch puts its count in.
    countFormat_ = tk::translate("quilmara::Optim_Boles", "Calibrant: %1 de %2 partícules");
    secondsLeft_ = tk::translate("quilmara::Optim_Boles", "Queden uns %1 segons");
    oneSecondLeft_ = tk::translate("quilmara::Optim_Boles", "Queda un segon");
    // Needs the caption set above: the label sizes itself to its text, and the squares begin where
    // it ends.
    lblPunts->move(lblOptim->left + lblOptim->width, lblOptim->top - 20);
    lblPunts->setCaption(ProgressMark);
    lblCompte->move(2000, 9000);
    picBarra->move(2000, 9450, 6000, 330);
    lblQueda->move(2000, 9900);
    picBarra->progress = {0, float(totalCircles), 0};
    // Comes last because it uses the three wordings, the bar's size and loadStart.
    showCount();
}

void Optim_Boles::showCount() {
    auto fill = [](std::string text, const std::string& a, const std::string& b = {}) {
        // A mark that the translation lacks is passed over, so a text with just "%1" works as
        // well.
        if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, a);
        if (auto at = text.find("%2"); at != std::string::npos) text.replace(at, 2, b);
        return text;
    };
    lblCompte->setCaption(
        fill(countFormat_, std::to_string(nCircles), std::to_string(totalCircles)));
    picBarra->progress.value = float(nCircles);
    // The bar's inside, between its two-pixel border.
    const float inside = picBarra->width - 60;
    // 30 units are left on each side: a bar of 6000 by 330 has 5940 by 270 inside, and half of
    // totalCircles fills 2970 of it.
    shpBarra->move(30, 30, inside * float(nCircles) / float(totalCircles), picBarra->height - 60);
    // At the pace of the batches so far (a batch is at least eleven ticks'
    // intervals at the first), up to the most it can reach.
    const int done = (nCircles - 50) / 10, left = (totalCircles - nCircles) / 10;
    // Three batches done in 1.8 seconds give 0.6 for each. Before the first one ends there is
    // nothing to divide by, so an interval of 50 ms gives 11 * 50 / 1000, or 0.55 seconds.
    const float perBatch = done > 0 ? (clockSeconds() - loadStart) / float(done)
                                    : 11 * tmrRelloOptim.interval() / 1000.0f;
    // Rounded up: 35 batches left at 0.55 seconds make 19.25, shown as 20.
    const int seconds = int(std::ceil(perBatch * float(left)));
    // With no batch left the estimate is 0, and the wording for one second is used for that too.
    lblQueda->setCaption(seconds > 1 ? fill(secondsLeft_, std::to_string(seconds))
                                     : oneSecondLeft_);
    picBarra->accessibleDescription = lblQueda->caption;
}

void Optim_Boles::moveCircle(sim::i16 i) {
    swarm.project(i);
    // The size stays the same at every depth, unlike the balls of the title window.
    Cercle[i].move(swarm.left[i], swarm.top[i], circleDiameter, circleDiameter);
}

void Optim_Boles::SetUpCircles() {
    Cercle.forEach([](tk::Shape& s) { s.visible = false; });
    tk::random().reseedFromClock();
    for (sim::i16 i = 0; i < nCircles; ++i) {
        tk::Shape& c = Cercle[i];
        // Drawn in the colour of the panel behind them, the circles do not stand out, yet they are
        // visible shapes that have to be moved and drawn.
        c.fillColor = c.borderColor = Background;
        c.width = c.height = circleDiameter;
        swarm.place(i);
        moveCircle(i);
        c.visible = true;
        swarm.aim(i);
    }
    // Set once the circles are placed, so that the time spent placing them does not count against
    // the batch.
    batchStart = clockSeconds();
}

void Optim_Boles::CollideCircle(sim::i16 p) {
    swarm.collide(p, nCircles);
}

void Optim_Boles::tick() {
    // Ten ticks have been done and this one closes the batch, so elapsed holds the waits between
    // ticks as well as the work.
    if (batchTicks == 10) {
        float elapsed = clockSeconds() - batchStart;
        // With a limit of 0.07 a batch may take 0.7 seconds; ten intervals of 50 ms use 0.5 of
        // them. At 390 circles one more step is allowed, to 400, and the batch after it ends the
        // growth. The count saved is that of the batch that ended it.
        if (10 * tickTimeLimit >= elapsed && nCircles <= 390) {
            lblPunts->setCaption(lblPunts->caption + ProgressMark);
            nCircles += 10;
            showCount();
            SetUpCircles();
            batchStart = clockSeconds();
            batchTicks = 0;
        } else {
            // Stopped before saving, since SaveCount() may wait on a message box: a tick in the
            // meantime would still find batchTicks at 10 and save again.
            tmrRelloOptim.setEnabled(false);
            SaveCount();
            // The title window is asked for before this one hides, so that one follows the other
            // without a gap.
            if (showModels) showModels();
            hide();
        }
    }
    for (sim::i16 i = 0; i < nCircles; ++i) {
        CollideCircle(i);
        // The lower limits are 0 here, where the title window lets x and y go below it.
        swarm.step(i, 0, 0, 0);
        moveCircle(i);
    }
    // The tick that sets up a new batch also makes its first move, so that batch goes on from 1.
    ++batchTicks;
}

}  // namespace quilmara
