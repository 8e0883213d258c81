// The gas-phase reactions running: the steps, the reaction rules at their
// edges, and long runs whose counters must keep the books after every tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Blocks.h"
#include "engine/Steps.h"
#include "engine/Tick.h"
#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/Language.h"
#include "window/Reaccions.h"

namespace {

using engine::AtomKind;
using sim::i16;

// The main window loaded for n calibrated particles.
struct Window : LoadedWindow {
    explicit Window(int n = 81) : LoadedWindow(1, n) {}
    // Centre, velocity and axis of molecule m.
    void put(i16 m, float x, float y, float z) {
        s.posX[m] = x;
        s.posY[m] = y;
        s.posZ[m] = z;
    }
    void velocity(i16 m, float vx, float vy, float vz) {
        s.velX[m] = vx;
        s.velY[m] = vy;
        s.velZ[m] = vz;
    }
    void axis(i16 m, float ux, float uy, float uz) {
        s.dirCosX[m] = ux;
        s.dirCosY[m] = uy;
        s.dirCosZ[m] = uz;
    }
    float midX() const { return s.boxLeftInset + s.boxWidth / 2; }
    float midY() const { return s.boxTopInset + s.boxHeight / 2; }
    float midZ() const { return s.boxDepth / 2; }
};

// ---- FeO -------------------------------------------------------------------

// An oxygen molecule p of a fresh FeO run lowered onto the plate over cell
// (column, row), tilted by angle2 from the vertical, turned by angle1.
struct FeOPlate : Window {
    FeOPlate() { reactions::MenuItemOf(f, "FeO")->onClick(); }
    double offset(float angle2) const {
        return std::fabs(2.0 * s.atoms[sim::AtomKind::A].radius[0] *
                         std::cos(angle2 * 0.017453292));
    }
    // The centre lies so that the cell is hit only once the atom's offset is taken off.
    void lower(i16 p, int column, int row, float angle2, float angle1, float dirZ = 0.9f) {
        const double pd = s.plateDiameter, o = offset(angle2);
        s.posX[p] = float(s.latticeOriginX + (column + 1) * pd + 0.5 * o);
        s.posZ[p] = float(s.latticeOriginZ + (row + 1) * pd + 0.5 * o);
        s.posY[p] = s.boxHeight + s.boxTopInset;
        s.velY[p] = 7;
        s.axisAngle2[p] = angle2;
        s.axisAngle1[p] = angle1;
        s.dirCosZ[p] = dirZ;
    }
    i16 cell(int column, int row) const { return i16(s.plateSide * row + column); }
};

TEST(FeOEvent, TiltDecidesBetweenBounceAndPlate) {
    struct Case {
        float angle2;
        bool reacts;
    };
    // With the factor 0.017453292, 45° gives a tangent just below 1 and 135°
    // one just beyond -1.
    const Case cases[] = {{44, false}, {45, false}, {46, true},
                          {134, true}, {135, true}, {136, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle2);
        FeOPlate w;
        w.lower(0, 2, 1, c.angle2, 30);
        w.s.bounced = sim::False;
        engine::EventFeO(w.f, 0);
        if (!c.reacts) {
            EXPECT_EQ(w.s.velY[0], -7);
            EXPECT_EQ(w.s.bounced, sim::True);
            EXPECT_EQ(w.s.nSettled, 0);
            EXPECT_EQ(w.s.molTable(0, 0), 0);
            continue;
        }
        // Either side of upright the cell is found one atom offset back in x and z.
        EXPECT_EQ(w.s.velY[0], 7);
        EXPECT_EQ(w.s.bounced, sim::False);
        ASSERT_EQ(w.s.nSettled, 2);
        EXPECT_EQ(w.s.settledList[0], w.cell(2, 1));
        EXPECT_EQ(w.s.settledList[1], w.cell(3, 1));
        EXPECT_EQ(w.s.molTable(0, 0), 2);
    }
}

TEST(FeOEvent, SecondBallBesideTheFirst) {
    struct Case {
        float angle1, dirZ;
        bool lastColumn, firstColumn;
        int expected;  // offset of the second ball from the first, 0 for none
    };
    const int side = FeOPlate().s.plateSide;
    const Case cases[] = {
        {30, 0.9f, false, false, 1},       // along x to the right
        {150, 0.9f, false, false, -1},     // along x to the left
        {30, 0.9f, true, false, 0},        // no right-hand neighbour on the last column
        {30, 0.3f, true, false, side},     // then along the depth, backwards
        {90, 0.9f, false, false, 0},       // steep in depth: no neighbour at all
        {90, -0.3f, false, false, -side},  // along the depth, forwards
        {150, 0.3f, false, true, side},    // no left-hand neighbour on column 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle1 << " " << c.dirZ << " " << c.lastColumn);
        FeOPlate w;
        const int column = c.lastColumn ? side - 1 : c.firstColumn ? 0 : 3;
        w.lower(0, column, 2, 70, c.angle1, c.dirZ);
        engine::EventFeO(w.f, 0);
        EXPECT_EQ(w.s.velY[0], 7);  // never reversed here
        if (c.expected == 0) {
            EXPECT_EQ(w.s.nSettled, 0);
            EXPECT_EQ(w.s.molTable(0, 0), 0);
            EXPECT_EQ(w.s.countO2, w.s.nMolecules);
            continue;
        }
        ASSERT_EQ(w.s.nSettled, 2);
        EXPECT_EQ(w.s.settledList[0], w.cell(column, 2));
        EXPECT_EQ(w.s.settledList[1], w.cell(column, 2) + c.expected);
    }
}

TEST(FeOEvent, OxideFilmOnTwoBalls) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    FeOPlate w;
    sim::SimulationState& s = w.s;
    ASSERT_GT(s.plateSide, 10 % s.plateSide + 1);
    const int column = 10 % s.plateSide, row = 10 / s.plateSide;
    w.lower(0, column, row, 70, 30);
    const float left10 = s.atoms[sim::AtomKind::B].left[10],
                left11 = s.atoms[sim::AtomKind::B].left[11];
    engine::EventFeO(w.f, 0);

