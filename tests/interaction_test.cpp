/*
 * Drives the main window through its menu items, the mouse handler of its container and its speed
 * bar, then checks the shapes, the timer and the captions. The marking tests write the reaction
 * code, particle counts, radii and positions straight into the simulation state, without choosing
 * a reaction. A click is then resolved against that state, while the mark itself shows as the
 * border colour and width of a shape. Marking mode must be switched on before a click has any
 * effect, and each test loads its own window.
 */
#include "engine/Interaction.h"

#include <gtest/gtest.h>

#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

// kBorder is the unmarked colour and differs from both mark colours, so a shape that was touched
// by mistake cannot pass for an untouched one.
const tk::Rgb kGreen(0, 255, 0), kYellow(255, 255, 0), kBorder(0, 0, 255);

struct Window : LoadedWindow {
    // Member i of a kind with its stored screen position; members are loaded as needed.
    static void place(tk::ControlArray<tk::Shape>& shapes, sim::F& left, sim::F& top, int i,
                      float l, float t) {
        // Some members already exist in a loaded window, index 0 among them, so only the absent
        // ones are loaded.
        if (!shapes.exists(i)) shapes.load(i);
        // The position goes into the simulation's arrays and not into the shape, because those
        // arrays are what a click is tested against.
        left[i] = l;
        top[i] = t;
        shapes[i].borderColor = kBorder;
        shapes[i].borderWidth = 1;
    }
    void click(float x, float y) { f.Caja->onMouseDown(tk::MouseButton::Left, 0, x, y); }
};

}  // namespace

TEST(Interaction, FreezeTwiceResumes) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    Window w;
    window::Reaccions& f = w.f;
    w.env.timers.watch(f.tmrRellotge);
    ASSERT_TRUE(f.tmrRellotge.enabled());

    f.menu.AccionsCongelar->onClick();
    EXPECT_FALSE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.menu.AccionsCongelar->caption, "Descongelar Imatge");
    // Frozen: no tick runs, so the container's front face is not brought forward.
    f.shpCara[0].zOrder(1);
    // 500 ms is ten intervals of the 50 ms timer, so a tick that still ran would have brought the
    // face back to index 0.
    w.env.timers.advance(500);
    EXPECT_NE(f.shpCara[0].zIndex(), 0);

    f.menu.AccionsCongelar->onClick();
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.menu.AccionsCongelar->caption, "Congelar Imatge");
    // Freezing must leave the interval alone: the single 50 ms advance below is then exactly one
    // tick, enough to bring the face forward again.
    EXPECT_EQ(f.tmrRellotge.interval(), 50);
    w.env.timers.advance(50);
    EXPECT_EQ(f.shpCara[0].zIndex(), 0);
}

TEST(Interaction, MarkingModeTogglesAndKeepsMarks) {
    Window w;
    window::Reaccions& f = w.f;
    EXPECT_EQ(f.markingOn, sim::False);
    // The mark is painted by hand, so this checks only that switching the mode on and off leaves
    // existing borders alone.
    f.AtomA[0].borderColor = kGreen;
    f.menu.AccionsMarcar->onClick();
    EXPECT_EQ(f.markingOn, sim::True);
    EXPECT_TRUE(f.menu.AccionsMarcar->checked);
    f.menu.AccionsMarcar->onClick();
    EXPECT_EQ(f.markingOn, sim::False);
    EXPECT_FALSE(f.menu.AccionsMarcar->checked);
    EXPECT_EQ(f.AtomA[0].borderColor, kGreen);
}

