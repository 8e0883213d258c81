// "Mostrar trajectòries": the lines of the marked particles, their storage,
// and the view that draws them.
#include "engine/Traces.h"

#include <gtest/gtest.h>

#include <QImage>
#include <utility>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Headless.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/Trails.h"
#include "toolkit/qt/FormView.h"

namespace {

using Centre = std::pair<float, float>;
// The border colour of a marked particle, and so the colour its line must take.
const tk::Rgb kGreen(0, 255, 0);

Centre CentreOf(const tk::Shape& s) {
    return {s.left + s.width / 2, s.top + s.height / 2};
}

// Copies a line out from index 0, its oldest point, so that it can be compared whole with a list
// of positions seen.
std::vector<Centre> LineOf(const tk::Trails& t, int line) {
    std::vector<Centre> out;
    for (int k = 0; k < t.size(line); ++k) out.push_back({t.x(line, k), t.y(line, k)});
    return out;
}

// Room for two lines of three points. After five points line a has dropped 1 and 2 and holds 3, 4
// and 5, while b is untouched. Closing a line changes the version, so whoever draws the trails can
// tell that they differ.
TEST(Trails, KeepTheLatestPointsOldestFirst) {
    tk::Trails t(2, 3);
    const int a = t.open(tk::Rgb(0, 255, 0));
    const int b = t.open(tk::Rgb(255, 255, 0));
    EXPECT_EQ(t.open(tk::Rgb(1, 2, 3)), -1) << "every line is in use";
    for (int i = 1; i <= 5; ++i) t.add(a, float(i), float(10 * i));
    t.add(b, 7, 70);
    EXPECT_EQ(LineOf(t, a), (std::vector<Centre>{{3, 30}, {4, 40}, {5, 50}}));
    EXPECT_EQ(LineOf(t, b), (std::vector<Centre>{{7, 70}}));
    EXPECT_EQ(t.colour(b), tk::Rgb(255, 255, 0));
    const uint64_t before = t.version();
    t.close(a);
    EXPECT_NE(t.version(), before);
    EXPECT_FALSE(t.isOpen(a));
    EXPECT_EQ(t.open(tk::Rgb(9, 9, 9)), a) << "a closed line is free again";
    EXPECT_EQ(t.size(a), 0);
}

class Traces : public testing::Test {
  protected:
    void SetUp() override {
        bench::ChooseReaction(f, "NH3");
        w.env.timers.watch(f.tmrRellotge);
    }
    // Marks (or unmarks) the nitrogen atom m as a click on it does.
    void mark(int m) {
        tk::Shape& atom = f.AtomA[m];
        // The mark is kept in the border itself, so its colour tells whether this call marks or
        // unmarks. Calling it twice for the same atom restores the plain border.
        const bool marked = atom.borderColor == kGreen;
        atom.borderColor = marked ? w.s.colorBorder : kGreen;
        atom.borderWidth = marked ? 1 : 2;
    }
    // Advancing by exactly one interval fires one tick. The interval is read at each call, so this
    // holds even if the speed has changed.
    void tick() { w.env.timers.advance(f.tmrRellotge.interval()); }
    int openLines() const {
        int n = 0;
        for (int i = 0; i < f.traces.lines(); ++i) n += f.traces.isOpen(i);
        return n;
    }
    ForcedLanguage catalan;  // its texts are the Catalan ones
    LoadedWindow w;
    // Refers into w, so it must stay declared after it.
    window::Reaccions& f = w.f;
};

TEST_F(Traces, OffByDefault) {
    EXPECT_FALSE(f.menu.AccionsTrajectories->checked);
    EXPECT_EQ(f.menu.AccionsTrajectories->caption, "Mostrar trajectòries");
    mark(0);
    for (int i = 0; i < 20; ++i) tick();
    EXPECT_EQ(openLines(), 0);
}

TEST_F(Traces, AMarkedParticleLeavesItsLatestPositionsInItsMarkColour) {
    f.menu.AccionsTrajectories->onClick();
    EXPECT_TRUE(f.menu.AccionsTrajectories->checked);
    mark(0);
    mark(3);
    std::vector<Centre> seen0, seen3;
    // 340 ticks exceed the 300 points a line holds, so the oldest 40 must have been dropped.
    for (int i = 0; i < 340; ++i) {
        tick();
        seen0.push_back(CentreOf(f.AtomA[0]));
        seen3.push_back(CentreOf(f.AtomA[3]));
    }
    ASSERT_EQ(openLines(), 2);
    for (int line = 0; line < 2; ++line) {
        // Which line belongs to which atom is not assumed: the owner recorded for the line chooses
        // the list to compare with.
        const window::Reaccions::TraceOwner& o = f.traceOwners[line];
        ASSERT_EQ(o.kind, 0);
        const std::vector<Centre>& seen = o.member == 0 ? seen0 : seen3;
        EXPECT_EQ(f.traces.colour(line), kGreen);
        // The last 300 of the 340 positions, indices 40 to 339, in the same order and exactly
        // equal: a line stores the centres themselves, without rounding.
        EXPECT_EQ(LineOf(f.traces, line), std::vector<Centre>(seen.end() - 300, seen.end()))
            << "member " << o.member;
    }

    // Unmarked, a particle loses its line at the next tick.
    mark(0);  // a second click unmarks
    // Unmarking only changes the border; the line is closed when the next tick finds the atom no
    // longer marked.
    tick();
    EXPECT_EQ(openLines(), 1);
    EXPECT_TRUE(f.traceOwners[0].member == 3 || f.traceOwners[1].member == 3);
}

TEST_F(Traces, ClearedByANewRunAndWhenSwitchedOff) {
    f.menu.AccionsTrajectories->onClick();
    mark(1);
    for (int i = 0; i < 10; ++i) tick();
    ASSERT_EQ(openLines(), 1);
    f.menu.EinesAugmentar->onClick();
    EXPECT_EQ(openLines(), 0);
    EXPECT_TRUE(f.menu.AccionsTrajectories->checked) << "the option stays on";
    // Marking is a toggle, so a line appears here only because the new run has also removed the
    // earlier mark. Had the mark survived, this call would have taken it off.
    mark(1);
    tick();
    ASSERT_EQ(openLines(), 1);
    f.menu.AccionsTrajectories->onClick();
    EXPECT_EQ(openLines(), 0);
    // The atom is still marked, so this tick shows that with the option off a mark alone opens no
    // line.
    tick();
    EXPECT_EQ(openLines(), 0);
}

TEST_F(Traces, ATickAllocatesNothing) {
    f.menu.AccionsTrajectories->onClick();
    for (int m = 0; m < 6; ++m) mark(m);
    // Lets the six lines open and any first-time allocations happen before counting starts.
    for (int i = 0; i < 50; ++i) tick();
    bench::AllocationCount::start();
    // The handler is called directly, so the virtual timers' own work is not counted. The 500
    // ticks take each line past its 300 points, so both filling a line and replacing its oldest
    // points are measured.
    for (int i = 0; i < 500; ++i) f.tmrRellotge.onTick();
    EXPECT_EQ(bench::AllocationCount::stop(), 0);
    EXPECT_EQ(openLines(), 6);
    for (int line = 0; line < f.traces.lines(); ++line) {
        if (!f.traces.isOpen(line)) continue;
        EXPECT_EQ(f.traces.size(line), 300);
    }
}

TEST(TrailsView, AreDrawnInTheirColourOverAPictureBox) {
    tk::Form form("frmTrails");
    form.width = 3000;
    form.height = 3000;
    form.viewWidth = 3000;
    form.viewHeight = 3000;
    tk::PictureBox box("picBox");
    box.move(0, 0, 3000, 3000);
    box.backColor = tk::Rgb(255, 255, 255);
    form.adopt(&box);
    tk::Trails trails(1, 10);
    // The box holds a plain pointer to the trails. They are declared before the view, so they
    // outlive it and can still be read whenever it paints.
    box.trails = &trails;
    const int line = trails.open(tk::Rgb(255, 255, 0));
    trails.add(line, 300, 1500);
    // Two points far apart on one height: the pixel tested halfway, at 1500, is coloured only if
    // the view joins them with a line.
    trails.add(line, 2700, 1500);

    tk::FormWindow view(form);
    view.resize(600, 600);
    view.sync();
    const QImage shot = view.canvas()->grab().toImage();
    // The form is scaled to fit the window, so twips are turned into pixels with the view's own
    // origin and scale rather than with fixed numbers.
    const QPointF o = view.origin();
    const double k = view.scale();
    const QColor middle = shot.pixelColor(int(o.x() + 1500 * k), int(o.y() + 1500 * k));
    EXPECT_EQ(middle, QColor(255, 255, 0)) << middle.name().toStdString();
    // 1000 twips above the line the box must keep its background, so a trail that coloured the
    // whole box would fail.
    const QColor away = shot.pixelColor(int(o.x() + 1500 * k), int(o.y() + 500 * k));
    EXPECT_EQ(away, QColor(255, 255, 255));
}

}  // namespace
