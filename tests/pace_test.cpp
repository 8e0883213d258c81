// The animation keeps to the clock: a timeout runs the ticks owed since the
// last one run, at most a batch, dropping the rest; frozen time owes nothing,
// a step is one tick, the recording's time is the sum of the intervals, and
// the window says when ticks have been dropped for over a second. Frames keep
// their beat however late their timer fires.
#include <gtest/gtest.h>

#include <QLabel>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "engine/Tick.h"
#include "shell/qt/ChartPanel.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/FrameBeat.h"
#include "toolkit/qt/FormView.h"
#include "window/Pacer.h"

namespace {

struct PaceCase {
    const char* what;
    int interval;
    std::vector<int64_t> at;  // when the timeouts come, the first starting the timer
    std::vector<int> ran;     // the ticks each runs
    int64_t dropped;
};

TEST(Pacer, ATimeoutRunsTheTicksTheClockOwesAtMostABatch) {
    const PaceCase cases[] = {
        {"on time", 50, {1000, 1050, 1100, 1150}, {1, 1, 1, 1}, 0},
        {"late at 1 ms", 1, {0, 1, 2, 12, 13}, {1, 1, 1, 10, 1}, 0},
        {"late by more than 50 ms", 1, {0, 200, 201}, {1, 50, 1}, 150},
        {"at 20 ms a batch is two ticks", 20, {0, 100, 120}, {1, 2, 1}, 3},
        {"at 100 ms a stall of half a tick loses none", 100, {0, 150, 200, 300}, {1, 1, 1, 1}, 0},
        {"a hair early", 50, {0, 49, 99, 150, 200}, {1, 1, 1, 1, 1}, 0},
        {"early owes nothing", 10, {0, 3, 10, 20}, {1, 0, 1, 1}, 0},
        {"late, then on its beat", 5, {0, 17, 20, 25}, {1, 3, 1, 1}, 0},
    };
    for (const PaceCase& c : cases) {
        sim::Pacer p;
        std::vector<int> ran;
        for (int64_t t : c.at) ran.push_back(p.due(t, c.interval, 1));
        EXPECT_EQ(ran, c.ran) << c.what;
        EXPECT_EQ(p.dropped(), c.dropped) << c.what;
    }
}

TEST(Pacer, CountsAfreshWhenTheTimerStartsOrItsIntervalChanges) {
    sim::Pacer p;
    EXPECT_EQ(p.due(0, 1, 1), 1);
    EXPECT_EQ(p.due(10, 1, 1), 10);
    EXPECT_EQ(p.due(60000, 1, 2), 1) << "started again after a minute";
    EXPECT_EQ(p.due(60001, 1, 2), 1);
    EXPECT_EQ(p.due(60200, 50, 2), 1) << "a new interval";
    EXPECT_EQ(p.due(60250, 50, 2), 1);
}

TEST(FrameBeat, AChangeWaitsForTheBeatThatALateFrameKeeps) {
    struct Case {
        const char* what;
        std::vector<int64_t> frames;  // when the frames begin
        int64_t at;                   // a change then
        int64_t waits;
    };
    const Case cases[] = {
        {"the first change shows at once", {}, 5, 0},
        {"soon after a frame: the next beat", {100}, 105, 11},
        {"at the beat", {100}, 116, 0},
        {"a late frame keeps its beat", {100, 121}, 125, 7},
        {"a frame a whole beat late starts the beat anew", {100, 140}, 145, 11},
        {"after a quiet spell at once, then on the new beat", {100, 500}, 501, 15},
    };
    for (const Case& c : cases) {
        tk::FrameBeat beat;
        for (int64_t t : c.frames) beat.frame(t);
        EXPECT_EQ(beat.wait(c.at), c.waits) << c.what;
    }
}

TEST(FrameBeat, TimersThatFireLateStillGiveAFrameEveryBeat) {
    // A busy loop fires every frame's timer 3 ms late; a beat that counted
    // from each late frame would give 1000 / 19 frames a second, not 62.5.
    tk::FrameBeat beat;
    int frames = 0;
    for (int64_t t = 0;;) {
        t += beat.wait(t) + 3;
        if (t >= 10000) break;
        beat.frame(t);
        ++frames;
    }
    EXPECT_EQ(frames, 10000 / tk::FrameBeat::kFrameMs);
}

// A machine that gives the loop less than a frame a second drops ticks at
// every timeout, however far apart they come: it is behind from the second
// such timeout on, at the rate it really runs, until it keeps up for a second.
TEST(Pacer, FallsBehindWhenEveryTimeoutComesOverASecondLate) {
    sim::Pacer p;
    ASSERT_EQ(p.due(0, 1, 1), 1);
    EXPECT_EQ(p.due(1100, 1, 1), 50);
    EXPECT_FALSE(p.behind()) << "one late timeout is a stall";
    EXPECT_EQ(p.due(2200, 1, 1), 50);
    EXPECT_TRUE(p.behind());
    EXPECT_EQ(p.ticksPerSecond(), 50 * 1000 / 1100);
    for (int64_t t = 3300; t <= 9900; t += 1100) {
        EXPECT_EQ(p.due(t, 1, 1), 50);
        EXPECT_TRUE(p.behind()) << t;
        EXPECT_EQ(p.ticksPerSecond(), 50 * 1000 / 1100) << t;
    }
    // Keeping up again: each millisecond's tick on time.
    for (int64_t t = 9901; t <= 10900; ++t) ASSERT_EQ(p.due(t, 1, 1), 1);
    EXPECT_TRUE(p.behind()) << "a second without drops is not yet over";
    p.due(10902, 1, 1);
    EXPECT_FALSE(p.behind());
}

class Paced : public testing::Test {
    ForcedLanguage catalan_;  // first: its tests read the window's Catalan texts
  protected:
    void SetUp() override {
        bench::ChooseReaction(f, "NH3");
        f.VScrollVel->setValue(1);
        w.env.timers.watch(f.tmrRellotge);
    }
    uint32_t ticks() const { return f.sim.recorder.ticks(); }
    std::string description() const { return f.Caja->accessibleDescription; }
    LoadedWindow w{1, 400};
    window::Reaccions& f = w.f;
};

TEST_F(Paced, ALateTimeoutRunsWhatTheClockOwesAtMostFiftyMilliseconds) {
    w.env.timers.advance(1000);
    EXPECT_EQ(ticks(), 1000u);
    // Painting held the loop up 30 ms: the next timeout catches up, and the
    // timer keeps its beat after it.
    w.env.timers.stall(30);
    w.env.timers.advance(1);
    EXPECT_EQ(ticks(), 1031u);
    EXPECT_EQ(f.sim.recorder.elapsedMs(), 1031u);
    // Half a second lost: one batch of 50 ticks, the rest dropped.
    w.env.timers.stall(500);
    w.env.timers.advance(1);
    EXPECT_EQ(ticks(), 1082u);
    EXPECT_EQ(f.sim.pacer.dropped(), 450);
    // The recording's time is the ticks run, not the clock.
    EXPECT_EQ(f.sim.recorder.elapsedMs(), 1082u);
    EXPECT_EQ(description(), "") << "a single stall is no warning";
}

TEST_F(Paced, FrozenTimeOwesNothingAndAStepIsOneTickOfItsInterval) {
    f.VScrollVel->setValue(40);
    w.env.timers.advance(200);
    ASSERT_EQ(ticks(), 5u);
    f.menu.AccionsCongelar->onClick();
    w.env.timers.advance(60000);
    EXPECT_EQ(ticks(), 5u);
    f.menu.AccionsAvancar->onClick();
    EXPECT_EQ(ticks(), 6u);
    f.menu.AccionsCongelar->onClick();
    w.env.timers.advance(40);
    EXPECT_EQ(ticks(), 7u) << "a minute frozen is owed nothing";
    w.env.timers.advance(40);
    EXPECT_EQ(ticks(), 8u);
    // The speed changed half way: each tick counts the interval it had.
    f.VScrollVel->setValue(10);
    w.env.timers.advance(30);
    EXPECT_EQ(ticks(), 11u);
    const uint32_t want[] = {40, 80, 120, 160, 200, 240, 280, 320, 330, 340, 350};
    for (int i = 0; i < f.sim.recorder.rows(); ++i)
        EXPECT_EQ(f.sim.recorder.rowMs(i), want[i]) << "tick " << i + 1;
}

TEST_F(Paced, TheWindowSaysSoWhileTicksAreDroppedForOverASecond) {
    shell::ChartPanel chart(f);
    chart.show();
    // Every 70 ms the loop is held up 69 ms: a batch of 50, a tick, 19 dropped.
    auto slowly = [&](int64_t ms) {
        for (int64_t t = 0; t < ms; t += 70) {
            w.env.timers.stall(69);
            w.env.timers.advance(1);
        }
    };
    w.env.timers.advance(100);
    slowly(980);
    EXPECT_FALSE(f.sim.pacer.behind());
    EXPECT_EQ(description(), "") << "dropping for under a second";
    slowly(210);
    ASSERT_TRUE(f.sim.pacer.behind());
    const std::string prefix = "L'ordinador no arriba a aquesta velocitat: va a ";
    const std::string said = description();
    ASSERT_EQ(said.substr(0, prefix.size()), prefix) << said;
    EXPECT_EQ(said.substr(said.size() - 17), " passos per segon") << said;
    const int rate = std::atoi(said.c_str() + prefix.size());
    EXPECT_NEAR(rate, 51 * 1000 / 70, 10) << said;
    chart.refresh();
    EXPECT_TRUE(chart.warning()->isVisible());
    EXPECT_EQ(chart.warning()->text().toStdString(), said);
    // In the main window too, under the time controls; a reader says it as it
    // appeared, while the rate it shows follows the measure.
    EXPECT_TRUE(f.lblRitme->visible);
    EXPECT_EQ(f.lblRitme->caption, said);
    EXPECT_EQ(f.lblRitme->accessibleName, said);
    for (int i = 0; i < 10; ++i) {
        w.env.timers.stall(200);
        w.env.timers.advance(1);
    }
    EXPECT_NE(f.lblRitme->caption, said) << "a slower stretch gives another rate";
    EXPECT_EQ(f.lblRitme->caption, description());
    EXPECT_EQ(f.lblRitme->accessibleName, said);

    // Frozen, it does not run, so it is not slow.
    f.menu.AccionsCongelar->onClick();
    EXPECT_EQ(description(), "");
    EXPECT_FALSE(f.lblRitme->visible);
    f.menu.AccionsCongelar->onClick();

    // Slow again, then keeping up: the warning stays a second, then goes.
    slowly(1200);
    ASSERT_NE(description(), "");
    w.env.timers.advance(900);
    EXPECT_NE(description(), "") << "900 ms without a drop";
    w.env.timers.advance(200);
    EXPECT_EQ(description(), "");
    chart.refresh();
    EXPECT_FALSE(chart.warning()->isVisible());
    EXPECT_FALSE(f.lblRitme->visible);
    EXPECT_EQ(f.lblRitme->accessibleName, "");
}

// A screen reader is told of the warning by itself, once when it appears,
// however its rate changes while it stays, and again when it comes back.
TEST_F(Paced, TheWarningIsAnnouncedOnceWhenItAppears) {
    tk::FormWindow view(f);
    view.resize(1024, 768);
    f.show();
    std::vector<std::string> alerts;
    tk::FormWindow::alerted() = [&alerts](const tk::Control& c) {
        alerts.push_back(c.accessibleName);
    };
    auto slowly = [&](int64_t ms, int64_t held) {
        for (int64_t t = 0; t < ms; t += held + 1) {
            w.env.timers.stall(held);
            w.env.timers.advance(1);
            view.sync();
        }
    };
    slowly(1500, 69);
    ASSERT_TRUE(f.lblRitme->visible);
    slowly(1500, 200);  // slower: another rate
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0], f.lblRitme->accessibleName);
    w.env.timers.advance(1200);
    view.sync();
    ASSERT_FALSE(f.lblRitme->visible);
    slowly(1500, 69);
    EXPECT_EQ(alerts.size(), 2u);
    tk::FormWindow::alerted() = nullptr;
}

}  // namespace
