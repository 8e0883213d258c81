// One tick of the animation timer.
#include "engine/Tick.h"

#include <cstdio>

#include "engine/Counting.h"
#include "engine/Rules.h"
#include "engine/Texts.h"
#include "engine/Traces.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace engine {

void AnimationTick(window::Reaccions& f) {
    if (const Rules* r = RulesOf(f.sim.reactionCode)) r->step(f);
    // The front edges of the container stay over the particles.
    f.shpCara[0].zOrder(0);
    // Both calls follow the step, so the trace lines take the positions this tick has just given
    // the shapes.
    RecordTick(f);
    TraceTick(f);
}

void AnimationTimeout(window::Reaccions& f) {
    tk::Timer& t = f.tmrRellotge;
    const int n = f.sim.pacer.due(tk::clock().monotonicMs(), t.interval(), t.starts());
    // The timer is asked again before each tick, so a step that stops it cancels the rest: with 3
    // ticks due and a stop in the first, the other 2 never run.
    for (int i = 0; i < n && t.enabled(); ++i) AnimationTick(f);
    ShowPace(f);
}

void PaceWarning(const window::Reaccions& f, char* out) {
    // Emptied first, so a stopped timer or a pacer that is not behind gives an empty text.
    out[0] = '\0';
    if (f.tmrRellotge.enabled() && f.sim.pacer.behind())
        std::snprintf(out, size_t(kPaceTextSize), "%s%d%s", PaceBefore().c_str(),
                      f.sim.pacer.ticksPerSecond(), PaceAfter().c_str());
}

void ShowPace(window::Reaccions& f) {
    char text[kPaceTextSize];
    PaceWarning(f, text);
    if (f.Caja->accessibleDescription != text) f.Caja->accessibleDescription = text;
    // In view under the time controls while it holds; what a reader says is
    // the text it appeared with, so the new rates do not make it speak again.
    tk::Label& shown = *f.lblRitme;
    const bool behind = text[0] != '\0';
    if (behind && !shown.visible) shown.accessibleName = text;
    if (!behind) shown.accessibleName.clear();
    if (shown.caption != text) shown.caption = text;
    shown.visible = behind;
}

}  // namespace engine
