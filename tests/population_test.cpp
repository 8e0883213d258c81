/*
 * These tests check how the particles of a reaction are set up before it runs: the ion counts,
 * their places in the particle arrays, sizes, colours and text boxes, and the metal plate. Most of
 * them load a headless window, start a reaction through its command and then compare the window's
 * shapes with the simulation state. The arrays of positions and velocities are shared by the
 * species, which take consecutive blocks in them, so a block is known by its offset and count. The
 * plate test instead sets the box by hand and calls the builder directly, and the last test runs
 * ticks until a precipitate forms. Tests that compare wording force Catalan before they create the
 * window.
 */
#include "reactions/Population.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Tick.h"
#include "reactions/Catalogue.h"
#include "reactions/PopulationFrame.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

// The main window with a calibrated count of side² particles, loaded headless.
struct Window : LoadedWindow {
    // The default side of 9 gives 81 particles, from which the expected counts of 40 ions
    // (displacement) and 20 ions (NaClAgNO3) follow.
    explicit Window(int side = 9) : LoadedWindow(1, side * side) {}
};

// Every body of a block lies wholly inside the container, at whole twips from the
// walls, with its own atom's radius as extent, its atom on its centre and a speed.
void ExpectPlacedIons(const window::Reaccions& f, const tk::ControlArray<tk::Shape>& atoms,
                      const sim::F& x, const sim::F& y, const sim::F& z, const sim::F& radius,
                      int offset, int count) {
    // Two indices run side by side: i counts within the species' own shapes and arrays, while
    // offset + i is the same particle in the shared arrays.
    const sim::SimulationState& s = f.sim;
    for (int i = 0; i < count; ++i) {
        const int p = offset + i;
        SCOPED_TRACE(atoms.name() + " " + std::to_string(i));
        const float r = radius[i];
        EXPECT_EQ(r, atoms[i].width / 2);
        EXPECT_EQ(s.molRadius[p], r);
        // Positions are centres. Taking off the inset and the radius leaves the gap between the
        // body and the wall, so 0 means touching the near wall and the box size less a whole
        // diameter means touching the far one. Depth has no inset.
        const float dx = s.posX[p] - s.boxLeftInset - r, dy = s.posY[p] - s.boxTopInset - r,
                    dz = s.posZ[p] - r;
        EXPECT_GE(dx, 0);
        EXPECT_LE(dx, s.boxWidth - 2 * r);
        EXPECT_GE(dy, 0);
        EXPECT_LE(dy, s.boxHeight - 2 * r);
        EXPECT_GE(dz, 0);
        EXPECT_LE(dz, s.boxDepth - 2 * r);
        // The tolerance absorbs float rounding from adding and removing the inset and the radius.
        // Only x and z are held to whole twips here.
        EXPECT_NEAR(dx, std::round(dx), 0.01);
        EXPECT_NEAR(dz, std::round(dz), 0.01);
        // The species' own coordinates must equal the shared ones exactly, with no tolerance, as
        // both describe one particle.
        EXPECT_EQ(x[i], s.posX[p]);
        EXPECT_EQ(y[i], s.posY[p]);
        EXPECT_EQ(z[i], s.posZ[p]);
        // One component may be zero; the sum of absolute values fails only when all three are.
        EXPECT_GT(std::abs(s.velX[p]) + std::abs(s.velY[p]) + std::abs(s.velZ[p]), 0);
    }
}

}  // namespace