    const double lift = 140 * 0.57 / 2.32, ox = s.oxideDiameter;
    const i16 o1 = s.molTable(0, 1), o2 = s.molTable(0, 2);
    EXPECT_EQ(s.partner[10], o1);
    EXPECT_EQ(s.partner[11], o2);
    // The even ball rises half a layer, the odd one one and a half.
    EXPECT_FLOAT_EQ(s.plateY[10], float(s.latticeOriginY - 0.5 * ox));
    EXPECT_FLOAT_EQ(s.plateY[11], float(s.latticeOriginY - 1.5 * ox));
    EXPECT_NEAR(s.atoms[sim::AtomKind::B].left[10], left10 + lift, 1e-3);
    EXPECT_NEAR(s.atoms[sim::AtomKind::B].left[11], left11 + lift, 1e-3);
    for (int k : {10, 11}) {
        const tk::Shape& ball = w.f.AtomB[k];
        EXPECT_EQ(ball.tag, "3");
        EXPECT_EQ(ball.fillColor, s.colorOrange);
        EXPECT_FLOAT_EQ(ball.width, float(140 * 0.83));
        EXPECT_FLOAT_EQ(ball.left, s.atoms[sim::AtomKind::B].left[k]);
        EXPECT_FLOAT_EQ(ball.top, s.atoms[sim::AtomKind::B].top[k]);
        const double g = s.plateZ[k] / (s.boxDepth - 2 * s.atoms[sim::AtomKind::B].radius[0]);
        EXPECT_NEAR(s.atoms[sim::AtomKind::B].top[k],
                    s.plateY[k] - g * s.obliqueLength * std::sin(s.obliqueAngle), 1e-2);
    }
    // Each oxygen atom in its own ball's column, at the other ball's height.
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].top[o1], s.atoms[sim::AtomKind::B].top[11] - lift, 1e-2);
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].top[o2], s.atoms[sim::AtomKind::B].top[10] - lift, 1e-2);
    const double g10 = s.plateZ[10] / (s.boxDepth - 2 * s.atoms[sim::AtomKind::A].radius[0]);
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].left[o1],
                g10 * s.obliqueLength * std::cos(s.obliqueAngle) + s.plateX[10], 1e-2);
    for (i16 o : {o1, o2}) {
        const tk::Shape& atom = w.f.AtomA[o];
        EXPECT_EQ(atom.fillColor, s.colorSky);
        EXPECT_FLOAT_EQ(atom.width, float(140 * 1.4));
        EXPECT_FLOAT_EQ(atom.left, s.atoms[sim::AtomKind::A].left[o]);
        EXPECT_FLOAT_EQ(atom.top, s.atoms[sim::AtomKind::A].top[o]);
    }
    EXPECT_EQ(s.nSettled, 2);
    EXPECT_EQ(s.countO2, s.nMolecules - 1);
    EXPECT_EQ(s.countFeO, 2);
    EXPECT_EQ(w.text(1), "Molèc. oxigen presents: " + std::to_string(s.nMolecules - 1));
    EXPECT_EQ(w.text(2), "Òxid ferrós(FeO) format: 2");

    // A second molecule over the same two balls finds them oxide already.
    w.lower(1, column, row, 70, 30);
    engine::EventFeO(w.f, 1);
    EXPECT_EQ(s.nSettled, 2);
    EXPECT_EQ(s.molTable(1, 0), 0);
    EXPECT_EQ(s.countFeO, 2);
    EXPECT_EQ(s.velY[1], 7);
}

