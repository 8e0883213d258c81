// The set-ups of the gas reactions and of the mercury oxide slab, run from
// their menu commands: counts, bodies, atom placement, lattice and first texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

using sim::i16;

// The main window loaded for n calibrated particles.
struct Window : LoadedWindow {
    explicit Window(int n) : LoadedWindow(1, n) {}
};

// The atoms of a molecule lie on its axis (y counted upwards): the first one
// lead·f behind the centre, the second span·f ahead of the first.
void ExpectOnAxis(const sim::SimulationState& s, i16 p, const sim::F& x1, const sim::F& y1,
                  const sim::F& z1, i16 i1, const sim::F& x2, const sim::F& y2, const sim::F& z2,
                  i16 i2, float lead, float span) {
    const double k = s.bondFactor;
    const double ax = s.dirCosX[p], ay = -s.dirCosY[p], az = s.dirCosZ[p];
    const double tol = 1e-2;
    EXPECT_NEAR(x1[i1], s.posX[p] - lead * k * ax, tol) << "body " << p;
    EXPECT_NEAR(y1[i1], s.posY[p] - lead * k * ay, tol) << "body " << p;
    EXPECT_NEAR(z1[i1], s.posZ[p] - lead * k * az, tol) << "body " << p;
    EXPECT_NEAR(x2[i2], x1[i1] + span * k * ax, tol) << "body " << p;
    EXPECT_NEAR(y2[i2], y1[i1] + span * k * ay, tol) << "body " << p;
    EXPECT_NEAR(z2[i2], z1[i1] + span * k * az, tol) << "body " << p;
}

// A centre placed with extent R lies wholly inside the box, a whole number of
// twips from where it may start.
void ExpectPlacedInside(const sim::SimulationState& s, i16 p, float extent) {
    const double ox = s.posX[p] - s.boxLeftInset - extent;
    const double oy = s.posY[p] - s.boxTopInset - extent;
    const double oz = s.posZ[p] - extent;
    for (double o : {ox, oy, oz}) {
        EXPECT_GE(o, -1e-2) << "body " << p;
        EXPECT_NEAR(o, std::round(o), 1e-2) << "body " << p;
    }
    EXPECT_LE(ox, s.boxWidth - 2 * extent) << "body " << p;
    EXPECT_LE(oy, s.boxHeight - 2 * extent) << "body " << p;
    EXPECT_LE(oz, s.boxDepth - 2 * extent) << "body " << p;
}

