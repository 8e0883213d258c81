#include "engine/Counting.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <stdexcept>

#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace engine {

namespace {

using S = sim::SimulationState;
using Atoms = std::initializer_list<int>;

// The colours the species are drawn in. A compound of two differently
// coloured atoms gets a colour of its own; totals are grey and dotted.
constexpr tk::Rgb kTotal{90, 90, 90};
constexpr tk::Rgb kCompound{150, 60, 200};
constexpr tk::Rgb kOrange{255, 100, 0};
constexpr tk::Rgb kPink{255, 130, 255};
constexpr tk::Rgb kSky{0, 190, 255};
constexpr tk::Rgb kBlue{0, 60, 255};
constexpr tk::Rgb kBorder{0, 0, 255};
constexpr tk::Rgb kMercuryGas{200, 210, 220};
constexpr tk::Rgb kCopper{255, 210, 220};

// The atoms of each element, in the reaction's order of elements.
void CopyAtoms(Atoms atoms, int8_t (&out)[kMaxElements]) {
    if (atoms.size() > size_t(kMaxElements)) throw std::length_error("too many elements");
    std::copy(atoms.begin(), atoms.end(), out);
}

CountSpec Count(long (*value)(const S&), tk::Rgb colour, Atoms atoms = {},
                LineStyle line = LineStyle::Solid) {
    CountSpec c;
    c.value = value;
    c.colour = colour;
    c.line = line;
    CopyAtoms(atoms, c.atoms);
    return c;
}

// A total or a starting number: counts no atoms of its own.
CountSpec Total(long (*value)(const S&)) {
    return Count(value, kTotal, {}, LineStyle::Dotted);
}

BoxSpec Box(int box, const char* label, bool byEvents, const CountSpec& count) {
    BoxSpec b;
    b.box = box;
    b.label = label;
    b.byEvents = byEvents;
    b.counts[0] = count;
    return b;
}

// A pair box: dissolved, then precipitated (dashed, in the same colour).
BoxSpec Pair(int box, const char* label, long (*dissolved)(const S&),
             long (*precipitated)(const S&), tk::Rgb colour, Atoms atoms) {
    BoxSpec b = Box(box, label, true, Count(dissolved, colour, atoms));
    b.nCounts = 2;
    b.counts[1] = Count(precipitated, colour, atoms, LineStyle::Dashed);
    return b;
}

ReactionCounts Reaction(const char* code, std::initializer_list<const char*> elements,
                        std::initializer_list<BoxSpec> boxes, Atoms plate = {}) {
    ReactionCounts r;
    r.code = code;
    if (elements.size() > size_t(kMaxElements) || boxes.size() > 5)
        throw std::length_error("too many elements or boxes");
    for (const char* e : elements) r.elements[r.nElements++] = e;
    for (const BoxSpec& b : boxes) r.boxes[r.nBoxes++] = b;
    r.plate = plate.size() > 0;
    CopyAtoms(plate, r.plateAtoms);
    return r;
}

std::vector<ReactionCounts> MakeTable() {
    std::vector<ReactionCounts> t;
    t.push_back(
        Reaction("FeO", {"Fe", "O"},
                 {Box(0, "Molèc. oxigen inicials:", false,
                      Total([](const S& s) -> long { return s.nMolecules; })),
                  Box(1, "Molèc. oxigen presents:", true,
                      Count([](const S& s) -> long { return s.countO2; }, kBlue, {0, 2})),
                  Box(2, "Òxid ferrós(FeO) format:", true,
                      Count([](const S& s) -> long { return s.countFeO; }, kOrange, {1, 1}))},
                 {1, 0}));
    t.push_back(Reaction(
        "NH3", {"N", "H"},
        {Box(0, "Molècules presents:", true,
             Total([](const S& s) -> long { return long(s.countN2) + s.countNH3 + s.countH2; })),
         Box(1, "Molècules NH3:", true,
             Count([](const S& s) -> long { return s.countNH3; }, kCompound, {1, 3})),
         Box(2, "Molècules N2:", true,
             Count([](const S& s) -> long { return s.countN2; }, kSky, {2, 0})),
         Box(3, "Molècules H2:", true,
             Count([](const S& s) -> long { return s.countH2; }, kOrange, {0, 2}))}));
    t.push_back(
        Reaction("HI", {"H", "I"},
                 {Box(0, "Molècules presents:", true,
                      Total([](const S& s) -> long { return s.nMolecules; })),
                  Box(1, "Molècules HI:", true,
                      Count([](const S& s) -> long { return s.countHI; }, kCompound, {1, 1})),
                  Box(2, "Molècules hidrogen:", true,
                      Count([](const S& s) -> long { return s.countH2; }, kOrange, {2, 0})),
                  Box(3, "Molècules iode:", true,
                      Count([](const S& s) -> long { return s.countI2; }, kSky, {0, 2}))}));
    // One oxide unit per mercury ion.
    t.push_back(Reaction(
        "HgO", {"Hg", "O"},
        {Box(0, "Òxid mercúric(HgO) inicial:", true,
             Total([](const S& s) -> long { return s.nAtomB; })),
         Box(1, "Òxid mercúric(HgO) present:", true,
             Count([](const S& s) -> long { return long(s.nAtomB) - s.countHgGas; }, kCompound,
                   {1, 1})),
         Box(2, "Molècules oxígen (gas):", true,
             Count([](const S& s) -> long { return s.countO2; }, kBlue, {0, 2})),
         Box(3, "Àtoms mercuri (gas):", true,
             Count([](const S& s) -> long { return s.countHgGas; }, kMercuryGas, {1, 0}))}));
    t.push_back(Reaction(
        "FeCuSO4", {"Cu", "Fe", "S", "O"},
        {Box(0, "Ions presents:", false, Total([](const S& s) -> long { return s.nMolecules; })),
         Box(1, "Ions Cu2+:", true,
             Count([](const S& s) -> long { return s.countCu2; }, kOrange, {1})),
         Box(2, "Ions sulfat:", false,
             Count([](const S& s) -> long { return s.nAtomD; }, kSky, {0, 0, 1, 4})),
         Box(3, "Ions Fe2+:", true,
             Count([](const S& s) -> long { return s.countFe2; }, kPink, {0, 1})),
         Box(4, "Àtoms Cu precip.:", true,
             Count([](const S& s) -> long { return s.countCuAtoms; }, kCopper, {1}))},
        {0, 1}));
    t.push_back(
        Reaction("ZnHCl", {"Zn", "H", "Cl"},
                 {Box(0, "Ions presents:", true,
                      Total([](const S& s) -> long { return long(s.nAtomD) + s.countHplus; })),
                  Box(1, "Ions H+:", true,
                      Count([](const S& s) -> long { return s.countHplus; }, kOrange, {0, 1})),
                  Box(2, "Ions clorur:", false,
                      Count([](const S& s) -> long { return s.nAtomD; }, kSky, {0, 0, 1})),
                  Box(3, "Ions Zn2+:", true,
                      Count([](const S& s) -> long { return s.countZn2; }, kPink, {1})),
                  Box(4, "Molèc. H2 formades:", true,
                      Count([](const S& s) -> long { return s.countH2; }, kBorder, {0, 2}))},
                 {1}));
    auto dissolvedB = [](const S& s) -> long { return s.dissolvedB; };
    auto precipitatedB = [](const S& s) -> long { return s.precipitatedB; };
    auto dissolvedC = [](const S& s) -> long { return s.dissolvedC; };
    auto precipitatedC = [](const S& s) -> long { return s.precipitatedC; };
    auto totals = Box(0, "Ions totals :         ", false,
                      Total([](const S& s) -> long { return s.nMolecules; }));
    auto sodium = [](Atoms atoms) {
        return Box(1, "Ions Na+ (dsó):       ", false,
                   Count([](const S& s) -> long { return s.nAtomA; }, kOrange, atoms));
    };
    auto nitrate = [](Atoms atoms) {
        return Box(4, "Ions NO3- (dsó)      :", false,
                   Count([](const S& s) -> long { return s.nAtomD; }, kBlue, atoms));
    };
    t.push_back(
        Reaction("NaClAgNO3", {"Na", "Cl", "Ag", "N", "O"},
                 {totals, sodium({1}),
                  Pair(2, "Ions Cl- (dsó)/(sol) :", dissolvedB, precipitatedB, kSky, {0, 1}),
                  Pair(3, "Ions Ag+ (dsó)/(sol) :", dissolvedC, precipitatedC, kPink, {0, 0, 1}),
                  nitrate({0, 0, 0, 1, 3})}));
    t.push_back(Reaction(
        "Na2SO4BaNO32", {"Na", "S", "Ba", "N", "O"},
        {totals, sodium({1}),
         Pair(2, "Ions SO4(2-) (dsó)/(sol) :", dissolvedB, precipitatedB, kSky, {0, 1, 0, 0, 4}),
         Pair(3, "Ions Ba(2+) (dsó)/(sol) :", dissolvedC, precipitatedC, kPink, {0, 0, 1}),
         nitrate({0, 0, 0, 1, 3})}));
    return t;
}

// A box's label as a name: without the colon and the blanks around it.
std::string NameOf(std::string label) {
    while (!label.empty() && (label.back() == ' ' || label.back() == ':')) label.pop_back();
    return label;
}

}  // namespace

