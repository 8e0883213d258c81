// The view as a person sees it: forms rendered offscreen at common window
// sizes and read back pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/Window.h"
#include "toolkit/qt/FormView.h"

namespace {

// A form rendered whole at a window size, and where one of its own controls lies in it.
struct Rendered {
    QImage img;
    double k = 0;
    QPointF at;  // the layout's origin in window pixels

    Rendered(tk::Form& f, QSize size) {
        tk::FormWindow view(f);
        view.resize(size);
        view.sync();
        img = QImage(view.size(), QImage::Format_RGB32);
        view.render(&img);
        k = view.scale();
        at = view.canvas()->geometry().topLeft() + view.origin();
    }
    QRect place(const tk::Control& c) const {
        return QRect(int(std::lround(at.x() + c.left * k)), int(std::lround(at.y() + c.top * k)),
                     int(std::lround(c.width * k)), int(std::lround(c.height * k)));
    }
};

// A pixel of a button: its grey face or outline, not the panel's yellow.
bool buttonGrey(QRgb c) {
    return std::abs(qRed(c) - qGreen(c)) < 6 && std::abs(qGreen(c) - qBlue(c)) < 6 &&
           qGray(c) > 90 && qGray(c) < 236;
}

int greyPixels(const QImage& img, QPoint from, QPoint step, int n) {
    int grey = 0;
    for (int i = 0; i < n; ++i, from += step)
        if (buttonGrey(img.pixel(from))) ++grey;
    return grey;
}

TEST(ChronometerView, ItsButtonsLieInsideThePanelBorder) {
    for (QSize size : {QSize(1366, 768), QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        LoadedWindow w(size.width() > 1100 ? 1.125f : 1);
        reactions::MenuItemOf(w.f, "NH3")->onClick();
        w.f.menu.EinesCrono->onClick();
        const Rendered view(w.f, size);
        const QImage& img = view.img;
        const QRect r = view.place(*w.f.picCrono);
        // The border's rows and columns: where the panel's middle line first turns dark.
        auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 170; };
        int top = r.top() - 2, right = r.right() + 2;
        while (top < r.top() + 3 && !dark(r.center().x(), top)) ++top;
        while (right > r.right() - 3 && !dark(right, r.center().y())) --right;
        ASSERT_TRUE(dark(r.center().x(), top) && dark(right, r.center().y()))
            << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " k " << view.k;
        // The border is drawn over what lies in the panel: a button placed
        // across it shows as grey just inside the border line.
        EXPECT_EQ(
            greyPixels(img, QPoint(r.left() + 1, top + 1), QPoint(1, 0), right - r.left() - 2), 0)
            << "a button crosses the top border";
        EXPECT_EQ(greyPixels(img, QPoint(right - 1, top + 1), QPoint(0, 1), r.height() - 2), 0)
            << "a button crosses the right border";
    }
}

}  // namespace
