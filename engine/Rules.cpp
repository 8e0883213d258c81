// The engine's entry of each reaction: its step, its events, its kind of
// matter and its counter boxes.
#include "engine/Rules.h"

#include <QtGlobal>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "engine/Steps.h"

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
// Has the same values as the colour EventFeCuSO4 gives a coated ball, so the counter matches the
// picture; the two constants are separate and have to be changed together.
constexpr tk::Rgb kCopper{255, 210, 220};

// The atoms of each element, in the reaction's order of elements.
void CopyAtoms(Atoms atoms, int8_t (&out)[kMaxElements]) {
    // std::copy does not check the size of its target, so a longer list has to be refused first. A
    // shorter one is fine: the elements it leaves out keep the value already in the array.
    if (atoms.size() > size_t(kMaxElements)) throw std::length_error("too many elements");
    std::copy(atoms.begin(), atoms.end(), out);
}

// Leaves the identifier and label unset; Box and Pair fill them in. The value is a plain function
// pointer, so only lambdas that capture nothing can be passed, and the number is read from
// whatever state is handed over at the time of the call.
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
    // The empty list names no atoms, so adding up atoms over the counts does not take the same
    // particles twice, once in the total and once under their species.
    return Count(value, kTotal, {}, LineStyle::Dotted);
}

// Makes a box with a single count. The identifier goes to the count and the label to the box; the
// fields not set here keep the defaults of BoxSpec, which Pair then changes for its own boxes.
BoxSpec Box(int box, const char* id, const char* label, bool byEvents, const CountSpec& count) {
    BoxSpec b;
    b.box = box;
    b.label = label;
    b.byEvents = byEvents;
    b.counts[0] = count;
    b.counts[0].id = id;
    return b;
}

// A species of a pair box: its identifier and its own label.
struct Named {
    // Both pointers are kept, not the text, so they have to point at strings that last as long as
    // the table, such as literals.
    const char* id;
    const char* label;
};

// A pair box: dissolved, then precipitated (dashed, in the same colour); it
// is written first by the event of the run's first precipitation.
BoxSpec Pair(int box, const char* label, Named dissolvedName, Named precipitatedName,
             long (*dissolved)(const S&), long (*precipitated)(const S&), tk::Rgb colour,
             Atoms atoms) {
    // Box fills the first count only. The second is added by hand, and each count gets a label of
    // its own because the box label covers both.
    BoxSpec b = Box(box, dissolvedName.id, label, true, Count(dissolved, colour, atoms));
    b.counts[0].label = dissolvedName.label;
    b.nCounts = 2;
    b.counts[1] = Count(precipitated, colour, atoms, LineStyle::Dashed);
    b.counts[1].id = precipitatedName.id;
    b.counts[1].label = precipitatedName.label;
    b.atStart = false;
    return b;
}

// Gathers the counter side of one entry. The order of the elements fixes the meaning of every atom
// list in that entry: with Na, Cl, Ag, N, O the list {0, 0, 1} stands for one Ag.
ReactionCounts Counts(std::initializer_list<const char*> elements,
                      std::initializer_list<BoxSpec> boxes, Atoms plate = {}) {
    ReactionCounts r;
    if (elements.size() > size_t(kMaxElements) || boxes.size() > 5)
        throw std::length_error("too many elements or boxes");
    // The counters double as the next free index, so they end as the number of items stored; the
    // check above keeps them inside the arrays.
    for (const char* e : elements) r.elements[r.nElements++] = e;
    for (const BoxSpec& b : boxes) r.boxes[r.nBoxes++] = b;
    // A plate is recognised by its list being given at all, not by the numbers in it, so a
    // reaction without one has to leave the argument out.
    r.plate = plate.size() > 0;
    CopyAtoms(plate, r.plateAtoms);
    return r;
}

// The kinds of matter a reaction moves.
struct Kind {
    // The constants below are filled by position, so reordering these fields would silently change
    // the kind of every reaction.
    bool solution, floorPrecipitate, countsTicks;
};
constexpr Kind kGas{false, false, false};
// Gases released from a solid, one release every few ticks.
constexpr Kind kGasFromSolid{false, false, true};
constexpr Kind kSolution{true, false, false};
// Ions in solution whose precipitate piles up on the floor.
constexpr Kind kPrecipitate{true, true, false};

