#pragma once
// The molecule set-ups of the gas reactions and the ionic solid set-up,
// each run by the population set-up on its common frame.
namespace shell {
class Reaccions;
}

namespace reactions {

void SetUpFeO(shell::Reaccions& f);
void SetUpNH3(shell::Reaccions& f);
void SetUpHI(shell::Reaccions& f);
void SetUpHgO(shell::Reaccions& f);

}  // namespace reactions