TEST(GasSetUp, AmmoniaCountsAndMolecules) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    struct Case {
        int n;
        i16 nitrogenAtoms, molecules;
        const char* total;
    };
    const Case cases[] = {{81, 20, 40, "Molècules presents: 40"},
                          {64, 16, 32, "Molècules presents: 32"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Window w(c.n);
        reactions::MenuItemOf(w.f, "NH3")->onClick();
        const sim::SimulationState& s = w.s;
        const i16 nitrogen = i16(c.nitrogenAtoms / 2);  // N2 molecules
        EXPECT_EQ(s.nAtomA, c.nitrogenAtoms);
        EXPECT_EQ(s.nAtomB, 3 * c.nitrogenAtoms);
        EXPECT_EQ(s.nMolecules, c.molecules);
        EXPECT_FLOAT_EQ(s.bondFactor, 0.85f);
        EXPECT_EQ(s.countN2, nitrogen);
        EXPECT_EQ(s.countH2, 3 * nitrogen);
        EXPECT_EQ(s.countNH3, 0);
        EXPECT_EQ(w.text(0), c.total);
        EXPECT_EQ(w.text(1), "Molècules NH3: 0");
        EXPECT_EQ(w.text(2), "Molècules N2: " + std::to_string(nitrogen));
        EXPECT_EQ(w.text(3), "Molècules H2: " + std::to_string(3 * nitrogen));
        EXPECT_EQ(w.f.AtomA.ubound(), s.nAtomA - 1);
        EXPECT_EQ(w.f.AtomB.ubound(), s.nAtomB - 1);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::A].radius[0], 140 * 0.74f / 2);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::B].radius[0], 140 * 0.37f / 2);
        EXPECT_EQ(w.f.AtomA[0].fillColor, s.colorSky);
        EXPECT_EQ(w.f.AtomB[0].fillColor, s.colorOrange);

        for (i16 p = 0; p < s.nMolecules; ++p) {
            const bool n2 = p < nitrogen;
            const i16 first = n2 ? i16(2 * p) : i16(2 * p - s.nAtomA);
            EXPECT_EQ(s.molTable(p, 0), 0);
            EXPECT_EQ(s.molTable(p, 1), first) << p;
            EXPECT_EQ(s.molTable(p, 2), first + 1) << p;
            const float r =
                n2 ? s.atoms[sim::AtomKind::A].radius[0] : s.atoms[sim::AtomKind::B].radius[0];
            EXPECT_FLOAT_EQ(s.molRadius[p], 2 * r);
            ExpectPlacedInside(s, p, 2 * r);
            if (n2)
                ExpectOnAxis(s, p, s.atoms[sim::AtomKind::A].x, s.atoms[sim::AtomKind::A].y,
                             s.atoms[sim::AtomKind::A].z, first, s.atoms[sim::AtomKind::A].x,
                             s.atoms[sim::AtomKind::A].y, s.atoms[sim::AtomKind::A].z,
                             i16(first + 1), r, 2 * r);
            else
                ExpectOnAxis(s, p, s.atoms[sim::AtomKind::B].x, s.atoms[sim::AtomKind::B].y,
                             s.atoms[sim::AtomKind::B].z, first, s.atoms[sim::AtomKind::B].x,
                             s.atoms[sim::AtomKind::B].y, s.atoms[sim::AtomKind::B].z,
                             i16(first + 1), r, 2 * r);
        }
        if (c.n == 81) {  // the last hydrogen molecule takes the last two atoms
            EXPECT_EQ(s.molTable(10, 1), 0);
            EXPECT_EQ(s.molTable(39, 1), 58);
            EXPECT_EQ(s.molTable(39, 2), 59);
        }
    }
}

TEST(GasSetUp, HydrogenIodideMolecules) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    Window w(81);
    reactions::MenuItemOf(w.f, "HI")->onClick();
    const sim::SimulationState& s = w.s;
    EXPECT_EQ(s.nMolecules, 40);  // round(40.5) goes to the even 40
    EXPECT_EQ(s.nAtomA, 40);
    EXPECT_EQ(s.nAtomB, 40);
    EXPECT_EQ(s.countHI, 40);
    EXPECT_EQ(s.countH2, 0);
    EXPECT_EQ(s.countI2, 0);
    EXPECT_EQ(w.text(0), "Molècules presents: 40");
    EXPECT_EQ(w.text(1), "Molècules HI: 40");
    EXPECT_EQ(w.text(2), "Molècules hidrogen: 0");
    EXPECT_EQ(w.text(3), "Molècules iode: 0");
    EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::A].radius[0], 140 * 1.33f / 2);
    EXPECT_EQ(w.f.AtomA[0].tag, "1");
    EXPECT_EQ(w.f.AtomB[0].tag, "2");
    for (i16 p = 0; p < s.nMolecules; ++p) {
        const float rA = s.atoms[sim::AtomKind::A].radius[p],
                    rB = s.atoms[sim::AtomKind::B].radius[p];
        ExpectPlacedInside(s, p, rA + rB);
        // Iodine rB·f behind the centre, hydrogen rA·f ahead of it.
        ExpectOnAxis(s, p, s.atoms[sim::AtomKind::A].x, s.atoms[sim::AtomKind::A].y,
                     s.atoms[sim::AtomKind::A].z, p, s.atoms[sim::AtomKind::B].x,
                     s.atoms[sim::AtomKind::B].y, s.atoms[sim::AtomKind::B].z, p, rB, rA + rB);
    }
}

