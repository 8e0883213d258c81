/*
 * These tests draw the reaction container in a headless main window and compare the result with
 * worked-out figures. Most of them put the inputs into the simulation state, call DrawContainer or
 * StartRun, and then read back what was left in that state, in the picture box Caja and in the
 * shapes over it. Geometry is checked as numbers, and faces and edges by sampling the colour at
 * single points. Inputs must be set before the drawing call, because the box sizes, insets and
 * colours are derived during it. The last two tests cover what the start of a run clears,
 * allocates and frees.
 */
#include "drawing/Container.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/CAtom.h"
#include "drawing/CCubo.h"
#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

// The main window, loaded headless on a screen profile.
struct Window : LoadedWindow {
    explicit Window(float scale = 1) : LoadedWindow(scale) {}
    // The container of a reaction with the given grid side, drawn on its own.
    void draw(const char* code, int nSide, bool aqueous, float moleculeSize) {
        // DrawContainer takes nothing but the form, so the case travels through the simulation
        // state. Anything else it depends on, such as diameterRatio, has to be set by the test
        // before calling draw.
        f.sim.reactionCode = code;
        f.sim.nSide = sim::i16(nSide);
        f.sim.aqueous = aqueous ? sim::True : sim::False;
        f.sim.moleculeSize = moleculeSize;
        drawing::DrawContainer(f);
    }
    // Takes the same coordinates as the box geometry, relative to Caja, so a probe can be written
    // as an inset plus a length.
    tk::Rgb at(float x, float y) { return f.Caja->point(x, y); }
};

// The colour expected around the box, whether or not the reaction is aqueous.
const tk::Rgb kCyan(220, 255, 255);

}  // namespace

TEST(Container, IronOxideGeometryFollowsTheParticleCount) {
    // The rows fit simple sums. For 16: the back offset is 0.15 of the width (5669.0 gives 850.3),
    // cajaWidth is 5669.0 + 850.3 + 400 = 6919.3, and Caja's left is (10150 - 600 - 6919.3) / 2 =
    // 1315.3. For 9 the sum is only 4067.1, so the minimum of 6000 applies and the box is moved
    // inwards: (6000 - 3188.8 - 478.3) / 2 - 40 = 1126.4.
    struct Case {
        int nSide;
        float boxWidth, back, boxHeight, leftInset, cajaWidth, cajaLeft;
    } cases[] = {
        {9, 3188.8f, 478.3f, 6956.9f, 1126.4f, 6000, 1775},
        {16, 5669.0f, 850.3f, 6718.8f, 160, 6919.3f, 1315.3f},
        {20, 7086.2f, 1062.9f, 6582.7f, 160, 8549.2f, 500.4f},
    };
    for (const Case& c : cases) {
        Window w;
        w.draw("FeO", c.nSide, false, reactions::MoleculeSizeFor("FeO", 140));
        const sim::SimulationState& s = w.f.sim;
        SCOPED_TRACE(c.nSide);
        EXPECT_NEAR(s.boxWidth, c.boxWidth, 0.06);
        EXPECT_EQ(s.boxDepth, s.boxWidth);
        EXPECT_NEAR(s.backDx, c.back, 0.06);
        EXPECT_EQ(s.backDy, s.backDx);
        // A dry box also takes up the 1455 that an aqueous one leaves to the air: for 9 particles,
        // (9700 - 478.3) * 0.64 - 400 + 1455 = 6956.9.
        EXPECT_NEAR(s.boxHeight, c.boxHeight, 0.06);
        EXPECT_NEAR(s.boxLeftInset, c.leftInset, 0.06);
        EXPECT_NEAR(s.cajaWidth, c.cajaWidth, 0.06);
        EXPECT_NEAR(w.f.Caja->left, c.cajaLeft, 0.06);
        EXPECT_EQ(w.f.Caja->width, s.cajaWidth);
        EXPECT_EQ(w.f.Caja->height, s.cajaHeight);
        // Equal horizontal and vertical offsets put the receding edges at 45 degrees, so their
        // length is the offset times the square root of 2.
        EXPECT_NEAR(s.obliqueAngle, M_PI / 4, 1e-6);
        EXPECT_NEAR(s.obliqueLength, s.backDx * std::sqrt(2.0f), 0.01);
        EXPECT_NEAR(w.f.drawTopInset, 194, 1e-3);
        EXPECT_EQ(s.boxTopInset, w.f.drawTopInset);
        EXPECT_EQ(w.f.upperHeight, 0);
        EXPECT_TRUE(w.f.Caja->visible);
    }
}

