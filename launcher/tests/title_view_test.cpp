// The title window as it shows on screens wider or taller than its layout.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "launcher/Models.h"
#include "launcher/StartUp.h"
#include "launcher/tests/Support.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/Program.h"

namespace quilmara {
namespace {

using testing::Profile;

// The title window loaded on a profile and shown at a size, painted once (which
// delivers the pending resize).
struct ShownTitle {
    Profile profile;
    Models m;
    tk::FormWindow view{m};
    QImage img;
    ShownTitle(float scale, QSize size, const std::string& countFile) : profile(scale) {
        m.countFile = countFile;
        m.load();
        m.tmrRellotge.setEnabled(false);
        view.resize(size);
        view.sync();
        img = QImage(view.size(), QImage::Format_RGB32);
        view.render(&img);
    }
};

TEST(QuilmaraTitleView, TheWaterTextureReachesEveryEdgeOfTheWindow) {
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    std::filesystem::create_directories(work.path() / "Arxius_models");
    // A texture of one plain colour, far from the window's lilac, a little
    // larger than the layout (15 twips a pixel), as the real one is.
    QImage texture(1134, 850, QImage::Format_RGB32);
    texture.fill(QColor(0, 128, 0));
    ASSERT_TRUE(texture.save(QString::fromStdString(work.file("Arxius_models/Fons_aigua.jpg"))));
    // On the large profile the layout is larger than the texture.
    for (auto [scale, size] :
         {std::pair{1.0f, QSize(1024, 768)}, std::pair{1.125f, QSize(1920, 1080)},
          std::pair{1.125f, QSize(1366, 768)}, std::pair{1.125f, QSize(1280, 1024)}}) {
        SCOPED_TRACE(size.width());
        ShownTitle shown(scale, size, work.file("Optim_boles.txt"));
        const QImage& img = shown.img;
        const QRect canvas = shown.view.canvas()->geometry();
        const QPoint corners[] = {canvas.topLeft() + QPoint(2, 2),
                                  canvas.topRight() + QPoint(-2, 2),
                                  canvas.bottomLeft() + QPoint(2, -2),
                                  canvas.bottomRight() + QPoint(-2, -2), canvas.center()};
        for (QPoint at : corners) {
            const QColor c = img.pixelColor(at);
            EXPECT_TRUE(c.green() > 100 && c.red() < 40 && c.blue() < 40)
                << at.x() << "," << at.y() << " is " << c.red() << "," << c.green() << ","
                << c.blue();
        }
    }
}

// The menu bar's and its menus' text heights in pixels, and the em of the
// window's own text, on a profile at a window size.
struct MenuSizes {
    int bar = 0, popup = 0;
    double text = 0;
};

MenuSizes menuSizes(float scale, QSize size) {
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    ShownTitle shown(scale, size, work.file("Optim_boles.txt"));
    MenuSizes s;
    auto* bar = shown.view.findChild<QMenuBar*>();
    EXPECT_NE(bar, nullptr);
    if (!bar) return s;
    s.bar = QFontInfo(bar->font()).pixelSize();
    if (auto* menu = bar->findChild<QMenu*>()) s.popup = QFontInfo(menu->font()).pixelSize();
    tk::Font body;
    body.size = shown.m.fontSize;
    s.text = tk::designEm(body) * shown.view.scale();
    return s;
}

TEST(QuilmaraTitleView, TheMenuBarScalesWithTheWindow) {
    const MenuSizes small = menuSizes(0.78125f, {1024, 768}),
                    laptop = menuSizes(1.125f, {1366, 768}),
                    large = menuSizes(1.125f, {1920, 1080});
    for (const MenuSizes& s : {small, laptop, large}) {
        EXPECT_GE(s.bar, int(s.text)) << "the window's text em " << s.text;
        EXPECT_EQ(s.popup, s.bar) << "the menus open in the bar's font";
    }
    EXPECT_GT(large.bar, laptop.bar) << "a larger window, larger menus";
    EXPECT_GE(large.bar, 15) << "readable when projected at 1920x1080";
}

// A screen reader finds the clickable title as a button, and the menu item
// about the work ends in three dots.
TEST(QuilmaraTitleView, TheTitleIsAButtonToAScreenReader) {
    ForcedLanguage catalan;
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    ShownTitle shown(1, QSize(1024, 768), work.file("Optim_boles.txt"));
    EXPECT_EQ(shown.m.menu.mnuAutor->caption, "Sobre aquest treball...");
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(shown.view.canvas());
    ASSERT_NE(canvas, nullptr);
    const QString title = QString::fromStdString(shown.m.lblSubtitol->caption).trimmed();
    ASSERT_FALSE(title.isEmpty());
    bool found = false;
    for (int i = 0; i < canvas->childCount(); ++i) {
        QAccessibleInterface* c = canvas->child(i);
        if (c && c->text(QAccessible::Name) == title) {
            found = true;
            EXPECT_EQ(c->role(), QAccessible::Button);
        }
    }
    EXPECT_TRUE(found);
}

void press(QWidget* w, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

// From the keyboard alone: the window opens with the keyboard on the title,
// its frame showing; Return and Space on it start the simulator, Tab goes on
// to "Fi", whose Space ends the launcher, and F10 opens the menu. A screen
// reader hears each as a button by its text.
TEST(QuilmaraTitleView, TheKeyboardAloneStartsTheSimulatorAndLeaves) {
    ForcedLanguage catalan;
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    ShownTitle shown(1, QSize(1024, 768), work.file("Optim_boles.txt"));
    tk::FormWindow& view = shown.view;
    shown.m.show();
    view.sync();
    view.activateWindow();
    for (int i = 0; i < 100 && !view.isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(view.isActiveWindow());
    view.sync();
    QWidget* title = QApplication::focusWidget();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title, view.canvas()->widgetOf(shown.m.lblSubtitol));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(title);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::Button);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Tipus de reaccions");

    // The frame around the title, in the focus frame's dark blue.
    QImage img(view.size(), QImage::Format_RGB32);
    view.render(&img);
    const QColor frame(0, 0, 96);
    const QRect around(title->mapTo(&view, QPoint(0, 0)), title->size());
    int framed = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            framed += img.pixelColor(x, y) == frame;
    EXPECT_GT(framed, 2 * (around.width() + around.height())) << "the focus shows";

    press(title, Qt::Key_Return);
    press(title, Qt::Key_Space);
    EXPECT_EQ(env.desktop.started.size(), 2u);
    EXPECT_EQ(env.desktop.quitCode, -1);

    press(title, Qt::Key_F10);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "F10 opens the menu";
    press(popup, Qt::Key_Escape);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    view.activateWindow();
    for (int i = 0; i < 100 && !view.isActiveWindow(); ++i) QApplication::processEvents();
    press(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* fi = QApplication::focusWidget();
    ASSERT_EQ(fi, view.canvas()->widgetOf(shown.m.lblFi));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(fi)->text(QAccessible::Name), "Fi");
    press(fi, Qt::Key_Space);
    EXPECT_EQ(env.desktop.quitCode, 0);
    EXPECT_EQ(env.desktop.started.size(), 2u);
}

// The launcher shares the simulator's window class, so that the desktop shows
// both under one menu entry, but a screen reader names it Quilmara.
TEST(QuilmaraTitleView, AScreenReaderNamesTheApplicationQuilmara) {
    QCoreApplication::setApplicationName("Brenova");
    tk::nameForAssistiveTechnology("Quilmara");
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->text(QAccessible::Name), "Quilmara");
    EXPECT_EQ(QCoreApplication::applicationName(), "Brenova");
}

}  // namespace
}  // namespace quilmara
