// Measures the simulator's pace in a real window.
//
// brenova-tickrate [SECONDS] [WIDTH HEIGHT]: runs each reaction in a window of
// WIDTH x HEIGHT pixels (1920 x 1080 unless given) with the speed bar at its
// fastest (1 ms), spinning the event loop, and reports ticks and repaints per
// second.
//
// brenova-tickrate --loop [--interval MS] [--seconds S] [--size WxH]
// [--reaction CODE] [--chart]: the same in the program's own event loop
// (QApplication::exec, ended by a timer), at a speed of MS ms a tick (1
// unless given), for S seconds (3) after a short settling, for every reaction
// or one; with --chart the chart panel shows in the main window. It
// reports ticks a second against 1000 / MS, frames a second, the share of
// one core the process used, and when the warning that the machine cannot
// keep the speed first showed (ms after the reaction was chosen) with the
// rate it gave last.
//
// brenova-tickrate --first-frame [--size WxH]: the time from the start of the
// process and of main() to the first painted window (the start-up window), to
// the main window's first frame, and from choosing each reaction to the first
// frame that shows it, each once the X server has shown it.
//
// The particle count is the one in the count file (400 after calibration); the
// device pixel ratio is the screen's (QT_SCALE_FACTOR sets it), and every
// report names the size and ratio the window really had.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Tick.h"
#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "shell/qt/ChartPanel.h"
#include "toolkit/CountFile.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/QtServices.h"
#include "toolkit/qt/TimerDriver.h"
#include "window/Reaccions.h"

namespace {

double steadyMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Counts the paints of a widget and notes when the last one ended: the
// paint is delivered here, so the time taken is after the drawing.
struct PaintMeter : QObject {
    long paints = 0;
    double lastEndMs = 0;
    bool inside = false;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || inside) return false;
        inside = true;
        const bool done = o->event(e);
        inside = false;
        ++paints;
        lastEndMs = steadyMs();
        return done;
    }
};

// The ticks between the first and the last timeout of a measurement, and
// when those came: a rate from them has no error of a tick more or less in
// the window, which at 100 ms a tick would be 5 % in two seconds.
// It also notes when the warning that the machine cannot keep the speed
// first showed after the reaction was chosen, and the rate it last gave.
struct TickSpan {
    const window::Reaccions* f = nullptr;
    bool on = false;
    double firstMs = 0, lastMs = 0;
    uint32_t firstTicks = 0, lastTicks = 0;
    double chosenMs = 0, warnedMs = -1;
    int says = -1;
    void chosen() {
        chosenMs = steadyMs();
        warnedMs = -1;
        says = -1;
    }
    void timeout() {
        if (!f) return;
        const double now = steadyMs();
        char warning[engine::kPaceTextSize];
        engine::PaceWarning(*f, warning);
        if (warning[0]) {
            if (warnedMs < 0) warnedMs = now - chosenMs;
            says = f->sim.pacer.ticksPerSecond();
        }
        if (!on) return;
        if (firstMs == 0) {
            firstMs = now;
            firstTicks = f->sim.recorder.ticks();
        }
        lastMs = now;
        lastTicks = f->sim.recorder.ticks();
    }
    void start() {
        on = true;
        firstMs = lastMs = 0;
    }
    double perSecond() const {
        return lastMs > firstMs ? (lastTicks - firstTicks) * 1000.0 / (lastMs - firstMs) : 0;
    }
};
TickSpan span;

// A whole number from first to last, or nothing.
bool parseInt(const char* text, int first, int last, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < first || v > last) return false;
    out = int(v);
    return true;
}

bool parseSize(const char* text, int& width, int& height) {
    const char* x = std::strchr(text, 'x');
    if (!x) return false;
    const std::string w(text, size_t(x - text));
    return parseInt(w.c_str(), 100, 16384, width) && parseInt(x + 1, 80, 16384, height);
}

// CPU time of the process, user and system, in milliseconds.
double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

// Milliseconds since the process started, from the kernel's start time.
double sinceProcessStartMs() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    // Field 22, starttime, is the 20th after the command's closing bracket.
    const char* p = text.c_str() + close + 2;
    for (int field = 3; field < 22 && *p; ++field) p = std::strchr(p, ' ') + 1;
    const double startTicks = std::strtod(p, nullptr);
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return (boot.tv_sec + boot.tv_nsec / 1e9) * 1000.0 - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

