// Routines still being written; each moves to its own file when it is done.
#include <stdexcept>

#include "reactions/Catalogue.h"
#include "reactions/Legend.h"
#include "reactions/Options.h"
#include "reactions/Population.h"

// __func__ takes the name of the function whose body uses the macro, so the text of the exception
// tells which routine was called.
#define PENDING throw std::logic_error(__func__)

namespace reactions {
// The first four codes match the set-ups declared in GasSetUp.h, the last four those in
// Population.h.
const char* const kReactionCodes[8] = {"FeO",     "NH3",   "HI",        "HgO",
                                       "FeCuSO4", "ZnHCl", "NaClAgNO3", "Na2SO4BaNO32"};
void ReactionCommand(shell::Reaccions&, const std::string&) { PENDING; }
// These two return without effect instead of throwing, so a caller carries on.
void InitialSituationCommand(shell::Reaccions&) {}
void RestoreInitialSituation(shell::Reaccions&) {}
float MoleculeSizeFor(const std::string&, float) { PENDING; }
void ShowSpeciesLegend(shell::Reaccions&) { PENDING; }
void NumberDefault(shell::Reaccions&) { PENDING; }
void NumberIncrease(shell::Reaccions&) { PENDING; }
void NumberDecrease(shell::Reaccions&) { PENDING; }
void DiameterDefault(shell::Reaccions&) { PENDING; }
void DiameterOneAndHalf(shell::Reaccions&) { PENDING; }
void DiameterFinerPlus(shell::Reaccions&) { PENDING; }
void DiameterFinerMinus(shell::Reaccions&) { PENDING; }
}  // namespace reactions
