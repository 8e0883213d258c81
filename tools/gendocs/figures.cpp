/*
 * Builds figures by name and places them in a QTextDocument as inline objects. A lookup gives a
 * natural size in millimetres and a closure that draws at that size on a Canvas; the caller scales
 * the result to the space it has. installFigures swaps images with the schemes fig, serie and shot
 * for object characters that carry a name and perhaps a width, and Qt then asks FigureObject to
 * measure and draw them. Both requests build the figure again through placedFigure, so the space
 * reserved and the drawing follow the same rules.
 */
#include "figures.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QUrlQuery>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "particles.h"
#include "samples.h"
#include "source.h"

namespace gendocs {

using namespace palette;

// Measures against a 600 dpi image instead of the screen, so the result does not depend on the
// display. 23622 dots a metre is 600 / 0.0254, and an advance of 300 dots gives 300 / 600 * 25.4 =
// 12.7 mm. The text is measured as plain characters, so markup would count towards the width.
double textWidthMm(const QString& text, double pointSize, bool bold) {
    static QImage probe = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(23622);  // 600 dpi
        image.setDotsPerMeterY(23622);
        return image;
    }();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return QFontMetricsF(font, &probe).horizontalAdvance(text) / 600.0 * 25.4;
}

namespace {

// The closure runs after the function that built it has returned, so it has to hold its data by
// value. An empty draw is how the builders report a name they do not know; requireFigure turns
// that into an error.
struct Figure {
    QSizeF size;  // mm
    std::function<void(Canvas&)> draw;
};

// The sizes of a figure's texts: its design's own, raised to a floor (in the
// figure's own points) where the page asks for a minimum printed size.
struct Lettering {
    // Zero leaves the designed sizes alone.
    double floor = 0;
    // With a floor of 9, a text of 8 points becomes 9 and one of 11 stays 11.
    double operator()(double pt) const { return std::max(pt, floor); }
    // True for a floor of whatever height, even one below the designed sizes, so the layouts that
    // test it switch although no text may have grown.
    bool grown() const { return floor > 0; }
};

// Where a figure goes: its printed width in mm (0: its own) and the least
// size in printed points of its texts (0: as designed).
struct Placement {
    double widthMm = 0;
    double minPt = 0;
    // The lettering of a figure drawn at naturalMm and scaled to the placed width.
    Lettering lettering(double naturalMm) const {
        // No minimum gives the default lettering, which keeps the layouts as designed.
        if (minPt <= 0) return {};
        // The drawing is later scaled by widthMm / naturalMm, so the floor is divided by that
        // factor beforehand. For 9 printed points in a figure of 156 mm placed at 78, the floor is
        // 9 * 156 / 78 = 18, which prints at half size as 9.
        return {minPt * naturalMm / (widthMm > 0 ? widthMm : naturalMm)};
    }
};

const QColor kInk(40, 40, 40);
const QColor kGrey(110, 110, 110);
const QColor kArrow(60, 60, 60);
const QColor kPanel(250, 250, 245);

// ---------------------------------------------------------------------------
// Equations drawn with particles. Each term is one or more species, each
// species repeated as many times as its coefficient says, stacked; the
// dissolved compounds are drawn as their separate ions inside a pale box.

struct Member {
    // At least 1: speciesHeight counts one gap fewer than copies, which for 0 would give a
    // negative height.
    int count;
    // Selects the drawing through species() and is not printed by the equation; the term's label
    // is written separately.
    QString key;
};

struct Term {
    QString label;          // formula written under the term, or the operator itself
    QList<Member> members;  // empty for an operator
    bool dissolved = false;
};

// The empty member list is what marks an operator: layoutEquation gives it the fixed width, and
// drawEquation draws an arrow or a large sign in place of particles.
Term op(const QString& symbol) {
    return Term{symbol, {}, false};
}
Term term(const QString& label, const QList<Member>& members) {
    return Term{label, members, false};
}
Term solution(const QString& label, const QList<Member>& members) {
    return Term{label, members, true};
}

// Gaps and padding are counted in base diameters, so they shrink together with the particles when
// layoutEquation looks for a size that fits. The operator and label measures are in millimetres
// and stay as they are.
constexpr double kGapD0 = 0.3;    // between copies and between ions, in base diameters
constexpr double kPadD0 = 0.3;    // inside the box of a dissolved compound
constexpr double kOpWidth = 9.0;  // mm
constexpr double kLabelPt = 10.5;
constexpr double kLabelGap = 2.0;  // mm between the particles and the label
constexpr double kLabelHeight = 6.0;
constexpr double kEdge = 1.0;  // mm of blank above the particles

// Two copies of a species 1 high at d0 = 10 take (2 * 1 + 1 * 0.3) * 10 = 23 mm. drawEquation
// spaces the copies by the same rule, so the two have to change together.
double speciesHeight(const Member& m, double d0) {
    const double h = species(m.key).bounds().height();
    return (m.count * h + (m.count - 1) * kGapD0) * d0;
}

// Room at the left of a term whose first particle is an ion too small for
// its symbol, which is then written beside it (never with a grown lettering:
// such an ion then goes without its symbol).
double labelRoom(const Term& t, double d0, const Lettering& lettering) {
    // Just the first member counts, since its symbol is the one that would stick out on the left.
    if (t.members.isEmpty() || lettering.grown()) return 0;
    const Species s = species(t.members.first().key);
    // The test depends on d0, so the room can appear while the equation is being shrunk: an ion of
    // 0.5 base diameters is 5 mm at d0 = 10 and needs none, but at d0 = 8 it is 4 mm and the term
    // gains 4.5 mm.
    for (const Ball& b : s.balls)
        if (!b.charge.isEmpty() && b.d * d0 < 4.2) return 4.5;
    return 0;
}

// Adds up label room, species side by side, the gaps between them and the box padding.
// drawEquation walks through the same amounts from the left, so a change here needs the same
// change there. The term must have members, or the gap count becomes -1; the callers deal with
// operators first.
double membersWidth(const Term& t, double d0, const Lettering& lettering) {
    double w = labelRoom(t, d0, lettering);
    for (const Member& m : t.members) w += species(m.key).bounds().width() * d0;
    w += (t.members.size() - 1) * kGapD0 * d0;
    return w + (t.dissolved ? 2 * kPadD0 * d0 : 0);
}

// Members stand side by side, so the tallest stack decides, with padding above and below when
// there is a box.
double membersHeight(const Term& t, double d0) {
    double h = 0;
    for (const Member& m : t.members) h = std::max(h, speciesHeight(m, d0));
    return h + (t.dissolved ? 2 * kPadD0 * d0 : 0);
}

// The outcome of layoutEquation, kept by value in the figure's closure so that drawing uses the
// very diameter and widths that were measured.
struct EquationLayout {
    Lettering lettering;
    double labelHeight = kLabelHeight;
    double d0 = 0;
    // Operators have an entry too, so the indices match those of the term list.
    QList<double> widths;  // mm per term
    double particles = 0;  // height of the particle row, mm
    QSizeF size;
};

// Tries base diameters from maxD0 downwards, 3 % smaller at a time (10, 9.7, 9.409 and so on), and
// stops at the first whose total width fits. Below about 1 mm it gives up, and the size can then
// exceed maxWidth. maxD0 must be above 1, or the loop does not run and leaves no widths for
// drawEquation to index.
EquationLayout layoutEquation(const QList<Term>& terms, double maxWidth, double maxD0,
                              const Lettering& lettering) {
    EquationLayout layout;
    layout.lettering = lettering;
    const double labelPt = lettering(kLabelPt);
    // Labels are set on one line, so the height of a short sample is enough; the designed height
    // remains the least.
    if (lettering.grown())
        layout.labelHeight =
            std::max(kLabelHeight, textSizeMm(QStringLiteral("Fe"), labelPt).height());
    for (layout.d0 = maxD0; layout.d0 > 1; layout.d0 *= 0.97) {
        // Widths and row height belong to one diameter, so a new try starts from nothing.
        layout.widths.clear();
        layout.particles = 0;
        double total = 0;
        for (const Term& t : terms) {
            double w = kOpWidth;
            if (!t.members.isEmpty()) {
                // The wider of the particles with a quarter diameter free on either side and the
                // label with 3 mm to spare. The label does not shrink with d0, so long labels with
                // a high floor can keep the total too wide whatever the diameter.
                w = std::max(membersWidth(t, layout.d0, lettering) + 0.5 * layout.d0,
                             textWidthMm(t.label, labelPt) + 3);
                layout.particles = std::max(layout.particles, membersHeight(t, layout.d0));
            }
            layout.widths.append(w);
            total += w;
        }
        // A particle row of 23 mm gives a height of 1 + 23 + 2 + 6 = 32 mm with the designed label
        // height.
        layout.size = QSizeF(total, kEdge + layout.particles + kLabelGap + layout.labelHeight);
        if (total <= maxWidth) break;
    }
    return layout;
}

// Goes from left to right, moving x on by the width measured for the term, whatever is drawn
// inside it. It decides no sizes of its own, since the caller has already reserved layout.size.
void drawEquation(Canvas& c, const QList<Term>& terms, const EquationLayout& layout) {
    const double d0 = layout.d0;
    // Stacks, boxes and operators are centred on this height, so species of different sizes line
    // up along the middle.
    const double mid = kEdge + layout.particles / 2;
    double x = 0;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const Term& t = terms[i];
        const double w = layout.widths[i];
        if (t.members.isEmpty()) {
            // The arrow is recognised by its label, so op has to be given exactly this character.
            // It stops 1 mm short of both ends of its slot: 9 mm of width leave an arrow of 7.
            if (t.label == QStringLiteral("→"))
                c.arrow(x + 1, mid, x + w - 1, mid, kInk, 0.5, 2.4);
            else
                c.text(x + w / 2, mid, t.label, 18, Qt::AlignCenter, kInk, true);
            x += w;
            continue;
        }
        // What the label adds to the width is shared out on both sides, so the particles stay
        // centred above a label wider than they are.
        const double inner = membersWidth(t, d0, layout.lettering);
        double left = x + (w - inner) / 2;
        if (t.dissolved) {
            const double h = membersHeight(t, d0);
            // Drawn before the particles, which would otherwise disappear beneath the fill.
            c.box(QRectF(left, mid - h / 2, inner, h), kLiquid, kGrey, 0.25, 2, Qt::DashLine);
            left += kPadD0 * d0;
        }
        left += labelRoom(t, d0, layout.lettering);
        for (const Member& m : t.members) {
            const Species s = species(m.key);
            const QRectF b = s.bounds();
            const double stack = speciesHeight(m, d0);
            for (int k = 0; k < m.count; ++k) {
                // For two copies 1 high at d0 = 10 the stack is 23 mm, so the copies start at mid
                // - 11.5 and mid + 1.5.
                const double top = mid - stack / 2 + k * (b.height() + kGapD0) * d0;
                // The species is placed by its origin, which need not be the corner of its bounds,
                // so the offset of the bounds is taken off to bring its left and top edges to the
                // wanted place.
                drawSpecies(c, s, left - b.left() * d0, top - b.top() * d0, d0, true,
                            layout.lettering.floor);
            }
            left += (b.width() + kGapD0) * d0;
        }
        // Centred on the whole slot and set below the tallest stack of the equation, so the labels
        // share one line.
        c.text(x + w / 2, kEdge + layout.particles + kLabelGap, t.label, layout.lettering(kLabelPt),
               Qt::AlignTop | Qt::AlignHCenter, kInk);
        x += w;
    }
}

