// The conditions of a run: the temperature scales every speed, the
// activation energy decides which encounters react, the catalyst lowers it,
// and the oxide's pace follows the Arrhenius form.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Activation.h"
#include "engine/Blocks.h"
#include "engine/Kinetics.h"
#include "engine/Rules.h"
#include "engine/Steps.h"
#include "reactions/Catalogue.h"
#include "reactions/Options.h"
#include "shell/Chart.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

using sim::i16;

// The main window with a reaction chosen at a temperature, with or without
// the activation energy, for n calibrated particles.
struct Conditions : LoadedWindow {
    Conditions(const char* code, float kelvin, bool activation = false, int n = 81,
               uint64_t seed = 0)
        : LoadedWindow(1, n) {
        if (seed) env.random.seed(seed);
        reactions::MenuItemOf(f, code)->onClick();
        for (int i = 0; i < 5; ++i)
            if (window::Reaccions::kTemperatures[i] == kelvin) f.menu.EinesTemp[i]->onClick();
        if (activation) f.menu.EinesActivacio->onClick();
    }
    float speed(i16 m) const {
        return std::sqrt(s.velX[m] * s.velX[m] + s.velY[m] * s.velY[m] + s.velZ[m] * s.velZ[m]);
    }
};

TEST(Temperature, EverySpeedScalesWithTheRootOfTheTemperature) {
    // The same seed draws the same urn values and axes at every temperature.
    for (const char* code : {"HI", "HgO", "FeCuSO4", "NaClAgNO3"}) {
        Conditions ambient(code, 298);
        for (float kelvin : window::Reaccions::kTemperatures) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(int(kelvin)) + " K");
            Conditions hot(code, kelvin);
            ASSERT_EQ(hot.s.nMolecules, ambient.s.nMolecules);
            const double k = std::sqrt(kelvin / 298.0);
            for (i16 m = 0; m < hot.s.nMolecules; ++m)
                ASSERT_NEAR(hot.speed(m), ambient.speed(m) * k, 1e-4 * ambient.speed(m)) << m;
            EXPECT_NEAR(engine::ThermalEnergy(hot.s),
                        engine::ThermalEnergy(ambient.s) * kelvin / 298,
                        1e-9 * engine::ThermalEnergy(hot.s));
        }
    }
}

TEST(Temperature, AmbientLeavesEverySpeedAsItWas) {
    // 298 K multiplies by exactly 1: the default run's velocities bit for bit.
    Conditions plain("FeO", 298);
    LoadedWindow untouched;
    reactions::MenuItemOf(untouched.f, "FeO")->onClick();
    untouched.f.menu.AccionsReiniciar->onClick();  // the same draws as the level's restart
    EXPECT_EQ(plain.s.speedScale, 1.0f);
    for (i16 m = 0; m < plain.s.nMolecules; ++m) {
        ASSERT_EQ(plain.s.velX[m], untouched.s.velX[m]);
        ASSERT_EQ(plain.s.velY[m], untouched.s.velY[m]);
        ASSERT_EQ(plain.s.velZ[m], untouched.s.velZ[m]);
    }
}

TEST(Temperature, MenuSetsTheLevelAndTheInitialSituationGoesBackToAmbient) {
    LoadedWindow w;
    reactions::MenuItemOf(w.f, "NH3")->onClick();
    auto& m = w.f.menu;
    m.EinesTemp[3]->onClick();
    EXPECT_EQ(w.s.temperature, 348);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.EinesTemp[i]->checked, i == 3) << i;
    m.AccionsInici->onClick();
    EXPECT_EQ(w.s.temperature, 298);
    EXPECT_EQ(w.s.speedScale, 1.0f);
    EXPECT_TRUE(m.EinesTemp[1]->checked);
    EXPECT_FALSE(m.EinesTemp[3]->checked);
}

