// The steps of the four gas-phase reactions: one pass over the molecules per
// tick, with the pair tests, the walls, the re-orientation after a bounce and
// the drawing of each molecule's atoms.
#include <algorithm>
#include <cmath>

#include "engine/Activation.h"
#include "engine/Blocks.h"
#include "engine/Events.h"
#include "engine/Kinetics.h"
#include "engine/Numeric.h"
#include "engine/Pairs.h"
#include "engine/Steps.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace engine {

using sim::i16;

namespace {

// One axis of a wall step: reverse at a bound reached before the move, move,
// then clamp into [lo, hi].
void WallAxis(float& p, float& v, float lo, float hi, i16& bounced) {
    if (lo >= p) {
        v = -v;
        bounced = sim::True;
    }
    if (!(hi > p)) {
        v = -v;
        bounced = sim::True;
    }
    p += v;
    if (lo > p) p = lo;
    if (!(hi >= p)) p = hi;
}

// Walls of an oxygen molecule above the iron plate. The bottom is the
// reacting surface: a molecule that reaches it is handed to the reaction
// event, which decides whether it reacts or bounces.
void FeOWalls(window::Reaccions& f, const i16& a) {
    sim::SimulationState& s = f.sim;
    const double rA = s.atoms[AtomKind::A].radius[0], ix = s.boxLeftInset, iy = s.boxTopInset;
    WallAxis(s.posX[a], s.velX[a], float(ix + 2 * rA), float(ix + s.boxWidth - 4 * rA), s.bounced);

    const float top = float(4 * rA + iy);
    const float surface = float(s.boxHeight + iy - rA - 0.7 * s.oxideDiameter);
    float& y = s.posY[a];
    if (top >= y) {
        s.velY[a] = -s.velY[a];
        s.bounced = sim::True;
    }
    if (!(surface > y)) ReactionEvent(f, a);
    y += s.velY[a];
    if (top > y) y = top;
    if (!(surface >= y)) y = surface;

    WallAxis(s.posZ[a], s.velZ[a], float(2 * rA), float(s.boxDepth - 2 * rA), s.bounced);
}

// After a bounce off a wall or the plate: a new axis, and with the
// activation energy a new speed of the gas's distribution at the run's
// temperature, so that the walls keep the gas at that temperature while
// fast molecules are used up by the reaction.
void AfterWall(sim::SimulationState& s, const i16& m) {
    Reorient(s, m);
    if (s.activationOn) RedrawSpeed(s, m);
}

// Screen place of a single atom drawn from its molecule's own centre, with
// radius and extent r; the kind's centre tables are left alone.
void ProjectFromCentre(sim::SimulationState& s, const i16& b, float r, float& left, float& top) {
    const double g = double(s.posZ[b]) / (s.boxDepth - r);
    left = float(g * s.obliqueLength * std::cos(double(s.obliqueAngle)) + (s.posX[b] - r));
    top = float(s.posY[b] - r + s.backDy - g * s.obliqueLength * std::sin(double(s.obliqueAngle)));
}

}  // namespace

void StepFeO(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const float rA = s.atoms[AtomKind::A].radius[0];
    const i16 n = s.nMolecules;
    // Two oxygen molecules touch at 0.9 of four atom radii.
    // Above the ambient temperature a pair may also meet in the tick ahead.
    const float reach = Reach(0.9 * 4 * rA) + Sweep(s);
    BuildPairGrid(s, reach);
    for (i16 a = 0; a < n; ++a) {
        if (s.molTable(a, 0) >= 2) continue;
        // Against every later molecule, whatever its state.
        NearPairs(
            s, a, i16(a + 1), n, reach, i16(n - 1), [](i16) { return true; },
            [&](i16 b) {
                PairDistance(s, a, b);
                s.contactRatio = s.pairDistance / (4 * rA);
                return Meets(s, a, b, 0.9f, 4 * rA);
            },
            [&](i16 b) {
                CollisionResponse(s, a, b);
                return Pair::Moved;
            });
        s.bounced = sim::False;
        FeOWalls(f, a);
        if (s.bounced) AfterWall(s, a);
        Refile(s, a);
        if (s.molTable(a, 0) >= 2) continue;  // settled on the plate in this tick

        const i16 k1 = s.molTable(a, 1), k2 = s.molTable(a, 2);
        PlaceAtomPair(s, a, AtomKind::A, k1, AtomKind::A, k2, rA, 2 * rA);
        ProjectAtom(f, AtomKind::A, k1, rA, 2 * rA);
        ProjectAtom(f, AtomKind::A, k2, rA, 2 * rA);
        for (i16 k : {k1, k2}) {
            tk::Shape& atom = f.AtomA[k];
            atom.zOrder(0);
            atom.visible = true;
        }
    }
    s.pairGrid.retire();
}

