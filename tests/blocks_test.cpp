/*
 * Drives the building blocks of a simulation tick one at a time on a hand-filled SimulationState,
 * then runs the whole tick on a loaded window. The blocks take molecule or atom indices and leave
 * their results in the state's arrays and in shared scalars such as bounced, pairDistance and
 * dirCos1, so a test writes the inputs, makes the call and reads the same state back. WallStep,
 * Reorient, PlaceAtomPair, PairDistance and the two collision responses work on the bare state
 * from box(). ProjectAtom and AnimationTick also move shapes, so they get a window and use the
 * state inside it.
 */
#include "engine/Blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Tick.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

using engine::AtomKind;

namespace {

// A container 1000 wide, 2000 high and 1000 deep, inset by (100, 200).
std::unique_ptr<sim::SimulationState> box() {
    auto s = std::make_unique<sim::SimulationState>();
    // The insets shift the x and y bounds but not those of z: with the margins used below, x runs
    // from 100 + 10 to 100 + 1000 - 20, y from 200 + 30 to 200 + 2000 - 40, and z from 50 to 1000
    // - 60.
    s->boxLeftInset = 100;
    s->boxTopInset = 200;
    s->boxWidth = 1000;
    s->boxHeight = 2000;
    s->boxDepth = 1000;
    return s;
}

// The main window, loaded headless.
using Window = LoadedWindow;

}  // namespace

// The bound is tested on the position before the move, and the clamp comes after it. From 112 with
// velocity -5 the body is still inside, so it keeps its velocity, reaches 107 and is clamped to
// 110; the next step would find it on the bound, as in the first row, and send it to 115. From 90
// with velocity 3 it is already outside, so the velocity becomes -3, the move gives 87 and the
// clamp puts it on 110.
TEST(Blocks, WallStepReversesAtTheBoundsBeforeMovingAndClamps) {
    // Margins 10/20 (x), 30/40 (y), 50/60 (z): x in [110, 1080], y in [230, 2160],
    // z in [50, 940].
    struct Case {
        int axis;
        // Position and velocity on the tested axis before one step, then the same two after it.
        // All are small whole numbers, which float holds exactly, so they can be compared with
        // EXPECT_EQ.
        float p, v;
        float p2, v2;
        bool bounced;
    } cases[] = {
        {0, 110, -5, 115, 5, true},     // on the low bound: turns, then moves away
        {0, 110, 0, 110, 0, true},      // on a bound even a body at rest counts as bounced
        {0, 500, 0, 500, 0, false},     // at rest inside: nothing happens
        {0, 500, 3, 503, 3, false},     //
        {0, 112, -5, 110, -5, false},   // crosses the bound: clamped, turns next tick
        {0, 1080, 5, 1075, -5, true},   // on the high bound
        {0, 1078, 5, 1080, 5, false},   //
        {0, 90, 3, 110, -3, true},      // outside: turned outwards, then clamped
        {1, 230, -4, 234, 4, true},     //
        {1, 2160, 4, 2156, -4, true},   //
        {1, 2158, 4, 2160, 4, false},   //
        {1, 1000, -2, 998, -2, false},  //
        {2, 50, -1, 51, 1, true},       //
        {2, 940, 2, 938, -2, true},     //
        {2, 52, -4, 50, -4, false},     //
    };
    for (const Case& c : cases) {
        TestEnv env;
        auto s = box();
        const sim::i16 m = 7;
        // The body starts well inside on all three axes, so the two axes not under test cannot
        // raise the bounce flag; the tested axis is then overwritten through the pointer tables.
        s->posX[m] = 500, s->posY[m] = 1000, s->posZ[m] = 500;
        sim::F* pos[3] = {&s->posX, &s->posY, &s->posZ};
        sim::F* vel[3] = {&s->velX, &s->velY, &s->velZ};
        (*pos[c.axis])[m] = c.p;
        (*vel[c.axis])[m] = c.v;
        s->bounced = sim::False;
        engine::WallStep(*s, m, 10, 20, 30, 40, 50, 60);
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " p " << c.p << " v " << c.v);
        EXPECT_EQ((*pos[c.axis])[m], c.p2);
        EXPECT_EQ((*vel[c.axis])[m], c.v2);
        EXPECT_EQ(s->bounced, c.bounced ? sim::True : sim::False);
        for (int other = 0; other < 3; ++other) {
            if (other == c.axis) continue;
            EXPECT_EQ((*pos[other])[m], other == 0 ? 500 : other == 1 ? 1000 : 500);
        }

        // Without bounce tracking the same reversal leaves the flag alone.
        auto t = box();
        // This is a fresh state, so the flag starts cleared and a reversal is the one thing that
        // could raise it. The last argument of WallStep switches the tracking off.
        t->posX[m] = c.axis == 0 ? c.p : 500;
        t->posY[m] = c.axis == 1 ? c.p : 1000;
        t->posZ[m] = c.axis == 2 ? c.p : 500;
        t->velX[m] = c.axis == 0 ? c.v : 0;
        t->velY[m] = c.axis == 1 ? c.v : 0;
        t->velZ[m] = c.axis == 2 ? c.v : 0;
        engine::WallStep(*t, m, 10, 20, 30, 40, 50, 60, false);
        EXPECT_EQ(t->bounced, sim::False);
    }
}