// Two molecules at the top speed of the hottest level, head-on across the
// middle of the container, with the gap between them taken over one tick's
// closing distance: at every gap some tick finds them in contact, so they
// turn back instead of jumping over each other. Oxygen over the iron plate
// is the smallest pair; in the hydrogen iodide pair one is already H2, so
// they do not react.
TEST(Temperature, AtTheHottestLevelNoMoleculeJumpsOverAnother) {
    const float hottest = window::Reaccions::kTemperatures[4];
    for (const char* code : {"FeO", "HI"}) {
        for (int phase = 0; phase < 16; ++phase) {
            SCOPED_TRACE(std::string(code) + " phase " + std::to_string(phase));
            Conditions w(code, hottest);
            sim::SimulationState& s = w.s;
            s.nMolecules = 2;
            const bool hi = std::string(code) == "HI";
            if (hi) w.f.AtomA[1].tag = w.f.AtomB[1].tag;
            const float top = engine::TopSpeed(s);
            const float contact =
                hi ? 2 * (s.atoms[sim::AtomKind::A].radius[0] + s.atoms[sim::AtomKind::B].radius[0])
                   : 4 * s.atoms[sim::AtomKind::A].radius[0];
            const float x = s.boxLeftInset + s.boxWidth / 2, y = s.boxTopInset + s.boxHeight / 3;
            const float gap = contact + 2 * top * (1 + phase / 16.0f);
            s.posX[0] = x - gap / 2;
            s.posX[1] = x + gap / 2;
            for (i16 m : {i16(0), i16(1)}) {
                s.posY[m] = y;
                s.posZ[m] = s.boxDepth / 2;
                s.velY[m] = s.velZ[m] = 0;
            }
            s.velX[0] = top;
            s.velX[1] = -top;
            int t = 0;
            while (t < 6 && s.velX[0] == top) {
                w.f.tmrRellotge.onTick();
                ++t;
            }
            // Their meeting exchanges the velocities.
            EXPECT_EQ(s.velX[0], -top) << "no contact in " << t << " ticks";
            EXPECT_EQ(s.velX[1], top);
        }
    }
}

TEST(Temperature, AtTheHottestLevelEveryBodyStaysInsideTheWalls) {
    const float hottest = window::Reaccions::kTemperatures[4];
    for (const char* code : {"FeO", "NH3", "HI", "HgO", "ZnHCl", "NaClAgNO3"}) {
        SCOPED_TRACE(code);
        Conditions w(code, hottest, false, 400);
        sim::SimulationState& s = w.s;
        for (int t = 0; t < 400; ++t) {
            w.f.tmrRellotge.onTick();
            for (i16 m = 0; m < s.nMolecules; ++m) {
                if (s.molTable(m, 0) >= 2 || s.molDone[m] != 0 || s.isSolidBall[m] != 0) continue;
                const float r = s.molRadius[m];
                ASSERT_GE(s.posX[m], s.boxLeftInset) << m << " tick " << t;
                ASSERT_LE(s.posX[m], s.boxLeftInset + s.boxWidth) << m << " tick " << t;
                ASSERT_GE(s.posY[m], s.boxTopInset) << m << " tick " << t;
                ASSERT_LE(s.posY[m], s.boxTopInset + s.boxHeight) << m << " tick " << t;
                ASSERT_GE(s.posZ[m], 0) << m << " tick " << t;
                ASSERT_LE(s.posZ[m], s.boxDepth + r) << m << " tick " << t;
            }
        }
    }
}

// ---- Activation energy --------------------------------------------------

// The run's threshold in the model's units, with and without the catalyst.
double Threshold(sim::SimulationState& s, bool catalyst) {
    const i16 kept = s.catalystOn;
    s.catalystOn = catalyst ? sim::True : sim::False;
    const double e = engine::ActivationThreshold(s);
    s.catalystOn = kept;
    return e;
}

// An oxygen molecule lowered onto a bare pair of plate cells, tilted enough
// to lie on them, falling with the energy towards the plate that a share of
// the threshold gives: below the threshold it bounces, at it or above it
// reacts; the catalyst halves the threshold; without the option every
// molecule that lies on bare cells reacts, however slow.
TEST(Activation, OnThePlateBelowTheThresholdBouncesAtItReacts) {
    struct Case {
        bool activation, catalyst;
        double share;  // of the threshold without the catalyst
        bool reacts;
    };
    const Case cases[] = {{true, false, 0.95, false},
                          {true, false, 1.05, true},
                          {true, true, 0.45, false},
                          {true, true, 0.55, true},
                          {false, false, 0.01, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.activation) + std::to_string(c.catalyst) + " share " +
                     std::to_string(c.share));
        Conditions w("FeO", 298, true);
        sim::SimulationState& s = w.s;
        if (c.catalyst) w.f.menu.EinesCatalitzador->onClick();
        const double full = Threshold(s, false);
        ASSERT_GT(full, 0);
        EXPECT_NEAR(Threshold(s, true), full * (1 - engine::kCatalystShare), 1e-9 * full);
        if (!c.activation) w.f.menu.EinesActivacio->onClick();
        const double column = 2, row = 1,
                     o = std::fabs(2.0 * s.atoms[sim::AtomKind::A].radius[0] *
                                   std::cos(46 * 0.017453292));
        s.posX[0] = float(s.latticeOriginX + (column + 1) * s.plateDiameter + 0.5 * o);
        s.posZ[0] = float(s.latticeOriginZ + (row + 1) * s.plateDiameter + 0.5 * o);
        s.posY[0] = s.boxHeight + s.boxTopInset;
        const float vy = float(std::sqrt(2 * c.share * full));
        s.velY[0] = vy;
        s.axisAngle2[0] = 46;
        s.axisAngle1[0] = 30;
        s.dirCosZ[0] = 0.9f;
        s.bounced = sim::False;
        engine::EventFeO(w.f, 0);
        EXPECT_EQ(s.molTable(0, 0), c.reacts ? 2 : 0);
        EXPECT_EQ(s.velY[0], c.reacts ? vy : -vy);
        EXPECT_EQ(s.encountersReacted, c.activation && c.reacts ? 1 : 0);
        EXPECT_EQ(s.encountersTurnedBack, c.reacts ? 0 : 1);
    }
}

