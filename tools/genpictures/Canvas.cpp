/*
 * Turns nominal design pixels into image pixels and supplies the drawing routines that work in
 * that design space. A Canvas sizes its image, opens a scaled painter on it, lets callers draw,
 * and ends the painter when the result is saved. Around it, formulas, operators, circles, particle
 * groups and reaction schemes are measured and drawn by paired functions; each pair must advance
 * by the same amounts, or centred and boxed content drifts. Fonts come from designFont, whose
 * point sizes fit the density begin() gives the image.
 */
#include "tools/genpictures/Canvas.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainterPath>
#include <QtMath>

#include "tools/genpictures/Markup.h"

namespace genpictures {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerNominalPixel = 15;
constexpr double kScriptScale = 0.64;

// Image densities are stored as whole dots per metre, so 96 dpi becomes 3780 and 192 dpi becomes
// 7559. Reading one back gives a value very slightly off the original dpi.
int dotsPerMeter(int dpi) {
    return qRound(dpi / 0.0254);
}

QFont scriptFont(const QFont& base) {
    QFont f(base);
    f.setPointSizeF(base.pointSizeF() * kScriptScale);
    return f;
}

// Baseline shift of a script run, as a fraction of the base font's pixel size.
double scriptShift(Script s, double px) {
    // The painter's y axis grows downwards, so a positive shift lowers the run and a negative one
    // raises it. For a 20 pixel font a subscript drops 4.4 pixels and a superscript rises 8.
    switch (s) {
        case Script::Sub:
            return 0.22 * px;
        case Script::Super:
            return -0.40 * px;
        case Script::Normal:
            break;
    }
    return 0;
}

// Inverse of the conversion in designFont: 9 points give back 12 design pixels. It relies on the
// font having been sized in points.
double pixelSize(const QFont& f) {
    return f.pointSizeF() * 96.0 / 72.0;
}

}  // namespace

int pixelsFor(double twips, int dpi) {
    return qRound(twips * dpi / kTwipsPerInch);
}

QSizeF naturalTwips(const QImage& image) {
    double dpi = image.dotsPerMeterX() * 0.0254;
    // An implausible density, such as 76 or 508 dpi, counts as 96. The horizontal density serves
    // both axes, so an image 192 pixels wide measures 1440 twips at 192 dpi and 2880 at the
    // fallback.
    if (dpi < 90 || dpi > 400) dpi = 96;
    return {image.width() * kTwipsPerInch / dpi, image.height() * kTwipsPerInch / dpi};
}

Canvas::Canvas(const Config& cfg, QSizeF twips, double variantScale, QColor background, bool alpha)
    : image_(pixelsFor(twips.width(), cfg.dpi()), pixelsFor(twips.height(), cfg.dpi()),
             alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32),
      design_(twips.width() / kTwipsPerNominalPixel / variantScale,
              twips.height() / kTwipsPerNominalPixel / variantScale),
      dpi_(cfg.dpi()) {
    begin(background);
}

// Here the pixel size is given directly, so dpi affects only the density written by save(), not
// the drawing.
Canvas::Canvas(QSize pixels, QSizeF design, int dpi, QColor background, bool alpha)
    : image_(pixels, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32),
      design_(design),
      dpi_(dpi) {
    begin(background);
}

// Members are destroyed in reverse order of declaration, so the painter goes before the image it
// paints on. Keep painter_ declared after image_.
Canvas::~Canvas() = default;

void Canvas::begin(QColor background) {
    // Fonts are sized in points against the 96 dpi the image keeps while it is
    // painted; the real density is written only when the file is saved.
    image_.setDotsPerMeterX(dotsPerMeter(96));
    image_.setDotsPerMeterY(dotsPerMeter(96));
    image_.fill(background);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                             QPainter::SmoothPixmapTransform);
    // The factors come from the rounded pixel counts rather than from the dpi, so the design area
    // fills the image exactly to its last row and column.
    painter_->scale(image_.width() / design_.width(), image_.height() / design_.height());
}

void Canvas::save(const QString& path, int jpegQuality) {
    // Painting must be finished before the pixels are written. After the first save the painter is
    // inactive, so nothing more can be drawn through painter(), but saving again under another
    // name still works.
    if (painter_->isActive()) painter_->end();
    // The final density goes on a copy, which leaves image_ at its 96 dpi painting density.
    QImage out = image_;
    out.setDotsPerMeterX(dotsPerMeter(dpi_));
    out.setDotsPerMeterY(dotsPerMeter(dpi_));
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && out.hasAlphaChannel()) out = out.convertToFormat(QImage::Format_RGB32);
    QImageWriter writer(path);
    if (suffix == "jpg") {
        writer.setQuality(jpegQuality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(out))
        throw ConfigError(
            QString("cannot write %1: %2").arg(path, writer.errorString()).toStdString());
}