void StepNH3(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const float rA = s.atoms[AtomKind::A].radius[0], rB = s.atoms[AtomKind::B].radius[0];
    const i16 n = s.nMolecules;
    // The event measures the pairs, against the widest molecule of the pass.
    float widest = 0;
    for (i16 m = 0; m < n; ++m) widest = std::max(widest, s.molRadius[m]);
    BuildPairGrid(s, Reach(0.9 * 4 * widest));
    s.pairGrid.widest = widest;
    s.pairGrid.top[0] = s.pairGrid.top[1] = i16(n - 1);
    for (i16 a = 0; a < n; ++a) {
        if (s.molTable(a, 0) >= 2) continue;
        ReactionEvent(f, a);  // the reaction and this reaction's collisions
        // Two molecules of ammonia made: wider than before.
        s.pairGrid.widest = std::max(s.pairGrid.widest, s.molRadius[a]);
        s.bounced = sim::False;
        const float e = s.molRadius[a];
        WallStep(s, a, e, e, e, e, e, e);
        if (s.bounced) AfterWall(s, a);
        Refile(s, a);

        const bool nitrogenSlot = s.nAtomA * 0.5 > double(a);
        if (s.molTable(a, 0) == 0) {
            const AtomKind kind = nitrogenSlot ? AtomKind::A : AtomKind::B;
            const float r = nitrogenSlot ? rA : rB;
            auto& shapes = nitrogenSlot ? f.AtomA : f.AtomB;
            const i16 i1 = s.molTable(a, 1), i2 = s.molTable(a, 2);
            PlaceAtomPair(s, a, kind, i1, kind, i2, r, e);
            ProjectAtom(f, kind, i1, r, e);
            ProjectAtom(f, kind, i2, r, e);
            shapes[i1].visible = true;
            shapes[i2].visible = true;
            continue;
        }

        // An ammonia molecule: the N atom at the centre, the three H atoms
        // placed on the screen around the N shape.
        const i16 nAtom = s.molTable(a, 1);
        s.atoms[AtomKind::A].x[nAtom] = s.posX[a];
        s.atoms[AtomKind::A].y[nAtom] = s.posY[a];
        s.atoms[AtomKind::A].z[nAtom] = s.posZ[a];
        ProjectAtom(f, AtomKind::A, nAtom, rA, e);
        const float left = s.atoms[AtomKind::A].left[nAtom], top = s.atoms[AtomKind::A].top[nAtom];
        const float hLeft[3] = {left - rB, left + 2 * rA - rB, left + rA - rB};
        const float hTop[3] = {top, top, top + 2 * rA - rB};
        tk::Shape& nShape = f.AtomA[nAtom];
        nShape.zOrder(1);
        nShape.visible = true;
        for (int c = 0; c < 3; ++c) {
            const i16 h = s.molTable(a, 2 + c);
            s.atoms[AtomKind::B].left[h] = hLeft[c];
            s.atoms[AtomKind::B].top[h] = hTop[c];
            tk::Shape& hShape = f.AtomB[h];
            hShape.move(hLeft[c], hTop[c]);
            hShape.zOrder(0);
        }
        if (s.bounced) {
            // After a bounce the pyramid shows from another side: one of the
            // three H atoms is hidden (in an H2 slot one time in two).
            for (int c = 2; c <= 4; ++c) f.AtomB[s.molTable(a, c)].visible = true;
            if (nitrogenSlot) {
                const i16 column = i16(sim::Int(tk::random().next() * 3.0) + 2);
                f.AtomB[s.molTable(a, column)].visible = false;
            } else {
                const i16 c = sim::Int(tk::random().next() * 6.0);
                if (c < 3) f.AtomB[s.molTable(a, c + 2)].visible = false;
            }
        }
    }
    s.pairGrid.retire();
}

