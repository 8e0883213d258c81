// Drawing surface and drawing helpers shared by all the pictures.
//
// Pictures are designed in nominal pixels of the standard screen (15 twips
// each). A Canvas maps that design space onto an image of the natural size the
// programs expect, at the configured density, so the same drawing serves the
// screen variants and stays crisp when projected.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QJsonObject>
#include <QPainter>
#include <QRectF>
#include <QVector>
#include <memory>

#include "tools/genpictures/Config.h"

namespace genpictures {

// Pixel count for a length in twips at the given density.
int pixelsFor(double twips, int dpi);
// Natural size in twips of a picture as the programs compute it.
QSizeF naturalTwips(const QImage& image);

class Canvas {
  public:
    // A picture whose natural size is `twips`; the design area is twips / 15 / variantScale
    // nominal pixels, so a variant is the standard design scaled by variantScale.
    Canvas(const Config& cfg, QSizeF twips, double variantScale, QColor background,
           bool alpha = false);
    // A picture of a fixed pixel size (the application icon) at the given density.
    Canvas(QSize pixels, QSizeF design, int dpi, QColor background, bool alpha);
    ~Canvas();

    QPainter& painter() { return *painter_; }
    QSizeF design() const { return design_; }
    QImage& image() { return image_; }
    void save(const QString& path, int jpegQuality);

  private:
    void begin(QColor background);
    QImage image_;
    QSizeF design_;
    int dpi_;
    std::unique_ptr<QPainter> painter_;
};

// A font of the configured families at `px` design pixels; narrow takes the narrow families.
QFont designFont(const Config& cfg, double px, bool bold = false, bool italic = false,
                 bool narrow = false);

// Chemical formula markup (see Markup.h) set on one baseline.
double formulaWidth(const QString& markup, const QFont& font);
void drawFormula(QPainter& p, QPointF baselineLeft, const QString& markup, const QFont& font);

// The operators of an equation, "+" and "->" (drawn as an arrow), centred
// vertically on axisY.
double operatorWidth(const QString& op, const QFont& font);
void drawOperator(QPainter& p, double left, double axisY, const QString& op, const QFont& font,
                  const QColor& colour);

// A circle as the simulator draws a particle: flat fill, thin border. With a
// second fill colour the right half takes it (a species coloured two ways).
void drawParticle(QPainter& p, QPointF centre, double diameter, const QColor& fill,
                  const QColor& border, const QColor& fill2 = QColor());

// One formula unit drawn as circles, laid out from a JSON description:
//   {"chain": ["O", "O"], "bond": 0.9}       centres (r1 + r2) * bond apart on a line
//   {"star": "N", "around": ["H", "H", "H"], "bond": 0.85, "angle": 90}
// Sizes are the species' diameters times `unit` design pixels, at least
// `minDiameter`, so the smallest atoms still show their fill inside the border.
struct PlacedParticle {
    QPointF centre;
    double diameter;
    const Species* species;
};
struct ParticleGroup {
    QVector<PlacedParticle> particles;
    QRectF bounds;
    void drawAt(QPainter& p, QPointF topLeft) const;
};
ParticleGroup layoutGroup(const Config& cfg, const QJsonObject& desc, double unit,
                          double minDiameter = 0);

// General reaction schemes such as "A + BC -> AC + B": every letter a circle in
// its colour with the letter inside, "+" and "->" as operators.
struct SchemeStyle {
    QMap<QChar, QColor> colours;
    double diameter;
    double bond;
    QFont letterFont;
    QFont operatorFont;
    QColor operatorColour;
};
double schemeWidth(const QString& scheme, const SchemeStyle& style);
void drawScheme(QPainter& p, QPointF leftCentre, const QString& scheme, const SchemeStyle& style);
SchemeStyle schemeStyle(const Config& cfg, const QJsonObject& desc);

// A small deterministic generator, so that every build draws the same picture.
class Random {
  public:
    explicit Random(quint64 seed) : state_(seed) {}
    double uniform();  // [0, 1)
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }

  private:
    quint64 state_;
};

}  // namespace genpictures