// Returns an empty list for an unknown code, which equationFigure passes on as an empty figure.
// Nothing checks a label against its members: the coefficient in the text and the counts in the
// braces are separate and have to be kept equal by hand, as in "3 H₂ (g)" with a count of 3.
QList<Term> equationTerms(const QString& code) {
    const Term plus = op(QStringLiteral("+"));
    const Term yields = op(QStringLiteral("→"));
    if (code == QLatin1String("FeO"))
        return {term("2 Fe (s)", {{2, "Fe"}}), plus, term("O₂ (g)", {{1, "O2"}}), yields,
                term("2 FeO (s)", {{2, "FeO"}})};
    if (code == QLatin1String("NH3"))
        return {term("N₂ (g)", {{1, "N2"}}), plus, term("3 H₂ (g)", {{3, "H2"}}), yields,
                term("2 NH₃ (g)", {{2, "NH3"}})};
    if (code == QLatin1String("HI"))
        return {term("2 HI (g)", {{2, "HI"}}), yields, term("H₂ (g)", {{1, "H2"}}), plus,
                term("I₂ (g)", {{1, "I2"}})};
    if (code == QLatin1String("HgO"))
        return {term("2 HgO (s)", {{2, "HgO"}}), yields, term("2 Hg (g)", {{2, "Hg"}}), plus,
                term("O₂ (g)", {{1, "O2"}})};
    if (code == QLatin1String("FeCuSO4"))
        return {term("Fe (s)", {{1, "Fe"}}),
                plus,
                solution("CuSO₄ (aq)", {{1, "Cu2+"}, {1, "SO4"}}),
                yields,
                solution("FeSO₄ (aq)", {{1, "Fe2+"}, {1, "SO4"}}),
                plus,
                term("Cu (s)", {{1, "Cu"}})};
    // In a solution the coefficient multiplies the ions: 2 HCl is two H+ and two Cl-, while ZnCl₂
    // is one Zn2+ and two Cl-. The hydrogen formed uses the key H2ring, not the H2 of the gas
    // reactions, and legendSlots uses the same key for this reaction.
    if (code == QLatin1String("ZnHCl"))
        return {term("Zn (s)", {{1, "Zn"}}),
                plus,
                solution("2 HCl (aq)", {{2, "H+"}, {2, "Cl-"}}),
                yields,
                solution("ZnCl₂ (aq)", {{1, "Zn2+"}, {2, "Cl-"}}),
                plus,
                term("H₂ (g)", {{1, "H2ring"}})};
    if (code == QLatin1String("NaClAgNO3"))
        return {solution("NaCl (aq)", {{1, "Na+"}, {1, "Cl-"}}),
                plus,
                solution("AgNO₃ (aq)", {{1, "Ag+"}, {1, "NO3-"}}),
                yields,
                term("AgCl (s)", {{1, "AgCl"}}),
                plus,
                solution("NaNO₃ (aq)", {{1, "Na+"}, {1, "NO3-"}})};
    // The ions balance: two Na+, one SO4, one Ba2+ and two NO3- on the left; on the right the
    // sulfate and barium are joined in the single species BaSO4, and the others are still two of
    // each.
    if (code == QLatin1String("Na2SO4BaNO32"))
        return {solution("Na₂SO₄ (aq)", {{2, "Na+"}, {1, "SO4"}}),
                plus,
                solution("Ba(NO₃)₂ (aq)", {{1, "Ba2+"}, {2, "NO3-"}}),
                yields,
                term("BaSO₄ (s)", {{1, "BaSO4"}}),
                plus,
                solution("2 NaNO₃ (aq)", {{2, "Na+"}, {2, "NO3-"}})};
    // From here on the substances are letters, for the general types of reaction; legendSlots has
    // no entries for these codes.
    if (code == QLatin1String("sintesi"))
        return {term("A", {{1, "A"}}), plus, term("B", {{1, "B"}}), yields,
                term("AB", {{1, "AB"}})};
    if (code == QLatin1String("descomposicio"))
        return {term("AB", {{1, "AB"}}), yields, term("A", {{1, "A"}}), plus,
                term("B", {{1, "B"}})};
    if (code == QLatin1String("desplacament"))
        return {term("A", {{1, "A"}}),   plus, term("BC", {{1, "BC"}}), yields,
                term("AC", {{1, "AC"}}), plus, term("B", {{1, "B"}})};
    if (code == QLatin1String("doble"))
        return {term("AB", {{1, "AB"}}), plus, term("CD", {{1, "CD"}}), yields,
                term("AD", {{1, "AD"}}), plus, term("CB", {{1, "CB"}})};
    return {};
}

