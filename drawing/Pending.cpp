// Routines still being written; each moves to its own file when it is done.
#include <stdexcept>

#include "drawing/CAtom.h"
#include "drawing/CCubo.h"
#include "drawing/Container.h"

#define PENDING throw std::logic_error(__func__)

namespace drawing {
void StartRun(shell::Reaccions&) { PENDING; }
void DrawContainer(shell::Reaccions&) { PENDING; }
}  // namespace drawing