void StepHI(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const i16 n = s.nMolecules;
    // The event measures the pairs. Exchanges of atoms only swap radii, so no
    // molecule grows beyond two of the widest atom.
    float widest = 0;
    for (i16 m = 0; m < n; ++m)
        widest = std::max({widest, s.atoms[AtomKind::A].radius[m], s.atoms[AtomKind::B].radius[m]});
    BuildPairGrid(s, Reach(0.9 * 4 * widest));
    s.pairGrid.widest = widest;
    for (i16 i = 0; i < n; ++i) {
        ReactionEvent(f, i);  // the exchange of atoms and this reaction's collisions
        s.bounced = sim::False;
        // The radii are the molecule's own: they change when its atoms are exchanged.
        const float e = s.atoms[AtomKind::A].radius[i] + s.atoms[AtomKind::B].radius[i];
        WallStep(s, i, e, e, e, e, e, e);
        if (s.bounced) AfterWall(s, i);
        Refile(s, i);
        PlaceAtomPair(s, i, AtomKind::A, i, AtomKind::B, i, s.atoms[AtomKind::B].radius[i], e);
        ProjectAtom(f, AtomKind::A, i, s.atoms[AtomKind::A].radius[i], e);
        ProjectAtom(f, AtomKind::B, i, s.atoms[AtomKind::B].radius[i], e);
        f.AtomA[i].visible = true;
        f.AtomB[i].visible = true;
    }
    s.pairGrid.retire();
}

void StepHgO(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // One release of two mercury atoms and one oxygen molecule every sixth tick.
    // With the activation energy the pace follows exp(-Ea / RT) instead.
    s.tickCount = i16(s.tickCount + 1);
    bool due = s.tickCount > 5;
    if (s.activationOn) {
        s.releaseOwed += ReleasesPerTick(s);
        due = s.releaseOwed >= 1;
    }
    if (due && s.countHgGas < s.nAtomB) {
        if (s.activationOn) s.releaseOwed -= 1;
        const i16 next = s.countHgGas;
        ReactionEvent(f, next);
    }

    const i16 n = s.nMolecules;
    if (n <= 0) return;
    float widest = 0;
    for (i16 m = 0; m < n; ++m) widest = std::max(widest, s.molRadius[m]);
    BuildPairGrid(s, Reach(2 * widest) + Sweep(s));
    for (i16 b = 0; b < n; ++b) {
        if (s.isSolidBall[b] != 0) continue;  // balls of the solid stay in the lattice
        // Against every molecule, itself and the balls of the solid included.
        NearPairs(
            s, b, 0, n, Reach(s.molRadius[b] + widest) + Sweep(s), i16(n - 1),
            [](i16) { return true; },
            [&](i16 c) {
                PairDistance(s, b, c);
                const float contact = s.molRadius[c] + s.molRadius[b];
                s.contactRatio = s.pairDistance / contact;
                return Meets(s, b, c, 1, contact);
            },
            [&](i16 c) {
                CollisionWithSolid(s, b, c);
                return Pair::Moved;
            });
        s.bounced = sim::False;
        const float e = s.molRadius[b];
        WallStep(s, b, e, e, e, e, e, e);
        if (s.bounced) Reorient(s, b);
        Refile(s, b);

        if (b >= s.nAtomB) {  // an oxygen molecule
            const i16 d = i16(2 * (b - s.nAtomB)), d1 = i16(d + 1);
            PlaceAtomPair(s, b, AtomKind::A, d, AtomKind::A, d1, s.atoms[AtomKind::A].radius[d1],
                          e);
            ProjectAtom(f, AtomKind::A, d, s.atoms[AtomKind::A].radius[d], e);
            f.AtomA[d].visible = true;
            ProjectAtom(f, AtomKind::A, d1, s.atoms[AtomKind::A].radius[d1], e);
            f.AtomA[d1].visible = true;
        } else {  // a mercury atom
            ProjectFromCentre(s, b, e, s.atoms[AtomKind::B].left[b], s.atoms[AtomKind::B].top[b]);
            tk::Shape& atom = f.AtomB[b];
            atom.move(s.atoms[AtomKind::B].left[b], s.atoms[AtomKind::B].top[b]);
            atom.visible = true;
        }
    }
    s.pairGrid.retire();
}