QFont designFont(const Config& cfg, double px, bool bold, bool italic, bool narrow) {
    QFont f;
    // Families are tried in order, so a narrow font falls back to the ordinary families when none
    // of the narrow ones is installed.
    f.setFamilies(narrow ? cfg.narrowFonts() + cfg.fonts() : cfg.fonts());
    f.setPointSizeF(px * 72.0 / 96.0);
    f.setBold(bold);
    f.setItalic(italic);
    // Hinting fits glyphs to a pixel grid. Without it, widths measured in design pixels stay close
    // to those drawn under the painter's scale.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Adds up the advances of the runs exactly as drawFormula moves its x, so the result can be used
// to centre or box a formula.
double formulaWidth(const QString& markup, const QFont& font) {
    double w = 0;
    const QFontMetricsF normal(font), script(scriptFont(font));
    for (const Run& r : parseMarkup(markup))
        w += (r.script == Script::Normal ? normal : script).horizontalAdvance(r.text);
    return w;
}

// Sets the font for each run but not the pen, so the text takes the colour the caller has set. The
// painter is left with the font of the last run.
void drawFormula(QPainter& p, QPointF baselineLeft, const QString& markup, const QFont& font) {
    const QFont small = scriptFont(font);
    const QFontMetricsF normal(font), script(small);
    const double px = pixelSize(font);
    double x = baselineLeft.x();
    for (const Run& r : parseMarkup(markup)) {
        const bool isNormal = r.script == Script::Normal;
        p.setFont(isNormal ? font : small);
        p.drawText(QPointF(x, baselineLeft.y() + scriptShift(r.script, px)), r.text);
        x += (isNormal ? normal : script).horizontalAdvance(r.text);
    }
}

double operatorWidth(const QString& op, const QFont& font) {
    // The arrow is drawn as a shape, so its width is a fixed proportion of the font size: 30
    // pixels for a 20 pixel font.
    if (op == "->") return 1.5 * pixelSize(font);
    return QFontMetricsF(font).horizontalAdvance(op);
}

void drawOperator(QPainter& p, double left, double axisY, const QString& op, const QFont& font,
                  const QColor& colour) {
    if (op == "->") {
        const double px = pixelSize(font), len = operatorWidth(op, font);
        const double head = 0.36 * px, stroke = 0.09 * px;
        p.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::FlatCap));
        // The shaft stops short of the tip, where its blunt end would show, but runs into the head
        // so that no gap opens. With a 20 pixel font the head spans 21.36 to 30 from the left and
        // the shaft ends at 24.24.
        p.drawLine(QPointF(left + 0.05 * px, axisY), QPointF(left + len - head * 0.8, axisY));
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({QPointF(left + len, axisY),
                                 QPointF(left + len - head * 1.2, axisY - head * 0.55),
                                 QPointF(left + len - head * 1.2, axisY + head * 0.55)}));
        return;
    }
    // The ink rectangle is relative to the baseline. If the ink reaches from -12 to -2 its centre
    // is -7, and the baseline goes 7 below axisY, which puts the visible sign, not its line box,
    // on the axis.
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(op);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPointF(left, axisY - ink.center().y()), op);
}

void drawParticle(QPainter& p, QPointF centre, double diameter, const QColor& fill,
                  const QColor& border, const QColor& fill2) {
    const double r = diameter / 2;
    const QRectF box(centre.x() - r, centre.y() - r, diameter, diameter);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(box);
    if (fill2.isValid()) {
        p.setBrush(fill2);
        // Angles are in sixteenths of a degree, counter-clockwise from three o'clock: from the
        // bottom, through the right, to the top.
        p.drawPie(box, -90 * 16, 180 * 16);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(border, 1.0));
    // The outline is one pixel wide and centred on its path, so the path is inset by half a pixel
    // to keep the border within the diameter.
    p.drawEllipse(box.adjusted(0.5, 0.5, -0.5, -0.5));
}

void ParticleGroup::drawAt(QPainter& p, QPointF topLeft) const {
    const QPointF shift = topLeft - bounds.topLeft();
    for (const PlacedParticle& pp : particles)
        drawParticle(p, pp.centre + shift, pp.diameter, pp.species->fill, pp.species->border);
}

// Positions are relative; drawAt later moves the bounds to their place. The particles hold
// pointers to species inside cfg, so the group must not outlive it. When both keys are present,
// "chain" wins.
ParticleGroup layoutGroup(const Config& cfg, const QJsonObject& desc, double unit,
                          double minDiameter) {
    ParticleGroup g;
    const double bond = number(desc, "bond", 1.0);
    auto diameter = [&](const QString& key) {
        return std::max(minDiameter, cfg.species(key).diameter * unit);
    };
    auto add = [&](const QString& key, QPointF centre) {
        g.particles.append({centre, diameter(key), &cfg.species(key)});
    };
    if (desc.contains("chain")) {
        double x = 0, prevR = 0;
        bool first = true;
        for (const QJsonValue& v : array(desc, "chain")) {
            const double r = diameter(v.toString()) / 2;
            // The first circle starts at x = 0 with its left edge. Two circles of radius 7.4 with
            // bond 0.9 have centres at 7.4 and 20.72; a bond below 1 makes neighbours overlap.
            x = first ? r : x + (prevR + r) * bond;
            add(v.toString(), QPointF(x, 0));
            prevR = r;
            first = false;
        }
    } else if (desc.contains("star")) {
        const QString centreKey = text(desc, "star");
        const double rc = diameter(centreKey) / 2;
        // The centre is added first, and drawAt paints in list order, so the surrounding circles
        // cover it where they overlap.
        add(centreKey, QPointF(0, 0));
        const QJsonArray around = array(desc, "around");
        const double start = number(desc, "angle", 90);
        for (int i = 0; i < around.size(); ++i) {
            const double r = diameter(around[i].toString()) / 2;
            // With y growing downwards, 90 degrees points down and angles run clockwise. Three
            // neighbours starting at 90 sit below, upper left and upper right.
            const double a = qDegreesToRadians(start + 360.0 * i / around.size());
            add(around[i].toString(), QPointF(std::cos(a), std::sin(a)) * ((rc + r) * bond));
        }
    } else {
        throw ConfigError("a particle group needs \"chain\" or \"star\"");
    }
    for (const PlacedParticle& pp : g.particles) {
        const double r = pp.diameter / 2;
        g.bounds |= QRectF(pp.centre.x() - r, pp.centre.y() - r, pp.diameter, pp.diameter);
    }
    return g;
}

