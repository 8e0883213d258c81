#pragma once
#include <string>

namespace window {
class Reaccions;
}

namespace shell {
using window::Reaccions;

void ChronoShow(Reaccions& f);       // "Cronòmetre"
void ChronoStartStop(Reaccions& f);  // cmdIniciCrono
void ChronoTick(Reaccions& f);       // Crono
void ChronoClose(Reaccions& f);      // cmdTancarCrono
// "Reiniciar la reacció": a running count starts again from zero, a stopped one shows zeros.
void ChronoRestart(Reaccions& f);
// The time shown, as one phrase for a screen reader ("Cronòmetre: 2 minuts 3,4 segons").
std::string ChronoSpoken(const Reaccions& f);

}  // namespace shell