TEST(Container, WidthIsCappedPerProfileAndCajaStaysRightOf170) {
    struct Case {
        float scale;
        // The cap scales with the profile, but the smallest one starts from 7900 instead of 8200:
        // 7900 * 0.78125 = 6171.875.
        float cap;
    } cases[] = {{1, 8200}, {1.125f, 8200 * 1.125f}, {0.78125f, 7900 * 0.78125f}};
    for (const Case& c : cases) {
        Window w(c.scale);
        w.draw("Na2SO4BaNO32", 20, false, 301 * c.scale);
        SCOPED_TRACE(c.scale);
        EXPECT_FLOAT_EQ(w.f.sim.boxWidth, c.cap);
        EXPECT_GE(w.f.Caja->left, 170);
    }
    // Standard profile at the cap: (10150 - 600 - 9830) / 2 would be -140.
    Window w;
    w.draw("Na2SO4BaNO32", 20, false, 301);
    // 8200 wide, plus 0.15 of that for the back offset (1230), plus 400 of margins.
    EXPECT_NEAR(w.f.sim.cajaWidth, 9830, 0.01);
    EXPECT_EQ(w.f.Caja->left, 170);
}

TEST(Container, DeepBackFaceShrinksToTheAirCompartmentButTheHeightKeepsItsValue) {
    Window w;
    w.f.sim.diameterRatio = 1.5f;  // depth ratio 0.2: offset 1640 against 1455
    w.draw("Na2SO4BaNO32", 20, true, 301);
    const sim::SimulationState& s = w.f.sim;
    EXPECT_FLOAT_EQ(s.depthRatio, 0.2f);
    EXPECT_NEAR(w.f.upperHeight, 1455, 1e-3);
    // The full offset, 8200 * 0.2 = 1640, would exceed the air compartment, so it becomes 0.9 *
    // 1455 = 1309.5. The height below is still worked out from 1640, giving 4758.4.
    EXPECT_NEAR(s.backDx, 1309.5, 0.01);
    EXPECT_EQ(s.backDy, s.backDx);
    EXPECT_NEAR(s.boxHeight, (9700 - 1640) * 0.64 - 400, 0.01);
    EXPECT_NEAR(s.boxTopInset, 194 + 1455, 0.01);
}

TEST(Container, FacesOfTheDryBoxArePaleYellowOnCyan) {
    Window w;
    w.draw("FeO", 9, false, reactions::MoleculeSizeFor("FeO", 140));
    const sim::SimulationState& s = w.f.sim;
    // The front face spans Ix to Ix + Lx and Iy + A to Iy + A + Ly. The back face is the same
    // rectangle moved right and up by A, so it starts at (Ix + A, Iy).
    const float Ix = s.boxLeftInset, Iy = w.f.drawTopInset, Lx = s.boxWidth, Ly = s.boxHeight,
                A = s.backDy;
    const tk::Rgb face = s.colorFace, edge = s.colorEdge;
    EXPECT_EQ(w.f.Caja->backColor, kCyan);
    EXPECT_EQ(s.colorLiquid, face);
    EXPECT_EQ(s.colorSurface, face);
    // The triangle probes hit the parts of the slanted faces outside the back face's rectangle.
    // For instance, 0.8 A right and 0.8 A down is left of the back edge, yet still inside the top
    // face, whose slanted side runs where the two distances add up to A.
    struct Probe {
        const char* where;
        float x, y;
        tk::Rgb expected;
    } probes[] = {
        {"outside", 30, 30, kCyan},
        {"outside right", Ix + Lx + A + 100, Iy + Ly / 2, kCyan},
        {"back wall", Ix + Lx / 2, Iy + A + Ly / 2, face},
        {"top face", Ix + A + Lx / 2, Iy + A / 2, face},
        {"top left triangle", Ix + 0.8f * A, Iy + 0.8f * A, face},
        {"right side", Ix + Lx + A / 2, Iy + Ly / 2, face},
        {"right side triangle", Ix + Lx + A / 2, Iy + Ly + 0.2f * A, face},
        {"left wall", Ix + A / 2, Iy + A + Ly / 2, face},
        {"floor", Ix + Lx / 2, Iy + Ly + A / 2, face},
        {"front bottom edge", Ix + Lx / 2, Iy + A + Ly, edge},
        {"front top edge", Ix + Lx / 2, Iy + A, edge},
        {"hidden back left edge", Ix + A, Iy + Ly / 2, edge},
    };
    for (const Probe& p : probes) EXPECT_EQ(w.at(p.x, p.y), p.expected) << p.where;

    // The masks outline the front right and top edges.
    const tk::Shape& right = w.f.shpCara[0];
    const tk::Shape& top = w.f.shpCara[1];
    EXPECT_TRUE(right.visible && top.visible);
    EXPECT_FALSE(right.filled);
    EXPECT_EQ(right.borderColor, edge);
    EXPECT_EQ(right.borderWidth, 1);
    EXPECT_FLOAT_EQ(right.left, Ix + Lx);
    // Starts 10 above the front top edge and, being Ly - 20 high, ends 30 above the front bottom
    // edge.
    EXPECT_FLOAT_EQ(right.top, Iy + A - 10);
    EXPECT_FLOAT_EQ(right.width, 10);
    EXPECT_FLOAT_EQ(right.height, Ly - 20);
    EXPECT_FLOAT_EQ(top.left, Ix);
    EXPECT_FLOAT_EQ(top.top, Iy + A - 10);
    EXPECT_FLOAT_EQ(top.width, Lx - 20);
    EXPECT_FLOAT_EQ(top.height, 30);
}

