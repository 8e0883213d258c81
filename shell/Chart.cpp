#include "shell/Chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/Failure.h"
#include "shell/Labels.h"
#include "shell/Translate.h"
#include "toolkit/Files.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(tk::Rgb c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The points of one recorded count: see ChartLine.
std::vector<ChartPoint> PointsOf(const sim::Recorder& r, int column) {
    std::vector<ChartPoint> points;
    if (r.ticks() == 0) return points;
    // Tick 0 is the run start.
    int count = r.change(0).values[column];
    points.push_back({0, 0, count});
    for (int c = 1; c < r.changes(); ++c) {
        const sim::Recorder::Change& change = r.change(c);
        const int next = change.values[column];
        if (next == count) continue;
        if (change.tick - 1 > points.back().tick)
            points.push_back({change.tick - 1, change.beforeMs, count});
        points.push_back({change.tick, change.ms, next});
        count = next;
    }
    if (r.ticks() > points.back().tick) points.push_back({r.ticks(), r.elapsedMs(), count});
    return points;
}

// A darker shade of a colour, for the second of two lines that share it.
tk::Rgb Shade(tk::Rgb c) {
    return tk::Rgb(int(c.r * 0.55), int(c.g * 0.55), int(c.b * 0.55));
}

bool SamePath(const std::vector<ChartPoint>& a, const std::vector<ChartPoint>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ChartPoint& p, const ChartPoint& q) {
                          return p.tick == q.tick && p.ms == q.ms && p.count == q.count;
                      });
}

}  // namespace

AxisScale NiceAxis(long value, bool roomAbove, int most) {
    value = std::max(value, 1L);
    for (long power = 1;; power *= 10)
        for (long step : {power, 2 * power, 5 * power}) {
            long n = (value + step - 1) / step;
            if (n > std::max(most, 1)) continue;
            if (roomAbove && n * step <= value) ++n;
            return {int(n * step), int(n)};
        }
}

AxisRange NiceRange(double value) {
    double power = 0.001;
    for (int decimals = 3;; power *= 10, decimals = std::max(0, decimals - 1))
        for (int k : {1, 2, 5}) {
            const double step = k * power;
            const double n = std::max(1.0, std::ceil(value / step - 1e-9));
            if (n <= 8) return {n * step, int(n), decimals};
        }
}

