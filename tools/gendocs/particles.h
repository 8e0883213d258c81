#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace gendocs {

// The colours with which the simulator fills and outlines its particles.
namespace palette {
inline const QColor kOrange{255, 100, 0};
inline const QColor kPink{255, 130, 255};
inline const QColor kSky{0, 190, 255};
inline const QColor kBlue{0, 60, 255};
inline const QColor kBorder{0, 0, 255};
inline const QColor kMetal{200, 210, 220};
inline const QColor kMetalEdge{90, 90, 90};
inline const QColor kCopper{255, 210, 220};
inline const QColor kFace{255, 255, 200};
inline const QColor kLiquid{225, 255, 200};
inline const QColor kSurface{170, 255, 185};
inline const QColor kMarkGas{0, 255, 0};
}  // namespace palette

// Draws in millimetres of a figure onto a rectangle of the page. Text sizes
// are points of the figure at its natural size and shrink with it.
class Canvas {
  public:
    Canvas(QPainter& painter, const QRectF& rect, double naturalWidthMm);

    QPainter& painter() { return painter_; }
    double px(double mm) const { return mm * scale_; }
    QPointF pt(double x, double y) const;

    void circle(double cx, double cy, double d, const QColor& fill, const QColor& edge,
                double edgeMm = 0.3);
    void ring(double cx, double cy, double d, const QColor& edge, double edgeMm = 0.3);
    void line(double x1, double y1, double x2, double y2, const QColor& color, double widthMm,
              Qt::PenStyle style = Qt::SolidLine);
    // A path through points in millimetres, joined without gaps so that dashes run on.
    void polyline(const QPolygonF& mm, const QColor& color, double widthMm,
                  Qt::PenStyle style = Qt::SolidLine);
    void arrow(double x1, double y1, double x2, double y2, const QColor& color,
               double widthMm = 0.5, double headMm = 2.5);
    void box(const QRectF& mm, const QColor& fill, const QColor& edge, double edgeMm = 0.3,
             double radiusMm = 0, Qt::PenStyle style = Qt::SolidLine);
    void polygon(const QList<QPointF>& mm, const QColor& fill, const QColor& edge,
                 double edgeMm = 0.3);

    // Rich text (HTML) anchored at (x, y) by align; returns its size in mm.
    QSizeF text(double x, double y, const QString& html, double pointSize,
                Qt::Alignment align = Qt::AlignCenter, const QColor& color = Qt::black,
                bool bold = false, double widthMm = 0);

  private:
    QPainter& painter_;
    QRectF rect_;
    double scale_;     // device units per figure millimetre
    double textZoom_;  // figure points to device points
};

// Size in mm of rich text as Canvas::text lays it out at a figure's natural
// size (widthMm 0: one line as wide as it needs).
QSizeF textSizeMm(const QString& html, double pointSize, bool bold = false, double widthMm = 0);

// One drawn ball: centre and diameter in units of the simulator's base
// diameter, colours as the simulator draws it.
struct Ball {
    double x = 0;
    double y = 0;
    double d = 1;
    QColor fill;
    QColor edge;
    QString symbol;
    QString charge;  // "2+", "−"…, written as a superscript after the symbol
    bool ring = false;
};

// A molecule, an atom or an ion as a group of balls.
struct Species {
    QList<Ball> balls;
    QRectF bounds() const;  // in base diameters, around (0, 0)
};

// Species by key: "Fe", "O2", "FeO", "N2", "H2", "NH3", "HI", "I2", "HgO",
// "Hg", "Cu2+", "SO4", "Fe2+", "Cu", "Zn", "H+", "Cl-", "Zn2+", "H2ring",
// "Na+", "Ag+", "NO3-", "AgCl", "Ba2+", "BaSO4", "O", "O2-", "Hg2+", "N",
// "H", "I".
Species species(const QString& key);

// Draws a species with its origin at (x, y) mm, d0 mm to a base diameter.
// With minPt (points of the figure) every symbol is written at least that
// large, and a ball too small to hold it at that size is left without one.
void drawSpecies(Canvas& canvas, const Species& s, double x, double y, double d0,
                 bool symbols = true, double minPt = 0);

}  // namespace gendocs
