// The simulator's title picture (a flask with particles, the program's name
// and the four types of reaction) and the application icon.
#include <QDir>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QtMath>

#include "tools/genpictures/Canvas.h"
#include "tools/genpictures/Pictures.h"

namespace genpictures {

namespace {

// The sizes in title.json divided by this give the units drawTitle works in. A width of 6000
// becomes 400 units for every variant, while the canvas gets the same 6000 times the variant's own
// scale.
constexpr double kTwips = 15;

// Only the number of elements is checked. An element that is not a number reads as 0, which for a
// width or height gives an empty box and no exception.
QRectF rectOf(const QJsonObject& o, const QString& key) {
    const QJsonArray a = array(o, key);
    if (a.size() != 4)
        throw ConfigError(QString("\"%1\" is not [x, y, w, h]").arg(key).toStdString());
    return {a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), a[3].toDouble()};
}

// An Erlenmeyer flask: straight neck, conical body, rounded foot.
QPainterPath flaskPath(const QRectF& box, double neck, double neckHeight) {
    // The foot's rounding grows with the width. In a box 100 wide r is 9, so the side ends 4.95
    // inside the left edge and 11.25 above the bottom, and the curve meets the base 13.5 from the
    // edge.
    const double cx = box.center().x(), r = box.width() * 0.09;
    QPainterPath path;
    path.moveTo(cx - neck / 2, box.top());
    path.lineTo(cx - neck / 2, box.top() + neckHeight);
    path.lineTo(box.left() + r * 0.55, box.bottom() - r * 1.25);
    // The control point lies a little outside the box to make the corner full. The curve itself
    // stays inside: its leftmost point is about 0.36 r from the edge.
    path.quadTo(box.left() - r * 0.1, box.bottom(), box.left() + r * 1.5, box.bottom());
    path.lineTo(box.right() - r * 1.5, box.bottom());
    path.quadTo(box.right() + r * 0.1, box.bottom(), box.right() - r * 0.55,
                box.bottom() - r * 1.25);
    path.lineTo(cx + neck / 2, box.top() + neckHeight);
    path.lineTo(cx + neck / 2, box.top());
    path.closeSubpath();
    return path;
}

// A particle with a little light on it, for the decorative pictures.
void drawBall(QPainter& p, QPointF c, double d, const QColor& colour, double borderWidth) {
    // The centre of the light is moved up and to the left. The gradient ends at 0.65 d, before the
    // far rim at about 0.77 d, so the lower right edge has the plain darker colour.
    QRadialGradient g(c - QPointF(d * 0.18, d * 0.2), d * 0.65);
    g.setColorAt(0, colour.lighter(165));
    g.setColorAt(0.45, colour);
    g.setColorAt(1, colour.darker(125));
    p.setBrush(g);
    p.setPen(QPen(QColor(0, 0, 255), borderWidth));
    // The ellipse is given by its radii, hence the halved diameter.
    p.drawEllipse(c, d / 2, d / 2);
}

// The room a drawn particle takes up. For a gas molecule it is one circle around both atoms.
struct Placed {
    QPointF centre;
    double radius;
};

// The margin is the gap between the two edges, not between the centres. Radii 5 and 4 with a
// margin of 2 need centres 11 apart, and exactly 11 is accepted. With nothing placed yet, any spot
// is free.
bool freeSpot(const QVector<Placed>& taken, QPointF c, double r, double margin) {
    for (const Placed& t : taken)
        if (QLineF(c, t.centre).length() < t.radius + r + margin) return false;
    return true;
}

// An approximate test: eight points of the rim, 45 degrees apart, must lie in the path. That is
// cheap enough for thousands of tries, and the callers enlarge r by the outline's width to leave
// some slack.
bool circleInside(const QPainterPath& path, QPointF c, double r) {
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        if (!path.contains(c + QPointF(std::cos(a), std::sin(a)) * r)) return false;
    }
    return true;
}

