// The main window's menu bar scales with the window, as its layout does.
#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "tests/Window.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"

namespace {

// The menu bar's text height in pixels and the counters' em, at a window size.
struct Sizes {
    int menu = 0, popup = 0;
    double counters = 0;
};

Sizes measured(QSize size, float profile) {
    LoadedWindow w(profile);
    tk::FormWindow view(w.f);
    view.resize(size);
    view.sync();
    QImage img(size, QImage::Format_RGB32);
    view.render(&img);  // delivers the pending resize
    auto* bar = view.findChild<QMenuBar*>();
    EXPECT_NE(bar, nullptr);
    Sizes s;
    if (!bar) return s;
    s.menu = QFontInfo(bar->font()).pixelSize();
    if (auto* menu = bar->findChild<QMenu*>()) s.popup = QFontInfo(menu->font()).pixelSize();
    s.counters = tk::designEm(w.f.txt[0]->font) * view.scale();
    return s;
}

TEST(MenuBar, ItsTextFollowsTheWindowAndMatchesTheCounters) {
    const Sizes small = measured({1024, 768}, 1), large = measured({1920, 1080}, 1.125f);
    EXPECT_GE(large.menu, int(large.counters)) << "counters' em " << large.counters;
    EXPECT_EQ(large.popup, large.menu) << "the menus open in the bar's font";
    EXPECT_GE(small.menu, int(small.counters));
    EXPECT_GT(large.menu, small.menu) << "a larger window, larger menus";
}

}  // namespace
