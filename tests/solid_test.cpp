// The layer of the ionic solid: which ball sits at which site, where, and how it is drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "drawing/CAtom.h"
#include "drawing/CSolido.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "window/Reaccions.h"

namespace {

using sim::i16;

const tk::Rgb kFirstFill{0, 190, 255}, kFirstBorder{0, 0, 255};
const tk::Rgb kSecondFill{255, 100, 0}, kSecondBorder{1, 2, 3};

// A window whose AtomA and AtomB hold 18 hidden members, and a layer origin.
struct Layer {
    TestEnv env;
    window::Reaccions f;
    drawing::CSolido solid;

    Layer() {
        shell::WireMainWindow(f);
        window::StartUpResult p;
        f.load(p);
        sim::SimulationState& s = f.sim;
        s.sizeFactor = 1;
        s.moleculeSize = 175;
        s.boxDepth = 3175;  // the depth span boxDepth - moleculeSize is 3000
        s.obliqueLength = 600;
        s.obliqueAngle = 0.5f;
        for (int i = f.AtomA.ubound(); i > 0; --i) f.AtomA.unload(i);
        for (int i = f.AtomB.ubound(); i > 0; --i) f.AtomB.unload(i);
        drawing::CAtom maker;
        const i16 n = 18;
        maker.Crea_Atoms(f, sim::AtomKind::A, n);
        maker.Crea_Atoms(f, sim::AtomKind::B, n);
        for (int i = 0; i < n; ++i) f.AtomA[i].visible = f.AtomB[i].visible = false;
        solid.XB = 1000;
        solid.YB = 5000;
        solid.ZB = 200;
    }

