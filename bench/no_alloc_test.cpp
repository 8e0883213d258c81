// A tick allocates nothing: for every reaction at 81 and at 400 particles,
// 1000 ticks after a warm-up go without a single call of operator new, the
// ticks with reaction events and the recording of every tick included, also
// at the hottest temperature with the activation energy; nor
// does a timeout that runs a batch of owed ticks, dropping some.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Headless.h"
#include "engine/Rules.h"

namespace {

struct Case {
    const char* code;
    int16_t side;
    bool hottest;  // at the hottest temperature with the activation energy
};

class NoAllocation : public testing::TestWithParam<Case> {};

// A weighted sum of the reaction's counts, every one its rules read, that
// moves with every reaction event (a plain sum would not: most events move
// particles from one count to another).
uint64_t Progress(const sim::SimulationState& s) {
    const engine::ReactionCounts& counts = engine::RulesOf(s.reactionCode)->counts;
    uint64_t sum = 0, weight = 1;  // unsigned: the sum wraps, as a hash may
    for (int b = 0; b < counts.nBoxes; ++b)
        for (int c = 0; c < counts.boxes[b].nCounts; ++c) {
            sum += uint64_t(int64_t(counts.boxes[b].counts[c].value(s))) * weight;
            weight *= 1001;
        }
    return sum;
}

TEST(AllocationCounter, SeesAnAllocation) {
    bench::AllocationCount::start();
    std::string* volatile p = new std::string(100, 'x');
    delete p;
    EXPECT_GE(bench::AllocationCount::stop(), 1);
}

TEST_P(NoAllocation, ThousandTicksAfterWarmUp) {
    bench::Services env;
    auto f = bench::LoadMainWindow(GetParam().side);
    if (GetParam().hottest)
        bench::ChooseReactionHottest(*f, GetParam().code);
    else
        bench::ChooseReaction(*f, GetParam().code);
    ASSERT_EQ(f->sim.reactionCode, GetParam().code);
    if (f->sim.nMolecules == 0) GTEST_SKIP() << GetParam().code << " creates no bodies yet";
    ASSERT_GT(f->sim.recorder.values(), 0) << "the run is not recorded";
    for (int i = 0; i < 300; ++i) f->tmrRellotge.onTick();
    int eventTicks = 0;
    uint64_t progress = Progress(f->sim);
    const int changesBefore = f->sim.recorder.changes();
    bench::AllocationCount::start();
    for (int i = 0; i < 1000; ++i) {
        f->tmrRellotge.onTick();
        const uint64_t now = Progress(f->sim);
        eventTicks += now != progress;
        progress = now;
    }
    const int64_t allocations = bench::AllocationCount::stop();
    EXPECT_EQ(allocations, 0) << "in 1000 ticks, " << eventTicks << " of them with events";
    EXPECT_EQ(f->sim.recorder.rows(), 1300);
    EXPECT_EQ(f->sim.recorder.changes() - changesBefore, eventTicks)
        << "every tick with events is recorded";
    RecordProperty("ticksWithEvents", eventTicks);

    // Timeouts at the fastest speed that come late, as behind a slow
    // repaint: each runs the ticks the clock owes, at most a batch, and a
    // long stall drops the rest.
    f->VScrollVel->setValue(1);
    ASSERT_EQ(f->tmrRellotge.interval(), 1);
    f->tmrRellotge.timeout();
    const uint32_t ticksBefore = f->sim.recorder.ticks();
    const int64_t lates[] = {7, 30, 200, 1};
    bench::AllocationCount::start();
    for (int64_t late : lates) {
        env.clock.nowMs += late;
        f->tmrRellotge.timeout();
    }
    EXPECT_EQ(bench::AllocationCount::stop(), 0) << "in timeouts that ran batches of ticks";
    EXPECT_EQ(f->sim.recorder.ticks() - ticksBefore, 7u + 30 + 50 + 1);
    EXPECT_EQ(f->sim.pacer.dropped(), 150);
}

std::string Name(const testing::TestParamInfo<Case>& info) {
    return std::string(info.param.code) + "_" + std::to_string(info.param.side * info.param.side) +
           (info.param.hottest ? "_hottest" : "");
}
// A failure names its case as the test name does.
void PrintTo(const Case& c, std::ostream* os) {
    *os << Name({c, 0});
}

// Every reaction of the catalogue, at 81 and 400 particles.
std::vector<Case> AllCases() {
    std::vector<Case> cases;
    for (int16_t side : {int16_t(9), int16_t(20)})
        for (const char* code : bench::ReactionCodes()) cases.push_back({code, side, false});
    for (const char* code : bench::ReactionCodes()) cases.push_back({code, 20, true});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Reactions, NoAllocation, testing::ValuesIn(AllCases()), Name);

}  // namespace