// A flask with liquid, dissolved particles, gas molecules above the liquid and
// bubbles leaving the neck. Shared by the title picture and the icon.
void drawFlask(QPainter& p, const Config& cfg, const QJsonObject& f, const QJsonObject& parts) {
    const QRectF box = rectOf(f, "box");
    const double neck = number(f, "neck"), neckHeight = number(f, "neckHeight");
    const double outlineWidth = number(f, "outlineWidth");
    const QPainterPath flask = flaskPath(box, neck, neckHeight);
    // The level is a fraction of the body below the neck, measured up from the foot. With the
    // bottom at 200, a height of 180, a neck of 60 and a level of 0.5, the surface is at 200 - 120
    // * 0.5 = 140.
    const double liquidTop = box.bottom() - (box.height() - neckHeight) * number(f, "liquidLevel");
    const QColor liquid = cfg.colour(member(f, "liquid"));
    const QColor surface = cfg.colour(member(f, "surface"));
    const QColor outline = cfg.colour(member(f, "outline"));

    // The sequence starts again from the seed on each call, so every scale and icon size shows the
    // same arrangement. An added, removed or reordered draw from rnd changes everything placed
    // after it.
    Random rnd(quint64(number(parts, "seed")));
    QVector<QColor> colours;
    for (const QJsonValue& c : array(parts, "colours")) colours << cfg.colour(c);
    const QJsonArray dr = array(parts, "diameter");
    const double dMin = dr[0].toDouble(), dMax = dr[1].toDouble();
    auto randomColour = [&] {
        // The remainder keeps the index in range even if the product reaches the number of
        // colours. The list must hold at least one colour, since the remainder divides by its
        // size.
        return colours[int(rnd.uniform() * colours.size()) % colours.size()];
    };

    p.setPen(Qt::NoPen);
    p.setBrush(cfg.colour(member(f, "glass")));
    p.drawPath(flask);

    // The clip holds for the contents and the highlights, up to the matching restore.
    p.save();
    p.setClipPath(flask);
    QPainterPath liquidPath;
    const double waveLength = box.width() / 3, amplitude = box.height() * 0.012;
    // The shape starts and ends 10 units beyond the box at the sides and below. Cutting it to the
    // flask then leaves just the wavy top as an edge of its own.
    liquidPath.moveTo(box.left() - 10, liquidTop);
    // Three full waves fit across the box, in straight steps of 2 units. In a box 90 wide a wave
    // is 30 long, so about 15 steps draw it.
    for (double x = box.left() - 10; x <= box.right() + 10; x += 2)
        liquidPath.lineTo(
            x, liquidTop + amplitude * std::sin((x - box.left()) / waveLength * 2 * M_PI));
    liquidPath.lineTo(box.right() + 10, box.bottom() + 10);
    liquidPath.lineTo(box.left() - 10, box.bottom() + 10);
    liquidPath.closeSubpath();
    // The liquid is cut to the flask as a path, not by the clip, so that the
    // scalable icon (whose writer keeps no clipping) looks the same.
    const QPainterPath inLiquid = flask.intersected(liquidPath);
    QLinearGradient lg(0, liquidTop, 0, box.bottom());
    lg.setColorAt(0, liquid);
    lg.setColorAt(1, liquid.darker(112));
    p.setBrush(lg);
    // This pen runs round the whole liquid. Along the glass the wider flask outline is drawn over
    // it later, which leaves the surface colour to be seen on the waterline.
    p.setPen(QPen(surface, outlineWidth * 0.6));
    p.drawPath(inLiquid);

    // Dissolved particles: random, not overlapping, wholly in the liquid.
    QVector<Placed> taken;
    const int wanted = int(number(parts, "inLiquid"));
    // Places are drawn at random and refused until enough fit. The limit on tries ends the loop
    // when the liquid is too full, and the picture then has fewer particles, without an error.
    for (int tries = 0; taken.size() < wanted && tries < 5000; ++tries) {
        const double d = rnd.uniform(dMin, dMax);
        const QPointF c(rnd.uniform(box.left(), box.right()), rnd.uniform(liquidTop, box.bottom()));
        // The outline's width is added so that no ball touches the line of the glass. The colour
        // is drawn from rnd after this test, so a refused place uses up no colour.
        if (!circleInside(inLiquid, c, d / 2 + outlineWidth) || !freeSpot(taken, c, d / 2, 2))
            continue;
        taken.append({c, d / 2});
        drawBall(p, c, d, randomColour(), outlineWidth * 0.3);
    }

    // Diatomic gas molecules above the liquid.
    const QPainterPath gas = flask.subtracted(liquidPath);
    const int molecules = int(number(parts, "gasMolecules"));
    int drawn = 0;
    for (int tries = 0; drawn < molecules && tries < 5000; ++tries) {
        const double d = rnd.uniform(dMin, dMax) * 0.8;
        // Half a turn covers every direction, because the two atoms are alike and swapping them
        // changes nothing.
        const double a = rnd.uniform(0, M_PI);
        // Each atom's centre is 0.42 d from the middle, so the atoms overlap. With d = 10 the
        // centres are 8.4 apart and the pair reaches 9.2 from the middle.
        const QPointF axis(std::cos(a) * d * 0.42, std::sin(a) * d * 0.42);
        const QPointF c(rnd.uniform(box.left(), box.right()),
                        rnd.uniform(box.top() + neckHeight * 1.1, liquidTop));
        if (!circleInside(gas, c - axis, d / 2 + outlineWidth) ||
            !circleInside(gas, c + axis, d / 2 + outlineWidth) || !freeSpot(taken, c, d, 2))
            continue;
        // The stored radius is d, a little more than the 0.92 d the pair reaches at any angle. The
        // list still holds the dissolved particles, so a molecule also keeps clear of those near
        // the surface.
        taken.append({c, d});
        const QColor colour = randomColour();
        drawBall(p, c - axis, d, colour, outlineWidth * 0.3);
        drawBall(p, c + axis, d, colour, outlineWidth * 0.3);
        ++drawn;
    }

    // Bubbles rising through the neck, larger as they rise.
    const int bubbles = int(number(parts, "bubbles"));
    for (int i = 0; i < bubbles; ++i) {
        // Runs from 0 for the lowest bubble to 1 for the highest. A single bubble gets 0, as the
        // divisor is never below 1.
        const double t = double(i) / std::max(1, bubbles - 1);
        // With dMin = 10 the diameters grow from 6 to 11, but a neck 20 wide holds them to 8.4.
        const double d = std::min(neck * 0.42, dMin * (0.6 + 0.5 * t));
        // The sine sways the bubbles from side to side, using at most 0.8 of the space left
        // between bubble and glass. The height goes from just under the neck to a fifth of the
        // neck's height below the mouth.
        const QPointF c(
            box.center().x() + std::sin(i * 2.1) * (neck / 2 - d / 2 - outlineWidth) * 0.8,
            box.top() + neckHeight * (1.05 - 0.85 * t));
        p.setBrush(QColor(255, 255, 255, 200));
        p.setPen(QPen(cfg.colour("sky"), outlineWidth * 0.35));
        p.drawEllipse(c, d / 2, d / 2);
    }

    // Light on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 190), outlineWidth * 1.3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(box.center().x() - neck * 0.28, box.top() + 6),
               QPointF(box.center().x() - neck * 0.28, box.top() + neckHeight * 0.9));
    p.drawLine(
        QPointF(box.left() + box.width() * 0.30, box.top() + neckHeight + box.height() * 0.08),
        QPointF(box.left() + box.width() * 0.13, box.bottom() - box.height() * 0.16));
    p.restore();

    // Drawn after the restore, since the clip would cut away the outer half of the line.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(flask);
    // The lip is centred on the top of the box and so rises above it. With an outline of 3 it goes
    // up 3.6, plus 1.5 for the pen, and the box in title.json needs that much room over it.
    const double rim = outlineWidth * 1.2;
    p.setBrush(cfg.colour(member(f, "glass")));
    p.drawRoundedRect(
        QRectF(box.center().x() - neck / 2 - rim, box.top() - rim, neck + 2 * rim, 2 * rim), rim,
        rim);
}

