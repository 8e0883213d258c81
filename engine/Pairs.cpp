/*
 * Lays the grid used by the pair tests over the container from the bodies' current centres, or
 * retires it when there are none.
 */
#include "engine/Pairs.h"

namespace engine {

void BuildPairGrid(sim::SimulationState& s, float cell) {
    const sim::i16 n = s.nMolecules;
    if (n <= 0) {
        s.pairGrid.retire();
        return;
    }
    (void)s.posX[n - 1], (void)s.posY[n - 1], (void)s.posZ[n - 1];  // the range, checked once
    s.pairGrid.build(&s.posX[0], &s.posY[0], &s.posZ[0], n, s.boxLeftInset, s.boxTopInset, 0,
                     s.boxWidth, s.boxHeight, s.boxDepth, cell);
}

}  // namespace engine
