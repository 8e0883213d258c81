// Checks the pictures the build has drawn against what the two programs
// expect of them: names, formats, natural sizes in twips, backgrounds and
// colours, and the parts of the generator that turn text into pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <cmath>

#include "tools/genpictures/Canvas.h"
#include "tools/genpictures/Config.h"
#include "tools/genpictures/Markup.h"

using namespace genpictures;

namespace genpictures {
void PrintTo(const Run& r, std::ostream* os) {
    *os << "{\"" << r.text.toStdString() << "\", "
        << (r.script == Script::Sub     ? "sub"
            : r.script == Script::Super ? "super"
                                        : "normal")
        << "}";
}
}  // namespace genpictures

namespace {

const QString kModels = QStringLiteral(MODELS_DIR);

// The languages of the interface; the pictures that carry words are drawn
// again for each but the first, into a folder of its own.
const char* const kLanguages[] = {"ca", "es", "en"};

// A picture as the programs find it for a language: the language's own, else the Catalan one.
QString modelPath(const QString& name, const QString& language = "ca") {
    const QString own = QDir(kModels).filePath(language + "/" + name);
    return language != "ca" && QFile::exists(own) ? own : QDir(kModels).filePath(name);
}

QImage loadModel(const QString& name, const QString& language = "ca") {
    QImageReader reader(modelPath(name, language));
    QImage img = reader.read();
    EXPECT_FALSE(img.isNull()) << name.toStdString() << ": " << reader.errorString().toStdString();
    return img;
}

int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The rectangle of pixels that differ from the background by more than `tolerance`.
QRect inkBounds(const QImage& img, QRgb background, int tolerance = 40) {
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (colourDistance(img.pixel(x, y), background) > tolerance) r |= QRect(x, y, 1, 1);
    return r;
}

bool containsColour(const QImage& img, QRgb colour, int tolerance = 2) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (colourDistance(img.pixel(x, y), colour) <= tolerance) return true;
    return false;
}

const QRgb kWindow = qRgb(220, 255, 255);
const QRgb kLegend = qRgb(255, 255, 192);
const QRgb kOrange = qRgb(255, 100, 0), kPink = qRgb(255, 130, 255), kSky = qRgb(0, 190, 255),
           kBlue = qRgb(0, 60, 255), kMetal = qRgb(200, 210, 220), kCopper = qRgb(255, 210, 220);

// Pictures whose box in the programs has a fixed size: name, natural size in twips.
struct FixedSize {
    const char* name;
    double width, height;
};

const FixedSize kFixedSizes[] = {
    {"alquimia1.jpg", 7650, 8100},
    {"alquimia11152.jpg", 7650 * 1.125, 8100 * 1.125},
    {"alquimia1800.jpg", 7650 * 0.78125, 8100 * 0.78125},
    {"RT_Radis.jpg", 4300, 3400},
    {"RT_Radis800.jpg", 4300 * 0.78125, 3400 * 0.78125},
    {"SobreAquestTreball.jpg", 6015, 9015},
    {"SobreAquestTreball1152.jpg", 6015 * 1.125, 9015 * 1.125},
    {"SobreAquestTreball800.jpg", 6015 * 0.78125, 9015 * 0.78125},
    {"Recomana.jpg", 4455, 9200},
    {"Recomana1152.jpg", 4455 * 1.125, 9200 * 1.125},
    {"Recomana800.jpg", 4455 * 0.78125, 9200 * 0.78125},
    {"Fons_aigua.jpg", 1134 * 15, 850 * 15},
    {"Punter_titol.png", 32 * 15, 32 * 15},
};

const char* const kLegendSymbols[] = {"RI_30", "RI_32", "RI_40", "RI_43", "RI_44",
                                      "RI_45", "RI_46", "RI_47", "RI_62", "RI_64",
                                      "RI_66", "RI_68", "RI_69", "RI_70"};
const char* const kLegendCharges[] = {"RI_08", "RI_09", "RI_11", "RI_12"};

// Family picture, reaction picture and the fills the simulator gives its species.
struct ReactionPair {
    const char* family;
    const char* reaction;
    std::vector<QRgb> fills;
};

const ReactionPair kReactionPairs[] = {
    {"RT_Sinte", "RT_FeO", {kMetal, kBlue, kOrange, kSky}},
    {"RT_Sinte", "RT_NH3", {kSky, kOrange}},
    {"RT_Descom", "RT_HI", {kSky, kOrange}},
    {"RT_Descom", "RT_HgO", {kOrange, kSky, kMetal, kBlue}},
    {"RT_Despla", "RT_FeCuSO4", {kMetal, kOrange, kSky, kPink, kCopper}},
    {"RT_Despla", "RT_ZnHCl", {kMetal, kOrange, kSky, kPink}},
    {"RT_DDespla", "RT_NaClAgNO3", {kOrange, kSky, kPink, kBlue}},
    {"RT_DDespla", "RT_Na2SO4BaNO32", {kOrange, kSky, kPink, kBlue}},
};

}  // namespace

