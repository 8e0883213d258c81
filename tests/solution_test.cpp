// The reactions in solution on small populations built by hand: the bottom
// of the displacements, the plating, the zinc partner, the bubbles, the
// precipitation, and the floor crystal of the double displacements.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/Blocks.h"
#include "engine/Events.h"
#include "engine/Steps.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "window/Reaccions.h"

namespace {

using sim::f32;
using sim::i16;

// A container 4000 × 3000 × 4000 twips with every ion placed and moved by hand.
// Every ion gets the same velocity, so the mixing of velocities changes nothing.
class Solution : public ::testing::Test {
    // Members are built in declaration order, so the language is already forced when the window f
    // below is constructed.
    ForcedLanguage catalan_;  // first: its tests read the window's Catalan texts
  protected:
    TestEnv env;
    window::Reaccions f;
    // A reference into f, so it has to stay declared after f.
    sim::SimulationState& s = f.sim;
    // y grows downwards, so a positive velocity sinks, and an ion that turned back at the bottom
    // has -kVy.
    static constexpr f32 kVy = 20;

    // The geometry is written after load, so these values replace whatever load left there. The
    // oblique figures agree with each other: atan(0.75) has cosine 0.8 and sine 0.6, so a length
    // of 500 gives the 400 and 300 of backDx and backDy. Change them together.
    void SetUp() override {
        shell::WireMainWindow(f);
        f.load(window::StartUpResult{});
        s.boxWidth = 4000;
        s.boxDepth = 4000;
        s.boxHeight = 3000;
        s.boxLeftInset = 300;
        s.boxTopInset = 400;
        s.backDx = 400;
        s.backDy = 300;
        s.obliqueLength = 500;
        s.obliqueAngle = std::atan(0.75f);
        s.baseDiameter = 140;
    }

    // Makes sure members 0 to n - 1 exist and marks each of them unreacted with tag "2". Loading
    // starts at 1, so member 0 must exist beforehand. Nothing is unloaded, so a smaller population
    // set up later in the same test leaves the extra shapes in place.
    static void grow(tk::ControlArray<tk::Shape>& shapes, int n) {
        for (int i = 1; i < n; ++i)
            if (!shapes.exists(i)) shapes.load(i);
        for (int i = 0; i < n; ++i) shapes[i].tag = "2";
    }
    // The y of the container's floor, 400 + 3000 = 3400. An ion of radius r rests at floorY() - r.
    f32 floorY() const { return s.boxTopInset + s.boxHeight; }

    // Body m of radius r at (x, y, z), falling at kVy.
    void body(i16 m, f32 r, f32 x, f32 y, f32 z) {
        // This sets only the body and marks it free with molDone 0. The atoms' own coordinates are
        // a separate copy, which the helpers and tests fill where a step or event reads it.
        s.posX[m] = x;
        s.posY[m] = y;
        s.posZ[m] = z;
        s.velX[m] = 0;
        s.velY[m] = kVy;
        s.velZ[m] = 0;
        s.molRadius[m] = r;
        s.molDone[m] = 0;
    }

