// The launcher's start-up profile, the calibration of the particle count and
// the count file it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "launcher/OptimBoles.h"
#include "launcher/Quilmara.h"
#include "launcher/StartUp.h"
#include "launcher/tests/Support.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Mounts.h"

namespace quilmara {
namespace {

using testing::readAll;
using testing::squares;
using testing::TempDir;

// Both limits belong to the standard profile, and one twip beyond either changes it. At the 15
// twips a pixel that main() uses, 20490 is a screen 1366 pixels wide, 15360 is 1024 and 12000 is
// 800.
TEST(QuilmaraProfile, ThresholdsAreStrict) {
    struct Case {
        float width;
        float scale;
        sim::i16 nonStandard;
    } cases[] = {
        {16000, 1, sim::False}, {16001, 1.125f, sim::True},   {20490, 1.125f, sim::True},
        {14000, 1, sim::False}, {13999, 0.78125f, sim::True}, {12000, 0.78125f, sim::True},
        {15360, 1, sim::False},
    };
    for (const Case& c : cases) {
        // The profile lives in globals that outlast the test; the last case, 15360, leaves them
        // standard.
        SetScreenProfile(c.width);
        EXPECT_EQ(screenScale, c.scale) << c.width;
        EXPECT_EQ(screenNonStandard, c.nonStandard) << c.width;
    }
}

TEST(QuilmaraCountFile, TextIsTheThresholdAndTheCount) {
    // The comparison is exact to the byte: a blank in the sign position, no zero before the point,
    // CR LF after both numbers. 0.07f is not exactly 0.07, but seven digits round it to that.
    EXPECT_EQ(CountFileText(0.07f, 250), " .07\r\n 250\r\n");
    EXPECT_EQ(CountFileText(0.07f, 50), " .07\r\n 50\r\n");
    EXPECT_EQ(CountFileText(0.07f, 400), " .07\r\n 400\r\n");
    struct Case {
        float v;
        const char* text;
    } numbers[] = {{0, " 0"}, {1.5f, " 1.5"}, {-0.25f, "-.25"}, {-3, "-3"}, {12.75f, " 12.75"}};
    // Zero keeps its only digit because no point follows it, and a negative number has its sign
    // where the others have the blank.
    for (const Case& c : numbers) EXPECT_EQ(ShortNumberText(c.v), c.text) << c.v;
}

TEST(QuilmaraCountFile, WrittenAsAWholeOrReportedAsFailed) {
    TempDir dir;
    std::string path = dir.file("Optim_boles.txt");
    // The old text is longer than the new one, so writing over it in place without cutting it
    // would leave a tail that the comparison shows.
    testing::writeText(path, "an older and much longer file than the new one\r\n");
    ASSERT_TRUE(WriteCountFile(path, 0.07f, 250));
    EXPECT_EQ(readAll(path), " .07\r\n 250\r\n");
    // The folder does not exist, so the write must fail. No error pointer is passed here, which
    // the default argument allows.
    EXPECT_FALSE(WriteCountFile(dir.file("no-such-folder/Optim_boles.txt"), 0.07f, 250));
}

// A full runtime folder: no count file at all rather than an empty or a cut
// one, and a count file already there is left as it was.
TEST(QuilmaraCountFile, AFullFolderKeepsWhatWasThere) {
    TempDir dir;
    // Declared after dir, the disk is destroyed before it, so the folder is removed last.
    ScratchMount disk(QString::fromStdString(dir.file("runtime")));
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string path = dir.file("runtime/Optim_boles.txt");
    ASSERT_TRUE(disk.fill());
    EXPECT_FALSE(WriteCountFile(path, 0.07f, 250));
    // An empty list means that the failed write left neither a cut count file nor a temporary one.
    // The filler is not expected in this list.
    EXPECT_EQ(disk.entries().join(", ").toStdString(), "");

    // Removing the filler makes room for one good file, and the disk is then filled again for the
    // second half.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(dir.file("runtime/filler"))));
    ASSERT_TRUE(WriteCountFile(path, 0.07f, 120));
    ASSERT_TRUE(disk.fill());
    EXPECT_FALSE(WriteCountFile(path, 0.07f, 250));
    // The counts differ, 120 against 250, so the content tells which of the two writes survived.
    EXPECT_EQ(readAll(path), " .07\r\n 120\r\n");
    EXPECT_EQ(disk.entries().join(", ").toStdString(), "Optim_boles.txt");
}

// The calibration window on a virtual clock, ticked as a machine whose timer
// ticks come tickMs(nCircles) apart (late when the machine is slow).
class QuilmaraCalibration : public ::testing::Test {
  protected:
    void SetUp() override {
        f.countFile = dir.file("Optim_boles.txt");
        // The title window is replaced by a counter, which shows whether the handover happened and
        // how often.
        f.showModels = [this] { ++titleShown; };
        f.show();
        f.load();
    }
    void run(const std::function<int(int)>& tickMs) {
        // The loop ends when the calibration stops its own timer. A full climb to 400 takes 361
        // ticks, so the guard of 10000 is reached only if it never stops.
        for (int guard = 0; f.tmrRelloOptim.enabled() && guard < 10000; ++guard) {
            // The clock moves before the tick, by a time that depends on the present count, so a
            // batch is charged at the rate of its own number of circles.
            env.clock.nowMs += tickMs(f.nCircles);
            f.tmrRelloOptim.onTick();
        }
    }
    ForcedLanguage catalan;  // the captions' exact Catalan texts
    // Members are built in this order and destroyed in reverse, so the language, the test services
    // and the folder are there for as long as the form is.
    TestEnv env;
    TempDir dir;
    Optim_Boles f;
    int titleShown = 0;
};

// The limit is 700 ms a batch. At 63 ms the first batch takes 11 * 63 = 693 and passes; at 65 it
// takes 715 and stops at 50, though ten intervals would have passed. In the last case 270 circles
// cost 69 ms a tick, or 690, while 280 cost 72, or 720, so 280 is written.
TEST_F(QuilmaraCalibration, CountIsTheFirstSlowBatchOr400) {
    struct Machine {
        const char* name;
        std::function<int(int)> tickMs;
        int count;
    } machines[] = {
        {"every batch within 0.7 s", [](int) { return 50; }, 400},
        // The first batch spans eleven intervals (from the load), later ones ten.
        {"63 ms a tick", [](int) { return 63; }, 400},
        {"65 ms a tick", [](int) { return 65; }, 50},
        {"too slow at 50", [](int) { return 80; }, 50},
        {"slower with more circles", [](int n) { return std::max(50, n / 4 + 2); }, 280},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(m.name);
        // One form serves all machines: load() resets the count, the squares and the timer, and
        // the clock and the counter are reset here.
        env.clock.nowMs = 0;
        titleShown = 0;
        f.show();
        f.load();
        run(m.tickMs);
        EXPECT_FALSE(f.tmrRelloOptim.enabled());
        EXPECT_EQ(f.nCircles, m.count);
        // load() shows one square and each growth adds one: 280 circles give 1 + 23 = 24, and 400
        // give 36.
        EXPECT_EQ(squares(f.lblPunts->caption), 1 + (m.count - 50) / 10);
        EXPECT_EQ(readAll(f.countFile), " .07\r\n " + std::to_string(m.count) + "\r\n");
        EXPECT_EQ(titleShown, 1);
        EXPECT_FALSE(f.visible);
        // The calibration hides its window without unloading it, so the form stays loaded.
        EXPECT_TRUE(f.loaded);
    }
}

TEST_F(QuilmaraCalibration, LoadPlacesTheMessageAndOneSquare) {
    EXPECT_EQ(f.lblOptim->caption, "Optimitzant el nombre de partícules  ");
    EXPECT_EQ(f.lblOptim->left, 2000);
    EXPECT_EQ(f.lblOptim->top, 400);
    EXPECT_GT(f.lblOptim->width, 0);
    EXPECT_EQ(f.lblPunts->left, f.lblOptim->left + f.lblOptim->width);
    EXPECT_EQ(f.lblPunts->top, 380);
    EXPECT_EQ(squares(f.lblPunts->caption), 1);
    EXPECT_EQ(f.lblCompte->caption, "Calibrant: 50 de 400 partícules");
    EXPECT_TRUE(f.lblCompte->visible);
    EXPECT_GT(f.lblCompte->top, f.Caja->top) << "under the swarm's box, clear of the message";
    EXPECT_EQ(f.windowState, tk::WindowState::Maximized);
    EXPECT_EQ(f.Caja->left, 360);
    EXPECT_EQ(f.Caja->top, 768);
    EXPECT_EQ(f.Caja->width, 8000);
    EXPECT_TRUE(f.tmrRelloOptim.enabled());
    EXPECT_EQ(f.tmrRelloOptim.interval(), 50);
    EXPECT_FLOAT_EQ(f.swarm.obliqueLength, 2121.32f);
    EXPECT_FLOAT_EQ(f.swarm.obliqueAngle, float(std::atan(1.0)));
}

TEST_F(QuilmaraCalibration, GrowthAddsTenCirclesAndASquareAfterAFastBatch) {
    for (int t = 0; t < 10; ++t) {
        env.clock.nowMs += 50;
        f.tmrRelloOptim.onTick();
    }
    EXPECT_EQ(f.nCircles, 50);
    EXPECT_EQ(f.batchTicks, 10);
    env.clock.nowMs += 50;
    f.tmrRelloOptim.onTick();
    EXPECT_EQ(f.nCircles, 60);
    EXPECT_EQ(squares(f.lblPunts->caption), 2);
    EXPECT_EQ(f.lblCompte->caption, "Calibrant: 60 de 400 partícules");
    // The growth tick counts as the first of the new batch, which starts at it.
    EXPECT_EQ(f.batchTicks, 1);
    EXPECT_FLOAT_EQ(f.batchStart, 0.55f);
}

// The wait shows how far it is, as a bar a screen reader reads as a progress
// bar, and about how long is left at the pace of the batches so far.
TEST_F(QuilmaraCalibration, ProgressShowsHowFarItIsAndHowLongIsLeft) {
    auto batch = [&](int tickMs) {
        const int circles = f.nCircles;
        while (f.tmrRelloOptim.enabled() && f.nCircles == circles) {
            env.clock.nowMs += tickMs;
            f.tmrRelloOptim.onTick();
        }
    };
    const float inside = f.picBarra->width - 60;
    EXPECT_EQ(f.picBarra->progress.max, 400);
    EXPECT_EQ(f.picBarra->progress.value, 50);
    EXPECT_FLOAT_EQ(f.shpBarra->width, inside * 50 / 400);
    // 35 batches to go at a first batch's eleven intervals of 50 ms: 19.25 s.
    EXPECT_EQ(f.lblQueda->caption, "Queden uns 20 segons");
    for (int i = 0; i < 18; ++i) batch(50);
    EXPECT_EQ(f.nCircles, 230);
    EXPECT_EQ(f.lblCompte->caption, "Calibrant: 230 de 400 partícules");
    EXPECT_EQ(f.picBarra->describe(), "Calibrant: 230 de 400 partícules");
    EXPECT_EQ(f.picBarra->progress.value, 230);
    EXPECT_FLOAT_EQ(f.shpBarra->width, inside * 230 / 400);
    // 18 batches took 9.05 s; 17 more at that pace take about 8.6 s.
    EXPECT_EQ(f.lblQueda->caption, "Queden uns 9 segons");
    EXPECT_EQ(f.picBarra->accessibleDescription, f.lblQueda->caption);
    // Slower batches: the estimate follows the pace measured, 26 batches in
    // 14.09 s and 9 to go, about 4.9 s.
    for (int i = 0; i < 8; ++i) batch(63);
    EXPECT_EQ(f.nCircles, 310);
    EXPECT_EQ(f.lblQueda->caption, "Queden uns 5 segons");
    for (int i = 0; i < 8; ++i) batch(50);
    EXPECT_EQ(f.nCircles, 390);
    EXPECT_EQ(f.lblQueda->caption, "Queda un segon");
    EXPECT_LE(f.picBarra->left + f.picBarra->width, f.viewWidth > 0 ? f.viewWidth : 15360);
}

TEST_F(QuilmaraCalibration, SetUpShowsTheFirstCirclesApartInTheBackgroundColour) {
    // 50 is the starting count and 400 the largest. The smaller comes first, so the second round
    // must show circles that the first left hidden.
    for (sim::i16 n : {sim::i16(50), sim::i16(400)}) {
        f.nCircles = n;
        f.SetUpCircles();
        const Swarm& s = f.swarm;
        for (int i = 0; i < 400; ++i) {
            const tk::Shape& c = f.Cercle[i];
            ASSERT_EQ(c.visible, i < n) << i;
            if (i >= n) continue;
            EXPECT_EQ(c.fillColor, tk::Rgb(192, 255, 255));
            EXPECT_EQ(c.borderColor, tk::Rgb(192, 255, 255));
            EXPECT_EQ(c.width, 256);
            EXPECT_EQ(c.height, 256);
            for (float v : {s.x[i], s.y[i], s.z[i]}) {
                EXPECT_GE(v, 0);
                // The draw is scaled by 6000 - 256 - 1 = 5743 and cut to a whole number, so 5742
                // is the highest place.
                EXPECT_LE(v, 5742);
                EXPECT_EQ(v, std::floor(v));
            }
            // 5744 is the depth a circle can travel. At the front it is drawn 1500 lower than at
            // the back, and at the back 1500 further right.
            EXPECT_NEAR(c.left, s.z[i] / 5744 * 1500 + s.x[i], 0.05);
            EXPECT_NEAR(c.top, s.y[i] + 1500 - s.z[i] / 5744 * 1500, 0.05);
            // The speed is one diameter per tick whatever the direction; the tolerance covers
            // float rounding.
            EXPECT_NEAR(std::hypot(s.vx[i], s.vy[i], s.vz[i]), 256, 0.05) << i;
            // place() lets an overlap stand after nine failed draws, so this also shows that no
            // circle here ran out of tries.
            for (int j = 0; j < i; ++j)
                EXPECT_GE(std::hypot(s.x[i] - s.x[j], s.y[i] - s.y[j], s.z[i] - s.z[j]), 256)
                    << i << " " << j;
        }
    }
}

TEST_F(QuilmaraCalibration, CollisionSwapsVelocitiesAndPutsCirclesOneDiameterApart) {
    struct Case {
        const char* name;
        float dx, dy, dz;  // place of circle 1 relative to circle 0
        bool collides;
    } cases[] = {
        {"half a diameter along x", 128, 0, 0, true},
        {"on a diagonal", 100, -100, 50, true},
        {"touching", 0, 256, 0, true},
        {"apart", 0, 0, 257, false},
        {"on the same place", 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Swarm& s = f.swarm;
        // With a count of 2, circle 0 has only circle 1 to meet.
        f.nCircles = 2;
        s.x[0] = 1000, s.y[0] = 2000, s.z[0] = 3000;
        // Touching gives a ratio of exactly 1 and still collides; 257 is just beyond it. On the
        // same place the ratio is 0, which has no line of centres, so nothing may change.
        s.x[1] = 1000 + c.dx, s.y[1] = 2000 + c.dy, s.z[1] = 3000 + c.dz;
        // All six components differ, so a swap that mixed up axes or circles would show.
        s.vx[0] = 1, s.vy[0] = 2, s.vz[0] = 3;
        s.vx[1] = -4, s.vy[1] = -5, s.vz[1] = -6;
        f.CollideCircle(0);
        if (!c.collides) {
            EXPECT_EQ(s.x[0], 1000);
            EXPECT_EQ(s.vx[0], 1);
            EXPECT_EQ(s.vz[1], -6);
            continue;
        }
        EXPECT_EQ(s.vx[0], -4);
        EXPECT_EQ(s.vy[0], -5);
        EXPECT_EQ(s.vz[0], -6);
        EXPECT_EQ(s.vx[1], 1);
        EXPECT_EQ(s.vy[1], 2);
        EXPECT_EQ(s.vz[1], 3);
        EXPECT_NEAR(std::hypot(s.x[1] - s.x[0], s.y[1] - s.y[0], s.z[1] - s.z[0]), 256, 0.01);
        // Circle 0 moved away from circle 1 along the line of centres; circle 1 stayed.
        float len = std::hypot(c.dx, c.dy, c.dz);
        // For half a diameter along x this is 1000 + 128 - 256 = 872. On the diagonal the distance
        // is 150, so x becomes 1100 - 100 / 150 * 256, about 929.33.
        EXPECT_NEAR(s.x[0], 1000 + c.dx - c.dx / len * 256, 0.01);
        EXPECT_NEAR(s.y[0], 2000 + c.dy - c.dy / len * 256, 0.01);
        EXPECT_EQ(s.x[1], 1000 + c.dx);
    }
}

TEST_F(QuilmaraCalibration, TickBouncesAtTheWallsAndStaysInTheBox) {
    struct Case {
        float x, vx;
        float x1, vx1;  // after one tick
    } cases[] = {
        {5700, 256, 5744, 256},  // overshoots the far wall: clamped, reversed on the next tick
        {5744, 256, 5488, -256}, {5744, 10, 5734, -10},  {10, -256, 0, -256},
        {0, -256, 256, 256},     {3000, 100, 3100, 100},
    };
    // A single circle has no partner, so the walls alone affect its path.
    f.nCircles = 1;
    // The six cases add one tick each, so the batch stays below ten and no tick grows the swarm or
    // ends the calibration.
    f.batchTicks = 0;
    for (const Case& c : cases) {
        Swarm& s = f.swarm;
        s.x[0] = c.x, s.vx[0] = c.vx;
        // Without speed on y and z, and with z at the front, only x changes. The drawn left then
        // equals x, and the top stays at 3000 + 1500 = 4500.
        s.y[0] = 3000, s.vy[0] = 0, s.z[0] = 0, s.vz[0] = 0;
        f.tmrRelloOptim.onTick();
        EXPECT_EQ(s.x[0], c.x1) << c.x;
        EXPECT_EQ(s.vx[0], c.vx1) << c.x;
        EXPECT_EQ(f.Cercle[0].left, c.x1);
        EXPECT_EQ(f.Cercle[0].top, 4500);
    }
}

// The whole launcher on virtual timers, from the start-up window to the title.
struct LauncherRun {
    LauncherRun(const std::string& countFile, float width = 15360) : app(countFile) {
        // The start-up tick takes the profile from this width, so it must be set before time
        // advances. The default of 15360 gives the standard profile.
        app.startUp.width = width;
        for (tk::Timer* t : app.timers()) env.timers.watch(*t);
        app.start();
    }
    ForcedLanguage catalan;  // the messages' exact Catalan texts
    // Declared before app, so the test services exist when the windows are built and until they
    // are destroyed.
    TestEnv env;
    Quilmara app;
};

TEST(QuilmaraRun, FastMachineWrites400AndOpensTheTitleWindow) {
    TempDir dir;
    LauncherRun run(dir.file("Optim_boles.txt"), 20490);
    TestEnv& env = run.env;
    Quilmara* app = &run.app;
    // The start-up timer has an interval of 1 ms, so this step runs its single tick and no
    // calibration tick.
    env.timers.advance(1);
    EXPECT_FALSE(app->startUp.loaded);
    EXPECT_TRUE(app->optim.visible);
    EXPECT_EQ(screenScale, 1.125f);
    // The climb needs 361 ticks of 50 ms, about 18 s, so 30 s is enough to reach the title window.
    env.timers.advance(30000);
    EXPECT_EQ(readAll(dir.file("Optim_boles.txt")), " .07\r\n 400\r\n");
    // One square from load() and 35 growths from 50 to 400.
    EXPECT_EQ(squares(app->optim.lblPunts->caption), 36);
    EXPECT_FALSE(app->optim.visible);
    EXPECT_FALSE(app->optim.tmrRelloOptim.enabled());
    EXPECT_TRUE(app->models.visible);
    EXPECT_TRUE(app->models.tmrRellotge.enabled());
    EXPECT_EQ(app->models.Caja->left, 11250);
}

TEST(QuilmaraRun, UnwritableCountFileStillReachesTheTitleWindow) {
    TempDir dir;
    std::string path = dir.file("missing-folder/Optim_boles.txt");
    LauncherRun run(path);
    Quilmara* app = &run.app;
    // The save fails because the parent folder is missing, but tick() hands over to the title
    // window whatever the save gave.
    run.env.timers.advance(30000);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(app->models.visible);
    EXPECT_FALSE(app->optim.visible);
}

// A full runtime folder that still holds the count of an earlier
// measurement: that count goes, so the simulator takes its default rather
// than a count this machine did not measure, and the launcher says why.
TEST(QuilmaraRun, AFailedSaveLeavesNoOlderCountInUse) {
    TempDir dir;
    ScratchMount disk(QString::fromStdString(dir.file("runtime")));
    if (!disk.mounted()) GTEST_SKIP() << disk.why();
    const std::string path = dir.file("runtime/Optim_boles.txt");
    // The older count is written while there is still room; filling the disk afterwards makes the
    // save fail but still lets the old file be deleted.
    ASSERT_TRUE(WriteCountFile(path, 0.07f, 400));
    ASSERT_TRUE(disk.fill());
    LauncherRun run(path);
    run.env.timers.advance(30000);
    EXPECT_TRUE(run.app.models.visible);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(run.env.desktop.messages.size(), 1u);
    const std::string& m = run.env.desktop.messages[0];
    // The message must name the file, the reason and the default count. The 81 appears only in the
    // wording used when the older file could be removed.
    for (const std::string& piece :
         {path, std::string("no hi ha prou espai al disc"), std::string("81 partícules")})
        EXPECT_NE(m.find(piece), std::string::npos) << m;
}

// Without a private folder there is no count file at all: the launcher
// says so rather than letting the simulator take 81 particles unexplained.
TEST(QuilmaraRun, WithoutAPrivateFolderTheLostMeasurementIsTold) {
    // An empty file name makes SaveCount() report and return before it tries to write.
    LauncherRun run("");
    run.env.timers.advance(30000);
    EXPECT_TRUE(run.app.models.visible);
    ASSERT_EQ(run.env.desktop.messages.size(), 1u);
    EXPECT_NE(run.env.desktop.messages[0].find("cap carpeta privada"), std::string::npos);
    EXPECT_NE(run.env.desktop.messages[0].find("81 partícules"), std::string::npos);
}

TEST(QuilmaraRun, CountFileLivesUntilTheLauncherEnds) {
    TempDir dir;
    std::string path = dir.file("Optim_boles.txt");
    struct Way {
        const char* name;
        std::function<void(Quilmara&)> end;
    } ways[] = {
        {"Sortir", [](Quilmara& q) { q.models.menu.OpcionsSortir->onClick(); }},
        {"Fi", [](Quilmara& q) { q.models.lblFi->onClick(); }},
        {"Ctrl+Q", [](Quilmara& q) { EXPECT_TRUE(q.models.pressKey("Ctrl+Q")); }},
        {"closing the title window", [](Quilmara& q) { q.models.onUnload(); }},
    };
    for (const Way& w : ways) {
        SCOPED_TRACE(w.name);
        // Each way of ending gets a new launcher on the same path, so the file checked next was
        // written by this run, the previous one having been deleted.
        LauncherRun run(path);
        run.env.timers.advance(30000);
        ASSERT_TRUE(std::filesystem::exists(path));
        // -1 stands for a launcher that has not yet been asked to quit, so the 0 below must come
        // from the way being tried.
        EXPECT_EQ(run.env.desktop.quitCode, -1);
        w.end(run.app);
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(run.env.desktop.quitCode, 0);
        // Ending again without a file is no error.
        run.env.desktop.quitCode = -1;
        // The file is already gone here, and leaving must still ask to quit with 0.
        run.app.models.menu.OpcionsSortir->onClick();
        EXPECT_EQ(run.env.desktop.quitCode, 0);
    }
}

// Two launchers of one user, the second started while the first shows its
// title: the count file is the second's, and the first, ending, leaves it
// to the simulator the second starts; the second removes it as it ends.
TEST(QuilmaraRun, ALauncherEndingLeavesTheCountFileAnotherWrote) {
    TempDir dir;
    const std::string path = dir.file("Optim_boles.txt");
    LauncherRun first(path);
    first.env.timers.advance(30000);
    ASSERT_TRUE(std::filesystem::exists(path));
    {
        LauncherRun second(path, 20490);
        second.env.timers.advance(30000);
        ASSERT_TRUE(second.app.models.visible);
        first.app.models.menu.OpcionsSortir->onClick();
        EXPECT_EQ(readAll(path), " .07\r\n 400\r\n") << "the second launcher's count";
        second.app.models.menu.OpcionsSortir->onClick();
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

TEST(QuilmaraRun, ClosingTheCalibrationEndsTheLauncherWithoutAFile) {
    TempDir dir;
    std::string path = dir.file("Optim_boles.txt");
    LauncherRun run(path);
    // Two seconds are far short of the 18 a full climb takes, so the calibration is still running,
    // which the next check makes sure of.
    run.env.timers.advance(2000);
    ASSERT_TRUE(run.app.optim.tmrRelloOptim.enabled());
    // Quilmara ties this handler to the title window's Leave(), which has to work although that
    // window was never loaded.
    run.app.optim.onUnload();
    EXPECT_EQ(run.env.desktop.quitCode, 0);
    // The count is written only when the calibration finishes, so closing it early leaves no file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace quilmara
