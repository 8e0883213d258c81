/*
 * Builds the starting population of a run. PopulationSetUp clears the shared counts, lets the
 * catalogue entry of the current reaction run its own set-up, then draws the result and starts
 * counters, legend, conditions and recording. The set-ups in solution choose their counts, create
 * and dress the atoms, call PrepareBodies and finally place the ions. Bodies are numbered
 * consecutively across the kinds, so the offsets given to PlaceIons must follow the same counts as
 * the total given to PrepareBodies.
 */
#include "reactions/Population.h"

#include "drawing/CAtom.h"
#include "engine/Counting.h"
#include "engine/Events.h"
#include "engine/Kinetics.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "engine/Traces.h"
#include "reactions/Catalogue.h"
#include "reactions/GasSetUp.h"
#include "reactions/Legend.h"
#include "reactions/Options.h"
#include "reactions/PopulationFrame.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace reactions {

namespace {

// One ion per body: bodies offset..offset+count-1 draw members 0..count-1 of the kind;
// each gets its speed, its own radius as extent, a random place, and its atom the centre.
void PlaceIons(window::Reaccions& f, AtomKind kind, sim::i16 offset, sim::i16 count) {
    // PrepareBodies must have run before, since it fills the speed urn and reseeds the generator.
    // Body p and atom i are different indices: with an offset of 50, atom 0 of the kind is body
    // 50.
    sim::SimulationState& s = f.sim;
    sim::AtomTables& k = s.atoms[kind];
    for (sim::i16 i = 0; i < count; ++i) {
        const sim::i16 p = sim::i16(offset + i);
        engine::DrawSpeed(s, p);
        const sim::f32 r = k.radius[i];
        s.molRadius[p] = r;
        PlaceFreeBody(s, p, r);
        k.x[i] = s.posX[p];
        k.y[i] = s.posY[p];
        k.z[i] = s.posZ[p];
    }
}

// Iron in copper(II) sulphate, or zinc in hydrochloric acid: a plate and two kinds of ion.
void SetUpDisplacement(window::Reaccions& f, bool copper) {
    // Half of the particle number goes to each kind of ion: 100 particles give 50 C atoms as
    // bodies 0 to 49 and 50 D atoms as bodies 50 to 99. The plate's B atoms are not among these
    // bodies.
    sim::SimulationState& s = f.sim;
    const double d0 = s.baseDiameter;
    const sim::i16 n = s.nReactionParticles;

    // The diameter has to be set before the call, because BuildMetalPlate works out from it how
    // many atoms fit on a side.
    s.plateDiameter = sim::f32(d0 * (copper ? 1.16 : 1.25));
    BuildMetalPlate(f);

    s.nAtomC = sim::CInt(n / 2.0);
    MakeAtoms(f, AtomKind::C, s.nAtomC, sim::f32(d0 * (copper ? 0.96 : 0.37)), s.colorOrange,
              s.colorBorder);
    if (copper) {
        // The counters start with all C ions still dissolved and no product. They are taken from
        // nAtomC, so they must be set after it.
        s.countFe2 = 0;
        s.countCuAtoms = 0;
        s.countCu2 = s.nAtomC;
    } else {
        s.countHplus = s.nAtomC;
        s.countH2 = 0;
        s.countZn2 = 0;
    }
    s.nAtomD = s.nAtomC;
    MakeAtoms(f, AtomKind::D, s.nAtomD, sim::f32(d0 * (copper ? 2.15 : 1.81)), s.colorSky,
              s.colorBorder);

    PrepareBodies(f, sim::i16(2 * s.nAtomC), 0.9f);
    PlaceIons(f, AtomKind::C, 0, s.nAtomC);
    PlaceIons(f, AtomKind::D, s.nAtomC, s.nAtomD);

    if (copper) {
    } else {
    }
}

// Two dissolved salts: sodium, the anion, the cation of the precipitate and nitrate.
void SetUpTwoSalts(window::Reaccions& f, bool sulphate) {
    sim::SimulationState& s = f.sim;
    const double d0 = s.baseDiameter;
    const sim::i16 n = s.nReactionParticles;
    // k is the number of formula units per salt. With sulphate there are two A and two D for each
    // B and C, six ions in all, which keeps the charges balanced: 144 particles give 48, 24, 24
    // and 48. Without it there are four ions per set, so 144 gives 36 of each.
    const sim::i16 k = sim::CInt(n / (sulphate ? 6.0 : 4.0));

    s.nAtomA = sulphate ? sim::i16(2 * k) : k;
    MakeAtoms(f, AtomKind::A, s.nAtomA, sim::f32(d0 * 0.98), s.colorOrange, s.colorBorder);
    s.nAtomB = k;
    // Dissolved plus precipitated equals the number of ions of the kind, and at the start
    // everything is dissolved.
    s.dissolvedB = s.nAtomB;
    s.precipitatedB = 0;
    MakeAtoms(f, AtomKind::B, s.nAtomB, sim::f32(d0 * (sulphate ? 2.15 : 1.81)), s.colorSky,
              s.colorBorder);
    s.nAtomC = k;
    s.dissolvedC = s.nAtomC;
    s.precipitatedC = 0;
    MakeAtoms(f, AtomKind::C, s.nAtomC, sim::f32(d0 * (sulphate ? 1.35 : 1.26)), s.colorPink,
              s.colorBorder);
    s.nAtomD = sulphate ? sim::i16(2 * k) : k;
    MakeAtoms(f, AtomKind::D, s.nAtomD, sim::f32(d0 * 1.88), s.colorBlue, s.colorBorder);

    // The total must be the sum of the four counts, and the offsets below are its partial sums, so
    // that no two ions share a body.
    PrepareBodies(f, sim::i16(s.nAtomA + s.nAtomB + s.nAtomC + s.nAtomD), 0.9f);
    PlaceIons(f, AtomKind::A, 0, s.nAtomA);
    PlaceIons(f, AtomKind::B, s.nAtomA, s.nAtomB);
    PlaceIons(f, AtomKind::C, sim::i16(s.nAtomA + s.nAtomB), s.nAtomC);
    PlaceIons(f, AtomKind::D, sim::i16(s.nAtomA + s.nAtomB + s.nAtomC), s.nAtomD);
}

}  // namespace

