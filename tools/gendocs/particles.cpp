/*
 * Draws figures in millimetres on any QPainter and builds the balls that stand for atoms, ions and
 * small molecules. Canvas maps figure millimetres to device units, and its shape and text methods
 * go through that mapping. A key passes through species(), which assembles balls from the table in
 * singles(), with positions and diameters in base diameters. drawSpecies() then multiplies these
 * by d0 to get millimetres and paints them through a Canvas. Text is laid out by one helper for
 * both measuring and drawing, so the two follow the same layout rules.
 */
#include "particles.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QTextDocument>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

#include "source.h"

namespace gendocs {

// Only the width of rect sets the scale, for both axes, so naturalWidthMm must not be zero and the
// caller keeps the proportions. textZoom_ compares this scale with real millimetres on the device:
// a figure 100 mm wide placed in a rect 50 mm wide gets 0.5, and its 10 pt text is laid out at 5
// pt.
Canvas::Canvas(QPainter& painter, const QRectF& rect, double naturalWidthMm)
    : painter_(painter), rect_(rect), scale_(rect.width() / naturalWidthMm) {
    const double deviceMm = painter.device()->logicalDpiX() / 25.4;
    textZoom_ = scale_ / deviceMm;
    painter_.setRenderHint(QPainter::Antialiasing);
}

// Figure coordinates start at the top left corner of rect, with y growing downwards.
QPointF Canvas::pt(double x, double y) const {
    return rect_.topLeft() + QPointF(x * scale_, y * scale_);
}

// d is a diameter while drawEllipse wants radii, hence the halves. The pen is centred on the
// outline, so half of the edge width lies outside d.
void Canvas::circle(double cx, double cy, double d, const QColor& fill, const QColor& edge,
                    double edgeMm) {
    painter_.setPen(QPen(edge, px(edgeMm)));
    painter_.setBrush(fill);
    painter_.drawEllipse(pt(cx, cy), px(d / 2), px(d / 2));
}

// Without a brush, whatever was painted beneath stays visible inside the ring.
void Canvas::ring(double cx, double cy, double d, const QColor& edge, double edgeMm) {
    painter_.setPen(QPen(edge, px(edgeMm)));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(pt(cx, cy), px(d / 2), px(d / 2));
}

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& color, double widthMm,
                  Qt::PenStyle style) {
    QPen pen(color, px(widthMm));
    pen.setStyle(style);
    // Round caps reach half the line width beyond both end points.
    pen.setCapStyle(Qt::RoundCap);
    painter_.setPen(pen);
    painter_.drawLine(pt(x1, y1), pt(x2, y2));
}

void Canvas::polyline(const QPolygonF& mm, const QColor& color, double widthMm,
                      Qt::PenStyle style) {
    QPen pen(color, px(widthMm));
    pen.setStyle(style);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    QPolygonF device;
    for (const QPointF& p : mm) device << pt(p.x(), p.y());
    painter_.drawPolyline(device);
}

void Canvas::arrow(double x1, double y1, double x2, double y2, const QColor& color, double widthMm,
                   double headMm) {
    const double length = std::hypot(x2 - x1, y2 - y1);
    // Equal end points give no direction, and dividing by the length would fail, so nothing is
    // drawn.
    if (length <= 0) return;
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    // The shaft stops at the base of the head, so that its thick round end does not show around
    // the tip. From (0, 0) to (10, 0) with a 2 mm head, the shaft ends at (8, 0) and the head has
    // its corners at (10, 0), (8, 0.9) and (8, -0.9).
    const double bx = x2 - ux * headMm;
    const double by = y2 - uy * headMm;
    line(x1, y1, bx, by, color, widthMm);
    const double half = headMm * 0.45;
    polygon({{x2, y2}, {bx - uy * half, by + ux * half}, {bx + uy * half, by - ux * half}}, color,
            color, 0.05);
}

