#pragma once
// Lays out one layer of the ionic solid (mercury(II) oxide) as balls of two kinds.
#include <cstdint>

namespace window {
class Reaccions;
}

namespace drawing {

class CSolido {
  public:
    // Origin of the layer (plain storage).
    float XB = 0, YB = 0, ZB = 0;

    // Places, sizes, colours and shows the balls of an Nx x Ny x Nz block whose
    // sites alternate like a chessboard: a site k with k mod 2 = ps holds AtomA(k)
    // (body NB0 + k), the others AtomB(k) (body k), shifted by dAjustX / dAjusty
    // so that the smaller ball sits centred on its site. Writes the balls' box
    // corners and screen positions into the per-body tables and marks the bodies
    // as balls of the solid.
    void Vibracio_Boles(window::Reaccions& Frm, const float& Dian, const float& Diap,
                        const float& dAjustX, const float& dAjusty, const int16_t& NB0,
                        const int16_t& Nx, const int16_t& Ny, const int16_t& Nz, const int16_t& ps,
                        const int16_t& cf1, const int16_t& cf2, const int16_t& cf3,
                        const int16_t& cc1, const int16_t& cc2, const int16_t& cc3,
                        const int16_t& df1, const int16_t& df2, const int16_t& df3,
                        const int16_t& dc1, const int16_t& dc2, const int16_t& dc3);
};

}  // namespace drawing