void SetUpFeCuSO4(window::Reaccions& f) {
    SetUpDisplacement(f, true);
}
void SetUpZnHCl(window::Reaccions& f) {
    SetUpDisplacement(f, false);
}
void SetUpNaClAgNO3(window::Reaccions& f) {
    SetUpTwoSalts(f, false);
}
void SetUpNa2SO4BaNO32(window::Reaccions& f) {
    SetUpTwoSalts(f, true);
}

void CreateAtoms(window::Reaccions& f, AtomKind kind, sim::i16 count) {
    drawing::CAtom().Crea_Atoms(f, kind, count);
}

void MakeAtoms(window::Reaccions& f, AtomKind kind, sim::i16 count, sim::f32 diameter, tk::Rgb fill,
               tk::Rgb border) {
    // The members must exist before they can be given a size and colours.
    CreateAtoms(f, kind, count);
    drawing::CAtom().Propietats_Atoms(f, kind, diameter, count, fill.r, fill.g, fill.b, border.r,
                                      border.g, border.b);
}

void BuildMetalPlate(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // An odd number of atoms a side, so that the plate has a middle atom; 21 at most.
    sim::i16 side = sim::Int(s.boxWidth / s.plateDiameter);
    // A box 20.6 plate atoms wide gives 20, lowered to 19; one 25.3 wide gives 25, then cut to 21,
    // which is itself odd.
    if (side % 2 == 0) side = sim::i16(side - 1);
    if (side > 21) side = 21;
    s.plateSide = side;

    s.nAtomB = sim::i16(side * side);
    MakeAtoms(f, AtomKind::B, s.nAtomB, s.plateDiameter, kPlateFill, kPlateBorder);

    // The width the plate does not fill is shared between both sides to centre it. This comes
    // after MakeAtoms because the origin also uses the radius of the B atoms.
    const sim::f32 w = s.boxWidth - side * s.plateDiameter;
    s.latticeOriginX = w / 2 + (s.atoms[AtomKind::B].radius[0] * 0.5f + s.boxLeftInset);
    s.latticeOriginY = s.backDy + s.boxTopInset + s.boxHeight - 2 * s.atoms[AtomKind::B].radius[0];
    s.latticeOriginZ = w / 4;
    engine::LayoutPlate(f, s.plateSide, 1.0f, 2 * s.atoms[AtomKind::B].radius[0]);
}

// Call this after the counts are known and before any body is placed.
void PrepareBodies(window::Reaccions& f, sim::i16 nMolecules, sim::f32 bondFactor) {
    f.sim.nMolecules = nMolecules;
    f.sim.bondFactor = bondFactor;
    engine::FillSpeedUrn(f.sim);
    tk::random().reseedFromClock();
}

void PlaceFreeBody(sim::SimulationState& s, sim::i16 p, sim::f32 r) {
    // The three numbers are drawn in separate statements so that x, y and z take them in a fixed
    // order; inside one expression the order could vary.
    const sim::f32 u1 = tk::random().next();
    const sim::f32 u2 = tk::random().next();
    const sim::f32 u3 = tk::random().next();
    // The centre keeps a distance r from both walls: with a width of 1000, r = 50 and u1 = 0.5 it
    // lies 450 + 50 = 500 from the inset. The box must be wider than 2r.
    s.posX[p] = sim::Int((s.boxWidth - 2 * r) * u1) + s.boxLeftInset + r;
    s.posY[p] = sim::Int((s.boxHeight - 2 * r) * u2) + s.boxTopInset + r;
    s.posZ[p] = sim::Int((s.boxDepth - 2 * r) * u3) + r;
}

void PopulationSetUp(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    // Counts of arrays the reaction does not use stay 0, so no scan reaches removed members.
    s.nAtomA = s.nAtomB = s.nAtomC = s.nAtomD = 0;
    s.releaseOwed = 0;
    s.encountersReacted = s.encountersTurnedBack = 0;
    // With a code that is not in the catalogue no set-up runs and the counts stay 0.
    if (const Reaction* r = Find(s.reactionCode)) r->setUp(f);
    // Seen at once, frozen or not: the first tick would otherwise be the first picture.
    if (const engine::Rules* rules = engine::RulesOf(s.reactionCode)) {
        rules->draw(f);
        f.shpCara[0].zOrder(0);
    }
    // Counters come after the set-up because their first texts are written from the counts it has
    // set.
    engine::StartCounters(f);
    ShowSpeciesLegend(f);
    // This must precede StartRecording, since it stores the conditions text that belongs to the
    // recorded run.
    ShowConditions(f);
    // Every run is recorded from its start.
    engine::StartRecording(f);
    engine::ClearTraces(f);
}

}  // namespace reactions
