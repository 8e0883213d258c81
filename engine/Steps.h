#pragma once
// The step of each reaction (one tick) and the rule of each reaction event.
#include "engine/SimulationState.h"

namespace shell {
class Reaccions;
}

namespace engine {

// Gas-phase steps.
void StepFeO(shell::Reaccions& f);
void StepNH3(shell::Reaccions& f);
void StepHI(shell::Reaccions& f);
void StepHgO(shell::Reaccions& f);
// Solution steps: FeCuSO4 and ZnHCl share one, as do the two double displacements.
void StepDisplacement(shell::Reaccions& f);
void StepDoubleDisplacement(shell::Reaccions& f);
// Re-layers the crystal on the floor of the double displacements, front slice on top.
void RestackFloor(shell::Reaccions& f);

// Event rules.
void EventFeO(shell::Reaccions& f, const sim::i16& p);
void EventNH3(shell::Reaccions& f, const sim::i16& p);
void EventHI(shell::Reaccions& f, const sim::i16& p);
void EventHgO(shell::Reaccions& f, const sim::i16& p);
void EventFeCuSO4(shell::Reaccions& f, const sim::i16& p);
void EventZnHCl(shell::Reaccions& f, const sim::i16& p);
void EventDoubleDisplacement(shell::Reaccions& f, const sim::i16& p);
// Redraws the iron oxide and its oxygen in depth order, the bare plate behind.
void RestackOxide(shell::Reaccions& f);

}  // namespace engine
