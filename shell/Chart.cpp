/*
 * Turns the recorded counts of a run into lines, axes and colours that a chart can draw, and
 * writes chart and data files. ChartModel::update compares the recorder with what was last built
 * and calls rebuild when something is new and enough time has passed; rangeEnd and summary then
 * read the model that rebuild left. The axis and contrast helpers are pure functions. Saving goes
 * through SaveBytes, which shows the failure message itself.
 */
#include "shell/Chart.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/Failure.h"
#include "shell/Labels.h"
#include "shell/Translate.h"
#include "toolkit/Files.h"
#include "toolkit/Formulas.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

namespace {

// Undoes the sRGB curve for a channel from 0 to 255. Luminance must be summed from linear light,
// not from the stored values.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The weights add up to 1, so black gives 0 and white gives 1.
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
        // A recorded change carries the values of every column, so those that left this count
        // alone are skipped.
        if (next == count) continue;
        // The holding point is needed just when there is a gap. After changes at ticks 50 and 51
        // the previous point is already at 50, and a second one there would be a duplicate.
        if (change.tick - 1 > points.back().tick)
            points.push_back({change.tick - 1, change.beforeMs, count});
        points.push_back({change.tick, change.ms, next});
        count = next;
    }
    // Carries the last count to the present, unless the last change fell on the current tick.
    if (r.ticks() > points.back().tick) points.push_back({r.ticks(), r.elapsedMs(), count});
    return points;
}

// A darker shade of a colour, for the second of two lines that share it.
tk::Rgb Shade(tk::Rgb c) {
    return tk::Rgb(int(c.r * 0.55), int(c.g * 0.55), int(c.b * 0.55));
}

// Paths of different length are unequal, because the end of both ranges is given.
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
            // Rounded up, so the axis covers the value. For 37 with at most 5 intervals, steps 1,
            // 2 and 5 need 37, 19 and 8; step 10 needs 4, and the axis ends at 40.
            long n = (value + step - 1) / step;
            if (n > std::max(most, 1)) continue;
            // A value lying exactly on the top mark gets one more interval: 40 in steps of 10 ends
            // at 50. This follows the test against most, so the result may exceed it by one.
            if (roomAbove && n * step <= value) ++n;
            return {int(n * step), int(n)};
        }
}

AxisRange NiceRange(double value, int most) {
    double power = 0.001;
    for (int decimals = 3;; power *= 10, decimals = std::max(0, decimals - 1))
        for (int k : {1, 2, 5}) {
            const double step = k * power;
            // The small slack keeps a quotient that rounding left just above a whole number from
            // costing an extra interval. For 0.37 with at most 5, the step 0.05 needs 8 and 0.1
            // needs 4, giving a range of 0.4 with one decimal. Zero still gets one interval.
            const double n = std::max(1.0, std::ceil(value / step - 1e-9));
            if (n <= std::max(1, most)) return {n * step, int(n), decimals};
        }
}

// The order of the colours does not matter. The result goes from 1 for equal luminance to 21 for
// black on white.
double ContrastRatio(tk::Rgb a, tk::Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

tk::Rgb ReadableOn(tk::Rgb colour, tk::Rgb background) {
    tk::Rgb c = colour;
    // Each try scales the original colour, not the previous try, so rounding does not build up. A
    // colour that already has a contrast of 3 is returned unchanged.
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
    // A change that arrives too soon is not lost: the stored run, ticks and code stay old until
    // rebuild, so a later call still sees the difference. The first build does not wait.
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
    // The minimum of 10 ticks, like the count of 1 below, keeps the scales from collapsing at the
    // start of a run.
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
    // The count is left at 0 in this point and in lastChange_ because rangeEnd uses just their
    // position along the axis.
    latest_ = {ticks_, r.elapsedMs(), 0};
    // Change 0 is the start of the run, so a real change needs at least two entries.
    changed_ = r.changes() > 1;
    if (changed_) {
        const sim::Recorder::Change& last = r.change(r.changes() - 1);
        lastChange_ = {last.tick, last.ms, 0};
    }
    // Counts for each line the later ones with exactly the same points: three identical lines get
    // 2, 1 and 0.
    for (size_t i = 0; i < lines_.size(); ++i)
        for (size_t j = i + 1; j < lines_.size(); ++j)
            lines_[i].covered += SamePath(lines_[i].points, lines_[j].points);
    // Both totals are taken with the same reaction code, so their entries can be paired by index.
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
    // The view ends a little after the last change: a fifth of its position or half of least,
    // whichever is larger, but not beyond the latest point. With least at 10, a change at 100 and
    // the latest at 500 it ends at 120.
    return std::max(std::min(latest, change + std::max(0.2 * change, least / 2)), least);
}

std::string ChartModel::summary() const {
    std::string out;
    for (const ChartLine& line : lines_) {
        if (line.points.empty()) continue;
        if (!out.empty()) out += "; ";
        // Its formulas as a student says them, as everywhere a reader names a species.
        out += Fill(summaryFormat_,
                    {tk::spokenFormulas(line.label), std::to_string(line.points.back().count),
                     std::to_string(line.points.front().count)});
    }
    return out;
}

bool SaveBytes(const std::string& path, const std::string& bytes) {
    // Nothing to write (a picture that could not be encoded) fails as well.
    if (bytes.empty()) {
        // The user has been told by the time false is returned, so callers need no message of
        // their own.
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

bool SaveData(const Reaccions& f, const std::string& path, uint32_t everyMs) {
    return SaveBytes(path, engine::CsvText(f, FileColumnName, everyMs));
}

// The texts are merely marked for translation here and must be translated where they are shown.
// The number is the interval in milliseconds, with 0 for every step.
const RowChoice kRowChoices[3] = {
    {QT_TRANSLATE_NOOP("shell::Chart", "Cada pas de la simulació"), 0},
    {QT_TRANSLATE_NOOP("shell::Chart", "Una cada 0,1 s de l'animació"), 100},
    {QT_TRANSLATE_NOOP("shell::Chart", "Una cada 1 s de l'animació"), 1000},
};

std::string ProposedName(const std::string& reactionCode, const DateTime& when,
                         const std::string& extension, const std::string& conditions) {
    // No colons: the name must also be valid on the other desktops' file systems.
    char stamp[32];
    // Fixed widths with zeros make names sort by time within the same reaction and conditions:
    // five past nine becomes 09.05.
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d.%02d.%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    // The conditions go into the name as they are, so they must already be fit for a file name, as
    // ConditionsTag makes them.
    const std::string runConditions = conditions.empty() ? "" : " " + conditions;
    return "Brenova - " + reactionCode + runConditions + " " + stamp + "." + extension;
}

std::function<void(Reaccions&)> showChart;

void ChartCommand(Reaccions& f) {
    // The flag and the tick change before the call, so showChart finds the new state. It may be
    // unset, and then nothing more happens.
    f.panel.shown = !f.panel.shown;
    f.menu.EinesGrafic->checked = f.panel.shown;
    if (showChart) showChart(f);
}

}  // namespace shell
