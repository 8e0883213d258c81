/*
 * Checks how the particle arrays of the main window grow and get their looks. A fixture loads a
 * window on the test services, and the tests call the maker on it directly, with no reaction
 * started. Crea_Atoms adds hidden copies of member 0; Propietats_Atoms then sets size, colours,
 * tag and radius for the first members of an array.
 */
#include <gtest/gtest.h>

#include "drawing/CAtom.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "window/Reaccions.h"

namespace {

struct Atoms : ::testing::Test {
    // Declared before the window: members are built in order and destroyed in reverse, so the test
    // services are in place for the window's whole life.
    TestEnv env;
    window::Reaccions f;
    drawing::CAtom maker;
    void SetUp() override {
        shell::WireMainWindow(f);
        f.load(window::StartUpResult{});
    }
};

}  // namespace

TEST_F(Atoms, CreationCountsMemberZeroWhileItIsAlone) {
    maker.Crea_Atoms(f, sim::AtomKind::A, 1);
    EXPECT_EQ(f.AtomA.ubound(), 0);
    maker.Crea_Atoms(f, sim::AtomKind::A, 0);
    EXPECT_EQ(f.AtomA.ubound(), 0);

    // Member 0 counts towards the five while it is alone, giving 0 to 4; the next five all come on
    // top, giving 5 to 9.
    maker.Crea_Atoms(f, sim::AtomKind::A, 5);
    EXPECT_EQ(f.AtomA.ubound(), 4);
    maker.Crea_Atoms(f, sim::AtomKind::A, 5);
    EXPECT_EQ(f.AtomA.ubound(), 9);
    for (int i = 1; i <= 9; ++i) {
        const tk::Shape& a = f.AtomA[i];
        EXPECT_FALSE(a.visible) << i;
        EXPECT_EQ(a.width, f.AtomA[0].width);
        EXPECT_EQ(a.fillColor, f.AtomA[0].fillColor);
        EXPECT_EQ(a.tag, f.AtomA[0].tag);
    }
    EXPECT_FALSE(f.AtomA.exists(10));

    maker.Crea_Atoms(f, sim::AtomKind::D, -3);
    EXPECT_EQ(f.AtomD.ubound(), 0);
}

TEST_F(Atoms, DressingSetsSizeRadiusColoursAndTagOfTheCountOnly) {
    maker.Crea_Atoms(f, sim::AtomKind::B, 4);
    // A mark just past the count of 3 (members 0 to 2): it must survive the dressing.
    f.sim.atoms[sim::AtomKind::B].radius[3] = 99;
    f.AtomB[1].move(120, 340);
    maker.Propietats_Atoms(f, sim::AtomKind::B, 52, 3, 10, 20, 30, 40, 50, 60);
    for (int i = 0; i < 3; ++i) {
        const tk::Shape& b = f.AtomB[i];
        // The radius is half the size given: 52 / 2 = 26.
        EXPECT_EQ(f.sim.atoms[sim::AtomKind::B].radius[i], 26) << i;
        EXPECT_EQ(b.width, 52);
        EXPECT_EQ(b.height, 52);
        EXPECT_EQ(b.fillColor, tk::Rgb(10, 20, 30));
        EXPECT_EQ(b.borderColor, tk::Rgb(40, 50, 60));
        EXPECT_EQ(b.borderWidth, 1);
        EXPECT_EQ(b.tag, "2");
    }
    EXPECT_EQ(f.sim.atoms[sim::AtomKind::B].radius[3], 99);
    EXPECT_EQ(f.AtomB[3].width, 150);  // the design size of member 0
    // Position and visibility are left as they were.
    EXPECT_EQ(f.AtomB[1].left, 120);
    EXPECT_EQ(f.AtomB[1].top, 340);
    EXPECT_FALSE(f.AtomB[1].visible);
}

TEST_F(Atoms, EachArrayHasItsOwnTagAndRadiusTable) {
    maker.Propietats_Atoms(f, sim::AtomKind::A, 10, 1, 0, 0, 0, 0, 0, 0);
    maker.Propietats_Atoms(f, sim::AtomKind::B, 20, 1, 0, 0, 0, 0, 0, 0);
    maker.Propietats_Atoms(f, sim::AtomKind::C, 30, 1, 0, 0, 0, 0, 0, 0);
    maker.Propietats_Atoms(f, sim::AtomKind::D, 40, 1, 0, 0, 0, 0, 0, 0);
    // References, so the loop reads the window's own arrays and radius tables, not copies.
    struct Case {
        tk::ControlArray<tk::Shape>& atoms;
        sim::F& radius;
        const char* tag;
        float r;
    } cases[] = {{f.AtomA, f.sim.atoms[sim::AtomKind::A].radius, "1", 5},
                 {f.AtomB, f.sim.atoms[sim::AtomKind::B].radius, "2", 10},
                 {f.AtomC, f.sim.atoms[sim::AtomKind::C].radius, "0", 15},
                 {f.AtomD, f.sim.atoms[sim::AtomKind::D].radius, "0", 20}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.atoms[0].tag, c.tag) << c.atoms.name();
        EXPECT_EQ(c.radius[0], c.r) << c.atoms.name();
    }
}
