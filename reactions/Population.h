#pragma once
namespace window {
class Reaccions;
}

namespace reactions {

// Creates and dresses the shapes of the current reaction, places every body,
// gives it a speed, sets the counters and their first texts, draws the legend.
void PopulationSetUp(window::Reaccions& f);

}  // namespace reactions
