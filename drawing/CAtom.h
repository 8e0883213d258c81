#pragma once
#include <cstdint>

#include "window/SimulationState.h"

namespace window {
// A forward declaration is enough, as the form is only taken by reference here.
class Reaccions;
}

namespace drawing {

// Grows an atom kind's shape array and dresses its members.
class CAtom {
  public:
    void Crea_Atoms(window::Reaccions& Frm, sim::AtomKind kind, const int16_t& Num);
    void Propietats_Atoms(window::Reaccions& Frm, sim::AtomKind kind, const float& Dia,
                          const int16_t& Num, const int16_t& cf1, const int16_t& cf2,
                          const int16_t& cf3, const int16_t& cc1, const int16_t& cc2,
                          const int16_t& cc3);
};

}  // namespace drawing