TEST(FeOEvent, DeeperOxideLiesBehind) {
    FeOPlate w;
    const int back = w.s.plateSide - 1;
    w.lower(0, 1, 0, 70, 30);     // the front row
    w.lower(1, 1, back, 70, 30);  // the back row, settled later
    engine::EventFeO(w.f, 0);
    engine::EventFeO(w.f, 1);
    ASSERT_EQ(w.s.nSettled, 4);
    const tk::Shape &nearBall = w.f.AtomB[w.cell(1, 0)], &farBall = w.f.AtomB[w.cell(1, back)];
    const tk::Shape& farOxygen = w.f.AtomA[w.s.partner[w.cell(1, back)]];
    EXPECT_GT(farBall.zIndex(), nearBall.zIndex());
    EXPECT_GT(farOxygen.zIndex(), nearBall.zIndex());
    int frontmostBare = 1 << 30;
    for (i16 i = 0; i < w.s.nAtomB; ++i)
        if (w.f.AtomB[i].tag != "3") frontmostBare = std::min(frontmostBare, w.f.AtomB[i].zIndex());
    for (int j = 0; j < 4; ++j)
        EXPECT_LT(w.f.AtomB[w.s.settledList[j]].zIndex(), frontmostBare) << j;
}

TEST(FeOStep, PairRespondsWithinNineTenthsOfContact) {
    struct Case {
        float apart;  // in oxygen radii; contact at 4
        bool responds;
    };
    const Case cases[] = {{3.5f, true}, {3.7f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.apart);
        FeOPlate w;
        w.s.nMolecules = 2;
        const float rA = w.s.atoms[sim::AtomKind::A].radius[0];
        w.put(0, w.midX(), w.midY(), w.midZ());
        w.put(1, w.midX() + c.apart * rA, w.midY(), w.midZ());
        w.velocity(0, 5, 0, 0);
        w.velocity(1, -3, 2, 1);
        engine::StepFeO(w.f);
        EXPECT_EQ(w.s.velX[0], c.responds ? -3 : 5);
        EXPECT_EQ(w.s.velY[0], c.responds ? 2 : 0);
        EXPECT_EQ(w.s.velX[1], c.responds ? 5 : -3);
        EXPECT_TRUE(w.f.AtomA[0].visible);
    }
}

TEST(FeOStep, SettledMoleculeIsNotRedrawn) {
    FeOPlate w;
    w.s.nMolecules = 1;
    w.lower(0, 2, 1, 70, 30);
    w.velocity(0, 0, 7, 0);
    for (i16 o : {w.s.molTable(0, 1), w.s.molTable(0, 2)}) w.f.AtomA[o].visible = false;
    engine::StepFeO(w.f);
    ASSERT_EQ(w.s.molTable(0, 0), 2);
    for (i16 o : {w.s.molTable(0, 1), w.s.molTable(0, 2)}) {
        EXPECT_FLOAT_EQ(w.f.AtomA[o].left, w.s.atoms[sim::AtomKind::A].left[o]);
        EXPECT_FLOAT_EQ(w.f.AtomA[o].top, w.s.atoms[sim::AtomKind::A].top[o]);
        EXPECT_FALSE(w.f.AtomA[o].visible);  // the step never showed this molecule
    }
}

// ---- NH3 -------------------------------------------------------------------

// A fresh NH3 run with every molecule out of play but nitrogen molecule 0, its
// neighbour 1 at collision distance and the first `hydrogens` hydrogen
// molecules at partner distance.
struct NH3Cluster : Window {
    static constexpr i16 firstH2 = 10;  // at 81 particles: bodies 0..9 are N2
    explicit NH3Cluster(int hydrogens) {
        reactions::MenuItemOf(f, "NH3")->onClick();
        for (i16 p = 0; p < s.nMolecules; ++p) s.molTable(p, 0) = 2;
        s.molTable(0, 0) = s.molTable(1, 0) = 0;
        put(0, midX(), midY(), midZ());
        put(1, midX() + 300, midY(), midZ());  // 300 / 414 of the N2 contact distance
        velocity(0, 5, 0, 0);
        velocity(1, -5, 1, 0);
        // 450 from molecule 0: within twice the H2 + N2 contact distance, not colliding.
        const float offsets[4][3] = {{0, 450, 0}, {0, -450, 0}, {0, 0, 450}, {0, 0, -450}};
        for (int h = 0; h < hydrogens; ++h) {
            const i16 j = i16(firstH2 + h);
            s.molTable(j, 0) = 0;
            put(j, midX() + offsets[h][0], midY() + offsets[h][1], midZ() + offsets[h][2]);
        }
    }
};

TEST(NH3Event, PartnersNearbyDecide) {
    struct Case {
        int hydrogens;
        bool reacts, collides;
    };
    const Case cases[] = {
        {0, false, true}, {1, false, true}, {2, false, false}, {3, true, false}, {4, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hydrogens);
        NH3Cluster w(c.hydrogens);
        engine::EventNH3(w.f, 0);
        EXPECT_EQ(w.s.molTable(0, 0), c.reacts ? 1 : 0);
        EXPECT_EQ(w.s.velX[0], c.collides ? -5 : 5);
        EXPECT_EQ(w.s.velX[1], c.collides ? 5 : -5);
        EXPECT_EQ(w.s.countNH3, c.reacts ? 2 : 0);
    }
}