// Finds the family by its picture's file name and gives its name in the current language. Line
// breaks in the name become spaces, because here it is written and measured as one line.
QString familyName(const Config& cfg, const QJsonObject& reactions, const QString& file) {
    for (const QJsonValue& v : array(object(reactions, "families"), "pictures")) {
        const QJsonObject o = v.toObject();
        if (text(o, "file") == file) return cfg.words(text(o, "name")).replace('\n', ' ');
    }
    throw ConfigError(QString("title.json: unknown family %1").arg(file).toStdString());
}

// The same search as familyName, but the scheme is returned as it is stored, without translation.
QString familyScheme(const QJsonObject& reactions, const QString& file) {
    for (const QJsonValue& v : array(object(reactions, "families"), "pictures")) {
        const QJsonObject o = v.toObject();
        if (text(o, "file") == file) return text(o, "scheme");
    }
    throw ConfigError(QString("title.json: unknown family %1").arg(file).toStdString());
}

// Paints from back to front in design units, with area as the full picture. A text too wide for
// its place throws, so a long translation stops the run instead of being cut off.
void drawTitle(QPainter& p, const Config& cfg, const QJsonObject& desc, QSizeF area) {
    // A soft light behind the flask that fades into the window colour well
    // before the edges, so the picture has no visible border.
    const QColor background = cfg.colour(member(desc, "background"));
    // The glow reaches 0.46 of the width from the middle and ends 4 % short of each side. Beyond
    // its radius the gradient goes on with its last colour, which is the background.
    QRadialGradient glow(QPointF(area.width() / 2, area.height() * 0.45), area.width() * 0.46);
    glow.setColorAt(0, cfg.colour(member(desc, "glow")));
    glow.setColorAt(1, background);
    p.fillRect(QRectF(QPointF(0, 0), area), glow);

    const QJsonObject title = object(desc, "title");
    const QFont titleFont = designFont(cfg, number(title, "size"), true);
    QPainterPath name;
    // The name is made a path so that it can take a gradient, an outline and a shadow. It does not
    // go through cfg.words and is the same in every language.
    name.addText(0, 0, titleFont, text(title, "text"));
    const QRectF nb = name.boundingRect();
    // The path was laid out from a baseline at 0, so its box has an offset of its own that must be
    // taken off. In an area of 400, a name 300 wide starting at 2 moves by 50 - 2 = 48.
    name.translate((area.width() - nb.width()) / 2 - nb.left(), number(title, "top") - nb.top());
    const QJsonArray fill = array(title, "fill");
    // Measured after the move, since the gradient's ends are in the picture's coordinates.
    QLinearGradient tg(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
    tg.setColorAt(0, cfg.colour(fill[0]));
    tg.setColorAt(1, cfg.colour(fill[1]));
    p.setPen(Qt::NoPen);
    p.setBrush(cfg.colour(member(title, "shadow")));
    p.drawPath(name.translated(3, 3));
    p.setPen(QPen(cfg.colour(member(title, "outline")), 2));
    p.setBrush(tg);
    p.drawPath(name);

    const QJsonObject sub = object(desc, "subtitle");
    const QFont subFont = designFont(cfg, number(sub, "size"), true, true);
    const QFontMetricsF sm(subFont);
    const QString subText = cfg.words(text(sub, "text"));
    if (sm.horizontalAdvance(subText) > area.width())
        throw ConfigError("title.json: the subtitle is wider than the picture");
    p.setFont(subFont);
    p.setPen(cfg.colour(member(sub, "colour")));
    p.drawText(QPointF((area.width() - sm.horizontalAdvance(subText)) / 2,
                       number(sub, "top") + sm.ascent()),
               subText);

    drawFlask(p, cfg, object(desc, "flask"), object(desc, "particles"));

    // The four types of reaction, two by two, each with its general scheme.
    const QJsonObject types = object(desc, "types");
    const QJsonObject reactions = cfg.load("reactions.json");
    const QSizeF cell = size(types, "cell");
    const QFont nameFont = designFont(cfg, number(types, "nameSize"), true, true);
    const QFontMetricsF nm(nameFont);
    const SchemeStyle style = schemeStyle(cfg, object(types, "scheme"));
    const QJsonArray families = array(types, "families");
    const double left = (area.width() - 2 * cell.width()) / 2, top = number(types, "top");
    for (int i = 0; i < families.size(); ++i) {
        // Families fill the grid row by row: number 3 goes to the second column of the second row.
        const QRectF r(left + (i % 2) * cell.width(), top + (i / 2) * cell.height(), cell.width(),
                       cell.height());
        p.setPen(QPen(cfg.colour("sky"), 1.2));
        p.setBrush(QColor(255, 255, 255, 110));
        // The panel's height follows from the name and the scheme, not from the cell, so the rest
        // of the cell is the gap to the next row.
        p.drawRoundedRect(QRectF(r.left() + 6, r.top() - 5, r.width() - 12,
                                 nm.height() + style.diameter * 1.5 + 8),
                          10, 10);
        const QString label = familyName(cfg, reactions, families[i].toString());
        // The 12 is the panel's inset of 6 on either side.
        if (nm.horizontalAdvance(label) > cell.width() - 12)
            throw ConfigError("title.json: a reaction family's name is wider than its cell");
        const QString scheme = familyScheme(reactions, families[i].toString());
        p.setFont(nameFont);
        p.setPen(cfg.colour(member(types, "colour")));
        p.drawText(QPointF(r.center().x() - nm.horizontalAdvance(label) / 2, r.top() + nm.ascent()),
                   label);
        const double w = schemeWidth(scheme, style);
        if (w > cell.width())
            throw ConfigError("title.json: a reaction scheme is wider than its cell");
        // The point is halfway down the band of 1.5 diameters that the panel keeps under the name.
        drawScheme(p,
                   QPointF(r.center().x() - w / 2, r.top() + nm.height() + style.diameter * 0.75),
                   scheme, style);
    }
}

// The tile is drawn in fractions of side, but the flask has its box in the units of title.json.
// The side must therefore be the design size, and scaling to pixels is left to the painter's
// device.
void drawIcon(QPainter& p, const Config& cfg, const QJsonObject& icon, double side) {
    const QJsonArray bg = array(icon, "background");
    QLinearGradient g(0, 0, 0, side);
    g.setColorAt(0, cfg.colour(bg[0]));
    g.setColorAt(1, cfg.colour(bg[1]));
    const QRectF tile(side * 0.04, side * 0.04, side * 0.92, side * 0.92);
    p.setBrush(g);
    p.setPen(QPen(cfg.colour(member(icon, "frame")), side * 0.025));
    p.drawRoundedRect(tile, side * 0.18, side * 0.18);
    drawFlask(p, cfg, object(icon, "flask"), object(icon, "particles"));
}

}  // namespace

