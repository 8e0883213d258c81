#include "drawing/Container.h"

#include <algorithm>
#include <cmath>

#include "drawing/CCubo.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "window/Reaccions.h"

namespace drawing {

namespace {

// Removes every run-time member of an atom array and hides member 0.
void clearAtoms(tk::ControlArray<tk::Shape>& atoms) {
    for (int i = atoms.ubound(); i >= 1; --i)
        if (atoms.exists(i)) atoms.unload(i);
    atoms[0].visible = false;
}

}  // namespace

void StartRun(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    s.speedFactor = s.moleculeSize * s.sizeFactor / (2 * s.diameterRatio);
    s.nRunParticles = s.nReactionParticles;

    DrawContainer(f);

    for (int i = 0; i <= 6; ++i) f.lblTipus[i].visible = false;
    f.lblPropietats->setCaption(s.propertiesText);
    f.lblPropietats->visible = true;

    clearAtoms(f.AtomA);
    clearAtoms(f.AtomB);
    clearAtoms(f.AtomC);
    clearAtoms(f.AtomD);

    for (int r = 0; r <= 250; ++r)
        for (int c = 0; c < 6; ++c) s.molTable(r, c) = 0;
    for (int i = 0; i <= 500; ++i) {
        s.molDone[i] = 0;
        s.settled[i] = 0;
        s.settledList[i] = sim::Empty;
        s.partner[i] = sim::Empty;
    }
    s.nSettled = 0;

    // The floor grid of the precipitate exists only while a double displacement runs.
    const engine::Rules* rules = engine::RulesOf(s.reactionCode);
    if (rules && rules->floorPrecipitate)
        s.floorGrid.recreate(sim::Int(s.boxDepth / s.baseDiameter * 1.81));
    else
        s.floorGrid.destroy();
    // The time controls follow the container's new place.
    f.showTimeControls();
}

void DrawContainer(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    tk::PictureBox& caja = *f.Caja;
    const float sc = s.screenScale, u = s.layoutUnit, H = f.layoutHeight;

    caja.visible = false;
    s.depthRatio = s.diameterRatio / 10 + 0.05f;

    s.boxWidth = sim::f32(s.nSide * 0.9 * s.sizeFactor * s.moleculeSize * 1.9);
    if (s.boxWidth > 8200 * sc) s.boxWidth = 8200 * sc;
    if (sc < 1 && s.boxWidth > 7900 * sc) s.boxWidth = 7900 * sc;

    s.boxDepth = s.boxWidth;
    s.backDx = s.backDy = s.boxWidth * s.depthRatio;
    s.boxHeight = sim::f32((H - s.backDy) * 0.64 - 40 * u);
    // The back face never rises above the air compartment; the height keeps its value.
    f.upperHeight = sim::f32(0.15 * H);
    if (f.upperHeight < s.backDy) s.backDx = s.backDy = sim::f32(0.9 * f.upperHeight);

    s.obliqueLength = std::sqrt(s.backDy * s.backDy + s.backDx * s.backDx);
    s.obliqueAngle = std::atan(s.backDy / s.backDx);

    s.boxLeftInset = 16 * u;
    f.drawTopInset = sim::f32(0.02 * H);
    s.boxTopInset = s.aqueous ? f.drawTopInset + f.upperHeight : f.drawTopInset;

    s.cajaWidth = s.backDx + s.boxWidth + 40 * u;
    if (6000 * sc > s.cajaWidth) {
        // A narrow box is centred in a drawing area of the minimum width.
        s.cajaWidth = 6000 * sc;
        s.boxLeftInset = (s.cajaWidth - s.boxWidth - s.backDx - 8 * u) / 2;
    }

    caja.left = std::max((10150 * sc - 60 * u - s.cajaWidth) / 2, 170.0f);
    caja.width = s.cajaWidth;
    caja.height = s.cajaHeight;
    caja.cls();

    const tk::Rgb edge = s.colorEdge, face = s.colorFace;
    CCubo cube;
    if (s.aqueous) {
        caja.setBackColor(face);
        s.colorSurface = tk::Rgb(170, 255, 185);
        s.colorLiquid = tk::Rgb(225, 255, 200);
        const tk::Rgb liquid = s.colorLiquid;
        cube.Cubo(f, caja, s.boxWidth, f.upperHeight, s.boxLeftInset, f.drawTopInset, s.backDx,
                  s.backDy, 2, 1, edge, edge, face, face, liquid, face);
        const float liquidTop = f.drawTopInset + f.upperHeight;
        cube.Cubo(f, caja, s.boxWidth, s.boxHeight, s.boxLeftInset, liquidTop, s.backDx, s.backDy,
                  2, 1, edge, s.colorSurface, liquid, liquid, liquid, liquid);
        // The front right edge again, whole, over both compartments.
        caja.drawWidth = 2;
        const float x = s.boxLeftInset + s.boxWidth, y = f.drawTopInset + s.backDy;
        caja.line(x, y, x, y + f.upperHeight + s.boxHeight, edge);
        // Round the box the drawing area takes the window's colour again, so
        // the face colour of the background shows only inside the box.
        caja.fillColor = tk::Rgb(220, 255, 255);
        caja.floodFill(0, 0);
        f.shpCara[0].zOrder(0);
        f.shpCara[1].visible = false;
    } else {
        caja.setBackColor(tk::Rgb(220, 255, 255));
        s.colorSurface = face;
        s.colorLiquid = face;
        s.boxHeight = s.boxHeight + f.upperHeight;
        f.upperHeight = 0;
        cube.Cubo(f, caja, s.boxWidth, s.boxHeight, s.boxLeftInset, f.drawTopInset, s.backDx,
                  s.backDy, 2, 1, edge, edge, face, face, face, face);
    }

    caja.visible = true;
}

}  // namespace drawing
