// One tick of the animation timer.
#include "engine/Tick.h"

#include "engine/Counting.h"
#include "engine/Rules.h"
#include "engine/Traces.h"
#include "window/Reaccions.h"

namespace engine {

void AnimationTick(window::Reaccions& f) {
    if (const Rules* r = RulesOf(f.sim.reactionCode)) r->step(f);
    // The front edges of the container stay over the particles.
    f.shpCara[0].zOrder(0);
    RecordTick(f);
    TraceTick(f);
}

}  // namespace engine
