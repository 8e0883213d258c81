// Long runs of the four reactions in solution from their menu commands:
// after every tick the counters keep the books, the boxes show them, free
// ions stay in the container, nothing turns into NaN, and a tick without a
// reaction event allocates nothing.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "bench/AllocationCounter.h"
#include "engine/Counting.h"
#include "engine/Events.h"
#include "engine/Rules.h"
#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Books.h"
#include "tests/Env.h"
#include "window/Reaccions.h"

namespace {

using sim::f32;
using sim::i16;

struct Run {
    const char* code;
    int16_t side, count;
    int ticks;
    uint64_t seed = 12345;
};

std::string RunName(const testing::TestParamInfo<Run>& info) {
    const Run& r = info.param;
    return std::string(r.code) + "_" + std::to_string(r.count) +
           (r.seed == Run{}.seed ? "" : "_seed" + std::to_string(r.seed));
}
// A failure names its run as the test name does.
void PrintTo(const Run& r, std::ostream* os) {
    *os << RunName({r, 0});
}

class SolutionSoak : public testing::TestWithParam<Run> {
  protected:
    TestEnv env;
    window::Reaccions f;
    sim::SimulationState& s = f.sim;

    void SetUp() override {
        env.random.seed(GetParam().seed);
        shell::WireMainWindow(f);
        window::StartUpResult profile;
        profile.nSide = GetParam().side;
        profile.nCalibrated = GetParam().count;
        f.load(profile);
        const std::string code = GetParam().code;
        tk::MenuItem* item = reactions::MenuItemOf(f, code);
        ASSERT_NE(item, nullptr);
        item->onClick();
        ASSERT_EQ(s.reactionCode, code);
        ASSERT_GT(s.nMolecules, 0);
    }

    void checkBooks() { CheckBooks(f); }

    // Free ions inside the container; no NaN among the bodies and their shapes.
    void checkBodies() {
        // A displacement dissolves a plate, whose atoms are the AtomB shapes.
        const bool displacement = engine::CountsOf(s.reactionCode)->plate;
        for (i16 m = 0; m < s.nMolecules; ++m) {
            for (f32 v : {s.posX[m], s.posY[m], s.posZ[m], s.velX[m], s.velY[m], s.velZ[m]})
                ASSERT_FALSE(std::isnan(v)) << "body " << m;
            if (s.molDone[m] != 0) continue;
            // The bounds of the wall step, rounded once to single precision.
            const double r = s.molRadius[m], ix = s.boxLeftInset, iy = s.boxTopInset;
            ASSERT_GE(s.posX[m], f32(ix + r)) << m;
            ASSERT_LE(s.posX[m], f32(ix + s.boxWidth - r)) << m;
            ASSERT_GE(s.posY[m], f32(iy + r)) << m;
            ASSERT_LE(s.posY[m], f32(iy + s.boxHeight - r)) << m;
            ASSERT_GE(s.posZ[m], f32(r)) << m;
            ASSERT_LE(s.posZ[m], f32(s.boxDepth - r)) << m;
        }
        auto finite = [](const tk::Shape& shape) {
            ASSERT_FALSE(std::isnan(shape.left) || std::isnan(shape.top)) << shape.fullName();
        };
        if (displacement) {
            for (i16 b = 0; b < s.nAtomB; ++b) finite(f.AtomB[b]);
        }
        for (i16 i = 0; i < s.nAtomC; ++i) finite(f.AtomC[i]);
        for (i16 i = 0; i < s.nAtomD; ++i) finite(f.AtomD[i]);
    }

    // In a double displacement the dissolved and precipitated counts of each
    // kind of ion are those of its bodies that are free and that have reacted.
    void checkIonCounts() {
        if (!engine::RulesOf(s.reactionCode)->floorPrecipitate) return;
        const struct {
            const char* kind;
            i16 first, n, dissolved, precipitated;
        } kinds[] = {
            {"anions", s.nAtomA, s.nAtomB, s.dissolvedB, s.precipitatedB},
            {"cations", i16(s.nAtomA + s.nAtomB), s.nAtomC, s.dissolvedC, s.precipitatedC}};
        for (const auto& k : kinds) {
            int free = 0;
            for (i16 m = k.first; m < k.first + k.n; ++m) free += s.molDone[m] == 0;
            ASSERT_EQ(k.dissolved, free) << k.kind;
            ASSERT_EQ(k.precipitated, k.n - free) << k.kind;
        }
    }

    // Every count of the reaction's boxes that its events rewrite, as its rules
    // read them: a reaction event changes at least one.
    std::array<long, 10> eventCounts() const {
        std::array<long, 10> values{};
        const engine::ReactionCounts& counts = engine::RulesOf(s.reactionCode)->counts;
        size_t n = 0;
        for (int b = 0; b < counts.nBoxes; ++b)
            if (counts.boxes[b].byEvents)
                for (int c = 0; c < counts.boxes[b].nCounts; ++c)
                    values.at(n++) = counts.boxes[b].counts[c].value(s);
        return values;
    }
};

TEST_P(SolutionSoak, CountersKeepTheBooksAndIonsStayInTheContainer) {
    ASSERT_NO_FATAL_FAILURE(checkBooks());
    long quietTicks = 0, quietAllocations = 0;
    const std::array<long, 10> start = eventCounts();
    for (int tick = 0; tick < GetParam().ticks; ++tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        const std::array<long, 10> before = eventCounts();
        bench::AllocationCount::start();
        f.tmrRellotge.onTick();
        const int64_t allocations = bench::AllocationCount::stop();
        if (eventCounts() == before) {
            ++quietTicks;
            quietAllocations += allocations;
        }
        ASSERT_NO_FATAL_FAILURE(checkBooks());
        ASSERT_NO_FATAL_FAILURE(checkBodies());
        ASSERT_NO_FATAL_FAILURE(checkIonCounts());
    }
    EXPECT_NE(eventCounts(), start) << "the reaction went on";
    EXPECT_GT(quietTicks, 0);
    EXPECT_EQ(quietAllocations, 0) << "ticks without a reaction event allocate nothing";
    if (engine::RulesOf(s.reactionCode)->floorPrecipitate) {
        EXPECT_GT(s.nSettled, 0) << "the crystal grows on the floor";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reactions, SolutionSoak,
    testing::Values(Run{"FeCuSO4", 9, 81, 3000}, Run{"ZnHCl", 9, 81, 3000},
                    Run{"NaClAgNO3", 9, 81, 3000}, Run{"Na2SO4BaNO32", 9, 81, 3000},
                    Run{"FeCuSO4", 20, 400, 1500}, Run{"ZnHCl", 20, 400, 1500},
                    Run{"NaClAgNO3", 20, 400, 1500}, Run{"Na2SO4BaNO32", 20, 400, 1500},
                    // Runs in which an anion meets two cations at once.
                    Run{"NaClAgNO3", 20, 400, 3000, 4}, Run{"Na2SO4BaNO32", 20, 400, 3000, 6}),
    RunName);

}  // namespace
