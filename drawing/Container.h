#pragma once
namespace window {
class Reaccions;
}

namespace drawing {

// Run start: speed factor, container, explanation, removal of the previous
// run's shapes and bookkeeping.
void StartRun(window::Reaccions& f);
// Geometry of the container from the count, size and profile; sizes Caja and draws the box.
void DrawContainer(window::Reaccions& f);

}  // namespace drawing
