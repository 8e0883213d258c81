// The synthesis events: oxygen settling as iron(II) oxide on the iron plate
// (FeO), and a nitrogen molecule taking three hydrogen molecules to form two
// ammonia molecules (NH3).
#include <cmath>

#include "engine/Activation.h"
#include "engine/Blocks.h"
#include "engine/Events.h"
#include "engine/Numeric.h"
#include "engine/Pairs.h"
#include "engine/Steps.h"
#include "window/Reaccions.h"

namespace engine {

using sim::i16;

namespace {

constexpr double kRadiansPerDegree = 0.017453292;
constexpr i16 kNoCell = 999;
constexpr i16 kNoPartner = 1000;

bool IsOxide(const tk::Shape& ball) {
    return ball.tag == "3";
}

// Raises plate ball k into the oxide film: even balls half a layer, odd balls
// one and a half, which draws the two layers of the film.
void TurnBallIntoOxide(window::Reaccions& f, const i16& k) {
    sim::SimulationState& s = f.sim;
    const double layers = k % 2 == 0 ? 0.5 : 1.5;
    s.plateY[k] = float(s.latticeOriginY - layers * s.oxideDiameter);
    s.atoms[AtomKind::B].left[k] =
        float(s.atoms[AtomKind::B].left[k] + s.baseDiameter * 0.57 / 2.32);
    s.atoms[AtomKind::B].top[k] =
        float(s.plateY[k] - s.plateZ[k] / (s.boxDepth - 2 * s.atoms[AtomKind::B].radius[0]) *
                                s.obliqueLength * std::sin(double(s.obliqueAngle)));
    tk::Shape& ball = f.AtomB[k];
    ball.fillColor = s.colorOrange;
    ball.borderColor = s.colorBorder;
    ball.height = ball.width = float(s.baseDiameter * 0.83);
    ball.move(s.atoms[AtomKind::B].left[k], s.atoms[AtomKind::B].top[k]);
}

}  // namespace

void EventFeO(window::Reaccions& f, const i16& p) {
    sim::SimulationState& s = f.sim;

    // A molecule closer to upright than 45° bounces off the plate.
    const double r = double(s.axisAngle2[p]) * kRadiansPerDegree;
    const double t = std::tan(r);
    if (std::fabs(t) <= 1) {
        s.velY[p] = -s.velY[p];
        s.bounced = sim::True;
        return;
    }

    // The plate cell under the molecule's first oxygen atom.
    const double o = 2 * double(s.atoms[AtomKind::A].radius[0]) * std::cos(r);
    const double shift = t > 0 ? -o : o;
    const float dx = s.posX[p] - s.latticeOriginX;
    const float dz = s.posZ[p] - s.latticeOriginZ;
    const i16 column = sim::Int((dx + shift) / s.plateDiameter);
    const i16 row = sim::Int((dz + shift) / s.plateDiameter);
    const i16 side = s.plateSide;
    const i16 c = i16(side * row + column);

    // Its neighbour under the other atom: along x by the axis's first angle,
    // else along the depth when the axis lies near the floor's depth direction.
    i16 d = kNoCell;
    const float angle1 = s.axisAngle1[p];
    if (angle1 < 60 && column < side - 1) d = i16(c + 1);
    if (angle1 > 120 && column > 0) d = i16(c - 1);
    const float dirZ = s.dirCosZ[p];
    if (d == kNoCell && std::fabs(dirZ) < 0.5f) {
        if (dirZ > 0 && row < side - 1) d = i16(c + side);
        if (dirZ < 0 && row > 0) d = i16(c - side);
    }
    if (column < 0 || column > side - 1 || row < 0 || row > side - 1) d = kNoCell;
    if (d == kNoCell) return;
    if (IsOxide(f.AtomB[c]) || IsOxide(f.AtomB[d])) return;
    // Without the energy towards the plate it bounces off.
    if (!Activated(s, FloorEnergy(s, p))) {
        s.velY[p] = -s.velY[p];
        s.bounced = sim::True;
        return;
    }

    // Both balls become oxide, each carrying one of the molecule's atoms.
    const i16 o1 = s.molTable(p, 1), o2 = s.molTable(p, 2);
    s.settledList[s.nSettled] = c;
    s.nSettled = i16(s.nSettled + 1);
    s.settledList[s.nSettled] = d;
    s.nSettled = i16(s.nSettled + 1);
    s.partner[c] = o1;
    s.partner[d] = o2;
    f.AtomB[c].tag = "3";
    f.AtomB[d].tag = "3";
    s.molTable(p, 0) = 2;
    TurnBallIntoOxide(f, c);
    TurnBallIntoOxide(f, d);

    // Each oxygen atom stands in the column of its own ball at the height of
    // the other ball.
    const double depthSpan = s.boxDepth - 2 * s.atoms[AtomKind::A].radius[0];
    const double across = s.obliqueLength * std::cos(double(s.obliqueAngle));
    const double lift = s.baseDiameter * 0.57 / 2.32;
    s.atoms[AtomKind::A].left[o1] = float(s.plateZ[c] / depthSpan * across + s.plateX[c]);
    s.atoms[AtomKind::A].left[o2] = float(s.plateZ[d] / depthSpan * across + s.plateX[d]);
    s.atoms[AtomKind::A].top[o1] = float(s.atoms[AtomKind::B].top[d] - lift);
    s.atoms[AtomKind::A].top[o2] = float(s.atoms[AtomKind::B].top[c] - lift);
    for (i16 atom : {o1, o2}) {
        tk::Shape& shape = f.AtomA[atom];
        shape.fillColor = s.colorSky;
        shape.borderColor = s.colorBorder;
        shape.height = shape.width = float(s.baseDiameter * 1.4);
        shape.move(s.atoms[AtomKind::A].left[atom], s.atoms[AtomKind::A].top[atom]);
    }
    RestackOxide(f);

    s.countO2 = i16(s.countO2 - 1);
    s.countFeO = i16(s.countFeO + 2);
    WriteCounters(f);
}

void RestackOxide(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // Band by band from the front: each band goes behind the nearer ones.
    const double band = 1.4 * s.baseDiameter;
    const i16 bands = sim::Int(s.boxDepth / band);
    for (i16 i = 0; i <= bands; ++i) {
        const float nearSide = float(2 * i * band);
        const float farSide = float(2 * (i + 1) * band);
        for (i16 j = 0; j < s.nSettled; ++j) {
            const i16 k = s.settledList[j];
            if (!(nearSide < s.plateZ[k] && s.plateZ[k] <= farSide)) continue;
            tk::Shape& ball = f.AtomB[k];
            ball.move(s.atoms[AtomKind::B].left[k], s.atoms[AtomKind::B].top[k]);
            ball.zOrder(1);
            const i16 o = s.partner[k];
            tk::Shape& oxygen = f.AtomA[o];
            oxygen.move(s.atoms[AtomKind::A].left[o], s.atoms[AtomKind::A].top[o]);
            oxygen.zOrder(1);
        }
    }
    // The bare plate behind all oxide.
    for (i16 i = 0; i < s.nAtomB; ++i)
        if (!IsOxide(f.AtomB[i])) f.AtomB[i].zOrder(1);
}

void EventNH3(window::Reaccions& f, const i16& p) {
    sim::SimulationState& s = f.sim;
    const i16 n = s.nMolecules;

    // The highest molecule the pass still measures, by state: -1 for none
    // (only a live grid needs it; states only rise during a tick).
    sim::PairGrid& grid = s.pairGrid;
    auto highest = [&](int which, auto admits) -> i16 {
        if (!grid.live()) return -1;
        i16& t = grid.top[which];
        while (t >= 0 && !admits(t)) t = i16(t - 1);
        return t;
    };
    auto unreacted = [&](i16 j) { return s.molTable(j, 0) == 0; };
    auto inPlay = [&](i16 j) { return s.molTable(j, 0) < 2; };
    auto contact = [&](i16 j) {
        PairDistance(s, p, j);
        s.contactRatio = s.pairDistance / (2 * s.molRadius[j] + 2 * s.molRadius[p]);
        return s.contactRatio;
    };

    // An unreacted nitrogen molecule looks for three hydrogen molecules close by.
    i16 slot[3] = {kNoPartner, kNoPartner, kNoPartner};
    int k = 0;
    if (s.molTable(p, 0) == 0 && p < s.nAtomA / 2.0) {
        NearPairs(
            s, p, sim::CInt(s.nAtomA / 2.0), n, Reach(4.0 * (s.molRadius[p] + grid.widest)),
            highest(0, unreacted), unreacted,
            [&](i16 j) {
                const float r = contact(j);
                return r > 0 && r <= 2;
            },
            [&](i16 j) {
                slot[k++] = j;
                return k < 3 ? Pair::Stays : Pair::Stop;
            });
    }

    // The energy of the encounter: the nitrogen molecule's with each of the three.
    if (k == 3 && Activated(s, PairEnergy(s, p, slot[0]) + PairEnergy(s, p, slot[1]) +
                                   PairEnergy(s, p, slot[2]))) {
        // N2 + 3 H2 -> 2 NH3: p keeps one nitrogen atom and takes both atoms of
        // h1 and the first of h2; h0 takes the other nitrogen atom, keeps its
        // own two hydrogen atoms and takes the second atom of h2.
        const i16 h0 = slot[0], h1 = slot[1], h2 = slot[2];
        const i16 secondN = s.molTable(p, 2);
        const i16 firstN = i16(2 * p);
        const float extent = s.atoms[AtomKind::A].radius[0] + s.atoms[AtomKind::B].radius[0];

        s.molTable(p, 0) = 1;
        s.molTable(p, 1) = firstN;
        s.molTable(p, 2) = s.molTable(h1, 1);
        s.molTable(p, 3) = s.molTable(h1, 2);
        s.molTable(p, 4) = s.molTable(h2, 1);
        s.posX[p] = s.atoms[AtomKind::A].x[firstN];
        s.posY[p] = s.atoms[AtomKind::A].y[firstN];
        s.posZ[p] = s.atoms[AtomKind::A].z[firstN];
        s.molRadius[p] = extent;

        s.molTable(h0, 0) = 1;
        s.molTable(h0, 3) = s.molTable(h0, 2);
        s.molTable(h0, 2) = s.molTable(h0, 1);
        s.molTable(h0, 1) = secondN;
        s.molTable(h0, 4) = s.molTable(h2, 2);
        s.posX[h0] = s.atoms[AtomKind::A].x[secondN];
        s.posY[h0] = s.atoms[AtomKind::A].y[secondN];
        s.posZ[h0] = s.atoms[AtomKind::A].z[secondN];
        s.molRadius[h0] = extent;

        s.molTable(h1, 0) = 2;
        s.molTable(h2, 0) = 2;
        Refile(s, p);
        Refile(s, h0);

        s.countNH3 = i16(s.countNH3 + 2);
        s.countN2 = i16(s.countN2 - 1);
        s.countH2 = i16(s.countH2 - 3);
        WriteCounters(f);
    }
    // A nitrogen molecule with two or more partners close by makes no
    // collision in this tick.
    if (k >= 2) return;

    NearPairs(
        s, p, i16(p + 1), n, Reach(0.9 * 2 * (s.molRadius[p] + grid.widest)) + Sweep(s),
        highest(1, inPlay), inPlay,
        [&](i16 j) {
            contact(j);
            return Meets(s, p, j, 0.9f, 2 * s.molRadius[j] + 2 * s.molRadius[p]);
        },
        [&](i16 j) {
            CollisionResponse(s, p, j);
            return Pair::Moved;
        });
}

}  // namespace engine
