// brenova-tickrate [SECONDS] [WIDTH HEIGHT]: runs each reaction in a real
// window of WIDTH x HEIGHT pixels (1920 x 1080 unless given) with the speed
// bar at its fastest (1 ms) and reports ticks and repaints per second. The
// particle count is the one in the count file (400 after calibration); the
// device pixel ratio is the screen's (QT_SCALE_FACTOR sets it), and the table
// names the size and ratio the window really had.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "toolkit/CountFile.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/QtServices.h"
#include "toolkit/qt/TimerDriver.h"
#include "window/Reaccions.h"

namespace {
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A whole number from first to last, or nothing.
bool parseInt(const char* text, int first, int last, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < first || v > last) return false;
    out = int(v);
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    int seconds = 3, width = 1920, height = 1080;
    const bool ok = (argc == 1 || argc == 2 || argc == 4) &&
                    (argc < 2 || parseInt(argv[1], 1, 3600, seconds)) &&
                    (argc < 4 || (parseInt(argv[2], 100, 16384, width) &&
                                  parseInt(argv[3], 80, 16384, height)));
    if (!ok) {
        std::fprintf(stderr, "usage: brenova-tickrate [SECONDS] [WIDTH HEIGHT]\n");
        return 1;
    }
    QApplication app(argc, argv);
    QString dir = QCoreApplication::applicationDirPath() + "/..";
    if (!QFileInfo(dir + "/Arxius_models").isDir()) dir = BRENOVA_APP_DIR;
    QDir::setCurrent(dir);
    tk::SystemClock clock;
    tk::SeededRandom random(1, false);
    tk::QtDesktop desktop;
    tk::services() = {&clock, &random, &desktop};
    tk::TimerDriver timers([] { tk::FormWindow::refreshSoon(); });

    window::StartUpResult profile = shell::ProfileFromWidth(float(width) * 15);
    shell::ReadParticleCount(tk::countFilePath(), profile.nSide, profile.nCalibrated);
    window::Reaccions f;
    shell::WireMainWindow(f);
    f.load(profile);
    for (tk::Timer* t : f.timers) timers.drive(*t);
    tk::FormWindow view(f);
    f.show();
    view.resize(width, height);
    PaintCounter counter;
    view.canvas()->installEventFilter(&counter);
    long ticks = 0;
    auto tick = f.tmrRellotge.onTick;
    f.tmrRellotge.onTick = [&] {
        tick();
        ++ticks;
    };
    // What the window really is once shown, which a small screen or the
    // window system may have changed.
    app.processEvents();
    const double ratio = view.devicePixelRatioF();
    std::printf(
        "%-14s %9s %9s   (%d particles, interval 1 ms, %dx%d at ratio %g: %ldx%ld device "
        "pixels)\n",
        "reaction", "ticks/s", "paints/s", int(profile.nCalibrated), view.width(), view.height(),
        ratio, std::lround(view.width() * ratio), std::lround(view.height() * ratio));
    tk::MenuItem* items[] = {f.menu.SintFeO,          f.menu.SintNH3,
                             f.menu.DescomHI,         f.menu.DescomHgO,
                             f.menu.DesplaFeCuSO4,    f.menu.DesplaZnHCl,
                             f.menu.DDesplaNaClAgNO3, f.menu.DDesplaNa2SO4BaNO32};
    for (tk::MenuItem* item : items) {
        f.menu.AccionsInici->onClick();
        item->onClick();
        f.VScrollVel->setValue(1);
        tk::FormWindow::refreshAll();
        ticks = 0;
        counter.paints = 0;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < seconds * 1000) app.processEvents(QEventLoop::AllEvents, 50);
        double s = t.elapsed() / 1000.0;
        std::printf("%-14s %9.0f %9.0f\n", f.sim.reactionCode.c_str(), ticks / s,
                    counter.paints / s);
    }
    return 0;
}
