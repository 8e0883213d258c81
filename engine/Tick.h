#pragma once
namespace window {
class Reaccions;
}

namespace engine {

// One tick of the animation timer: the step of the current reaction, then
// the container's front edge mask to the front.
void AnimationTick(window::Reaccions& f);

// A timeout of the animation timer: the ticks the clock owes since the last
// one run (`sim.pacer`), then the drawing area's accessible description says
// whether the machine keeps up.
void AnimationTimeout(window::Reaccions& f);

// "L'ordinador no arriba a aquesta velocitat: va a N passos per segon" while
// the animation runs and ticks have been dropped for over a second; else empty.
// Written into out (at least kPaceTextSize bytes) without allocating.
constexpr int kPaceTextSize = 128;
void PaceWarning(const window::Reaccions& f, char* out);
// Puts that text into the drawing area's accessible description when it changed.
void ShowPace(window::Reaccions& f);

}  // namespace engine