TEST(Container, AqueousBoxHasAirAboveAndLiquidBelow) {
    Window w;
    w.f.sim.colorLiquid = tk::Rgb(1, 2, 3);  // rewritten by the drawing
    w.draw("FeCuSO4", 9, true, reactions::MoleculeSizeFor("FeCuSO4", 140));
    const sim::SimulationState& s = w.f.sim;
    // Here Ly is the height of the liquid part alone; the air compartment U lies above it and is
    // not included in boxHeight.
    const float Ix = s.boxLeftInset, Iy = w.f.drawTopInset, Lx = s.boxWidth, U = w.f.upperHeight,
                Ly = s.boxHeight, A = s.backDy;
    const tk::Rgb face = s.colorFace, edge = s.colorEdge, liquid(225, 255, 200),
                  surface(170, 255, 185);
    EXPECT_EQ(s.colorLiquid, liquid);
    EXPECT_EQ(s.colorSurface, surface);
    // Caja itself has the face colour here, unlike in the dry case, so the cyan expected outside
    // the box has to come from the drawing.
    EXPECT_EQ(w.f.Caja->backColor, face);
    EXPECT_NEAR(U, 1455, 1e-3);
    EXPECT_NEAR(s.boxTopInset, Iy + U, 1e-3);
    EXPECT_NEAR(s.boxHeight, (9700 - A) * 0.64 - 400, 0.01);
    const float L = Iy + U;  // back top edge of the liquid
    // The probe named "air, right side triangle" expects the liquid colour because that point, 0.2
    // A below the back edge of the liquid, falls on the slanted surface seen through the side. The
    // surface is filled with the liquid colour; only its front and back edges have the surface
    // colour.
    struct Probe {
        const char* where;
        float x, y;
        tk::Rgb expected;
    } probes[] = {
        // Round the box the window's colour: the face colour stays inside it.
        {"outside, top left", 30, 30, kCyan},
        {"outside, right of the box", s.cajaWidth - 30, Iy + A + U / 2, kCyan},
        {"outside, below the box", Ix + Lx / 2, s.cajaHeight - 30, kCyan},
        {"outside, left of the front", Ix - 60, L + A + Ly / 2, kCyan},
        {"air, top face", Ix + A + Lx / 2, Iy + A / 2, face},
        {"air, back wall", Ix + Lx / 2, Iy + A + U / 2, face},
        {"air, right side triangle", Ix + Lx + A / 2, Iy + U + 0.2f * A, liquid},
        {"liquid surface", Ix + A + Lx / 2, L + A / 2, liquid},
        {"liquid, back wall", Ix + Lx / 2, L + A + Ly / 2, liquid},
        {"liquid, right side", Ix + Lx + A / 2, L + Ly / 2, liquid},
        {"liquid, left wall", Ix + A / 2, L + A + Ly / 2, liquid},
        {"liquid, floor", Ix + Lx / 2, L + Ly + A / 2, liquid},
        {"front edge of the surface", Ix + Lx / 2, L + A, surface},
        {"back edge of the surface", Ix + A + Lx / 2, L, surface},
        {"front right edge, air", Ix + Lx, Iy + A + U / 2, edge},
        {"front right edge, liquid", Ix + Lx, L + A + Ly / 2, edge},
    };
    for (const Probe& p : probes) EXPECT_EQ(w.at(p.x, p.y), p.expected) << p.where;
    EXPECT_FALSE(w.f.shpCara[1].visible);
    EXPECT_TRUE(w.f.shpCara[0].visible);
    EXPECT_EQ(w.f.shpCara[0].zIndex(), 0);
}

