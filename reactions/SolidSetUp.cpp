// The mercury(II) oxide set-up: a two-layer slab of oxide and mercury ions on
// the floor of the container, the bodies of the gas it will give off, and the
// random order in which pairs of units are released.
#include <cmath>
#include <memory>

#include "drawing/CSolido.h"
#include "engine/Kinetics.h"
#include "engine/Numeric.h"
#include "reactions/GasSetUp.h"
#include "reactions/PopulationFrame.h"
#include "window/Reaccions.h"

namespace reactions {

using sim::i16;

namespace {
// The slab holds 2 m² balls in tables of 501 cells: m may not exceed 15.
constexpr i16 kLargestSide = 15;
}  // namespace

void SetUpHgO(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    const i16 n = s.nReactionParticles;

    // Sites per edge of each layer: always odd.
    const i16 m0 = sim::CInt(std::sqrt(n / 2.0));
    i16 m = i16(m0 + m0 % 2 + 1);
    if (m > kLargestSide) m = kLargestSide;
    s.plateSide = m;
    const i16 sites = i16(m * m);

    s.nAtomA = sites;
    s.nAtomB = sites;
    CreateAtoms(f, AtomKind::A, sites);
    CreateAtoms(f, AtomKind::B, sites);

    const float dn = float(s.baseDiameter * 1.4);  // oxide ion
    const float dp = float(s.baseDiameter * 1.1);  // mercury ion
    s.atoms[AtomKind::A].radius[0] = dn / 2;
    s.atoms[AtomKind::B].radius[0] = dp / 2;
    // The smaller ion counts at least 0.414 of the oxide ion.
    const float e = float(0.414 * dn) > dp ? float(0.414 * dn) : dp;
    s.moleculeSize = (dn + e) / 2;
    const float adjustX = (dn - e) / 2;
    const float adjustY = (dn - dp) / 2;

    const float w = s.boxWidth - m * s.moleculeSize;
    s.latticeOriginX = w / 2 + s.boxLeftInset;
    s.latticeOriginY = s.backDy + s.boxTopInset + s.boxHeight;
    s.latticeOriginZ = w / 2;

    // Two layers, the chessboard shifted by one site from one to the other.
    const i16 ny = 1;
    const i16 upperParity = 0, lowerParity = 1;
    const tk::Rgb &oxide = s.colorSky, &mercury = s.colorOrange, &border = s.colorBorder;
    auto layer = [&](float yb, const i16& parity) {
        drawing::CSolido solid;
        solid.XB = s.latticeOriginX;
        solid.YB = yb;
        solid.ZB = s.latticeOriginZ;
        solid.Vibracio_Boles(f, dn, dp, adjustX, adjustY, s.nAtomB, m, ny, m, parity, oxide.r,
                             oxide.g, oxide.b, border.r, border.g, border.b, mercury.r, mercury.g,
                             mercury.b, border.r, border.g, border.b);
    };
    layer(s.latticeOriginY - 2 * s.sizeFactor * s.moleculeSize, upperParity);
    layer(s.latticeOriginY - s.sizeFactor * s.moleculeSize, lowerParity);

    // One oxide ion (upper layer) and one mercury ion (lower layer) of the last
    // site leave the slab, so that the oxide ions pair into oxygen molecules.
    f.AtomA[sites - 1].visible = false;
    f.AtomB[sites - 1].visible = false;
    s.nAtomA = i16(sites - 1);
    s.nAtomB = i16(sites - 1);

    // Release order: pairs (2j, 2j + 1) in random order.
    for (i16 h = 0; h < s.nAtomB; h = i16(h + 2)) s.orderList[h / 2] = h;
    engine::ShuffleList(s, sim::CInt(s.nAtomB / 2.0));

    const i16 bodies = sim::CInt(s.nAtomB / 2.0 + s.nAtomB);
    // The balls of the solid have no extent of their own: every run sees the
    // same contact distances, not those an earlier reaction left behind.
    for (i16 p = 0; p < bodies; ++p) s.molRadius[p] = 0;
    PrepareBodies(f, bodies, 0.9f);
    for (i16 p = 0; p < s.nMolecules; ++p) engine::DrawSpeed(s, p);

    s.countHgGas = 0;
    s.countO2 = 0;
}

}  // namespace reactions
