// The steps of the four reactions in solution: single ions jostled by the
// mixing of velocities, hydrogen bubbles rising out of the liquid, and
// precipitated pairs sinking to pile up as a crystal on the floor.
#include "engine/Blocks.h"
#include "engine/Events.h"
#include "engine/Kinetics.h"
#include "engine/Numeric.h"
#include "engine/Steps.h"
#include "window/Reaccions.h"

namespace engine {

using sim::f32;
using sim::i16;

namespace {

// One axis of the wall step: a reversal at a bound reached before the move,
// the move, then the clamps. `atHigh` says what happens at the high bound in
// place of the reversal; p and v are read again after it.
template <class AtHigh>
void AxisStep(f32& p, f32& v, f32 lo, f32 hi, AtHigh atHigh) {
    if (lo >= p) v = -v;
    if (!(hi > p)) atHigh(v);
    p = p + v;
    if (lo > p) p = lo;
    if (!(hi >= p)) p = hi;
}

void Reflect(f32& v) {
    v = -v;
}

// Wall step of a free ion of the displacements: all six margins are its
// radius; at the bottom an anion turns back, a cation that has not reacted
// meets the plate (the reaction event) and a reacted cation stays there.
void DisplacementWalls(window::Reaccions& f, const i16& a) {
    sim::SimulationState& s = f.sim;
    // Each bound is worked out in double precision and rounded once, as in WallStep.
    const double r = s.molRadius[a], ix = s.boxLeftInset, iy = s.boxTopInset;
    AxisStep(s.posX[a], s.velX[a], f32(ix + r), f32(ix + s.boxWidth - r), Reflect);
    AxisStep(s.posY[a], s.velY[a], f32(iy + r), f32(iy + s.boxHeight - r), [&](f32& v) {
        if (a >= s.nAtomC)
            v = -v;
        else if (f.AtomC[a].tag != "3")
            ReactionEvent(f, a);
    });
    AxisStep(s.posZ[a], s.velZ[a], f32(r), f32(s.boxDepth - r), Reflect);
}

// A hydrogen bubble rises by one ion diameter per tick with its companion
// atom beside it, and disappears once it has left the liquid.
void RiseBubble(window::Reaccions& f, const i16& a, const i16& k) {
    sim::SimulationState& s = f.sim;
    const f32 rC = s.atoms[AtomKind::C].radius[0];
    s.atoms[AtomKind::C].y[a] = s.atoms[AtomKind::C].y[a] - 2 * rC;
    ProjectAtom(f, AtomKind::C, a, rC, rC);
    tk::Shape& ion = f.AtomC[a];
    ion.zOrder(0);
    tk::Shape& companion = f.AtomB[s.plateCellList[k]];
    companion.move(s.atoms[AtomKind::C].left[a] + 1.5f * rC, s.atoms[AtomKind::C].top[a]);
    companion.zOrder(0);
    const bool inLiquid = s.atoms[AtomKind::C].y[a] > s.boxTopInset;
    ion.visible = inLiquid;
    companion.visible = inLiquid;
}

// Copies the centre of a free ion into its atom and draws it.
void DrawFreeIon(window::Reaccions& f, const i16& a, AtomKind kind, const i16& i) {
    sim::SimulationState& s = f.sim;
    sim::AtomTables& t = s.atoms[kind];
    t.x[i] = s.posX[a];
    t.y[i] = s.posY[a];
    t.z[i] = s.posZ[a];
    ProjectAtom(f, kind, i, s.molRadius[a], s.molRadius[a]);
    f.atomShapes(kind)[i].visible = true;
}

// A free ion of a double displacement, whose bodies lie in blocks A, B, C, D
// of one atom each.
void DrawBlockIon(window::Reaccions& f, i16 a) {
    const sim::SimulationState& s = f.sim;
    const i16 nA = s.nAtomA, nB = s.nAtomB, nC = s.nAtomC;
    if (a < nA)
        DrawFreeIon(f, a, AtomKind::A, a);
    else if (a < nA + nB)
        DrawFreeIon(f, a, AtomKind::B, i16(a - nA));
    else if (a < nA + nB + nC)
        DrawFreeIon(f, a, AtomKind::C, i16(a - nA - nB));
    else
        DrawFreeIon(f, a, AtomKind::D, i16(a - nA - nB - nC));
}

// Lays a settled anion and its cation into the first free floor cell at or
// behind the anion, one above the other, and re-layers the crystal.
void PlaceInCrystal(window::Reaccions& f, const i16& a) {
    sim::SimulationState& s = f.sim;
    const i16 b = i16(a - s.nAtomA);
    const i16 c = s.partner[a];
    const i16 c2 = i16(c - s.nAtomA - s.nAtomB);
    const f32 r = s.molRadius[a];
    const int last = s.floorGrid.upper();

    s.settledList[s.nSettled] = a;
    s.nSettled = i16(s.nSettled + 1);

    // Cells run along z within a row of x; past the back wall the search goes
    // on at the front of the next row, and past the grid's last row at its first.
    auto nextRow = [&] {
        s.floorCellJ = 0;
        s.floorCellI = i16(s.floorCellI + 1);
        if (s.floorCellI > last) s.floorCellI = 0;
    };
    s.floorCellI = sim::Int(s.atoms[AtomKind::B].x[b] / (2 * r));
    s.floorCellJ = sim::Int(s.atoms[AtomKind::B].z[b] / (2 * r));
    if (s.floorCellI > last) s.floorCellI = 0;
    if (s.floorCellJ > last) nextRow();
    s.urnDraws = 0;
    while (s.floorGrid.get(s.floorCellI, s.floorCellJ) && s.urnDraws < 1000) {
        s.urnDraws = i16(s.urnDraws + 1);
        s.floorCellJ = i16(s.floorCellJ + 1);
        if (f32(2 * s.floorCellJ) * r >= s.boxDepth || s.floorCellJ > last) nextRow();
    }
    s.floorGrid.set(s.floorCellI, s.floorCellJ, true);

    // Layers alternate so that the crystal shows both kinds of ion on top.
    const f32 y = s.posY[a];
    if ((s.floorCellI * s.floorCellJ) % 4 == 0) {
        s.atoms[AtomKind::B].y[b] = y;
        s.atoms[AtomKind::C].y[c2] = y - 1.6f * r;
    } else {
        s.atoms[AtomKind::B].y[b] = y - 1.6f * r;
        s.atoms[AtomKind::C].y[c2] = y;
    }
    s.atoms[AtomKind::B].x[b] = f32(2 * s.floorCellI) * r + r;
    s.atoms[AtomKind::B].z[b] = f32(2 * s.floorCellJ) * r + r;
    ProjectAtom(f, AtomKind::B, b, r, r);
    f.AtomB[b].visible = true;

    s.settled[c] = sim::True;
    s.atoms[AtomKind::C].x[c2] = s.atoms[AtomKind::B].x[b];
    s.atoms[AtomKind::C].z[c2] = s.atoms[AtomKind::B].z[b];
    ProjectAtom(f, AtomKind::C, c2, s.molRadius[c], s.molRadius[c]);
    f.AtomC[c2].visible = true;

    RestackFloor(f);
}

// A precipitated ion sinks by one cation radius per tick until it reaches
// the floor; an anion that arrives there takes its place in the crystal.
void SinkIon(window::Reaccions& f, const i16& a) {
    sim::SimulationState& s = f.sim;
    const f32 rB = s.atoms[AtomKind::B].radius[0];
    const f32 floorY = s.boxHeight + s.boxTopInset;
    const i16 nA = s.nAtomA, nB = s.nAtomB, nC = s.nAtomC;
    const bool anion = a >= nA && a < nA + nB;
    const bool cation = a >= nA + nB && a < nA + nB + nC;

    if (floorY - 0.8f * rB > s.posY[a]) {
        s.posY[a] = s.posY[a] + s.atoms[AtomKind::C].radius[0];
    } else if (s.settled[a] == 0) {
        s.posY[a] = floorY - rB;
        s.settled[a] = sim::True;
        if (anion) PlaceInCrystal(f, a);
    }
    if (s.settled[a] != 0) return;
    if (anion) {
        const i16 b = i16(a - nA);
        s.atoms[AtomKind::B].y[b] = s.posY[a];
        ProjectAtom(f, AtomKind::B, b, s.molRadius[a], s.molRadius[a]);
        f.AtomB[b].visible = true;
    } else if (cation) {
        const i16 c = i16(a - nA - nB);
        s.atoms[AtomKind::C].y[c] = s.posY[a];
        ProjectAtom(f, AtomKind::C, c, s.molRadius[a], s.molRadius[a]);
        f.AtomC[c].visible = true;
    }
}

}  // namespace

void StepDisplacement(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    MixVelocities(s);
    i16 k = 0;  // position in plateCellList of the next bubble's companion
    const i16 n = s.nMolecules;
    for (i16 a = 0; a < n; ++a) {
        if (s.molDone[a] != 0) {
            RiseBubble(f, a, k);
            k = i16(k + 1);
            continue;
        }
        DisplacementWalls(f, a);
        if (a < s.nAtomC) {
            DrawFreeIon(f, a, AtomKind::C, a);
            f.AtomC[a].zOrder(0);
        } else {
            const i16 d = i16(a - s.nAtomC);
            DrawFreeIon(f, a, AtomKind::D, d);
            f.AtomD[d].zOrder(0);
        }
    }
}

void StepDoubleDisplacement(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    MixVelocities(s);
    const i16 n = s.nMolecules;
    for (i16 a = 0; a < n; ++a) {
        if (s.molDone[a] != 0) {
            SinkIon(f, a);
            continue;
        }
        const i16 nA = s.nAtomA, nB = s.nAtomB;
        // An anion looks for a cation to precipitate with before it moves.
        if (a >= nA && a < nA + nB) ReactionEvent(f, a);
        const f32 r = s.molRadius[a];
        WallStep(s, a, r, r, r, r, r, r, false);
        DrawBlockIon(f, a);
    }
}

void RestackFloor(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const f32 rB = s.atoms[AtomKind::B].radius[0];
    const i16 slices = sim::Int(s.boxDepth / (2 * rB));
    // Front slice first; every later slice goes behind, so the front ends on top.
    for (i16 slice = 0; slice <= slices; ++slice) {
        const f32 front = f32(2 * slice) * rB, back = f32(2 * slice + 2) * rB;
        for (i16 j = 0; j < s.nSettled; ++j) {
            const i16 m = s.settledList[j];
            if (m >= sim::Empty) continue;
            const i16 b = i16(m - s.nAtomA);
            const f32 z = s.atoms[AtomKind::B].z[b];
            if (!(front < z && z <= back)) continue;
            tk::Shape& anion = f.AtomB[b];
            anion.move(s.atoms[AtomKind::B].left[b], s.atoms[AtomKind::B].top[b]);
            anion.zOrder(1);
            const i16 c = i16(s.partner[m] - s.nAtomA - s.nAtomB);
            tk::Shape& cation = f.AtomC[c];
            cation.move(s.atoms[AtomKind::C].left[c], s.atoms[AtomKind::C].top[c]);
            cation.zOrder(1);
        }
    }
}

// Free ions as a set-up leaves them, drawn where their bodies lie.
void DrawDisplacement(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    for (i16 a = 0; a < s.nMolecules; ++a) {
        if (s.molDone[a] != 0) continue;
        if (a < s.nAtomC)
            DrawFreeIon(f, a, AtomKind::C, a);
        else
            DrawFreeIon(f, a, AtomKind::D, i16(a - s.nAtomC));
    }
}

void DrawDoubleDisplacement(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    for (i16 a = 0; a < s.nMolecules; ++a) {
        if (s.molDone[a] != 0) continue;
        DrawBlockIon(f, a);
    }
}

}  // namespace engine