namespace {

// Only spaces separate tokens, so "A + B" has an operator while "A+B" would be one group of three
// circles.
QStringList schemeTokens(const QString& scheme) {
    return scheme.split(' ', Qt::SkipEmptyParts);
}

bool isOperator(const QString& token) {
    return token == "+" || token == "->";
}

constexpr double kOperatorPad = 0.25;  // of the circle diameter, each side of an operator

// Adjacent centres are diameter * bond apart, so two letters of diameter 30 with bond 0.9 take 57.
// Tokens are never empty, so letters is at least 1.
double groupWidth(int letters, const SchemeStyle& s) {
    return s.diameter + (letters - 1) * s.diameter * s.bond;
}

}  // namespace

double schemeWidth(const QString& scheme, const SchemeStyle& style) {
    double w = 0;
    for (const QString& t : schemeTokens(scheme)) {
        w += isOperator(t)
                 ? operatorWidth(t, style.operatorFont) + 2 * kOperatorPad * style.diameter
                 : groupWidth(int(t.size()), style);
    }
    return w;
}

void drawScheme(QPainter& p, QPointF leftCentre, const QString& scheme, const SchemeStyle& style) {
    const QFontMetricsF lm(style.letterFont);
    double x = leftCentre.x();
    const double y = leftCentre.y();
    for (const QString& t : schemeTokens(scheme)) {
        if (isOperator(t)) {
            x += kOperatorPad * style.diameter;
            drawOperator(p, x, y, t, style.operatorFont, style.operatorColour);
            // Together with the pad added before drawing, this matches what schemeWidth counts for
            // an operator.
            x += operatorWidth(t, style.operatorFont) + kOperatorPad * style.diameter;
            continue;
        }
        for (int i = 0; i < t.size(); ++i) {
            const QColor fill = style.colours.value(t[i], Qt::gray);
            const QPointF c(x + style.diameter / 2 + i * style.diameter * style.bond, y);
            drawParticle(p, c, style.diameter, fill, QColor(0, 0, 255));
            p.setFont(style.letterFont);
            // Lightness runs from 0 to 255. A dark blue such as (0, 0, 192) has 96 and gets a
            // white letter; lighter fills get a black one.
            p.setPen(fill.lightness() < 110 ? Qt::white : Qt::black);
            const QString letter(t[i]);
            // Centres the line box on the circle: with ascent 20 and descent 5 the baseline lies
            // 7.5 below the centre.
            p.drawText(QPointF(c.x() - lm.horizontalAdvance(letter) / 2,
                               c.y() + (lm.ascent() - lm.descent()) / 2),
                       letter);
        }
        x += groupWidth(int(t.size()), style);
    }
}

SchemeStyle schemeStyle(const Config& cfg, const QJsonObject& desc) {
    SchemeStyle s;
    const QJsonObject letters = object(desc, "letters");
    for (auto it = letters.begin(); it != letters.end(); ++it)
        s.colours[it.key().at(0)] = cfg.colour(it.value());
    // Sizes and the operator colour have no defaults and raise ConfigError when absent; only
    // "narrow" may be left out, which means false.
    s.diameter = number(desc, "diameter");
    s.bond = number(desc, "bond");
    const bool narrow = desc.value("narrow").toBool();
    s.letterFont = designFont(cfg, number(desc, "letterSize"), true, false, narrow);
    s.operatorFont = designFont(cfg, number(desc, "operatorSize"), true, false, narrow);
    s.operatorColour = cfg.colour(member(desc, "operatorColour"));
    return s;
}

// Each call advances the state, so the sequence depends on the seed and on the number and order of
// calls. An extra call shifts every later value. The unsigned arithmetic wraps modulo 2^64 by
// definition.
double Random::uniform() {
    // splitmix64: small, fast and the same on every platform.
    quint64 z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // A double holds 53 bits exactly, so the top 53 are kept. The largest result is (2^53 - 1) /
    // 2^53, still below 1.
    return double(z >> 11) / double(1ull << 53);
}

}  // namespace genpictures
