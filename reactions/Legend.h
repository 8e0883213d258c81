#pragma once
namespace shell {
class Reaccions;
}

namespace reactions {

// The key of sample circles and symbol pictures below the container.
void ShowSpeciesLegend(shell::Reaccions& f);

}  // namespace reactions
