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
// "Reiniciar la reacció": the current reaction from its start, with the count
// and diameter options in force (a new reaction choice returns to the defaults).
void RestartCommand(window::Reaccions& f);

}  // namespace reactions
