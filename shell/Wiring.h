#pragma once
namespace shell {
class Reaccions;

// Connects the menus, controls and timers of the main window to their handlers.
void WireMainWindow(Reaccions& f);

}  // namespace shell
