/*
 * Declares a stateless helper whose results all land in the form passed in. For each array, the
 * Crea call comes first and the matching Propietats call then styles the members it made.
 */
#pragma once
#include <cstdint>

namespace window {
// A forward declaration is enough, as the form is only taken by reference here.
class Reaccions;
}

namespace drawing {

// Grows the four atom shape arrays and dresses their members.
class CAtom {
public:
    // Num is the number to add, not a final total, except that a lone first member is included in
    // it.
    void Crea_AtomsA(window::Reaccions& Frm, const int16_t& Num);
    void Crea_AtomsB(window::Reaccions& Frm, const int16_t& Num);
    void Crea_AtomsC(window::Reaccions& Frm, const int16_t& Num);
    void Crea_AtomsD(window::Reaccions& Frm, const int16_t& Num);
    // cf1 to cf3 are the red, green and blue of the fill, cc1 to cc3 those of the border.
    void Propietats_AtomsA(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                           const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                           const int16_t& cc1, const int16_t& cc2, const int16_t& cc3);
    void Propietats_AtomsB(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                           const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                           const int16_t& cc1, const int16_t& cc2, const int16_t& cc3);
    void Propietats_AtomsC(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                           const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                           const int16_t& cc1, const int16_t& cc2, const int16_t& cc3);
    void Propietats_AtomsD(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                           const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                           const int16_t& cc1, const int16_t& cc2, const int16_t& cc3);
};

}  // namespace drawing
