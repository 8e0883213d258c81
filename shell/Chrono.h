#pragma once
namespace window {
class Reaccions;
}

namespace shell {
using window::Reaccions;

void ChronoShow(Reaccions& f);       // "Cronòmetre"
void ChronoStartStop(Reaccions& f);  // cmdIniciCrono
void ChronoTick(Reaccions& f);       // Crono
void ChronoClose(Reaccions& f);      // cmdTancarCrono

}  // namespace shell