// A body at rest strictly inside must not raise the flag, in contrast to one at rest on a bound,
// which counts as bounced.
TEST(Blocks, WallStepKeepsARestingBodyInsideForever) {
    TestEnv env;
    auto s = box();
    s->posX[0] = 600, s->posY[0] = 700, s->posZ[0] = 800;
    for (int k = 0; k < 50; ++k) engine::WallStep(*s, 0, 10, 20, 30, 40, 50, 60);
    EXPECT_EQ(s->posX[0], 600);
    EXPECT_EQ(s->posY[0], 700);
    EXPECT_EQ(s->posZ[0], 800);
    EXPECT_EQ(s->bounced, sim::False);

    // A moving body bounces back and forth and never leaves its interval.
    s->velX[0] = 97, s->velY[0] = -131, s->velZ[0] = 59;
    // The x interval is 970 wide, which is ten steps of 97, so x alone turns about every tenth
    // tick, or some 40 times in 400. The limit of 20 below leaves a wide margin.
    int bounces = 0;
    for (int k = 0; k < 400; ++k) {
        // Clearing the flag on each pass makes the sum a count of ticks with a bounce; two axes
        // turning in the same tick count once.
        s->bounced = sim::False;
        engine::WallStep(*s, 0, 10, 20, 30, 40, 50, 60);
        if (s->bounced) ++bounces;
        ASSERT_GE(s->posX[0], 110);
        ASSERT_LE(s->posX[0], 1080);
        ASSERT_GE(s->posY[0], 230);
        ASSERT_LE(s->posY[0], 2160);
        ASSERT_GE(s->posZ[0], 50);
        ASSERT_LE(s->posZ[0], 940);
    }
    EXPECT_GT(bounces, 20);
}

TEST(Blocks, ReorientDrawsANewAxisAndKeepsTheVelocity) {
    TestEnv env;
    auto s = box();
    s->velX[3] = 1, s->velY[3] = 2, s->velZ[3] = 3;
    // 500 lies outside the range checked below, so the first pass fails if no new angle is drawn.
    s->axisAngle1[3] = 500;
    // The angle is random, hence the repeated draws: each must fall in 0 to 180 degrees, be
    // mirrored in the shared dirAngle1, and agree with the x component stored for the molecule.
    for (int k = 0; k < 20; ++k) {
        engine::Reorient(*s, 3);
        EXPECT_GE(s->axisAngle1[3], 0);
        EXPECT_LT(s->axisAngle1[3], 181);
        EXPECT_EQ(s->dirAngle1, s->axisAngle1[3]);
        EXPECT_NEAR(s->dirCosX[3], std::cos(s->axisAngle1[3] * 3.14159265358979 / 180), 1e-6);
    }
    EXPECT_EQ(s->velX[3], 1);
    EXPECT_EQ(s->velY[3], 2);
    EXPECT_EQ(s->velZ[3], 3);
}

