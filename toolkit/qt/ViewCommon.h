#pragma once
// What the parts of the Qt view share: colours, the painter's device pixels,
// where a child of a bordered box lies, which controls are painted beneath
// the windowed ones, and the calls one part makes into another. Internal to
// the view (toolkit/qt); its users include FormView.h.
#include <QPaintEngine>
#include <QPainter>
#include <vector>

#include "toolkit/Services.h"
#include "toolkit/qt/FormView.h"

namespace tk::view {

inline QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Device pixels a pixel of the painter: those of the image or backing store
// it really paints on, which for a widget rendered into an image are the
// image's, not the screen's.
inline qreal deviceRatio(QPainter& p) {
    if (QPaintEngine* e = p.paintEngine())
        if (QPaintDevice* d = e->paintDevice()) return d->devicePixelRatio();
    return p.device() ? p.device()->devicePixelRatio() : 1.0;
}

// A child of a bordered picture box lies inside the border (two standard
// pixels): one placed across the border is shown moved in, not resized, for
// painting and for the mouse alike. The shift in twips; none for other boxes.
inline constexpr float kBorderTwips = 30;
inline const PictureBox* borderedBox(const Container& c) {
    auto* box = dynamic_cast<const PictureBox*>(&c);
    return box && box->border ? box : nullptr;
}
inline QPointF borderShift(const PictureBox* box, const Control& c) {
    if (!box) return {};
    auto into = [](float at, float size, float room) {
        float d = 0;
        if (at + size > room - kBorderTwips) d = room - kBorderTwips - (at + size);
        if (at + d < kBorderTwips) d = kBorderTwips - at;
        return d;
    };
    return {into(c.left, c.width, box->width), into(c.top, c.height, box->height)};
}

// Labels and shapes, which lie beneath the windowed controls of their container.
inline bool lightweight(const Control& c) {
    return c.kind == Kind::Label || c.kind == Kind::Shape;
}

// Every open window, in the order they were made.
std::vector<FormWindow*>& windows();

// Runs after the view has delivered an event to the model.
void delivered();

// Painting.cpp: a control's text at the design size scaled by k; where a
// label lays out its text; the pixels a control with box r may touch.
void paintText(QPainter& q, const Control& c, double k, double dpi);
QRectF labelTextRect(const Label& l, const QRectF& r);
QRect paintedArea(const Control& c, const QRectF& r);

// Accessibility.cpp: what a control says to assistive technology; the
// accessibility factory of the canvas and of the menus' commands (the
// actions that carry the property kFormCommand), installed once.
inline constexpr const char* kFormCommand = "formCommand";
// The property of the widgets that show a text box Tab reaches (a counter).
inline constexpr const char* kReadOnlyText = "formReadOnlyText";
QString spokenText(const Control& c);
void installCanvasAccessibility();

// The program's clock in milliseconds, for the pace of what the view tells a
// screen reader; 0 for a view shown without the program's services.
inline int64_t paceNow() {
    return services().clock ? clock().monotonicMs() : 0;
}

// Input.cpp: the filter that hands a window's own keys to its model, installed once.
void watchWindowKeys();

}  // namespace tk::view