// Two hydrogen iodide molecules side by side, meeting atom to atom, closing
// along the line of their centres (y) with a share of the threshold; a speed
// across that line adds nothing.
TEST(Activation, APairBelowTheThresholdBouncesAndOneAboveReacts) {
    struct Case {
        double share;
        float across;  // speed of both along x, across the line of centres
        bool reacts;
    };
    const Case cases[] = {{0.9, 0, false}, {1.1, 0, true}, {0.9, 150, false}, {0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("share " + std::to_string(c.share) + " across " + std::to_string(c.across));
        Conditions w("HI", 298, true);
        sim::SimulationState& s = w.s;
        s.nMolecules = 2;
        const float rI = s.atoms[sim::AtomKind::A].radius[0],
                    rH = s.atoms[sim::AtomKind::B].radius[0], e = rI + rH;
        const float x = s.boxLeftInset + s.boxWidth / 2, y = s.boxTopInset + s.boxHeight / 2;
        s.posX[0] = s.posX[1] = x;
        s.posY[0] = y;
        s.posY[1] = y + 200;  // 200 / 238 of the contact
        s.posZ[0] = s.posZ[1] = s.boxDepth / 2;
        for (i16 m : {i16(0), i16(1)}) {
            s.dirCosX[m] = 1;
            s.dirCosY[m] = s.dirCosZ[m] = 0;
            engine::PlaceAtomPair(s, m, engine::AtomKind::A, m, engine::AtomKind::B, m, rH, e);
            s.axisAngle1[m] = 100;
        }
        // Closing speed u: a quarter of u squared is the energy along the line.
        const float u = float(std::sqrt(4 * c.share * Threshold(s, false)));
        s.velX[0] = s.velX[1] = c.across;
        s.velY[0] = u / 2;
        s.velY[1] = -u / 2;
        s.velZ[0] = s.velZ[1] = 0;
        EXPECT_NEAR(engine::PairEnergy(s, 0, 1), c.share * Threshold(s, false),
                    1e-3 * Threshold(s, false));
        engine::EventHI(w.f, 0);
        EXPECT_EQ(s.countH2, c.reacts ? 1 : 0);
        // A bounce exchanges the velocities.
        EXPECT_EQ(s.velY[0], c.reacts ? u / 2 : -u / 2);
        EXPECT_EQ(s.encountersReacted + s.encountersTurnedBack, 1);
    }
}

TEST(Activation, TheCatalystIsOnlyThereWithTheActivationEnergy) {
    LoadedWindow w;
    reactions::MenuItemOf(w.f, "HI")->onClick();
    auto& m = w.f.menu;
    EXPECT_FALSE(m.EinesCatalitzador->enabled);
    m.EinesCatalitzador->onClick();
    EXPECT_EQ(w.s.catalystOn, sim::False);
    m.EinesActivacio->onClick();
    EXPECT_TRUE(m.EinesActivacio->checked);
    EXPECT_TRUE(m.EinesCatalitzador->enabled);
    m.EinesCatalitzador->onClick();
    EXPECT_EQ(w.s.catalystOn, sim::True);
    EXPECT_DOUBLE_EQ(engine::ActivationKJ(w.s),
                     engine::RulesOf("HI")->activationKJ * (1 - engine::kCatalystShare));
    // Off, the activation energy takes the catalyst with it.
    m.EinesActivacio->onClick();
    EXPECT_EQ(w.s.catalystOn, sim::False);
    EXPECT_FALSE(m.EinesCatalitzador->checked);
    EXPECT_FALSE(m.EinesCatalitzador->enabled);
    EXPECT_EQ(engine::ActivationKJ(w.s), 0);
}

// The oxide's releases over a stretch of ticks at three temperatures: each
// count is the Arrhenius rate's, and ln(rate) against 1/T falls with the
// slope -Ea/R.
TEST(Activation, TheOxidePaceFollowsTheArrheniusForm) {
    const float levels[3] = {273, 323, 373};
    const int ticks = 5000;
    double lnRate[3];
    const double ea = engine::RulesOf("HgO")->activationKJ;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(levels[i]);
        Conditions w("HgO", levels[i], true, 400);
        for (int t = 0; t < ticks; ++t) w.f.tmrRellotge.onTick();
        const double releases = w.s.countO2;
        const double expected = ticks * std::exp(-ea / (engine::kGasConstant * levels[i]));
        ASSERT_LT(expected, w.s.nAtomB / 2) << "the slab must last the stretch";
        EXPECT_NEAR(releases, expected, 1.0);
        lnRate[i] = std::log(releases / ticks);
    }
    const double slope = (lnRate[2] - lnRate[0]) / (1 / 373.0 - 1 / 273.0);
    EXPECT_NEAR(slope, -ea / engine::kGasConstant, 0.05 * ea / engine::kGasConstant);
    // Off, the release every sixth tick.
    Conditions off("HgO", 298, false, 400);
    for (int t = 0; t < 600; ++t) off.f.tmrRellotge.onTick();
    EXPECT_EQ(off.s.countO2, 100);
}