// --- Every picture: readable, in the format its name says, at the agreed density.

class EveryPicture : public ::testing::TestWithParam<QString> {};

TEST_P(EveryPicture, LoadsInItsFormatAtTheAgreedDensity) {
    const QString name = GetParam();
    QImageReader reader(modelPath(name));
    ASSERT_TRUE(reader.canRead()) << name.toStdString() << " is missing or unreadable";
    const QByteArray expected = name.endsWith(".jpg")   ? "jpeg"
                                : name.endsWith(".bmp") ? "bmp"
                                                        : "png";
    EXPECT_EQ(reader.format(), expected) << name.toStdString();
    const QImage img = reader.read();
    ASSERT_FALSE(img.isNull());
    EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 192, 0.5) << name.toStdString();
    EXPECT_NEAR(img.dotsPerMeterY() * 0.0254, 192, 0.5) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Models, EveryPicture,
    ::testing::Values("RI_08.bmp", "RI_09.bmp", "RI_11.bmp", "RI_12.bmp", "RI_30.bmp", "RI_32.bmp",
                      "RI_40.bmp", "RI_43.bmp", "RI_44.bmp", "RI_45.bmp", "RI_46.bmp", "RI_47.bmp",
                      "RI_62.bmp", "RI_64.bmp", "RI_66.bmp", "RI_68.bmp", "RI_69.bmp", "RI_70.bmp",
                      "RT_Sinte.bmp", "RT_Descom.bmp", "RT_Despla.bmp", "RT_DDespla.bmp",
                      "RT_FeO.bmp", "RT_NH3.bmp", "RT_HI.bmp", "RT_HgO.bmp", "RT_FeCuSO4.bmp",
                      "RT_ZnHCl.bmp", "RT_NaClAgNO3.bmp", "RT_Na2SO4BaNO32.bmp", "RT_Radis.jpg",
                      "RT_Radis800.jpg", "alquimia1.jpg", "alquimia11152.jpg", "alquimia1800.jpg",
                      "Fons_aigua.jpg", "Punter_titol.png", "SobreAquestTreball.jpg",
                      "SobreAquestTreball1152.jpg", "SobreAquestTreball800.jpg", "Recomana.jpg",
                      "Recomana1152.jpg", "Recomana800.jpg"),
    [](const ::testing::TestParamInfo<QString>& info) {
        return info.param.section('.', 0, 0).toStdString() + "_" +
               info.param.section('.', 1).toStdString();
    });

// --- Natural sizes the programs lay out with.

TEST(PictureSizes, FixedBoxesGetTheirNaturalSizeInTwips) {
    for (const char* language : kLanguages)
        for (const FixedSize& f : kFixedSizes) {
            SCOPED_TRACE(language);
            const QImage img = loadModel(f.name, language);
            const QSizeF twips = naturalTwips(img);
            // Within one device pixel of the box: 7.5 twips at 192 dpi.
            EXPECT_NEAR(twips.width(), f.width, 7.6) << f.name;
            EXPECT_NEAR(twips.height(), f.height, 7.6) << f.name;
        }
}

TEST(PictureSizes, NaturalSizeFollowsTheDensityConvention) {
    // The programs fall back to 96 dpi when a file's density is implausible.
    QImage img(192, 96, QImage::Format_RGB32);
    img.setDotsPerMeterX(7559);
    EXPECT_NEAR(naturalTwips(img).width(), 1440, 0.1);
    img.setDotsPerMeterX(20000);  // 508 dpi: out of range
    EXPECT_NEAR(naturalTwips(img).width(), 2880, 0.1);
    img.setDotsPerMeterX(3000);  // 76 dpi: out of range
    EXPECT_NEAR(naturalTwips(img).width(), 2880, 0.1);
}

// --- Legend pieces.

TEST(LegendPieces, ShareOneHeightOnTheLegendBackground) {
    std::vector<const char*> all(std::begin(kLegendSymbols), std::end(kLegendSymbols));
    all.insert(all.end(), std::begin(kLegendCharges), std::end(kLegendCharges));
    for (const char* piece : all) {
        const QImage img = loadModel(QString(piece) + ".bmp");
        EXPECT_NEAR(naturalTwips(img).height(), 390, 7.6) << piece;
        EXPECT_LT(naturalTwips(img).width(), 1000) << piece;
        for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(0, img.height() - 1),
                              QPoint(img.width() - 1, img.height() - 1)})
            EXPECT_EQ(img.pixel(corner), kLegend)
                << piece << " corner " << corner.x() << "," << corner.y();
    }
}

