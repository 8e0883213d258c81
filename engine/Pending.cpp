// Routines still being written; each moves to its own file when it is done.
#include <stdexcept>

#include "engine/Events.h"
#include "engine/Interaction.h"
#include "engine/Kinetics.h"
#include "engine/Tick.h"

#define PENDING throw std::logic_error(__func__)

namespace engine {
void FreezeCommand(shell::Reaccions&) { PENDING; }
void MarkingCommand(shell::Reaccions&) { PENDING; }
void SpeedBarCommand(shell::Reaccions&) { PENDING; }
void SpeedChanged(shell::Reaccions&) { PENDING; }
void CajaMouseDown(shell::Reaccions&, tk::MouseButton, int, float, float) { PENDING; }
}  // namespace engine
