#pragma once
// The molecule set-ups of the gas reactions and the ionic solid set-up,
// each run by the population set-up on its common frame.
namespace window {
class Reaccions;
}

namespace reactions {

void SetUpFeO(window::Reaccions& f);
void SetUpNH3(window::Reaccions& f);
void SetUpHI(window::Reaccions& f);
void SetUpHgO(window::Reaccions& f);

}  // namespace reactions