TEST(NH3Event, NitrogenAndThreeHydrogensGiveTwoAmmonia) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    NH3Cluster w(4);
    sim::SimulationState& s = w.s;
    const std::string before = w.text(0);
    engine::EventNH3(w.f, 0);
    // The three of lowest index react: 10 becomes the second NH3, 11 and 12 leave.
    const int p[5] = {1, 0, 2, 3, 4};   // N atom 0; H atoms 2, 3 of body 11, 4 of body 12
    const int h0[5] = {1, 1, 0, 1, 5};  // N atom 1; its own H atoms 0, 1 and 5 of body 12
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(s.molTable(0, c), p[c]) << c;
        EXPECT_EQ(s.molTable(10, c), h0[c]) << c;
    }
    EXPECT_EQ(s.molTable(11, 0), 2);
    EXPECT_EQ(s.molTable(12, 0), 2);
    EXPECT_EQ(s.molTable(13, 0), 0);
    // Each ammonia molecule is centred on its nitrogen atom.
    EXPECT_EQ(s.posX[0], s.atoms[sim::AtomKind::A].x[0]);
    EXPECT_EQ(s.posY[0], s.atoms[sim::AtomKind::A].y[0]);
    EXPECT_EQ(s.posZ[0], s.atoms[sim::AtomKind::A].z[0]);
    EXPECT_EQ(s.posX[10], s.atoms[sim::AtomKind::A].x[1]);
    EXPECT_EQ(s.posY[10], s.atoms[sim::AtomKind::A].y[1]);
    EXPECT_EQ(s.posZ[10], s.atoms[sim::AtomKind::A].z[1]);
    EXPECT_FLOAT_EQ(s.molRadius[0],
                    s.atoms[sim::AtomKind::A].radius[0] + s.atoms[sim::AtomKind::B].radius[0]);
    EXPECT_FLOAT_EQ(s.molRadius[10],
                    s.atoms[sim::AtomKind::A].radius[0] + s.atoms[sim::AtomKind::B].radius[0]);
    EXPECT_EQ(before, "Molècules presents: 40");
    EXPECT_EQ(w.text(0), "Molècules presents: 38");
    EXPECT_EQ(w.text(1), "Molècules NH3: 2");
    EXPECT_EQ(w.text(2), "Molècules N2: 9");
    EXPECT_EQ(w.text(3), "Molècules H2: 27");
}

TEST(NH3Step, AmmoniaShowsTwoOrThreeHydrogensAfterBounces) {
    NH3Cluster w(3);
    sim::SimulationState& s = w.s;
    engine::EventNH3(w.f, 0);
    ASSERT_EQ(s.molTable(10, 0), 1);
    const float rA = s.atoms[sim::AtomKind::A].radius[0], rB = s.atoms[sim::AtomKind::B].radius[0];
    auto shownH = [&](i16 m) {
        int n = 0;
        for (int c = 2; c <= 4; ++c) n += w.f.AtomB[s.molTable(m, c)].visible;
        return n;
    };
    int seen[2][4] = {};  // [slot][visible H]
    for (int t = 0; t < 60; ++t) {
        // Both ammonia molecules on the left wall: each bounces in this step.
        for (i16 m : {i16(0), i16(10)}) {
            w.put(m, s.boxLeftInset + s.molRadius[m], w.midY(), w.midZ() + (m ? 400 : -400));
            w.velocity(m, -3, 0, 0);
        }
        engine::StepNH3(w.f);
        ++seen[0][shownH(0)];
        ++seen[1][shownH(10)];
    }
    EXPECT_EQ(seen[0][2], 60);  // an N2 slot always hides one of the three
    EXPECT_EQ(seen[1][0] + seen[1][1], 0);
    EXPECT_GT(seen[1][2], 0);  // an H2 slot hides one half of the time
    EXPECT_GT(seen[1][3], 0);

    // The three H atoms sit on the screen around the N shape, in front of it.
    const i16 n = s.molTable(0, 1);
    const float left = s.atoms[sim::AtomKind::A].left[n], top = s.atoms[sim::AtomKind::A].top[n];
    const float hLeft[3] = {left - rB, left + 2 * rA - rB, left + rA - rB};
    const float hTop[3] = {top, top, top + 2 * rA - rB};
    EXPECT_TRUE(w.f.AtomA[n].visible);
    for (int c = 0; c < 3; ++c) {
        const tk::Shape& h = w.f.AtomB[s.molTable(0, 2 + c)];
        EXPECT_FLOAT_EQ(h.left, hLeft[c]);
        EXPECT_FLOAT_EQ(h.top, hTop[c]);
        EXPECT_LT(h.zIndex(), w.f.AtomA[n].zIndex());
    }
    EXPECT_EQ(s.atoms[sim::AtomKind::A].x[n], s.posX[0]);
}