double ContrastRatio(tk::Rgb a, tk::Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

tk::Rgb ReadableOn(tk::Rgb colour, tk::Rgb background) {
    tk::Rgb c = colour;
    for (double k = 0.95; ContrastRatio(c, background) < 3 && k > 0; k -= 0.05)
        c = tk::Rgb(int(std::lround(colour.r * k)), int(std::lround(colour.g * k)),
                    int(std::lround(colour.b * k)));
    return c;
}

ChartModel::ChartModel() : summaryFormat_(translate("shell::Chart", "%1: %2, abans %3")) {}

bool ChartModel::update(const Reaccions& f, int64_t nowMs) {
    const sim::Recorder& r = f.sim.recorder;
    const bool changed =
        !built_ || r.run() != run_ || r.ticks() != ticks_ || f.sim.recordedCode != code_;
    if (!changed || (built_ && nowMs - lastMs_ < kMinIntervalMs)) return false;
    rebuild(f);
    lastMs_ = nowMs;
    return true;
}

void ChartModel::rebuild(const Reaccions& f) {
    const sim::Recorder& r = f.sim.recorder;
    built_ = true;
    run_ = r.run();
    ticks_ = r.ticks();
    code_ = f.sim.recordedCode;
    lines_.clear();
    elements_.clear();
    maxTick_ = std::max<uint32_t>(ticks_, 10);
    maxCount_ = 1;
    if (r.values() == 0) return;
    const std::vector<engine::Species> species = engine::RecordedSpecies(code_);
    for (size_t i = 0; i < species.size(); ++i) {
        tk::Rgb colour = species[i].colour;
        // The precipitated ions of a pair are told apart by a shade as well as by dashes.
        for (size_t j = 0; j < i; ++j)
            if (species[j].colour == colour) colour = Shade(colour);
        ChartLine line{species[i].id,
                       species[i].name,
                       DisplayName(species[i].name),
                       ReadableOn(colour, kPlot),
                       species[i].line,
                       PointsOf(r, int(i))};
        for (const ChartPoint& p : line.points) maxCount_ = std::max(maxCount_, p.count);
        lines_.push_back(std::move(line));
    }
    latest_ = {ticks_, r.elapsedMs(), 0};
    changed_ = r.changes() > 1;
    if (changed_) {
        const sim::Recorder::Change& last = r.change(r.changes() - 1);
        lastChange_ = {last.tick, last.ms, 0};
    }
    for (size_t i = 0; i < lines_.size(); ++i)
        for (size_t j = i + 1; j < lines_.size(); ++j)
            lines_[i].covered += SamePath(lines_[i].points, lines_[j].points);
    const std::vector<engine::ElementCount> start = engine::ElementTotals(code_, r.first());
    const std::vector<engine::ElementCount> now = engine::ElementTotals(code_, r.latest());
    for (size_t i = 0; i < start.size(); ++i)
        elements_.push_back({start[i].symbol, start[i].atoms, now[i].atoms});
}

double ChartModel::rangeEnd() const {
    const double least = axis_ == Axis::Time ? 1.0 : 10.0;
    const double latest = x(latest_);
    if (wholeRun_ || !changed_) return std::max(latest, least);
    const double change = x(lastChange_);
    return std::max(std::min(latest, change + std::max(0.2 * change, least / 2)), least);
}

std::string ChartModel::summary() const {
    std::string out;
    for (const ChartLine& line : lines_) {
        if (line.points.empty()) continue;
        if (!out.empty()) out += "; ";
        out += Fill(summaryFormat_, {line.label, std::to_string(line.points.back().count),
                                     std::to_string(line.points.front().count)});
    }
    return out;
}

bool SaveBytes(const std::string& path, const std::string& bytes) {
    // Nothing to write (a picture that could not be encoded) fails as well.
    if (bytes.empty()) {
        ShowFailure(FailureText(
            Fill(translate("shell::Chart", "No s'ha pogut preparar el contingut de %1."), {path}),
            translate("shell::Chart", "Torneu-ho a provar.")));
        return false;
    }
    int error = 0;
    if (tk::saveFile(QString::fromStdString(path), QByteArray::fromStdString(bytes), &error))
        return true;
    ShowFailure(WriteFailureText(path, error));
    return false;
}

bool SaveData(const Reaccions& f, const std::string& path) {
    return SaveBytes(path, engine::CsvText(f, FileColumnName));
}

std::string ProposedName(const std::string& reactionCode, const DateTime& when,
                         const std::string& extension) {
    // No colons: the name must also be valid on the other desktops' file systems.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    return "Brenova - " + reactionCode + " " + stamp + "." + extension;
}

namespace {

// What the desktop's frame takes around the inside.
constexpr int kTitleBar = 32, kBorder = 8;

// The inside of a window whose frame is `r`.
ScreenRect Inside(const ScreenRect& r) {
    return {r.left + kBorder, r.top + kTitleBar, std::max(0, r.width - 2 * kBorder),
            std::max(0, r.height - kTitleBar - kBorder)};
}

// The size the window takes in `inside`: the wanted one, grown to what the
// window needs and bounded by the room; the largest such of the arrangements
// that fit, at the inside's top left (width 0 when none fits).
ScreenRect Taken(const ScreenRect& inside, const std::vector<ScreenRect>& smallest,
                 const ScreenRect& wanted) {
    ScreenRect best{inside.left, inside.top, 0, 0};
    for (const ScreenRect& s : smallest) {
        if (s.width > inside.width || s.height > inside.height) continue;
        const int w = std::min(inside.width, std::max(wanted.width, s.width));
        const int h = std::min(inside.height, std::max(wanted.height, s.height));
        if (long(w) * h > long(best.width) * best.height) best.width = w, best.height = h;
    }
    return best;
}

// How many times its smallest size the window takes in `taken`, in the
// arrangement that grows most: its text grows as much (0 with no size to go by).
double Growth(const ScreenRect& taken, const std::vector<ScreenRect>& smallest) {
    double best = 0;
    for (const ScreenRect& s : smallest)
        if (s.width > 0 && s.height > 0 && s.width <= taken.width && s.height <= taken.height)
            best = std::max(
                best, std::min(double(taken.width) / s.width, double(taken.height) / s.height));
    return best;
}

// The frame on the screen that overlaps none of `keep` and has room for the
// window, with an inside at most `wanted`, where the window's text can be
// largest, and of those the largest; none (width 0) if there is no such
// frame. A long narrow part is no good even where it is large. The candidates are the rectangles
// between the edges of the screen and of what is kept, which include every largest free one.
ScreenRect LargestFree(const ScreenRect& screen, const std::vector<ScreenRect>& keep,
                       const std::vector<ScreenRect>& smallest, const ScreenRect& wanted) {
    std::vector<int> xs{screen.left, screen.right()}, ys{screen.top, screen.bottom()};
    for (const ScreenRect& k : keep) {
        for (int x : {k.left, k.right()})
            if (x > screen.left && x < screen.right()) xs.push_back(x);
        for (int y : {k.top, k.bottom()})
            if (y > screen.top && y < screen.bottom()) ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    ScreenRect best;
    long bestArea = -1;
    double bestGrowth = 0;
    for (size_t l = 0; l < xs.size(); ++l)
        for (size_t r = l + 1; r < xs.size(); ++r)
            for (size_t t = 0; t < ys.size(); ++t)
                for (size_t b = t + 1; b < ys.size(); ++b) {
                    const ScreenRect frame{xs[l], ys[t], xs[r] - xs[l], ys[b] - ys[t]};
                    const ScreenRect taken = Taken(Inside(frame), smallest, wanted);
                    if (taken.width == 0) continue;
                    bool free = true;
                    for (const ScreenRect& k : keep) free = free && !frame.overlaps(k);
                    if (!free) continue;
                    // What the window would use of it.
                    const long area = long(taken.width) * taken.height;
                    const double growth = Growth(taken, smallest);
                    if (growth > bestGrowth || (growth == bestGrowth && area > bestArea))
                        bestGrowth = growth, bestArea = area, best = frame;
                }
    return best;
}

}  // namespace

ScreenRect ChartPlace(const ScreenRect& screen, const ScreenRect& main, const ChartClear& clear,
                      const std::vector<ScreenRect>& smallest) {
    // The size it takes where there is room.
    const int width = std::min(std::max(560, screen.width * 45 / 100), screen.width - 2 * kBorder);
    const int height = std::min(screen.height * 92 / 100, screen.height - kTitleBar - kBorder);
    const ScreenRect wanted{0, 0, width, height};
    // In a free column [from, to) of the screen beside the main window, at the top.
    auto column = [&](int from, int to) {
        return Taken(Inside({from, screen.top, to - from, screen.height}), smallest, wanted);
    };
    const ScreenRect right = column(main.right(), screen.right());
    if (right.width > 0) return right;
    ScreenRect left = column(screen.left, main.left);
    if (left.width > 0) {
        left.left = main.left - kBorder - left.width;
        return left;
    }
    // Over the main window: what it can leave in view, the container always.
    // The counters are left all together or not at all: over some of them
    // the window would only be smaller.
    std::vector<ScreenRect> keep{clear.container, clear.equation};
    keep.insert(keep.end(), clear.counters.begin(), clear.counters.end());
    const size_t counters = keep.size();
    if (clear.chrono.width > 0) keep.push_back(clear.chrono);
    ScreenRect frame;
    for (size_t n : {keep.size(), counters, size_t(2), size_t(1)})
        if (frame.width == 0)
            frame = LargestFree(screen, {keep.begin(), keep.begin() + long(n)}, smallest, wanted);
    // Nowhere large enough: the largest part beside the container, where the
    // window does what it can.
    const std::vector<ScreenRect> any{{0, 0, 0, 0}};
    const bool small = frame.width == 0;
    if (small) frame = LargestFree(screen, {clear.container}, any, wanted);
    // At the top of the part and against its right edge, leaving what it can
    // of the main window's middle in view.
    const ScreenRect inside = Inside(frame);
    ScreenRect taken = Taken(inside, small ? any : smallest, wanted);
    taken.left = inside.right() - taken.width;
    return taken;
}

std::function<void(Reaccions&)> showChart;

void ChartCommand(Reaccions& f) {
    if (showChart) showChart(f);
}

}  // namespace shell