void Canvas::box(const QRectF& mm, const QColor& fill, const QColor& edge, double edgeMm,
                 double radiusMm, Qt::PenStyle style) {
    QPen pen(edge, px(edgeMm));
    // A pen of width 0 would still draw a hairline in Qt, so having no edge needs NoPen. In the
    // same way, an invalid fill colour means no fill.
    pen.setStyle(edgeMm > 0 ? style : Qt::NoPen);
    painter_.setPen(pen);
    painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    const QRectF r(pt(mm.left(), mm.top()), pt(mm.right(), mm.bottom()));
    if (radiusMm > 0)
        painter_.drawRoundedRect(r, px(radiusMm), px(radiusMm));
    else
        painter_.drawRect(r);
}

void Canvas::polygon(const QList<QPointF>& mm, const QColor& fill, const QColor& edge,
                     double edgeMm) {
    QPolygonF poly;
    for (const QPointF& p : mm) poly << pt(p.x(), p.y());
    painter_.setPen(edgeMm > 0 ? QPen(edge, px(edgeMm)) : QPen(Qt::NoPen));
    painter_.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    painter_.drawPolygon(poly);
}

namespace {

void prepareText(QTextDocument& doc, QPaintDevice* device, const QString& html, double pointSize,
                 bool bold, double widthPx, const QColor& color) {
    // The device comes first because its resolution turns point sizes into layout units. Font and
    // alignment are defaults that setHtml then builds upon.
    doc.documentLayout()->setPaintDevice(device);
    doc.setDocumentMargin(0);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    doc.setDefaultFont(font);
    doc.setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    // html is inserted as markup, which lets labels carry tags such as <sup>. Both arguments go
    // into a single arg() call, so a %1 inside html is left alone.
    doc.setHtml(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(color.name(), html));
    checkGlyphs(font, doc.toPlainText());
    // Centring needs a definite width. With none requested, the ideal width of the laid out text
    // is used, which is known only after setHtml.
    doc.setTextWidth(widthPx > 0 ? widthPx : doc.idealWidth());
}

}  // namespace

QSizeF textSizeMm(const QString& html, double pointSize, bool bold, double widthMm) {
    // Nothing is painted on this image; a single pixel suffices because only its resolution
    // matters for the layout. It is created on the first call and then reused.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(23622);  // 600 dpi, as the documents are drawn
        image.setDotsPerMeterY(23622);
        return image;
    }();
    constexpr double perMm = 600 / 25.4;
    QTextDocument doc;
    prepareText(doc, &device, html, pointSize, bold, widthMm * perMm, Qt::black);
    return doc.size() / perMm;
}

// x and y name the point that align refers to, and an axis without a flag is centred. For a text
// 10 mm wide at x = 50, the left edge is at 45 when centred, 50 with AlignLeft and 40 with
// AlignRight. The size returned is in figure millimetres, so it can be compared with other figure
// coordinates.
QSizeF Canvas::text(double x, double y, const QString& html, double pointSize, Qt::Alignment align,
                    const QColor& color, bool bold, double widthMm) {
    QTextDocument doc;
    prepareText(doc, painter_.device(), html, pointSize * textZoom_, bold, px(widthMm), color);
    const QSizeF size = doc.size() / scale_;
    double left = x - size.width() / 2;
    if (align & Qt::AlignLeft) left = x;
    if (align & Qt::AlignRight) left = x - size.width();
    double top = y - size.height() / 2;
    if (align & Qt::AlignTop) top = y;
    if (align & Qt::AlignBottom) top = y - size.height();
    // drawContents paints from the painter's origin, so the origin is moved to the text and put
    // back afterwards.
    painter_.save();
    painter_.translate(pt(left, top));
    doc.drawContents(&painter_);
    painter_.restore();
    return size;
}

// Result in base diameters, relative to the origin of the species and without edge widths; no
// balls give a null rect. It need not be symmetric: HI reaches from about -1.03 to 0.55, as the
// iodine ball is larger.
QRectF Species::bounds() const {
    QRectF all;
    for (const Ball& b : balls) {
        const QRectF r(b.x - b.d / 2, b.y - b.d / 2, b.d, b.d);
        all = all.isNull() ? r : all.united(r);
    }
    return all;
}