// ---- HI --------------------------------------------------------------------

TEST(HIEvent, ExchangeOnlyAtomToAtom) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    enum Meeting { SideBySide, HeadToTail, HydrogenWithHI };
    struct Case {
        Meeting meeting;
        bool exchanges;
    };
    const Case cases[] = {{SideBySide, true}, {HeadToTail, false}, {HydrogenWithHI, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.meeting));
        Window w;
        reactions::MenuItemOf(w.f, "HI")->onClick();
        sim::SimulationState& s = w.s;
        s.nMolecules = 2;
        const float rI = s.atoms[sim::AtomKind::A].radius[0],
                    rH = s.atoms[sim::AtomKind::B].radius[0], e = rI + rH;
        // Molecule 0 along +x; molecule 1 beside it (parallel) or ahead of it (turned round).
        w.put(0, w.midX(), w.midY(), w.midZ());
        w.axis(0, 1, 0, 0);
        if (c.meeting == HeadToTail) {
            w.put(1, w.midX() + 200, w.midY(), w.midZ());
            w.axis(1, -1, 0, 0);
        } else {
            w.put(1, w.midX(), w.midY() + 200, w.midZ());  // 200 / 238 of the contact
            w.axis(1, 1, 0, 0);
        }
        for (i16 m : {i16(0), i16(1)}) {
            engine::PlaceAtomPair(s, m, AtomKind::A, m, AtomKind::B, m, rH, e);
            s.axisAngle1[m] = 100;
        }
        if (c.meeting == HydrogenWithHI) w.f.AtomA[1].tag = w.f.AtomB[1].tag;  // already H2
        w.velocity(0, 5, 0, 0);
        w.velocity(1, -5, 1, 0);
        engine::EventHI(w.f, 0);

        EXPECT_EQ(s.velX[0], c.exchanges ? 5 : -5);  // a collision swaps the velocities
        EXPECT_EQ(s.countHI, c.exchanges ? 38 : 40);
        EXPECT_EQ(s.countH2, c.exchanges ? 1 : 0);
        EXPECT_EQ(s.countI2, c.exchanges ? 1 : 0);
        if (!c.exchanges) continue;

        // Molecule 0 is I2, molecule 1 H2, each with a new axis from its first angle - 90°.
        EXPECT_EQ(w.f.AtomB[0].tag, w.f.AtomA[0].tag);
        EXPECT_EQ(w.f.AtomB[0].fillColor, s.colorSky);
        EXPECT_FLOAT_EQ(w.f.AtomB[0].width, 2 * rI);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::B].radius[0], rI);
        EXPECT_EQ(w.f.AtomA[1].tag, w.f.AtomB[1].tag);
        EXPECT_EQ(w.f.AtomA[1].fillColor, s.colorOrange);
        EXPECT_FLOAT_EQ(w.f.AtomA[1].width, 2 * rH);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::A].radius[1], rH);
        EXPECT_NE(w.f.AtomA[0].tag, w.f.AtomA[1].tag);
        for (i16 m : {i16(0), i16(1)}) {
            EXPECT_FLOAT_EQ(s.axisAngle1[m], 10);
            const double k = s.bondFactor, b = s.atoms[sim::AtomKind::B].radius[m],
                         a = s.atoms[sim::AtomKind::A].radius[m];
            EXPECT_NEAR(s.atoms[sim::AtomKind::A].x[m], s.posX[m] - b * k * s.dirCosX[m], 1e-2);
            EXPECT_NEAR(s.atoms[sim::AtomKind::A].y[m], s.posY[m] + b * k * s.dirCosY[m], 1e-2);
            EXPECT_NEAR(s.atoms[sim::AtomKind::B].z[m],
                        s.atoms[sim::AtomKind::A].z[m] + (a + b) * k * s.dirCosZ[m], 1e-2);
        }
        EXPECT_EQ(w.text(0), "Molècules presents: 2");  // the bodies of this run
        EXPECT_EQ(w.text(1), "Molècules HI: 38");
        EXPECT_EQ(w.text(2), "Molècules hidrogen: 1");
        EXPECT_EQ(w.text(3), "Molècules iode: 1");
    }
}

// ---- HgO -------------------------------------------------------------------