// The two lengths passed are the first atom's offset from the centre and the sum of both offsets,
// so the second atom gets 120 - 50 = 70. Both are scaled by bondFactor and laid along the axis in
// opposite directions. In x that gives 1000 - 50 * 0.9 * 0.6 = 973 for the first atom and 1000 +
// 70 * 0.9 * 0.6 = 1037.8 for the second.
TEST(Blocks, PlaceAtomPairPutsTheAtomsAlongTheAxis) {
    TestEnv env;
    auto s = box();
    s->bondFactor = 0.9f;
    const sim::i16 m = 4;
    s->posX[m] = 1000, s->posY[m] = 1000, s->posZ[m] = 500;
    // The axis's y component counts upwards: on the screen the second atom lies above.
    s->dirCosX[m] = 0.6f, s->dirCosY[m] = 0.8f, s->dirCosZ[m] = 0;
    // Atoms of radii 70 (kind B, first) and 50 (kind A, second), as in HI.
    engine::PlaceAtomPair(*s, m, AtomKind::B, 3, AtomKind::A, 5, 50, 120);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::B].x[3], 1000 - 50 * 0.9f * 0.6f);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::B].y[3], 1000 + 50 * 0.9f * 0.8f);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::B].z[3], 500);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::A].x[5], 1000 + 70 * 0.9f * 0.6f);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::A].y[5], 1000 - 70 * 0.9f * 0.8f);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::A].z[5], 500);
    EXPECT_EQ(s->atoms[sim::AtomKind::A].x[3], 0);  // only the named cells are written
    EXPECT_EQ(s->atoms[sim::AtomKind::B].x[5], 0);

    // Two atoms of one kind, along a depth axis.
    s->dirCosX[m] = 0, s->dirCosY[m] = 0, s->dirCosZ[m] = 1;
    // With equal offsets, 60 and 120 - 60, the atoms lie symmetrically at 60 * 0.9 = 54 on either
    // side. Both cells belong to the same kind here, so the two indices must differ.
    engine::PlaceAtomPair(*s, m, AtomKind::D, 0, AtomKind::D, 1, 60, 120);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::D].z[0], 500 - 54);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::D].z[1], 500 + 54);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::D].x[0], 1000);
    EXPECT_FLOAT_EQ(s->atoms[sim::AtomKind::D].y[1], 1000);
}

TEST(Blocks, ProjectAtomMovesTheShapeOfItsKind) {
    Window w;
    window::Reaccions& f = w.f;
    sim::SimulationState& s = f.sim;
    s.boxDepth = 1000;
    // These offsets and the oblique length and angle below describe the same shift: an angle with
    // tangent 0.75 has cosine 0.8 and sine 0.6, so a length of 300 gives 240 across and 180 up. A
    // change to one must be matched in the other.
    s.backDx = 240, s.backDy = 180;
    s.obliqueLength = 300;
    s.obliqueAngle = std::atan(0.75f);
    // Depth 450 with extent 100: fraction 0.5, so 120 to the right and 90 up from backDy.
    struct Case {
        AtomKind kind;
        tk::ControlArray<tk::Shape>* shapes;
        sim::F *x, *y, *z, *left, *top;
    } cases[] = {
        {AtomKind::A, &f.AtomA, &s.atoms[sim::AtomKind::A].x, &s.atoms[sim::AtomKind::A].y,
         &s.atoms[sim::AtomKind::A].z, &s.atoms[sim::AtomKind::A].left,
         &s.atoms[sim::AtomKind::A].top},
        {AtomKind::B, &f.AtomB, &s.atoms[sim::AtomKind::B].x, &s.atoms[sim::AtomKind::B].y,
         &s.atoms[sim::AtomKind::B].z, &s.atoms[sim::AtomKind::B].left,
         &s.atoms[sim::AtomKind::B].top},
        {AtomKind::C, &f.AtomC, &s.atoms[sim::AtomKind::C].x, &s.atoms[sim::AtomKind::C].y,
         &s.atoms[sim::AtomKind::C].z, &s.atoms[sim::AtomKind::C].left,
         &s.atoms[sim::AtomKind::C].top},
        {AtomKind::D, &f.AtomD, &s.atoms[sim::AtomKind::D].x, &s.atoms[sim::AtomKind::D].y,
         &s.atoms[sim::AtomKind::D].z, &s.atoms[sim::AtomKind::D].left,
         &s.atoms[sim::AtomKind::D].top},
    };
    const sim::i16 i = 2;
    // Each kind gets its own x (1000, 1500, 2000, 2500), so a result written to the wrong kind's
    // shape or array would show.
    float x = 1000;
    for (const Case& c : cases) {
        // The element is loaded before it is indexed; the one loaded for kind A is used again
        // after the loop.
        c.shapes->load(i);
        tk::Shape& shape = (*c.shapes)[i];
        shape.width = shape.height = 140;
        (*c.x)[i] = x, (*c.y)[i] = 2000, (*c.z)[i] = 450;
        // The last two arguments are the atom's radius and the extent taken off the depth: 450 /
        // (1000 - 100) = 0.5. For x = 1000 the shape's left is 1000 - 70 + 120 = 1050 and its top
        // 2000 - 70 + 180 - 90 = 2020.
        engine::ProjectAtom(f, c.kind, i, 70, 100);
        SCOPED_TRACE(shape.name);
        EXPECT_NEAR((*c.left)[i], x - 70 + 120, 1e-3);
        EXPECT_NEAR((*c.top)[i], 2000 - 70 + 180 - 90, 1e-3);
        // The result is kept twice, in the state's arrays and on the shape, and the two must agree
        // exactly.
        EXPECT_EQ(shape.left, (*c.left)[i]);
        EXPECT_EQ(shape.top, (*c.top)[i]);
        EXPECT_EQ(shape.width, 140);
        EXPECT_EQ(shape.height, 140);
        EXPECT_FALSE(shape.visible);  // placing does not show
        x += 500;
    }
    // At the front face there is no oblique shift.
    s.atoms[sim::AtomKind::A].z[i] = 0;
    engine::ProjectAtom(f, AtomKind::A, i, 70, 100);
    EXPECT_FLOAT_EQ(f.AtomA[i].left, 1000 - 70);
    EXPECT_FLOAT_EQ(f.AtomA[i].top, 2000 - 70 + 180);
}

