// The Qt view: a frame repaints only what changed and still shows what a
// whole repaint shows, the persistent drawing is sharp on a screen of twice
// the pixels, and a frame in which nothing changed leaves the menus and the
// real widgets alone.
#include <gtest/gtest.h>

#include <QAction>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "tests/Window.h"
#include "toolkit/qt/FormView.h"

namespace {

// The canvas painted whole into an image of the device's pixels. Its real
// widgets (buttons, scroll bars) paint themselves, so they are left out.
constexpr QWidget::RenderFlags kCanvasOnly = QWidget::DrawWindowBackground;
QImage Whole(tk::FormCanvas& canvas, qreal ratio) {
    QImage img(canvas.size() * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::magenta);
    canvas.render(&img, QPoint(), QRegion(), kCanvasOnly);
    return img;
}

// How many device pixels of a and b differ.
int Differences(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const uint32_t*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) n += pa[x] != pb[x];
    }
    return n;
}

struct FrameCase {
    const char* reaction;
    qreal ratio;
    bool frozen = false;  // stepped one tick at a time under the "En pausa" sign
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.reaction << " at ratio " << c.ratio;
}

class FramesTest : public ::testing::TestWithParam<FrameCase> {};

// The running program keeps what it painted and repaints only the region the
// view marked; after many frames that picture must equal a whole repaint.
TEST_P(FramesTest, RepaintingOnlyWhatChangedShowsTheWholePicture) {
    LoadedWindow w(1, 400);
    tk::FormWindow view(w.f);
    view.resize(1366, 768);
    view.layout()->activate();
    view.sync();
    tk::FormCanvas& canvas = *view.canvas();
    const qreal ratio = GetParam().ratio;
    QImage kept = Whole(canvas, ratio);
    bench::ChooseReaction(w.f, GetParam().reaction);
    ASSERT_EQ(w.s.reactionCode, GetParam().reaction);
    if (GetParam().frozen) w.f.menu.AccionsCongelar->onClick();
    long repainted = 0;
    for (int frame = 0; frame < 40; ++frame) {
        for (int t = 0; t < 16; ++t) w.f.tmrRellotge.onTick();
        view.sync();
        const QRegion changed = canvas.lastChanges();
        for (const QRect& r : changed) repainted += long(r.width()) * r.height();
        // Qt renders a region with its bounds' corner at the offset given.
        canvas.render(&kept, changed.boundingRect().topLeft(), changed, kCanvasOnly);
        if (frame % 13 == 12) {
            ASSERT_EQ(Differences(kept, Whole(canvas, ratio)), 0) << "frame " << frame;
        }
    }
    // Moving particles change part of the window each frame, never all of it.
    const long area = long(canvas.width()) * canvas.height();
    EXPECT_GT(repainted, 0);
    EXPECT_LT(repainted, 40 * area / 2);
}

INSTANTIATE_TEST_SUITE_P(Reactions, FramesTest,
                         ::testing::Values(FrameCase{"FeO", 1}, FrameCase{"HgO", 1},
                                           FrameCase{"ZnHCl", 1}, FrameCase{"NaClAgNO3", 2},
                                           FrameCase{"NH3", 1, true}),
                         [](const auto& info) {
                             return std::string(info.param.reaction) +
                                    (info.param.ratio == 1 ? "_1x" : "_2x") +
                                    (info.param.frozen ? "_frozen" : "");
                         });

// A small form: a label far from a picture box that holds a circle.
struct SmallForm {
    TestEnv env;
    tk::Form form{"Small"};
    std::vector<std::unique_ptr<tk::Control>> store;
    tk::Label& label = form.make<tk::Label>(store, &form, "Label");
    tk::PictureBox& box = form.make<tk::PictureBox>(store, &form, "Box");
    tk::Shape& circle = form.make<tk::Shape>(store, &box, "Circle");
    tk::ScrollBar& bar = form.make<tk::ScrollBar>(store, &form, "Bar");
    std::unique_ptr<tk::FormWindow> view;
    SmallForm() {
        form.viewWidth = 9000;
        form.viewHeight = 6000;
        label.move(300, 300, 2000, 400);
        label.caption = "abc";
        box.move(4500, 1500, 4000, 4000);
        box.autoRedraw = true;
        circle.move(600, 600, 400, 400);
        circle.fillColor = tk::Rgb(255, 0, 0);
        bar.move(300, 3000, 300, 2000);
        auto& item = form.menuBar.add("mnuFitxer", "&Fitxer");
        item.add("mnuSortir", "&Sortir");
        view = std::make_unique<tk::FormWindow>(form);
        view->resize(600, 420);
        view->layout()->activate();
        view->sync();
    }
    tk::FormCanvas& canvas() { return *view->canvas(); }
    // A point of the canvas at twips (x, y) of the form.
    QPoint at(float x, float y) {
        return (view->origin() + QPointF(x * view->scale(), y * view->scale())).toPoint();
    }
};

