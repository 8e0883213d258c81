#pragma once
namespace shell {
class Reaccions;

void ChronoShow(Reaccions& f);       // "Cronòmetre"
void ChronoStartStop(Reaccions& f);  // cmdIniciCrono
void ChronoTick(Reaccions& f);       // Crono
void ChronoClose(Reaccions& f);      // cmdTancarCrono

}  // namespace shell
