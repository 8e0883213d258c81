#pragma once
// What each reaction counts: its counter boxes (label and numbers), the
// species they record, the atoms of each element in them, and the
// recording of a run that follows those counts.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Color.h"
#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace engine {

constexpr int kMaxElements = 6;

enum class LineStyle { Solid, Dashed, Dotted };

// One number of a counter box: how it is read from the state, how its line
// is drawn, and the atoms of each of the reaction's elements in one unit.
struct CountSpec {
    const char* id = "";          // the species' identifier, the same in every language
    const char* label = nullptr;  // what people read; null: its box's label, without the colon
    long (*value)(const sim::SimulationState&) = nullptr;
    tk::Rgb colour;
    LineStyle line = LineStyle::Solid;
    int8_t atoms[kMaxElements] = {};
};

// A counter box: its label and one number, or two for a pair.
struct BoxSpec {
    int box = 0;
    const char* label = "";
    bool byEvents = false;  // rewritten by the events (otherwise written once, at the run start)
    bool atStart = true;    // written at the run start (else empty until its first event)
    int nCounts = 1;
    CountSpec counts[2];
};

struct ReactionCounts {
    int nElements = 0;
    const char* elements[kMaxElements] = {};
    int nBoxes = 0;
    BoxSpec boxes[5];
    // The metal plate's atoms still in the plate are counted too (not shown
    // in a box), so the metal's atoms add up.
    bool plate = false;
    int8_t plateAtoms[kMaxElements] = {};
};

// The counts of a reaction code (its rules' counts), or null for the initial situation.
const ReactionCounts* CountsOf(const std::string& code);

// A recorded species as the chart and the data file show it.
struct Species {
    std::string id;    // its identifier, by which the chart and the files know it
    std::string name;  // its label, as they show it
    tk::Rgb colour;    // the colour it is drawn in
    LineStyle line = LineStyle::Solid;
};
std::vector<Species> RecordedSpecies(const std::string& code);

// The counts of a tick in recorded order: every box's numbers, then the
// plate's atoms if the reaction has a plate. Returns how many.
int RecordedCounts(const window::Reaccions& f, int16_t* out);

// Atoms of each element in a set of recorded counts.
struct ElementCount {
    const char* symbol;
    long atoms;
};
std::vector<ElementCount> ElementTotals(const std::string& code, const int16_t* counts);

// The recording follows the run: started by every run start (and emptied by
// the initial situation), fed by every tick with the timer's interval.
void StartRecording(window::Reaccions& f);
void RecordTick(window::Reaccions& f);

// The recorded data as a file: UTF-8 with a byte-order mark,
// comma-separated, lines ending CR LF; a header of quoted names ("pas",
// "temps_ms", then one per species), then the run start (tick 0, time 0, the
// counts before the first tick) and one row per kept tick: the tick, the
// animation time in whole milliseconds, and the counts. columnName, when
// given, names each column from the name written here (the shell's
// translation); the data stay the same. With everyMs, one row at every
// multiple of it of animation time instead (sim::Recorder::forEachMoment).
constexpr const char* kCsvTimeColumn = "temps_ms";
std::string CsvText(const window::Reaccions& f,
                    std::string (*columnName)(const std::string&) = nullptr, uint32_t everyMs = 0);

}  // namespace engine
