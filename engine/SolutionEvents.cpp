// The reaction events in solution: copper plating out on iron, zinc
// dissolving in acid with hydrogen formed, and an anion and a cation
// precipitating together.
#include "engine/Activation.h"
#include "engine/Blocks.h"
#include "engine/Events.h"
#include "engine/Numeric.h"
#include "engine/Steps.h"
#include "window/Reaccions.h"

namespace engine {

using sim::f32;
using sim::i16;

namespace {

constexpr i16 NoCell = 999;
const tk::Rgb kCopper{255, 210, 220};

// The plate ball under ion p that can still react, or NoCell. An ion beside
// the plate bounces; an ion over a ball that has reacted passes on unchanged.
i16 BareBallUnder(window::Reaccions& f, const i16& p) {
    sim::SimulationState& s = f.sim;
    const i16 column = sim::Int((s.posX[p] - s.latticeOriginX) / s.plateDiameter);
    const i16 row = sim::Int((s.posZ[p] - s.latticeOriginZ) / s.plateDiameter);
    if (column < 0 || column > s.plateSide - 1 || row < 0 || row > s.plateSide - 1) {
        s.velY[p] = -s.velY[p];
        s.bounced = sim::True;
        return NoCell;
    }
    const i16 d = i16(s.plateSide * row + column);
    if (f.AtomB[d].tag == "3") return NoCell;
    return d;
}

// Whether ion p over a bare ball has the energy towards the plate to react;
// without it, it bounces off.
bool ActivatedOnPlate(sim::SimulationState& s, const i16& p) {
    if (Activated(s, FloorEnergy(s, p))) return true;
    s.velY[p] = -s.velY[p];
    s.bounced = sim::True;
    return false;
}

void Resize(tk::Shape& shape, f32 size) {
    shape.width = size;
    shape.height = size;
}

}  // namespace

void EventFeCuSO4(window::Reaccions& f, const sim::i16& p) {
    sim::SimulationState& s = f.sim;
    const i16 d = BareBallUnder(f, p);
    if (d == NoCell) return;
    if (!ActivatedOnPlate(s, p)) return;

    s.plateCellList[s.countCuAtoms] = d;
    s.countCuAtoms = i16(s.countCuAtoms + 1);
    s.countFe2 = i16(s.countFe2 + 1);
    s.countCu2 = i16(s.countCu2 - 1);

    tk::Shape& ball = f.AtomB[d];
    tk::Shape& ion = f.AtomC[p];
    ball.tag = "3";
    ion.tag = "3";
    ball.fillColor = kCopper;
    s.atoms[AtomKind::B].top[d] = s.atoms[AtomKind::B].top[d] - s.plateBallSize[d] * 0.5f;

    // Redraw the coated balls from the highest index to the lowest, so the
    // nearest ones end in front.
    const i16 n = s.countCuAtoms;
    for (i16 i = 0; i < n; ++i) s.orderList[i] = s.plateCellList[i];
    SortList(s, n);
    for (i16 i = i16(n - 1); i >= 0; --i) {
        const i16 b = s.shuffledList[i];
        ShowPlateBall(f, b);
        tk::Shape& coated = f.AtomB[b];
        coated.visible = false;
        coated.zOrder(0);
        coated.visible = true;
    }

    // The copper ion stays in the solution as an iron(II) ion.
    ion.fillColor = s.colorPink;
    Resize(ion, s.baseDiameter * 0.83f);

    WriteCounters(f);
}

void EventZnHCl(window::Reaccions& f, const sim::i16& p) {
    sim::SimulationState& s = f.sim;
    const i16 d = BareBallUnder(f, p);
    if (d == NoCell) return;

    // Any other free hydrogen ion in the container will do; the last one found wins.
    const f32 contact = 2 * s.atoms[AtomKind::B].radius[0];
    i16 mate = -1;
    for (i16 j = 0; j < s.nAtomC; ++j) {
        if (j == p || f.AtomC[j].tag == "3") continue;
        PairDistance(s, p, j);
        s.contactRatio = s.pairDistance / contact;
        if (s.contactRatio > 0 && s.contactRatio <= 100.0f) mate = j;
    }
    if (mate < 0) return;
    if (!ActivatedOnPlate(s, p)) return;

    tk::Shape& ball = f.AtomB[d];
    tk::Shape& ion = f.AtomC[p];
    tk::Shape& other = f.AtomC[mate];
    ball.tag = "3";
    ion.tag = "3";
    other.tag = "3";
    s.plateCellList[s.countH2] = d;

    // The ion stays in the solution as a zinc ion.
    ion.fillColor = s.colorPink;
    Resize(ion, s.baseDiameter * 0.74f);

    // The dissolved ball and the other ion become the two atoms of a hydrogen
    // molecule where the reaction took place; the step lets it rise.
    s.molDone[mate] = sim::True;
    for (tk::Shape* atom : {&ball, &other}) {
        atom->visible = false;
        atom->fillColor = f.Caja->backColor;
        Resize(*atom, s.baseDiameter * 0.37f);
    }
    s.atoms[AtomKind::C].x[mate] = s.atoms[AtomKind::C].x[p];
    s.atoms[AtomKind::C].y[mate] = s.atoms[AtomKind::C].y[p];
    s.atoms[AtomKind::C].z[mate] = s.atoms[AtomKind::C].z[p];

    s.countHplus = i16(s.countHplus - 2);
    s.countH2 = i16(s.countH2 + 1);
    s.countZn2 = i16(s.countZn2 + 1);
    WriteCounters(f);
}

void EventDoubleDisplacement(window::Reaccions& f, const sim::i16& p) {
    sim::SimulationState& s = f.sim;
    const i16 b = i16(p - s.nAtomA);
    const i16 first = i16(s.nAtomA + s.nAtomB);
    const i16 end = i16(first + s.nAtomC);
    // Every free cation touching the anion precipitates with it; the last is
    // its partner. The anion leaves the solution once, however many cations
    // it takes along.
    bool anionCounted = false;
    for (i16 j = first; j < end; ++j) {
        if (s.molDone[j] != 0) continue;
        const i16 c = i16(j - first);
        PairDistance(s, p, j);
        s.contactRatio = s.pairDistance / (s.molRadius[j] + s.molRadius[p]);
        if (!(s.contactRatio > 0 && s.contactRatio <= 1.0f)) continue;
        // Ions in solution do not collide: a pair without the energy passes on.
        if (!Activated(s, PairEnergy(s, p, j))) continue;

        // The cation is set against the anion, one anion radius to its right.
        s.atoms[AtomKind::C].x[c] = s.atoms[AtomKind::B].x[b] + s.atoms[AtomKind::B].radius[0];
        s.atoms[AtomKind::C].y[c] = s.atoms[AtomKind::B].y[b];
        s.atoms[AtomKind::C].z[c] = s.atoms[AtomKind::B].z[b];
        f.AtomB[b].tag = "1";
        f.AtomC[c].tag = "1";
        s.molDone[p] = sim::True;
        s.molDone[j] = sim::True;
        s.partner[p] = j;
        if (!anionCounted) {
            s.dissolvedB = i16(s.dissolvedB - 1);
            s.precipitatedB = i16(s.precipitatedB + 1);
            anionCounted = true;
        }
        s.dissolvedC = i16(s.dissolvedC - 1);
        s.precipitatedC = i16(s.precipitatedC + 1);
        WriteCounters(f);
    }
}

}  // namespace engine
