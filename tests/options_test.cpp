/*
 * Clicks the particle count and diameter items of a headless main window and checks the simulation
 * values, check marks and enabled states they leave. Each test builds a Window, which loads the
 * form and chooses a reaction, then calls the items' handlers directly and reads the state back
 * from f.sim. Particle counts are squares of a side, which the items move one at a time between
 * bounds.
 */
#include "reactions/Options.h"

#include <gtest/gtest.h>

#include <string>

#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

// The main window with a calibrated side, loaded headless, and a reaction chosen.
struct Window : LoadedWindow {
    // The base class takes a particle count, so the side is squared: the default 9 gives 81.
    explicit Window(int side = 9, const char* code = "NaClAgNO3") : LoadedWindow(1, side * side) {
        reactions::ReactionCommand(f, code);
    }
    // Check marks of the count items "Predeterminat", "Augmentar", "Disminuir".
    std::string numberChecks() const {
        // One digit per item in the order listed, so "100" means the default count and "001" a
        // decreased one.
        std::string out;
        for (const tk::MenuItem* m :
             {f.menu.EinesNombrePredet, f.menu.EinesAugmentar, f.menu.EinesDisminuir})
            out += m->checked ? '1' : '0';
        return out;
    }
    // Clicks an item n times and counts the clicks that changed the base diameter.
    int changes(tk::MenuItem* item, int n) {
        int changed = 0;
        for (int i = 0; i < n; ++i) {
            const float before = f.sim.baseDiameter;
            item->onClick();
            // The comparison adds 0 or 1, so clicks that a bound turns into nothing are not
            // counted.
            changed += f.sim.baseDiameter != before;
        }
        return changed;
    }
};

}  // namespace

TEST(Options, DecreaseFromNineStopsAt64) {
    Window w;
    tk::MenuItem* decrease = w.f.menu.EinesDisminuir;
    decrease->onClick();
    EXPECT_EQ(w.f.sim.nSide, 8);
    EXPECT_EQ(w.f.sim.nReactionParticles, 64);
    EXPECT_EQ(w.f.sim.nMolecules, 64);  // the reaction started again with 64 particles
    EXPECT_FALSE(decrease->enabled);
    EXPECT_TRUE(w.f.menu.EinesAugmentar->enabled);
    EXPECT_EQ(w.numberChecks(), "001");
    // Calling the handler directly bypasses the disabled item, so this shows that the count holds
    // at 64 even then.
    decrease->onClick();
    EXPECT_EQ(w.f.sim.nReactionParticles, 64);

    w.f.menu.EinesNombrePredet->onClick();
    EXPECT_EQ(w.f.sim.nReactionParticles, 81);
    EXPECT_TRUE(decrease->enabled);
    EXPECT_TRUE(w.f.menu.EinesAugmentar->enabled);
    EXPECT_EQ(w.numberChecks(), "100");
}

TEST(Options, IncreaseStopsAt15AndNeverGrowsALargerCalibratedSide) {
    Window w(14);
    w.f.menu.EinesAugmentar->onClick();
    EXPECT_EQ(w.f.sim.nReactionParticles, 225);
    EXPECT_FALSE(w.f.menu.EinesAugmentar->enabled);
    EXPECT_EQ(w.numberChecks(), "010");

    Window big(20);
    // A side of 20 is already past the limit of 15, so the click leaves 400 particles instead of
    // growing or cutting them to 225.
    big.f.menu.EinesAugmentar->onClick();
    EXPECT_EQ(big.f.sim.nReactionParticles, 400);
    EXPECT_FALSE(big.f.menu.EinesAugmentar->enabled);
    for (int side = 19; side >= 8; --side) {
        big.f.menu.EinesDisminuir->onClick();
        EXPECT_EQ(big.f.sim.nSide, side);
        EXPECT_EQ(big.f.sim.nReactionParticles, side * side);
        // Increasing is possible again from the first step down, even at sides still above 15.
        EXPECT_TRUE(big.f.menu.EinesAugmentar->enabled);
        EXPECT_EQ(big.f.menu.EinesDisminuir->enabled, side > 8);
    }
}

TEST(Options, FineStepsStayWithinTheirBounds) {
    // Each step is one per cent of the current diameter. From 140, 43 steps up reach 214.76 and 5
    // down reach 133.14; from 210 it takes 2 up and 45 down to stop near the same bounds. Sixty
    // clicks are more than any of these runs needs.
    struct Case {
        bool oneAndHalf;
        int plus, minus;
        float top, bottom;
    } cases[] = {{false, 43, 5, 214.76f, 133.14f}, {true, 2, 45, 214.22f, 133.60f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneAndHalf);
        Window w;
        if (c.oneAndHalf) w.f.menu.EinesDiam15->onClick();
        const float start = w.f.sim.baseDiameter;
        EXPECT_EQ(w.changes(w.f.menu.EinesAfinarMes, 60), c.plus);
        EXPECT_NEAR(w.f.sim.baseDiameter, c.top, 0.01);
        // Puts the starting diameter back so that the downward steps are counted from there and
        // not from the top.
        w.f.sim.baseDiameter = start;
        EXPECT_EQ(w.changes(w.f.menu.EinesAfinarMenys, 60), c.minus);
        EXPECT_NEAR(w.f.sim.baseDiameter, c.bottom, 0.01);
        EXPECT_FLOAT_EQ(w.f.sim.moleculeSize,
                        reactions::MoleculeSizeFor("NaClAgNO3", w.f.sim.baseDiameter));
    }
}

TEST(Options, DiameterCommandsKeepTheirCheckMarks) {
    Window w;
    w.f.menu.EinesDiam15->onClick();
    EXPECT_FLOAT_EQ(w.f.sim.diameterRatio, 1.5f);
    EXPECT_FLOAT_EQ(w.f.sim.baseDiameter, 210);
    EXPECT_TRUE(w.f.menu.EinesDiam15->checked);
    EXPECT_FALSE(w.f.menu.EinesDiamPredet->checked);
    w.f.menu.EinesAfinarMenys->onClick();
    // One fine step takes 210 to 207.9, but the ratio and its check mark stay at 1.5.
    EXPECT_NEAR(w.f.sim.baseDiameter, 207.9, 1e-3);
    EXPECT_TRUE(w.f.menu.EinesDiam15->checked);
    EXPECT_FLOAT_EQ(w.f.sim.diameterRatio, 1.5f);

    w.f.menu.EinesDiamPredet->onClick();
    EXPECT_FLOAT_EQ(w.f.sim.diameterRatio, 1);
    // The default command also discards the fine step: the diameter is 140 again, not 138.6.
    EXPECT_FLOAT_EQ(w.f.sim.baseDiameter, 140);
    EXPECT_TRUE(w.f.menu.EinesDiamPredet->checked);
    EXPECT_FALSE(w.f.menu.EinesDiam15->checked);
}

TEST(Options, LargerParticlesMakeALargerContainer) {
    Window w(9, "Na2SO4BaNO32");
    const float before = w.f.sim.boxWidth;
    w.f.menu.EinesAugmentar->onClick();  // the count and the diameter are independent
    w.f.menu.EinesDiam15->onClick();
    EXPECT_FLOAT_EQ(w.f.sim.moleculeSize, 451.5f);
    // The side went from 9 to 10, and the later change of diameter kept that count.
    EXPECT_EQ(w.f.sim.nReactionParticles, 100);
    EXPECT_FLOAT_EQ(w.f.sim.depthRatio, 0.2f);
    EXPECT_GT(w.f.sim.boxWidth, before);
    EXPECT_FLOAT_EQ(w.f.AtomD[0].width, 1.88f * 210);
}
