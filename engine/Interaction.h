#pragma once
#include "toolkit/Controls.h"

namespace window {
class Reaccions;
}

namespace engine {

void FreezeCommand(window::Reaccions& f);    // "Congelar imatge"
void StepCommand(window::Reaccions& f);      // "Avançar un pas": one tick while frozen
void MarkingCommand(window::Reaccions& f);   // "Marcar/Desmarcar partícules"
void SpeedBarCommand(window::Reaccions& f);  // "Velocitat del procés"
void SpeedChanged(window::Reaccions& f);     // change of VScrollVel
// The border colour that marks a particle in the current reaction.
tk::Rgb MarkColour(const window::Reaccions& f);
void CajaMouseDown(window::Reaccions& f, tk::MouseButton button, int shift, float x, float y);

}  // namespace engine
