#pragma once
// The chart panel's logic, without a display: the lines of the recorded
// species against the ticks, the table of atoms of each element, when it is
// time to update, what it saves and under which proposed name. The Qt view
// only draws this.
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Counting.h"
#include "toolkit/Color.h"

namespace window {
class Reaccions;
}

namespace shell {
using window::Reaccions;

struct ChartPoint {
    uint32_t tick;
    uint32_t ms;  // its animation time
    int count;
};

// One recorded species: its line is the polyline through its points, from
// the run start (tick 0) to the latest tick. The counts only change at
// reaction events, so the points are the two ends and the two ticks around
// each change; the line through them passes through the count of every tick.
struct ChartLine {
    std::string id;     // the species' identifier
    std::string name;   // its label, as the counter box has it
    std::string label;  // as the legend writes it (shell::DisplayName)
    // The species' colour, darkened if it would not stand out from the plot;
    // the precipitated ions of a pair a darker shade of the dissolved ones'.
    tk::Rgb colour;
    engine::LineStyle line = engine::LineStyle::Solid;
    std::vector<ChartPoint> points;
    // How many lines drawn after it run exactly along it (equal counts at
    // every tick, as a pair of ions that precipitate together): it is drawn
    // that much wider, so it still shows around them.
    int covered = 0;
};

struct ElementRow {
    std::string symbol;
    long start = 0, now = 0;
};

// An axis from 0: where it ends, in how many equal steps, and the decimals
// its labels need.
struct AxisRange {
    double max = 1;
    int intervals = 1;
    int decimals = 0;
};
// The axis of a value: a step of 1, 2 or 5 times a power of ten (from a
// thousandth), at most eight (or `most`) of them, ending at or just above the value.
AxisRange NiceRange(double value, int most = 8);

class ChartModel {
  public:
    // Texts as written, to translate where they are shown (context "shell::Chart").
    static constexpr const char* kTitle =
        QT_TRANSLATE_NOOP("shell::Chart", "Evolució de la reacció");
    static constexpr const char* kAxisSteps =
        QT_TRANSLATE_NOOP("shell::Chart", "Passos de la simulació");
    static constexpr const char* kAxisTime =
        QT_TRANSLATE_NOOP("shell::Chart", "Temps de l'animació (s)");
    static constexpr const char* kAxisY = QT_TRANSLATE_NOOP("shell::Chart", "Nombre de partícules");
    static constexpr int kMinIntervalMs = 100;  // at most ten updates a second
    static constexpr tk::Rgb kPlot{255, 255, 255};

    // The horizontal axis: seconds of animation time, or steps.
    enum class Axis { Time, Steps };

    // Brings the model up to the recording when it has changed and at least
    // kMinIntervalMs have passed since the last update; true if it did. A
    // frozen run records nothing, so the chart stands still.
    bool update(const Reaccions& f, int64_t nowMs);
    // The same at once, whatever the time.
    void rebuild(const Reaccions& f);

    const std::vector<ChartLine>& lines() const { return lines_; }
    const std::vector<ElementRow>& elements() const { return elements_; }
    const std::string& reactionCode() const { return code_; }
    // The largest tick (at least 10) and count (at least 1) on the chart.
    uint32_t maxTick() const { return maxTick_; }
    int maxCount() const { return maxCount_; }

    Axis axis() const { return axis_; }
    void setAxis(Axis a) { axis_ = a; }
    // The whole run, or (the default) the part where the counts change.
    bool wholeRun() const { return wholeRun_; }
    void setWholeRun(bool whole) { wholeRun_ = whole; }
    // A point's place along the horizontal axis.
    double x(const ChartPoint& p) const { return axis_ == Axis::Time ? p.ms / 1000.0 : p.tick; }
    const char* axisTitle() const { return axis_ == Axis::Time ? kAxisTime : kAxisSteps; }
    // Where the horizontal axis should reach: a little past the last change
    // of any count, but not past the latest tick, so it grows as the run
    // goes on; the whole run when asked or nothing has changed yet. At
    // least a second, or ten steps.
    double rangeEnd() const;

    // What a screen reader says of the chart: each species now and at the
    // start, "Molècules NH₃: 46, abans 0".
    std::string summary() const;

    ChartModel();

  private:
    std::vector<ChartLine> lines_;
    std::vector<ElementRow> elements_;
    std::string code_;
    uint32_t run_ = 0, ticks_ = 0, maxTick_ = 100;
    int maxCount_ = 10;
    bool built_ = false;
    int64_t lastMs_ = 0;
    Axis axis_ = Axis::Time;
    bool wholeRun_ = false;
    ChartPoint latest_{0, 0, 0}, lastChange_{0, 0, 0};
    bool changed_ = false;
    std::string summaryFormat_;  // translated once
};

// An axis from 0 that fits a value: a whole step of 1, 2 or 5 times a power
// of ten, at most eight (or `most`) of them up to the value, so the lines
// fill most of the plot; with roomAbove the axis always ends above the value.
struct AxisScale {
    int max = 1;
    int intervals = 1;
};
AxisScale NiceAxis(long value, bool roomAbove, int most = 8);

// A colour that stands out from a background: the same hue, darkened until
// the contrast ratio of their luminances is at least 3 to 1.
tk::Rgb ReadableOn(tk::Rgb colour, tk::Rgb background);
double ContrastRatio(tk::Rgb a, tk::Rgb b);

// "Desa les dades…" (and the probe's csv): the recorded data to path, whole
// or not at all; a failure shows "El procés requerit ha fallat". everyMs 0
// writes every kept step; else one row at every multiple of it of animation
// time, with the counts at that moment.
bool SaveData(const Reaccions& f, const std::string& path, uint32_t everyMs = 0);

// The rows "Desa les dades…" offers, the first the default: every step, or
// one every 0.1 s or 1 s of animation time.
struct RowChoice {
    const char* caption;  // translated where it is shown (shell::Chart)
    uint32_t everyMs;
};
extern const RowChoice kRowChoices[3];
// "Desa el gràfic…": bytes of the picture to path, the same way; no bytes
// at all is a failure.
bool SaveBytes(const std::string& path, const std::string& bytes);

// The name a save dialog proposes: "Brenova - <reaction> <date time>.<extension>",
// with the run's conditions after the reaction where they are not the default
// ones ("Brenova - FeO 348 K, activació 9 kJ <date time>.csv").
struct DateTime {
    int year, month, day, hour, minute, second;
};
std::string ProposedName(const std::string& reactionCode, const DateTime& when,
                         const std::string& extension, const std::string& conditions = "");

// "Eines > Gràfic" (Ctrl+G): shows the chart panel in the main window, or
// hides it (set by the program; the probe and the tests set their own).
extern std::function<void(Reaccions&)> showChart;
void ChartCommand(Reaccions& f);

}  // namespace shell