// The offsets 3, -4 and 12 give the square root of 9 + 16 + 144, which is 13. The result is left
// in pairDistance, where the next call overwrites it, so it has to be read before another pair is
// measured.
TEST(Blocks, PairDistance) {
    TestEnv env;
    auto s = box();
    s->posX[1] = 100, s->posY[1] = 200, s->posZ[1] = 300;
    s->posX[2] = 103, s->posY[2] = 196, s->posZ[2] = 312;
    engine::PairDistance(*s, 1, 2);
    EXPECT_EQ(s->pairDistance, 13);
    engine::PairDistance(*s, 2, 1);
    EXPECT_EQ(s->pairDistance, 13);
    engine::PairDistance(*s, 2, 2);
    EXPECT_EQ(s->pairDistance, 0);
}

TEST(Blocks, CollisionResponseExchangesVelocitiesAndSeparates) {
    using Response = void (*)(sim::SimulationState&, const sim::i16&, const sim::i16&);
    // A row pairs a response with the solid flag of j and the contact ratio. The same flag changes
    // the outcome under CollisionWithSolid but not under CollisionResponse.
    struct Case {
        const char* name;
        Response response;
        sim::i16 solidJ;
        float ratio;
        bool exchange;  // else only i turns back
    } cases[] = {
        {"free", engine::CollisionResponse, sim::False, 1.0f, true},
        {"free", engine::CollisionResponse, sim::False, 0.5f, true},
        // A ball of a solid counts only where the step says its solid stands.
        {"free", engine::CollisionResponse, sim::True, 0.5f, true},
        {"with solid", engine::CollisionWithSolid, sim::False, 0.8f, true},
        {"with solid", engine::CollisionWithSolid, sim::True, 0.8f, false},
    };
    for (const Case& c : cases) {
        TestEnv env;
        auto s = box();
        const sim::i16 i = 3, j = 8;
        s->isSolidBall[j] = c.solidJ;
        s->posX[i] = 100, s->posY[i] = 200, s->posZ[i] = 300;
        s->posX[j] = 110, s->posY[j] = 220, s->posZ[j] = 330;
        s->velX[i] = 1, s->velY[i] = 2, s->velZ[i] = 3;
        s->velX[j] = -4, s->velY[j] = -5, s->velZ[j] = -6;
        s->axisAngle1[i] = 120, s->axisAngle1[j] = 30;
        // 0.25 is a marker: it matches the cosine of neither starting angle, so it survives only
        // if the axis is not recomputed.
        s->dirCosX[i] = s->dirCosX[j] = 0.25f;
        s->contactRatio = c.ratio;
        c.response(*s, i, j);
        SCOPED_TRACE(testing::Message() << c.name << " solid " << c.solidJ << " ratio " << c.ratio);
        // The second body stays where it is in both outcomes; separation is done by moving i
        // alone.
        EXPECT_EQ(s->posX[j], 110);
        EXPECT_EQ(s->posY[j], 220);
        EXPECT_EQ(s->posZ[j], 330);
        if (c.exchange) {
            EXPECT_EQ(s->velX[i], -4);
            EXPECT_EQ(s->velY[i], -5);
            EXPECT_EQ(s->velZ[i], -6);
            EXPECT_EQ(s->velX[j], 1);
            EXPECT_EQ(s->velY[j], 2);
            EXPECT_EQ(s->velZ[j], 3);
            // i is pushed out along the line from j: the offsets grow by 1 / ratio.
            EXPECT_FLOAT_EQ(s->posX[i], 110 - 10 / c.ratio);
            EXPECT_FLOAT_EQ(s->posY[i], 220 - 20 / c.ratio);
            EXPECT_FLOAT_EQ(s->posZ[i], 330 - 30 / c.ratio);
            // Both angles end 90 degrees lower, 120 to 30 and 30 to -60, with no wrap back into
            // the range that Reorient draws from.
            EXPECT_EQ(s->axisAngle1[i], 30);
            EXPECT_EQ(s->axisAngle1[j], -60);
            EXPECT_EQ(s->dirCos1, 0.5f);  // the last turn was j's, to -60 degrees
            EXPECT_NE(s->dirCosX[i], 0.25f);
        } else {
            // Against a ball of a standing solid, i has its velocity negated and nothing else
            // changes: the ratio of 0.8 does not push it out, and neither axis turns.
            EXPECT_EQ(s->velX[i], -1);
            EXPECT_EQ(s->velY[i], -2);
            EXPECT_EQ(s->velZ[i], -3);
            EXPECT_EQ(s->velX[j], -4);
            EXPECT_EQ(s->velY[j], -5);
            EXPECT_EQ(s->velZ[j], -6);
            EXPECT_EQ(s->posX[i], 100);
            EXPECT_EQ(s->posY[i], 200);
            EXPECT_EQ(s->posZ[i], 300);
            EXPECT_EQ(s->axisAngle1[i], 120);
            EXPECT_EQ(s->axisAngle1[j], 30);
            EXPECT_EQ(s->dirCosX[i], 0.25f);
            EXPECT_EQ(s->dirCosX[j], 0.25f);
        }
    }
}

