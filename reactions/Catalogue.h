#pragma once
#include <string>

namespace shell {
class Reaccions;
}

namespace reactions {

// The eight reaction codes, in the order the tick compares them.
extern const char* const kReactionCodes[8];

// A reaction menu command: selects the reaction with this code and starts it.
void ReactionCommand(shell::Reaccions& f, const std::string& code);
// "Tornar a situació inicial": empty code, then the reset.
void InitialSituationCommand(shell::Reaccions& f);
void RestoreInitialSituation(shell::Reaccions& f);
// moleculeSize of the current reaction from the current baseDiameter.
float MoleculeSizeFor(const std::string& code, float baseDiameter);

}  // namespace reactions
