// Painting: the canvas repaints the region that changed, a rectangle at a
// time, laying the form's background, the backdrop and each control that
// reaches the rectangle, in paint order, at one uniform scale and at device
// resolution; what stays the same is copied from the image caches.
#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "toolkit/TextMetrics.h"
#include "toolkit/qt/ImageCache.h"
#include "toolkit/qt/Sprites.h"
#include "toolkit/qt/ViewCommon.h"

namespace tk {

namespace view {

// A control's text laid out at the design size and painted scaled by k: the
// area is in twips, in the painter's coordinates divided by k. The lines
// break where they break headless, whatever the window's size.
void paintText(QPainter& q, const Control& c, double k, double dpi) {
    TextPlacement at;
    if (!textPlacement(c, at)) return;
    const TextLayout l = layoutText(c.font, *at.text, at.width, at.align, at.wrap);
    q.save();
    q.scale(k, k);
    q.setFont(designFont(c.font, dpi));
    const double top =
        at.top + (at.centreVertically ? (at.height - std::max(l.height, l.lineHeight)) / 2 : 0);
    for (const TextLine& line : l.lines) {
        QString s = QString::fromUtf8(at.text->data() + line.start, qsizetype(line.length));
        while (!s.isEmpty() && (s.back() == QLatin1Char('\n') || s.back() == QLatin1Char('\r')))
            s.chop(1);
        q.drawText(QPointF(at.left + line.x, top + line.y + l.ascent), s);
    }
    q.restore();
}

// Where a label lays out its text inside its box r.
QRectF labelTextRect(const Label& l, const QRectF& r) {
    QRectF tr = l.border ? r.adjusted(2, 2, -2, -2) : r;
    // A label that sizes itself shows its whole text.
    if (l.autoSize) tr.setWidth(tr.width() * 1.1 + 4);
    return tr;
}

// The pixels a control with box r may touch.
QRect paintedArea(const Control& c, const QRectF& r) {
    QRectF painted =
        c.kind == Kind::Label ? r.united(labelTextRect(static_cast<const Label&>(c), r)) : r;
    if (c.kind == Kind::Shape && static_cast<const Shape&>(c).type == ShapeType::Circle) {
        const double e = circleReach(static_cast<const Shape&>(c), r.width());
        painted.adjust(-e, -e, e, e);
    }
    // Antialiased edges and whole-pixel copies reach a pixel past the box.
    return painted.toAlignedRect().adjusted(-2, -2, 2, 2);
}

}  // namespace view

using namespace view;

void FormCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const double k = owner_->scale();
    paintRatio_ = deviceRatio(p);
    ++paintNumber_;
    // Each rectangle of the region is painted on its own: under a clip of one
    // rectangle Qt copies images straight, under a clip of many it takes a
    // far slower general path.
    // A picture box paints all of its box, so the form's background is not
    // laid beneath one.
    opaque_.clear();
    const QPointF o = owner_->origin();
    for (Control* ch : form_.children())
        if (ch->visible && ch->kind == Kind::PictureBox)
            opaque_.push_back(
                QRectF(o.x() + ch->left * k, o.y() + ch->top * k, ch->width * k, ch->height * k)
                    .toRect()
                    .adjusted(1, 1, -1, -1));
    for (const QRect& r : e->region()) {
        p.resetTransform();
        p.setClipRect(r);
        paintArea_ = r;
        if (std::none_of(opaque_.begin(), opaque_.end(),
                         [&r](const QRect& box) { return box.contains(r); }))
            p.fillRect(r, qc(form_.backColor));
        p.translate(owner_->origin());
        paintBackdrop(p, k);
        paintContainer(p, form_, k);
    }
}

