// Gas set-ups still being written; each moves to its own file when done.
#include "reactions/GasSetUp.h"

namespace reactions {
void SetUpFeO(shell::Reaccions&) {}
void SetUpNH3(shell::Reaccions&) {}
void SetUpHI(shell::Reaccions&) {}
void SetUpHgO(shell::Reaccions&) {}
}  // namespace reactions
