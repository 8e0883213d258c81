// Secondary windows lie wholly on the screen, scaled by the rule that fits
// the main window's layout, and keep their proportions.
#include <gtest/gtest.h>

#include "shell/Documents.h"
#include "shell/StartUp.h"
#include "toolkit/qt/FormView.h"

namespace {

TEST(WindowPlace, TheHelpWindowLiesWhollyOnCommonScreens) {
    struct Case {
        int width, height;
    } screens[] = {{1366, 768}, {1024, 768}, {1280, 800}, {1280, 1024}, {1920, 1080}, {800, 600}};
    for (const Case& c : screens) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        shell::frmAjuda w;
        w.load(shell::ProfileFromWidth(float(c.width) * 15).screenScale);
        const QRect screen(0, 0, c.width, c.height);
        const tk::WindowPlace at = tk::normalPlace(w, screen);
        EXPECT_TRUE(screen.contains(at.outer)) << at.outer.x() << "," << at.outer.y() << " "
                                               << at.outer.width() << "x" << at.outer.height();
        EXPECT_TRUE(at.outer.contains(at.inner));
        // In proportion: the outer size keeps the design's ratio within a pixel's rounding.
        EXPECT_NEAR(double(at.outer.width()) / at.outer.height(), w.width / w.height, 0.005);
        // The text box is the inner area, at the same scale as the outer size.
        EXPECT_NEAR(double(at.inner.height()) / at.outer.height(), w.viewHeight / w.height, 0.005);
        // Room is left above the text for a title bar of at least 20 pixels.
        EXPECT_GE(at.outer.height() - at.inner.height(), 20);
    }
}

TEST(WindowPlace, AWindowAtTheEdgeIsMovedOntoTheScreen) {
    tk::Form f("f");
    f.screenWidth = 15360;
    f.screenHeight = 11300;
    f.viewWidth = 3000;
    f.viewHeight = 3000;
    f.left = 14000;
    f.top = 10000;
    f.width = 3000;
    f.height = 3000;
    const QRect screen(0, 30, 1024, 738);
    const tk::WindowPlace at = tk::normalPlace(f, screen);
    EXPECT_TRUE(screen.contains(at.outer));
    EXPECT_EQ(at.outer.right(), screen.right());
    EXPECT_EQ(at.outer.bottom(), screen.bottom());
}

TEST(WindowPlace, WithoutADesignScreenFifteenTwipsAPixel) {
    tk::Form f("f");
    f.left = 1500;
    f.top = 300;
    f.width = 4500;
    f.height = 3000;
    const tk::WindowPlace at = tk::normalPlace(f, QRect(0, 0, 1366, 768));
    EXPECT_EQ(at.outer, QRect(100, 20, 300, 200));
}

}  // namespace