TEST(Interaction, ClickTogglesTheMarkOfTheParticle) {
    struct Case {
        const char* code;
        float ratio;
        tk::Rgb mark;
        int width;
    } cases[] = {
        {"NH3", 1, kGreen, 2},        {"FeO", 1, kGreen, 2},           {"HI", 1.5f, kGreen, 3},
        {"HgO", 1, kGreen, 2},        {"FeCuSO4", 1, kYellow, 2},      {"ZnHCl", 1.5f, kYellow, 3},
        {"NaClAgNO3", 1, kYellow, 2}, {"Na2SO4BaNO32", 1, kYellow, 2}, {"", 1, kYellow, 2},
    };
    for (const Case& c : cases) {
        // A new window for each case, so neither the marking mode nor a mark carries over to the
        // next.
        Window w;
        window::Reaccions& f = w.f;
        sim::SimulationState& s = f.sim;
        s.reactionCode = c.code;
        s.diameterRatio = c.ratio;
        s.nAtomA = 3;
        // Only entry 0 of the radii is set, although member 1 is the one clicked: one radius
        // serves the whole kind.
        s.atoms[sim::AtomKind::A].radius[0] = 70;
        for (int i = 0; i < 3; ++i)
            Window::place(f.AtomA, s.atoms[sim::AtomKind::A].left, s.atoms[sim::AtomKind::A].top, i,
                          1000.0f * i, 500);
        f.menu.AccionsMarcar->onClick();
        SCOPED_TRACE(c.code);

        // Member 1 has its corner at (1000, 500) and radius 70, so its centre is (1070, 570) and
        // its square runs to (1140, 640). The neighbours start 1000 away on either side and must
        // stay unmarked.
        w.click(1070, 570);  // centre of member 1
        EXPECT_EQ(f.AtomA[1].borderColor, c.mark);
        EXPECT_EQ(f.AtomA[1].borderWidth, c.width);
        EXPECT_EQ(f.AtomA[0].borderColor, kBorder);
        EXPECT_EQ(f.AtomA[2].borderColor, kBorder);

        // Off centre but still inside the square; the second click has to bring back both the
        // colour and the width that place() gave.
        w.click(1100, 600);  // the same particle again: unmarked
        EXPECT_EQ(f.AtomA[1].borderColor, kBorder);
        EXPECT_EQ(f.AtomA[1].borderWidth, 1);
    }
}

TEST(Interaction, WithMarkingOffAClickChangesNothing) {
    Window w;
    window::Reaccions& f = w.f;
    sim::SimulationState& s = f.sim;
    s.reactionCode = "NH3";
    s.nAtomA = 1;
    s.atoms[sim::AtomKind::A].radius[0] = 70;
    Window::place(f.AtomA, s.atoms[sim::AtomKind::A].left, s.atoms[sim::AtomKind::A].top, 0, 100,
                  100);
    // The particle starts out marked, so a click that ignored the mode would toggle the mark off
    // and be noticed.
    f.AtomA[0].borderColor = kGreen;
    f.AtomA[0].borderWidth = 2;
    w.click(170, 170);
    EXPECT_EQ(f.AtomA[0].borderColor, kGreen);
    EXPECT_EQ(f.AtomA[0].borderWidth, 2);
}

TEST(Interaction, HitTestSquareLowestIndexAndOnePerKind) {
    Window w;
    window::Reaccions& f = w.f;
    sim::SimulationState& s = f.sim;
    s.reactionCode = "FeCuSO4";
    s.nAtomB = 3, s.nAtomC = 2;
    s.atoms[sim::AtomKind::B].radius[0] = 50, s.atoms[sim::AtomKind::C].radius[0] = 100;
    // Plate balls 1 and 2 overlap at (1100, 1100); ion 1 of kind C lies there too.
    Window::place(f.AtomB, s.atoms[sim::AtomKind::B].left, s.atoms[sim::AtomKind::B].top, 0, 3000,
                  3000);
    Window::place(f.AtomB, s.atoms[sim::AtomKind::B].left, s.atoms[sim::AtomKind::B].top, 1, 1000,
                  1000);
    Window::place(f.AtomB, s.atoms[sim::AtomKind::B].left, s.atoms[sim::AtomKind::B].top, 2, 1050,
                  1050);
    Window::place(f.AtomC, s.atoms[sim::AtomKind::C].left, s.atoms[sim::AtomKind::C].top, 0, 5000,
                  5000);
    Window::place(f.AtomC, s.atoms[sim::AtomKind::C].left, s.atoms[sim::AtomKind::C].top, 1, 950,
                  950);
    f.AtomC[1].visible = false;  // the stored position counts, not the visibility
    f.menu.AccionsMarcar->onClick();

    // With radius 50, ball 1 covers 1000 to 1100 and ball 2 covers 1050 to 1150 on both axes, so
    // the click is on the edge of one and inside the other. Ion 1, with radius 100, covers 950 to
    // 1150. One click marks one member of each kind.
    w.click(1100, 1100);
    EXPECT_EQ(f.AtomB[1].borderColor, kYellow);
    EXPECT_EQ(f.AtomB[2].borderColor, kBorder);  // the lower index wins
    EXPECT_EQ(f.AtomB[0].borderColor, kBorder);
    EXPECT_EQ(f.AtomC[1].borderColor, kYellow);
    EXPECT_EQ(f.AtomC[0].borderColor, kBorder);

    // The hit area is the square around the circle, edges included.
    struct Probe {
        float x, y;
        bool hit;
    } probes[] = {{3000, 3000, true},  {3100, 3100, true},  {3000, 3100, true},
                  {2999, 3050, false}, {3050, 3101, false}, {3101, 3000, false}};
    for (const Probe& p : probes) {
        // Ball 0 covers 3000 to 3100. Its border is reset before each probe because a click
        // toggles: a second hit in a row would otherwise unmark it and look like a miss. The
        // corner (3100, 3100) counts as a hit though it lies about 71 from the centre, outside the
        // circle of radius 50.
        f.AtomB[0].borderColor = kBorder;
        w.click(p.x, p.y);
        EXPECT_EQ(f.AtomB[0].borderColor == kYellow, p.hit) << p.x << ", " << p.y;
    }
}

