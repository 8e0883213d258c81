#pragma once
namespace shell {
class Reaccions;
}

namespace engine {

// One tick of the animation timer: the step of the current reaction, then
// the container's front edge mask to the front.
void AnimationTick(shell::Reaccions& f);

}  // namespace engine
