#pragma once
namespace window {
class Reaccions;
}

namespace reactions {

// The key of sample circles and symbol pictures below the container.
void ShowSpeciesLegend(window::Reaccions& f);

}  // namespace reactions