// Half the calibrated count, rounded down, goes to each ion: side 9 gives 81 / 2 = 40 and side 11
// gives 121 / 2 = 60. Cations are species C and anions species D, while species B holds the
// plate's atoms.
TEST(Population, DisplacementPutsCationsThenAnionsOverAMetalPlate) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    struct Case {
        const char* code;
        int side, ions;
        float plate, cation, anion;
        const char* texts[5];
    } cases[] = {
        {"ZnHCl",
         9,
         40,
         1.25f,
         0.37f,
         1.81f,
         {"Ions presents: 80", "Ions H+: 40", "Ions clorur: 40", "Ions Zn2+: 0",
          "Molèc. H2 formades: 0"}},
        {"FeCuSO4",
         11,
         60,
         1.16f,
         0.96f,
         2.15f,
         {"Ions presents: 120", "Ions Cu2+: 60", "Ions sulfat: 60", "Ions Fe2+: 0",
          "Àtoms Cu precip.: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Window w(c.side);
        reactions::MenuItemOf(w.f, "NaClAgNO3")->onClick();  // leaves 20 members in use of AtomA
        w.f.menu.AccionsInici->onClick();
        reactions::ReactionCommand(w.f, c.code);
        const sim::SimulationState& s = w.f.sim;
        EXPECT_EQ(s.nAtomC, c.ions);
        EXPECT_EQ(s.nAtomD, c.ions);
        // The plate's atoms are counted in nAtomB but not in nMolecules, which holds the ions
        // alone: 80 for side 9.
        EXPECT_EQ(s.nMolecules, 2 * c.ions);
        EXPECT_EQ(s.nAtomA, 0);  // not used here
        // The earlier reaction's 20 shapes must be gone, leaving just element 0 of the control
        // array.
        EXPECT_EQ(w.f.AtomA.ubound(), 0);
        EXPECT_FLOAT_EQ(s.bondFactor, 0.9f);
        EXPECT_FLOAT_EQ(s.plateDiameter, 140 * c.plate);
        EXPECT_EQ(s.nAtomB, s.plateSide * s.plateSide);
        EXPECT_EQ(w.f.AtomB.ubound(), s.nAtomB - 1);
        EXPECT_EQ(w.f.AtomC[0].fillColor, s.colorOrange);
        EXPECT_EQ(w.f.AtomD[0].fillColor, s.colorSky);
        EXPECT_EQ(w.f.AtomD[0].borderColor, s.colorBorder);
        EXPECT_FLOAT_EQ(w.f.AtomC[0].width, 140 * c.cation);
        EXPECT_FLOAT_EQ(w.f.AtomD[0].width, 140 * c.anion);
        // With A unused and B taken by the plate, the cations start at particle 0 and the anions
        // follow at c.ions.
        ExpectPlacedIons(w.f, w.f.AtomC, s.atoms[sim::AtomKind::C].x, s.atoms[sim::AtomKind::C].y,
                         s.atoms[sim::AtomKind::C].z, s.atoms[sim::AtomKind::C].radius, 0, c.ions);
        ExpectPlacedIons(w.f, w.f.AtomD, s.atoms[sim::AtomKind::D].x, s.atoms[sim::AtomKind::D].y,
                         s.atoms[sim::AtomKind::D].z, s.atoms[sim::AtomKind::D].radius, c.ions,
                         c.ions);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w.text(i), c.texts[i]) << "txt" << i;
    }
}

// Both reactions run in one window, so the second set of counters is also checked after another
// reaction has been started.
TEST(Population, DisplacementCountersStartFromTheIons) {
    Window w;
    reactions::ReactionCommand(w.f, "FeCuSO4");
    EXPECT_EQ(w.f.sim.countCu2, 40);
    EXPECT_EQ(w.f.sim.countFe2, 0);
    EXPECT_EQ(w.f.sim.countCuAtoms, 0);
    reactions::ReactionCommand(w.f, "ZnHCl");
    EXPECT_EQ(w.f.sim.countHplus, 40);
    EXPECT_EQ(w.f.sim.countH2, 0);
    EXPECT_EQ(w.f.sim.countZn2, 0);
}