// With a minimum printed size the equation is laid out at its placed width,
// its particles as large for that width as they are at the design's.
Figure equationFigure(const QString& code, double maxWidth, double maxD0, const Placement& at) {
    const QList<Term> terms = equationTerms(code);
    if (terms.isEmpty()) return {};
    Lettering lettering;
    if (at.minPt > 0) {
        if (at.widthMm > 0) {
            // A design width of 160 placed at 80 mm halves a maxD0 of 10 to 5. The diameter has to
            // be scaled before maxWidth is overwritten, since the factor uses the old value.
            maxD0 *= at.widthMm / maxWidth;
            maxWidth = at.widthMm;
        }
        // Taken over without conversion: a layout that fits is at most the placed width, so
        // scaling it to that width can enlarge the texts but not take them below the minimum.
        lettering.floor = at.minPt;
    }
    // Done here and not in the closure, because the size must be known before anything is drawn.
    const EquationLayout layout = layoutEquation(terms, maxWidth, maxD0, lettering);
    return {layout.size, [terms, layout](Canvas& c) { drawEquation(c, terms, layout); }};
}

// ---------------------------------------------------------------------------
// The key to the particles of each reaction, as the simulator shows it under
// the container: the same colours and the same relative sizes.

struct Slot {
    // The key picks the drawing and the formula is the rich text printed beneath it; they can
    // differ, as with H2ring, which is labelled H.
    QString key;
    QString formula;
    QString name;
};

// The entries appear from left to right in this order. A code without a key gives an empty list,
// and asking for its legend then ends in the unknown figure error.
QList<Slot> legendSlots(const QString& code) {
    if (code == QLatin1String("FeO"))
        return {{"Fe", "Fe", "àtom de ferro (placa)"},
                {"Fe2+oxide", "Fe<sup>2+</sup>", "ió ferro(II) de l'òxid"},
                {"O", "O", "àtom d'oxigen (molècula O₂)"},
                {"O2-", "O<sup>2−</sup>", "ió òxid"}};
    if (code == QLatin1String("HgO"))
        return {{"Hg", "Hg", "àtom de mercuri (gas)"},
                {"Hg2+", "Hg<sup>2+</sup>", "ió mercuri(II) del sòlid"},
                {"O", "O", "àtom d'oxigen (molècula O₂)"},
                {"O2-", "O<sup>2−</sup>", "ió òxid del sòlid"}};
    if (code == QLatin1String("NH3"))
        return {{"N", "N", "àtom de nitrogen"}, {"H", "H", "àtom d'hidrogen"}};
    if (code == QLatin1String("HI"))
        return {{"I", "I", "àtom de iode"}, {"H", "H", "àtom d'hidrogen"}};
    if (code == QLatin1String("FeCuSO4"))
        return {{"Fe", "Fe", "àtom de ferro (placa)"},
                {"Fe2+", "Fe<sup>2+</sup>", "ió ferro(II)"},
                {"Cu2+", "Cu<sup>2+</sup>", "ió coure(II)"},
                {"Cu", "Cu", "àtom de coure dipositat"},
                {"SO4", "SO₄<sup>2−</sup>", "ió sulfat"}};
    if (code == QLatin1String("ZnHCl"))
        return {{"Zn", "Zn", "àtom de zinc (placa)"},
                {"Zn2+", "Zn<sup>2+</sup>", "ió zinc"},
                {"H+", "H<sup>+</sup>", "ió hidrogen"},
                {"H2ring", "H", "àtom d'hidrogen (H₂ gas)"},
                {"Cl-", "Cl<sup>−</sup>", "ió clorur"}};
    if (code == QLatin1String("NaClAgNO3"))
        return {{"Na+", "Na<sup>+</sup>", "ió sodi"},
                {"Cl-", "Cl<sup>−</sup>", "ió clorur"},
                {"Ag+", "Ag<sup>+</sup>", "ió plata"},
                {"NO3-", "NO₃<sup>−</sup>", "ió nitrat"}};
    if (code == QLatin1String("Na2SO4BaNO32"))
        return {{"Na+", "Na<sup>+</sup>", "ió sodi"},
                {"SO4", "SO₄<sup>2−</sup>", "ió sulfat"},
                {"Ba2+", "Ba<sup>2+</sup>", "ió bari"},
                {"NO3-", "NO₃<sup>−</sup>", "ió nitrat"}};
    return {};
}

