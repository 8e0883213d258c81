// Routines still being written; each moves to its own file when it is done.
#include <stdexcept>

#include "shell/Chrono.h"
#include "shell/Documents.h"

#define PENDING throw std::logic_error(__func__)

namespace shell {
void ChronoShow(Reaccions&) { PENDING; }
void ChronoStartStop(Reaccions&) { PENDING; }
void ChronoTick(Reaccions&) { PENDING; }
void ChronoClose(Reaccions&) { PENDING; }
void DocumentCommand(Reaccions&, const std::string&) { PENDING; }
void HelpCommand(Reaccions&) { PENDING; }
}  // namespace shell
