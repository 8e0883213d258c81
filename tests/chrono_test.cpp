// The stopwatch panel, driven tick by tick on a virtual clock.
#include "shell/Chrono.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/HelpText.h"
#include "tests/Language.h"
#include "window/Reaccions.h"

namespace {

// A caption with its sign position (a blank first) whose number is v, or one
// off: the hundredths come from a difference of single-precision seconds.
::testing::AssertionResult About(const std::string& caption, int v) {
    for (int n : {v, v - 1, v + 1})
        if (caption == " " + std::to_string(n)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << caption << "\" is not about " << v;
}

class Chrono : public ::testing::Test {
  protected:
    void SetUp() override {
        // A clock that has run a while, so elapsed time is a difference of large values.
        env.clock.nowMs = 4'567'890;
        shell::WireMainWindow(f);
        window::StartUpResult p;
        f.load(p);
        env.timers.watch(f.Crono);
    }
    void run(int64_t ms) { env.timers.advance(ms); }
    void start() { f.cmdIniciCrono->onClick(); }
    // Minutes, seconds and hundredths as the panel shows them.
    std::string shown() const {
        return "[" + f.lblMinuts->caption + "][" + f.lblSegons->caption + "][" +
               f.lblCent->caption + "]";
    }

    ForcedLanguage catalan;  // its texts are the Catalan ones
    TestEnv env;
    ForcedLanguage catalan_;  // before the window: its tests read its Catalan texts
    window::Reaccions f;
};

TEST_F(Chrono, StartsFromZeroAndCountsHundredthsThenSeconds) {
    f.menu.EinesCrono->onClick();
    EXPECT_TRUE(f.picCrono->visible);
    EXPECT_FALSE(f.Crono.enabled());
    start();
    EXPECT_TRUE(f.Crono.enabled());
    EXPECT_EQ(f.Crono.interval(), 100);
    EXPECT_EQ(shown(), "[0][0][0]");
    run(100);
    EXPECT_TRUE(About(f.lblCent->caption, 10));
    EXPECT_EQ(f.lblSegons->caption, "0");
    run(800);
    EXPECT_TRUE(About(f.lblCent->caption, 90));
    EXPECT_EQ(f.lblSegons->caption, "0");
    run(300);
    EXPECT_EQ(f.lblSegons->caption, " 1");
    EXPECT_EQ(f.lblMinuts->caption, "0");
    run(5000);
    EXPECT_EQ(f.lblSegons->caption, " 6");
    EXPECT_TRUE(About(f.lblCent->caption, 20));
}

TEST_F(Chrono, MinutesFollowWhileTheSecondsShow59) {
    start();
    run(59'500);
    EXPECT_EQ(f.lblMinuts->caption, " 0");
    EXPECT_EQ(f.lblSegons->caption, " 59");
    EXPECT_TRUE(About(f.lblCent->caption, 50));
    // The tick that completes the minute shows 1 minute and 0 seconds together.
    int ticks = 0;
    while (f.lblMinuts->caption == " 0" && ticks < 20) {
        run(100);
        ++ticks;
    }
    EXPECT_EQ(f.lblMinuts->caption, " 1");
    EXPECT_EQ(f.lblSegons->caption, " 0");
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 7);
    run(61'000);
    EXPECT_EQ(f.lblMinuts->caption, " 2");
    EXPECT_EQ(f.lblSegons->caption, " 1");
}

TEST_F(Chrono, AClickStopsAndKeepsTheNumbersTheNextStartsFromZero) {
    start();
    run(2'350);
    const std::string stopped = shown();
    EXPECT_EQ(f.lblSegons->caption, " 2");
    EXPECT_TRUE(About(f.lblCent->caption, 30));
    start();
    EXPECT_FALSE(f.Crono.enabled());
    run(5'000);
    EXPECT_EQ(shown(), stopped);
    start();
    EXPECT_EQ(shown(), "[0][0][0]");
    run(100);
    EXPECT_EQ(f.lblSegons->caption, "0");
    EXPECT_TRUE(About(f.lblCent->caption, 10));
}

TEST_F(Chrono, ClosingHidesStopsAndZeroesTheDisplay) {
    f.menu.EinesCrono->onClick();
    start();
    run(3'400);
    f.cmdTancarCrono->onClick();
    EXPECT_FALSE(f.picCrono->visible);
    EXPECT_FALSE(f.Crono.enabled());
    EXPECT_EQ(shown(), "[0][0][0]");
    run(2'000);
    f.menu.EinesCrono->onClick();
    EXPECT_TRUE(f.picCrono->visible);
    EXPECT_EQ(shown(), "[0][0][0]");
    EXPECT_FALSE(f.Crono.enabled());
}

TEST_F(Chrono, ShowingThePanelAgainLeavesARunningCountAlone) {
    f.menu.EinesCrono->onClick();
    start();
    run(1'500);
    f.menu.EinesCrono->onClick();
    EXPECT_TRUE(f.Crono.enabled());
    run(1'000);
    EXPECT_EQ(f.lblSegons->caption, " 2");
    EXPECT_TRUE(About(f.lblCent->caption, 50));
}

TEST_F(Chrono, AfterAnHourItStartsOverByItself) {
    start();
    run(3'599'500);
    EXPECT_EQ(f.lblMinuts->caption, " 59");
    EXPECT_EQ(f.lblSegons->caption, " 59");
    run(1'000);
    EXPECT_TRUE(f.Crono.enabled());
    EXPECT_EQ(f.lblMinuts->caption, " 0");
    EXPECT_EQ(f.lblSegons->caption, " 0");
    run(2'000);
    EXPECT_EQ(f.lblMinuts->caption, " 0");
    EXPECT_EQ(f.lblSegons->caption, " 2");
}

TEST_F(Chrono, ACountThatPassesMidnightGoesOn) {
    env.clock.midnightOffsetS = 86'400 - env.clock.nowMs / 1000.0 - 3;  // 3 s before midnight
    start();
    run(10'200);
    EXPECT_EQ(f.lblSegons->caption, " 10");
    EXPECT_TRUE(About(f.lblCent->caption, 20));
}

// The start button shows what its next click does, in its symbol and its name.
TEST_F(Chrono, TheStartButtonShowsStartOrStop) {
    f.menu.EinesCrono->onClick();
    using tk::ButtonIcon;
    auto shows = [&](ButtonIcon icon, const char* name) {
        EXPECT_EQ(f.cmdIniciCrono->icon, icon);
        EXPECT_EQ(f.cmdIniciCrono->accessibleName, name);
    };
    shows(ButtonIcon::Play, "Iniciar el cronòmetre");
    start();
    shows(ButtonIcon::Stop, "Aturar el cronòmetre");
    start();
    shows(ButtonIcon::Play, "Iniciar el cronòmetre");
    start();
    f.cmdTancarCrono->onClick();
    shows(ButtonIcon::Play, "Iniciar el cronòmetre");
}

// The run's commands: back to the start closes the panel, a restart of the
// reaction counts from zero again (or, stopped, shows zeros).
TEST_F(Chrono, FollowsTheRestartAndTheInitialSituation) {
    env.timers.watch(f.tmrRellotge);
    reactions::MenuItemOf(f, "NH3")->onClick();
    f.menu.EinesCrono->onClick();
    start();
    run(4'250);
    EXPECT_EQ(f.lblSegons->caption, " 4");
    f.menu.AccionsReiniciar->onClick();
    EXPECT_TRUE(f.Crono.enabled());
    EXPECT_TRUE(f.picCrono->visible);
    EXPECT_EQ(shown(), "[0][0][0]");
    run(1'300);
    EXPECT_EQ(f.lblSegons->caption, " 1");
    start();  // stopped: a restart shows zeros and stays stopped
    f.menu.AccionsReiniciar->onClick();
    EXPECT_EQ(shown(), "[0][0][0]");
    EXPECT_FALSE(f.Crono.enabled());
    start();
    run(700);
    f.menu.AccionsInici->onClick();
    EXPECT_FALSE(f.picCrono->visible);
    EXPECT_FALSE(f.Crono.enabled());
    EXPECT_EQ(shown(), "[0][0][0]");
    // Choosing a reaction leaves it alone, as before.
    f.menu.EinesCrono->onClick();
    start();
    run(500);
    f.menu.AccionsInici->onClick();
    f.menu.EinesCrono->onClick();
    start();
    run(1'200);
    reactions::MenuItemOf(f, "FeO")->onClick();
    EXPECT_TRUE(f.Crono.enabled());
    EXPECT_EQ(f.lblSegons->caption, " 1");
}

TEST_F(Chrono, ReadAsOneTime) {
    struct Case {
        const char *minutes, *seconds, *hundredths, *spoken;
    } cases[] = {
        {"0", "0", "0", "Cronòmetre: 0 minuts 0,0 segons, aturat"},
        {" 2", " 3", " 40", "Cronòmetre: 2 minuts 3,4 segons, aturat"},
        {" 1", " 1", " 0", "Cronòmetre: 1 minut 1,0 segons, aturat"},
        {" 0", " 59", " 5", "Cronòmetre: 0 minuts 59,05 segons, aturat"},
        {" 0", " 7", " 19", "Cronòmetre: 0 minuts 7,19 segons, aturat"},
    };
    for (const Case& c : cases) {
        f.lblMinuts->setCaption(c.minutes);
        f.lblSegons->setCaption(c.seconds);
        f.lblCent->setCaption(c.hundredths);
        EXPECT_EQ(shell::ChronoSpoken(f), c.spoken);
    }
    start();
    run(2'400);
    EXPECT_EQ(shell::ChronoSpoken(f).rfind("Cronòmetre: 0 minuts 2,", 0), 0u)
        << shell::ChronoSpoken(f);
    EXPECT_EQ(shell::ChronoSpoken(f).find("aturat"), std::string::npos);
    // The panel reads so, and every box has a title.
    ASSERT_TRUE(f.picCrono->describe);
    EXPECT_EQ(f.picCrono->describe(), shell::ChronoSpoken(f));
    EXPECT_EQ(f.lblCentTitol->caption, "1/100");
    EXPECT_EQ(f.lblCentTitol->accessibleName, "Centèsimes");
}

// What the help says the run's commands do to a running stopwatch, they do.
TEST_F(Chrono, DoesWhatTheHelpSaysOfTheRunsCommands) {
    struct Case {
        const char* heading;
        const char* says;
        std::function<void()> command;
        bool counting, visible;
    } cases[] = {
        {"-- Accions > Reiniciar la reacció (Ctrl+R):",
         "El cronòmetre torna a zero i, si comptava, torna a comptar.",
         [this] { EXPECT_TRUE(f.pressKey("Ctrl+R")); }, true, true},
        {"-- Botons sota el recipient:", "Reiniciar fan el mateix que",
         [this] { f.cmdReiniciar->onClick(); }, true, true},
        {"-- Tornar a situació inicial:", "El cronòmetre s'atura, torna a zero i es tanca.",
         [this] { f.menu.AccionsInici->onClick(); }, false, false},
    };
    reactions::MenuItemOf(f, "NH3")->onClick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        EXPECT_NE(HelpParagraph(c.heading).find(c.says), std::string::npos)
            << HelpParagraph(c.heading);
        f.menu.EinesCrono->onClick();
        start();
        run(2'300);
        ASSERT_EQ(f.lblSegons->caption, " 2");
        c.command();
        EXPECT_EQ(shown(), "[0][0][0]");
        EXPECT_EQ(f.Crono.enabled(), c.counting);
        EXPECT_EQ(f.picCrono->visible, c.visible);
        run(1'300);
        EXPECT_EQ(f.lblSegons->caption, c.counting ? " 1" : "0");
        if (f.Crono.enabled()) start();  // stopped for the next case
    }
}

}  // namespace