TEST(GasSetUp, IronOxideOxygenAbovePlate) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    Window w(81);
    reactions::MenuItemOf(w.f, "FeO")->onClick();
    const sim::SimulationState& s = w.s;
    EXPECT_EQ(s.nMolecules, 40);
    EXPECT_EQ(s.nAtomA, 80);
    EXPECT_EQ(s.molTable(0, 1), 0);
    EXPECT_EQ(s.molTable(0, 2), 40);
    EXPECT_EQ(s.molTable(39, 2), 79);
    EXPECT_EQ(s.countO2, 40);
    EXPECT_EQ(s.countFeO, 0);
    EXPECT_FLOAT_EQ(s.plateDiameter, 140 * 1.16f);
    EXPECT_FLOAT_EQ(s.oxideDiameter, float(140 * 0.8 * 1.4));
    EXPECT_FLOAT_EQ(s.bondFactor, 0.9f);
    EXPECT_EQ(s.nAtomB, s.plateSide * s.plateSide);
    EXPECT_EQ(w.f.AtomA[0].fillColor, s.colorBlue);
    EXPECT_EQ(w.text(0), "Molèc. oxigen inicials: 40");
    EXPECT_EQ(w.text(1), "Molèc. oxigen presents: 40");
    EXPECT_EQ(w.text(2), "Òxid ferrós(FeO) format: 0");
    const float r = s.atoms[sim::AtomKind::A].radius[0];
    for (i16 p = 0; p < s.nMolecules; ++p) {
        EXPECT_EQ(s.molTable(p, 0), 0);
        // x and y within a margin of 2r, depth from 0 with whole twips.
        EXPECT_GE(s.posX[p], s.boxLeftInset + 2 * r - 1e-2);
        EXPECT_LE(s.posX[p], s.boxLeftInset + s.boxWidth - 2 * r);
        EXPECT_GE(s.posY[p], s.boxTopInset + 2 * r - 1e-2);
        EXPECT_LE(s.posY[p], s.boxTopInset + s.boxHeight - 2 * r);
        EXPECT_GE(s.posZ[p], 0);
        EXPECT_LE(s.posZ[p], s.boxDepth - 4 * r);
        EXPECT_EQ(s.posZ[p], std::floor(s.posZ[p]));
        ExpectOnAxis(s, p, s.atoms[sim::AtomKind::A].x, s.atoms[sim::AtomKind::A].y,
                     s.atoms[sim::AtomKind::A].z, p, s.atoms[sim::AtomKind::A].x,
                     s.atoms[sim::AtomKind::A].y, s.atoms[sim::AtomKind::A].z, i16(40 + p), r,
                     2 * r);
        EXPECT_TRUE(w.f.AtomA[p].visible);  // shown at once, before the first tick
    }
}

