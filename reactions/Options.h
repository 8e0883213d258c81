#pragma once
namespace window {
class Reaccions;
}

namespace reactions {

// The particle number and diameter commands of the "Eines" menu; each starts the reaction again.
void NumberDefault(window::Reaccions& f);
void NumberIncrease(window::Reaccions& f);
void NumberDecrease(window::Reaccions& f);
void DiameterDefault(window::Reaccions& f);
void DiameterOneAndHalf(window::Reaccions& f);
void DiameterFinerPlus(window::Reaccions& f);
void DiameterFinerMinus(window::Reaccions& f);

}  // namespace reactions
