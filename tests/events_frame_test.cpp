/*
 * Checks engine functions that react to an event, sort a list, lay out a plate of balls and write
 * counter texts. The tests that need a window build a fresh one, set fields of its sim state
 * through a reference, call one engine function, then compare both the state and the controls.
 * SortList needs only a simulation state, and the two text helpers need neither. Several tests
 * plant marker values first, so that a write where none is due shows up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Events.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

using Window = LoadedWindow;

}  // namespace

// An event under an unknown reaction code must change nothing. The match is exact: "nh3" differs
// in case from "NH3", "FeO " has a trailing space, and "Na2SO4" is only the start of
// "Na2SO4BaNO32".
TEST(EventsFrame, NoReactionNoEvent) {
    for (const char* code : {"", "nh3", "FeO ", "Na2SO4"}) {
        Window w;
        window::Reaccions& f = w.f;
        sim::SimulationState& s = f.sim;
        s.reactionCode = code;
        s.nMolecules = 2;
        // Nonzero position and speed let the checks below notice a molecule that was moved,
        // stopped or bounced.
        s.posY[0] = 5000, s.velY[0] = 30, s.molRadius[0] = 100;
        s.countO2 = 7;
        s.molTable(0, 0) = 0;
        for (tk::TextBox* t : f.txt) t->text = "keep";
        f.AtomA[0].fillColor = tk::Rgb(1, 2, 3);
        const sim::i16 p = 0;
        engine::ReactionEvent(f, p);
        SCOPED_TRACE(code);
        EXPECT_EQ(s.posY[0], 5000);
        EXPECT_EQ(s.velY[0], 30);
        EXPECT_EQ(s.molTable(0, 0), 0);
        EXPECT_EQ(s.countO2, 7);
        EXPECT_EQ(s.bounced, sim::False);
        for (tk::TextBox* t : f.txt) EXPECT_EQ(t->text, "keep");
        EXPECT_EQ(f.AtomA[0].fillColor, tk::Rgb(1, 2, 3));
    }
}

// SortList reads the first n entries of orderList and leaves them in ascending order in
// shuffledList. The cases cover duplicates, a single entry, a fully reversed list and a negative
// value.
TEST(EventsFrame, SortListSortsACopy) {
    struct Case {
        std::vector<sim::i16> in, out;
    } cases[] = {
        {{2, 1, 3, 4}, {1, 2, 3, 4}},
        {{3, 3, 1}, {1, 3, 3}},
        {{9}, {9}},
        {{5, 4, 3, 2, 1, 0, -1}, {-1, 0, 1, 2, 3, 4, 5}},
        {{7, 2, 7, 2, 9, 0}, {0, 2, 2, 7, 7, 9}},
    };
    for (const Case& c : cases) {
        TestEnv env;
        auto s = std::make_unique<sim::SimulationState>();
        const sim::i16 n = sim::i16(c.in.size());
        for (sim::i16 i = 0; i < n; ++i) s->orderList[i] = c.in[size_t(i)];
        // Marks the slot just past the sorted range, so a write at index n would be caught.
        s->shuffledList[n] = 77;
        engine::SortList(*s, n);
        std::vector<sim::i16> sorted, order;
        for (sim::i16 i = 0; i < n; ++i) {
            sorted.push_back(s->shuffledList[i]);
            order.push_back(s->orderList[i]);
        }
        EXPECT_EQ(sorted, c.out);
        EXPECT_EQ(order, c.in);  // the input stays as it was
        EXPECT_EQ(s->shuffledList[n], 77);
    }
    // A long list, and an empty one.
    TestEnv env;
    auto s = std::make_unique<sim::SimulationState>();
    // 37 and 250 share no factor, so this yields each value from 0 to 249 once, scrambled, and the
    // sorted entry i must equal i.
    for (int i = 0; i < 250; ++i) s->orderList[i] = sim::i16((i * 37) % 250);
    engine::SortList(*s, 250);
    for (int i = 0; i < 250; ++i) EXPECT_EQ(s->shuffledList[i], i);
    // With n = 0 nothing may be copied: slot 0 must keep the 0 from the previous sort rather than
    // take this 3.
    s->orderList[0] = 3;
    engine::SortList(*s, 0);
    EXPECT_EQ(s->shuffledList[0], 0);
}

TEST(EventsFrame, LayoutPlateLaysOutTheSquareOfBalls) {
    Window w;
    window::Reaccions& f = w.f;
    sim::SimulationState& s = f.sim;
    s.boxDepth = 2500;
    s.obliqueLength = 500;
    // The tangent 0.75 gives a 3-4-5 triangle, so the cosine is 0.8 and the sine 0.6, the factors
    // used in the projection checks.
    s.obliqueAngle = std::atan(0.75f);
    s.latticeOriginX = 300, s.latticeOriginY = 4000, s.latticeOriginZ = 100;
    const sim::i16 n = 21;
    // Element 0 is used without a load; the other 440 balls of the 21 by 21 square have to be
    // loaded before the layout touches them.
    for (int i = 1; i < n * n; ++i) f.AtomB.load(i);

    engine::LayoutPlate(f, n, 1.0f, 100.0f);

    struct Ball {
        int index;
        float x, z;  // offsets from the origin
    } balls[] = {{0, 0, 0}, {1, 100, 0}, {20, 2000, 0}, {21, 0, 95}, {440, 2000, 1900}};
    // Index = row * 21 + column. Columns are 100 apart in x and rows 95 apart in z, so ball 440
    // (row 20, column 20) sits at offsets 2000 and 1900. Its z is 2000, g is 2000 / 2400 = 0.833,
    // and it is drawn at left 2633.3 and top 3750.
    for (const Ball& b : balls) {
        SCOPED_TRACE(b.index);
        EXPECT_FLOAT_EQ(s.plateX[b.index], 300 + b.x);
        EXPECT_FLOAT_EQ(s.plateY[b.index], 4000);
        EXPECT_FLOAT_EQ(s.plateZ[b.index], 100 + b.z);
        EXPECT_FLOAT_EQ(s.plateBallSize[b.index], 95);
        // Drawn at the oblique projection of its front-left point: depth
        // fraction z / (depth - diameter).
        const double g = (100 + b.z) / 2400.0;
        EXPECT_NEAR(s.atoms[sim::AtomKind::B].left[b.index], 300 + b.x + g * 500 * 0.8, 1e-3);
        EXPECT_NEAR(s.atoms[sim::AtomKind::B].top[b.index], 4000 - g * 500 * 0.6, 1e-3);
        const tk::Shape& shape = f.AtomB[b.index];
        EXPECT_EQ(shape.left, s.atoms[sim::AtomKind::B].left[b.index]);
        EXPECT_EQ(shape.top, s.atoms[sim::AtomKind::B].top[b.index]);
        EXPECT_FLOAT_EQ(shape.width, 95);
        EXPECT_FLOAT_EQ(shape.height, 95);
        EXPECT_TRUE(shape.visible);
    }
    // Deeper rows lie behind nearer ones.
    EXPECT_GT(f.AtomB[440].zIndex(), f.AtomB[21].zIndex());
    // A larger zIndex means further back, so the order must grow with the row: 0, then 1, then 20.
    EXPECT_GT(f.AtomB[21].zIndex(), f.AtomB[0].zIndex());
}

// With n = 0 even ball 0 must stay hidden and keep its width of 10.
TEST(EventsFrame, LayoutPlateOfNoBallsDoesNothing) {
    Window w;
    w.f.AtomB[0].visible = false;
    w.f.AtomB[0].width = 10;
    engine::LayoutPlate(w.f, 0, 1.0f, 100.0f);
    EXPECT_FALSE(w.f.AtomB[0].visible);
    EXPECT_EQ(w.f.AtomB[0].width, 10);
}

// A non-negative number carries a leading space where a negative one has its minus sign. That is
// why "12 /  3" shows two spaces after the slash and "-1 / -20" only one.
TEST(EventsFrame, CounterAndPairTexts) {
    EXPECT_EQ(engine::CounterText("Ions H+:", 40), "Ions H+: 40");
    EXPECT_EQ(engine::CounterText("Molècules HI:", 0), "Molècules HI: 0");
    EXPECT_EQ(engine::CounterText("Ions H+:", -3), "Ions H+:-3");
    EXPECT_EQ(engine::PairText("Ions Cl- (dsó)/(sol) :", 12, 3), "Ions Cl- (dsó)/(sol) : 12 /  3");
    EXPECT_EQ(engine::PairText("L:", 0, 5), "L: 0 /  5");
    EXPECT_EQ(engine::PairText("L:", -1, -20), "L:-1 / -20");
}

TEST(EventsFrame, WriteCountersWritesTheBoxesOfTheReaction) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    struct Case {
        const char* code;
        const char* texts[5];  // nullptr: the box is left alone
    } cases[] = {
        {"FeO",
         {nullptr, "Molèc. oxigen presents: 11", "Òxid ferrós(FeO) format: 12", nullptr, nullptr}},
        {"NH3",
         {"Molècules presents: 42", "Molècules NH3: 13", "Molècules N2: 14", "Molècules H2: 15",
          nullptr}},
        {"HI",
         {"Molècules presents: 90", "Molècules HI: 16", "Molècules hidrogen: 15",
          "Molècules iode: 17", nullptr}},
        {"HgO",
         {"Òxid mercúric(HgO) inicial: 40", "Òxid mercúric(HgO) present: 22",
          "Molècules oxigen (gas): 11", "Àtoms mercuri (gas): 18", nullptr}},
        {"FeCuSO4", {nullptr, "Ions Cu2+: 19", nullptr, "Ions Fe2+: 20", "Àtoms Cu precip.: 21"}},
        {"ZnHCl",
         {"Ions presents: 82", "Ions H+: 22", nullptr, "Ions Zn2+: 23", "Molèc. H2 formades: 15"}},
        {"NaClAgNO3",
         {nullptr, nullptr, "Ions Cl- (dsó)/(sol) : 24 /  25", "Ions Ag+ (dsó)/(sol) : 26 /  0",
          nullptr}},
        {"Na2SO4BaNO32",
         {nullptr, nullptr, "Ions SO4(2-) (dsó)/(sol) : 24 /  25",
          "Ions Ba(2+) (dsó)/(sol) : 26 /  0", nullptr}},
        {"", {nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        Window w;
        window::Reaccions& f = w.f;
        sim::SimulationState& s = f.sim;
        s.reactionCode = c.code;
        s.nMolecules = 90, s.nAtomA = 30, s.nAtomB = 40, s.nAtomC = 50, s.nAtomD = 60;
        // The counters from here on differ from one another, so a text that reads the wrong one
        // fails. Some texts are derived: NH3 shows 13 + 14 + 15 = 42 molecules present, and HgO
        // shows 40 - 18 = 22 left.
        s.countO2 = 11, s.countFeO = 12, s.countNH3 = 13, s.countN2 = 14, s.countH2 = 15;
        s.countHI = 16, s.countI2 = 17, s.countHgGas = 18, s.countCu2 = 19, s.countFe2 = 20;
        s.countCuAtoms = 21, s.countHplus = 22, s.countZn2 = 23;
        s.dissolvedB = 24, s.precipitatedB = 25, s.dissolvedC = 26, s.precipitatedC = 0;
        for (tk::TextBox* t : f.txt) t->text = "keep";
        engine::WriteCounters(f);
        // A nullptr entry expects the marker text, which proves that the box was not written at
        // all.
        for (int b = 0; b < 5; ++b)
            EXPECT_EQ(f.txt[b]->text, c.texts[b] ? c.texts[b] : "keep") << c.code << " txt" << b;
    }
}

TEST(EventsFrame, WriteCountersFollowsTheCounters) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    Window w;
    window::Reaccions& f = w.f;
    f.sim.reactionCode = "HgO";
    f.sim.nAtomB = 4;
    // The same window is rewritten on each pass, so the texts must follow the current counters: 4,
    // 2, 0 and then -2 oxide left as 0, 2, 4 and 6 are released.
    for (sim::i16 released = 0; released <= 6; released += 2) {
        f.sim.countHgGas = released;
        f.sim.countO2 = sim::i16(released / 2);
        engine::WriteCounters(f);
        EXPECT_EQ(f.txt[1]->text,
                  "Òxid mercúric(HgO) present:" + window::Reaccions::numberText(4 - released));
        EXPECT_EQ(f.txt[3]->text, "Àtoms mercuri (gas):" + window::Reaccions::numberText(released));
    }
    // The last pass released 6 out of 4, and the difference is shown as it is, not clamped to
    // zero. The literal also checks the sign format without relying on numberText.
    EXPECT_EQ(f.txt[1]->text, "Òxid mercúric(HgO) present:-2");
}
