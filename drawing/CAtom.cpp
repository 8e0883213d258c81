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

void CAtom::Crea_Atoms(window::Reaccions& Frm, sim::AtomKind kind, const int16_t& Num) {
    create(Frm.atomShapes(kind), Num);
}

void CAtom::Propietats_Atoms(window::Reaccions& Frm, sim::AtomKind kind, const float& Dia,
                             const int16_t& Num, const int16_t& cf1, const int16_t& cf2,
                             const int16_t& cf3, const int16_t& cc1, const int16_t& cc2,
                             const int16_t& cc3) {
    // The state tag each kind's atoms carry.
    static constexpr const char* kTags[sim::AtomKinds] = {"1", "2", "0", "0"};
    dress(Frm.atomShapes(kind), Frm.sim.atoms[kind].radius, kTags[int(kind)], Dia, Num,
          tk::Rgb(cf1, cf2, cf3), tk::Rgb(cc1, cc2, cc3));
}

}  // namespace drawing