namespace {

using namespace palette;

Ball ball(double d, const QColor& fill, const QColor& edge, const QString& symbol,
          const QString& charge = QString()) {
    Ball b;
    b.d = d;
    b.fill = fill;
    b.edge = edge;
    b.symbol = symbol;
    b.charge = charge;
    return b;
}

// Single particles: diameter in base diameters and colours of the simulator.
const QHash<QString, Ball>& singles() {
    // Keys use the plain hyphen ("Cl-"), while the printed charges use a true minus sign. "Fe2+"
    // and "Fe2+oxide" differ only in their fill.
    static const QHash<QString, Ball> table = {
        {"Fe", ball(1.16, kMetal, kMetalEdge, "Fe")},
        {"Zn", ball(1.25, kMetal, kMetalEdge, "Zn")},
        {"Hg", ball(1.44, kMetal, kBorder, "Hg")},
        {"Cu", ball(1.17, kCopper, kBorder, "Cu")},
        {"O", ball(0.74, kBlue, kBorder, "O")},
        {"O2-", ball(1.4, kSky, kBorder, "O", "2−")},
        {"Fe2+", ball(0.83, kPink, kBorder, "Fe", "2+")},
        {"Fe2+oxide", ball(0.83, kOrange, kBorder, "Fe", "2+")},
        {"Hg2+", ball(1.1, kOrange, kBorder, "Hg", "2+")},
        {"N", ball(0.74, kSky, kBorder, "N")},
        {"H", ball(0.37, kOrange, kBorder, "H")},
        {"I", ball(1.33, kSky, kBorder, "I")},
        {"Cu2+", ball(0.96, kOrange, kBorder, "Cu", "2+")},
        {"SO4", ball(2.15, kSky, kBorder, "SO₄", "2−")},
        {"H+", ball(0.37, kOrange, kBorder, "H", "+")},
        {"Cl-", ball(1.81, kSky, kBorder, "Cl", "−")},
        {"Zn2+", ball(0.74, kPink, kBorder, "Zn", "2+")},
        {"Na+", ball(0.98, kOrange, kBorder, "Na", "+")},
        {"Ag+", ball(1.26, kPink, kBorder, "Ag", "+")},
        {"Ba2+", ball(1.35, kPink, kBorder, "Ba", "2+")},
        {"NO3-", ball(1.88, kBlue, kBorder, "NO₃", "−")},
        // Letters for the general schemes of the four types of reaction.
        {"A", ball(1.0, kOrange, kBorder, "A")},
        {"B", ball(1.3, kSky, kBorder, "B")},
        {"C", ball(1.15, kPink, kBorder, "C")},
        {"D", ball(1.0, kBlue, kBorder, "D")},
    };
    return table;
}

// Returns a copy, so callers can move a ball or make it a ring without changing the shared table.
Ball single(const QString& key) {
    const auto it = singles().find(key);
    if (it == singles().end()) throw Error(QStringLiteral("unknown particle ") + key);
    return *it;
}

// Two balls on a horizontal axis, their centres (r1 + r2) * bond apart.
Species pair(const Ball& a, const Ball& b, double bond) {
    Species s;
    // A bond of 1.0 makes the balls touch, less makes them overlap. For O2, 0.74 * 0.9 = 0.666, so
    // the centres lie at -0.333 and 0.333.
    const double distance = (a.d + b.d) / 2 * bond;
    Ball first = a;
    Ball second = b;
    first.x = -distance / 2;
    second.x = distance / 2;
    s.balls = {first, second};
    return s;
}

}  // namespace

