// The simulator's costs against its budgets on one core, built as the
// program is shipped: the tick of every reaction at 81 to 400 particles, a
// frame of the main window (what changed since the last) at 1920 x 1080, at
// 3840 x 2160 and at 1920 x 1080 on a screen of twice the pixels (after one
// tick, and after the sixteen the running program animates between frames),
// a whole repaint at 1920 x 1080, one batch of the launcher's calibration at
// 400 circles, and the resident memory of 400-particle runs painted at
// 1920 x 1080 and at 3840 x 2160; the frame at 1920 x 1080 again at 1 ms with
// the chart panel shown and following the run, and one update of the chart
// panel itself. After the usual report a table sets every figure beside its
// budget, and a table of growth gives the tick and the frame of each
// reaction at 81, 144, 196, 256, 324 and 400 particles with the power of the
// particle count they grow by, fitted over those sizes, beside its budget.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Headless.h"
#include "engine/Rules.h"
#include "engine/Tick.h"
#include "launcher/OptimBoles.h"
#include "shell/qt/ChartPanel.h"
#include "toolkit/qt/FormView.h"

namespace {

// Ticks run after a reaction is chosen before timing starts, and ticks timed
// before the reaction is chosen again (so a long measurement keeps timing the
// reaction while it is going on, not a finished one).
constexpr int kWarmUpTicks = 300;
constexpr int kWindowTicks = 2000;

// The particle counts of the growth table, and the most a tick or a frame
// may grow by: the power of the particle count.
constexpr int kGrowthSizes[] = {81, 144, 196, 256, 324, 400};
constexpr double kGrowthBudget = 1.2;
// The first ticks of a run, timed for the growth of the tick: runs of every
// size compared at the same stage. Later on a small run has done more of its
// reaction than a large one (the oxygen of FeO at 81 particles lies on the
// plate by then, so fewer molecules move), which the steady tick's power
// shows beside it.
constexpr int kStartTicks = 300;
constexpr int kStartIterations = 100 * kStartTicks;  // a hundred runs

// The runs of the growth table: the first ticks (TickStart/FeO/81), the
// steady tick (Tick/FeO/81) and the frame at 1920 x 1080 after one tick
// (Repaint1920x1080/FeO/81).
std::string GrowthName(const std::string& what, const std::string& code, int n) {
    const std::string run = what == "Start"  ? "TickStart/"
                            : what == "Tick" ? "Tick/"
                                             : "Repaint1920x1080/";
    // Google Benchmark names a run of a fixed count of iterations by it.
    const std::string iterations =
        what == "Start" ? "/iterations:" + std::to_string(kStartIterations) : "";
    return run + code + "/" + std::to_string(n) + iterations;
}

// One figure of the closing table.
struct Budget {
    std::string what;
    double limit;  // in the unit of the figure
    std::string unit;
    std::string counter;  // empty: the time per iteration
};
std::multimap<std::string, Budget>& budgets() {
    static std::multimap<std::string, Budget> b;
    return b;
}
void AddBudget(const std::string& run, const Budget& b) {
    budgets().emplace(run, b);
}

// The ticks of a reaction at side x side particles: from warmUp ticks after
// it was chosen, window ticks at a time.
// With hottest, at the hottest temperature with the activation energy.
void TickBench(benchmark::State& st, const std::string& code, int16_t side, int warmUp, int window,
               bool hottest) {
    bench::Services env;
    auto f = bench::LoadMainWindow(side);
    auto restart = [&] {
        if (hottest)
            bench::ChooseReactionHottest(*f, code);
        else
            bench::ChooseReaction(*f, code);
        for (int i = 0; i < warmUp; ++i) engine::AnimationTick(*f);
    };
    restart();
    if (f->sim.nMolecules == 0) {
        st.SkipWithError("the reaction creates no bodies yet");
        return;
    }
    const int bodies = f->sim.nMolecules;
    int64_t allocations = 0, ticks = 0;
    int sinceStart = 0;
    bench::AllocationCount::start();
    for (auto _ : st) {
        if (sinceStart == window) {
            st.PauseTiming();
            allocations += bench::AllocationCount::stop();
            restart();
            sinceStart = 0;
            bench::AllocationCount::start();
            st.ResumeTiming();
        }
        engine::AnimationTick(*f);
        ++sinceStart;
        ++ticks;
    }
    allocations += bench::AllocationCount::stop();
    st.counters["bodies"] = bodies;
    st.counters["allocs/tick"] = ticks ? double(allocations) / double(ticks) : 0.0;
}

// The main window's view of width x height pixels at a device pixel ratio
// during a 400-particle reaction: some ticks untimed (one, or the sixteen of
// 1 ms that the running program animates between two frames at 60 a
// second), then the view brought in line with the model and painted into an
// image of the device's pixels, either whole or, as a frame of the running
// program, only where it changed.
// With the chart panel shown, it follows the run ten times a second (every
// sixth frame at 60 a second), and that frame paints it too.
void RepaintBench(benchmark::State& st, const std::string& code, int width, int height,
                  double ratio, bool whole, bool chart, int ticksPerFrame, int16_t side) {
    bench::Services env;
    auto f = bench::LoadMainWindow(side);
    bench::ChooseReaction(*f, code);
    for (int i = 0; i < kWarmUpTicks; ++i) engine::AnimationTick(*f);
    tk::FormWindow view(*f);
    view.resize(width, height);
    shell::ChartPanel* panel = nullptr;
    if (chart) {
        // Shown in the main window, as "Eines > Gràfic" shows it.
        panel = new shell::ChartPanel(*f);
        view.setPanel(panel, [panel](int height) { return panel->leastWidth(height); });
        f->panel.shown = true;
    }
    QImage frame(int(width * ratio), int(height * ratio), QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(ratio);
    view.sync();
    view.render(&frame);  // first paint fills the view's caches
    tk::FormCanvas& canvas = *view.canvas();
    int sinceStart = 0, frames = 0;
    double changed = 0;
    for (auto _ : st) {
        st.PauseTiming();
        for (int i = 0; i < ticksPerFrame; ++i) {
            if (++sinceStart >= kWindowTicks) {
                bench::ChooseReaction(*f, code);
                sinceStart = 0;
            }
            engine::AnimationTick(*f);
        }
        const bool update = panel && ++frames % 6 == 0;
        if (update) env.clock.nowMs += shell::ChartModel::kMinIntervalMs;
        st.ResumeTiming();
        // The panel follows the recording on its own timer; a frame that
        // falls on an update paints it too.
        if (update) panel->refresh();
        view.sync();
        if (whole) {
            view.render(&frame);
        } else {
            const QRegion& region = canvas.lastChanges();
            // Qt renders a region with its bounds' corner at the offset given.
            canvas.render(&frame, canvas.pos() + region.boundingRect().topLeft(), region);
            for (const QRect& r : region) changed += double(r.width()) * r.height();
            if (update) panel->render(&frame, panel->pos());
        }
        benchmark::DoNotOptimize(frame.constBits());
    }
    if (!whole)
        st.counters["changed"] = benchmark::Counter(changed / (double(width) * height),
                                                    benchmark::Counter::kAvgIterations);
}

// One update of the chart window during a 400-particle reaction, after six
// ticks: the model follows the recording and the chart (what an update
// changes) is painted whole.
void ChartBench(benchmark::State& st, const std::string& code) {
    bench::Services env;
    auto f = bench::LoadMainWindow(20);
    bench::ChooseReaction(*f, code);
    for (int i = 0; i < kWarmUpTicks; ++i) engine::AnimationTick(*f);
    shell::ChartPanel chart(*f);
    chart.resize(1200, 800);
    chart.show();
    QImage frame(chart.view()->size(), QImage::Format_ARGB32_Premultiplied);
    static_cast<QWidget*>(chart.view())->render(&frame);
    int sinceStart = 0;
    for (auto _ : st) {
        st.PauseTiming();
        for (int i = 0; i < 6; ++i, ++sinceStart) {
            if (sinceStart == kWindowTicks) {
                bench::ChooseReaction(*f, code);
                sinceStart = 0;
            }
            engine::AnimationTick(*f);
        }
        env.clock.nowMs += shell::ChartModel::kMinIntervalMs;
        st.ResumeTiming();
        chart.refresh();
        static_cast<QWidget*>(chart.view())->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// One batch (ten ticks) of the launcher's calibration with all 400 circles;
// with the view, every tick is also painted as the launcher's window shows it.
void CalibrationBench(benchmark::State& st, bool painted) {
    bench::Services env;
    quilmara::Optim_Boles w;
    w.countFile = "/dev/null";
    w.load();
    w.nCircles = 400;
    w.SetUpCircles();
    std::unique_ptr<tk::FormWindow> view;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    if (painted) {
        view = std::make_unique<tk::FormWindow>(w);
        view->resize(1920, 1080);
        view->sync();
        view->render(&frame);
    }
    for (auto _ : st) {
        w.batchTicks = 0;  // never the tick that ends the calibration
        for (int i = 0; i < 10; ++i) {
            w.tick();
            if (view) {
                view->sync();
                view->render(&frame);
            }
        }
        benchmark::DoNotOptimize(w.swarm.x[0]);
    }
}

// A field of /proc/self/status in megabytes (the kernel gives kB).
double StatusMegabytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::stod(line.substr(n + 1)) / 1024.0;
    return -1;
}

// Resident memory of the simulator while each reaction runs at 400 particles
// with its window painted at width x height. The peak is counted from the
// start of the run (the kernel's peak set back to what is resident now).
void MemoryBench(benchmark::State& st, int width, int height) {
    std::ofstream("/proc/self/clear_refs") << "5";
    for (auto _ : st) {
        bench::Services env;
        auto f = bench::LoadMainWindow(20);
        tk::FormWindow view(*f);
        view.resize(width, height);
        QImage frame(width, height, QImage::Format_ARGB32_Premultiplied);
        double peakRss = 0;
        for (const char* code : bench::ReactionCodes()) {
            bench::ChooseReaction(*f, code);
            for (int i = 0; i < 1000; ++i) {
                engine::AnimationTick(*f);
                if (i % 10 == 0) {
                    view.sync();
                    view.render(&frame);
                }
            }
            peakRss = std::max(peakRss, StatusMegabytes("VmRSS"));
        }
        st.counters["VmRSS_MB"] = peakRss;
        st.counters["VmHWM_MB"] = StatusMegabytes("VmHWM");
    }
}

// The console report, and every run kept for the closing table.
class TableReporter : public benchmark::ConsoleReporter {
  public:
    TableReporter() : ConsoleReporter(OO_Tabular) {}
    // Runs in order of their names; with repetitions the median stands for them.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = r.run_name.str();
            if (byName_.count(name) && !median) continue;
            if (!byName_.count(name)) order_.push_back(name);
            byName_[name] = r;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::FILE* out = stdout;
        std::fprintf(out, "\n%-44s %12s %12s  %s\n", "figure", "measured", "budget", "verdict");
        int over = 0;
        for (const std::string& name : order_) {
            const Run& r = byName_.at(name);
            auto range = budgets().equal_range(name);
            for (auto it = range.first; it != range.second; ++it) {
                const Budget& b = it->second;
                if (r.error_occurred) {
                    std::fprintf(out, "%-44s %12s %12s  skipped: %s\n", b.what.c_str(), "-", "-",
                                 r.error_message.c_str());
                    continue;
                }
                double v = 0;
                if (b.counter.empty()) {
                    v = r.GetAdjustedRealTime() / toMillis(r.time_unit);
                } else {
                    auto c = r.counters.find(b.counter);
                    if (c == r.counters.end()) continue;
                    v = c->second.value;
                }
                const bool ok = v <= b.limit;
                over += ok ? 0 : 1;
                std::fprintf(out, "%-44s %9.4g %-2s %9.4g %-2s  %s\n", b.what.c_str(), v,
                             b.unit.c_str(), b.limit, b.unit.c_str(), ok ? "ok" : "OVER");
            }
        }
        over += growthTable(out);
        std::fprintf(out, "%d figure(s) over budget\n", over);
        overBudget = over;
    }
    int overBudget = 0;

  private:
    // The time of a run in milliseconds, or -1 where it did not run.
    double millis(const std::string& name) const {
        auto it = byName_.find(name);
        if (it == byName_.end() || it->second.error_occurred) return -1;
        return it->second.GetAdjustedRealTime() / toMillis(it->second.time_unit);
    }
    // The tick and the frame of each reaction at every size, and the power of
    // the particle count each grows by: the slope of the least-squares line
    // through the logarithms. Returns the powers over budget.
    int growthTable(std::FILE* out) const {
        std::fprintf(out, "\n%-26s", "growth (us)");
        for (int n : kGrowthSizes) std::fprintf(out, " %8d", n);
        std::fprintf(out, " %6s %6s  %s\n", "power", "budget", "verdict");
        int over = 0;
        for (const char* code : bench::ReactionCodes()) {
            for (const char* what : {"Start", "Tick", "Frame"}) {
                double sx = 0, sy = 0, sxx = 0, sxy = 0;
                int k = 0;
                const bool judged = what != std::string("Tick");
                const std::string row = std::string(what == std::string("Start") ? "first ticks "
                                                    : judged                     ? "frame "
                                                                                 : "steady tick ") +
                                        code;
                std::fprintf(out, "%-26s", row.c_str());
                for (int n : kGrowthSizes) {
                    const double ms = millis(GrowthName(what, code, n));
                    if (ms <= 0) {
                        std::fprintf(out, " %8s", "-");
                        continue;
                    }
                    std::fprintf(out, " %8.2f", ms * 1000);
                    const double x = std::log(double(n)), y = std::log(ms);
                    sx += x, sy += y, sxx += x * x, sxy += x * y;
                    ++k;
                }
                if (k < 2) {
                    std::fprintf(out, " %6s\n", "-");
                    continue;
                }
                const double power = (k * sxy - sx * sy) / (k * sxx - sx * sx);
                if (!judged) {
                    std::fprintf(out, " %6.2f\n", power);
                    continue;
                }
                const bool ok = power <= kGrowthBudget;
                over += ok ? 0 : 1;
                std::fprintf(out, " %6.2f %6.2f  %s\n", power, kGrowthBudget, ok ? "ok" : "OVER");
            }
        }
        return over;
    }
    // Units of a time unit in one millisecond.
    static double toMillis(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond:
                return 1e6;
            case benchmark::kMicrosecond:
                return 1e3;
            case benchmark::kMillisecond:
                return 1;
            case benchmark::kSecond:
                return 1e-3;
        }
        return 1;
    }
    std::vector<std::string> order_;
    std::map<std::string, Run> byName_;
};

void RegisterAll() {
    // First, so the peak of resident memory is the simulator's alone.
    for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        const std::string screen = std::to_string(w) + "x" + std::to_string(h);
        const std::string name = "ResidentMemory/400/" + screen;
        benchmark::RegisterBenchmark(name.c_str(), MemoryBench, w, h)
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
        AddBudget(name + "/iterations:1/repeats:1",
                  {"resident memory, 400 particles, " + screen, 150, "MB", "VmHWM_MB"});
    }
    for (const char* code : bench::ReactionCodes()) {
        const bool solution = engine::RulesOf(code)->solution;
        for (int n : kGrowthSizes) {
            const int16_t side = int16_t(std::lround(std::sqrt(n)));
            const std::string name = GrowthName("Tick", code, n);
            benchmark::RegisterBenchmark(name.c_str(), TickBench, std::string(code), side,
                                         kWarmUpTicks, kWindowTicks, false)
                ->Unit(benchmark::kMicrosecond);
            // The same stage of every run, whatever its size: the first ticks.
            const std::string start = std::string("TickStart/") + code + "/" + std::to_string(n);
            benchmark::RegisterBenchmark(start.c_str(), TickBench, std::string(code), side, 0,
                                         kStartTicks, false)
                ->Iterations(kStartIterations)
                ->Unit(benchmark::kMicrosecond);
            const std::string what = std::string(code) + " at " + std::to_string(n);
            // The mercury oxide's solid stays in its pair tests.
            const double budget = std::string(code) == "HgO" ? 0.08 : solution ? 0.25 : 0.06;
            if (n == 400) AddBudget(name, {"tick " + what, budget, "ms", ""});
            AddBudget(name, {"allocations a tick, " + what, 0, "", "allocs/tick"});
        }
        // At the hottest temperature with the activation energy.
        const std::string hot = std::string("Tick/") + code + "/400/hottest";
        benchmark::RegisterBenchmark(hot.c_str(), TickBench, std::string(code), int16_t(20),
                                     kWarmUpTicks, kWindowTicks, true)
            ->Unit(benchmark::kMicrosecond);
        const std::string what = std::string(code) + " at 400, hottest";
        AddBudget(hot, {"tick " + what, 0.25, "ms", ""});
        AddBudget(hot, {"allocations a tick, " + what, 0, "", "allocs/tick"});
    }
    // The standard screen, a 4K projector and a 2x screen of the same device
    // pixels, painted as the running program paints a frame; and the whole
    // window, as after a change of reaction.
    struct Screen {
        const char* name;
        int width, height;
        double ratio;
        bool whole;
        int ticks;  // between two frames
    };
    for (const Screen& s : {Screen{"1920x1080", 1920, 1080, 1, false, 1},
                            Screen{"3840x2160", 3840, 2160, 1, false, 1},
                            Screen{"1920x1080@2x", 1920, 1080, 2, false, 1},
                            Screen{"Whole1920x1080", 1920, 1080, 1, true, 1},
                            Screen{"After16Ticks1920x1080", 1920, 1080, 1, false, 16},
                            Screen{"After16Ticks3840x2160", 3840, 2160, 1, false, 16},
                            Screen{"After16Ticks1920x1080@2x", 1920, 1080, 2, false, 16}}) {
        for (const char* code : bench::ReactionCodes()) {
            const std::string name = std::string("Repaint") + s.name + "/" + code + "/400";
            benchmark::RegisterBenchmark(name.c_str(), RepaintBench, std::string(code), s.width,
                                         s.height, s.ratio, s.whole, false, s.ticks, int16_t(20))
                ->Unit(benchmark::kMillisecond);
            const std::string screen = s.whole ? s.name + 5 : s.ticks > 1 ? s.name + 12 : s.name;
            AddBudget(name, {std::string(s.whole ? "whole repaint " : "repaint ") + code +
                                 " at 400, " + screen + (s.ticks > 1 ? ", 16 ticks" : ""),
                             4, "ms", ""});
        }
    }
    // The frame of the growth table at the smaller counts (400 is above).
    for (const char* code : bench::ReactionCodes()) {
        for (int n : kGrowthSizes) {
            if (n == 400) continue;
            const int16_t side = int16_t(std::lround(std::sqrt(n)));
            benchmark::RegisterBenchmark(GrowthName("Frame", code, n).c_str(), RepaintBench,
                                         std::string(code), 1920, 1080, 1.0, false, false, 1, side)
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const char* code : bench::ReactionCodes()) {
        const std::string frame = std::string("RepaintWithChart1920x1080/") + code + "/400";
        benchmark::RegisterBenchmark(frame.c_str(), RepaintBench, std::string(code), 1920, 1080,
                                     1.0, false, true, 16, int16_t(20))
            ->Unit(benchmark::kMillisecond);
        AddBudget(frame,
                  {std::string("repaint ") + code + " at 400, chart panel, 16 ticks", 4, "ms", ""});
        const std::string update = std::string("ChartUpdate/") + code + "/400";
        benchmark::RegisterBenchmark(update.c_str(), ChartBench, std::string(code))
            ->Unit(benchmark::kMillisecond);
        // At most ten updates a second, one frame in six at 60 a second: the
        // update and a frame of the main window keep within half a frame.
        AddBudget(update, {std::string("chart update ") + code + " at 400", 8, "ms", ""});
    }
    benchmark::RegisterBenchmark("CalibrationBatch/400/headless", CalibrationBench, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CalibrationBatch/400/painted", CalibrationBench, true)
        ->Unit(benchmark::kMillisecond);
    // The launcher keeps growing the swarm while ten ticks take at most 0.7 s.
    AddBudget("CalibrationBatch/400/headless", {"calibration batch, 400 circles", 700, "ms", ""});
    AddBudget("CalibrationBatch/400/painted", {"calibration batch painted, 400", 700, "ms", ""});
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.overBudget == 0 ? 0 : 2;
}
