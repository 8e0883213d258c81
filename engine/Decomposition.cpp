// The decomposition events: two hydrogen iodide molecules that meet atom to
// atom exchange atoms into H2 and I2 (HI); the mercury(II) oxide slab gives
// off two mercury atoms and one oxygen molecule at a time (HgO).
#include <cmath>

#include "engine/Activation.h"
#include "engine/Blocks.h"
#include "engine/Events.h"
#include "engine/Kinetics.h"
#include "engine/Numeric.h"
#include "engine/Pairs.h"
#include "engine/Steps.h"
#include "window/Reaccions.h"

namespace engine {

using sim::i16;

namespace {

float Distance(const sim::F& x, const sim::F& y, const sim::F& z, const i16& a, const i16& b) {
    const double dx = double(x[b]) - x[a], dy = double(y[b]) - y[a], dz = double(z[b]) - z[a];
    return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// A molecule that still is hydrogen iodide has atoms of two different kinds.
bool IsHydrogenIodide(window::Reaccions& f, const i16& m) {
    return f.AtomA[m].tag != f.AtomB[m].tag;
}

// Gives the atom shape `to` the size, colour and tag of `from`.
void Dress(tk::Shape& to, float width, float height, tk::Rgb fill, const std::string& tag) {
    to.width = width;
    to.height = height;
    to.fillColor = fill;
    to.tag = tag;
}

// A new axis from the molecule's first angle less 90°, and its atoms placed on it.
void TurnAndPlace(sim::SimulationState& s, const i16& m) {
    SetAxisDirection(s, m, s.axisAngle1[m] - 90);
    PlaceAtomPair(s, m, AtomKind::A, m, AtomKind::B, m, s.atoms[AtomKind::B].radius[m],
                  s.atoms[AtomKind::A].radius[m] + s.atoms[AtomKind::B].radius[m]);
}

// Molecules p and j are in contact: they exchange atoms only when both are
// still HI and meet iodine to iodine and hydrogen to hydrogen; else they collide.
Pair Touch(window::Reaccions& f, const i16& p, const i16& j) {
    sim::SimulationState& s = f.sim;
    const float reach = s.atoms[AtomKind::A].radius[p] + s.atoms[AtomKind::B].radius[p] +
                        s.atoms[AtomKind::A].radius[j] + s.atoms[AtomKind::B].radius[j];
    const float dA =
        Distance(s.atoms[AtomKind::A].x, s.atoms[AtomKind::A].y, s.atoms[AtomKind::A].z, p, j);
    const float dB =
        Distance(s.atoms[AtomKind::B].x, s.atoms[AtomKind::B].y, s.atoms[AtomKind::B].z, p, j);
    // Without the energy along their line of centres they collide as well.
    if (!(IsHydrogenIodide(f, j) && IsHydrogenIodide(f, p) && dA <= reach && dB <= reach) ||
        !Activated(s, PairEnergy(s, p, j))) {
        CollisionResponse(s, p, j);
        return Pair::Moved;
    }

    // p gives its hydrogen atom to j for j's iodine atom: p becomes I2, j H2.
    tk::Shape& hydrogen = f.AtomB[p];
    tk::Shape& iodine = f.AtomA[j];
    const float keptWidth = hydrogen.width, keptHeight = hydrogen.height;
    const tk::Rgb keptFill = hydrogen.fillColor;
    const float keptRadius = s.atoms[AtomKind::B].radius[p];
    const std::string keptTag = hydrogen.tag;  // one character: no allocation

    Dress(hydrogen, iodine.width, iodine.height, iodine.fillColor, iodine.tag);
    s.atoms[AtomKind::B].radius[p] = s.atoms[AtomKind::A].radius[j];
    TurnAndPlace(s, p);

    Dress(iodine, keptWidth, keptHeight, keptFill, keptTag);
    s.atoms[AtomKind::A].radius[j] = keptRadius;
    TurnAndPlace(s, j);

    s.countHI = i16(s.countHI - 2);
    s.countH2 = i16(s.countH2 + 1);
    s.countI2 = i16(s.countI2 + 1);
    WriteCounters(f);
    return Pair::Stays;
}

}  // namespace

void EventHI(window::Reaccions& f, const i16& p) {
    sim::SimulationState& s = f.sim;
    const i16 n = s.nMolecules;
    // Two molecules touch at 0.9 of the sum of their atoms' radii, at most
    // four of the widest atom's.
    // Above the ambient temperature a pair may also meet in the tick ahead.
    const float near = Reach(0.9 * 4 * s.pairGrid.widest) + Sweep(s);
    NearPairs(
        s, p, i16(p + 1), n, near, i16(n - 1), [](i16) { return true; },
        [&](i16 j) {
            PairDistance(s, p, j);
            const float reach = s.atoms[AtomKind::A].radius[p] + s.atoms[AtomKind::B].radius[p] +
                                s.atoms[AtomKind::A].radius[j] + s.atoms[AtomKind::B].radius[j];
            s.contactRatio = s.pairDistance / reach;
            return Meets(s, p, j, 0.9f, reach);
        },
        [&](i16 j) { return Touch(f, p, j); });
}

void EventHgO(window::Reaccions& f, const i16&) {
    sim::SimulationState& s = f.sim;
    if (s.activationOn) s.encountersReacted += 1;
    // A release leaves the chronometer alone: it would otherwise restart at
    // every sixth tick and be useless while this reaction runs.
    s.tickCount = 0;
    const i16 m = s.shuffledList[sim::CInt(s.countHgGas / 2.0)];
    const i16 m1 = i16(m + 1);

    // Two mercury ions become gas atoms.
    for (i16 b : {m, m1}) {
        s.molRadius[b] = float(s.baseDiameter * 0.5 * 1.44);
        tk::Shape& atom = f.AtomB[b];
        atom.height = atom.width = 2 * s.molRadius[b];
        atom.fillColor = tk::Rgb(200, 210, 220);
        s.isSolidBall[b] = 0;
    }

    // Two oxide ions become one oxygen molecule halfway between them.
    const i16 q = i16(sim::CInt(m / 2.0) + s.nAtomB);
    s.atoms[AtomKind::A].radius[m] = float(s.baseDiameter * 0.5 * 0.74);
    s.atoms[AtomKind::A].radius[m1] = s.atoms[AtomKind::A].radius[m];
    for (i16 a : {m, m1}) {
        tk::Shape& atom = f.AtomA[a];
        atom.height = atom.width = 2 * s.atoms[AtomKind::A].radius[a];
        atom.fillColor = s.colorBlue;
    }
    s.molRadius[q] = 2 * s.atoms[AtomKind::A].radius[m];
    s.isSolidBall[q] = 0;
    s.posX[q] = (s.posX[m1] + s.posX[m]) / 2;
    s.posY[q] = (s.posY[m1] + s.posY[m]) / 2;
    s.posZ[q] = (s.posZ[m1] + s.posZ[m]) / 2;
    PlaceAtomPair(s, q, AtomKind::A, m, AtomKind::A, m1, s.atoms[AtomKind::A].radius[m1],
                  s.molRadius[q]);

    s.countHgGas = i16(s.countHgGas + 2);
    s.countO2 = i16(s.countO2 + 1);
    WriteCounters(f);
}

}  // namespace engine
