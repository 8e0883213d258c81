// Pictures of the launcher's title window: the water texture, the pointer of
// the clickable title and the two information pictures.
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextDocument>
#include <QtMath>

#include "tools/genpictures/Canvas.h"
#include "tools/genpictures/Markup.h"
#include "tools/genpictures/Pictures.h"

namespace genpictures {

namespace {

// One design pixel is 15 twips. Canvas takes its size in twips, so sizes described in design
// pixels are multiplied by this, while the information pictures, described in twips, are divided
// by it before layout.
constexpr double kTwips = 15;

// One cosine of a periodic field: kx and ky are whole periods across the width and the height, and
// phase is in radians. They must stay integers, or the opposite edges of the texture no longer
// meet.
struct Wave {
    int kx, ky;
    double amplitude, phase;
};

QVector<Wave> randomWaves(Random& rnd, int count, int maxFrequency) {
    QVector<Wave> waves;
    // Flooring a draw between -max and max + 1 gives a whole number from -max to max: with 2, a
    // draw of 2.7 gives 2 and one of -1.3 gives -2. maxFrequency must be at least 1, since with 0
    // each pair would be the skipped one and the loop would not end.
    while (waves.size() < count) {
        const int kx = int(std::floor(rnd.uniform(-maxFrequency, maxFrequency + 1)));
        const int ky = int(std::floor(rnd.uniform(-maxFrequency, maxFrequency + 1)));
        // A wave without periods is a constant, and its amplitude below would divide by zero.
        if (kx == 0 && ky == 0) continue;
        waves.append({kx, ky, 1.0 / std::hypot(kx, ky), rnd.uniform(0, 2 * M_PI)});
    }
    return waves;
}

// The mean of the cosines weighted by amplitude, so the result stays within -1 and 1 however many
// waves there are. The list must not be empty, as norm would then be 0.
double field(const QVector<Wave>& waves, double u, double v) {
    double f = 0, norm = 0;
    for (const Wave& w : waves) {
        f += w.amplitude * std::cos(2 * M_PI * (w.kx * u + w.ky * v) + w.phase);
        norm += w.amplitude;
    }
    return f / norm;
}

// Caustic-like light on water. Every wave and the domain warp have whole
// numbers of periods across the picture, so the picture tiles without seams.
void makeTexture(const Config& cfg, const QJsonObject& desc, const QString& path) {
    const QSizeF design = size(desc, "size");
    Canvas c(cfg, design * kTwips, 1.0, Qt::white);
    QImage& img = c.image();
    // The pixels are written straight into the image from here on, so the painter has to let go of
    // it first.
    c.painter().end();

    Random rnd(quint64(number(desc, "seed")));
    const int count = int(number(desc, "waves")), maxK = int(number(desc, "maxFrequency"));
    // All four sets draw from one generator, so their order is part of the picture: swapping them
    // or adding a draw in between changes the texture for the same seed.
    const QVector<Wave> layer1 = randomWaves(rnd, count, maxK);
    const QVector<Wave> layer2 = randomWaves(rnd, count, maxK);
    const QVector<Wave> warpU = randomWaves(rnd, 3, 2), warpV = randomWaves(rnd, 3, 2);
    const double warp = number(desc, "warp"), sharp = number(desc, "sharpness");
    const QColor deep = cfg.colour(member(desc, "deep")), light = cfg.colour(member(desc, "light"));

    for (int y = 0; y < img.height(); ++y) {
        // The cast needs an image with 32 bits per pixel.
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        // Divided by the height, not by the height minus one: v = 1 is the first row of the next
        // tile, and reaching it here would show that row twice at the seam.
        const double v = double(y) / img.height();
        for (int x = 0; x < img.width(); ++x) {
            const double u = double(x) / img.width();
            // The shift is itself periodic, so moving u by 1 moves wu by exactly 1 and the layers
            // sampled there still repeat.
            const double wu = u + warp * field(warpU, u, v), wv = v + warp * field(warpV, u, v);
            const double f1 = field(layer1, wu, wv), f2 = field(layer2, wu, wv);
            // Each term peaks where its field crosses zero and falls off on both sides, which
            // draws thin bright lines. With sharpness 1, a field of 0.1 gives exp(-0.6), about
            // 0.55; with 2 it gives about 0.30. The second layer reaches 0.7 at most, so its lines
            // are fainter.
            const double caustic = std::max(std::exp(-sharp * std::abs(f1) * 6),
                                            0.7 * std::exp(-sharp * std::abs(f2) * 6));
            // The share of the light colour. On a line of the first layer it is 0.35 + 0.55 =
            // 0.90; at f1 = -1 with hardly any caustic it is about 0.10. The clamp keeps each
            // channel between the two colours.
            const double t = std::clamp(0.35 + 0.25 * f1 + 0.55 * caustic, 0.0, 1.0);
            line[x] = qRgb(int(deep.red() + (light.red() - deep.red()) * t),
                           int(deep.green() + (light.green() - deep.green()) * t),
                           int(deep.blue() + (light.blue() - deep.blue()) * t));
        }
    }
    c.save(path, cfg.jpegQuality());
}

// An arrow pointer with a small molecule at its tail; the hotspot is the tip.
void makePointer(const Config& cfg, const QJsonObject& desc, const QString& path) {
    const QSizeF design = size(desc, "size");
    const QJsonArray hot = array(desc, "hotspot");
    const QPointF tip(hot[0].toDouble(), hot[1].toDouble());
    Canvas c(cfg, design * kTwips, 1.0, Qt::transparent, true);
    QPainter& p = c.painter();

    // The shapes below are laid out on a grid 32 units high, so a picture 64 high has s = 2.
    const double s = design.height() / 32;
    QPolygonF arrow;
    // The first point is the origin, which puts the arrow's tip exactly on the hotspot; the others
    // are offsets from it.
    for (const QPointF& pt : {QPointF(0, 0), QPointF(0, 22), QPointF(5.5, 17), QPointF(9.5, 26),
                              QPointF(13, 24.5), QPointF(9, 15.8), QPointF(16.5, 15.8)})
        arrow << tip + pt * s;

    p.setPen(Qt::NoPen);
    p.setBrush(cfg.colour(member(desc, "shadow")));
    // The shadow goes first so that the arrow covers it. translated() returns a copy, so arrow
    // itself stays on the hotspot.
    p.drawPolygon(arrow.translated(1.2 * s, 1.2 * s));
    p.setPen(QPen(cfg.colour(member(desc, "outline")), 1.6 * s, Qt::SolidLine, Qt::SquareCap,
                  Qt::MiterJoin));
    p.setBrush(cfg.colour(member(desc, "fill")));
    p.drawPolygon(arrow);

    const QJsonArray atoms = array(desc, "atoms");
    // Offsets from the tip, in grid units. The left atom spans -7 to 1 around this centre and the
    // right one -1 to 8, so they overlap by 2 units and the right one, drawn last, lies on top.
    // The right edge is 29 units from the tip.
    const QPointF centre(tip.x() + 21 * s, tip.y() + 25 * s);
    drawParticle(p, centre - QPointF(3 * s, 0), 8 * s, cfg.colour(atoms[0]), cfg.colour("border"));
    drawParticle(p, centre + QPointF(3.5 * s, 0), 9 * s, cfg.colour(atoms[1]),
                 cfg.colour("border"));
    c.save(path, cfg.jpegQuality());
}

// Lays out the prose at the largest text size, from the preferred one down to
// the smallest allowed, that fits the space left for it.
void layoutProse(QTextDocument& doc, const Config& cfg, const QJsonObject& info, const Prose& prose,
                 const QString& align, QColor ink, QSizeF room) {
    // The first size that fits is the largest, because the sizes are tried downwards. On return
    // doc is laid out at that size and ready to draw.
    for (double px = number(info, "textSize"); px >= number(info, "minTextSize"); px -= 0.25) {
        // Headings shrink in proportion: with text 16 and heading 20, a text size of 12 gives
        // headings of 15.
        const double headingPx = number(info, "headingSize") * px / number(info, "textSize");
        doc.setDefaultFont(designFont(cfg, px));
        doc.setDocumentMargin(0);
        // This has to be set before setHtml(), because a default style sheet does not touch text
        // already in the document. Margins follow the text size, and the heading size is turned
        // from pixels into points by 0.75, as at 96 dots per inch.
        doc.setDefaultStyleSheet(
            QString(
                "body { color: %1; }"
                "p { margin-top: 0px; margin-bottom: %2px; }"
                "h2 { font-size: %3pt; font-weight: bold; margin-top: %4px; margin-bottom: %5px; }"
                "ul { margin-top: 0px; margin-bottom: 0px; -qt-list-indent: 1; }"
                "li { margin-bottom: %2px; }")
                .arg(ink.name())
                .arg(px * 0.45)
                .arg(headingPx * 0.75)
                .arg(px * 0.5)
                .arg(px * 0.25));
        doc.setIndentWidth(px * 1.1);
        doc.setHtml("<body><div align=\"" + align + "\">" + prose.html + "</div></body>");
        doc.setTextWidth(room.width());
        // Only the height needs testing, as the text has been wrapped to the width of the room.
        if (doc.size().height() <= room.height()) return;
    }
    throw ConfigError(
        QString("the text of \"%1\" does not fit its picture").arg(prose.title).toStdString());
}

void makeInformation(const Config& cfg, const QJsonObject& info, const QJsonObject& pic,
                     const QString& outDir, QStringList& written) {
    const QSizeF twips = size(pic, "size");
    const QSizeF area = twips / kTwips;
    const Prose prose = parseProse(cfg.readText(text(pic, "text")));
    const double margin = number(info, "margin");
    // The title at its size, or smaller where a language's is too long for the banner.
    QFont titleFont = designFont(cfg, number(info, "titleSize"), true);
    for (double px = number(info, "titleSize");
         QFontMetricsF(titleFont).horizontalAdvance(prose.title) > area.width() - 2 * margin;
         px -= 0.25) {
        // The title may shrink as far as the heading size, but not below it.
        if (px < number(info, "headingSize"))
            throw ConfigError(QString("the title \"%1\" does not fit its picture")
                                  .arg(prose.title)
                                  .toStdString());
        titleFont = designFont(cfg, px, true);
    }
    const QFontMetricsF tm(titleFont);
    // The banner follows the title's final size, so a title made smaller leaves more room for the
    // prose.
    const double bannerHeight = tm.height() * 1.6;
    const QColor ink = cfg.colour(member(info, "textColour"));

    // The bottom strip stays free: the launcher puts its "Tancar" button there.
    const QSizeF room(area.width() - 2 * margin,
                      area.height() - bannerHeight - margin - number(info, "reserveBottom"));

    for (const QJsonValue& vv : array(info, "variants")) {
        const QJsonObject variant = vv.toObject();
        const double scale = number(variant, "scale");
        Canvas c(cfg, twips * scale, scale, cfg.colour(member(info, "background")));
        QPainter& p = c.painter();

        QTextDocument doc;
        // Text is then measured for the image it will be painted on, so line breaks and heights
        // agree with the drawing. It must come before layoutProse().
        doc.documentLayout()->setPaintDevice(&c.image());
        layoutProse(doc, cfg, info, prose, text(pic, "align"), ink, room);

        const double frame = 3;
        p.setPen(Qt::NoPen);
        p.setBrush(cfg.colour(member(info, "banner")));
        p.drawRect(QRectF(0, 0, area.width(), bannerHeight));
        p.setFont(titleFont);
        p.setPen(cfg.colour(member(info, "titleColour")));
        // The baseline that centres the text in the banner: with height 32, ascent 16 and descent
        // 4 it is 22, leaving 6 above and 6 below.
        p.drawText(QPointF((area.width() - tm.horizontalAdvance(prose.title)) / 2,
                           (bannerHeight + tm.ascent() - tm.descent()) / 2),
                   prose.title);
        p.setPen(QPen(cfg.colour(member(info, "frame")), frame));
        p.setBrush(Qt::NoBrush);
        // A pen is centred on its line, so the rectangle is inset by half the frame to keep the
        // full 3 pixels inside the picture.
        p.drawRect(QRectF(frame / 2, frame / 2, area.width() - frame, area.height() - frame));
        p.drawLine(QPointF(0, bannerHeight), QPointF(area.width(), bannerHeight));

        p.save();
        // The document draws from its own origin. Starting at 0.8 of the margin, where room
        // counted a whole one, leaves the rest above the reserved strip: 4 pixels for a margin of
        // 20.
        p.translate(margin, bannerHeight + margin * 0.8);
        doc.drawContents(&p);
        p.restore();

        const QString name = text(pic, "file") + text(variant, "suffix") + ".jpg";
        c.save(QDir(outDir).filePath(name), cfg.jpegQuality());
        written << name;
    }
}

}  // namespace

// The information pictures come first because they alone depend on the language, so a translated
// run can stop after them. The names returned are without outDir.
QStringList makeLauncherPictures(const Config& cfg, const QString& outDir) {
    const QJsonObject desc = cfg.load("launcher.json");
    QStringList written;
    const QJsonObject info = object(desc, "info");
    for (const QJsonValue& v : array(info, "pictures"))
        makeInformation(cfg, info, v.toObject(), outDir, written);
    if (cfg.translated()) return written;  // the texture and the pointer have no words
    const QJsonObject texture = object(desc, "texture");
    makeTexture(cfg, texture, QDir(outDir).filePath(text(texture, "file")));
    written << text(texture, "file");
    const QJsonObject pointer = object(desc, "pointer");
    makePointer(cfg, pointer, QDir(outDir).filePath(text(pointer, "file")));
    written << text(pointer, "file");
    return written;
}

}  // namespace genpictures