const ReactionCounts* CountsOf(const std::string& code) {
    static const std::vector<ReactionCounts> table = MakeTable();
    for (const ReactionCounts& r : table)
        if (code == r.code) return &r;
    return nullptr;
}

std::vector<Species> RecordedSpecies(const std::string& code) {
    std::vector<Species> out;
    const ReactionCounts* r = CountsOf(code);
    if (!r) return out;
    for (int b = 0; b < r->nBoxes; ++b) {
        const BoxSpec& box = r->boxes[b];
        const std::string label = box.label;
        for (int k = 0; k < box.nCounts; ++k) {
            std::string name = label;
            if (box.nCounts == 2) {
                const std::string both = "(dsó)/(sol)";
                const size_t at = name.find(both);
                if (at != std::string::npos)
                    name.replace(at, both.size(), k == 0 ? "(dsó)" : "(sol)");
            }
            out.push_back({NameOf(name), box.counts[k].colour, box.counts[k].line});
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
    int16_t first[sim::Recorder::kMaxValues] = {};
    const int n = RecordedCounts(f, first);
    f.sim.recorder.start(n, first, tk::clock().monotonicMs(), !f.tmrRellotge.enabled());
}

void RecordTick(window::Reaccions& f) {
    sim::Recorder& r = f.sim.recorder;
    if (r.values() == 0) return;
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
    r.tick(counts, tk::clock().monotonicMs(), f.tmrRellotge.interval());
}

void RecordFreeze(window::Reaccions& f, bool frozen) {
    const int64_t now = tk::clock().monotonicMs();
    if (frozen)
        f.sim.recorder.freeze(now);
    else
        f.sim.recorder.thaw(now);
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

std::string CsvText(const window::Reaccions& f) {
    const sim::Recorder& r = f.sim.recorder;
    const std::vector<Species> species = RecordedSpecies(f.sim.reactionCode);
    std::string out;
    AppendQuoted(out, "pas");
    out += ',';
    AppendQuoted(out, "temps_s");
    for (const Species& s : species) {
        out += ',';
        AppendQuoted(out, s.name);
    }
    out += "\r\n";
    if (r.values() == 0) return out;
    char number[32];
    r.forEachRow([&](uint32_t tick, uint32_t ms, const int16_t* counts) {
        // Seconds from whole milliseconds: no locale has a say in the decimal point.
        std::snprintf(number, sizeof number, "%u,%u.%03u", unsigned(tick), unsigned(ms / 1000),
                      unsigned(ms % 1000));
        out += number;
        for (size_t i = 0; i < species.size(); ++i) {
            std::snprintf(number, sizeof number, ",%d", int(counts[i]));
            out += number;
        }
        out += "\r\n";
    });
    return out;
}

}  // namespace engine
