// Solution steps and events still being written; each moves to its own file when done.
#include "engine/Steps.h"

namespace engine {
void StepDisplacement(shell::Reaccions&) {}
void StepDoubleDisplacement(shell::Reaccions&) {}
void EventFeCuSO4(shell::Reaccions&, const sim::i16&) {}
void EventZnHCl(shell::Reaccions&, const sim::i16&) {}
void EventDoubleDisplacement(shell::Reaccions&, const sim::i16&) {}
}  // namespace engine