// Waits until the X server has handled every request sent so far, a frame's
// picture among them: it has answered one sent after them.
void waitForX() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* c = x11->connection();
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Runs the event loop for ms milliseconds: the program's own loop, which
// sleeps when nothing is due. It ends with exit(), not quit(), which would
// also close the windows.
void runLoop(int ms) {
    QTimer::singleShot(ms, Qt::PreciseTimer, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

struct Options {
    enum Mode { Spin, Loop, FirstFrame } mode = Spin;
    int seconds = 3, width = 1920, height = 1080, interval = 1;
    bool chart = false;
    std::string reaction;
};

bool parse(int argc, char** argv, Options& o) {
    if (argc >= 2 && argv[1][0] != '-') {
        // The first form: [SECONDS] [WIDTH HEIGHT].
        return (argc == 2 || argc == 4) && parseInt(argv[1], 1, 3600, o.seconds) &&
               (argc < 4 ||
                (parseInt(argv[2], 100, 16384, o.width) && parseInt(argv[3], 80, 16384, o.height)));
    }
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--loop" && i == 1)
            o.mode = Options::Loop;
        else if (a == "--first-frame" && i == 1)
            o.mode = Options::FirstFrame;
        else if (a == "--interval" && more && o.mode == Options::Loop) {
            if (!parseInt(argv[++i], 1, 100, o.interval)) return false;
        } else if (a == "--seconds" && more && o.mode == Options::Loop) {
            if (!parseInt(argv[++i], 1, 3600, o.seconds)) return false;
        } else if (a == "--size" && more) {
            if (!parseSize(argv[++i], o.width, o.height)) return false;
        } else if (a == "--reaction" && more && o.mode == Options::Loop)
            o.reaction = argv[++i];
        else if (a == "--chart" && o.mode == Options::Loop)
            o.chart = true;
        else
            return false;
    }
    return argc == 1 || o.mode != Options::Spin;
}

void choose(window::Reaccions& f, tk::MenuItem* item) {
    f.menu.AccionsInici->onClick();
    item->onClick();
}

}  // namespace