    // nC cations (radius 60) and nD anions (radius 150) spread through the
    // middle of the liquid, over a 7 × 7 plate of 200-twip balls.
    void displacement(const char* code, i16 nC, i16 nD) {
        s.reactionCode = code;
        // With the boxes emptied, a test can tell a box the event wrote from one it left alone.
        for (tk::TextBox* box : f.txt) box->text.clear();
        s.nAtomC = nC;
        s.nAtomD = nD;
        // Cations are bodies 0 to nC - 1 and anions follow, so body nC is the first anion, and a
        // cation's body index is also its AtomC index.
        s.nMolecules = i16(nC + nD);
        s.plateSide = 7;
        // Seven balls of 200 make the plate 1400 wide: it covers x from 1000 to 2400 and z from
        // 500 to 1900, well inside the container, so there is bare floor around it.
        s.plateDiameter = 200;
        s.latticeOriginX = 1000;
        s.latticeOriginZ = 500;
        s.nAtomB = 49;
        grow(f.AtomB, 49);
        grow(f.AtomC, nC);
        grow(f.AtomD, nD);
        for (i16 b = 0; b < 49; ++b) {
            s.atoms[sim::AtomKind::B].radius[b] = 100;
            s.plateBallSize[b] = 190;
            // Ball b is in column b % 7 and row b / 7; each row further back is drawn 20 twips
            // higher.
            s.atoms[sim::AtomKind::B].left[b] = 1000 + 200 * (b % 7);
            s.atoms[sim::AtomKind::B].top[b] = 3300 - 20 * (b / 7);
        }
        for (i16 c = 0; c < nC; ++c) s.atoms[sim::AtomKind::C].radius[c] = 60;
        for (i16 d = 0; d < nD; ++d) s.atoms[sim::AtomKind::D].radius[d] = 150;
        for (i16 m = 0; m < s.nMolecules; ++m) {
            const f32 r = m < nC ? 60.0f : 150.0f;
            // The start heights keep the ions clear of the bottom. With 22 ions the last one
            // starts at y = 1840, far above the floor at 3400, so in a single step only an ion put
            // there by overBall meets the plate.
            body(m, r, 600 + 150 * (m % 20), 1000 + 40 * m, 400 + 170 * (m % 20));
            copyToAtom(m);
        }
        // One helper serves both displacements, so the counters of both the copper and the
        // hydrogen ions start at the number of cations.
        s.countCu2 = s.countHplus = nC;
        s.countFe2 = s.countCuAtoms = s.countZn2 = s.countH2 = 0;
    }
    void copyToAtom(i16 m) {
        // Anions are left out: their body indices lie past the AtomC range.
        if (m >= s.nAtomC) return;
        s.atoms[sim::AtomKind::C].x[m] = s.posX[m];
        s.atoms[sim::AtomKind::C].y[m] = s.posY[m];
        s.atoms[sim::AtomKind::C].z[m] = s.posZ[m];
    }
    // Puts body m at the bottom of the liquid over plate ball (column, row).
    void overBall(i16 m, int column, int row) {
        // Half a cell is added to aim at the ball's centre: column 3, row 3 gives x = 1700 and z =
        // 1200. Column -1 gives x = 900 and row 7 gives z = 2000, both off the plate but still
        // within the container.
        s.posX[m] = s.latticeOriginX + (f32(column) + 0.5f) * s.plateDiameter;
        s.posZ[m] = s.latticeOriginZ + (f32(row) + 0.5f) * s.plateDiameter;
        s.posY[m] = floorY() - s.molRadius[m];
        copyToAtom(m);
    }

