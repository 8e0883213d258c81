#pragma once
namespace shell {
class Reaccions;
}

namespace drawing {

// Run start: speed factor, container, explanation, removal of the previous
// run's shapes and bookkeeping.
void StartRun(shell::Reaccions& f);
// Geometry of the container from the count, size and profile; sizes Caja and draws the box.
void DrawContainer(shell::Reaccions& f);

}  // namespace drawing