// With a minimum printed size the key is laid out at its placed width: the
// columns share that width and the names wrap in them.
Figure legendFigure(const QString& code, const Placement& at) {
    const QList<Slot> keys = legendSlots(code);
    if (keys.isEmpty()) return {};
    double d0 = 9.0;
    double column = 34.0;
    Lettering lettering;
    if (at.minPt > 0) {
        if (at.widthMm > 0) {
            // Five entries are 5 * 34 = 170 mm wide by design; placed at 85 mm, d0 goes from 9 to
            // 4.5 and the column from 34 to 17. The diameter comes first because the factor needs
            // the designed column.
            d0 *= at.widthMm / (column * keys.size());
            column = at.widthMm / keys.size();
        }
        lettering.floor = at.minPt;
    }
    const double formulaPt = lettering(12);
    const double namePt = lettering(8.5);
    double top = 0, formula = 0, names = 0;
    for (const Slot& s : keys) {
        // The three rows are as high as their tallest entry, so formulas and names line up across
        // the columns. This takes the bounds of the whole species, although one ball of it is
        // drawn.
        top = std::max(top, species(s.key).bounds().height() * d0);
        formula = std::max(formula, textSizeMm(s.formula, formulaPt, true).height());
        // The wrapping width must be the one used for drawing the name below, or the measured
        // number of lines would be wrong. The 3 mm taken off keep neighbouring names apart.
        names = std::max(names, textSizeMm(s.name, namePt, false, column - 3).height());
    }
    // Names start 9 mm under the particles, or lower if the formula, which begins at 3 mm, needs
    // it: a formula 7 mm high pushes them to 3 + 7 + 0.5 = 10.5 mm.
    const double nameTop = top + std::max(9.0, 3 + formula + 0.5);
    const double height = std::max(top + 20, nameTop + names + 1);
    return {QSizeF(column * keys.size(), height),
            [keys, top, d0, column, formulaPt, namePt, nameTop](Canvas& c) {
                for (qsizetype i = 0; i < keys.size(); ++i) {
                    const double x = column * (i + 0.5);
                    Species one = species(keys[i].key);
                    // The key explains single atoms and ions, so a species of several balls is cut
                    // down to its first. This changes a local copy.
                    one.balls = {one.balls.first()};
                    drawSpecies(c, one, x, top / 2 + 1, d0, false);
                    c.text(x, top + 3, keys[i].formula, formulaPt, Qt::AlignTop | Qt::AlignHCenter,
                           kInk, true);
                    c.text(x, nameTop, keys[i].name, namePt, Qt::AlignTop | Qt::AlignHCenter, kGrey,
                           false, column - 3);
                }
            }};
}

// ---------------------------------------------------------------------------
// Pictures of particles in boxes.

struct Placed {
    double x, y;
};

// Spreads n points of diameter d in a rectangle without overlaps, the same every run.
QList<Placed> scatter(int n, const QRectF& area, double d, quint32 seed) {
    // A fixed seed makes the generator repeat the same sequence, so a figure measured and drawn at
    // different times has the same points.
    QRandomGenerator rng(seed);
    QList<Placed> points;
    // Points are tried at random and kept if they are clear of those already placed. The limit on
    // tries ends the search in a crowded area, and fewer than n points then come back.
    for (int tries = 0; points.size() < n && tries < 20000; ++tries) {
        // The centre stays half a diameter inside the edges, so the area must be larger than d
        // both ways.
        const double x = area.left() + d / 2 + rng.generateDouble() * (area.width() - d);
        const double y = area.top() + d / 2 + rng.generateDouble() * (area.height() - d);
        const bool clear = std::all_of(points.begin(), points.end(), [&](const Placed& p) {
            // Centres lie more than 1.05 diameters apart: for d = 5.2 that is 5.46 mm, a visible
            // gap. Callers pass a larger d than they draw when they want the points further apart.
            return std::hypot(p.x - x, p.y - y) > d * 1.05;
        });
        if (clear) points.append({x, y});
    }
    return points;
}

// The angle is in radians and y grows downwards, so larger angles turn clockwise on the page.
void motionArrow(Canvas& c, double x, double y, double angle, double length) {
    c.arrow(x, y, x + length * qCos(angle), y + length * qSin(angle), kArrow, 0.3, 1.6);
}

Figure statesFigure(const Placement& at) {
    // The 156 has to equal the width of the size returned below, since the floor is worked out
    // from the ratio between the two widths.
    const Lettering lettering = at.lettering(156);
    return {QSizeF(156, 56), [lettering](Canvas& c) {
                const QStringList titles = {"Sòlid", "Líquid", "Gas"};
                const double d = 5.2;
                for (int k = 0; k < 3; ++k) {
                    // Panels of 48 mm begin every 52 mm, at 2, 54 and 106, so the last ends at 154
                    // of the 156.
                    const QRectF panel(2 + k * 52, 8, 48, 46);
                    c.text(panel.center().x(), 3.5, titles[k], lettering(11), Qt::AlignCenter, kInk,
                           true);
                    c.box(panel, kPanel, kGrey, 0.35, 1.5);
                    // Gives the directions of the arrows. It is separate from the generator in
                    // scatter, so changing the positions does not disturb the sequence of angles.
                    QRandomGenerator rng(17 + k);
                    QList<Placed> points;
                    if (k == 0) {
                        // A lattice with 6 mm between centres, leaving 0.8 mm between circles of
                        // 5.2. Seven columns run from 6 to 42 mm across a panel of 48, and the
                        // rows build up from the bottom.
                        for (int i = 0; i < 7; ++i)
                            for (int j = 0; j < 4; ++j)
                                points.append(
                                    {panel.left() + 6 + i * 6.0, panel.bottom() - 4 - j * 6.0});
                    } else if (k == 1) {
                        // The area starts 17 mm below the top of the panel and ends 1 mm above its
                        // floor, so the liquid fills the lower part and leaves the rest empty.
                        points = scatter(22,
                                         QRectF(panel.left() + 1, panel.top() + 17,
                                                panel.width() - 2, panel.height() - 18),
                                         d, 31);
                    } else {
                        // Asking for 1.8 diameters keeps centres more than 9.8 mm apart, while the
                        // circles are drawn at the common size.
                        points = scatter(9, panel.adjusted(1, 1, -1, -1), d * 1.8, 47);
                    }
                    for (const Placed& p : points) {
                        const double angle = rng.generateDouble() * 2 * M_PI;
                        // Longer arrows stand for faster motion, from solid to gas.
                        const double length = k == 0 ? 1.6 : (k == 1 ? 3.2 : 7.0);
                        c.circle(p.x, p.y, d, kSky, kBorder);
                        // The arrow starts on the rim, half a diameter from the centre in its own
                        // direction, so the circle does not hide its beginning.
                        motionArrow(c, p.x + d / 2 * qCos(angle), p.y + d / 2 * qSin(angle), angle,
                                    length);
                    }
                }
            }};
}