TEST(AnimationTick, WithoutAReactionOnlyTheFrontFaceMoves) {
    // A code must match exactly to count as a reaction: "feo" differs from the valid "FeO" in case
    // alone.
    for (const char* code : {"", "feo", "Cu", "NaCl"}) {
        Window w;
        window::Reaccions& f = w.f;
        sim::SimulationState& s = f.sim;
        s.reactionCode = code;
        s.nMolecules = 3;
        for (int m = 0; m < 3; ++m) {
            // The velocities are nonzero so that a molecule step, if one ran, would show in the
            // positions.
            s.posX[m] = 300.0f + m, s.velX[m] = 5, s.velY[m] = -5;
            s.molTable(m, 1) = sim::i16(m);
        }
        // An arbitrary position that any projection of this atom would overwrite.
        f.AtomA[0].left = 17;
        // The front face is first moved off index 0, and the assertion confirms it, so finding it
        // there after the tick proves that the tick moved it.
        f.shpCara[0].zOrder(1);
        ASSERT_NE(f.shpCara[0].zIndex(), 0);
        engine::AnimationTick(f);
        SCOPED_TRACE(code);
        EXPECT_EQ(f.shpCara[0].zIndex(), 0);
        for (int m = 0; m < 3; ++m) {
            EXPECT_EQ(s.posX[m], 300.0f + m);
            EXPECT_EQ(s.velX[m], 5);
            EXPECT_EQ(s.velY[m], -5);
        }
        EXPECT_EQ(f.AtomA[0].left, 17);
    }
}

TEST(AnimationTick, RunsOnTheAnimationTimer) {
    Window w;
    // The timer is put under the test clock before time advances by exactly one interval, which
    // must be enough for one tick.
    w.env.timers.watch(w.f.tmrRellotge);
    w.f.shpCara[0].zOrder(1);
    w.env.timers.advance(w.f.tmrRellotge.interval());
    EXPECT_EQ(w.f.shpCara[0].zIndex(), 0);
}