// The blocks lie in the order A, B, C, D, at offsets 0, a, a + b and a + 2b. In Na2SO4BaNO32 there
// are two A and two D for each B and C, so a = 2b. Rounding can take the total past the calibrated
// count: side 9 gives 2 * 28 + 2 * 14 = 84 ions for 81.
TEST(Population, TwoSaltsComeInFourBlocks) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    struct Case {
        const char* code;
        int side, a, b;  // nAtomA = nAtomD, nAtomB = nAtomC
    } cases[] = {
        {"NaClAgNO3", 9, 20, 20},    {"NaClAgNO3", 15, 56, 56},    {"NaClAgNO3", 20, 100, 100},
        {"Na2SO4BaNO32", 9, 28, 14}, {"Na2SO4BaNO32", 15, 76, 38}, {"Na2SO4BaNO32", 20, 134, 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.side));
        Window w(c.side);
        reactions::ReactionCommand(w.f, c.code);
        const sim::SimulationState& s = w.f.sim;
        const int n = 2 * c.a + 2 * c.b;
        EXPECT_EQ(s.nAtomA, c.a);
        EXPECT_EQ(s.nAtomB, c.b);
        EXPECT_EQ(s.nAtomC, c.b);
        EXPECT_EQ(s.nAtomD, c.a);
        EXPECT_EQ(s.nMolecules, n);
        // B and C are the species that precipitate, so at the start all of them count as
        // dissolved.
        EXPECT_EQ(s.dissolvedB, c.b);
        EXPECT_EQ(s.dissolvedC, c.b);
        EXPECT_EQ(s.precipitatedB, 0);
        EXPECT_EQ(s.precipitatedC, 0);
        EXPECT_EQ(w.text(0), "Ions totals :          " + std::to_string(n));
        EXPECT_EQ(w.text(1), "Ions Na+ (dsó):        " + std::to_string(c.a));
        // These two boxes show the pairs and stay empty while nothing has precipitated.
        EXPECT_EQ(w.text(2), "");
        EXPECT_EQ(w.text(3), "");
        EXPECT_EQ(w.text(4), "Ions NO3- (dsó)      : " + std::to_string(c.a));
        ExpectPlacedIons(w.f, w.f.AtomA, s.atoms[sim::AtomKind::A].x, s.atoms[sim::AtomKind::A].y,
                         s.atoms[sim::AtomKind::A].z, s.atoms[sim::AtomKind::A].radius, 0, c.a);
        ExpectPlacedIons(w.f, w.f.AtomB, s.atoms[sim::AtomKind::B].x, s.atoms[sim::AtomKind::B].y,
                         s.atoms[sim::AtomKind::B].z, s.atoms[sim::AtomKind::B].radius, c.a, c.b);
        ExpectPlacedIons(w.f, w.f.AtomC, s.atoms[sim::AtomKind::C].x, s.atoms[sim::AtomKind::C].y,
                         s.atoms[sim::AtomKind::C].z, s.atoms[sim::AtomKind::C].radius, c.a + c.b,
                         c.b);
        ExpectPlacedIons(w.f, w.f.AtomD, s.atoms[sim::AtomKind::D].x, s.atoms[sim::AtomKind::D].y,
                         s.atoms[sim::AtomKind::D].z, s.atoms[sim::AtomKind::D].radius,
                         c.a + 2 * c.b, c.a);
    }
}

// The table's sizes scale by 70 twips to a radius, the same scale as the 140 to a diameter used
// for displacement: 0.98 gives a radius of 68.6.
TEST(Population, SaltSpeciesHaveTheirSizesAndColours) {
    struct Case {
        const char* code;
        float a, b, c, d;
    } cases[] = {{"NaClAgNO3", 0.98f, 1.81f, 1.26f, 1.88f},
                 {"Na2SO4BaNO32", 0.98f, 2.15f, 1.35f, 1.88f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Window w;
        reactions::ReactionCommand(w.f, c.code);
        const sim::SimulationState& s = w.f.sim;
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::A].radius[0], 70 * c.a);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::B].radius[0], 70 * c.b);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::C].radius[0], 70 * c.c);
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::D].radius[0], 70 * c.d);
        EXPECT_EQ(w.f.AtomA[0].fillColor, s.colorOrange);
        EXPECT_EQ(w.f.AtomB[0].fillColor, s.colorSky);
        EXPECT_EQ(w.f.AtomC[0].fillColor, s.colorPink);
        EXPECT_EQ(w.f.AtomD[0].fillColor, s.colorBlue);
        // The ions are shown at once, before the first tick.
        EXPECT_TRUE(w.f.AtomA[0].visible);
        // The last member is checked as well as a first one, so that a block shown only in part is
        // noticed.
        EXPECT_TRUE(w.f.AtomD[s.nAtomD - 1].visible);
    }
}

