#pragma once
#include <string>

namespace window {
class Reaccions;
}

namespace reactions {

// The eight reaction codes, in the order the tick compares them.
extern const char* const kReactionCodes[8];

// A reaction menu command: selects the reaction with this code and starts it.
void ReactionCommand(window::Reaccions& f, const std::string& code);
// "Tornar a situació inicial": empty code, then the reset.
void InitialSituationCommand(window::Reaccions& f);
void RestoreInitialSituation(window::Reaccions& f);
// moleculeSize of the current reaction from the current baseDiameter.
float MoleculeSizeFor(const std::string& code, float baseDiameter);

}  // namespace reactions