// The initial rate of every reaction with the activation energy: what its
// reactant lost over the first stretch of a run at 400 particles, summed
// over eight seeds. At 298 K it is clearly below the rate without the
// option, and at 348 K at least twice the 298 K one. One test a reaction,
// so that they run side by side.
struct RateCase {
    const char* code;
    int ticks;
    long (*reactant)(const sim::SimulationState&);
};

class InitialRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(InitialRate, AtLeastDoublesFrom298To348KWithTheActivationEnergy) {
    const RateCase& c = GetParam();
    auto lost = [&c](float kelvin, bool activation, uint64_t seeds) {
        long sum = 0;
        for (uint64_t seed = 1; seed <= seeds; ++seed) {
            Conditions w(c.code, kelvin, activation, 400, seed);
            const long before = c.reactant(w.s);
            for (int t = 0; t < c.ticks; ++t) w.f.tmrRellotge.onTick();
            sum += before - c.reactant(w.s);
        }
        return sum;
    };
    const long off = lost(298, false, 2), ambient = lost(298, true, 8), warm = lost(348, true, 8);
    EXPECT_GT(ambient, 0);
    // Two seeds without the option against eight with it.
    EXPECT_GT(4 * off, 3 * ambient) << "off " << off << " in two runs, with it " << ambient;
    EXPECT_GE(warm, 2 * ambient) << "298 K " << ambient << ", 348 K " << warm;
}

INSTANTIATE_TEST_SUITE_P(
    EveryReaction, InitialRate,
    ::testing::Values(
        RateCase{"FeO", 4000, [](const sim::SimulationState& s) -> long { return s.countO2; }},
        RateCase{"NH3", 4000, [](const sim::SimulationState& s) -> long { return s.countN2; }},
        RateCase{"HI", 4000, [](const sim::SimulationState& s) -> long { return s.countHI; }},
        RateCase{
            "HgO", 4000,
            [](const sim::SimulationState& s) -> long { return long(s.nAtomB) - s.countHgGas; }},
        RateCase{"FeCuSO4", 8000, [](const sim::SimulationState& s) -> long { return s.countCu2; }},
        RateCase{"ZnHCl", 8000, [](const sim::SimulationState& s) -> long { return s.countHplus; }},
        RateCase{"NaClAgNO3", 4000,
                 [](const sim::SimulationState& s) -> long { return s.dissolvedB; }},
        RateCase{"Na2SO4BaNO32", 8000,
                 [](const sim::SimulationState& s) -> long { return s.dissolvedB; }}),
    [](const ::testing::TestParamInfo<RateCase>& i) { return std::string(i.param.code); });

// ---- What a student sees -------------------------------------------------

