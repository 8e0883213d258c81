#pragma once
namespace window {
class Reaccions;
}

namespace shell {
using window::Reaccions;

// Connects the menus, controls and timers of the main window to their handlers.
void WireMainWindow(Reaccions& f);

}  // namespace shell