int main(int argc, char** argv) {
    const double mainMs = steadyMs();
    const double processMs = sinceProcessStartMs();
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: brenova-tickrate [SECONDS] [WIDTH HEIGHT]\n"
                     "       brenova-tickrate --loop [--interval MS] [--seconds S] [--size WxH] "
                     "[--reaction CODE] [--chart]\n"
                     "       brenova-tickrate --first-frame [--size WxH]\n");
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
    tk::TimerDriver timers([] {
        span.timeout();
        tk::FormWindow::refreshSoon();
    });

    window::StartUpResult profile = shell::ProfileFromWidth(float(o.width) * 15);
    shell::ReadParticleCount(tk::countFilePath(), profile.nSide, profile.nCalibrated);

    if (o.mode == Options::FirstFrame) {
        // The first window the program paints: the start-up window.
        shell::ControlPantalla startUp;
        startUp.countFile = tk::countFilePath();
        startUp.width = float(o.width) * 15;
        auto startView = std::make_unique<tk::FormWindow>(startUp);
        PaintMeter startPaints;
        startView->canvas()->installEventFilter(&startPaints);
        startUp.show();
        while (startPaints.paints == 0) app.processEvents(QEventLoop::WaitForMoreEvents);
        waitForX();
        const double startUpShown = steadyMs();
        startView.reset();

        const double before = steadyMs();
        window::Reaccions f;
        shell::WireMainWindow(f);
        f.load(profile);
        tk::FormWindow view(f);
        PaintMeter paints;
        view.canvas()->installEventFilter(&paints);
        f.show();
        view.resize(o.width, o.height);
        while (paints.paints == 0) app.processEvents(QEventLoop::WaitForMoreEvents);
        waitForX();
        const double mainShown = steadyMs();
        const double ratio = view.devicePixelRatioF();
        std::printf("%dx%d at ratio %g (%ldx%ld device pixels), %d particles\n", view.width(),
                    view.height(), ratio, std::lround(view.width() * ratio),
                    std::lround(view.height() * ratio), int(profile.nCalibrated));
        std::printf("first painted window: %.1f ms from the process start, %.1f ms from main\n",
                    processMs + (startUpShown - mainMs), startUpShown - mainMs);
        std::printf("main window's first frame: %.1f ms after it was made\n", mainShown - before);
        for (const reactions::Reaction& r : reactions::Catalogue()) {
            tk::MenuItem* item = reactions::MenuItemOf(f, r.code);
            runLoop(200);
            const long paintsBefore = paints.paints;
            const double chosen = steadyMs();
            choose(f, item);
            tk::FormWindow::refreshAll();
            while (paints.paints == paintsBefore) app.processEvents(QEventLoop::WaitForMoreEvents);
            const double painted = paints.lastEndMs;
            waitForX();
            std::printf("%-14s first frame %.1f ms after it was chosen (painted after %.1f ms)\n",
                        f.sim.reactionCode.c_str(), steadyMs() - chosen, painted - chosen);
        }
        return 0;
    }

    window::Reaccions f;
    span.f = &f;
    shell::WireMainWindow(f);
    f.load(profile);
    for (tk::Timer* t : f.timers) timers.drive(*t);
    tk::FormWindow view(f);
    f.show();
    view.resize(o.width, o.height);
    PaintMeter paints;
    view.canvas()->installEventFilter(&paints);
    if (o.chart) {
        // As "Eines > Gràfic" shows it: in the band beside the form.
        auto* chart = new shell::ChartPanel(f);
        view.setPanel(chart, [chart](int height) { return chart->leastWidth(height); });
        f.panel.shown = true;
        view.sync();
    }
    // What the window really is once shown, which a small screen or the
    // window system may have changed.
    app.processEvents();
    const double ratio = view.devicePixelRatioF();
    const char* loop = o.mode == Options::Loop ? "event loop" : "spinning";
    std::printf(
        "%-14s %8s %9s %9s %7s %9s %6s %9s %6s   (%d particles, %s, %dx%d at ratio %g: %ldx%ld "
        "device pixels%s)\n",
        "reaction", "interval", "target/s", "ticks/s", "off", "frames/s", "cpu", "warned", "says",
        int(profile.nCalibrated), loop, view.width(), view.height(), ratio,
        std::lround(view.width() * ratio), std::lround(view.height() * ratio),
        o.chart ? ", chart panel shown" : "");
    for (const reactions::Reaction& r : reactions::Catalogue()) {
        if (!o.reaction.empty() && o.reaction != r.code) continue;
        choose(f, reactions::MenuItemOf(f, r.code));
        f.VScrollVel->setValue(o.mode == Options::Loop ? o.interval : 1);
        span.chosen();
        tk::FormWindow::refreshAll();
        if (o.mode == Options::Loop) runLoop(300);  // the first frames, then measure
        span.start();
        const long paints0 = paints.paints;
        const double cpu0 = cpuMs();
        QElapsedTimer t;
        t.start();
        if (o.mode == Options::Loop)
            runLoop(o.seconds * 1000);
        else
            while (t.elapsed() < o.seconds * 1000) app.processEvents(QEventLoop::AllEvents, 50);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        span.on = false;
        const double ticks = span.perSecond();
        const double target = 1000.0 / f.tmrRellotge.interval();
        // When the speed warning first showed, in ms after the reaction was
        // chosen, and the rate it gave last: "-" where it never showed.
        char warned[16] = "-", says[16] = "-";
        if (span.warnedMs >= 0) std::snprintf(warned, sizeof warned, "%.0f", span.warnedMs);
        if (span.says >= 0) std::snprintf(says, sizeof says, "%d", span.says);
        std::printf("%-14s %5d ms %9.1f %9.1f %6.2f%% %9.1f %5.0f%% %9s %6s\n",
                    f.sim.reactionCode.c_str(), f.tmrRellotge.interval(), target, ticks,
                    (ticks - target) * 100 / target, (paints.paints - paints0) * 1000.0 / ms,
                    (cpuMs() - cpu0) * 100 / ms, warned, says);
        std::fflush(stdout);
    }
    return 0;
}
