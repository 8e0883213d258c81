#pragma once
// The pair tests of the gas steps, through the state's grid: one body against
// the bodies near it, in ascending index order, exactly the pairs and the
// order of a test against every body.
#include "window/PairGrid.h"
#include "window/SimulationState.h"

namespace engine {

// What a response to a pair in contact did to the body being tested.
enum class Pair {
    Stays,  // the body kept its place
    Moved,  // the body moved (or may have): the bodies near it are looked up again
    Stop,   // no more pairs for this body
};

// How far apart along each axis two centres may lie and still be in contact
// by a test: its contact distance with a margin for the rounding of the test's
// single-precision sums.
inline float Reach(double contact) {
    return float(contact * 1.01 + 1);
}

// Visits the bodies j = first..end-1 that `eligible(j)` admits, in ascending
// order, as a loop over all of them would: `measure(j)` measures the pair
// (setting the shared pair fields) and tells whether it is in contact, and
// then `respond(j)` acts on it. With a live grid only the bodies within
// `reach` of body a are measured (all of them in contact, for any reach at
// least the largest contact distance of the pass); `last` is the highest
// index a full loop would measure (-1 for none), measured at the end if the
// grid left it out, so that the shared pair fields end as that loop leaves
// them. The pair tests and responses of a reaction are its own; only which
// bodies are measured is decided here.
template <class Eligible, class Measure, class Respond>
void NearPairs(sim::SimulationState& s, sim::i16 a, sim::i16 first, sim::i16 end, float reach,
               sim::i16 last, Eligible eligible, Measure measure, Respond respond) {
    sim::PairGrid& grid = s.pairGrid;
    if (!grid.live() || grid.exhaustive) {
        for (sim::i16 j = first; j < end; ++j) {
            if (!eligible(j)) continue;
            if (measure(j) && respond(j) == Pair::Stop) return;
        }
        return;
    }
    sim::BodySet near;
    auto lookUp = [&] {
        near.clear();
        grid.near(s.posX[a], s.posY[a], s.posZ[a], reach, near);
    };
    lookUp();
    int measured = -1;
    for (int j = near.next(first); j < end; j = near.next(j + 1)) {
        const sim::i16 b = sim::i16(j);
        if (!eligible(b)) continue;
        measured = b;
        if (!measure(b)) continue;
        const Pair done = respond(b);
        if (done == Pair::Stop) return;
        if (done == Pair::Moved) lookUp();
    }
    if (last >= first && last < end && measured != last) measure(last);
}

// Files body m again in the grid after its centre was moved.
inline void Refile(sim::SimulationState& s, sim::i16 m) {
    if (s.pairGrid.live()) s.pairGrid.move(m, s.posX[m], s.posY[m], s.posZ[m]);
}

// Lays the grid over the container with cells `cell` wide and files bodies
// 0..nMolecules-1, for the pass of one tick.
void BuildPairGrid(sim::SimulationState& s, float cell);

}  // namespace engine