TEST(GasSetUp, MercuryOxideSlabSides) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    struct Case {
        int n;
        i16 side;
    };
    const Case cases[] = {{64, 7}, {81, 7}, {100, 9}, {169, 11}, {196, 11}, {225, 13}, {400, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        Window w(c.n);
        reactions::MenuItemOf(w.f, "HgO")->onClick();
        const sim::SimulationState& s = w.s;
        const int m = c.side, sites = m * m, units = sites - 1;
        EXPECT_EQ(s.plateSide, m);
        EXPECT_EQ(s.nAtomA, units);
        EXPECT_EQ(s.nAtomB, units);
        EXPECT_EQ(s.nMolecules, units / 2 + units);
        EXPECT_EQ(w.f.AtomA.ubound(), sites - 1);
        EXPECT_EQ(w.f.AtomB.ubound(), sites - 1);
        EXPECT_EQ(w.text(0), "Òxid mercúric(HgO) inicial: " + std::to_string(units));
        EXPECT_EQ(w.text(1), "Òxid mercúric(HgO) present: " + std::to_string(units));
        EXPECT_EQ(w.text(2), "Molècules oxigen (gas): 0");
        EXPECT_EQ(w.text(3), "Àtoms mercuri (gas): 0");
        EXPECT_EQ(s.countHgGas, 0);
        EXPECT_EQ(s.countO2, 0);

        // Every ion shown once except the two of the last site; no gas yet.
        for (int k = 0; k < sites; ++k) {
            EXPECT_EQ(w.f.AtomA[k].visible, k != sites - 1) << k;
            EXPECT_EQ(w.f.AtomB[k].visible, k != sites - 1) << k;
        }
        for (int q = 0; q < 2 * sites; ++q) EXPECT_EQ(s.isSolidBall[q], sim::True) << q;
        EXPECT_EQ(s.isSolidBall[2 * sites], 0);

        // The release order is a permutation of the pairs' first indexes.
        std::vector<int> order, shuffled;
        for (int j = 0; j < units / 2; ++j) {
            EXPECT_EQ(s.orderList[j], 2 * j);
            order.push_back(2 * j);
            shuffled.push_back(s.shuffledList[j]);
        }
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, order);
        for (i16 p = 0; p < s.nMolecules; ++p) EXPECT_NE(s.velX[p], 0.f) << p;
    }
}

TEST(GasSetUp, MercuryOxideLattice) {
    Window w(81);
    reactions::MenuItemOf(w.f, "HgO")->onClick();
    const sim::SimulationState& s = w.s;
    const int m = 7, sites = 49;
    EXPECT_FLOAT_EQ(s.moleculeSize, 175);  // (196 + 154) / 2
    EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::A].radius[0], 98);
    EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::B].radius[0], 77);
    EXPECT_FLOAT_EQ(w.f.AtomA[0].width, 196);
    EXPECT_FLOAT_EQ(w.f.AtomB[0].width, 154);
    EXPECT_EQ(w.f.AtomA[3].fillColor, s.colorSky);
    EXPECT_EQ(w.f.AtomB[3].fillColor, s.colorOrange);

    const float spacing = 166.25f;
    const float w0 = s.boxWidth - m * 175.f;
    EXPECT_FLOAT_EQ(s.latticeOriginX, w0 / 2 + s.boxLeftInset);
    EXPECT_FLOAT_EQ(s.latticeOriginZ, w0 / 2);
    EXPECT_FLOAT_EQ(s.latticeOriginY, s.backDy + s.boxTopInset + s.boxHeight);
    // Oxide of site k at body 49 + k, mercury of site k at body k.
    const int oxide0 = sites;
    EXPECT_FLOAT_EQ(s.posX[oxide0], s.latticeOriginX);
    EXPECT_FLOAT_EQ(s.posY[oxide0], s.latticeOriginY - 2 * 175);  // upper layer
    EXPECT_FLOAT_EQ(s.posZ[oxide0], s.latticeOriginZ);
    EXPECT_NEAR(s.posX[oxide0 + 2] - s.posX[oxide0], 2 * spacing, 1e-2);      // along a row
    EXPECT_NEAR(s.posZ[oxide0 + 2 * m] - s.posZ[oxide0], 2 * spacing, 1e-2);  // two ranks back
    EXPECT_NEAR(s.posY[oxide0 + 1] - s.posY[oxide0], 175, 1e-2);  // odd site: lower layer
    // A mercury ion's box is shifted by 21 so that its centre is on its site.
    EXPECT_NEAR(s.posX[0] - s.posX[oxide0], 21, 1e-2);
    EXPECT_NEAR(s.posZ[0] - s.posZ[oxide0], 21, 1e-2);
    EXPECT_NEAR(s.posY[0] - s.posY[oxide0], 175 + 21, 1e-2);  // site 0 mercury: lower layer
    EXPECT_NEAR(s.posX[1] - s.posX[0], spacing, 1e-2);
}

}  // namespace