TEST(Interaction, HitTestSkipsMembersThatNoLongerExist) {
    Window w;
    window::Reaccions& f = w.f;
    sim::SimulationState& s = f.sim;
    s.reactionCode = "HI";
    // A count left by an earlier reaction: members 1..3 of kind D are gone,
    // but their stored positions still lie under the click.
    s.nAtomD = 6;
    s.atoms[sim::AtomKind::D].radius[0] = 60;
    for (int i = 1; i <= 5; ++i) {
        s.atoms[sim::AtomKind::D].left[i] = 400;
        s.atoms[sim::AtomKind::D].top[i] = 400;
    }
    // Member 0 does exist and would win as the lowest index, so it is moved away from the click.
    s.atoms[sim::AtomKind::D].left[0] = 2000;
    f.AtomD.load(4);
    f.AtomD[4].borderColor = kBorder;
    f.menu.AccionsMarcar->onClick();
    ASSERT_FALSE(f.AtomD.exists(1));
    // (460, 460) is the centre of the squares stored for 1 to 5. The search has to pass over the
    // absent 1, 2 and 3 and mark 4, the first that exists.
    EXPECT_NO_THROW(w.click(460, 460));
    EXPECT_EQ(f.AtomD[4].borderColor, kGreen);

    // A count beyond every member: nothing is hit, nothing fails.
    f.AtomD.unload(4);
    EXPECT_NO_THROW(w.click(460, 460));
    EXPECT_EQ(f.AtomD[0].borderColor, tk::Rgb(0, 0, 0));
}

TEST(Interaction, SpeedBarAndSpeed) {
    Window w;
    window::Reaccions& f = w.f;
    ASSERT_FALSE(f.VScrollVel->visible);
    f.menu.EinesVel->onClick();
    EXPECT_TRUE(f.VScrollVel->visible);
    EXPECT_TRUE(f.lblVelocitat->visible);
    EXPECT_TRUE(f.menu.EinesVel->checked);
    f.menu.EinesVel->onClick();
    EXPECT_FALSE(f.VScrollVel->visible);
    EXPECT_FALSE(f.lblVelocitat->visible);
    EXPECT_FALSE(f.menu.EinesVel->checked);

    // The bar's value is the timer interval in milliseconds. The last value, 37, is the one that
    // must still be there after the freeze below.
    for (int v : {100, 1, 37}) {
        f.VScrollVel->setValue(v);
        EXPECT_EQ(f.tmrRellotge.interval(), v);
    }
    // The pace survives a freeze.
    f.menu.AccionsCongelar->onClick();
    f.menu.AccionsCongelar->onClick();
    EXPECT_EQ(f.tmrRellotge.interval(), 37);
}
