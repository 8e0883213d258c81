#pragma once
namespace shell {
class Reaccions;
}

namespace reactions {

// The particle number and diameter commands of the "Eines" menu; each starts the reaction again.
void NumberDefault(shell::Reaccions& f);
void NumberIncrease(shell::Reaccions& f);
void NumberDecrease(shell::Reaccions& f);
void DiameterDefault(shell::Reaccions& f);
void DiameterOneAndHalf(shell::Reaccions& f);
void DiameterFinerPlus(shell::Reaccions& f);
void DiameterFinerMinus(shell::Reaccions& f);

}  // namespace reactions