TEST(Container, ShallowBoxRaisesItsBackTopEdge) {
    const tk::Rgb red(255, 0, 0), green(0, 160, 0), blue(0, 0, 200);
    // (Ay, y of the back top edge): below 40 twips of depth it rises by 4 layout units.
    for (auto [Ay, backTop] : {std::pair{30.0f, 300.0f}, std::pair{40.0f, 340.0f}}) {
        Window w;
        tk::PictureBox& caja = *w.f.Caja;
        // Empties the recorded operations, so that those examined below come from Cubo alone.
        caja.cls();
        drawing::CCubo().Cubo(w.f, caja, 3000, 1500, 300, 340, 600, Ay, 2, 1, blue, red, green,
                              green, green, green);
        SCOPED_TRACE(Ay);
        int backEdges = 0;
        for (const tk::Drawing::Op& op : caja.drawing.ops()) {
            // Keeps horizontal lines starting at the back left corner, x = 300 + 600 = 900. With a
            // depth of 30 the top one is expected at 340 - 40 = 300; a depth of exactly 40 leaves
            // it at 340.
            if (op.type != tk::Drawing::Op::Line || op.y1 != op.y2 || op.x1 != 900) continue;
            if (op.y1 == 340 + 1500) continue;  // the hidden back bottom edge
            EXPECT_EQ(op.y1, backTop);
            EXPECT_EQ(op.x2, 3900);
            EXPECT_EQ(op.color, red);
            ++backEdges;
        }
        // Without this count the test would pass even if no line had matched the filter.
        EXPECT_EQ(backEdges, 1);
    }
}

TEST(Container, RunStartClearsThePreviousRun) {
    Window w;
    window::Reaccions& f = w.f;
    sim::SimulationState& s = f.sim;
    drawing::CAtom maker;
    // Fills the state with leftovers of an earlier run: extra atoms, a visible one, and marked
    // tables and lists. Each must be gone after StartRun.
    maker.Crea_Atoms(f, sim::AtomKind::A, 5);
    maker.Crea_Atoms(f, sim::AtomKind::D, 3);
    f.AtomA[0].visible = true;
    s.molTable(250, 5) = 7;
    s.molTable(251, 0) = 7;
    s.molDone[500] = -1;
    s.settled[3] = -1;
    s.settledList[0] = 4;
    s.partner[500] = 2;
    s.nSettled = 9;
    s.reactionCode = "FeO";
    s.propertiesText = "explanation";
    s.moleculeSize = 207.2f;
    s.nReactionParticles = 100;
    drawing::StartRun(f);

    // Half the molecule size: 207.2 / 2.
    EXPECT_NEAR(s.speedFactor, 103.6, 1e-3);
    EXPECT_EQ(s.nRunParticles, 100);
    // Only element 0 of each atom array stays, and it is hidden.
    EXPECT_EQ(f.AtomA.ubound(), 0);
    EXPECT_EQ(f.AtomD.ubound(), 0);
    EXPECT_FALSE(f.AtomA[0].visible);
    EXPECT_EQ(s.molTable(250, 5), 0);
    EXPECT_EQ(s.molTable(251, 0), 7);  // rows above 250 are left alone
    EXPECT_EQ(s.molDone[500], 0);
    EXPECT_EQ(s.settled[3], 0);
    // List entries and partners go back to the Empty mark, while the flags above go to 0.
    EXPECT_EQ(s.settledList[0], sim::Empty);
    EXPECT_EQ(s.partner[500], sim::Empty);
    EXPECT_EQ(s.nSettled, 0);
    EXPECT_EQ(f.lblPropietats->caption, "explanation");
    EXPECT_TRUE(f.lblPropietats->visible);
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(f.lblTipus[i].visible);
    EXPECT_FALSE(s.floorGrid.exists());
}

TEST(Container, FloorGridExistsOnlyForTheDoubleDisplacements) {
    Window w;
    sim::SimulationState& s = w.f.sim;
    s.aqueous = sim::True;
    s.reactionCode = "NaClAgNO3";
    s.moleculeSize = reactions::MoleculeSizeFor("NaClAgNO3", 140);
    drawing::StartRun(w.f);
    ASSERT_TRUE(s.floorGrid.exists());
    // The upper index, not the number of cells: a depth of 7000 would give floor(90.5) = 90, with
    // rows and columns 0 to 90.
    const int n = int(std::floor(s.boxDepth / 140 * 1.81));
    EXPECT_EQ(s.floorGrid.upper(), n);
    bool any = false;
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j) any = any || s.floorGrid.get(i, j);
    EXPECT_FALSE(any);

    // A mark left in the grid must not survive into the next run, even when that run needs a grid
    // too.
    s.floorGrid.set(0, 0, true);
    s.reactionCode = "Na2SO4BaNO32";
    drawing::StartRun(w.f);
    EXPECT_FALSE(s.floorGrid.get(0, 0));

    // A reaction of another kind must also drop the grid that the previous run left behind.
    s.reactionCode = "ZnHCl";
    drawing::StartRun(w.f);
    EXPECT_FALSE(s.floorGrid.exists());
}