// The speeds the simulator hands out: ten values in a bell-shaped urn of 500.
Figure speedsFigure(const Placement& at) {
    const Lettering lettering = at.lettering(130);
    const double tickPt = lettering(8);
    const double titlePt = lettering(9);
    const QString xTitle = QStringLiteral("velocitat (unitats del simulador)");
    const QString yTitle = QStringLiteral("partícules de cada 500");
    // Turned beside the scale while it fits there; with grown lettering it
    // stands above the scale instead.
    const bool upright = lettering.grown();
    // The longest number on either axis stands for the others in both measurements.
    const double tickWidth = textSizeMm(QStringLiteral("100"), tickPt).width();
    const double tickHeight = textSizeMm(QStringLiteral("100"), tickPt).height();
    const double titleHeight = textSizeMm(yTitle, titlePt).height();
    // Scale numbers end 2 mm left of the axis, so the margin grows to leave 1.5 mm outside them:
    // numbers 15 mm wide need 18.5.
    const double left = upright ? std::max(16.0, tickWidth + 3.5) : 16;
    const double top = upright ? titleHeight + 2 : 4;
    // The right edge stays at 124, so a wider margin narrows the plot and not the figure.
    const QRectF plot(left, top, 124 - left, 52);
    // The numbers under the axis start 1.5 mm below it; the title clears them by half a millimetre
    // once they outgrow the designed 7.5.
    const double xTitleTop = plot.bottom() + std::max(7.5, 1.5 + tickHeight + 0.5);
    const double height = std::max(72.0, xTitleTop + textSizeMm(xTitle, titlePt).height() + 1);
    return {QSizeF(130, height), [=](Canvas& c) {
                // The ten counts add up to 500, the number named in the axis title. They are
                // written out here and not read from the simulator.
                const int counts[] = {10, 20, 40, 80, 100, 100, 80, 40, 20, 10};
                c.line(plot.left(), plot.bottom(), plot.right(), plot.bottom(), kInk, 0.35);
                c.line(plot.left(), plot.bottom(), plot.left(), plot.top(), kInk, 0.35);
                for (int v = 0; v <= 100; v += 25) {
                    // A full height of 110 leaves headroom above the largest count: 100 reaches
                    // 100 / 110 * 52 = 47.3 mm. The bars below must use the same divisor to agree
                    // with the grid.
                    const double y = plot.bottom() - v / 110.0 * plot.height();
                    c.line(plot.left() - 1.2, y, plot.left(), y, kInk, 0.3);
                    c.line(plot.left(), y, plot.right(), y, QColor(215, 215, 215), 0.15);
                    c.text(plot.left() - 2, y, QString::number(v), tickPt,
                           Qt::AlignRight | Qt::AlignVCenter, kInk);
                }
                const double slot = plot.width() / 10;
                for (int i = 0; i < 10; ++i) {
                    const double h = counts[i] / 110.0 * plot.height();
                    // With the designed margin the slot is 108 / 10 = 10.8 mm, and 1.2 mm off
                    // either side leaves a bar of 8.4.
                    c.box(QRectF(plot.left() + i * slot + 1.2, plot.bottom() - h, slot - 2.4, h),
                          kSky, kBorder, 0.25);
                    c.text(plot.left() + (i + 0.5) * slot, plot.bottom() + 1.5,
                           QString::number((i + 1) * 10), tickPt, Qt::AlignTop | Qt::AlignHCenter,
                           kInk);
                }
                c.text(plot.center().x(), xTitleTop, xTitle, titlePt,
                       Qt::AlignTop | Qt::AlignHCenter, kInk);
                if (upright) {
                    c.text(1, 0.5, yTitle, titlePt, Qt::AlignTop | Qt::AlignLeft, kInk);
                    return;
                }
                // Turns the title about its own centre: move the origin there, rotate, move it
                // back, then write at the unturned coordinates. The painter works in its own
                // units, hence c.pt, and save and restore keep the rotation out of later drawing.
                c.painter().save();
                c.painter().translate(c.pt(3, plot.center().y()));
                c.painter().rotate(-90);
                c.painter().translate(-c.pt(3, plot.center().y()));
                c.text(3, plot.center().y(), yTitle, titlePt, Qt::AlignCenter, kInk);
                c.painter().restore();
            }};
}

Figure substancesFigure(const Placement& at) {
    const Lettering lettering = at.lettering(166);
    const QStringList titles = {"Element: ferro", "Element: oxigen", "Compost: amoníac",
                                "Compost: clorur de sodi"};
    const QStringList notes = {"àtoms iguals (Fe)", "molècules de dos àtoms iguals (O₂)",
                               "molècules d'àtoms diferents (NH₃)",
                               "ions Na<sup>+</sup> i Cl<sup>−</sup> alternats (NaCl)"};
    const double titlePt = lettering(9.5);
    const double notePt = lettering(8);
    double titleHeight = 0, noteHeight = 0;
    for (int k = 0; k < 4; ++k) {
        // The wrapping widths, 40 for titles and 39 for notes, are repeated in the calls that draw
        // them and must match for the heights to hold.
        titleHeight = std::max(titleHeight, textSizeMm(titles[k], titlePt, true, 40).height());
        noteHeight = std::max(noteHeight, textSizeMm(notes[k], notePt, false, 39).height());
    }
    // Titles begin at 43 mm, under panels that end at 40. Notes follow at 48, or lower after a
    // wrapped title: one 8 mm high moves them to 51.8.
    const double noteTop = std::max(48.0, 43 + titleHeight + 0.8);
    return {
        QSizeF(166, std::max(58.0, noteTop + noteHeight + 0.5)), [=](Canvas& c) {
            for (int k = 0; k < 4; ++k) {
                const QRectF panel(1 + k * 41.3, 1, 39, 39);
                c.box(panel, kPanel, kGrey, 0.35, 1.5);
                c.text(panel.center().x(), 43, titles[k], titlePt, Qt::AlignTop | Qt::AlignHCenter,
                       kInk, true, 40);
                c.text(panel.center().x(), noteTop, notes[k], notePt,
                       Qt::AlignTop | Qt::AlignHCenter, kGrey, false, 39);
                const double d0 = 5.0;
                if (k == 0) {
                    for (int i = 0; i < 6; ++i)
                        for (int j = 0; j < 6; ++j)
                            drawSpecies(c, species("Fe"), panel.left() + 5 + i * 6,
                                        panel.top() + 5 + j * 6, d0, false);
                } else if (k == 3) {
                    for (int i = 0; i < 5; ++i)
                        for (int j = 0; j < 5; ++j)
                            drawSpecies(c, species((i + j) % 2 ? "Na+" : "Cl-"),
                                        panel.left() + 6 + i * 7, panel.top() + 6 + j * 7, d0 * 0.8,
                                        false);
                } else {
                    const QString key = k == 1 ? "O2" : "NH3";
                    QRandomGenerator rng(5 + k);
                    // The spacing of 9 mm is for a whole molecule, since the points are its
                    // centres.
                    for (const Placed& p : scatter(8, panel.adjusted(2, 2, -2, -2), 9, 11 + k)) {
                        Species s = species(key);
                        const double a = rng.generateDouble() * M_PI;
                        for (Ball& b : s.balls) {
                            // Both new coordinates are worked out before either is stored, because
                            // the second still needs the old x. A quarter turn takes (1, 0) to (0,
                            // 1). The balls belong to a copy made for this molecule, so turns do
                            // not add up.
                            const double x = b.x * qCos(a) - b.y * qSin(a);
                            const double y = b.x * qSin(a) + b.y * qCos(a);
                            b.x = x;
                            b.y = y;
                        }
                        drawSpecies(c, s, p.x, p.y, d0 * 1.2, false);
                    }
                }
            }
        }};
}

// A marked particle and the path it has followed, bouncing on the walls.
Figure pathFigure() {
    return {QSizeF(110, 70), [](Canvas& c) {
                const QRectF face(2, 2, 106, 66);
                c.box(face, kFace, QColor(60, 60, 60), 0.5);
                const double d = 4.4;
                for (const Placed& p : scatter(26, face.adjusted(1, 1, -1, -1), d * 1.6, 77))
                    c.circle(p.x, p.y, d, kSky, kBorder);
                // The points are centres of the particle, so those next to a wall are set in by
                // its radius, 2.2 mm: the second lies at 4.2 + 2.2 = 6.4.
                const QList<QPointF> path = {{14, 52},           {38, 4.2 + d / 2},
                                             {61, 45},           {105.8 - d / 2, 21},
                                             {79, 65.8 - d / 2}, {60, 55}};
                // Six points make five stretches.
                for (qsizetype i = 0; i + 1 < path.size(); ++i) {
                    c.line(path[i].x(), path[i].y(), path[i + 1].x(), path[i + 1].y(),
                           kMarkGas.darker(160), 0.45, Qt::DashLine);
                    const QPointF m = (path[i] + path[i + 1]) / 2;
                    const QPointF u = path[i + 1] - path[i];
                    const double len = std::hypot(u.x(), u.y());
                    // Dividing by the length gives a unit vector, so the arrowhead has the same
                    // size on long and short stretches: it runs from 1 mm before the middle to 1.5
                    // mm after. Two equal points in a row would divide by zero.
                    c.arrow(m.x() - u.x() / len, m.y() - u.y() / len, m.x() + u.x() / len * 1.5,
                            m.y() + u.y() / len * 1.5, kMarkGas.darker(160), 0.45, 2.2);
                }
                // Both ends are drawn after the path so that they lie over its line: the present
                // position with the marking colour, the start with a thin grey edge.
                c.circle(path.last().x(), path.last().y(), d, kSky, kMarkGas, 0.9);
                c.circle(path.first().x(), path.first().y(), d, QColor(), kGrey, 0.25);
            }};
}