TEST(LegendPieces, ChargesSitHighAndFollowTheSymbolDirectly) {
    const QImage symbol = loadModel("RI_43.bmp");  // Fe
    const QRect symbolInk = inkBounds(symbol, kLegend);
    ASSERT_TRUE(symbolInk.isValid());
    // The symbol's letters reach its right edge, so a charge placed next to it
    // is not pushed away by empty space.
    EXPECT_LE(symbol.width() - 1 - symbolInk.right(), 4);
    for (const char* charge : kLegendCharges) {
        const QImage img = loadModel(QString(charge) + ".bmp");
        const QRect ink = inkBounds(img, kLegend);
        ASSERT_TRUE(ink.isValid()) << charge;
        EXPECT_LT(ink.bottom(), symbolInk.center().y()) << charge << " is not a superscript";
        EXPECT_LE(ink.left(), 3) << charge << " starts too far from the symbol";
    }
}

// --- Family and reaction pictures above the container.

TEST(ReactionPictures, FitSideBySideAboveTheContainer) {
    for (const char* language : kLanguages)
        for (const ReactionPair& r : kReactionPairs) {
            SCOPED_TRACE(language);
            const QImage family = loadModel(QString(r.family) + ".bmp", language);
            const QImage reaction = loadModel(QString(r.reaction) + ".bmp");
            EXPECT_LE(naturalTwips(family).height(), 510 + 0.5) << r.family;
            EXPECT_LE(naturalTwips(reaction).height(), 510 + 0.5) << r.reaction;
            // Side by side within the narrowest layout, the small profile's
            // 12000 twips, with 300 twips to spare at each side.
            EXPECT_LE(naturalTwips(family).width() + naturalTwips(reaction).width(), 11400)
                << r.family << " + " << r.reaction;
            for (const QImage* img : {&family, &reaction})
                EXPECT_EQ(img->pixel(0, 0), kWindow) << r.reaction;
        }
}

TEST(ReactionPictures, DrawTheSpeciesInTheSimulatorsColours) {
    for (const ReactionPair& r : kReactionPairs) {
        const QImage img = loadModel(QString(r.reaction) + ".bmp");
        for (QRgb fill : r.fills)
            EXPECT_TRUE(containsColour(img, fill))
                << r.reaction << " lacks RGB(" << qRed(fill) << ", " << qGreen(fill) << ", "
                << qBlue(fill) << ")";
    }
}

