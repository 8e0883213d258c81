// Long runs of the four reactions in solution from their menu commands:
// after every tick the counters keep the books, the boxes show them, free
// ions stay in the container, nothing turns into NaN, and a tick without a
// reaction event allocates nothing.
#include <gtest/gtest.h>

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
};

std::string RunName(const testing::TestParamInfo<Run>& info) {
    return std::string(info.param.code) + "_" + std::to_string(info.param.count);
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

    // A sum of the counters that grows with every reaction event.
    long progress() const { return s.countCuAtoms + s.countH2 + s.precipitatedB + s.precipitatedC; }
};

TEST_P(SolutionSoak, CountersKeepTheBooksAndIonsStayInTheContainer) {
    ASSERT_NO_FATAL_FAILURE(checkBooks());
    long quietTicks = 0, quietAllocations = 0;
    for (int tick = 0; tick < GetParam().ticks; ++tick) {
        SCOPED_TRACE(testing::Message() << "tick " << tick);
        const long before = progress();
        bench::AllocationCount::start();
        f.tmrRellotge.onTick();
        const int64_t allocations = bench::AllocationCount::stop();
        if (progress() == before) {
            ++quietTicks;
            quietAllocations += allocations;
        }
        ASSERT_NO_FATAL_FAILURE(checkBooks());
        ASSERT_NO_FATAL_FAILURE(checkBodies());
    }
    EXPECT_GT(progress(), 0) << "the reaction went on";
    EXPECT_GT(quietTicks, 0);
    EXPECT_EQ(quietAllocations, 0) << "ticks without a reaction event allocate nothing";
    if (engine::RulesOf(s.reactionCode)->floorPrecipitate) {
        EXPECT_GT(s.nSettled, 0) << "the crystal grows on the floor";
    }
}

INSTANTIATE_TEST_SUITE_P(Reactions, SolutionSoak,
                         testing::Values(Run{"FeCuSO4", 9, 81, 3000}, Run{"ZnHCl", 9, 81, 3000},
                                         Run{"NaClAgNO3", 9, 81, 3000},
                                         Run{"Na2SO4BaNO32", 9, 81, 3000},
                                         Run{"FeCuSO4", 20, 400, 1500}, Run{"ZnHCl", 20, 400, 1500},
                                         Run{"NaClAgNO3", 20, 400, 1500},
                                         Run{"Na2SO4BaNO32", 20, 400, 1500}),
                         RunName);

}  // namespace