    // Two salts: nA, nB, nC, nD ions of radii 70, 100, 90, 130, all far apart
    // and at rest, so that only the ions a case sets up react or settle.
    void twoSalts(const char* code, i16 nA, i16 nB, i16 nC, i16 nD) {
        // Bodies are numbered by kind in the order A, B, C, D. With counts 2, 3, 3, 2 the anions B
        // are bodies 2 to 4 and the cations C bodies 5 to 7, so AtomB(1) is body 3 and AtomC(1) is
        // body 6.
        s.reactionCode = code;
        s.nAtomA = nA;
        s.nAtomB = nB;
        s.nAtomC = nC;
        s.nAtomD = nD;
        s.nMolecules = i16(nA + nB + nC + nD);
        grow(f.AtomA, nA);
        grow(f.AtomB, nB);
        grow(f.AtomC, nC);
        grow(f.AtomD, nD);
        const f32 radii[4] = {70, 100, 90, 130};
        for (i16 m = 0; m < s.nMolecules; ++m) {
            const int kind = m < nA ? 0 : m < nA + nB ? 1 : m < nA + nB + nC ? 2 : 3;
            // Neighbours are at least 360 apart, more than the 190 at which an anion B and a
            // cation C touch, so no pair reacts by accident.
            body(m, radii[kind], 500 + 360 * (m % 10), 700 + 360 * (m / 10), 400 + 360 * (m % 10));
            // Replaces the falling speed that body has just set.
            s.velY[m] = 0;
            // The crystal tests populate the same window several times, so the traces of an
            // earlier settling are wiped for each body.
            s.settled[m] = 0;
            s.partner[m] = sim::Empty;
            s.settledList[m] = sim::Empty;
        }
        for (i16 i = 0; i < 500; ++i) {
            s.atoms[sim::AtomKind::A].radius[i] = 70;
            s.atoms[sim::AtomKind::B].radius[i] = 100;
            s.atoms[sim::AtomKind::C].radius[i] = 90;
            s.atoms[sim::AtomKind::D].radius[i] = 130;
        }
        s.nSettled = 0;
        s.dissolvedB = nB;
        s.dissolvedC = nC;
        s.precipitatedB = s.precipitatedC = 0;
        // 4000 / 140 × 1.81 is about 51.7, so the grid's upper index is 51. Changing boxDepth or
        // baseDiameter in SetUp moves this limit and the cases that depend on it.
        s.floorGrid.recreate(int(std::floor(s.boxDepth / s.baseDiameter * 1.81f)));
    }
};

// Each case runs one whole StepDisplacement with a single ion already touching the bottom. An ion
// that turns back also moves in that step: an anion of radius 150 starts at 3250 and ends at 3230.
// An ion that is not reversed is held at the bottom height instead of passing through the floor.
TEST_F(Solution, AtTheBottomAnionsTurnBackAndOnlyBareBallsTakeCopper) {
    struct Case {
        const char* what;
        bool cation;
        const char* ionTag;
        int column, row;
        bool ballCoated;
        f32 velYAfter;
        i16 deposits;
    } cases[] = {
        {"anion turns back", false, "2", 3, 3, false, -kVy, 0},
        {"cation over a bare ball deposits", true, "2", 3, 3, false, kVy, 1},
        {"reacted cation stays on the bottom", true, "3", 3, 3, false, kVy, 0},
        {"cation over a coated ball passes on", true, "2", 3, 3, true, kVy, 0},
        {"cation beside the plate bounces", true, "2", -1, 3, false, -kVy, 0},
        {"cation behind the plate bounces", true, "2", 3, 7, false, -kVy, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        displacement("FeCuSO4", 1, 1);
        // With one ion of each kind, the cation is body 0 and the anion body 1.
        const i16 m = c.cation ? 0 : 1;
        overBall(m, c.column, c.row);
        f.AtomC[0].tag = c.ionTag;
        // Off the plate this index does not name the cell: column -1, row 3 gives 20, a ball of
        // row 2, and column 3, row 7 gives 52, beyond the 49 balls. The check on the ball's tag
        // further down is therefore limited to cells on the plate.
        const i16 ball = i16(7 * c.row + c.column);
        if (c.ballCoated) f.AtomB[ball].tag = "3";
        const f32 bottom = floorY() - s.molRadius[m];

        engine::StepDisplacement(f);

        EXPECT_EQ(s.velY[m], c.velYAfter);
        EXPECT_EQ(s.posY[m], c.velYAfter > 0 ? bottom : bottom - kVy);
        EXPECT_EQ(s.countCuAtoms, c.deposits);
        EXPECT_EQ(s.countCu2, 1 - c.deposits);
        if (c.cation && c.column >= 0 && c.row < 7) {
            // The tag is "3" either because this step deposited copper or because the case coated
            // the ball beforehand.
            EXPECT_EQ(f.AtomB[ball].tag, c.deposits || c.ballCoated ? "3" : "2");
        }
        if (c.cation) {
            EXPECT_EQ(f.AtomC[0].tag, c.deposits ? "3" : c.ionTag);
        }
    }
}

// Calls the event directly, without a step, so the ions stay where overBall put them. The balls
// are given out of order to separate two orders: plateCellList keeps the order of deposit, 40, 12,
// 25, while the drawing order follows the ball index.
TEST_F(Solution, CopperDepositsRedrawFromTheHighestBallSoTheLowestEndsInFront) {
    displacement("FeCuSO4", 3, 1);
    const int balls[3] = {40, 12, 25};
    for (i16 m = 0; m < 3; ++m) {
        overBall(m, balls[m] % 7, balls[m] / 7);
        engine::EventFeCuSO4(f, m);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.plateCellList[i], balls[i]);
    // A smaller zIndex is nearer the front.
    EXPECT_LT(f.AtomB[12].zIndex(), f.AtomB[25].zIndex());
    EXPECT_LT(f.AtomB[25].zIndex(), f.AtomB[40].zIndex());
    EXPECT_LT(f.AtomB[40].zIndex(), f.AtomB[0].zIndex()) << "coated balls lie over bare ones";
    for (int b : balls) {
        const tk::Shape& ball = f.AtomB[b];
        EXPECT_EQ(ball.tag, "3");
        EXPECT_EQ(ball.fillColor, tk::Rgb(255, 210, 220));
        EXPECT_TRUE(ball.visible);
        // Ball 12 is in row 1, so its top goes from 3280 to 3185; the 95 is half the plateBallSize
        // of 190, not half the cell width of 200.
        EXPECT_EQ(s.atoms[sim::AtomKind::B].top[b], 3300 - 20 * (b / 7) - 95.0f)
            << "half a ball higher";
        EXPECT_EQ(ball.top, s.atoms[sim::AtomKind::B].top[b]);
        EXPECT_EQ(ball.width, 190);
    }
    for (i16 m = 0; m < 3; ++m) {
        const tk::Shape& ion = f.AtomC[m];
        EXPECT_EQ(ion.tag, "3");
        EXPECT_EQ(ion.fillColor, s.colorPink);
        // The ion is redrawn at a size taken from baseDiameter, 140 × 0.83 = 116.2, no longer from
        // its cation radius of 60.
        EXPECT_FLOAT_EQ(ion.width, 140 * 0.83f);
        EXPECT_EQ(ion.height, ion.width);
        EXPECT_EQ(s.velY[m], kVy) << "the ion is not reversed";
    }
    EXPECT_EQ(s.countCu2, 0);
    EXPECT_EQ(s.countFe2, 3);
    EXPECT_EQ(s.countCuAtoms, 3);
    EXPECT_EQ(f.txt[1]->text, engine::CounterText("Ions Cu2+:", 0));
    EXPECT_EQ(f.txt[3]->text, engine::CounterText("Ions Fe2+:", 3));
    EXPECT_EQ(f.txt[4]->text, engine::CounterText("Àtoms Cu precip.:", 3));
    EXPECT_EQ(f.txt[0]->text, "") << "the box of all ions is not the event's";
}

// One event needs two hydrogen ions: the one over the ball and a second free one. The cases show
// that the highest index wins whatever order the ions are listed in, that index 0 is a valid
// partner and must not be read as "none", and that without a partner nothing changes.
TEST_F(Solution, ZincTakesTheFreeHydrogenIonOfHighestIndexAsPartner) {
    struct Case {
        std::vector<i16> freeIons;  // besides p = 5; every other ion has reacted
        i16 partner;
    } cases[] = {{{3, 9, 17}, 17}, {{9, 3}, 9}, {{0}, 0}, {{}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "expected partner " << c.partner);
        displacement("ZnHCl", 20, 2);
        // All ions are first marked as reacted, then ion 5 and the case's own ions are freed
        // again, so the search has exactly these candidates.
        for (i16 j = 0; j < 20; ++j) f.AtomC[j].tag = "3";
        f.AtomC[5].tag = "2";
        for (i16 j : c.freeIons) f.AtomC[j].tag = "2";
        overBall(5, 2, 4);
        const i16 ball = 7 * 4 + 2;
        // Replaces the 20 set by displacement, so the counter agrees with the tags: for free ions
        // 3, 9 and 17 it starts at 4 and ends at 2.
        s.countHplus = i16(c.freeIons.size() + 1);
        const i16 before = s.countHplus;

        engine::EventZnHCl(f, 5);

        // molDone -1 turns the partner into a rising bubble. Ion 5 keeps 0, since it goes on as a
        // free zinc ion.
        for (i16 j = 0; j < 20; ++j) EXPECT_EQ(s.molDone[j], j == c.partner ? -1 : 0) << j;
        EXPECT_EQ(s.velY[5], kVy) << "the ion is not reversed";
        // Without a partner the ball and the ion keep their tags, so they can still react later,
        // and the box stays as empty as displacement left it.
        if (c.partner < 0) {
            EXPECT_EQ(f.AtomB[ball].tag, "2");
            EXPECT_EQ(f.AtomC[5].tag, "2");
            EXPECT_EQ(s.countHplus, before);
            EXPECT_EQ(s.countH2, 0);
            EXPECT_EQ(f.txt[1]->text, "");
            continue;
        }
        const tk::Shape& zinc = f.AtomC[5];
        EXPECT_EQ(zinc.tag, "3");
        EXPECT_EQ(zinc.fillColor, s.colorPink);
        EXPECT_FLOAT_EQ(zinc.width, 140 * 0.74f);
        // The ball under the ion becomes the partner's companion in the bubble; StepDisplacement
        // finds it through this list.
        EXPECT_EQ(s.plateCellList[0], ball);
        // The plate ball and the partner ion become the two atoms of the H2 molecule, equal in
        // size (140 × 0.37 = 51.8). The event leaves them hidden; a later step places and shows
        // them.
        for (const tk::Shape* h : {&f.AtomB[ball], &f.AtomC[c.partner]}) {
            EXPECT_EQ(h->tag, "3");
            EXPECT_FALSE(h->visible);
            EXPECT_EQ(h->fillColor, f.Caja->backColor);
            EXPECT_FLOAT_EQ(h->width, 140 * 0.37f);
            EXPECT_EQ(h->height, h->width);
        }
        // The partner may have been anywhere in the liquid, so it is moved to the reacting ion and
        // the bubble starts from the plate.
        EXPECT_EQ(s.atoms[sim::AtomKind::C].x[c.partner], s.atoms[sim::AtomKind::C].x[5]);
        EXPECT_EQ(s.atoms[sim::AtomKind::C].y[c.partner], s.atoms[sim::AtomKind::C].y[5]);
        EXPECT_EQ(s.atoms[sim::AtomKind::C].z[c.partner], s.atoms[sim::AtomKind::C].z[5]);
        for (i16 j : c.freeIons) {
            if (j != c.partner) {
                EXPECT_EQ(f.AtomC[j].tag, "2") << j;
            }
        }
        // Ion 5 and its partner both leave the count of H+, while one molecule of H2 and one zinc
        // ion are gained.
        EXPECT_EQ(s.countHplus, before - 2);
        EXPECT_EQ(s.countH2, 1);
        EXPECT_EQ(s.countZn2, 1);
        EXPECT_EQ(f.txt[0]->text, engine::CounterText("Ions presents:", 2 + before - 2));
        EXPECT_EQ(f.txt[1]->text, engine::CounterText("Ions H+:", before - 2));
        EXPECT_EQ(f.txt[3]->text, engine::CounterText("Ions Zn2+:", 1));
        EXPECT_EQ(f.txt[4]->text, engine::CounterText("Molèc. H2 formades:", 1));
    }
}

// A bubble climbs a cation diameter, 120 twips, per step and is shown only while its new centre is
// strictly below the surface at y = 400. Bubble 0 goes from 521 to 401 and stays visible, bubble 2
// goes from 520 to exactly 400 and hides, and bubble 3 is still deep. Ion 1 stays free as a
// control.
TEST_F(Solution, BubblesRiseWithTheirCompanionAndHideAtTheSurface) {
    displacement("ZnHCl", 4, 1);
    const f32 rC = 60, top = s.boxTopInset;
    // Bubbles 0, 2 and 3 take companions 5, 7 and 9 in index order.
    const std::pair<i16, f32> bubbles[] = {{0, top + 2 * rC + 1}, {2, top + 2 * rC}, {3, 2000}};
    const i16 companions[] = {5, 7, 9};
    for (int k = 0; k < 3; ++k) {
        s.molDone[bubbles[k].first] = -1;
        // A bubble's height is kept in the atom's y, not in the body's posY.
        s.atoms[sim::AtomKind::C].y[bubbles[k].first] = bubbles[k].second;
        s.plateCellList[k] = companions[k];
        // Starting hidden, a companion that is visible afterwards must have been shown by the
        // step.
        f.AtomB[companions[k]].visible = false;
    }
    const f32 freeY = s.posY[1];

    engine::StepDisplacement(f);

    const bool shown[] = {true, false, true};
    for (int k = 0; k < 3; ++k) {
        const i16 a = bubbles[k].first;
        SCOPED_TRACE(a);
        const tk::Shape& ion = f.AtomC[a];
        const tk::Shape& mate = f.AtomB[companions[k]];
        EXPECT_EQ(s.atoms[sim::AtomKind::C].y[a], bubbles[k].second - 2 * rC);
        EXPECT_EQ(ion.left, s.atoms[sim::AtomKind::C].left[a]);
        EXPECT_EQ(ion.top, s.atoms[sim::AtomKind::C].top[a]);
        // The second atom is drawn 1.5 radii, 90 twips, to the right, so the two circles overlap
        // as a molecule.
        EXPECT_EQ(mate.left, s.atoms[sim::AtomKind::C].left[a] + 1.5f * rC);
        EXPECT_EQ(mate.top, s.atoms[sim::AtomKind::C].top[a]);
        EXPECT_EQ(ion.visible, shown[k]);
        EXPECT_EQ(mate.visible, shown[k]);
    }
    EXPECT_EQ(s.posY[1], freeY + kVy) << "a free ion moves on";

    // Hidden bubbles keep rising.
    engine::StepDisplacement(f);
    // Two steps in all: 520 - 240 = 280, which is 120 above the surface.
    EXPECT_EQ(s.atoms[sim::AtomKind::C].y[2], top - 2 * rC);
    EXPECT_FALSE(f.AtomC[2].visible);
}

TEST_F(Solution, APrecipitationWritesTheDissolvedAndSolidCounts) {
    struct Case {
        const char* code;
        const char* anionLabel;
        const char* cationLabel;
    } cases[] = {
        {"NaClAgNO3", "Ions Cl- (dsó)/(sol) :", "Ions Ag+ (dsó)/(sol) :"},
        {"Na2SO4BaNO32", "Ions SO4(2-) (dsó)/(sol) :", "Ions Ba(2+) (dsó)/(sol) :"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // twoSalts does not empty the boxes as displacement does, so the text of the previous case
        // is cleared here.
        f.txt[2]->text.clear();
        f.txt[3]->text.clear();
        twoSalts(c.code, 2, 3, 3, 2);
        const i16 p = 3, j = 6;  // anion B(1), cation C(1)
        // twoSalts fills only the bodies, so the anion's atom is given the same place by hand; the
        // cation's expected position below is reckoned from it.
        s.atoms[sim::AtomKind::B].x[1] = s.posX[p] = 2000;
        s.atoms[sim::AtomKind::B].y[1] = s.posY[p] = 1500;
        s.atoms[sim::AtomKind::B].z[1] = s.posZ[p] = 2000;
        s.posX[j] = 2000 + 189;  // just inside the contact distance 100 + 90
        s.posY[j] = 1500;
        s.posZ[j] = 2000;

        engine::EventDoubleDisplacement(f, p);

        // Of the three ions of the kind, two are still dissolved and one is solid.
        EXPECT_EQ(f.txt[2]->text, engine::PairText(c.anionLabel, 2, 1));
        EXPECT_EQ(f.txt[3]->text, engine::PairText(c.cationLabel, 2, 1));
        EXPECT_EQ(s.molDone[p], -1);
        EXPECT_EQ(s.molDone[j], -1);
        EXPECT_EQ(s.partner[p], j);
        EXPECT_EQ(f.AtomB[1].tag, "1");
        EXPECT_EQ(f.AtomC[1].tag, "1");
        EXPECT_EQ(s.atoms[sim::AtomKind::C].x[1], 2100) << "one anion radius to the right";
        EXPECT_EQ(s.atoms[sim::AtomKind::C].y[1], 1500);
        EXPECT_EQ(s.atoms[sim::AtomKind::C].z[1], 2000);
    }
}

// With counts 1, 1, 4, 1 the anion is body 1 and the cations are bodies 2 to 5. One event takes in
// every free cation within 190 of the anion, but partner holds a single index, so the later cation
// 5 replaces cation 2 there.
TEST_F(Solution, EveryFreeCationTouchingTheAnionPrecipitatesAndTheLastIsItsPartner) {
    twoSalts("NaClAgNO3", 1, 1, 4, 1);
    const i16 p = 1;
    auto place = [&](i16 m, f32 dx) {
        s.posX[m] = 2000 + dx;
        s.posY[m] = 1500;
        s.posZ[m] = 2000;
    };
    place(p, 0);
    place(2, 150);   // touching
    place(3, 191);   // just beyond 100 + 90
    place(4, -100);  // touching, but already precipitated
    // Marked by hand, without touching the counters. dissolvedC therefore starts at 4 and drops by
    // two, for cations 2 and 5; a count of three would mean that cation 4 had reacted again.
    s.molDone[4] = -1;
    place(5, 0);  // touching from above
    s.posY[5] = 1500 + 120;

    engine::EventDoubleDisplacement(f, p);

    EXPECT_EQ(s.molDone[2], -1);
    EXPECT_EQ(s.molDone[3], 0);
    EXPECT_EQ(s.molDone[5], -1);
    EXPECT_EQ(s.partner[p], 5);
    // The one anion leaves the solution once; each cation once.
    EXPECT_EQ(s.dissolvedB, 0);
    EXPECT_EQ(s.precipitatedB, 1);
    EXPECT_EQ(s.dissolvedC, 2);
    EXPECT_EQ(s.precipitatedC, 2);

    // Coincident centres never react.
    twoSalts("NaClAgNO3", 1, 1, 1, 1);
    // Both centres are the same point, so the distance is 0. Although that is below the contact
    // distance, the pair must stay free and the counters unchanged.
    place(1, 0);
    place(2, 0);
    engine::EventDoubleDisplacement(f, 1);
    EXPECT_EQ(s.molDone[1], 0);
    EXPECT_EQ(s.molDone[2], 0);
    EXPECT_EQ(s.dissolvedB, 1);
}

// A precipitated pair at the floor: anion 1 (B 0) with cation 2 (C 0).
class Crystal : public Solution {
  protected:
    static constexpr f32 R = 100;  // the anion's radius; floor cells are 200 twips
    void SetUp() override {
        Solution::SetUp();
        reset();
    }
    // Gives bodies 0 for A, 1 and 2 for the anions B, 3 and 4 for the cations C, and 5 for D.
    void reset() { twoSalts("NaClAgNO3", 1, 2, 2, 1); }
    // Puts the anion at y = 3320, already lower than its resting height of 3300, so the next step
    // settles it. The cell is found from the atom's x and z, so these are set there and not in the
    // body. The cation is left high up at 1200 to show that it need not have arrived for the pair
    // to settle.
    void landing(f32 x, f32 z) {
        const i16 a = 1, c = 3;
        s.molDone[a] = s.molDone[c] = -1;
        s.partner[a] = c;
        s.posY[a] = floorY() - 0.8f * R;
        s.atoms[sim::AtomKind::B].x[0] = x;
        s.atoms[sim::AtomKind::B].z[0] = z;
        s.posY[c] = 1200;
    }
};

// The search starts at the cell under the anion, goes back through the depth cells 0 to 19, then
// continues at the front of the next row, and after the last row starts again at 0, 0. The pair is
// stacked in the cell it finds, and which ion lies on top depends on that cell, not on the one
// where the anion came down.
TEST_F(Crystal, ASettledAnionTakesTheFirstFreeCellBehindItAndLayersThePair) {
    const int last = s.floorGrid.upper();  // Int(4000 / 140 × 1.81) = 51
    ASSERT_EQ(last, 51);
    struct Case {
        int i, j;                                // the cell under the anion
        std::vector<std::pair<int, int>> taken;  // cells already occupied
        int cellI, cellJ;
        bool cationOnTop;
    } cases[] = {
        {3, 5, {}, 3, 5, false},
        {3, 5, {{3, 5}}, 3, 6, false},
        {3, 5, {{3, 5}, {3, 6}, {3, 7}}, 3, 8, true},
        {4, 19, {{4, 19}}, 5, 0, true},  // the back wall: the next row's front cell
        {0, 5, {}, 0, 5, true},
        {1, 1, {}, 1, 1, false},
        {2, 2, {}, 2, 2, true},
        {last, 18, {{last, 18}, {last, 19}}, 0, 0, true},  // past the grid's last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.i << "," << c.j);
        reset();
        for (auto [ti, tj] : c.taken) s.floorGrid.set(ti, tj, true);
        // The offsets 30 and 170 lie near opposite edges of a 200-twip cell, so the index has to
        // be truncated, not rounded: for cell 3, 5 the anion is at x = 630 and z = 1170, that is
        // 3.15 and 5.85 cells.
        landing(2 * R * f32(c.i) + 30, 2 * R * f32(c.j) + 170);

        engine::StepDoubleDisplacement(f);

        const f32 y = floorY() - s.atoms[sim::AtomKind::B].radius[0];
        EXPECT_EQ(s.floorCellI, c.cellI);
        EXPECT_EQ(s.floorCellJ, c.cellJ);
        EXPECT_TRUE(s.floorGrid.get(c.cellI, c.cellJ));
        // urnDraws holds how many occupied cells were passed: 0 when the first cell is free, 3
        // when 3,5 to 3,7 are taken.
        EXPECT_EQ(s.urnDraws, i16(c.taken.size()));
        EXPECT_EQ(s.posY[1], y);
        EXPECT_EQ(s.settled[1], -1);
        EXPECT_EQ(s.settled[3], -1);
        // A pair makes one entry in the list, the anion's body; its cation is reached through
        // partner.
        EXPECT_EQ(s.nSettled, 1);
        EXPECT_EQ(s.settledList[0], 1);
        // The pair is moved to the centre of its cell: row 3 gives x = 700.
        EXPECT_EQ(s.atoms[sim::AtomKind::B].x[0], 2 * R * f32(c.cellI) + R);
        EXPECT_EQ(s.atoms[sim::AtomKind::B].z[0], 2 * R * f32(c.cellJ) + R);
        EXPECT_EQ(s.atoms[sim::AtomKind::C].x[0], s.atoms[sim::AtomKind::B].x[0]);
        EXPECT_EQ(s.atoms[sim::AtomKind::C].z[0], s.atoms[sim::AtomKind::B].z[0]);
        // The lower ion's centre is at 3300 and the upper one's 1.6 anion radii higher, at 3140.
        EXPECT_EQ(s.atoms[sim::AtomKind::B].y[0], c.cationOnTop ? y : y - 1.6f * R);
        EXPECT_EQ(s.atoms[sim::AtomKind::C].y[0], c.cationOnTop ? y - 1.6f * R : y);
        EXPECT_EQ(f.AtomB[0].left, s.atoms[sim::AtomKind::B].left[0]);
        EXPECT_EQ(f.AtomC[0].top, s.atoms[sim::AtomKind::C].top[0]);
        EXPECT_TRUE(f.AtomB[0].visible);
        EXPECT_TRUE(f.AtomC[0].visible);
        // The cation's body and its picture part here: the picture already lies in the crystal,
        // while posY still makes its ordinary drop of 90 to 1290.
        EXPECT_EQ(s.posY[3], 1200 + s.atoms[sim::AtomKind::C].radius[0])
            << "its cation went on sinking";
    }
}

TEST_F(Crystal, SinkingIonsDropByACationRadiusAndACationAloneWaitsUnseen) {
    landing(1000, 1000);
    // Lifts the anion that landing left at the floor back into the liquid, so that both ions are
    // sinking.
    s.posY[1] = 2000;
    s.atoms[sim::AtomKind::B].x[0] = 1000;
    s.atoms[sim::AtomKind::B].z[0] = 1000;
    s.atoms[sim::AtomKind::C].x[0] = 1100;
    s.atoms[sim::AtomKind::C].z[0] = 1000;
    engine::StepDoubleDisplacement(f);
    EXPECT_EQ(s.posY[1], 2000 + 90);
    EXPECT_EQ(s.atoms[sim::AtomKind::B].y[0], 2090);
    EXPECT_EQ(s.atoms[sim::AtomKind::C].y[0], 1290);
    EXPECT_EQ(f.AtomB[0].top, s.atoms[sim::AtomKind::B].top[0]);
    EXPECT_EQ(f.AtomC[0].left, s.atoms[sim::AtomKind::C].left[0]);
    EXPECT_TRUE(f.AtomC[0].visible);
    EXPECT_EQ(s.settled[1], 0);

    // The cation reaches the floor first: it only lies down, and is not drawn.
    s.posY[3] = floorY() - 0.8f * R;
    // Kept to show that the step does not redraw the cation.
    const float left = f.AtomC[0].left, top = f.AtomC[0].top;
    engine::StepDoubleDisplacement(f);
    // It rests at the anion's radius, 100, above the floor, not at its own 90. nSettled stays 0
    // because only a settling anion adds a pair to the list.
    EXPECT_EQ(s.posY[3], floorY() - R);
    EXPECT_EQ(s.settled[3], -1);
    EXPECT_EQ(s.nSettled, 0);
    EXPECT_EQ(f.AtomC[0].left, left);
    EXPECT_EQ(f.AtomC[0].top, top);
}

TEST_F(Crystal, RestackingPutsTheFrontSliceOnTopAndSkipsEmptyEntries) {
    // Nothing to restack: nothing moves.
    auto order = [&] {
        // Records the zIndex of both pairs, to compare the stacking before and after the call with
        // an empty list.
        std::vector<int> z;
        for (int i = 0; i < 2; ++i) {
            z.push_back(f.AtomB[i].zIndex());
            z.push_back(f.AtomC[i].zIndex());
        }
        return z;
    };
    const std::vector<int> before = order();
    engine::RestackFloor(f);
    EXPECT_EQ(order(), before);

    // Pairs (anion 1, cation 3) in slice 2 and (anion 2, cation 4) in slice 0.
    s.partner[1] = 3;
    s.partner[2] = 4;
    s.atoms[sim::AtomKind::B].z[0] = 2 * R * 2 + R;
    s.atoms[sim::AtomKind::B].z[1] = R;
    const i16 list[] = {1, sim::Empty, 2};
    for (int i = 0; i < 3; ++i) s.settledList[i] = list[i];
    // The count includes the Empty entry, so the walk must pass over it and still reach anion 2.
    s.nSettled = 3;
    for (int i = 0; i < 2; ++i) {
        // Only the atoms' coordinates are written, not the shapes', so the comparisons after the
        // call prove that restacking also places the shapes.
        s.atoms[sim::AtomKind::B].left[i] = 700 + 10 * f32(i);
        s.atoms[sim::AtomKind::B].top[i] = 3100 + f32(i);
        s.atoms[sim::AtomKind::C].left[i] = 800 + 10 * f32(i);
        s.atoms[sim::AtomKind::C].top[i] = 3000 + f32(i);
    }

    engine::RestackFloor(f);

    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.AtomB[i].left, s.atoms[sim::AtomKind::B].left[i]);
        EXPECT_EQ(f.AtomB[i].top, s.atoms[sim::AtomKind::B].top[i]);
        EXPECT_EQ(f.AtomC[i].left, s.atoms[sim::AtomKind::C].left[i]);
        EXPECT_EQ(f.AtomC[i].top, s.atoms[sim::AtomKind::C].top[i]);
    }
    // Back to front: deep cation, deep anion, front cation, front anion, everything else.
    const int n = int(f.Caja->children().size());
    // The largest zIndex is the very back. Within a pair the cation lies behind its anion, and the
    // pair of slice 2 (z = 500) lies behind that of slice 0 (z = 100).
    EXPECT_EQ(f.AtomC[0].zIndex(), n - 1);
    EXPECT_EQ(f.AtomB[0].zIndex(), n - 2);
    EXPECT_EQ(f.AtomC[1].zIndex(), n - 3);
    EXPECT_EQ(f.AtomB[1].zIndex(), n - 4);
}

}  // namespace