// The activation energy is not among the arguments; it stays at 0 until the end of MakeTable sets
// it by code.
Rules Entry(const char* code, void (*step)(window::Reaccions&), void (*draw)(window::Reaccions&),
            void (*event)(window::Reaccions&, const sim::i16&), Kind kind,
            const ReactionCounts& counts) {
    Rules r;
    r.code = code;
    r.step = step;
    r.draw = draw;
    r.event = event;
    r.solution = kind.solution;
    r.floorPrecipitate = kind.floorPrecipitate;
    r.countsTicks = kind.countsTicks;
    r.counts = counts;
    return r;
}

// The order of the push_back calls is the order AllRules hands out. QT_TRANSLATE_NOOP only marks a
// label for the translation tools and yields the original text, so the table holds untranslated
// strings and can be built before a language is chosen.
std::vector<Rules> MakeTable() {
    std::vector<Rules> t;
    // The atom lists balance with the plate: one O2, {0, 2}, and two plate atoms, {1, 0} each,
    // give two FeO of {1, 1}.
    t.push_back(Entry(
        "FeO", StepFeO, DrawFeO, EventFeO, kGas,
        Counts(
            {"Fe", "O"},
            {Box(0, "O2.initial", QT_TRANSLATE_NOOP("engine::Counters", "Molèc. oxigen inicials:"),
                 false, Total([](const S& s) -> long { return s.nMolecules; })),
             Box(1, "O2", QT_TRANSLATE_NOOP("engine::Counters", "Molèc. oxigen presents:"), true,
                 Count([](const S& s) -> long { return s.countO2; }, kBlue, {0, 2})),
             Box(2, "FeO", QT_TRANSLATE_NOOP("engine::Counters", "Òxid ferrós(FeO) format:"), true,
                 Count([](const S& s) -> long { return s.countFeO; }, kOrange, {1, 1}))},
            {1, 0})));
    // One N2 and three H2 make two NH3, so the number of molecules changes as the reaction goes
    // on; the total is therefore summed from the three species counts.
    t.push_back(Entry(
        "NH3", StepNH3, DrawNH3, EventNH3, kGas,
        Counts({"N", "H"},
               {Box(0, "molecules", QT_TRANSLATE_NOOP("engine::Counters", "Molècules presents:"),
                    true, Total([](const S& s) -> long {
                        return long(s.countN2) + s.countNH3 + s.countH2;
                    })),
                Box(1, "NH3", QT_TRANSLATE_NOOP("engine::Counters", "Molècules NH3:"), true,
                    Count([](const S& s) -> long { return s.countNH3; }, kCompound, {1, 3})),
                Box(2, "N2", QT_TRANSLATE_NOOP("engine::Counters", "Molècules N2:"), true,
                    Count([](const S& s) -> long { return s.countN2; }, kSky, {2, 0})),
                Box(3, "H2", QT_TRANSLATE_NOOP("engine::Counters", "Molècules H2:"), true,
                    Count([](const S& s) -> long { return s.countH2; }, kOrange, {0, 2}))})));
    // One H2 and one I2 make two HI, {2, 0} + {0, 2} = 2 x {1, 1}, so the number of molecules
    // stays the same and nMolecules can serve as the total.
    t.push_back(Entry(
        "HI", StepHI, DrawHI, EventHI, kGas,
        Counts({"H", "I"},
               {Box(0, "molecules", QT_TRANSLATE_NOOP("engine::Counters", "Molècules presents:"),
                    true, Total([](const S& s) -> long { return s.nMolecules; })),
                Box(1, "HI", QT_TRANSLATE_NOOP("engine::Counters", "Molècules HI:"), true,
                    Count([](const S& s) -> long { return s.countHI; }, kCompound, {1, 1})),
                Box(2, "H2", QT_TRANSLATE_NOOP("engine::Counters", "Molècules hidrogen:"), true,
                    Count([](const S& s) -> long { return s.countH2; }, kOrange, {2, 0})),
                Box(3, "I2", QT_TRANSLATE_NOOP("engine::Counters", "Molècules iode:"), true,
                    Count([](const S& s) -> long { return s.countI2; }, kSky, {0, 2}))})));
    // One oxide unit per mercury ion.
    t.push_back(Entry(
        "HgO", StepHgO, DrawHgO, EventHgO, kGasFromSolid,
        Counts(
            {"Hg", "O"},
            {Box(0, "HgO.initial",
                 QT_TRANSLATE_NOOP("engine::Counters", "Òxid mercúric(HgO) inicial:"), true,
                 Total([](const S& s) -> long { return s.nAtomB; })),
             Box(1, "HgO", QT_TRANSLATE_NOOP("engine::Counters", "Òxid mercúric(HgO) present:"),
                 true,
                 Count([](const S& s) -> long { return long(s.nAtomB) - s.countHgGas; }, kCompound,
                       {1, 1})),
             Box(2, "O2", QT_TRANSLATE_NOOP("engine::Counters", "Molècules oxigen (gas):"), true,
                 Count([](const S& s) -> long { return s.countO2; }, kBlue, {0, 2})),
             Box(3, "Hg", QT_TRANSLATE_NOOP("engine::Counters", "Àtoms mercuri (gas):"), true,
                 Count([](const S& s) -> long { return s.countHgGas; }, kMercuryGas, {1, 0}))})));
    // Each event turns one Cu2+ into a copper atom and adds one Fe2+ from the plate, so the ions
    // in solution keep their number. The ion and the plated atom both count as one Cu, the first
    // element here, and the plate as one Fe, the second.
    t.push_back(
        Entry("FeCuSO4", StepDisplacement, DrawDisplacement, EventFeCuSO4, kSolution,
              Counts({"Cu", "Fe", "S", "O"},
                     {Box(0, "ions", QT_TRANSLATE_NOOP("engine::Counters", "Ions presents:"), false,
                          Total([](const S& s) -> long { return s.nMolecules; })),
                      Box(1, "Cu2+", QT_TRANSLATE_NOOP("engine::Counters", "Ions Cu2+:"), true,
                          Count([](const S& s) -> long { return s.countCu2; }, kOrange, {1})),
                      Box(2, "SO4_2-", QT_TRANSLATE_NOOP("engine::Counters", "Ions sulfat:"), false,
                          Count([](const S& s) -> long { return s.nAtomD; }, kSky, {0, 0, 1, 4})),
                      Box(3, "Fe2+", QT_TRANSLATE_NOOP("engine::Counters", "Ions Fe2+:"), true,
                          Count([](const S& s) -> long { return s.countFe2; }, kPink, {0, 1})),
                      Box(4, "Cu", QT_TRANSLATE_NOOP("engine::Counters", "Àtoms Cu precip.:"), true,
                          Count([](const S& s) -> long { return s.countCuAtoms; }, kCopper, {1}))},
                     {0, 1})));
    // Shares its step and drawing with the copper reaction; only the event and the counts differ.
    // An event takes two H+, {0, 1} each, for one H2 of {0, 2}, and the Zn2+ it adds comes from
    // the plate atom {1}.
    t.push_back(Entry(
        "ZnHCl", StepDisplacement, DrawDisplacement, EventZnHCl, kSolution,
        Counts({"Zn", "H", "Cl"},
               {Box(0, "ions", QT_TRANSLATE_NOOP("engine::Counters", "Ions presents:"), true,
                    Total([](const S& s) -> long { return long(s.nAtomD) + s.countHplus; })),
                Box(1, "H+", QT_TRANSLATE_NOOP("engine::Counters", "Ions H+:"), true,
                    Count([](const S& s) -> long { return s.countHplus; }, kOrange, {0, 1})),
                Box(2, "Cl-", QT_TRANSLATE_NOOP("engine::Counters", "Ions clorur:"), false,
                    Count([](const S& s) -> long { return s.nAtomD; }, kSky, {0, 0, 1})),
                Box(3, "Zn2+", QT_TRANSLATE_NOOP("engine::Counters", "Ions Zn2+:"), true,
                    Count([](const S& s) -> long { return s.countZn2; }, kPink, {1})),
                Box(4, "H2", QT_TRANSLATE_NOOP("engine::Counters", "Molèc. H2 formades:"), true,
                    Count([](const S& s) -> long { return s.countH2; }, kBorder, {0, 2}))},
               {1})));
    // Both precipitations use these four. EventDoubleDisplacement lowers a dissolved number by one
    // whenever it raises the precipitated one, so the sum of each pair stays constant during a
    // run.
    auto dissolvedB = [](const S& s) -> long { return s.dissolvedB; };
    auto precipitatedB = [](const S& s) -> long { return s.precipitatedB; };
    auto dissolvedC = [](const S& s) -> long { return s.dissolvedC; };
    auto precipitatedC = [](const S& s) -> long { return s.precipitatedC; };
    auto totals = Box(0, "ions", QT_TRANSLATE_NOOP("engine::Counters", "Ions totals :         "),
                      false, Total([](const S& s) -> long { return s.nMolecules; }));
    // The caller gives the atoms because their places depend on its own element list. They are
    // copied into the count during the call, so the temporary list need not outlive it.
    auto sodium = [](Atoms atoms) {
        return Box(1, "Na+", QT_TRANSLATE_NOOP("engine::Counters", "Ions Na+ (dsó):       "), false,
                   Count([](const S& s) -> long { return s.nAtomA; }, kOrange, atoms));
    };
    // In both reactions N and O are the fourth and fifth elements, which makes nitrate {0, 0, 0,
    // 1, 3}.
    auto nitrate = [](Atoms atoms) {
        return Box(4, "NO3-", QT_TRANSLATE_NOOP("engine::Counters", "Ions NO3- (dsó)      :"),
                   false, Count([](const S& s) -> long { return s.nAtomD; }, kBlue, atoms));
    };
    // The two precipitations run on the same step, drawing and event and differ only in their
    // counts. The event treats the B ions as the anion and the C ions as the cation, so here B is
    // chloride and C is silver.
    t.push_back(
        Entry("NaClAgNO3", StepDoubleDisplacement, DrawDoubleDisplacement, EventDoubleDisplacement,
              kPrecipitate,
              Counts({"Na", "Cl", "Ag", "N", "O"},
                     {totals, sodium({1}),
                      Pair(2, QT_TRANSLATE_NOOP("engine::Counters", "Ions Cl- (dsó)/(sol) :"),
                           {"Cl-.dissolved", "Ions Cl- (dsó)"}, {"Cl-.solid", "Ions Cl- (sol)"},
                           dissolvedB, precipitatedB, kSky, {0, 1}),
                      Pair(3, QT_TRANSLATE_NOOP("engine::Counters", "Ions Ag+ (dsó)/(sol) :"),
                           {"Ag+.dissolved", "Ions Ag+ (dsó)"}, {"Ag+.solid", "Ions Ag+ (sol)"},
                           dissolvedC, precipitatedC, kPink, {0, 0, 1}),
                      nitrate({0, 0, 0, 1, 3})})));
    // Sulfate is {0, 1, 0, 0, 4}: its S is the second element, and its four O fall in the fifth
    // place, which it shares with the oxygen of nitrate.
    t.push_back(Entry(
        "Na2SO4BaNO32", StepDoubleDisplacement, DrawDoubleDisplacement, EventDoubleDisplacement,
        kPrecipitate,
        Counts({"Na", "S", "Ba", "N", "O"},
               {totals, sodium({1}),
                Pair(2, QT_TRANSLATE_NOOP("engine::Counters", "Ions SO4(2-) (dsó)/(sol) :"),
                     {"SO4_2-.dissolved", "Ions SO4(2-) (dsó)"},
                     {"SO4_2-.solid", "Ions SO4(2-) (sol)"}, dissolvedB, precipitatedB, kSky,
                     {0, 1, 0, 0, 4}),
                Pair(3, QT_TRANSLATE_NOOP("engine::Counters", "Ions Ba(2+) (dsó)/(sol) :"),
                     {"Ba2+.dissolved", "Ions Ba(2+) (dsó)"}, {"Ba2+.solid", "Ions Ba(2+) (sol)"},
                     dissolvedC, precipitatedC, kPink, {0, 0, 1}),
                nitrate({0, 0, 0, 1, 3})})));
    // Activation energies in kJ/mol, chosen as docs/model.md says.
    const std::pair<const char*, double> activation[] = {
        {"FeO", 9},     {"NH3", 16},  {"HI", 10},        {"HgO", 13},
        {"FeCuSO4", 9}, {"ZnHCl", 9}, {"NaClAgNO3", 10}, {"Na2SO4BaNO32", 12}};
    // Entries are matched by the text of the code. A code that matches no entry is passed over
    // without an error, and a reaction missing from the list would keep an energy of 0, so a new
    // reaction needs a line here as well.
    for (const auto& [code, kj] : activation)
        for (Rules& r : t)
            if (std::string(r.code) == code) r.activationKJ = kj;
    return t;
}

}  // namespace

// The table is built on the first call and not changed afterwards, so references and pointers to
// its entries stay valid for the rest of the run. If building it throws, the next call tries
// again.
const std::vector<Rules>& AllRules() {
    static const std::vector<Rules> table = MakeTable();
    return table;
}

// Compares the text of the codes, case included. The pointer returned leads into the shared table:
// the caller does not own it and has to test it for null before use.
const Rules* RulesOf(const std::string& code) {
    for (const Rules& r : AllRules())
        if (code == r.code) return &r;
    return nullptr;
}

}  // namespace engine
