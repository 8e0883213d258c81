#pragma once
#include "toolkit/Controls.h"

namespace shell {
class Reaccions;
}

namespace engine {

void FreezeCommand(shell::Reaccions& f);      // "Congelar imatge"
void MarkingCommand(shell::Reaccions& f);     // "Marcar/Desmarcar partícules"
void SpeedBarCommand(shell::Reaccions& f);    // "Velocitat del procés"
void SpeedChanged(shell::Reaccions& f);       // change of VScrollVel
void CajaMouseDown(shell::Reaccions& f, tk::MouseButton button, int shift, float x, float y);

}  // namespace engine
