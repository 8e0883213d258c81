#include "drawing/CCubo.h"

#include "window/Reaccions.h"

namespace drawing {

void CCubo::Cubo(window::Reaccions& Frm, tk::PictureBox& Caixa, const float& Lx, const float& Ly,
                 const float& Ix, const float& Iy, const float& Ax, const float& Ay,
                 const int16_t& Lext, const int16_t& Lint, const tk::Rgb& r1, const tk::Rgb& r2,
                 const tk::Rgb& r3, const tk::Rgb& r4, const tk::Rgb& r5, const tk::Rgb& r6) {
    const float m = Frm.sim.layoutUnit;
    // With a very shallow depth the back top edge is raised, so that it stays apart from the
    // front top edge.
    const float k = Ay < 40 ? 4.0f : 0.0f;

    // Corners: F front, B back; 0/1 left/right, then top/bottom. BL is the back left edge's
    // top end.
    const float f00x = Ix, f00y = Iy + Ay;
    const float f10x = Ix + Lx, f10y = Iy + Ay;
    const float f01x = Ix, f01y = Iy + Ay + Ly;
    const float f11x = Ix + Lx, f11y = Iy + Ay + Ly;
    const float b00x = Ix + Ax, b00y = Iy - k * m;
    const float b10x = Ix + Ax + Lx, b10y = Iy - k * m;
    const float b01x = Ix + Ax, b01y = Iy + Ly;
    const float b11x = Ix + Ax + Lx, b11y = Iy + Ly;
    const float blx = Ix + Ax, bly = Iy;

    Caixa.drawWidth = Lext;
    Caixa.line(f00x, f00y, f10x, f10y, r2);
    Caixa.line(f00x, f00y, f01x, f01y, r1);
    Caixa.line(f01x, f01y, f11x, f11y, r1);
    Caixa.line(f10x, f10y, f11x, f11y, r1);

    // Outlines over the front right and front top edges, kept in front of the particles.
    for (int i = 0; i <= 1; ++i) {
        tk::Shape& mask = Frm.shpCara[i];
        mask.borderColor = r1;
        mask.borderVisible = true;
        mask.borderWidth = 1;
        mask.filled = false;
        mask.top = Iy + Ay - m;
    }
    tk::Shape& right = Frm.shpCara[0];
    right.left = Ix + Lx;
    right.height = Ly - 2 * m;
    right.width = m;
    tk::Shape& top = Frm.shpCara[1];
    top.left = Ix;
    top.height = 3 * m;
    top.width = Lx - 2 * m;

    Caixa.line(f00x, f00y, b00x, b00y, r2);
    Caixa.line(b00x, b00y, b10x, b10y, r2);
    Caixa.line(f10x, f10y, b10x, b10y, r2);
    Caixa.line(b10x, b10y, b11x, b11y, r1);
    Caixa.line(f11x, f11y, b11x, b11y, r1);

    // Hidden edges.
    Caixa.drawWidth = Lint;
    Caixa.line(f01x, f01y, b01x, b01y, r1);
    Caixa.line(b01x, b01y, blx, bly, r1);
    Caixa.line(b01x, b01y, b11x, b11y, r1);

    // Faces, each a surface fill bounded by the edges just drawn.
    Caixa.fillColor = r3;
    Caixa.floodFill(Ix + Ax + 0.1f * Lx, Iy + 0.95f * Ly);  // back wall
    Caixa.floodFill(Ix + Ax + 0.2f * Lx, Iy + 0.5f * Ay);   // top face
    Caixa.floodFill(Ix + 0.7f * Ax, Iy + 0.7f * Ay);        // top face, left triangle
    Caixa.fillColor = r4;
    Caixa.floodFill(Ix + Lx + 0.5f * Ax, Iy + 0.95f * Ly);  // right side, upper part
    Caixa.fillColor = r5;
    Caixa.floodFill(Ix + Lx + 0.5f * Ax, Iy + Ly + 0.2f * Ay);  // right side, lower triangle
    Caixa.fillColor = r6;
    Caixa.floodFill(Ix + 0.5f * Ax, Iy + Ly);       // left wall
    Caixa.floodFill(Ix + Ax, Iy + Ly + 0.5f * Ay);  // floor

    right.visible = true;
    top.visible = true;
}

}  // namespace drawing
