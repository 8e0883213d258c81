// Gas-phase steps and events still being written; each moves to its own file when done.
#include "engine/Steps.h"

namespace engine {
void StepFeO(shell::Reaccions&) {}
void StepNH3(shell::Reaccions&) {}
void StepHI(shell::Reaccions&) {}
void StepHgO(shell::Reaccions&) {}
void EventFeO(shell::Reaccions&, const sim::i16&) {}
void EventNH3(shell::Reaccions&, const sim::i16&) {}
void EventHI(shell::Reaccions&, const sim::i16&) {}
void EventHgO(shell::Reaccions&, const sim::i16&) {}
}  // namespace engine