// Returns the names of the files written, without outDir. Any failure to read, draw or write
// leaves as an exception, and files already written stay.
QStringList makeTitlePictures(const Config& cfg, const QString& outDir) {
    const QJsonObject desc = cfg.load("title.json");
    const QSizeF twips = size(desc, "size");
    QStringList written;
    for (const QJsonValue& vv : array(desc, "variants")) {
        const QJsonObject variant = vv.toObject();
        const double scale = number(variant, "scale");
        Canvas c(cfg, twips * scale, scale, cfg.colour(member(desc, "background")));
        drawTitle(c.painter(), cfg, desc, twips / kTwips);
        const QString name = text(desc, "file") + text(variant, "suffix") + ".jpg";
        c.save(QDir(outDir).filePath(name), cfg.jpegQuality());
        written << name;
    }
    if (cfg.translated()) return written;  // the icon has no words

    // The application icon: one scalable drawing and the pixel sizes the
    // desktop asks for, all from the same design; their density does not matter.
    const QJsonObject icon = object(desc, "icon");
    const double design = number(icon, "design");
    const QString base = text(icon, "file");
    const QString svgName = base + ".svg";
    {
        QSvgGenerator svg;
        svg.setFileName(QDir(outDir).filePath(svgName));
        svg.setSize(QSize(int(design), int(design)));
        svg.setViewBox(QRectF(0, 0, design, design));
        svg.setTitle(base);
        // Declared after the generator, so it is destroyed first and ends the drawing while its
        // device still exists.
        QPainter p;
        if (!p.begin(&svg))
            throw ConfigError(QString("cannot write %1").arg(svgName).toStdString());
        p.setRenderHints(QPainter::Antialiasing);
        drawIcon(p, cfg, icon, design);
    }
    written << svgName;
    for (const QJsonValue& v : array(icon, "sizes")) {
        const int side = v.toInt();
        // The drawing keeps its design coordinates at every pixel size, and the area outside the
        // rounded tile stays transparent.
        Canvas c(QSize(side, side), QSizeF(design, design), 96, Qt::transparent, true);
        drawIcon(c.painter(), cfg, icon, design);
        const QString name = base + QString::number(side) + ".png";
        c.save(QDir(outDir).filePath(name), cfg.jpegQuality());
        written << name;
    }
    return written;
}

}  // namespace genpictures