TEST(HgOStep, OneReleaseEverySixthTick) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    Window w;
    reactions::MenuItemOf(w.f, "HgO")->onClick();
    sim::SimulationState& s = w.s;
    w.f.cronoStart = 123;
    const i16 first = s.shuffledList[0], second = s.shuffledList[1];
    for (int t = 1; t <= 5; ++t) engine::AnimationTick(w.f);
    EXPECT_EQ(s.countHgGas, 0);
    EXPECT_EQ(s.isSolidBall[first], sim::True);
    engine::AnimationTick(w.f);
    EXPECT_EQ(s.countHgGas, 2);
    EXPECT_EQ(s.countO2, 1);
    EXPECT_EQ(s.tickCount, 0);
    EXPECT_EQ(s.isSolidBall[first], 0);
    EXPECT_EQ(s.isSolidBall[first + 1], 0);
    EXPECT_EQ(s.isSolidBall[first / 2 + s.nAtomB], 0);
    EXPECT_EQ(s.isSolidBall[second], sim::True);
    // A mercury atom is drawn from its own centre with its extent as radius.
    const tk::Shape& hg = w.f.AtomB[first];
    const double e = s.molRadius[first], g = s.posZ[first] / (s.boxDepth - e);
    EXPECT_TRUE(hg.visible);
    EXPECT_NEAR(hg.left, g * s.obliqueLength * std::cos(s.obliqueAngle) + s.posX[first] - e, 1e-2);
    EXPECT_NEAR(hg.top,
                s.posY[first] - e + s.backDy - g * s.obliqueLength * std::sin(s.obliqueAngle),
                1e-2);
    EXPECT_EQ(w.text(1), "Òxid mercúric(HgO) present: 46");
    EXPECT_EQ(w.text(2), "Molècules oxigen (gas): 1");
    EXPECT_EQ(w.text(3), "Àtoms mercuri (gas): 2");
    for (int t = 1; t <= 5; ++t) engine::AnimationTick(w.f);
    EXPECT_EQ(s.countHgGas, 2);
    engine::AnimationTick(w.f);
    EXPECT_EQ(s.countHgGas, 4);
    EXPECT_EQ(s.isSolidBall[second], 0);
    // Until every unit is released, then no more.
    for (int t = 0; t < 6 * 22; ++t) engine::AnimationTick(w.f);
    EXPECT_EQ(s.countHgGas, s.nAtomB);
    for (int t = 0; t < 30; ++t) engine::AnimationTick(w.f);
    EXPECT_EQ(s.countHgGas, s.nAtomB);
    EXPECT_EQ(s.countO2, s.nAtomB / 2);
    EXPECT_EQ(w.f.cronoStart, 123);  // a release leaves the chronometer alone
}

TEST(HgOEvent, ReleasedGasSizesAndPlace) {
    Window w;
    reactions::MenuItemOf(w.f, "HgO")->onClick();
    sim::SimulationState& s = w.s;
    const i16 m = s.shuffledList[0], q = i16(m / 2 + s.nAtomB);
    const float x = (s.posX[m] + s.posX[m + 1]) / 2, y = (s.posY[m] + s.posY[m + 1]) / 2,
                z = (s.posZ[m] + s.posZ[m + 1]) / 2;
    s.tickCount = 6;
    engine::EventHgO(w.f, 0);
    EXPECT_EQ(s.tickCount, 0);
    EXPECT_EQ(s.posX[q], x);
    EXPECT_EQ(s.posY[q], y);
    EXPECT_EQ(s.posZ[q], z);
    for (int b : {int(m), m + 1}) {
        EXPECT_FLOAT_EQ(s.molRadius[b], float(140 * 0.5 * 1.44));
        EXPECT_FLOAT_EQ(w.f.AtomB[b].width, float(140 * 1.44));
        EXPECT_EQ(w.f.AtomB[b].fillColor, tk::Rgb(200, 210, 220));
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::A].radius[b], float(140 * 0.5 * 0.74));
        EXPECT_FLOAT_EQ(w.f.AtomA[b].width, float(140 * 0.74));
        EXPECT_EQ(w.f.AtomA[b].fillColor, s.colorBlue);
    }
    EXPECT_FLOAT_EQ(s.molRadius[q], float(140 * 0.74));
    const double k = s.bondFactor, lead = s.atoms[sim::AtomKind::A].radius[m + 1],
                 span = s.molRadius[q];
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].x[m], x - lead * k * s.dirCosX[q], 1e-2);
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].y[m], y + lead * k * s.dirCosY[q], 1e-2);
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].z[m + 1],
                s.atoms[sim::AtomKind::A].z[m] + span * k * s.dirCosZ[q], 1e-2);
    EXPECT_NEAR(s.atoms[sim::AtomKind::A].y[m + 1],
                s.atoms[sim::AtomKind::A].y[m] - span * k * s.dirCosY[q], 1e-2);
}