// Molecules and ion pairs are tried first, and any other key must be a single particle, so a
// misspelt one ends in the Error thrown by single(). The first ball of a pair goes to the left,
// whatever the order in the formula: AgCl has the chloride at the left.
Species species(const QString& key) {
    if (key == QLatin1String("O2")) return pair(single("O"), single("O"), 0.9);
    if (key == QLatin1String("N2")) return pair(single("N"), single("N"), 0.85);
    if (key == QLatin1String("H2")) return pair(single("H"), single("H"), 0.85);
    if (key == QLatin1String("I2")) return pair(single("I"), single("I"), 0.85);
    if (key == QLatin1String("HI")) return pair(single("I"), single("H"), 0.85);
    if (key == QLatin1String("FeO")) return pair(single("Fe2+oxide"), single("O2-"), 1.0);
    if (key == QLatin1String("HgO")) return pair(single("Hg2+"), single("O2-"), 1.0);
    if (key == QLatin1String("AgCl")) return pair(single("Cl-"), single("Ag+"), 1.0);
    if (key == QLatin1String("BaSO4")) return pair(single("SO4"), single("Ba2+"), 1.0);
    if (key == QLatin1String("H2ring")) {
        Species s = pair(single("H"), single("H"), 0.85);
        for (Ball& b : s.balls) b.ring = true;
        return s;
    }
    static const QString letters = QStringLiteral("ABCD");
    // Covers combinations such as "AB" or "CD", doubled letters included. A single letter falls
    // through to the end.
    if (key.size() == 2 && letters.contains(key[0]) && letters.contains(key[1]))
        return pair(single(key.left(1)), single(key.right(1)), 1.0);
    if (key == QLatin1String("NH3")) {
        Species s;
        // Nitrogen is appended first, so the hydrogens are painted over it. It stays at the origin
        // with the hydrogens 0.472 away; as y grows downwards, -90 degrees is the one on top and
        // the other two sit below at the sides.
        s.balls.append(single("N"));
        const Ball h = single("H");
        const double distance = (single("N").d + h.d) / 2 * 0.85;
        for (double degrees : {-90.0, 30.0, 150.0}) {
            Ball b = h;
            b.x = distance * qCos(qDegreesToRadians(degrees));
            b.y = distance * qSin(qDegreesToRadians(degrees));
            s.balls.append(b);
        }
        return s;
    }
    Species s;
    s.balls.append(single(key));
    return s;
}

void drawSpecies(Canvas& canvas, const Species& s, double x, double y, double d0, bool symbols,
                 double minPt) {
    // All balls are painted before any symbol; in a single loop, an overlapping later ball could
    // cover the symbol of an earlier one.
    for (const Ball& b : s.balls) {
        const double cx = x + b.x * d0;
        const double cy = y + b.y * d0;
        const double d = b.d * d0;
        if (b.ring)
            canvas.ring(cx, cy, d, b.edge);
        else
            canvas.circle(cx, cy, d, b.fill, b.edge);
    }
    if (!symbols) return;
    for (const Ball& b : s.balls) {
        const double d = b.d * d0;
        if (b.ring) continue;
        // d is in millimetres here. A small ball without a charge gets no symbol at all: hydrogen
        // at d0 = 10 measures 3.7 mm and stays blank.
        if (d < 4.2) {
            // An ion too small to hold its symbol gets it beside, at its left,
            // unless the symbols must be larger than the room kept for it.
            if (!b.charge.isEmpty() && minPt <= 6.5)
                canvas.text(
                    x + b.x * d0 - d / 2 - 0.4, y + b.y * d0,
                    b.symbol + QStringLiteral("<sup>") + b.charge + QStringLiteral("</sup>"), 6.5,
                    Qt::AlignRight | Qt::AlignVCenter, QColor(40, 40, 40), true);
            continue;
        }
        const QColor ink = qGray(b.fill.rgb()) < 120 ? Qt::white : Qt::black;
        const qsizetype length = b.symbol.size() + b.charge.size();
        // The size grows with the ball up to 11 pt and is then reduced for long labels, counting
        // symbol and charge together. SO₄ with 2− has five characters, so a ball 10.75 mm wide
        // gives 11 * 0.7 = 7.7 pt. minPt is applied last and overrides the reduction.
        const double size = std::max(minPt, std::clamp(d * 1.5, 6.0, 11.0) * (length > 3   ? 0.7
                                                                              : length > 2 ? 0.8
                                                                                           : 1.0));
        const QString label = b.charge.isEmpty() ? b.symbol
                                                 : b.symbol + QStringLiteral("<sup>") + b.charge +
                                                       QStringLiteral("</sup>");
        // A required minimum can make the label too large for its ball; it is then left out
        // instead of being shrunk. The measured height is that of the whole line, not just of the
        // letters. With minPt 0 the label is drawn unmeasured.
        if (minPt > 0) {
            const QSizeF room = textSizeMm(label, size, true);
            if (room.width() > 0.85 * d || room.height() > 1.1 * d) continue;
        }
        canvas.text(x + b.x * d0, y + b.y * d0, label, size, Qt::AlignCenter, ink, true);
    }
}

}  // namespace gendocs