void FormCanvas::paintBackdrop(QPainter& p, double k) {
    const PictureBox* box = form_.backdrop;
    if (!box || !box->visible || box->pictureWidth <= 0 || box->pictureHeight <= 0) return;
    const QImage* img = picture(box->picture);
    if (!img) return;
    // Tiles of the picture's natural size, one of them where the box shows it.
    const double w = box->pictureWidth * k, h = box->pictureHeight * k;
    const QSize tile(std::max(1, int(std::ceil(w))), std::max(1, int(std::ceil(h))));
    if (backdropTile_.size() != tile || backdropKey_ != box->picture) {
        backdropTile_ = img->scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        backdropKey_ = box->picture;
    }
    const QRectF all = p.transform().inverted().mapRect(QRectF(rect()));
    const double x0 = box->left * k, y0 = box->top * k;
    const double fromX = x0 + std::floor((all.left() - x0) / w) * w,
                 fromY = y0 + std::floor((all.top() - y0) / h) * h;
    for (double y = fromY; y < all.bottom(); y += h)
        for (double x = fromX; x < all.right(); x += w) p.drawImage(QPointF(x, y), backdropTile_);
}

void FormCanvas::paintContainer(QPainter& p, const Container& c, double k) {
    const PictureBox* bordered = borderedBox(c);
    auto paint = [&](Control& ch, QPointF d) {
        if (d.isNull()) return paintControl(p, ch, k);
        p.translate(d * k);
        paintControl(p, ch, k);
        p.translate(-d * k);
    };
    const QTransform& t = p.transform();
    if (t.type() > QTransform::TxTranslate) {
        for (Control* ch : c.children())
            if (ch->visible && lightweight(*ch)) paint(*ch, borderShift(bordered, *ch));
        for (Control* ch : c.children())
            if (ch->visible && !lightweight(*ch)) paint(*ch, borderShift(bordered, *ch));
        return;
    }
    // The children in paint order with the pixels each may touch, found once
    // a repaint; then, for each band of rectangles of the region, the ones
    // that reach the band, so each rectangle looks at a few.
    PaintIndex& ix = indexes_[&c];
    if (ix.paint != paintNumber_) {
        ix.paint = paintNumber_;
        ix.items.clear();
        ix.bandTop = 0;
        ix.bandBottom = -1;
        // Labels and shapes lie beneath the windowed controls of their container.
        for (int pass = 0; pass < 2; ++pass)
            for (Control* ch : c.children()) {
                if (!ch->visible || lightweight(*ch) != (pass == 0)) continue;
                const QPointF d = borderShift(bordered, *ch);
                const QRectF r(t.dx() + (ch->left + d.x()) * k, t.dy() + (ch->top + d.y()) * k,
                               ch->width * k, ch->height * k);
                ix.items.push_back({paintedArea(*ch, r), ch, d});
            }
    }
    if (paintArea_.top() != ix.bandTop || paintArea_.bottom() != ix.bandBottom) {
        ix.bandTop = paintArea_.top();
        ix.bandBottom = paintArea_.bottom();
        ix.band.clear();
        for (const PaintItem& item : ix.items)
            if (item.area.top() <= ix.bandBottom && item.area.bottom() >= ix.bandTop)
                ix.band.push_back(&item);
    }
    for (const PaintItem* item : ix.band)
        if (item->area.intersects(paintArea_)) paint(*item->control, item->shift);
}

// Whether any line of the trails is drawn.
static bool drawsLines(const Trails& trails) {
    for (int i = 0; i < trails.lines(); ++i)
        if (trails.isOpen(i) && trails.size(i) >= 2) return true;
    return false;
}

