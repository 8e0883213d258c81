#pragma once
// "Mostrar trajectòries": while on, every marked particle leaves a line of
// its latest positions in the container, in its mark colour.
namespace window {
class Reaccions;
}

namespace engine {

void TracesCommand(window::Reaccions& f);  // "Mostrar trajectòries"
// After every tick: each marked particle's line takes its place now.
void TraceTick(window::Reaccions& f);
// A new run (or the initial situation) starts without lines.
void ClearTraces(window::Reaccions& f);
// While traces are on with no particle marked, the status text says how to mark one.
void TracesHint(window::Reaccions& f);

}  // namespace engine
