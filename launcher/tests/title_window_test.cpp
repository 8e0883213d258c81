// The launcher's title window: layout on the three screen profiles, the
// information pictures, the ball animation, starting the simulator, the
// highlights and leaving.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <set>

#include "launcher/Models.h"
#include "launcher/StartUp.h"
#include "launcher/tests/Support.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "toolkit/qt/QtServices.h"

namespace quilmara {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::WorkingDir;

// Remembers the working folder each start was given.
class StartRecordingDesktop : public tk::RecordingDesktop {
  public:
    // One entry for each startProgram call, in the order of the calls.
    std::vector<std::string> folders;
    std::string startProgram(const std::string& program, const std::string& dir,
                             const std::vector<std::string>& args) override {
        // Noted before the call is handed on, so a start that fails leaves its folder here too.
        // The base class still keeps its own records and gives the answer.
        folders.push_back(dir);
        return RecordingDesktop::startProgram(program, dir, args);
    }
};

// Writes a small white picture under the given name. The tests compare the picture's path, not its
// pixels.
void makePicture(const std::string& path) {
    QImage img(40, 60, QImage::Format_RGB32);
    img.fill(Qt::white);
    // The format is named outright, so the file's extension does not decide it. Where Qt has no
    // JPEG writer the save returns false and the same name receives PNG data.
    if (!img.save(QString::fromStdString(path), "JPG"))
        img.save(QString::fromStdString(path), "PNG");
}

// A title window loaded in a working folder of its own.
class QuilmaraTitleWindow : public ::testing::Test {
  protected:
    // Members are built in the order of their declaration, not of this list, so work must stay
    // declared above cwd, which needs its path.
    QuilmaraTitleWindow() : cwd(work.path()) {
        // The body runs after TestEnv has been built, so from here on the launcher's calls reach
        // this desktop, and tests must read desktop and not env.desktop.
        tk::services().desktop = &desktop;
        // The folder starts empty: without addSimulator or makePicture, a test sees a launcher
        // whose simulator and pictures are missing.
        fs::create_directories(work.path() / "Arxius_models");
        m.countFile = work.file("Optim_boles.txt");
    }
    // Sets the two profile globals before m.load(), because the layout is worked out from them
    // while loading. The exact comparison with 1 holds because the literal arrives unchanged.
    void load(float scale = 1) {
        screenScale = scale;
        screenNonStandard = scale == 1 ? sim::False : sim::True;
        m.load();
    }
    // Puts a file where the launcher looks for the simulator. The recording desktop only notes the
    // start, so the script's content does not matter.
    void addSimulator() {
        std::string p = work.file("Arxius_models/Brenova");
        testing::writeText(p, "#!/bin/sh\n");
        // Replaces the permissions with read, write and execute for the owner, since a freshly
        // written text file is not executable.
        fs::permissions(p, fs::perms::owner_all);
    }
    ForcedLanguage catalan;  // the captions' and messages' exact Catalan texts
    TestEnv env;
    StartRecordingDesktop desktop;
    TempDir work;
    WorkingDir cwd;
    // Declared last, so it is built after the environment and the folders and destroyed before
    // them.
    Models m;
};

TEST_F(QuilmaraTitleWindow, LayoutFollowsTheScreenProfile) {
    // The pictures of all three variants exist at once, so the name found below shows which one
    // the profile chose, not which one happened to be there.
    for (const char* v : {"", "1152", "800"}) {
        makePicture(work.file(std::string("Arxius_models/SobreAquestTreball") + v + ".jpg"));
        makePicture(work.file(std::string("Arxius_models/Recomana") + v + ".jpg"));
    }
    struct Case {
        float s;
        const char* variant;
    } cases[] = {{1, ""}, {1.125f, "1152"}, {0.78125f, "800"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        // A fresh window for each profile, so nothing laid out at the previous scale can pass for
        // a result of this one.
        Models f;
        screenScale = c.s;
        screenNonStandard = c.s == 1 ? sim::False : sim::True;
        f.load();
        const float s = c.s;
        EXPECT_EQ(f.windowState, tk::WindowState::Maximized);
        // Expected values are the unscaled ones times s: the left edge 10000 becomes 11250 at
        // 1.125 and 7812.5 at 0.78125.
        EXPECT_FLOAT_EQ(f.Caja->left, 10000 * s);
        EXPECT_FLOAT_EQ(f.Caja->top, 400 * s);
        EXPECT_FLOAT_EQ(f.Caja->width, 3400 * s);
        EXPECT_FLOAT_EQ(f.Caja->height, 3400 * s);
        EXPECT_EQ(f.Caja->backColor, tk::Rgb(175, 255, 210));
        EXPECT_FLOAT_EQ(f.swarm.diameter, 400 * s);
        EXPECT_FLOAT_EQ(f.swarm.boxWidth, 5000 * s);
        EXPECT_FLOAT_EQ(f.swarm.boxDepth, 5000 * s);
        EXPECT_FLOAT_EQ(f.swarm.backDy, 1000 * s);
        EXPECT_FLOAT_EQ(f.fontSize, 8.25f * s);
        struct Place {
            tk::Control* c;
            float left, top, width, height;
        } places[] = {
            {f.picSobre, 5550, 0, 6015, 9015},    {f.picRecom, 3550, 0, 4455, 9200},
            {f.cmdSobre, 10300, 8520, 1095, 375}, {f.cmdRecom, 6850, 8735, 1095, 375},
            {f.shpEstats, 1600, 2000, 80, 2000},  {f.shpMescles, 4600, 4500, 80, 2000},
            {f.shpReac, 1600, 7000, 80, 2000},
        };
        for (const Place& p : places) {
            EXPECT_FLOAT_EQ(p.c->left, p.left * s) << p.c->name;
            EXPECT_FLOAT_EQ(p.c->top, p.top * s) << p.c->name;
            EXPECT_FLOAT_EQ(p.c->width, p.width * s) << p.c->name;
            EXPECT_FLOAT_EQ(p.c->height, p.height * s) << p.c->name;
        }
        EXPECT_FLOAT_EQ(f.cmdSobre->font.size, 11 * s);  // grown to be read on a laptop
        struct Text {
            tk::Label* l;
            float left, top, size;
            const char* caption;
        } texts[] = {
            {&f.lblTitol[0], 5000, 5200, 18, "Model basat en la teoria cineticomolecular"},
            {f.lblSubtitol, 2000, 2000, 32, "Tipus de reaccions"},
            {f.lblFi, 2000, 8400, 21.75f, "Fi "},
        };
        for (const Text& t : texts) {
            EXPECT_FLOAT_EQ(t.l->left, t.left * s) << t.l->name;
            EXPECT_FLOAT_EQ(t.l->top, t.top * s) << t.l->name;
            EXPECT_FLOAT_EQ(t.l->font.size, t.size * s) << t.l->name;
            EXPECT_EQ(t.l->caption, t.caption);
            // The width depends on the measured text and so on the font, hence no fixed number.
            EXPECT_GT(t.l->width, 0);
        }
        EXPECT_EQ(f.picSobre->picture,
                  std::string("Arxius_models/SobreAquestTreball") + c.variant + ".jpg");
        EXPECT_EQ(f.picRecom->picture, std::string("Arxius_models/Recomana") + c.variant + ".jpg");
        EXPECT_FALSE(f.picSobre->visible);
        EXPECT_FALSE(f.cmdRecom->visible);
        EXPECT_EQ(f.menu.ModelP->caption, "Tipus de reaccions");
        // Each "Tancar" lies over its picture.
        EXPECT_LT(f.cmdSobre->zIndex(), f.picSobre->zIndex());
        EXPECT_LT(f.cmdRecom->zIndex(), f.picRecom->zIndex());
        EXPECT_TRUE(f.tmrRellotge.enabled());
        EXPECT_EQ(f.tmrRellotge.interval(), 50);
    }
}

TEST_F(QuilmaraTitleWindow, MissingPicturesLeaveTheBoxesEmpty) {
    load(1.125f);
    // An absent file leaves the name empty instead of a path that cannot be loaded.
    EXPECT_EQ(m.picSobre->picture, "");
    EXPECT_EQ(m.picRecom->picture, "");
    EXPECT_EQ(m.picFons->picture, "");
    m.menu.mnuAutor->onClick();
    // The menu item still opens the box, empty or not.
    EXPECT_TRUE(m.picSobre->visible);
}

TEST_F(QuilmaraTitleWindow, InformationPicturesReplaceEachOther) {
    load();
    // Names the visible controls in a fixed order, so one comparison also catches a control that
    // should have been hidden.
    auto shown = [&] {
        std::string s;
        if (m.picSobre->visible) s += "Sobre ";
        if (m.cmdSobre->visible) s += "cmdSobre ";
        if (m.picRecom->visible) s += "Recom ";
        if (m.cmdRecom->visible) s += "cmdRecom ";
        return s;
    };
    EXPECT_EQ(shown(), "");
    m.menu.mnuAutor->onClick();
    EXPECT_EQ(shown(), "Sobre cmdSobre ");
    // Opened while the other picture is still showing: the first picture and its button must both
    // go without a click on "Tancar".
    m.menu.FinRecom->onClick();
    EXPECT_EQ(shown(), "Recom cmdRecom ");
    m.menu.mnuAutor->onClick();
    EXPECT_EQ(shown(), "Sobre cmdSobre ");
    m.cmdSobre->onClick();
    EXPECT_EQ(shown(), "");
    m.menu.FinRecom->onClick();
    m.cmdRecom->onClick();
    EXPECT_EQ(shown(), "");
}

TEST_F(QuilmaraTitleWindow, EscapeClosesTheOpenInformationPicture) {
    load();
    // The result of pressKey tells whether the window used the key.
    EXPECT_FALSE(m.pressKey("Esc"));  // nothing open: the key is not taken
    for (tk::MenuItem* open : {m.menu.mnuAutor, m.menu.FinRecom}) {
        open->onClick();
        EXPECT_TRUE(m.pressKey(tk::keyName("Escape")));
        EXPECT_FALSE(m.picSobre->visible || m.cmdSobre->visible || m.picRecom->visible ||
                     m.cmdRecom->visible);
    }
}

TEST_F(QuilmaraTitleWindow, BallsMoveInsideTheirLimitsAtTheirApparentSize) {
    for (float s : {1.0f, 0.78125f}) {
        SCOPED_TRACE(s);
        // The same window is loaded again for the second scale, so load must also put the balls
        // back to their starting state.
        load(s);
        const Swarm& w = m.swarm;
        // The farthest a ball's corner may go: the box less one diameter, 5000 - 400 = 4600 at
        // scale 1 and 3906.25 - 312.5 = 3593.75 at 0.78125.
        const float d = 400 * s, far = 5000 * s - d;
        for (int i = 0; i < 400; ++i) ASSERT_EQ(m.Cercle[i].visible, i < 100) << i;
        std::set<int> blues;
        for (int t = 0; t <= 200; ++t) {
            // Turn 0 checks the balls as load placed them. Later turns call the tick by hand, so
            // the test needs no event loop and no waiting.
            if (t > 0) m.tmrRellotge.onTick();
            for (int i = 0; i < 100; ++i) {
                const tk::Shape& b = m.Cercle[i];
                // Balls start at 0 or above, but once moving they may reach -1000 across and -1500
                // in height. These two limits are not multiplied by the scale, unlike the upper
                // one.
                ASSERT_GE(w.x[i], t ? -1000 : 0);
                ASSERT_LE(w.x[i], far);
                ASSERT_GE(w.y[i], t ? -1500 : 0);
                ASSERT_LE(w.y[i], far);
                ASSERT_GE(w.z[i], 0);
                ASSERT_LE(w.z[i], far);
                // Size shrinks linearly with depth, by a fifth at the back: at scale 1 a ball is
                // 400 wide at z = 0, 360 at z = 2300 and 320 at z = 4600.
                float size = d * std::fabs(1 - 0.2f * w.z[i] / far);
                ASSERT_NEAR(b.width, size, 1e-3);
                ASSERT_EQ(b.height, b.width);
                ASSERT_GE(b.width, 0.8f * d - 1e-3);
                // Depth moves the drawn ball right and up by the same amount, up to 1000 at scale
                // 1. At z = 2300 the left edge is x + 500 and the top is y + 1000 - 500.
                ASSERT_NEAR(b.left, w.z[i] / far * 1000 * s + w.x[i], 0.05);
                ASSERT_NEAR(b.top, w.y[i] + 1000 * s - w.z[i] / far * 1000 * s, 0.05);
                if (t == 0) {
                    // Only the blue part varies from ball to ball.
                    EXPECT_EQ(b.fillColor.r, 75);
                    EXPECT_EQ(b.fillColor.g, 175);
                    EXPECT_GE(b.fillColor.b, 1);
                    EXPECT_LE(b.fillColor.b, 255);
                    EXPECT_EQ(b.borderColor, b.fillColor);
                    blues.insert(b.fillColor.b);
                }
            }
        }
        // Balls wander beyond the place they start from, towards the fixed lower limits.
        float lowest = 0;
        // No ball starts below 0, so a negative y can only come from the movement.
        for (int i = 0; i < 100; ++i) lowest = std::min(lowest, w.y[i]);
        EXPECT_LT(lowest, 0);
        // Repeats are allowed: 100 even draws from 255 values would give about 83 different ones,
        // so 50 leaves room for chance.
        EXPECT_GT(blues.size(), 50u);
    }
}

TEST_F(QuilmaraTitleWindow, StartingTheSimulatorStopsTheAnimationUntilTheMouseComesBack) {
    addSimulator();
    load();
    m.StartSimulator();
    ASSERT_EQ(desktop.started, std::vector<std::string>{"Arxius_models/Brenova"});
    // The program's path is relative, so it is only found if the start is given the launcher's own
    // working folder.
    EXPECT_EQ(fs::path(desktop.folders[0]), fs::current_path());
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(desktop.pointer, tk::Pointer::Arrow);
    EXPECT_FALSE(m.tmrRellotge.enabled());
    m.CajaMouseMove();
    EXPECT_TRUE(m.tmrRellotge.enabled());
    // The title and the menu item start it too; every click starts another copy.
    m.lblSubtitol->onClick();
    m.menu.ModelP->onClick();
    // One start from the direct call, one from the title and one from the menu.
    EXPECT_EQ(desktop.started.size(), 3u);
}

TEST_F(QuilmaraTitleWindow, MissingSimulatorShowsWhyAndRestoresTheArrow) {
    load();
    // The pointer is changed first, so that the arrow expected after the failure proves it was set
    // back.
    m.lblSubtitol->onMouseMove();
    ASSERT_EQ(desktop.pointer, tk::Pointer::Custom);
    m.lblSubtitol->onClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    const std::string program =
        (std::filesystem::current_path() / "Arxius_models/Brenova").string();
    EXPECT_EQ(desktop.messages[0], "No s'ha pogut obrir el simulador Brenova.\n\n" + program +
                                       ": el fitxer no existeix.\n\nTorneu a instal·lar Brenova o "
                                       "aviseu qui té cura dels ordinadors de l'aula.");
    EXPECT_EQ(desktop.pointer, tk::Pointer::Arrow);
    // The animation stays stopped after a failed start as well.
    EXPECT_FALSE(m.tmrRellotge.enabled());
    // Makes the recording desktop answer with this reason. The launcher puts the program's full
    // path before it and a full stop after it.
    desktop.startFailure = "no és un programa que es pugui executar";
    m.menu.ModelP->onClick();
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_NE(desktop.messages[1].find(program + ": no és un programa que es pugui executar."),
              std::string::npos);
}

// The desktop's own reasons a program does not start are Catalan, whatever
// the system's language.
TEST(QuilmaraDesktop, APlaceWithoutAProgramSaysWhyInCatalan) {
    ForcedLanguage catalan;
    TempDir dir;
    testing::writeText(dir.file("text"), "not a program");
    std::filesystem::create_directory(dir.file("folder"));
    // The target "gone" is never created, so the link dangles.
    std::filesystem::create_symlink(dir.file("gone"), dir.file("link"));
    struct Case {
        const char* name;
        const char* why;
    } cases[] = {{"missing", "el fitxer no existeix"},
                 {"text", "no és un programa que es pugui executar"},
                 {"folder", "és una carpeta, no un programa"},
                 {"link", "és un enllaç que no porta enlloc"}};
    // The real desktop service, not the recording one, since its own reasons are under test.
    tk::QtDesktop desktop;
    for (const Case& c : cases)
        EXPECT_EQ(desktop.startProgram(dir.file(c.name), dir.path().string()), c.why) << c.name;
}

TEST_F(QuilmaraTitleWindow, NearerOfTwoOverlappingBallsGoesInFront) {
    load();
    // The order must come from the direct SortBallDepths call alone, not from a tick that also
    // moves the balls.
    m.tmrRellotge.setEnabled(false);
    struct Case {
        float size0, size1;
        float distance;  // between the projected corners
        int front;       // -1: the order stays
    } cases[] = {
        {400, 350, 100, 0},
        {350, 400, 100, 1},
        {380, 380, 100, 1},  // equal sizes put ball 0 behind
        {400, 350, 380, -1},
    };
    // Limits the sort to the two balls placed by hand.
    m.nBalls = 2;
    for (const Case& c : cases) {
        m.Cercle[0].zOrder(0);
        // Each zOrder(0) brings its ball to the front, so the later call wins. The case that
        // expects no change relies on this starting order.
        m.Cercle[1].zOrder(0);  // ball 1 in front to begin with
        m.swarm.left[0] = 1000, m.swarm.top[0] = 1000;
        // The factors 0.6 and 0.8 make a 3-4-5 triangle, so the corners lie exactly c.distance
        // apart: 100 gives 60 across and 80 down. In the last case 380 is more than 375, half the
        // sum of the two sizes.
        m.swarm.left[1] = 1000 + c.distance * 0.6f, m.swarm.top[1] = 1000 + c.distance * 0.8f;
        m.size[0] = c.size0, m.size[1] = c.size1;
        m.SortBallDepths();
        bool zeroInFront = m.Cercle[0].zIndex() < m.Cercle[1].zIndex();
        // Both 1 and -1 expect ball 0 behind: in one case the sort decides it, in the other the
        // starting order remains.
        EXPECT_EQ(zeroInFront, c.front == 0) << c.size0 << " " << c.size1 << " " << c.distance;
        // The test set only swarm.left, so the value shows that the sort also hands the projected
        // position to the shape.
        EXPECT_FLOAT_EQ(m.Cercle[0].left, 1000);
    }
}

TEST_F(QuilmaraTitleWindow, HighlightsFollowTheMouse) {
    load();
    EXPECT_FALSE(m.lblSubtitol->border);
    float plainWidth = m.lblSubtitol->width;
    m.lblSubtitol->onMouseMove();
    EXPECT_TRUE(m.lblSubtitol->border);
    // The highlight's border takes room, so the label grows with it.
    EXPECT_GT(m.lblSubtitol->width, plainWidth);
    EXPECT_EQ(desktop.pointer, tk::Pointer::Custom);
    m.lblFi->onMouseMove();
    EXPECT_FALSE(m.lblSubtitol->border);
    EXPECT_TRUE(m.lblFi->border);
    // The width must return to exactly its old value, or repeated passes of the mouse would let
    // the label creep wider.
    EXPECT_EQ(m.lblSubtitol->width, plainWidth);
    m.lblSubtitol->onMouseMove();
    m.BackgroundMouseMove();
    EXPECT_FALSE(m.lblSubtitol->border);
    EXPECT_FALSE(m.lblFi->border);
}

TEST_F(QuilmaraTitleWindow, MinimiseAndLeave) {
    load();
    testing::writeText(m.countFile, " .07\r\n 250\r\n");
    // As the calibration wrote it: the file the launcher removes as it ends.
    const tk::FileIdentity written = tk::identityOf(QString::fromStdString(m.countFile));
    m.written = &written;
    m.menu.OpcionsMinim->onClick();
    EXPECT_EQ(m.windowState, tk::WindowState::Minimized);
    // -1 means that nobody has asked to quit: minimising neither ends the launcher nor removes the
    // file.
    EXPECT_EQ(desktop.quitCode, -1);
    EXPECT_TRUE(fs::exists(m.countFile));
    m.menu.OpcionsSortir->onClick();
    EXPECT_EQ(desktop.quitCode, 0);
    EXPECT_FALSE(fs::exists(m.countFile));
}

}  // namespace
}  // namespace quilmara
