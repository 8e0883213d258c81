#pragma once
namespace window {
class Reaccions;
}

namespace reactions {

// Creates and dresses the shapes of the current reaction, places every body,
// gives it a speed, sets the counters and their first texts, draws the legend.
void PopulationSetUp(window::Reaccions& f);

// The set-ups of the reactions in solution: a metal plate in a solution of
// two ions, or two dissolved salts.
void SetUpFeCuSO4(window::Reaccions& f);
void SetUpZnHCl(window::Reaccions& f);
void SetUpNaClAgNO3(window::Reaccions& f);
void SetUpNa2SO4BaNO32(window::Reaccions& f);

}  // namespace reactions
