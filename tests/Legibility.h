#pragma once
// Legibility measured as a reader sees it: the ink of a capital "H" that the
// view paints for a control, and the line height of its font, in pixels.
#include <QImage>
#include <cstdlib>
#include <string>

#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"

namespace testing {

// The height in pixels of the ink of a capital "H" that the view paints for
// a control, in the area where the control lays out its text: the rows where
// the window painted with an "H" differs from the window painted with no
// text, whatever lies behind the text.
inline int CapHeight(tk::Control& c, tk::FormWindow& view) {
    std::string* text = nullptr;
    switch (c.kind) {
        case tk::Kind::Label:
            text = &static_cast<tk::Label&>(c).caption;
            break;
        case tk::Kind::TextBox:
            text = &static_cast<tk::TextBox&>(c).text;
            break;
        case tk::Kind::Button:
            text = &static_cast<tk::Button&>(c).caption;
            break;
        default:
            return -1;
    }
    const std::string kept = *text;
    auto shown = [&](const char* with) {
        *text = with;
        view.sync();
        QImage img(view.size(), QImage::Format_RGB32);
        view.render(&img);
        return img;
    };
    const QImage ink = shown("H"), blank = shown("");
    *text = kept;
    view.sync();
    tk::TextPlacement at;
    if (!tk::textPlacement(c, at)) return -1;
    // The area in window pixels: the control's container offsets, then the text's place.
    const QRectF box = view.canvas()->controlRect(c);
    const double k = view.scale();
    const QPointF origin = view.canvas()->geometry().topLeft() + box.topLeft();
    const QRect area(int(origin.x() + (at.left - c.left) * k),
                     int(origin.y() + (at.top - c.top) * k), int(at.width * k), int(at.height * k));
    // Inside the outline of a button or a text box, which is not text.
    const QRect inside = area.adjusted(2, 2, -2, -2) & ink.rect();
    int top = -1, bottom = -1;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor p = ink.pixelColor(x, y), q = blank.pixelColor(x, y);
            const int diff = std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                             std::abs(p.blue() - q.blue());
            if (diff > 200) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
        }
    return top < 0 ? 0 : bottom - top + 1;
}

inline double LineHeight(const tk::Control& c, double k) {
    return tk::layoutText(c.font, "H", 0, tk::Align::Left, false).lineHeight * k;
}

}  // namespace testing