// The draws repeat the placing part of each step for bodies as a set-up
// leaves them: free molecules and atoms, none reacted yet.
void DrawFeO(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const float rA = s.atoms[AtomKind::A].radius[0];
    for (i16 a = 0; a < s.nMolecules; ++a) {
        if (s.molTable(a, 0) >= 2) continue;
        const i16 k1 = s.molTable(a, 1), k2 = s.molTable(a, 2);
        PlaceAtomPair(s, a, AtomKind::A, k1, AtomKind::A, k2, rA, 2 * rA);
        ProjectAtom(f, AtomKind::A, k1, rA, 2 * rA);
        ProjectAtom(f, AtomKind::A, k2, rA, 2 * rA);
        f.AtomA[k1].visible = true;
        f.AtomA[k2].visible = true;
    }
}

void DrawNH3(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const float rA = s.atoms[AtomKind::A].radius[0], rB = s.atoms[AtomKind::B].radius[0];
    for (i16 a = 0; a < s.nMolecules; ++a) {
        if (s.molTable(a, 0) != 0) continue;
        const bool nitrogenSlot = s.nAtomA * 0.5 > double(a);
        const AtomKind kind = nitrogenSlot ? AtomKind::A : AtomKind::B;
        const float r = nitrogenSlot ? rA : rB;
        auto& shapes = nitrogenSlot ? f.AtomA : f.AtomB;
        const i16 i1 = s.molTable(a, 1), i2 = s.molTable(a, 2);
        PlaceAtomPair(s, a, kind, i1, kind, i2, r, s.molRadius[a]);
        ProjectAtom(f, kind, i1, r, s.molRadius[a]);
        ProjectAtom(f, kind, i2, r, s.molRadius[a]);
        shapes[i1].visible = true;
        shapes[i2].visible = true;
    }
}

void DrawHI(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    for (i16 i = 0; i < s.nMolecules; ++i) {
        const float e = s.atoms[AtomKind::A].radius[i] + s.atoms[AtomKind::B].radius[i];
        PlaceAtomPair(s, i, AtomKind::A, i, AtomKind::B, i, s.atoms[AtomKind::B].radius[i], e);
        ProjectAtom(f, AtomKind::A, i, s.atoms[AtomKind::A].radius[i], e);
        ProjectAtom(f, AtomKind::B, i, s.atoms[AtomKind::B].radius[i], e);
        f.AtomA[i].visible = true;
        f.AtomB[i].visible = true;
    }
}

void DrawHgO(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    for (i16 b = 0; b < s.nMolecules; ++b) {
        if (s.isSolidBall[b] != 0) continue;  // the solid is drawn by its own set-up
        const float e = s.molRadius[b];
        if (b >= s.nAtomB) {
            const i16 d = i16(2 * (b - s.nAtomB)), d1 = i16(d + 1);
            PlaceAtomPair(s, b, AtomKind::A, d, AtomKind::A, d1, s.atoms[AtomKind::A].radius[d1],
                          e);
            ProjectAtom(f, AtomKind::A, d, s.atoms[AtomKind::A].radius[d], e);
            ProjectAtom(f, AtomKind::A, d1, s.atoms[AtomKind::A].radius[d1], e);
            f.AtomA[d].visible = true;
            f.AtomA[d1].visible = true;
        } else {
            ProjectFromCentre(s, b, e, s.atoms[AtomKind::B].left[b], s.atoms[AtomKind::B].top[b]);
            f.AtomB[b].move(s.atoms[AtomKind::B].left[b], s.atoms[AtomKind::B].top[b]);
            f.AtomB[b].visible = true;
        }
    }
}

}  // namespace engine
