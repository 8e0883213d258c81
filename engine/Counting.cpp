#include "engine/Counting.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

#include "engine/Rules.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace engine {

namespace {

// A box's label as a name: without the colon and the blanks around it.
std::string NameOf(std::string label) {
    while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
    return label;
}

}  // namespace

const ReactionCounts* CountsOf(const std::string& code) {
    const Rules* r = RulesOf(code);
    return r ? &r->counts : nullptr;
}

std::vector<Species> RecordedSpecies(const std::string& code) {
    std::vector<Species> out;
    const ReactionCounts* r = CountsOf(code);
    if (!r) return out;
    for (int b = 0; b < r->nBoxes; ++b) {
        const BoxSpec& box = r->boxes[b];
        for (int k = 0; k < box.nCounts; ++k) {
            const CountSpec& c = box.counts[k];
            out.push_back({c.id, c.label ? c.label : NameOf(box.label), c.colour, c.line});
        }
    }
    return out;
}

namespace {

// The numbers of the counter boxes; returns how many.
int BoxCounts(const ReactionCounts& r, const sim::SimulationState& s, int16_t* out) {
    int n = 0;
    for (int b = 0; b < r.nBoxes; ++b)
        for (int k = 0; k < r.boxes[b].nCounts; ++k)
            out[n++] = int16_t(r.boxes[b].counts[k].value(s));
    return n;
}

// The plate's balls that have not reacted (those that have are tagged "3").
int16_t PlateMetal(const window::Reaccions& f) {
    int16_t metal = 0;
    for (sim::i16 i = 0; i < f.sim.nAtomB; ++i) {
        const std::string& tag = f.AtomB[i].tag;
        if (!(tag.size() == 1 && tag[0] == '3')) ++metal;
    }
    return metal;
}

}  // namespace

int RecordedCounts(const window::Reaccions& f, int16_t* out) {
    const ReactionCounts* r = CountsOf(f.sim.reactionCode);
    if (!r) return 0;
    int n = BoxCounts(*r, f.sim, out);
    if (r->plate) out[n++] = PlateMetal(f);
    return n;
}

std::vector<ElementCount> ElementTotals(const std::string& code, const int16_t* counts) {
    std::vector<ElementCount> out;
    const ReactionCounts* r = CountsOf(code);
    if (!r) return out;
    for (int e = 0; e < r->nElements; ++e) out.push_back({r->elements[e], 0});
    int n = 0;
    for (int b = 0; b < r->nBoxes; ++b)
        for (int k = 0; k < r->boxes[b].nCounts; ++k, ++n)
            for (int e = 0; e < r->nElements; ++e)
                out[size_t(e)].atoms += long(r->boxes[b].counts[k].atoms[e]) * counts[n];
    if (r->plate)
        for (int e = 0; e < r->nElements; ++e)
            out[size_t(e)].atoms += long(r->plateAtoms[e]) * counts[n];
    return out;
}

void StartRecording(window::Reaccions& f) {
    if (!CountsOf(f.sim.reactionCode)) {
        // No reaction (the initial situation): the last run stays as it was.
        f.sim.recorder.stop();
        return;
    }
    int16_t first[sim::Recorder::kMaxValues] = {};
    const int n = RecordedCounts(f, first);
    f.sim.recorder.start(n, first);
    f.sim.recordedCode = f.sim.reactionCode;
}

void RecordTick(window::Reaccions& f) {
    sim::Recorder& r = f.sim.recorder;
    if (r.values() == 0 || r.stopped()) return;
    const ReactionCounts* reaction = CountsOf(f.sim.reactionCode);
    if (!reaction) return;
    int16_t counts[sim::Recorder::kMaxValues] = {};
    const int n = BoxCounts(*reaction, f.sim, counts);
    if (reaction->plate) {
        // A ball of the plate reacts only in an event, which also changes the
        // boxes: while they stay as they were, so does the plate.
        const int16_t* latest = r.latest();
        counts[n] = std::equal(counts, counts + n, latest) ? latest[n] : PlateMetal(f);
    }
    r.tick(counts, f.tmrRellotge.interval());
}

namespace {

void AppendQuoted(std::string& out, const std::string& text) {
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

std::string CsvText(const window::Reaccions& f, std::string (*columnName)(const std::string&),
                    uint32_t everyMs) {
    const sim::Recorder& r = f.sim.recorder;
    const std::vector<Species> species = RecordedSpecies(f.sim.recordedCode);
    auto column = [columnName](const std::string& name) {
        return columnName ? columnName(name) : name;
    };
    // The byte-order mark tells spreadsheets the text is UTF-8.
    std::string out = "\xEF\xBB\xBF";
    AppendQuoted(out, column("pas"));
    out += ',';
    AppendQuoted(out, column(kCsvTimeColumn));
    for (const Species& s : species) {
        out += ',';
        AppendQuoted(out, column(s.name));
    }
    out += "\r\n";
    if (r.values() == 0) return out;
    char number[32];
    auto row = [&](uint32_t tick, uint32_t ms, const int16_t* counts) {
        // Whole milliseconds: no decimal or thousands mark for a locale to misread.
        std::snprintf(number, sizeof number, "%u,%u", unsigned(tick), unsigned(ms));
        out += number;
        for (size_t i = 0; i < species.size(); ++i) {
            std::snprintf(number, sizeof number, ",%d", int(counts[i]));
            out += number;
        }
        out += "\r\n";
    };
    // The run start, then every kept tick.
    if (everyMs > 0) {
        r.forEachMoment(everyMs, row);
        return out;
    }
    row(0, 0, r.first());
    r.forEachRow(row);
    return out;
}

}  // namespace engine
