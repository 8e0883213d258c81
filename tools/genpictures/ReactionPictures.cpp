// Pictures of the simulator's reaction screens: the legend pieces, the family
// and equation pictures above the container, and the chart of particle sizes.
#include <QDir>
#include <QFontMetricsF>

#include "tools/genpictures/Canvas.h"
#include "tools/genpictures/Markup.h"
#include "tools/genpictures/Pictures.h"

namespace genpictures {

namespace {

constexpr double kTwips = 15;  // twips per design pixel

QString fileIn(const QString& dir, const QString& name) {
    return QDir(dir).filePath(name);
}

// Does not return: the code after each check relies on the condition having held.
void fail(const QString& what) {
    throw ConfigError(what.toStdString());
}

}  // namespace

// Draws one bitmap for each entry of "pieces": the key names the file and the value is the markup
// to draw.
QStringList makeLegendPieces(const Config& cfg, const QString& outDir) {
    if (cfg.translated()) return {};  // symbols and charges only, the same in every language
    const QJsonObject desc = cfg.load("legend.json");
    // The height is described in twips, whereas the paddings and the baseline are already design
    // pixels.
    const double height = number(desc, "height") / kTwips;
    const QColor background = cfg.colour(member(desc, "background"));
    const QColor ink = cfg.colour(member(desc, "colour"));
    const QFont font =
        designFont(cfg, number(desc, "size"), true, false, desc.value("narrow").toBool());
    // Measured from the top edge and shared by all the pieces, so a charge set beside a symbol
    // lines up with it.
    const double baseline = number(desc, "baseline");
    const QJsonArray symbolPad = array(desc, "symbolPadding"),
                     chargePad = array(desc, "chargePadding");

    QStringList written;
    const QJsonObject pieces = object(desc, "pieces");
    for (auto it = pieces.begin(); it != pieces.end(); ++it) {
        const QString markup = it.value().toString();
        // A piece that begins with a superscript is taken as a charge and gets its own padding.
        const bool charge = markup.startsWith('^');
        // The left and right padding. With 1 and 2 around a formula 13.3 wide, the picture is 17
        // wide; the drawing starts at the left padding, so the 0.7 gained by rounding falls on the
        // right.
        const QJsonArray& pad = charge ? chargePad : symbolPad;
        // Whole design pixels keep the charge's left edge on the pixel grid of the symbol.
        const double width =
            std::ceil(pad[0].toDouble() + formulaWidth(markup, font) + pad[1].toDouble());
        Canvas c(cfg, QSizeF(width * kTwips, height * kTwips), 1.0, background);
        c.painter().setPen(ink);
        drawFormula(c.painter(), QPointF(pad[0].toDouble(), baseline), markup, font);
        const QString name = it.key() + ".bmp";
        c.save(fileIn(outDir, name), cfg.jpegQuality());
        written << name;
    }
    return written;
}

namespace {

// One term of an equation: coefficient and formula below, its particles above.
struct Term {
    // Formula markup, with the coefficient in front when it is above 1.
    QString label;
    // One group for each unit of the coefficient, all from the same layout.
    QVector<ParticleGroup> copies;
    // Width of all the copies with the gaps between them, in design pixels.
    double particlesWidth = 0;
    double textWidth = 0;
};

// The tallest group of the whole equation, or 0 when there is none; the particles of all terms are
// centred on a band of this height.
double maxParticleHeight(const QVector<Term>& terms) {
    double h = 0;
    for (const Term& t : terms)
        for (const ParticleGroup& g : t.copies) h = std::max(h, g.bounds.height());
    return h;
}

// `widest`: the width of each family's widest equation, in design pixels.
QStringList makeFamilies(const Config& cfg, const QJsonObject& all, const QString& outDir,
                         const QMap<QString, double>& widest) {
    // `widest` must be filled by makeEquations() before this runs, as the space for each name is
    // what the equations leave.
    const QJsonObject desc = object(all, "families");
    const double height = number(all, "height") / kTwips;
    const QColor background = cfg.colour(member(all, "background"));
    const QColor ink = cfg.colour(member(all, "textColour"));
    const bool narrow = desc.value("narrow").toBool();
    const QFont font = designFont(cfg, number(desc, "nameSize"), true, true, narrow);
    const SchemeStyle style = schemeStyle(cfg, object(desc, "scheme"));
    const double gap = number(desc, "gap"), margin = number(desc, "margin");
    const double room = number(desc, "room") / kTwips;
    // Lines are measured one by one, because a name may be broken over several and the widest
    // decides.
    auto widestLine = [](const QStringList& lines, const QFont& f) {
        double w = 0;
        for (const QString& l : lines) w = std::max(w, QFontMetricsF(f).horizontalAdvance(l));
        return w;
    };

    QStringList written;
    for (const QJsonValue& v : array(desc, "pictures")) {
        const QJsonObject pic = v.toObject();
        const QStringList lines = cfg.words(text(pic, "name")).split('\n');
        const QString scheme = text(pic, "scheme");
        // Beside the widest equation of its family the picture keeps within
        // the room; a name too long for it has its letters condensed.
        QFont nameFont = font;
        double nameWidth = widestLine(lines, nameFont);
        // All that the picture holds besides the name. The equations' "family" has to match this
        // picture's "file"; a family without equations counts as 0 wide and leaves the whole room.
        // With room 400, an equation 290 wide and 40 fixed, the name gets 400 - 290 - 1 - 40 = 69.
        const double fixed = margin + gap + schemeWidth(scheme, style) + margin;
        // (one design pixel spare for the rounding of the density)
        const double nameRoom = std::floor(room - widest.value(text(pic, "file"))) - 1 - fixed;
        if (nameWidth > nameRoom) {
            // The first guess is proportional: a name 80 wide in a room of 69 starts at 86
            // percent. Condensed letters need not shrink exactly in proportion, so the name is
            // measured again and the stretch lowered until it fits.
            int stretch = int(std::floor(100 * nameRoom / nameWidth));
            for (; stretch >= 85; --stretch) {
                nameFont.setStretch(stretch);
                nameWidth = widestLine(lines, nameFont);
                if (nameWidth <= nameRoom) break;
            }
            // Reached with less than 85 when no permitted stretch was enough, or when the first
            // guess was already too low and the loop never ran.
            if (stretch < 85)
                fail(text(pic, "file") + ": the name \"" + lines.join(' ') +
                     "\" is too long for the room beside its equations");
        }
        // Taken from nameFont after any condensing, so the placing uses the font that is drawn.
        const QFontMetricsF fm(nameFont);
        const double width =
            std::ceil(margin + nameWidth + gap + schemeWidth(scheme, style) + margin);
        // The lines centred by their capitals; accents and descenders have the margin.
        const double block = (lines.size() - 1) * fm.lineSpacing() + fm.capHeight();
        if (block + fm.descent() > height || style.diameter > height)
            fail(text(pic, "file") + ": the scheme does not fit the picture height");

        Canvas c(cfg, QSizeF(width * kTwips, height * kTwips), 1.0, background);
        QPainter& p = c.painter();
        p.setFont(nameFont);
        p.setPen(ink);
        const double firstBaseline = (height - block) / 2 + fm.capHeight();
        for (int i = 0; i < lines.size(); ++i)
            p.drawText(QPointF(margin, firstBaseline + i * fm.lineSpacing()), lines[i]);
        drawScheme(p, QPointF(margin + nameWidth + gap, height / 2), scheme, style);
        const QString name = text(pic, "file") + ".bmp";
        c.save(fileIn(outDir, name), cfg.jpegQuality());
        written << name;
    }
    return written;
}

// Draws the equations into outDir (none when it is empty) and notes in
// `widest` the width of each family's widest one, in design pixels.
QStringList makeEquations(const Config& cfg, const QJsonObject& all, const QString& outDir,
                          QMap<QString, double>& widest) {
    // Each equation is laid out completely, then drawn, then measured into `widest`. That last
    // step does not depend on outDir, so a run that saves nothing still gives makeFamilies() its
    // widths.
    const QJsonObject desc = object(all, "equations");
    const double height = number(all, "height") / kTwips;
    const QColor background = cfg.colour(member(all, "background"));
    const QColor ink = cfg.colour(member(all, "textColour"));
    const double unit = number(desc, "unit");
    const bool narrow = desc.value("narrow").toBool();
    const QFont formulaFont = designFont(cfg, number(desc, "formulaSize"), true, false, narrow);
    const QFont operatorFont = designFont(cfg, number(desc, "operatorSize"), true, false, narrow);
    const double minDiameter = number(desc, "minDiameter", 0);
    const double margin = number(desc, "margin"), termGap = number(desc, "termGap");
    const double copyGap = number(desc, "copyGap"), top = number(desc, "top");
    const QFontMetricsF fm(formulaFont);

    QStringList written;
    for (const QJsonValue& v : array(desc, "pictures")) {
        const QJsonObject pic = v.toObject();
        const QString file = text(pic, "file");

        // Lay the terms out first: the picture is as wide as they need.
        QVector<Term> terms;
        QVector<QString> operators;  // operators[i] stands before terms[i + 1]
        for (const QJsonValue& tv : array(pic, "terms")) {
            // In the list of terms a plain string is an operator and an object is a term.
            if (tv.isString()) {
                operators << tv.toString();
                continue;
            }
            const QJsonObject to = tv.toObject();
            const int coefficient = int(number(to, "coefficient", 1));
            Term t;
            // A coefficient of 1 is not written; 3 gives "3 H_2O", where the leading digit has no
            // mark and so stays at normal size.
            t.label = (coefficient > 1 ? QString::number(coefficient) + " " : QString()) +
                      text(to, "formula");
            const ParticleGroup g = layoutGroup(cfg, object(to, "particles"), unit, minDiameter);
            for (int i = 0; i < coefficient; ++i) t.copies << g;
            // Three copies 20 wide with gaps of 4 take 3 * 20 + 2 * 4 = 68.
            t.particlesWidth = coefficient * g.bounds.width() + (coefficient - 1) * copyGap;
            t.textWidth = formulaWidth(t.label, formulaFont);
            terms << t;
        }
        // An empty list fails here too, since 0 is not -1, so terms[0] and terms.last() exist
        // below.
        if (operators.size() != terms.size() - 1)
            fail(file + ": terms and operators do not alternate");

        const double particlesHeight = maxParticleHeight(terms);
        // Below the baseline only the subscripts reach, above it the capitals.
        const double px = formulaFont.pointSizeF() * 96.0 / 72.0;
        // Subscripts get 0.24 of the font size, turned from points into pixels at 96 dots per
        // inch, plus half a pixel. A 12 point font is 16 pixels, so with a height of 50 the
        // baseline is at 50 - 3.84 - 0.5 = 45.66.
        const double textBaseline = height - 0.24 * px - 0.5;
        // At least one pixel must stay free between the particles and the capitals.
        if (top + particlesHeight > textBaseline - fm.capHeight() - 1)
            fail(file +
                 QString(": the particles (%1 high) and the formula (capitals from %2) do not "
                         "fit the picture height")
                     .arg(top + particlesHeight)
                     .arg(textBaseline - fm.capHeight()));
        // Groups of different heights share this centre line; the tallest one starts at top.
        const double particlesCentre = top + particlesHeight / 2;

        // The formulas and operators read as one evenly spaced line; where the
        // particles above two neighbouring terms need more room, the operator
        // between them gets it on both sides.
        QVector<double> centres{margin + std::max(terms[0].textWidth, terms[0].particlesWidth) / 2};
        // The first centre lets the wider of text and particles begin at the margin. Each later
        // one is reckoned from the centre before it.
        QVector<double> operatorLefts;
        for (int i = 1; i < terms.size(); ++i) {
            const Term &a = terms[i - 1], &b = terms[i];
            const double opWidth = operatorWidth(operators[i - 1], operatorFont);
            // Example: texts 30 and 20 wide, an operator of 10 and a gap of 5 put the centres 15 +
            // 10 + 10 + 10 = 45 apart. Particles 60 and 40 wide need 50 + 10 = 60, so extra is 15.
            // The operator then starts 15 + 5 + 7.5 = 27.5 after the first centre and has 12.5
            // free on each side.
            const double byText = a.textWidth / 2 + 2 * termGap + opWidth + b.textWidth / 2;
            const double byParticles = (a.particlesWidth + b.particlesWidth) / 2 + 2 * termGap;
            const double extra = std::max(0.0, byParticles - byText);
            // Must come before the next centre is added, because centres.last() still has to be
            // the left-hand term.
            operatorLefts << centres.last() + a.textWidth / 2 + termGap + extra / 2;
            centres << centres.last() + byText + extra;
        }
        const double width =
            std::ceil(centres.last() +
                      std::max(terms.last().textWidth, terms.last().particlesWidth) / 2 + margin);

        Canvas c(cfg, QSizeF(width * kTwips, height * kTwips), 1.0, background);
        QPainter& p = c.painter();
        // Operators are placed around half the height of a small x, above the common baseline.
        const double axis = textBaseline - fm.xHeight() / 2;
        for (int i = 0; i < terms.size(); ++i) {
            const Term& t = terms[i];
            double gx = centres[i] - t.particlesWidth / 2;
            for (const ParticleGroup& g : t.copies) {
                // Placed by the group's top left corner, so half its height is taken off to centre
                // it.
                g.drawAt(p, QPointF(gx, particlesCentre - g.bounds.height() / 2));
                gx += g.bounds.width() + copyGap;
            }
            // Set again for each term, because the particles just drawn share this painter and may
            // have left another pen.
            p.setPen(ink);
            drawFormula(p, QPointF(centres[i] - t.textWidth / 2, textBaseline), t.label,
                        formulaFont);
            if (i < operators.size())
                drawOperator(p, operatorLefts[i], axis, operators[i], operatorFont, ink);
        }
        // A family met for the first time is inserted with 0, so its first equation sets the width
        // and later ones can only raise it.
        double& w = widest[text(pic, "family")];
        w = std::max(w, width);
        // Skips only the saving; the width has to be noted above first.
        if (outDir.isEmpty()) continue;
        const QString name = file + ".bmp";
        c.save(fileIn(outDir, name), cfg.jpegQuality());
        written << name;
    }
    return written;
}

}  // namespace

QStringList makeReactionPictures(const Config& cfg, const QString& outDir) {
    const QJsonObject all = cfg.load("reactions.json");
    // The equations are formulas only, the same in every language: they are
    // drawn once, but measured for every language's family names.
    QMap<QString, double> widest;
    // The equations have to run first because makeFamilies() reads `widest`, although the family
    // names come first in the returned list. An empty directory makes a translated run measure
    // without writing.
    const QStringList equations =
        makeEquations(cfg, all, cfg.translated() ? QString() : outDir, widest);
    return makeFamilies(cfg, all, outDir, widest) + equations;
}

namespace {

// One particle of the chart with its label, measured once and then drawn in each variant.
struct Cell {
    // Borrowed, not owned: it points at the entry handed out by the configuration, which has to
    // outlive the chart.
    const Species* species;
    // The second colour of a split particle; an invalid colour when the description has no
    // "split".
    QColor fill2;
    double diameter;
    // The larger of circle and label, so neither runs into the neighbouring cell.
    double width;
};

}  // namespace

// Works in two passes. The first measures all texts and rows in design pixels and fails if
// anything is too large; the second draws that one layout for each variant at its scale. Heights
// added in the first pass must match the steps of y in the second.
QStringList makeSizeChart(const Config& cfg, const QString& outDir) {
    const QJsonObject desc = cfg.load("radis.json");
    const QSizeF twips = size(desc, "size");
    const QSizeF area = twips / kTwips;
    const QColor background = cfg.colour(member(desc, "background"));
    const QColor ink = cfg.colour(member(desc, "textColour"));
    // The row titles, labels and note in the narrow face where so described,
    // large within the picture's width.
    const bool narrow = desc.value("narrow").toBool();
    const QFont headingFont = designFont(cfg, number(desc, "headingSize"), true);
    const QFont titleFont = designFont(cfg, number(desc, "rowTitleSize"), true, true, narrow);
    const QFont labelFont = designFont(cfg, number(desc, "labelSize"), true, false, narrow);
    const QFont noteFont = designFont(cfg, number(desc, "noteSize"), narrow, true, narrow);
    const double unit = number(desc, "unit"), margin = number(desc, "margin");
    const double side = number(desc, "sideMargin"), gap = number(desc, "gap");
    const QFontMetricsF hm(headingFont);
    // A line's room above and below its baseline. The narrow face declares
    // far more than its glyphs take, so its lines are as tall as their ink:
    // accents and superscripts above, descenders and subscripts below.
    struct Line {
        double ascent, descent;
        double height() const { return ascent + descent; }
    };
    // The key has to name the size entry of the same font, as the narrow case works from that
    // number: a size of 20 gives 19 above the baseline and 5 below, a line of 24.
    auto lineOf = [&](const QFont& f, const char* key) {
        if (!narrow) {
            const QFontMetricsF m(f);
            return Line{m.ascent(), m.descent()};
        }
        const double em = number(desc, key);
        return Line{0.95 * em, 0.25 * em};
    };
    const Line tm = lineOf(titleFont, "rowTitleSize"), lm = lineOf(labelFont, "labelSize"),
               nm = lineOf(noteFont, "noteSize");

    struct Row {
        QString title;
        QVector<Cell> cells;
        double circles = 0;  // height of the circle band
        double spacing = 0;  // between cells
    };
    QVector<Row> rows;
    // Sums the fixed heights, starting with the heading; what the picture has beyond them is later
    // shared out as gaps.
    double contentHeight = hm.height();
    for (const QJsonValue& rv : array(desc, "rows")) {
        const QJsonObject ro = rv.toObject();
        Row row{cfg.words(text(ro, "title")), {}, 0, 0};
        if (QFontMetricsF(titleFont).horizontalAdvance(row.title) > area.width() - 2 * side)
            fail("radis.json: the row title \"" + row.title + "\" is too wide");
        double total = 0;
        for (const QJsonValue& sv : array(ro, "species")) {
            // A species may be a bare name or an object with more details. The bare name is
            // wrapped in an object so that both are read in the same way.
            const QJsonObject so = sv.isObject() ? sv.toObject() : QJsonObject{{"species", sv}};
            const Species& s = cfg.species(text(so, "species"));
            const QColor fill2 =
                so.contains("split") ? cfg.species(text(so, "split")).fill : QColor();
            const double d = s.diameter * unit;
            const double w = std::max(d, formulaWidth(s.label, labelFont));
            row.cells.append({&s, fill2, d, w});
            row.circles = std::max(row.circles, d);
            total += w;
        }
        const int n = int(row.cells.size());
        // The free width is shared between the cells: 400 wide with side margins of 20, cells
        // totalling 240 and five of them give 120 / 4 = 30.
        row.spacing = n > 1 ? (area.width() - 2 * side - total) / (n - 1) : 0;
        if (row.spacing < gap) fail("radis.json: row \"" + row.title + "\" is too wide");
        // Keeps a row with few species together: with a gap of 6 the 30 above becomes 24, and the
        // drawing centres what is left over.
        row.spacing = std::min(row.spacing, 4 * gap);
        rows << row;
        // The 2 is the space between the circles and their labels; the drawing below uses the same
        // number in two places.
        contentHeight += tm.height() + row.circles + 2 + lm.height();
    }
    const QString heading = cfg.words(text(desc, "heading"));
    if (hm.horizontalAdvance(heading) > area.width() - 2 * margin)
        fail("radis.json: the heading \"" + heading + "\" is too wide");
    QString note = text(desc, "note", QString());
    // The note is optional, so its words are looked up only when the description names one.
    if (!note.isEmpty()) note = cfg.words(note);
    if (formulaWidth(note, noteFont) > area.width() - 2 * side)
        fail("radis.json: the note \"" + note + "\" is too wide");
    if (!note.isEmpty()) contentHeight += nm.height();
    const double spare = area.height() - 2 * margin - contentHeight;
    if (spare < 0) fail("radis.json: the chart is taller than the picture");
    // One gap above each row and one above the note: 60 spare with three rows and a note gives 15
    // each.
    const double rowGap = spare / (rows.size() + (note.isEmpty() ? 0 : 1));

    QStringList written;
    for (const QJsonValue& vv : array(desc, "variants")) {
        const QJsonObject variant = vv.toObject();
        const double scale = number(variant, "scale");
        // The bitmap grows with the scale while the coordinates below stay in design pixels, so
        // the one layout serves each variant.
        Canvas c(cfg, twips * scale, scale, background);
        QPainter& p = c.painter();
        p.setPen(ink);
        p.setFont(headingFont);
        // A baseline here; after the descent is added y is the lower edge of what has been drawn,
        // and it keeps that meaning from row to row.
        double y = margin + hm.ascent();
        p.drawText(QPointF((area.width() - hm.horizontalAdvance(heading)) / 2, y), heading);
        y += hm.descent();
        for (const Row& row : rows) {
            y += rowGap;
            p.setFont(titleFont);
            p.setPen(ink);
            p.drawText(QPointF(side, y + tm.ascent), row.title);
            y += tm.height();
            double total = 0;
            for (const Cell& cell : row.cells) total += cell.width;
            // Centres the row: 400 wide with cells of 240 and four spacings of 24 starts at (400 -
            // 336) / 2 = 32.
            double x = (area.width() - total - row.spacing * (row.cells.size() - 1)) / 2;
            // Circles of different sizes share one centre line, and the labels hang below the
            // whole band, so they share one baseline.
            const double centreY = y + row.circles / 2;
            for (const Cell& cell : row.cells) {
                const QPointF centre(x + cell.width / 2, centreY);
                drawParticle(p, centre, cell.diameter, cell.species->fill, cell.species->border,
                             cell.fill2);
                // Set again because drawing the particle may have changed the pen.
                p.setPen(ink);
                // The label is centred under its circle, within a cell that may be wider than
                // either of them.
                drawFormula(p,
                            QPointF(centre.x() - formulaWidth(cell.species->label, labelFont) / 2,
                                    y + row.circles + 2 + lm.ascent),
                            cell.species->label, labelFont);
                x += cell.width + row.spacing;
            }
            // The same sum that was added to contentHeight, less the title's height already
            // stepped over.
            y += row.circles + 2 + lm.height();
        }
        // Placed from the bottom edge upwards instead of from y. As the gaps use up all the spare
        // height, exactly one rowGap remains between the last row and the note.
        if (!note.isEmpty()) {
            p.setPen(ink);
            drawFormula(p, QPointF(side, area.height() - margin - nm.descent), note, noteFont);
        }
        const QString name = text(desc, "file") + text(variant, "suffix") + ".jpg";
        c.save(fileIn(outDir, name), cfg.jpegQuality());
        written << name;
    }
    return written;
}

}  // namespace genpictures