// Takes no Placement, so a document's minimum text size does not change the lettering here; the
// texts just scale with the figure.
Figure activityFigure() {
    return {QSizeF(170, 34), [](Canvas& c) {
                const QStringList metals = {"K",  "Na", "Ca",  "Mg", "Al", "Zn", "Fe",
                                            "Sn", "Pb", "(H)", "Cu", "Hg", "Ag", "Au"};
                const QStringList shown = {"Zn", "Fe", "(H)", "Cu"};
                const double w = 11.4;
                for (qsizetype i = 0; i < metals.size(); ++i) {
                    const bool highlight = shown.contains(metals[i]);
                    // Fourteen cells at a pitch of 11.9 mm: the last begins at 156.7 and ends at
                    // 168.1, inside the 170 of the figure.
                    const QRectF cell(2 + i * (w + 0.5), 2, w, 10);
                    c.box(cell, highlight ? QColor(255, 235, 160) : kPanel, kGrey, 0.3, 1);
                    c.text(cell.center().x(), cell.center().y(), metals[i], 11, Qt::AlignCenter,
                           kInk, highlight);
                }
                c.arrow(150, 17, 20, 17, kInk, 0.45, 2.6);
                c.text(20, 20, "més actiu: cedeix electrons i s'oxida amb més facilitat", 8.5,
                       Qt::AlignTop | Qt::AlignLeft, kInk);
                c.text(168, 20, "menys actiu", 8.5, Qt::AlignTop | Qt::AlignRight, kInk);
            }};
}

Figure ionSizesFigure(const Placement& at) {
    const Lettering l = at.lettering(160);
    return {QSizeF(160, 40), [l](Canvas& c) {
                // One base diameter for the atoms and ions alike, since the figure is there to
                // compare their sizes.
                const double d0 = 14;
                drawSpecies(c, species("Fe"), 14, 16, d0, true, l.floor);
                c.arrow(27, 16, 47, 16, kInk, 0.45, 2.5);
                c.text(37, 12, "perd 2 e<sup>−</sup>", l(9), Qt::AlignBottom | Qt::AlignHCenter,
                       kInk);
                drawSpecies(c, species("Fe2+oxide"), 56, 16, d0, true, l.floor);
                c.text(14, 33, "àtom Fe", l(9.5), Qt::AlignTop | Qt::AlignHCenter, kInk, true);
                c.text(56, 33, "ió Fe<sup>2+</sup>", l(9.5), Qt::AlignTop | Qt::AlignHCenter, kInk,
                       true);

                drawSpecies(c, species("O"), 96, 16, d0, true, l.floor);
                c.arrow(104, 16, 124, 16, kInk, 0.45, 2.5);
                c.text(114, 12, "guanya 2 e<sup>−</sup>", l(9), Qt::AlignBottom | Qt::AlignHCenter,
                       kInk);
                drawSpecies(c, species("O2-"), 142, 16, d0, true, l.floor);
                c.text(96, 33, "àtom O", l(9.5), Qt::AlignTop | Qt::AlignHCenter, kInk, true);
                c.text(142, 33, "ió O<sup>2−</sup>", l(9.5), Qt::AlignTop | Qt::AlignHCenter, kInk,
                       true);
            }};
}

// Only an oxygen molecule lying nearly flat can settle on two neighbouring iron atoms.
Figure orientationFigure() {
    return {QSizeF(160, 58), [](Canvas& c) {
                const double d0 = 8;
                const double rowY = 45;
                // Iron atoms stand 1.16 * 8 = 9.28 mm apart, from 8 to about 147 mm.
                for (int i = 0; i < 16; ++i)
                    drawSpecies(c, species("Fe"), 8 + i * 1.16 * d0 * 1.0, rowY, d0, false);
                Species upright = species("O2");
                // Exchanging the coordinates stands the molecule on end. It works on a copy, so
                // the lying one further down is unaffected.
                for (Ball& b : upright.balls) std::swap(b.x, b.y);
                drawSpecies(c, upright, 35, 22, d0, false);
                c.arrow(41, 14, 41, 32, kArrow, 0.4, 2);
                c.arrow(45, 32, 45, 14, QColor(200, 40, 40), 0.4, 2);
                c.text(35, 3, "gairebé vertical: rebota", 9, Qt::AlignTop | Qt::AlignHCenter, kInk);
                // Position 10.5 is halfway between the atoms with indices 10 and 11, at 8 + 10.5 *
                // 9.28 = 105.4 mm. The arrow and caption repeat this expression to stay above the
                // molecule.
                drawSpecies(c, species("O2"), 8 + 10.5 * 1.16 * d0, 31, d0, false);
                c.arrow(8 + 10.5 * 1.16 * d0, 12, 8 + 10.5 * 1.16 * d0, 24, kArrow, 0.4, 2);
                c.text(8 + 10.5 * 1.16 * d0, 3, "gairebé horitzontal: reacciona", 9,
                       Qt::AlignTop | Qt::AlignHCenter, kInk);
                c.text(80, 53, "placa de ferro", 8.5, Qt::AlignTop | Qt::AlignHCenter, kGrey);
            }};
}

