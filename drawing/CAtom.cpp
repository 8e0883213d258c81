/*
 * Fills the form's four shape arrays, A to D, through two shared helpers: one adds members, the
 * other sets their look and writes the matching radius into the form's simulation state. The
 * public methods differ only in the array, radius list and tag they pass on. Members have to be
 * created before they are dressed, since dressing indexes them directly.
 */
#include "drawing/CAtom.h"

#include "window/Reaccions.h"

namespace drawing {

namespace {

// Grows the array by Num members; member 0 counts as the first one while it is alone.
void create(tk::ControlArray<tk::Shape>& atoms, int16_t Num) {
    // With only member 0 present, a stays 0 and that member counts towards Num: Num = 81 loads 1
    // to 80, making 81. Later calls append: an upper bound of 80 and Num = 5 load 81 to 85.
    int a = atoms.ubound();
    if (a > 0) a = a + 1;
    const int last = a + Num - 1;
    // Index 0 is passed over because that member already exists. With Num = 0 the range is empty
    // and nothing is loaded.
    for (int i = a; i <= last; ++i)
        if (i > 0) atoms.load(i);
}

// Size, radius, colours, state tag and border of members 0..Num-1.
void dress(tk::ControlArray<tk::Shape>& atoms, sim::F& radius, const char* tag, float Dia,
           int16_t Num, tk::Rgb fill, tk::Rgb border) {
    // Starts at member 0 on every call, so a second call restyles the same members instead of
    // continuing after them; members from Num upwards keep their look.
    for (int i = 0; i < Num; ++i) {
        tk::Shape& atom = atoms[i];
        atom.width = Dia;
        atom.height = Dia;
        // Kept in step with the drawn size: a Dia of 9 stores 4.5.
        radius[i] = Dia / 2;
        atom.fillColor = fill;
        atom.tag = tag;
        atom.borderColor = border;
        atom.borderWidth = 1;
    }
}

}  // namespace

void CAtom::Crea_AtomsA(window::Reaccions& Frm, const int16_t& Num) {
    create(Frm.AtomA, Num);
}
void CAtom::Crea_AtomsB(window::Reaccions& Frm, const int16_t& Num) {
    create(Frm.AtomB, Num);
}
void CAtom::Crea_AtomsC(window::Reaccions& Frm, const int16_t& Num) {
    create(Frm.AtomC, Num);
}
void CAtom::Crea_AtomsD(window::Reaccions& Frm, const int16_t& Num) {
    create(Frm.AtomD, Num);
}

void CAtom::Propietats_AtomsA(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                              const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                              const int16_t& cc1, const int16_t& cc2, const int16_t& cc3) {
    // The tag is "1" here, "2" for B and "0" for both C and D.
    dress(Frm.AtomA, Frm.sim.radiusA, "1", Dia, Num, tk::Rgb(cf1, cf2, cf3),
          tk::Rgb(cc1, cc2, cc3));
}

void CAtom::Propietats_AtomsB(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                              const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                              const int16_t& cc1, const int16_t& cc2, const int16_t& cc3) {
    dress(Frm.AtomB, Frm.sim.radiusB, "2", Dia, Num, tk::Rgb(cf1, cf2, cf3),
          tk::Rgb(cc1, cc2, cc3));
}

void CAtom::Propietats_AtomsC(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                              const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                              const int16_t& cc1, const int16_t& cc2, const int16_t& cc3) {
    dress(Frm.AtomC, Frm.sim.radiusC, "0", Dia, Num, tk::Rgb(cf1, cf2, cf3),
          tk::Rgb(cc1, cc2, cc3));
}

void CAtom::Propietats_AtomsD(window::Reaccions& Frm, const float& Dia, const int16_t& Num,
                              const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                              const int16_t& cc1, const int16_t& cc2, const int16_t& cc3) {
    dress(Frm.AtomD, Frm.sim.radiusD, "0", Dia, Num, tk::Rgb(cf1, cf2, cf3),
          tk::Rgb(cc1, cc2, cc3));
}

}  // namespace drawing
