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
void CajaMouseDown(window::Reaccions& f, tk::MouseButton button, int shift, float x, float y);

}  // namespace engine