TEST(HgOStep, GasTurnsBackFromTheSolid) {
    Window w;
    reactions::MenuItemOf(w.f, "HgO")->onClick();
    sim::SimulationState& s = w.s;
    engine::EventHgO(w.f, 0);
    const i16 b = s.shuffledList[0];
    // A ball of the solid that has not been released, moved in the table to
    // the middle of the box with the gas atom touching it.
    i16 ball = 0;
    while (s.isSolidBall[ball] != sim::True) ++ball;
    w.put(ball, w.midX(), w.midY(), w.midZ());
    w.put(b, w.midX() + 40, w.midY(), w.midZ());
    w.velocity(b, 3, 4, 5);
    const float ux = s.dirCosX[b], ballLeft = w.f.AtomB[ball].left;
    // Everything else far away from the two.
    for (i16 p = 0; p < s.nMolecules; ++p)
        if (p != b && p != ball && s.isSolidBall[p] == 0) w.put(p, w.midX(), w.midY(), 0);
    s.tickCount = 0;
    engine::StepHgO(w.f);
    EXPECT_EQ(s.velX[b], -3);
    EXPECT_EQ(s.velY[b], -4);
    EXPECT_EQ(s.velZ[b], -5);
    EXPECT_EQ(s.dirCosX[b], ux);  // no new axis
    EXPECT_EQ(s.posX[ball], w.midX());
    EXPECT_EQ(s.isSolidBall[ball], sim::True);
    EXPECT_EQ(w.f.AtomB[ball].left, ballLeft);
}

// ---- Long runs ---------------------------------------------------------------

bool Finite(float v) {
    return std::isfinite(v);
}

// After every tick: the books of the reaction, the counter texts, the moving
// centres inside their walls and nothing not a number.
void CheckTick(const Window& w, int tick) {
    const sim::SimulationState& s = w.s;
    const window::Reaccions& f = w.f;
    const std::string& code = s.reactionCode;
    // The label in the interface's language, as the counter box writes it.
    auto text = [](const char* label, long v) {
        return tk::translate("engine::Counters", label) + window::Reaccions::numberText(v);
    };
    // Bounds rounded to single precision, as the walls take them.
    auto within = [&](i16 m, float x0, float x1, float y0, float y1, float z0, float z1) {
        const float x = s.posX[m], y = s.posY[m], z = s.posZ[m];
        EXPECT_TRUE(x >= x0 && x <= x1 && y >= y0 && y <= y1 && z >= z0 && z <= z1)
            << code << " tick " << tick << " body " << m << " at " << x << ", " << y << ", " << z
            << " bounds x " << x0 << ".." << x1 << " y " << y0 << ".." << y1 << " z " << z0 << ".."
            << z1;
    };
    const double ix = s.boxLeftInset, iy = s.boxTopInset;
    auto inside = [&](i16 m, float e) {
        within(m, float(ix + e), float(ix + s.boxWidth - e), float(iy + e),
               float(iy + s.boxHeight - e), e, float(double(s.boxDepth) - e));
    };
    for (i16 m = 0; m < s.nMolecules; ++m) {
        ASSERT_TRUE(Finite(s.posX[m]) && Finite(s.posY[m]) && Finite(s.posZ[m]) &&
                    Finite(s.velX[m]) && Finite(s.velY[m]) && Finite(s.velZ[m]) &&
                    Finite(s.dirCosX[m]) && Finite(s.dirCosY[m]) && Finite(s.dirCosZ[m]))
            << code << " tick " << tick << " body " << m;
    }
    auto shapesFinite = [&](const tk::ControlArray<tk::Shape>& shapes, i16 n) {
        for (i16 i = 0; i < n; ++i)
            ASSERT_TRUE(Finite(shapes[i].left) && Finite(shapes[i].top)) << code << " " << i;
    };
    shapesFinite(f.AtomA, s.nAtomA);
    shapesFinite(f.AtomB, s.nAtomB);

    if (code == "NH3") {
        int n2 = 0, h2 = 0, nh3 = 0;
        for (i16 m = 0; m < s.nMolecules; ++m) {
            const i16 state = s.molTable(m, 0);
            const bool nSlot = m < s.nAtomA / 2;
            n2 += state == 0 && nSlot;
            h2 += state == 0 && !nSlot;
            nh3 += state == 1;
            if (state < 2) {
                inside(m, s.molRadius[m]);
            }
        }
        EXPECT_EQ(2 * s.countN2 + s.countNH3, s.nAtomA) << tick;
        EXPECT_EQ(2 * s.countH2 + 3 * s.countNH3, s.nAtomB) << tick;
        EXPECT_EQ(n2, s.countN2) << tick;
        EXPECT_EQ(h2, s.countH2) << tick;
        EXPECT_EQ(nh3, s.countNH3) << tick;
        EXPECT_EQ(w.text(0), text("Molècules presents:", s.countN2 + s.countNH3 + s.countH2));
        EXPECT_EQ(w.text(1), text("Molècules NH3:", s.countNH3));
        EXPECT_EQ(w.text(2), text("Molècules N2:", s.countN2));
        EXPECT_EQ(w.text(3), text("Molècules H2:", s.countH2));
    } else if (code == "HI") {
        int hi = 0;
        for (i16 m = 0; m < s.nMolecules; ++m) {
            hi += f.AtomA[m].tag != f.AtomB[m].tag;
            inside(m, s.atoms[sim::AtomKind::A].radius[m] + s.atoms[sim::AtomKind::B].radius[m]);
        }
        EXPECT_EQ(s.countHI + 2 * s.countH2, s.nMolecules) << tick;
        EXPECT_EQ(s.countHI + 2 * s.countI2, s.nMolecules) << tick;
        EXPECT_EQ(hi, s.countHI) << tick;
        EXPECT_EQ(w.text(0), text("Molècules presents:", s.nMolecules));
        EXPECT_EQ(w.text(1), text("Molècules HI:", s.countHI));
        EXPECT_EQ(w.text(2), text("Molècules hidrogen:", s.countH2));
        EXPECT_EQ(w.text(3), text("Molècules iode:", s.countI2));
    } else if (code == "FeO") {
        int settled = 0;
        const float rA = s.atoms[sim::AtomKind::A].radius[0];
        // The bottom is the reacting surface just above the plate.
        const float surface = float(double(s.boxHeight) + iy - rA - 0.7 * s.oxideDiameter);
        for (i16 m = 0; m < s.nMolecules; ++m) {
            if (s.molTable(m, 0) == 2) {
                ++settled;
                continue;
            }
            // The set-up may start a molecule nearer a wall: the first tick brings it in.
            if (tick > 0)
                within(m, float(ix + 2 * rA), float(ix + s.boxWidth - 4 * rA), float(iy + 4 * rA),
                       surface, 2 * rA, float(double(s.boxDepth) - 2 * rA));
        }
        int oxide = 0;
        for (i16 i = 0; i < s.nAtomB; ++i) oxide += f.AtomB[i].tag == "3";
        EXPECT_EQ(s.countO2 + s.countFeO / 2, s.nMolecules) << tick;
        EXPECT_EQ(settled, s.countFeO / 2) << tick;
        EXPECT_EQ(oxide, s.countFeO) << tick;
        EXPECT_EQ(s.nSettled, s.countFeO) << tick;
        EXPECT_EQ(w.text(0), text("Molèc. oxigen inicials:", s.nMolecules));
        EXPECT_EQ(w.text(1), text("Molèc. oxigen presents:", s.countO2));
        EXPECT_EQ(w.text(2), text("Òxid ferrós(FeO) format:", s.countFeO));
    } else if (code == "HgO") {
        int free = 0;
        for (i16 m = 0; m < s.nMolecules; ++m) {
            if (s.isSolidBall[m] != 0) continue;
            ++free;
            inside(m, s.molRadius[m]);
        }
        EXPECT_EQ(s.countHgGas, 2 * s.countO2) << tick;
        EXPECT_EQ(s.countHgGas, std::min(2 * (tick / 6), int(s.nAtomB))) << tick;
        EXPECT_EQ(free, s.countHgGas + s.countO2) << tick;
        EXPECT_EQ(w.text(0), text("Òxid mercúric(HgO) inicial:", s.nAtomB));
        EXPECT_EQ(w.text(1), text("Òxid mercúric(HgO) present:", s.nAtomB - s.countHgGas));
        EXPECT_EQ(w.text(2), text("Molècules oxigen (gas):", s.countO2));
        EXPECT_EQ(w.text(3), text("Àtoms mercuri (gas):", s.countHgGas));
    }
}

