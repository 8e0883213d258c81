// The layer of the ionic solid: balls of two kinds on a square grid.
#include "drawing/CSolido.h"

#include <cmath>

#include "window/Reaccions.h"

namespace drawing {

// Walks the block rank by rank from the front backwards. At each site the parity of its number
// picks a shape and a body index, the branch sets look and box position, and shared code then
// projects that position onto the screen. The box depth and oblique values come from the
// simulation state, so DrawContainer must have set them first; XB, YB and ZB stay 0 unless the
// caller sets them.
void CSolido::Vibracio_Boles(window::Reaccions& Frm, const float& Dian, const float& Diap,
                             const float& dAjustX, const float& dAjusty, const int16_t& NB0,
                             const int16_t& Nx, const int16_t& Ny, const int16_t& Nz,
                             const int16_t& ps, const int16_t& cf1, const int16_t& cf2,
                             const int16_t& cf3, const int16_t& cc1, const int16_t& cc2,
                             const int16_t& cc3, const int16_t& df1, const int16_t& df2,
                             const int16_t& df3, const int16_t& dc1, const int16_t& dc2,
                             const int16_t& dc3) {
    sim::SimulationState& s = Frm.sim;
    // Distance between neighbouring sites.
    const float step = float(double(s.sizeFactor) * s.moleculeSize * 1.9 / 2);
    // Depth is measured over the largest depth a ball's corner reaches.
    const float depthSpan = s.boxDepth - s.moleculeSize;
    // DrawContainer derives length and angle from backDx and backDy, so dx and dy recover those
    // two offsets up to rounding.
    const double dx = s.obliqueLength * std::cos(double(s.obliqueAngle));
    const double dy = s.obliqueLength * std::sin(double(s.obliqueAngle));
    const tk::Rgb firstFill(cf1, cf2, cf3), firstBorder(cc1, cc2, cc3);
    const tk::Rgb secondFill(df1, df2, df3), secondBorder(dc1, dc2, dc3);
    const int perRank = int(Nx) * int(Ny);

    for (int i = 0; i < Nz; ++i) {
        for (int j = 0; j < perRank; ++j) {
            // With Nx = 3 and Ny = 2, i = 1 and j = 4 give k = 10, column 1, row 1.
            const sim::i16 k = sim::i16(int(Nx) * i * int(Ny) + j);
            const int column = j % Nx;
            const int row = j / Nx;
            const float depth = float(i % Nz) * step;
            tk::Shape* ball;
            sim::i16 q;
            // Neighbours alternate along a column only when Nx is odd; an even Nx gives stripes.
            if (k % 2 == ps) {
                ball = &Frm.AtomA[k];
                // NB0 of at least Nx * Ny * Nz keeps these bodies clear of those numbered k.
                q = sim::i16(NB0 + k);
                ball->fillColor = firstFill;
                ball->borderColor = firstBorder;
                ball->height = Dian;
                ball->width = Dian;
                s.posX[q] = float(column) * step + XB;
                s.posY[q] = YB - float(row) * step;
                s.posZ[q] = depth + ZB;
            } else {
                ball = &Frm.AtomB[k];
                q = k;
                ball->fillColor = secondFill;
                ball->borderColor = secondBorder;
                ball->height = Diap;
                ball->width = Diap;
                s.posX[q] = float(column) * step + (dAjustX + XB);
                s.posY[q] = (dAjusty + YB) - float(row) * step;
                s.posZ[q] = depth + (dAjustX + ZB);
            }
            // At g = 0.5 the ball shifts right by dx / 2 and up by dy / 2.
            const double g = double(s.posZ[q]) / depthSpan;
            s.circleLeft[q] = float(g * dx + s.posX[q]);
            s.circleTop[q] = float(s.posY[q] - g * dy);
            ball->move(s.circleLeft[q], s.circleTop[q]);
            ball->zOrder(1);
            ball->visible = true;
            // CollisionWithSolid turns back only the mover while this is set; EventHgO clears it
            // on release.
            s.isSolidBall[q] = sim::True;
        }
    }
}

}  // namespace drawing
