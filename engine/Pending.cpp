// Routines still being written; each moves to its own file when it is done.
#include <stdexcept>

#include "engine/Events.h"
#include "engine/Interaction.h"
#include "engine/Kinetics.h"
#include "engine/Tick.h"

#define PENDING throw std::logic_error(__func__)

namespace engine {
}  // namespace engine