struct LongRun {
    const char* name;
    const char* code;
    int particles, ticks;
};
// A failure names its run as the test name does.
void PrintTo(const LongRun& r, std::ostream* os) {
    *os << r.name;
}

class GasLongRun : public ::testing::TestWithParam<LongRun> {};

TEST_P(GasLongRun, CountersKeepTheBooks) {
    const LongRun& run = GetParam();
    Window w(run.particles);
    reactions::MenuItemOf(w.f, run.code)->onClick();
    CheckTick(w, 0);
    for (int t = 1; t <= run.ticks && !HasFatalFailure(); ++t) {
        engine::AnimationTick(w.f);
        CheckTick(w, t);
        if (HasFailure()) break;  // one tick's report is enough
    }
    // The reaction got going: its counts are no longer those of the run start.
    const sim::Recorder& r = w.s.recorder;
    EXPECT_FALSE(std::equal(r.first(), r.first() + r.values(), r.latest()));
}

INSTANTIATE_TEST_SUITE_P(
    Gas, GasLongRun,
    ::testing::Values(LongRun{"FeO81", "FeO", 81, 3000}, LongRun{"FeO400", "FeO", 400, 1000},
                      LongRun{"NH381", "NH3", 81, 3000}, LongRun{"NH3400", "NH3", 400, 1000},
                      LongRun{"HI81", "HI", 81, 3000}, LongRun{"HI400", "HI", 400, 1000},
                      LongRun{"HgO81", "HgO", 81, 3000}, LongRun{"HgO400", "HgO", 400, 700}),
    [](const ::testing::TestParamInfo<LongRun>& info) { return std::string(info.param.name); });

}  // namespace