    // A layer of Nx x Ny x Nz sites, first kind 196 wide, second 154 wide, shifted by 21.
    void lay(i16 nx, i16 ny, i16 nz, i16 ps, i16 nb0 = 9) {
        const float dian = 196, diap = 154, adjust = 21;
        solid.Vibracio_Boles(f, dian, diap, adjust, adjust, nb0, nx, ny, nz, ps, kFirstFill.r,
                             kFirstFill.g, kFirstFill.b, kFirstBorder.r, kFirstBorder.g,
                             kFirstBorder.b, kSecondFill.r, kSecondFill.g, kSecondFill.b,
                             kSecondBorder.r, kSecondBorder.g, kSecondBorder.b);
    }
};

TEST(SolidLayer, SitesAlternateByParity) {
    struct Case {
        i16 ps;
        std::set<int> bodies;  // written: first kind from 9 on, second kind 0..8
    };
    // A 3 x 1 x 3 block with the first kind's bodies from 9.
    const Case cases[] = {{0, {9, 11, 13, 15, 17, 1, 3, 5, 7}},
                          {1, {10, 12, 14, 16, 0, 2, 4, 6, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ps " << c.ps);
        Layer l;
        l.lay(3, 1, 3, c.ps);
        window::Reaccions& f = l.f;
        sim::SimulationState& s = f.sim;
        for (int k = 0; k < 9; ++k) {
            const bool first = k % 2 == c.ps;
            EXPECT_EQ(f.AtomA[k].visible, first) << "AtomA " << k;
            EXPECT_EQ(f.AtomB[k].visible, !first) << "AtomB " << k;
            const tk::Shape& ball = first ? f.AtomA[k] : f.AtomB[k];
            EXPECT_EQ(ball.fillColor, first ? kFirstFill : kSecondFill);
            EXPECT_EQ(ball.borderColor, first ? kFirstBorder : kSecondBorder);
            EXPECT_EQ(ball.width, first ? 196.f : 154.f);
            EXPECT_EQ(ball.height, ball.width);
        }
        for (int q = 0; q < 30; ++q)
            EXPECT_EQ(s.isSolidBall[q], c.bodies.count(q) ? sim::True : sim::False) << "body " << q;
    }
}

TEST(SolidLayer, TwoParitiesPlaceEveryBallOnce) {
    Layer l;
    l.lay(3, 1, 3, 0);
    l.lay(3, 1, 3, 1);
    window::Reaccions& f = l.f;
    const sim::SimulationState& s = f.sim;
    for (int k = 0; k < 9; ++k) {
        // AtomA(k) belongs to body 9 + k, AtomB(k) to body k, whichever layer placed them.
        EXPECT_TRUE(f.AtomA[k].visible);
        EXPECT_TRUE(f.AtomB[k].visible);
        EXPECT_FLOAT_EQ(f.AtomA[k].left, s.circleLeft[9 + k]);
        EXPECT_FLOAT_EQ(f.AtomA[k].top, s.circleTop[9 + k]);
        EXPECT_FLOAT_EQ(f.AtomB[k].left, s.circleLeft[k]);
        EXPECT_FLOAT_EQ(f.AtomB[k].top, s.circleTop[k]);
        EXPECT_EQ(f.AtomA[k].fillColor, kFirstFill);
        EXPECT_EQ(f.AtomB[k].fillColor, kSecondFill);
    }
    for (int q = 0; q < 18; ++q) EXPECT_EQ(s.isSolidBall[q], sim::True) << q;
    EXPECT_EQ(s.isSolidBall[18], 0);
}

TEST(SolidLayer, SitePositionsAndProjection) {
    Layer l;
    l.lay(3, 2, 2, 0, 12);  // the first kind's bodies from 12, clear of the second's
    window::Reaccions& f = l.f;
    const sim::SimulationState& s = f.sim;
    const float step = 166.25f;  // 0.95 of moleculeSize 175
    // Site k = 3 * 2 * i + j: column j mod 3, row j / 3, rank i.
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        const int i = k / 6, j = k % 6, column = j % 3, row = j / 3;
        const bool first = k % 2 == 0;
        const int q = first ? 12 + k : k;
        const float shift = first ? 0 : 21;
        EXPECT_FLOAT_EQ(s.posX[q], column * step + 1000 + shift);
        EXPECT_FLOAT_EQ(s.posY[q], 5000 + shift - row * step);
        EXPECT_FLOAT_EQ(s.posZ[q], i * step + 200 + shift);
        const double g = s.posZ[q] / 3000.0;
        EXPECT_NEAR(s.circleLeft[q], g * 600 * std::cos(0.5) + s.posX[q], 1e-3);
        EXPECT_NEAR(s.circleTop[q], s.posY[q] - g * 600 * std::sin(0.5), 1e-3);
        const tk::Shape& ball = first ? f.AtomA[k] : f.AtomB[k];
        EXPECT_FLOAT_EQ(ball.left, s.circleLeft[q]);
        EXPECT_FLOAT_EQ(ball.top, s.circleTop[q]);
    }
    // Site 4 of a 3-wide layer is in rank 1, column 1 when the layer is one row deep.
    Layer single;
    single.lay(3, 1, 3, 0);
    const sim::SimulationState& t = single.f.sim;
    EXPECT_FLOAT_EQ(t.posX[9 + 4], step + 1000);
    EXPECT_FLOAT_EQ(t.posZ[9 + 4], step + 200);
    EXPECT_FLOAT_EQ(t.posY[9 + 4], 5000);
}

TEST(SolidLayer, LaterSitesLieFurtherBack) {
    Layer l;
    l.lay(3, 1, 3, 0);
    window::Reaccions& f = l.f;
    // Each ball is sent to the back as it is placed: site 8 is behind everything.
    const tk::Shape* previous = &f.AtomA[0];
    for (int k = 1; k < 9; ++k) {
        const tk::Shape& ball = k % 2 == 0 ? f.AtomA[k] : f.AtomB[k];
        EXPECT_GT(ball.zIndex(), previous->zIndex()) << k;
        previous = &ball;
    }
    EXPECT_EQ(f.AtomA[8].zIndex(), int(f.Caja->children().size()) - 1);
}

}  // namespace