// The height in twips of the first glyph of a picture's text: the ink of the
// text colour in the first run of columns that holds any, from left to right.
double firstGlyphTwips(const QImage& img, QRgb ink) {
    int top = img.height(), bottom = -1;
    bool started = false;
    for (int x = 0; x < img.width(); ++x) {
        bool any = false;
        for (int y = 0; y < img.height(); ++y)
            if (colourDistance(img.pixel(x, y), ink) <= 40) {
                any = true;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        if (started && !any) break;
        started = started || any;
    }
    return bottom < top ? 0 : (bottom - top + 1) * naturalTwips(img).height() / img.height();
}

// A square of side n pixels all within 2 of the colour.
bool containsBlock(const QImage& img, QRgb colour, int n) {
    for (int y = 0; y + n <= img.height(); ++y)
        for (int x = 0; x + n <= img.width(); ++x) {
            bool all = true;
            for (int dy = 0; dy < n && all; ++dy)
                for (int dx = 0; dx < n && all; ++dx)
                    all = colourDistance(img.pixel(x + dx, y + dy), colour) <= 2;
            if (all) return true;
        }
    return false;
}

TEST(ReactionPictures, TextReadsFromTheBackOfTheRoom) {
    // On a 1366 x 768 screen the large profile's layout (12712.5 twips high)
    // fits under a menu bar of 24 pixels: 12 pixels are this many twips.
    const double twelvePixels = 12 / ((768.0 - 24) / 12712.5);
    const QRgb text = qRgb(0, 0, 192);
    // Pictures whose text starts with a capital or a digit: the family name,
    // the first coefficient or symbol of an equation, a legend symbol.
    for (const char* name :
         {"RT_Sinte", "RT_Descom", "RT_Despla", "RT_DDespla", "RT_HI", "RT_HgO", "RT_FeO", "RT_NH3",
          "RT_Na2SO4BaNO32", "RI_30", "RI_43", "RI_64", "RI_70"}) {
        const QImage img = loadModel(QString(name) + ".bmp");
        EXPECT_GE(firstGlyphTwips(img, text), twelvePixels) << name;
    }
}

// The runs of rows, as [first, last], that hold ink of the text colour
// within the columns [left, right).
std::vector<std::pair<int, int>> inkRows(const QImage& img, QRgb ink, int left, int right) {
    std::vector<std::pair<int, int>> runs;
    for (int y = 0; y < img.height(); ++y) {
        bool any = false;
        for (int x = left; x < right && !any; ++x) any = colourDistance(img.pixel(x, y), ink) <= 40;
        if (!any) continue;
        if (!runs.empty() && runs.back().second == y - 1)
            runs.back().second = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// The heights in pixels of the glyphs within the rows [first, last], left to
// right: the ink of each run of columns that holds any.
std::vector<int> glyphHeights(const QImage& img, QRgb ink, std::pair<int, int> rows) {
    std::vector<int> heights;
    int top = img.height(), bottom = -1;
    for (int x = 0; x <= img.width(); ++x) {
        bool any = false;
        for (int y = rows.first; x < img.width() && y <= rows.second; ++y)
            if (colourDistance(img.pixel(x, y), ink) <= 40) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                any = true;
            }
        if (!any && bottom >= 0) {
            heights.push_back(bottom - top + 1);
            top = img.height(), bottom = -1;
        }
    }
    return heights;
}

TEST(SizeChart, TextReadsOnALaptopScreen) {
    // The large profile's layout on a 1366 x 768 screen under a menu bar of
    // 24 pixels, as in the header pictures' check: screen pixels a twip.
    const double screen = (768.0 - 24) / 12712.5;
    const QRgb text = qRgb(0, 0, 192);
    const QImage img = loadModel("RT_Radis.jpg");
    const double twipsPerPixel = naturalTwips(img).height() / img.height();
    auto onScreen = [&](int pixels) { return pixels * twipsPerPixel * screen; };
    // The row of positive ions fills the width, from the side margin of 11
    // design pixels (165 twips): a few columns there cross only the stem of
    // its first letter, "H", in the one run of rows of upright text.
    const int side = int(std::lround(165 / twipsPerPixel));
    std::pair<int, int> ions{0, -1};
    for (const auto& run : inkRows(img, text, side, side + 4))
        if (run.second - run.first > ions.second - ions.first) ions = run;
    const std::vector<int> ion = glyphHeights(img, text, ions);
    ASSERT_FALSE(ion.empty());
    // The note is the last line of text, under every circle.
    const auto lines = inkRows(img, text, 0, img.width());
    ASSERT_FALSE(lines.empty());
    const std::vector<int> note = glyphHeights(img, text, lines.back());
    ASSERT_FALSE(note.empty());
    // Capitals of 9 and 7 screen pixels: the labels and the note.
    EXPECT_GE(onScreen(ion[0]), 9) << "a label's capital";
    EXPECT_GE(onScreen(note[0]), 7) << "the note's capital";
}

TEST(ReactionPictures, TheSmallestAtomsShowTheirFill) {
    // Hydrogen, the smallest atom, keeps a fill at least two design pixels
    // across inside its border (four pixels at 192 dpi).
    for (const char* name : {"RT_NH3", "RT_HI"})
        EXPECT_TRUE(containsBlock(loadModel(QString(name) + ".bmp"), kOrange, 4)) << name;
    // The hydrogen formed in the zinc reaction is filled with the pale face
    // colour, as the simulator shows it, not the picture's own background.
    EXPECT_TRUE(containsBlock(loadModel("RT_ZnHCl.bmp"), qRgb(255, 255, 200), 4));
}

// --- Pictures on the window background blend with it at their edges.

TEST(BackgroundPictures, EdgesMatchTheWindowColour) {
    for (const char* name : {"alquimia1.jpg", "alquimia11152.jpg", "alquimia1800.jpg",
                             "RT_Radis.jpg", "RT_Radis800.jpg"}) {
        const QImage img = loadModel(name);
        int worst = 0;
        for (int x = 0; x < img.width(); x += 7) {
            worst = std::max(worst, colourDistance(img.pixel(x, 1), kWindow));
            worst = std::max(worst, colourDistance(img.pixel(x, img.height() - 2), kWindow));
        }
        for (int y = 0; y < img.height(); y += 7) {
            worst = std::max(worst, colourDistance(img.pixel(1, y), kWindow));
            worst = std::max(worst, colourDistance(img.pixel(img.width() - 2, y), kWindow));
        }
        EXPECT_LE(worst, 6) << name;  // JPEG noise only
    }
    const QImage chart = loadModel("RT_Radis.jpg");
    for (QRgb fill : {kOrange, kPink, kSky, kBlue, kMetal, kCopper})
        EXPECT_TRUE(containsColour(chart, fill, 8)) << "size chart lacks RGB(" << qRed(fill) << ", "
                                                    << qGreen(fill) << ", " << qBlue(fill) << ")";
}

// --- Launcher pictures.

TEST(LauncherPictures, WaterTextureTilesWithoutSeams) {
    const QImage img = loadModel("Fons_aigua.jpg");
    auto columnStep = [&](int a, int b) {
        double sum = 0;
        for (int y = 0; y < img.height(); ++y)
            sum += colourDistance(img.pixel(a, y), img.pixel(b, y));
        return sum / img.height();
    };
    auto rowStep = [&](int a, int b) {
        double sum = 0;
        for (int x = 0; x < img.width(); ++x)
            sum += colourDistance(img.pixel(x, a), img.pixel(x, b));
        return sum / img.width();
    };
    const int w = img.width(), h = img.height();
    // Across the seam the picture changes no more than between neighbouring pixels inside it.
    EXPECT_LE(columnStep(w - 1, 0), 1.5 * columnStep(w / 2, w / 2 + 1) + 1.0);
    EXPECT_LE(rowStep(h - 1, 0), 1.5 * rowStep(h / 2, h / 2 + 1) + 1.0);
    // Pale blue throughout.
    const QRgb mid = img.pixel(w / 3, h / 3);
    EXPECT_GT(qBlue(mid), qRed(mid));
    EXPECT_GT(qRed(mid), 150);
}

TEST(LauncherPictures, PointerHasItsHotspotAtTheArrowTip) {
    const QImage img = loadModel("Punter_titol.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_TRUE(img.hasAlphaChannel());
    // Hotspot (1, 1) in nominal pixels is (2, 2) at 192 dpi.
    EXPECT_GT(qAlpha(img.pixel(2, 2)), 200);
    EXPECT_EQ(qAlpha(img.pixel(img.width() - 1, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(0, img.height() - 1)), 0);
}

TEST(LauncherPictures, InformationTextLeavesTheCloseButtonFree) {
    // The launcher lays its "Tancar" button over the bottom right of each
    // picture: button rectangle in twips relative to the picture, picture size.
    struct Button {
        const char* base;
        QRectF rect;
        QSizeF picture;
    };
    const Button buttons[] = {{"SobreAquestTreball", {4750, 8520, 1095, 375}, {6015, 9015}},
                              {"Recomana", {3300, 8735, 1095, 375}, {4455, 9200}}};
    for (const char* language : kLanguages)
        for (const Button& b : buttons) {
            for (const char* suffix : {"", "1152", "800"}) {
                SCOPED_TRACE(language);
                const QString name = QString(b.base) + suffix + ".jpg";
                const QImage img = loadModel(name, language);
                const double sx = img.width() / b.picture.width(),
                             sy = img.height() / b.picture.height();
                const QRect area(int(b.rect.left() * sx), int(b.rect.top() * sy),
                                 int(b.rect.width() * sx), int(b.rect.height() * sy));
                const QRgb paper = img.pixel(area.center());
                EXPECT_FALSE(inkBounds(img.copy(area), paper, 24).isValid())
                    << name.toStdString() << " has text under the close button";
                // The text itself is there, above it.
                EXPECT_TRUE(inkBounds(img.copy(0, img.height() / 4, img.width(), img.height() / 2),
                                      paper, 60)
                                .isValid())
                    << name.toStdString();
            }
        }
}

TEST(Icon, EverySizeIsARoundedTileOnTransparency) {
    for (int side : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(side);
        const QImage img =
            loadModel(QString("brenova%1.png").arg(side)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(img.size(), QSize(side, side));
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(img.pixel(side - 1, side - 1)), 0);
        EXPECT_EQ(qAlpha(img.pixel(side / 2, side / 2)), 255);
    }
}

TEST(Icon, ScalableDrawingLooksLikeThePixels) {
    QSvgRenderer svg(modelPath("brenova.svg"));
    ASSERT_TRUE(svg.isValid());
    const QImage pixels = loadModel("brenova256.png").convertToFormat(QImage::Format_ARGB32);
    QImage drawn(256, 256, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    p.end();
    // Anti-aliasing differs along edges; a part drawn differently (a fill
    // leaking out of its shape) changes whole areas.
    int different = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const QRgb a = drawn.pixel(x, y), b = pixels.pixel(x, y);
            if (colourDistance(a, b) > 64 || std::abs(qAlpha(a) - qAlpha(b)) > 64) ++different;
        }
    EXPECT_LT(different, 256 * 256 / 200);
}

// --- Formula markup and prose.

struct MarkupCase {
    const char* markup;
    std::vector<genpictures::Run> runs;
};

class FormulaMarkup : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(FormulaMarkup, SplitsIntoScriptRuns) {
    const QVector<genpictures::Run> runs = parseMarkup(GetParam().markup);
    EXPECT_EQ(std::vector<genpictures::Run>(runs.begin(), runs.end()), GetParam().runs);
}

const QString kMinus(QChar(0x2212));

INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaMarkup,
    ::testing::Values(
        MarkupCase{"Fe", {{"Fe", Script::Normal}}},
        MarkupCase{"H_2O", {{"H", Script::Normal}, {"2", Script::Sub}, {"O", Script::Normal}}},
        MarkupCase{"SO_4^2-",
                   {{"SO", Script::Normal}, {"4", Script::Sub}, {"2" + kMinus, Script::Super}}},
        MarkupCase{"Ba(NO_3)_2",
                   {{"Ba(NO", Script::Normal},
                    {"3", Script::Sub},
                    {")", Script::Normal},
                    {"2", Script::Sub}}},
        MarkupCase{"^+", {{"+", Script::Super}}},
        MarkupCase{"Fe^2+: taronja",
                   {{"Fe", Script::Normal}, {"2+", Script::Super}, {": taronja", Script::Normal}}},
        MarkupCase{"x^{n+1}", {{"x", Script::Normal}, {"n+1", Script::Super}}},
        // A mark with nothing to raise or lower stays as it is.
        MarkupCase{"a_b ^ c", {{"a_b ^ c", Script::Normal}}},
        MarkupCase{"Na_", {{"Na_", Script::Normal}}}));

TEST(Prose, ParsesTitleHeadingsParagraphsAndLists) {
    const Prose p = parseProse(
        "# Títol\n\n## Apartat\nUna línia\nque continua.\n\n- Primer\n  punt\n- Segon <b> & co\n"
        "Paràgraf final\n");
    EXPECT_EQ(p.title, "Títol");
    EXPECT_EQ(
        p.html,
        "<h2>Apartat</h2><p>Una línia que continua.</p>"
        "<ul><li>Primer punt</li><li>Segon &lt;b&gt; &amp; co</li></ul><p>Paràgraf final</p>");
}

TEST(Prose, ListStaysOneListAcrossBlankLines) {
    const Prose p = parseProse("- u\n\n- dos\n\nFi\n");
    EXPECT_EQ(p.html, "<ul><li>u</li><li>dos</li></ul><p>Fi</p>");
}

// --- Pictures in the other languages of the interface.

namespace {

// Letters only, lower case, without accents, one space between words and at
// both ends: "Óxido (II)," reads " oxido ii ". The l and the capital I, which
// the reader mistakes for each other in these faces, count as one letter.
QString plainWords(const QString& text) {
    QString out = " ";
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isMark()) continue;
        if (c == 'l' || c == 'I')
            out += 'i';
        else if (c.isLetterOrNumber())
            out += c.toLower();
        else if (!out.endsWith(' '))
            out += ' ';
    }
    if (!out.endsWith(' ')) out += ' ';
    return out;
}

// The words a reader finds in a picture, through the OCR engine for the language.
QString readWords(const QString& path, const QString& language) {
    QProcess ocr;
    // One thread: a reader's threads spinning on a busy machine only slow it down.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OMP_THREAD_LIMIT", "1");
    ocr.setProcessEnvironment(env);
    ocr.start("tesseract", {path, "stdout", "-l", language == "es" ? "spa" : "eng"});
    if (!ocr.waitForFinished(180000) || ocr.exitCode() != 0) {
        ADD_FAILURE() << "tesseract could not read " << path.toStdString()
                      << " (tools/setup.sh installs it): "
                      << ocr.readAllStandardError().toStdString();
        return {};
    }
    return plainWords(QString::fromUtf8(ocr.readAllStandardOutput()));
}

// A picture in a language: words it shows, and Catalan words it must no longer show.
struct Worded {
    const char* language;
    const char* picture;
    std::vector<const char*> shows;
    std::vector<const char*> notCatalan;
};

const Worded kWorded[] = {
    {"es", "RT_Sinte.bmp", {"Síntesis"}, {"Síntesi"}},
    {"es", "RT_Descom.bmp", {"Descomposición"}, {"Descomposició"}},
    {"es", "RT_Despla.bmp", {"Desplazamiento"}, {"Desplaçament"}},
    {"es", "RT_DDespla.bmp", {"Doble desplazamiento"}, {"desplaçament"}},
    {"en", "RT_Sinte.bmp", {"Synthesis"}, {"Síntesi"}},
    {"en", "RT_Descom.bmp", {"Decomposition"}, {"Descomposició"}},
    {"en", "RT_Despla.bmp", {"Displacement"}, {"Desplaçament"}},
    {"en", "RT_DDespla.bmp", {"Double displacement"}, {"Doble"}},
    {"es",
     "RT_Radis.jpg",
     {"Tamaño relativo de átomos", "iones positivos", "iones negativos",
      "naranja en el óxido de hierro"},
     {"Mida", "positius", "taronja"}},
    {"es",
     "RT_Radis800.jpg",
     {"Tamaño relativo de átomos", "iones positivos", "iones negativos",
      "naranja en el óxido de hierro"},
     {"Mida", "positius", "taronja"}},
    {"en",
     "RT_Radis.jpg",
     {"Relative size of atoms and ions", "Positive ions", "Negative ions", "pink in solution"},
     {"Mida", "positius", "taronja"}},
    {"en",
     "RT_Radis800.jpg",
     {"Relative size of atoms and ions", "Positive ions", "Negative ions", "pink in solution"},
     {"Mida", "positius", "taronja"}},
    {"es",
     "alquimia1.jpg",
     {"Tipos de reacciones químicas", "Doble desplazamiento", "Descomposición"},
     {"Tipus", "Descomposició"}},
    {"es",
     "alquimia11152.jpg",
     {"Tipos de reacciones químicas", "Doble desplazamiento", "Descomposición"},
     {"Tipus", "Descomposició"}},
    {"es", "alquimia1800.jpg", {"Tipos de reacciones químicas", "Doble desplazamiento"}, {"Tipus"}},
    {"en",
     "alquimia1.jpg",
     {"Types of chemical reactions", "Double displacement", "Decomposition"},
     {"Tipus", "Descomposició"}},
    {"en",
     "alquimia11152.jpg",
     {"Types of chemical reactions", "Double displacement", "Decomposition"},
     {"Tipus", "Descomposició"}},
    {"en", "alquimia1800.jpg", {"Types of chemical reactions", "Double displacement"}, {"Tipus"}},
    {"es",
     "SobreAquestTreball.jpg",
     {"versión 1", "El modelo", "teoría cinético", "Licencia", "cloruro de plata"},
     {"model basat", "clorur"}},
    {"es", "SobreAquestTreball1152.jpg", {"versión 1", "El modelo", "Licencia"}, {"clorur"}},
    {"es", "SobreAquestTreball800.jpg", {"versión 1", "El modelo", "Licencia"}, {"clorur"}},
    {"en",
     "SobreAquestTreball.jpg",
     {"version 1", "The model", "kinetic molecular theory", "silver chloride"},
     {"versió", "clorur"}},
    {"en", "SobreAquestTreball1152.jpg", {"version 1", "The model", "silver chloride"}, {"clorur"}},
    {"en", "SobreAquestTreball800.jpg", {"version 1", "The model", "silver chloride"}, {"clorur"}},
    {"es",
     "Recomana.jpg",
     {"cierre los demás programas", "situación inicial", "Congelar imagen", "en catalán"},
     {"tanqueu", "imatge"}},
    {"es", "Recomana1152.jpg", {"cierre los demás programas", "Congelar imagen"}, {"tanqueu"}},
    {"es", "Recomana800.jpg", {"cierre los demás programas", "Congelar imagen"}, {"tanqueu"}},
    {"en",
     "Recomana.jpg",
     {"close the other programs", "initial situation", "Freeze picture", "in Catalan"},
     {"tanqueu", "imatge"}},
    {"en", "Recomana1152.jpg", {"close the other programs", "Freeze picture"}, {"tanqueu"}},
    {"en", "Recomana800.jpg", {"close the other programs", "Freeze picture"}, {"tanqueu"}},
};

}  // namespace

TEST(TranslatedPictures, ShowTheirLanguagesWordsInPlaceOfTheCatalan) {
    for (const Worded& w : kWorded) {
        SCOPED_TRACE(std::string(w.language) + "/" + w.picture);
        const QString path = QDir(kModels).filePath(QString(w.language) + "/" + w.picture);
        QImageReader reader(path);
        ASSERT_TRUE(reader.canRead()) << "no picture of its own";
        const QImage img = reader.read();
        EXPECT_NEAR(img.dotsPerMeterX() * 0.0254, 192, 0.5);
        const QString seen = readWords(path, w.language);
        for (const char* words : w.shows)
            EXPECT_TRUE(seen.contains(plainWords(QString::fromUtf8(words))))
                << "\"" << words << "\" not read in:" << seen.toStdString();
        for (const char* words : w.notCatalan)
            EXPECT_FALSE(seen.contains(plainWords(QString::fromUtf8(words))))
                << "still shows \"" << words << "\"";
    }
}

TEST(TranslatedPictures, TheCatalanOnesStayInCatalan) {
    // The source language's pictures are the standard ones; a language's
    // words must never reach them.
    const struct {
        const char* picture;
        const char* shows;
    } cases[] = {{"RT_DDespla.bmp", "Doble desplaçament"},
                 {"RT_Radis.jpg", "Mida relativa dels àtoms"},
                 {"alquimia1.jpg", "Tipus de reaccions químiques"},
                 {"Recomana.jpg", "tanqueu els altres programes"}};
    for (const auto& c : cases) {
        // Spanish reading finds the Catalan letters closely enough once the accents go.
        const QString seen = readWords(modelPath(c.picture), "es");
        EXPECT_TRUE(seen.contains(plainWords(QString::fromUtf8(c.shows))))
            << c.picture << ": " << seen.toStdString();
    }
}

// --- Text sources: a bad edit stops the generator with a message.

TEST(TextSources, BadEditsAreReportedWithTheirCause) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* text) {
        QFile f(dir.filePath("common.json"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{\"dpi\": 192, \"fonts\": [], \"palette\": {}", "common.json"},
        {"{\"fonts\": [], \"palette\": {}, \"species\": {}}", "dpi"},
        {"{\"dpi\": 192, \"fonts\": [], \"palette\": {},"
         " \"species\": {\"H\": {\"label\": \"H\", \"diameter\": 0.37, \"fill\": \"mauve\"}}}",
         "mauve"},
    };
    for (const auto& c : cases) {
        write(c.json);
        try {
            Config cfg(dir.path());
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TextSources, TheVersionGoesIntoTheProse) {
    EXPECT_TRUE(Config(QStringLiteral(PICTURE_SOURCES_DIR), "7.3.1")
                    .readText("sobre.txt")
                    .contains("versió 7.3.1"));
    // A picture that would show a placeholder stops the build instead.
    EXPECT_THROW(Config(QStringLiteral(PICTURE_SOURCES_DIR)).readText("sobre.txt"), ConfigError);
}

TEST(TextSources, EveryWordOfALanguageHasItsTranslation) {
    // A language's words come from its words.json by their Catalan text, and
    // its prose from its own folder; a text left without translation stops
    // the build rather than showing Catalan in a Spanish picture.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURE_SOURCES_DIR "/common.json"),
                            dir.filePath("common.json")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("es"));
    auto write = [&](const QString& name, const QByteArray& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    };
    write("es/words.json", "{\"_about\": \"x\", \"Síntesi\": \"Síntesis\", \"Àtoms\": \"\"}");
    write("sobre.txt", "# Sobre aquest treball\n");
    write("es/sobre.txt", "# Acerca de este trabajo\n");

    const Config catalan(dir.path()), spanish(dir.path(), {}, "es");
    EXPECT_EQ(catalan.words("Àtoms"), "Àtoms");
    EXPECT_EQ(catalan.readText("sobre.txt"), "# Sobre aquest treball\n");
    EXPECT_EQ(spanish.words("Síntesi"), "Síntesis");
    EXPECT_EQ(spanish.readText("sobre.txt"), "# Acerca de este trabajo\n");
    for (const char* untranslated : {"Àtoms", "Descomposició", "_about"}) {
        try {
            spanish.words(QString::fromUtf8(untranslated));
            ADD_FAILURE() << "no error for " << untranslated;
        } catch (const ConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(untranslated), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("es/words.json"), std::string::npos) << e.what();
        }
    }
    // A language without its words cannot draw at all.
    EXPECT_THROW(Config(dir.path(), {}, "en"), ConfigError);
}

TEST(TextSources, SpeciesKeepTheirDiameterAndColour) {
    const Config cfg(QStringLiteral(PICTURE_SOURCES_DIR));
    // The size chart and the equations must show what the simulator draws.
    const struct {
        const char* key;
        double diameter;
        QRgb fill;
    } expected[] = {
        {"H", 0.37, kOrange},  {"N", 0.74, kSky},       {"O", 0.74, kBlue},
        {"I", 1.33, kSky},     {"Fe", 1.16, kMetal},    {"Zn", 1.25, kMetal},
        {"Hg", 1.44, kMetal},  {"Cu", 1.17, kCopper},   {"Na+", 0.98, kOrange},
        {"Ag+", 1.26, kPink},  {"Cu2+", 0.96, kOrange}, {"Fe2+aq", 0.83, kPink},
        {"Zn2+", 0.74, kPink}, {"Ba2+", 1.35, kPink},   {"Hg2+", 1.1, kOrange},
        {"O2-", 1.4, kSky},    {"Cl-", 1.81, kSky},     {"NO3-", 1.88, kBlue},
        {"SO42-", 2.15, kSky}, {"H+", 0.37, kOrange},   {"Fe2+", 0.83, kOrange},
    };
    for (const auto& e : expected) {
        const Species& s = cfg.species(e.key);
        EXPECT_DOUBLE_EQ(s.diameter, e.diameter) << e.key;
        EXPECT_EQ(s.fill.rgb(), e.fill) << e.key;
    }
}

int main(int argc, char** argv) {
    // Drawn off screen, also when ctest lists the cases.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