// Two molecules of hydrogen iodide: only a meeting iodine to iodine and
// hydrogen to hydrogen exchanges the atoms.
Figure collisionFigure(const Placement& at) {
    const Lettering l = at.lettering(164);
    const QString effective = QStringLiteral("xoc eficaç: es formen H₂ i I₂");
    const QString bounce = QStringLiteral("xoc no eficaç: només reboten");
    // Grown captions wrap within their half of the figure, centred in it.
    const double width = l.grown() ? 78 : 0;
    // With 78 mm of wrapping width, centres at 42 and 124 give captions from 3 to 81 and from 85
    // to 163, on either side of the dividing line at 84.
    const double left = l.grown() ? 42 : 37, right = l.grown() ? 124 : 131;
    // The taller caption sets the height for both: 12 mm give a figure of 40 + 12 + 0.5 = 52.5.
    const double captions = std::max(textSizeMm(effective, l(9.5), true, width).height(),
                                     textSizeMm(bounce, l(9.5), true, width).height());
    return {
        QSizeF(164, std::max(50.0, 40 + captions + 0.5)), [=](Canvas& c) {
            const double d0 = 8;
            Species hi = species("HI");
            Species ih = hi;
            // Negating x mirrors the molecule. Two equal ones above each other bring like atoms
            // together; one with its mirror image brings iodine over hydrogen.
            for (Ball& b : ih.balls) b.x = -b.x;
            drawSpecies(c, hi, 16, 14, d0, true, l.floor);
            drawSpecies(c, hi, 16, 27, d0, true, l.floor);
            c.arrow(32, 20.5, 44, 20.5, kInk, 0.45, 2.4);
            drawSpecies(c, species("I2"), 58, 14, d0, true, l.floor);
            drawSpecies(c, species("H2"), 58, 28, d0, true, l.floor);
            c.text(left, 40, effective, l(9.5), Qt::AlignTop | Qt::AlignHCenter, kInk, true, width);

            drawSpecies(c, hi, 110, 14, d0, true, l.floor);
            drawSpecies(c, ih, 110, 27, d0, true, l.floor);
            c.arrow(126, 20.5, 138, 20.5, kInk, 0.45, 2.4);
            // The same pair after the collision, moved apart from heights 14 and 27 to 10 and 31.
            drawSpecies(c, hi, 152, 10, d0, true, l.floor);
            drawSpecies(c, ih, 152, 31, d0, true, l.floor);
            c.text(right, 40, bounce, l(9.5), Qt::AlignTop | Qt::AlignHCenter, kInk, true, width);
            c.line(84, 4, 84, 46, QColor(200, 200, 200), 0.3);
        }};
}

// Amounts against time in one run of the model: a line for each counter.
Figure seriesFigure(const QString& run) {
    Samples* samples = currentSamples();
    // Sample runs must be available before a graph is requested, even if just its size is wanted.
    if (!samples) throw Error(QStringLiteral("a graph needs the sample runs: ") + run);
    const Series& s = samples->series(run);
    const QList<int> shown = samples->graphColumns(run);
    if (shown.isEmpty()) throw Error(QStringLiteral("nothing changes in run ") + run);
    // Capturing s copies the series, although it is a reference here, so the closure does not
    // depend on the samples staying alive.
    return {QSizeF(160, 78), [s, shown](Canvas& c) {
                static const QColor colours[] = {QColor(0, 90, 200), QColor(230, 100, 0),
                                                 QColor(0, 150, 70), QColor(190, 30, 60),
                                                 QColor(120, 60, 170)};
                const QRectF plot(14, 4, 100, 60);
                // Starts at 1 so that the logarithm and the divisions below are defined when the
                // amounts are zero.
                int top = 1;
                for (const QList<int>& row : s.amounts)
                    for (int k : shown) top = std::max(top, row[k]);
                // A round scale: steps of 1, 2 or 5 times a power of ten, four to eight of them.
                double step = std::pow(10.0, std::floor(std::log10(top / 4.0)));
                // For a top of 90 the first step is 10, which would need 9 intervals; 20 needs
                // 4.5, so it is taken and the axis ends at 5 * 20 = 100. The factor 10 is sure to
                // pass, since the starting power of ten is more than a tenth of top / 4.
                for (double m : {1.0, 2.0, 5.0, 10.0})
                    if (top / (step * m) <= 8) {
                        step *= m;
                        break;
                    }
                const double yMax = std::ceil(top / step) * step;
                // The last time is the full width of the plot and a divisor in px, so a run has to
                // contain rows and end after 0.
                const double tMax = s.seconds.last();
                // A run of 60 s gets marks every 10 and one of 150 every 20; longer ones have them
                // every 60.
                double tStep = tMax <= 20 ? 2 : tMax <= 60 ? 10 : tMax <= 150 ? 20 : 60;
                auto px = [&](double t) { return plot.left() + t / tMax * plot.width(); };
                auto py = [&](double v) { return plot.bottom() - v / yMax * plot.height(); };
                // Steps can be fractions, such as 0.2 for a top of 1, and adding them up may land
                // just past the end. The small tolerance keeps the last line.
                for (double v = 0; v <= yMax + 1e-9; v += step) {
                    c.line(plot.left(), py(v), plot.right(), py(v), QColor(220, 220, 220), 0.15);
                    c.text(plot.left() - 1.5, py(v), QString::number(v), 8,
                           Qt::AlignRight | Qt::AlignVCenter, kInk);
                }
                for (double t = 0; t <= tMax + 1e-9; t += tStep) {
                    c.line(px(t), plot.bottom(), px(t), plot.bottom() + 1.2, kInk, 0.3);
                    c.text(px(t), plot.bottom() + 1.8, QString::number(t), 8,
                           Qt::AlignTop | Qt::AlignHCenter, kInk);
                }
                c.line(plot.left(), plot.bottom(), plot.right(), plot.bottom(), kInk, 0.35);
                c.line(plot.left(), plot.bottom(), plot.left(), plot.top(), kInk, 0.35);
                c.text(plot.center().x(), plot.bottom() + 7, "temps (s)", 9,
                       Qt::AlignTop | Qt::AlignHCenter, kInk);
                for (qsizetype j = 0; j < shown.size(); ++j) {
                    const int k = shown[j];
                    // Colours repeat from the sixth line on.
                    const QColor colour = colours[j % 5];
                    // Lines that coincide stay apart by their dashes.
                    const Qt::PenStyle dash =
                        j == 0 ? Qt::SolidLine : (j == 1 ? Qt::DashLine : Qt::DotLine);
                    QPolygonF line;
                    // Negative amounts are left out, so the line runs straight between the
                    // neighbours that remain.
                    for (qsizetype i = 0; i < s.amounts.size(); ++i)
                        if (s.amounts[i][k] >= 0)
                            line << QPointF(px(s.seconds[i]), py(s.amounts[i][k]));
                    c.polyline(line, colour, j == 0 ? 0.5 : 0.6, dash);
                    // The key stands to the right of the plot, with 9 mm between rows and the same
                    // colour and dash as the curve.
                    const double y = plot.top() + 4 + j * 9;
                    c.line(plot.right() + 4, y, plot.right() + 10, y, colour, 0.7, dash);
                    c.text(plot.right() + 12, y, speciesHtml(s.species[k]), 8.5,
                           Qt::AlignLeft | Qt::AlignVCenter, kInk);
                }
            }};
}

// A window of the program as the probe renders it.
Figure screenshotFigure(const QString& name) {
    Samples* samples = currentSamples();
    if (!samples) throw Error(QStringLiteral("a screenshot needs the probe: ") + name);
    const QImage image = samples->screenshot(name);
    const double width = 160;
    // Height follows the proportions of the picture: 800 by 600 pixels become 160 by 120 mm.
    return {QSizeF(width, width * image.height() / image.width()), [image, width](Canvas& c) {
                // The image goes straight to the painter, which needs its own units, so the
                // corners are converted with c.pt; the frame after it goes through Canvas in
                // millimetres.
                const QRectF box(c.pt(0, 0), c.pt(width, width * image.height() / image.width()));
                c.painter().setRenderHint(QPainter::SmoothPixmapTransform);
                c.painter().drawImage(box, image);
                c.box(QRectF(0, 0, width, width * image.height() / image.width()), QColor(), kGrey,
                      0.3);
            }};
}

