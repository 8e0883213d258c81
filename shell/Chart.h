#pragma once
// The chart window's logic, without a display: the lines of the recorded
// species against the ticks, the table of atoms of each element, when it is
// time to update, what it saves and under which proposed name. The Qt view
// only draws this.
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
    int count;
};

// One recorded species: its line is the polyline through its points, from
// the run start (tick 0) to the latest tick. The counts only change at
// reaction events, so the points are the two ends and the two ticks around
// each change; the line through them passes through the count of every tick.
struct ChartLine {
    std::string id;    // the species' identifier
    std::string name;  // its label, as the legend shows it
    tk::Rgb colour;    // the species' colour, darkened if it would not stand out from the plot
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

class ChartModel {
  public:
    static constexpr const char* kTitle = "Evolució de la reacció";
    static constexpr const char* kAxisX = "Passos de la simulació";
    static constexpr const char* kAxisY = "Nombre de partícules";
    static constexpr int kMinIntervalMs = 100;  // at most ten updates a second
    static constexpr tk::Rgb kPlot{255, 255, 255};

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

  private:
    std::vector<ChartLine> lines_;
    std::vector<ElementRow> elements_;
    std::string code_;
    uint32_t run_ = 0, ticks_ = 0, maxTick_ = 100;
    int maxCount_ = 10;
    bool built_ = false;
    int64_t lastMs_ = 0;
};

// An axis from 0 that fits a value: a whole step of 1, 2 or 5 times a power
// of ten, at most eight of them up to the value, so the lines fill most of
// the plot; with roomAbove the axis always ends above the value.
struct AxisScale {
    int max = 1;
    int intervals = 1;
};
AxisScale NiceAxis(long value, bool roomAbove);

// A colour that stands out from a background: the same hue, darkened until
// the contrast ratio of their luminances is at least 3 to 1.
tk::Rgb ReadableOn(tk::Rgb colour, tk::Rgb background);
double ContrastRatio(tk::Rgb a, tk::Rgb b);

// "Desa les dades…" (and the probe's csv): the recorded data to path, whole
// or not at all; a failure shows "El procés requerit ha fallat".
bool SaveData(const Reaccions& f, const std::string& path);
// "Desa el gràfic…": bytes of the picture to path, the same way; no bytes
// at all is a failure.
bool SaveBytes(const std::string& path, const std::string& bytes);

// The name a save dialog proposes: "Brenova - <reaction> <date time>.<extension>".
struct DateTime {
    int year, month, day, hour, minute, second;
};
std::string ProposedName(const std::string& reactionCode, const DateTime& when,
                         const std::string& extension);

// "Eines > Gràfic": opens the chart window (set by the program; the probe
// and the tests set their own).
extern std::function<void(Reaccions&)> showChart;
void ChartCommand(Reaccions& f);

}  // namespace shell
