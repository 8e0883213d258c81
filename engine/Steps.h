#pragma once
// The step of each reaction (one tick) and the rule of each reaction event.
#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace engine {

// Gas-phase steps.
void StepFeO(window::Reaccions& f);
void StepNH3(window::Reaccions& f);
void StepHI(window::Reaccions& f);
void StepHgO(window::Reaccions& f);
// Solution steps: FeCuSO4 and ZnHCl share one, as do the two double displacements.
void StepDisplacement(window::Reaccions& f);
void StepDoubleDisplacement(window::Reaccions& f);
// What each step draws of a population just set up, with nothing moved.
void DrawFeO(window::Reaccions& f);
void DrawNH3(window::Reaccions& f);
void DrawHI(window::Reaccions& f);
void DrawHgO(window::Reaccions& f);
void DrawDisplacement(window::Reaccions& f);
void DrawDoubleDisplacement(window::Reaccions& f);
// Re-layers the crystal on the floor of the double displacements, front slice on top.
void RestackFloor(window::Reaccions& f);

// Event rules.
void EventFeO(window::Reaccions& f, const sim::i16& p);
void EventNH3(window::Reaccions& f, const sim::i16& p);
void EventHI(window::Reaccions& f, const sim::i16& p);
void EventHgO(window::Reaccions& f, const sim::i16& p);
void EventFeCuSO4(window::Reaccions& f, const sim::i16& p);
void EventZnHCl(window::Reaccions& f, const sim::i16& p);
void EventDoubleDisplacement(window::Reaccions& f, const sim::i16& p);
// Redraws the iron oxide and its oxygen in depth order, the bare plate behind.
void RestackOxide(window::Reaccions& f);

}  // namespace engine
