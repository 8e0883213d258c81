#pragma once
#include <string>

#include "window/SimulationState.h"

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
// The run's conditions, each starting the reaction again: its temperature
// (one of Reaccions::kTemperatures), the activation energy on or off, and the
// catalyst on or off (available only with the activation energy).
void TemperatureCommand(window::Reaccions& f, float kelvin);
void ActivationCommand(window::Reaccions& f);
void CatalystCommand(window::Reaccions& f);
// Writes the conditions that differ from the default ones under the run's
// title ("348 K (75 °C) · energia d'activació: 9 kJ/mol"), or hides the line.
void ShowConditions(window::Reaccions& f);
// The same text, empty at the default conditions: the workbook's title rows say it too.
std::string ConditionsText(const sim::SimulationState& s);
// A short form for a file name, without characters a file system may refuse
// ("348 K, activació 9 kJ, catalitzador"); empty at the default conditions.
std::string ConditionsTag(const sim::SimulationState& s);
// Back to the default conditions: 298 K, no activation energy, no catalyst.
void DefaultConditions(window::Reaccions& f);
// "Reiniciar la reacció": the current reaction from its start, with the count
// and diameter options in force (a new reaction choice returns to the defaults).
void RestartCommand(window::Reaccions& f);

}  // namespace reactions
