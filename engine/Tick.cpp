// One tick of the animation timer.
#include "engine/Tick.h"

#include "engine/Counting.h"
#include "engine/Steps.h"
#include "engine/Traces.h"
#include "window/Reaccions.h"

namespace engine {

void AnimationTick(window::Reaccions& f) {
    const std::string& code = f.sim.reactionCode;
    if (code == "FeO")
        StepFeO(f);
    else if (code == "NH3")
        StepNH3(f);
    else if (code == "HI")
        StepHI(f);
    else if (code == "HgO")
        StepHgO(f);
    else if (code == "FeCuSO4" || code == "ZnHCl")
        StepDisplacement(f);
    else if (code == "NaClAgNO3" || code == "Na2SO4BaNO32")
        StepDoubleDisplacement(f);
    // The front edges of the container stay over the particles.
    f.shpCara[0].zOrder(0);
    RecordTick(f);
    TraceTick(f);
}

}  // namespace engine
