// brenova-tickrate [SECONDS]: runs each reaction in a real window with the
// speed bar at its fastest (1 ms) and reports ticks and repaints per second.
// The particle count is the one in the count file (400 after calibration).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "shell/Reaccions.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "toolkit/CountFile.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/QtServices.h"
#include "toolkit/qt/TimerDriver.h"

namespace {
struct PaintCounter : QObject {
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
    QString dir = QCoreApplication::applicationDirPath() + "/..";
    if (!QFileInfo(dir + "/Arxius_models").isDir()) dir = BRENOVA_APP_DIR;
    QDir::setCurrent(dir);
    tk::SystemClock clock;
    tk::SeededRandom random(1, false);
    tk::QtDesktop desktop;
    tk::services() = {&clock, &random, &desktop};
    tk::TimerDriver timers([] { tk::FormWindow::refreshSoon(); });

    shell::StartUpResult profile = shell::ProfileFromWidth(1920 * 15);
    shell::ReadParticleCount(tk::countFilePath(), profile.nSide, profile.nCalibrated);
    shell::Reaccions f;
    shell::WireMainWindow(f);
    f.load(profile);
    for (tk::Timer* t : f.timers) timers.drive(*t);
    tk::FormWindow view(f);
    f.show();
    view.resize(1920, 1080);
    PaintCounter counter;
    view.canvas()->installEventFilter(&counter);
    long ticks = 0;
    auto tick = f.tmrRellotge.onTick;
    f.tmrRellotge.onTick = [&] {
        tick();
        ++ticks;
    };
    std::printf("%-14s %9s %9s   (%d particles, interval 1 ms, 1920x1080)\n", "reaction", "ticks/s",
                "paints/s", int(profile.nCalibrated));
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