// What follows a prefix is handed to its builder, and the numbers given to mid are the prefix
// lengths. The result has an empty draw if nothing matches or the builder does not know the code.
Figure findFigure(const QString& name, const Placement& at) {
    if (name.startsWith(QLatin1String("serie:"))) return seriesFigure(name.mid(6));
    if (name.startsWith(QLatin1String("shot:"))) return screenshotFigure(name.mid(5));
    if (name.startsWith(QLatin1String("eq-"))) return equationFigure(name.mid(3), 160, 10, at);
    // Uses the same list of codes as the line above and differs in the designed width, 120 mm in
    // place of 160.
    if (name.startsWith(QLatin1String("tipus-"))) return equationFigure(name.mid(6), 120, 10, at);
    if (name.startsWith(QLatin1String("llegenda-"))) return legendFigure(name.mid(9), at);
    if (name == QLatin1String("estats")) return statesFigure(at);
    if (name == QLatin1String("velocitats")) return speedsFigure(at);
    if (name == QLatin1String("substancies")) return substancesFigure(at);
    if (name == QLatin1String("trajectoria")) return pathFigure();
    if (name == QLatin1String("activitat")) return activityFigure();
    if (name == QLatin1String("mida-ions")) return ionSizesFigure(at);
    if (name == QLatin1String("orientacio")) return orientationFigure();
    if (name == QLatin1String("xoc-HI")) return collisionFigure(at);
    return {};
}

// The checked way to a figure: callers may use draw and size without testing them.
Figure requireFigure(const QString& name, const Placement& at = {}) {
    Figure figure = findFigure(name, at);
    if (!figure.draw) throw Error(QStringLiteral("unknown figure: ") + name);
    return figure;
}

double devicePerMm(const QTextDocument* doc) {
    const QPaintDevice* device = doc ? doc->documentLayout()->paintDevice() : nullptr;
    // Without a document or paint device it falls back on 96 dpi, which is 96 / 25.4 = 3.78 units
    // a millimetre.
    return (device ? device->logicalDpiX() : 96) / 25.4;
}

const char* const kMinTextProperty = "figureMinimumTextPt";

// The figure as a document places it: at the width its source asks for (or
// its own), never wider than the text column, with the document's least
// printed size for its texts. Returns the figure at its natural size and the placed width.
std::pair<Figure, double> placedFigure(const QTextDocument* doc, const QTextFormat& format) {
    const QString name = format.stringProperty(FigureObject::kName);
    // A document on which the property was not set yields 0, meaning the texts as designed.
    const double minPt = doc ? doc->property(kMinTextProperty).toDouble() : 0;
    // Without a width in the format the figure is built once just for its natural width, and then
    // again below with the placement.
    double width = format.hasProperty(FigureObject::kWidthMm)
                       ? format.doubleProperty(FigureObject::kWidthMm)
                       : requireFigure(name).size.width();
    // The page width in millimetres; zero or less sets no limit. A figure asking for 200 mm in a
    // column of 170 is placed at 170.
    const double column = doc ? doc->pageSize().width() / devicePerMm(doc) : 0;
    if (column > 0 && width > column) width = column;
    // The width goes in with the minimum size, since the lettering needed depends on how far the
    // figure will be scaled.
    return {requireFigure(name, {width, minPt}), width};
}

void drawScaled(const Figure& figure, double naturalWidth, QPainter& painter, const QRectF& rect) {
    painter.save();
    // A figure that starts a page must leave no trace on the page before.
    painter.setClipRect(rect, Qt::IntersectClip);
    // Maps naturalWidth millimetres onto the rectangle, so the fixed coordinates in the drawing
    // closures scale with it.
    Canvas canvas(painter, rect, naturalWidth);
    figure.draw(canvas);
    painter.restore();
}

}  // namespace

void setFigureMinimumText(QTextDocument& doc, double points) {
    // Storing the property does not start a new layout, so it should be set before the document is
    // laid out; sizes already measured used the old value.
    doc.setProperty(kMinTextProperty, points);
}

QSizeF figureSize(const QString& name) {
    return requireFigure(name).size;
}

void drawFigure(const QString& name, QPainter& painter, const QRectF& rect) {
    // Built without a placement, so the lettering is as designed however small the rectangle is.
    const Figure figure = requireFigure(name);
    drawScaled(figure, figure.size.width(), painter, rect);
}

QSizeF FigureObject::intrinsicSize(QTextDocument* doc, int, const QTextFormat& format) {
    const auto [figure, width] = placedFigure(doc, format);
    // Scales the height by the same factor as the width, then converts to device units: a figure
    // of 156 by 56 mm placed at 78 takes 78 by 28 mm.
    return QSizeF(width, figure.size.height() * width / figure.size.width()) * devicePerMm(doc);
}

void FigureObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* doc, int,
                              const QTextFormat& format) {
    const Figure figure = placedFigure(doc, format).first;
    // The rectangle already has the placed width, so the natural width is what the Canvas needs to
    // find the scale.
    drawScaled(figure, figure.size.width(), *painter, rect);
}

void installFigures(QTextDocument& doc) {
    // The handler is a child of the document, which deletes it, and is found again by type, so
    // calling this twice does not register a second one.
    auto* handler = doc.findChild<FigureObject*>();
    if (!handler) {
        handler = new FigureObject(&doc);
        doc.documentLayout()->registerHandler(FigureObject::kType, handler);
    }
    struct Found {
        int position;
        int length;
        QString name;
        QTextCharFormat format;
    };
    // Images are collected first and replaced afterwards, because editing the text while walking
    // through its blocks and fragments would invalidate the iterators.
    QList<Found> found;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat()) continue;
            const QUrl url(format.toImageFormat().name());
            const QString scheme = url.scheme();
            if (scheme != QLatin1String("fig") && scheme != QLatin1String("serie") &&
                scheme != QLatin1String("shot"))
                continue;
            // For fig the path alone is the name, so fig:estats gives "estats"; the other schemes
            // keep theirs as the prefix findFigure looks for, as in "serie:" followed by the run.
            const QString name = scheme == QLatin1String("fig")
                                     ? url.path()
                                     : scheme + QLatin1Char(':') + url.path();
            found.append({fragment.position(), fragment.length(), name, format});
            // The query item amplada is the printed width in millimetres. Without it the property
            // stays unset and the figure takes its natural width.
            const QString width = QUrlQuery(url).queryItemValue(QStringLiteral("amplada"));
            if (!width.isEmpty()) {
                bool ok = false;
                found.last().format.setProperty(FigureObject::kWidthMm, width.toDouble(&ok));
                // Thrown while still collecting, so a bad width leaves the text unedited.
                if (!ok) throw Error(QStringLiteral("bad width in ") + url.toString());
            }
        }
    }
    // Goes from the last image to the first, so a replacement of a different length does not shift
    // the positions still to be used.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        // Checks the name now, so an unknown figure is reported here and not during layout or
        // painting. Images further on have been replaced by then.
        requireFigure(it->name);
        QTextCharFormat object;
        object.setObjectType(FigureObject::kType);
        object.setProperty(FigureObject::kName, it->name);
        if (it->format.hasProperty(FigureObject::kWidthMm))
            object.setProperty(FigureObject::kWidthMm, it->format.property(FigureObject::kWidthMm));
        object.setVerticalAlignment(QTextCharFormat::AlignBottom);
        QTextCursor cursor(&doc);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        // This character with an object type in its format is what makes Qt's layout call the
        // registered handler; the selected image is overwritten by it.
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
    }
}

}  // namespace gendocs
