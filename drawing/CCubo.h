#pragma once
#include <cstdint>

#include "toolkit/Controls.h"

namespace window {
class Reaccions;
}

namespace drawing {

// Draws one box in oblique perspective: twelve edges, two edge masks and the fills of its faces.
class CCubo {
public:
    void Cubo(window::Reaccions& Frm, tk::PictureBox& Caixa, const float& Lx, const float& Ly,
              const float& Ix, const float& Iy, const float& Ax, const float& Ay,
              const int16_t& Lext, const int16_t& Lint, const tk::Rgb& r1, const tk::Rgb& r2,
              const tk::Rgb& r3, const tk::Rgb& r4, const tk::Rgb& r5, const tk::Rgb& r6);
};

}  // namespace drawing
