#pragma once
namespace window {
class Reaccions;
}

namespace engine {

// One tick of the animation timer: the step of the current reaction, then
// the container's front edge mask to the front.
void AnimationTick(window::Reaccions& f);

}  // namespace engine