TEST(ViewChanges, OnlyWhatChangedIsRepainted) {
    struct Case {
        const char* what;
        std::function<void(SmallForm&)> change;
        std::vector<std::pair<float, float>> repainted, kept;  // twips of the form
    };
    const std::vector<Case> cases = {
        {"nothing", [](SmallForm&) {}, {}, {{1300, 500}, {6500, 3500}}},
        {"a caption", [](SmallForm& s) { s.label.caption = "abd"; }, {{1300, 500}}, {{6500, 3500}}},
        {"a circle moved",
         [](SmallForm& s) { s.circle.move(2600, 2600); },
         {{4500 + 800, 1500 + 800}, {4500 + 2800, 1500 + 2800}},
         {{1300, 500}, {4500 + 3800, 1500 + 200}}},
        {"a circle hidden",
         [](SmallForm& s) { s.circle.visible = false; },
         {{4500 + 800, 1500 + 800}},
         {{1300, 500}, {4500 + 3800, 1500 + 3800}}},
        {"the drawing",
         [](SmallForm& s) { s.box.line(0, 0, 4000, 4000, tk::Rgb(0, 0, 255)); },
         {{4500 + 100, 1500 + 100}, {4500 + 3900, 1500 + 3900}},
         {{1300, 500}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallForm s;
        s.view->sync();  // the first frame repaints all; this one nothing
        EXPECT_TRUE(s.canvas().lastChanges().isEmpty());
        c.change(s);
        s.view->sync();
        const QRegion& changed = s.canvas().lastChanges();
        for (auto [x, y] : c.repainted) EXPECT_TRUE(changed.contains(s.at(x, y))) << x << "," << y;
        for (auto [x, y] : c.kept) EXPECT_FALSE(changed.contains(s.at(x, y))) << x << "," << y;
    }
}

// A repaint that lies inside a picture box draws its children as a whole
// repaint does: circles as copies, and a bordered label, drawn antialiased,
// beside and under them while the label's text and the circle change. The
// whole repaints are of a second, identical form, so that neither picture
// reuses what the other drew.
TEST(ViewChanges, RepaintsInsideABoxDrawItsChildrenAsAWholeRepaint) {
    struct Boxed : SmallForm {
        tk::Label& inner = form.make<tk::Label>(store, &box, "Inner");
        Boxed() {
            inner.move(1350, 1450, 1710, 530);
            inner.border = true;
            inner.backColor = tk::Rgb(255, 255, 160);
            view->sync();
        }
        void frame(int n) {
            circle.move(900 + 350 * float(n), 1200 + 150 * float(n));
            inner.caption = std::to_string(n);
            view->sync();
        }
    };
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        Boxed framed, whole;
        QImage kept = Whole(framed.canvas(), ratio);
        for (int n = 0; n < 6; ++n) {
            framed.frame(n);
            whole.frame(n);
            const QRegion changed = framed.canvas().lastChanges();
            ASSERT_FALSE(changed.isEmpty());
            framed.canvas().render(&kept, changed.boundingRect().topLeft(), changed);
            ASSERT_EQ(Differences(kept, Whole(whole.canvas(), ratio)), 0) << "frame " << n;
        }
    }
}

// Counts what reaches a widget: moves, resizes, font and palette changes.
struct WidgetEvents : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::FontChange:
            case QEvent::PaletteChange:
            case QEvent::Show:
            case QEvent::Hide:
                ++count;
                break;
            default:
                break;
        }
        return false;
    }
};

TEST(ViewChanges, AFrameSetsOnlyWhatChangedOnMenusAndWidgets) {
    SmallForm s;
    auto* bar = s.view->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* quit = nullptr;
    for (QAction* a : s.view->findChildren<QAction*>())
        if (a->text() == "&Sortir") quit = a;
    ASSERT_NE(quit, nullptr);
    int actionChanges = 0;
    QObject::connect(quit, &QAction::changed, [&] { ++actionChanges; });
    WidgetEvents events;
    bar->installEventFilter(&events);
    for (int i = 0; i < 5; ++i) s.view->sync();
    EXPECT_EQ(actionChanges, 0);
    EXPECT_EQ(events.count, 0);

    // What does change still reaches Qt.
    tk::MenuItem* item = s.form.findMenu("mnuSortir");
    ASSERT_NE(item, nullptr);
    item->caption = "&Surt";
    item->enabled = false;
    s.bar.value = 700;
    s.view->sync();
    EXPECT_EQ(quit->text(), "&Surt");
    EXPECT_FALSE(quit->isEnabled());
    EXPECT_EQ(bar->value(), 700);
    item->checked = true;
    s.view->sync();
    EXPECT_TRUE(quit->isChecked());
    // A click toggles a checkable action by itself; the model's state wins.
    quit->setChecked(false);
    s.view->sync();
    EXPECT_TRUE(quit->isChecked());
}