// Under the run's title, the conditions that differ from the default ones,
// and the same in the name a save dialog proposes; none at the default ones,
// and none once back at the initial situation.
TEST(Conditions, ShowUnderTheTitleAndInTheProposedFileName) {
    ForcedLanguage catalan(tk::Language::Catalan);
    struct Case {
        int level;  // of kTemperatures
        bool activation, catalyst;
        const char *caption, *tag;
    };
    const Case cases[] = {
        {1, false, false, "", ""},
        {3, false, false, "348 K (75 °C)", "348 K"},
        {0, false, false, "273 K (0 °C)", "273 K"},
        {1, true, false, "energia d'activació: 10 kJ/mol", "activació 10 kJ"},
        {4, true, true,
         "373 K (100 °C) · energia d'activació: 10 kJ/mol · amb catalitzador: 5 kJ/mol",
         "373 K, activació 5 kJ, catalitzador"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        LoadedWindow w;
        reactions::MenuItemOf(w.f, "HI")->onClick();
        w.f.menu.EinesTemp[c.level]->onClick();
        if (c.activation) w.f.menu.EinesActivacio->onClick();
        if (c.catalyst) w.f.menu.EinesCatalitzador->onClick();
        EXPECT_EQ(w.f.lblCondicions->caption, c.caption);
        EXPECT_EQ(w.f.lblCondicions->visible, *c.caption != 0);
        EXPECT_EQ(
            shell::ProposedName("HI", {2026, 3, 9, 8, 5, 7}, "csv", w.s.recordedConditionsTag),
            std::string("Brenova - HI ") + c.tag + (*c.tag ? " " : "") + "2026-03-09 08.05.07.csv");
        // The spoken description of the container says them too.
        if (*c.caption)
            EXPECT_NE(w.f.Caja->describe().find(c.caption), std::string::npos);
        else
            EXPECT_EQ(w.f.Caja->describe().find(" K ("), std::string::npos);
        w.f.menu.AccionsInici->onClick();
        EXPECT_FALSE(w.f.lblCondicions->visible);
        EXPECT_EQ(w.s.recordedConditionsTag, c.tag) << "the recorded run's, kept";
    }
}

// The histogram of kinetic energies: a small fixture of four hydrogen iodide
// molecules with known speeds, one of them out of play; the bins, the share
// at or above the threshold and the encounters come out as counted by hand,
// and a hotter level moves every body up the same axis.
TEST(Energies, TheHistogramCountsTheBodiesInPlayOnOneAxisForEveryLevel) {
    Conditions w("HI", 298, true);
    sim::SimulationState& s = w.s;
    s.nMolecules = 4;
    engine::EnergyHistogram h;
    engine::MeasureEnergies(s, h);
    ASSERT_GT(h.binWidth, 0);
    const double thr = engine::ActivationThreshold(s);
    ASSERT_GT(thr, 0);
    // Energies of 0.5, 3.5 and 7.5 bins and one at the threshold and a half.
    const double energies[4] = {0.5 * h.binWidth, 3.5 * h.binWidth, 7.5 * h.binWidth, 1.5 * thr};
    for (i16 m = 0; m < 4; ++m) {
        s.velX[m] = float(std::sqrt(2 * energies[m]));
        s.velY[m] = s.velZ[m] = 0;
    }
    s.encountersReacted = 3;
    s.encountersTurnedBack = 5;
    engine::MeasureEnergies(s, h);
    EXPECT_EQ(h.bodies, 4);
    EXPECT_EQ(h.counts[0], 1);
    EXPECT_EQ(h.counts[3], 1);
    EXPECT_EQ(h.counts[7], 1);
    EXPECT_EQ(h.counts[std::min(engine::EnergyHistogram::kBins - 1, int(1.5 * thr / h.binWidth))],
              1);
    const int atOrAbove =
        int(energies[0] >= thr) + int(energies[1] >= thr) + int(energies[2] >= thr) + 1;
    EXPECT_DOUBLE_EQ(h.shareAbove, atOrAbove / 4.0);
    EXPECT_EQ(h.reacted, 3);
    EXPECT_EQ(h.turnedBack, 5);

    // Out of play for HI means nothing: every molecule stays. For a solution,
    // a precipitated ion leaves the histogram.
    Conditions ions("NaClAgNO3", 298, true);
    engine::MeasureEnergies(ions.s, h);
    const int all = h.bodies;
    ions.s.molDone[0] = sim::True;
    engine::MeasureEnergies(ions.s, h);
    EXPECT_EQ(h.bodies, all - 1);

    // The axis is the same at every level, so a hotter run sits further up it.
    Conditions cold("HI", 273, true), hot("HI", 373, true);
    engine::EnergyHistogram c, k;
    engine::MeasureEnergies(cold.s, c);
    engine::MeasureEnergies(hot.s, k);
    EXPECT_DOUBLE_EQ(c.binWidth, k.binWidth);
    auto mean = [](const engine::EnergyHistogram& x) {
        double sum = 0;
        for (int i = 0; i < engine::EnergyHistogram::kBins; ++i) sum += (i + 0.5) * x.counts[i];
        return sum / x.bodies;
    };
    EXPECT_GT(mean(k), mean(c) * 1.2);
}

}  // namespace