// The side is the number of whole diameters that fit in 4000 twips, lowered to an odd number and
// capped at 21: 4000 / 175 gives 22, so 21; 4000 / 230 gives 17; 4000 / 130 gives 30, so 21; 4000
// / 400 gives 10, so 9.
TEST(Population, PlateIsOddSquareOfAtMost21OnTheFloor) {
    struct Case {
        float diameter;
        int side;
    } cases[] = {{175, 21}, {230, 17}, {130, 21}, {400, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        Window w;
        sim::SimulationState& s = w.f.sim;
        s.boxWidth = s.boxDepth = 4000;
        s.boxHeight = 6000;
        s.boxLeftInset = 160;
        s.boxTopInset = 194;
        s.backDx = s.backDy = 600;
        // The oblique length and angle must agree with the back offsets: 600 both ways is a
        // diagonal of 600 * sqrt(2) at 45 degrees.
        s.obliqueLength = 600 * std::sqrt(2.0f);
        s.obliqueAngle = float(M_PI / 4);
        s.plateDiameter = c.diameter;
        reactions::BuildMetalPlate(w.f);
        EXPECT_EQ(s.plateSide, c.side);
        EXPECT_EQ(s.nAtomB, c.side * c.side);
        EXPECT_EQ(w.f.AtomB.ubound(), c.side * c.side - 1);
        // The space left over places the lattice. For a diameter of 175, free is 4000 - 21 * 175 =
        // 325, so the origin is x = 162.5 + 43.75 + 160 = 366.25, y = 6794 - 175 = 6619 and z =
        // 81.25.
        const float r = c.diameter / 2, free = 4000 - c.side * c.diameter;
        EXPECT_FLOAT_EQ(s.atoms[sim::AtomKind::B].radius[0], r);
        EXPECT_FLOAT_EQ(s.latticeOriginX, free / 2 + r / 2 + 160);
        EXPECT_FLOAT_EQ(s.latticeOriginY, 600 + 194 + 6000 - 2 * r);
        EXPECT_FLOAT_EQ(s.latticeOriginZ, free / 4);
        const tk::Shape& last = w.f.AtomB[s.nAtomB - 1];
        EXPECT_TRUE(last.visible);
        EXPECT_EQ(last.fillColor, reactions::kPlateFill);
        EXPECT_EQ(last.borderColor, reactions::kPlateBorder);
    }
}

// An option starts the run again: the pair boxes of the previous run must not
// go on showing counts that no longer hold.
TEST(PopulationPairs, AnOptionEmptiesThePairBoxesUntilTheFirstPrecipitation) {
    for (const char* code : {"NaClAgNO3", "Na2SO4BaNO32"}) {
        LoadedWindow w;
        reactions::ReactionCommand(w.f, code);
        // Ticks run only until the first precipitation. The bound of 3000 keeps a run without one
        // from looping for ever, and the assertion after it then fails.
        for (int i = 0; i < 3000 && w.s.precipitatedB == 0; ++i) engine::AnimationTick(w.f);
        ASSERT_GT(w.s.precipitatedB, 0) << code;
        // The box must hold text first, or finding it empty after the option would prove nothing.
        ASSERT_FALSE(w.f.txt[2]->text.empty());
        w.f.menu.EinesDisminuir->onClick();
        EXPECT_EQ(w.s.precipitatedB, 0) << code;
        EXPECT_EQ(w.f.txt[2]->text, "") << code;
        EXPECT_EQ(w.f.txt[3]->text, "") << code;
    }
}