// Each line of a trail in its colour over a darker edge, so that it shows on
// pale faces too; widths in standard-screen pixels.
static void drawTrails(QPainter& p, const Trails& trails, double k) {
    static std::vector<QPointF> points;
    const double px = 15 * k;
    for (int i = 0; i < trails.lines(); ++i) {
        const int n = trails.size(i);
        if (!trails.isOpen(i) || n < 2) continue;
        points.resize(size_t(n));
        for (int j = 0; j < n; ++j)
            points[size_t(j)] = QPointF(trails.x(i, j) * k, trails.y(i, j) * k);
        const Rgb c = trails.colour(i);
        QPen edge(QColor(c.r / 2, c.g / 2, c.b / 2), 2.8 * px, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
        p.setPen(edge);
        p.drawPolyline(points.data(), n);
        QPen line(qc(c), 1.6 * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(line);
        p.drawPolyline(points.data(), n);
    }
}

void FormCanvas::drawBoxBorder(QPainter& p, const QSizeF& size) {
    // One pixel on whole pixels along the box's inside edge, so no
    // fractional place blurs it or the clip halves it.
    const QRectF px = p.transform().mapRect(QRectF(QPointF(), size));
    const QRect edge(QPoint(qRound(px.left()), qRound(px.top())),
                     QPoint(qRound(px.right()) - 1, qRound(px.bottom()) - 1));
    if (edge.adjusted(2, 2, -2, -2).contains(paintArea_)) return;  // inside it
    p.save();
    p.resetTransform();
    p.setClipRect(paintArea_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(edge);
    p.restore();
}

void FormCanvas::paintBoxInside(QPainter& p, PictureBox& box, const QRectF& r, double k) {
    if (box.autoRedraw || !box.drawing.ops().empty())
        drawDrawing(p, r.topLeft(), r, drawingImage(box, k, deviceRatio(p)));
    else
        p.fillRect(r, qc(box.backColor));
    const QTransform saved = p.transform();
    // Its children are drawn antialiased, but the hint is set only for the
    // first that needs it: turning it on or off makes Qt work out the clip
    // again, and most rectangles hold only circles, which are copies.
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    const bool pending = smoothPending_;
    smoothPending_ = !smooth;
    p.translate(r.topLeft());
    paintContainer(p, box, k);
    const bool turnedOn = !smooth && !smoothPending_;
    smoothPending_ = pending;
    if (box.border) drawBoxBorder(p, r.size());
    if (turnedOn) p.setRenderHint(QPainter::Antialiasing, false);
    p.setTransform(saved);
}

void FormCanvas::paintControl(QPainter& p, Control& c, double k) {
    QRectF r(c.left * k, c.top * k, c.width * k, c.height * k);
    // A circle is a copy that changes no state of the painter: the commonest
    // control of a frame goes without saving and restoring it.
    if (c.kind == Kind::Shape && static_cast<Shape&>(c).type == ShapeType::Circle &&
        p.transform().type() <= QTransform::TxTranslate) {
        drawCircleSprite(p, static_cast<Shape&>(c), r, k, paintRatio_);
        return;
    }
    // An empty rectangle draws nothing inside its border: an area that lies
    // there (most of a box's face) is left alone.
    if (c.kind == Kind::Shape && !static_cast<Shape&>(c).filled &&
        p.transform().type() <= QTransform::TxTranslate) {
        const double inset = std::max(1.0, static_cast<Shape&>(c).borderWidth * k * 15.0) + 2;
        const QRectF inside = r.translated(p.transform().dx(), p.transform().dy())
                                  .adjusted(inset, inset, -inset, -inset);
        if (inside.contains(QRectF(paintArea_))) return;
    }
    if (smoothPending_) {
        p.setRenderHint(QPainter::Antialiasing);
        smoothPending_ = false;
    }
    // A picture box that holds the whole area being painted needs no clip
    // of its own, and so no saved state: the commonest case of a frame,
    // a rectangle inside the container.
    if (c.kind == Kind::PictureBox && p.transform().type() <= QTransform::TxTranslate) {
        auto& box = static_cast<PictureBox&>(c);
        if (&box != form_.backdrop && !(box.trails && drawsLines(*box.trails)) &&
            !picture(box.picture) &&
            r.translated(p.transform().dx(), p.transform().dy()).contains(QRectF(paintArea_))) {
            paintBoxInside(p, box, r, k);
            return;
        }
    }
    p.save();
    switch (c.kind) {
        case Kind::PictureBox: {
            auto& box = static_cast<PictureBox&>(c);
            p.setClipRect(r, Qt::IntersectClip);
            if (&box == form_.backdrop) {
                // Its picture lies already over the whole window, behind everything.
            } else if (box.autoRedraw || !box.drawing.ops().empty()) {
                drawDrawing(p, r.topLeft(), r, drawingImage(box, k, deviceRatio(p)));
            } else {
                p.fillRect(r, qc(box.backColor));
            }
            if (const QImage* img = &box == form_.backdrop ? nullptr : picture(box.picture)) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                const QRectF shown(r.x(), r.y(), box.pictureWidth * k, box.pictureHeight * k);
                drawCached(p, &box, 0,
                           textSignature(box.picture, Font{}, Rgb{}, Rgb{}, 0, shown, k), shown,
                           [&](QPainter& q) { q.drawImage(shown, *img); });
            }
            p.translate(r.topLeft());
            p.setRenderHint(QPainter::Antialiasing);
            if (box.trails) drawTrails(p, *box.trails, k);
            paintContainer(p, box, k);
            if (box.border) drawBoxBorder(p, r.size());
            break;
        }
        case Kind::Shape: {
            auto& sh = static_cast<Shape&>(c);
            if (sh.type == ShapeType::Rectangle) {
                // Drawn without antialiasing, so every pixel is the colour or
                // untouched: a copy of it is the same as drawing it again.
                char look[128];
                std::snprintf(look, sizeof look, "%u,%u,%d,%d%d|%.6g,%.6g|%.9g",
                              qc(sh.fillColor).rgb(), qc(sh.borderColor).rgb(), sh.borderWidth,
                              sh.filled, sh.borderVisible, r.width(), r.height(), k);
                drawCached(p, &sh, 0, look, r.adjusted(-1, -1, 1, 1),
                           [&](QPainter& q) { drawShape(q, sh, r, k); });
            } else {
                drawShape(p, sh, r, k);
            }
            break;
        }
        case Kind::Label: {
            auto& l = static_cast<Label&>(c);
            int flags = l.alignment == Align::Right    ? Qt::AlignRight
                        : l.alignment == Align::Center ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
            flags |= Qt::AlignTop;
            if (l.wordWrap && !l.autoSize) flags |= Qt::TextWordWrap;
            const QRectF tr = labelTextRect(l, r);
            const double dpi = logicalDpiY();
            auto paint = [&](QPainter& q) {
                if (!l.transparent) q.fillRect(r, qc(l.backColor));
                q.setPen(qc(l.foreColor));
                if (!l.autoSize) q.setClipRect(r, Qt::IntersectClip);
                paintText(q, l, k, dpi);
                if (l.border) {
                    q.setPen(QPen(Qt::black, 1));
                    q.setBrush(Qt::NoBrush);
                    q.drawRect(r.adjusted(0, 0, -1, -1));
                }
            };
            const int look = flags | (l.transparent ? 1 << 20 : 0) | (l.border ? 1 << 21 : 0) |
                             (l.autoSize ? 1 << 22 : 0);
            drawCached(p, &l, 0,
                       textSignature(l.caption, l.font, l.foreColor, l.backColor, look, r, k),
                       r.united(tr), paint);
            break;
        }
        case Kind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            if (t.multiLine) break;  // a real widget shows it
            const int flags =
                Qt::AlignVCenter | (t.alignment == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
            const double dpi = logicalDpiY();
            drawCached(p, &t, 0,
                       textSignature(t.text, t.font, t.foreColor, t.backColor, flags, r, k), r,
                       [&](QPainter& q) {
                           q.fillRect(r, qc(t.backColor));
                           q.setPen(QPen(QColor(128, 128, 128), 1));
                           q.drawRect(r.adjusted(0, 0, -1, -1));
                           q.setPen(qc(t.foreColor));
                           paintText(q, t, k, dpi);
                       });
            break;
        }
        case Kind::Button:
        case Kind::ScrollBar:
            break;  // a real widget shows it
    }
    p.restore();
}

}  // namespace tk
