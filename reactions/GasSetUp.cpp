// The molecule set-ups of the gas reactions: nitrogen and hydrogen (NH3),
// hydrogen iodide (HI) and oxygen above an iron plate (FeO). A body is a
// whole diatomic molecule whose two atoms lie on its axis.
#include "reactions/GasSetUp.h"

#include "engine/Blocks.h"
#include "engine/Kinetics.h"
#include "engine/Numeric.h"
#include "reactions/PopulationFrame.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace reactions {

using sim::i16;

void SetUpNH3(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const i16 n = s.nReactionParticles;

    s.nAtomA = i16(sim::Int(n / 8.0) * 2);  // nitrogen atoms, an even number
    MakeAtoms(f, AtomKind::A, s.nAtomA, float(s.baseDiameter * 0.74), s.colorSky, s.colorBorder);
    s.nAtomB = i16(3 * s.nAtomA);  // hydrogen atoms
    MakeAtoms(f, AtomKind::B, s.nAtomB, float(s.baseDiameter * 0.37), s.colorOrange, s.colorBorder);
    PrepareBodies(f, i16(2 * s.nAtomA), 0.85f);

    // Bodies 0..nAtomA/2-1 are nitrogen molecules, the rest hydrogen molecules;
    // each takes the next two atoms of its array.
    for (i16 p = 0; p < s.nMolecules; ++p) {
        engine::DrawSpeed(s, p);
        const bool nitrogen = s.nAtomA / 2.0 > p;
        const AtomKind kind = nitrogen ? AtomKind::A : AtomKind::B;
        const i16 first = nitrogen ? i16(2 * p) : i16(2 * p - s.nAtomA);
        s.molTable(p, 0) = 0;
        s.molTable(p, 1) = first;
        s.molTable(p, 2) = i16(first + 1);
        const float r = nitrogen ? s.atoms[AtomKind::A].radius[0] : s.atoms[AtomKind::B].radius[0];
        s.molRadius[p] = 2 * r;
        PlaceFreeBody(s, p, s.molRadius[p]);
        engine::PlaceAtomPair(s, p, kind, s.molTable(p, 1), kind, s.molTable(p, 2), r, 2 * r);
    }

    s.countN2 = sim::CInt(s.nAtomA / 2.0);
    s.countH2 = sim::CInt(3.0 * s.nAtomA / 2.0);
    s.countNH3 = 0;
}

void SetUpHI(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const i16 n = s.nReactionParticles;

    s.nAtomA = sim::CInt(n / 2.0);  // iodine atoms
    MakeAtoms(f, AtomKind::A, s.nAtomA, float(s.baseDiameter * 1.33), s.colorSky, s.colorBorder);
    s.nAtomB = sim::CInt(n / 2.0);  // hydrogen atoms
    MakeAtoms(f, AtomKind::B, s.nAtomB, float(s.baseDiameter * 0.37), s.colorOrange, s.colorBorder);
    PrepareBodies(f, sim::CInt(n / 2.0), 0.85f);

    // Molecule p is AtomA(p) and AtomB(p): the iodine atom lies atoms[AtomKind::B].radius·f behind
    // the centre, the hydrogen atom atoms[AtomKind::A].radius·f ahead of it.
    for (i16 p = 0; p < s.nMolecules; ++p) {
        engine::DrawSpeed(s, p);
        const float extent = s.atoms[AtomKind::A].radius[p] + s.atoms[AtomKind::B].radius[p];
        PlaceFreeBody(s, p, extent);
        engine::PlaceAtomPair(s, p, AtomKind::A, p, AtomKind::B, p, s.atoms[AtomKind::B].radius[p],
                              extent);
    }

    s.countH2 = 0;
    s.countI2 = 0;
    s.countHI = s.nMolecules;
}

void SetUpFeO(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;

    s.plateDiameter = float(s.baseDiameter * 1.16);
    s.oxideDiameter = float(s.baseDiameter * 0.8 * 1.4);
    BuildMetalPlate(f);

    // Oxygen molecule p is AtomA(p) and AtomA(nMolecules + p).
    const i16 molecules = sim::Int(s.nRunParticles / 2.0);
    s.nAtomA = i16(2 * molecules);
    MakeAtoms(f, AtomKind::A, s.nAtomA, float(s.baseDiameter * 0.74), s.colorBlue, s.colorBorder);
    PrepareBodies(f, molecules, 0.9f);

    const float r = s.atoms[AtomKind::A].radius[0];
    for (i16 p = 0; p < s.nMolecules; ++p) {
        s.molTable(p, 0) = 0;
        s.molTable(p, 1) = p;
        s.molTable(p, 2) = i16(s.nMolecules + p);
        engine::DrawSpeed(s, p);
        // x and y are not rounded down and depth gets no margin: the tick's
        // walls bring a molecule that starts too near a wall back inside.
        const float u1 = tk::random().next();
        const float u2 = tk::random().next();
        const float u3 = tk::random().next();
        s.posX[p] = (s.boxWidth - 4 * r) * u1 + (2 * r + s.boxLeftInset);
        s.posY[p] = (s.boxHeight - 4 * r) * u2 + (2 * r + s.boxTopInset);
        s.posZ[p] = float(sim::Int((s.boxDepth - 4 * r) * u3));
        engine::PlaceAtomPair(s, p, AtomKind::A, s.molTable(p, 1), AtomKind::A, s.molTable(p, 2), r,
                              2 * r);
    }

    s.countO2 = s.nMolecules;
    s.countFeO = 0;
}

}  // namespace reactions