// A diagonal of the persistent drawing on a screen of twice the pixels: one
// device pixel a row, not the two-pixel steps of a drawing scaled up.
TEST(ViewDeviceRatio, PersistentDrawingIsDrawnAtDevicePixels) {
    SmallForm s;
    s.circle.visible = false;
    s.box.backColor = tk::Rgb(255, 255, 255);
    s.box.line(0, 0, 4000, 4000, tk::Rgb(0, 0, 0));
    s.view->sync();
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const QImage img = Whole(s.canvas(), ratio);
        const QPoint from = s.at(4500 + 400, 1500 + 400) * ratio;
        const QPoint to = s.at(4500 + 3600, 1500 + 3600) * ratio;
        // The leftmost dark pixel of each device row along the line.
        std::vector<int> left;
        for (int y = from.y(); y < to.y(); ++y) {
            int x = from.x() - 8 * int(ratio);
            while (x < to.x() + 8 && qGray(img.pixel(x, y)) > 128) ++x;
            left.push_back(x);
        }
        ASSERT_GT(left.size(), 20u);
        int steps = 0, stays = 0;
        for (size_t i = 1; i < left.size(); ++i) (left[i] == left[i - 1] ? stays : steps)++;
        // The line is a 45-degree diagonal: it moves on by one pixel in (nearly) every row.
        EXPECT_GT(steps, int(left.size()) * 9 / 10);
        EXPECT_LT(stays, int(left.size()) / 10 + 1);
    }
}

// Where the persistent drawing is of one colour the view fills it, and copies
// it elsewhere: the picture must still be the copy of the drawing, pixel for
// pixel, wherever the box lands on the device (whole or fractional pixels).
TEST(ViewDeviceRatio, PersistentDrawingShowsEveryPixelOfTheDrawing) {
    struct Case {
        int width, height;
        qreal ratio;
    };
    for (const Case& c : {Case{600, 420, 1}, Case{977, 613, 1}, Case{977, 613, 2},
                          Case{1366, 768, 2}, Case{1283, 801, 1.5}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + "@" +
                     std::to_string(c.ratio));
        SmallForm s;
        s.circle.visible = false;
        s.box.backColor = tk::Rgb(255, 255, 224);
        s.box.line(0, 0, 4000, 4000, tk::Rgb(0, 0, 0));
        s.box.line(0, 2000, 4000, 2000, tk::Rgb(200, 0, 200));
        s.box.fillColor = tk::Rgb(0, 128, 255);
        s.box.floodFill(3000, 500);
        s.view->resize(c.width, c.height);
        s.view->layout()->activate();
        s.view->sync();
        const QImage shown = Whole(s.canvas(), c.ratio);
        // The drawing as rendered for the device, copied whole where the view puts it.
        const double k = s.view->scale();
        const QRectF box(s.view->origin() + QPointF(s.box.left * k, s.box.top * k),
                         QSizeF(s.box.width * k, s.box.height * k));
        QImage drawing =
            s.box.drawing.render(float(k * c.ratio), s.box.backColor, s.box.width, s.box.height)
                .convertToFormat(QImage::Format_RGB32);
        drawing.setDevicePixelRatio(c.ratio);
        QImage copied(shown.size(), QImage::Format_RGB32);
        copied.setDevicePixelRatio(c.ratio);
        copied.fill(Qt::magenta);
        {
            QPainter p(&copied);
            p.drawImage(box.topLeft(), drawing);
        }
        // Inside the box, away from its clipped edge.
        const QRect inside = QRectF(box.topLeft() * c.ratio, box.size() * c.ratio)
                                 .toAlignedRect()
                                 .adjusted(2, 2, -2, -2);
        int differ = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                differ += shown.pixel(x, y) != copied.pixel(x, y);
        EXPECT_EQ(differ, 0);
    }
}

// A drawing cleared and made again shows what it now holds: the view keeps
// its image only when the lines are the same ones (a reaction chosen again),
// never for as many other lines, at either ratio.
TEST(ViewDeviceRatio, ADrawingMadeAgainShowsItsNewLines) {
    for (qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        SmallForm s;
        s.circle.visible = false;
        s.box.backColor = tk::Rgb(255, 255, 255);
        auto draw = [&](float y) {
            s.box.cls();
            s.box.line(0, y, 4000, y, tk::Rgb(0, 0, 0));
            s.view->sync();
            return Whole(s.canvas(), ratio);
        };
        const QImage high = draw(1000);
        const QImage low = draw(3000);
        // The line is where it is now drawn, and gone from where it was.
        // A dark pixel within a few device rows of the line's place.
        auto dark = [&](const QImage& img, float y) {
            const QPoint at = s.at(4500 + 2000, 1500 + y) * ratio;
            for (int dy = -3; dy <= 3; ++dy)
                if (qGray(img.pixel(at.x(), at.y() + dy)) < 128) return true;
            return false;
        };
        EXPECT_TRUE(dark(high, 1000));
        EXPECT_FALSE(dark(high, 3000));
        EXPECT_TRUE(dark(low, 3000));
        EXPECT_FALSE(dark(low, 1000));
        EXPECT_EQ(Differences(draw(1000), high), 0);
        EXPECT_EQ(Differences(draw(3000), low), 0);
    }
}

}  // namespace
