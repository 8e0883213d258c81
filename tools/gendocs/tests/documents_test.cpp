// Checks the documents that the build leaves in the models folder: that each
// one is there and whole, that the PDFs have the pages and fonts they should,
// and that the report templates are OpenDocument text a word processor opens.

#include <gtest/gtest.h>
#include <zlib.h>

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

namespace {

const QString kModels = QStringLiteral(BRENOVA_MODELS_DIR);

QByteArray readDocument(const char* name) {
    QFile file(kModels + QLatin1Char('/') + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// --- A zip reader, just enough for OpenDocument files -----------------------

struct ZipEntry {
    QByteArray name;
    int method = -1;
    QByteArray data;  // uncompressed
};

quint32 le(const QByteArray& b, qsizetype at, int bytes) {
    if (at < 0 || at + bytes > b.size()) throw std::runtime_error("zip: truncated");
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<quint8>(b[at + i]);
    return v;
}

QByteArray inflateRaw(const QByteArray& in, qsizetype size) {
    QByteArray out(size, '\0');
    z_stream z{};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK) throw std::runtime_error("zip: zlib");
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (result != Z_STREAM_END || z.total_out != static_cast<uLong>(size))
        throw std::runtime_error("zip: bad deflate data");
    return out;
}

// Entries in archive order, each checked against its stored size and CRC.
QList<ZipEntry> readZip(const QByteArray& zip) {
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0) throw std::runtime_error("zip: no end record");
    const quint32 count = le(zip, end + 10, 2);
    qsizetype at = le(zip, end + 16, 4);
    QList<ZipEntry> entries;
    for (quint32 i = 0; i < count; ++i) {
        if (zip.mid(at, 4) != QByteArray("PK\x01\x02", 4))
            throw std::runtime_error("zip: bad directory");
        ZipEntry e;
        e.method = static_cast<int>(le(zip, at + 10, 2));
        const quint32 crc = le(zip, at + 16, 4);
        const quint32 packed = le(zip, at + 20, 4);
        const quint32 size = le(zip, at + 24, 4);
        const quint32 nameLength = le(zip, at + 28, 2);
        const quint32 skip = nameLength + le(zip, at + 30, 2) + le(zip, at + 32, 2);
        const qsizetype local = le(zip, at + 42, 4);
        e.name = zip.mid(at + 46, nameLength);
        at += 46 + skip;

        if (zip.mid(local, 4) != QByteArray("PK\x03\x04", 4))
            throw std::runtime_error("zip: bad local header");
        const qsizetype start = local + 30 + le(zip, local + 26, 2) + le(zip, local + 28, 2);
        const QByteArray raw = zip.mid(start, packed);
        if (e.method == 0)
            e.data = raw;
        else if (e.method == 8)
            e.data = inflateRaw(raw, size);
        else
            throw std::runtime_error("zip: unknown method");
        const uLong actual = crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()),
                                   static_cast<uInt>(e.data.size()));
        if (static_cast<quint32>(e.data.size()) != size || actual != crc)
            throw std::runtime_error("zip: CRC mismatch in " + e.name.toStdString());
        entries.append(e);
    }
    return entries;
}

QByteArray entryData(const QList<ZipEntry>& entries, const char* name) {
    for (const ZipEntry& e : entries)
        if (e.name == name) return e.data;
    return {};
}

// The paragraphs of office:text, in order, as plain text.
QStringList paragraphs(const QByteArray& contentXml) {
    QXmlStreamReader xml(contentXml);
    QStringList list;
    bool inBody = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.qualifiedName() == QLatin1String("office:text"))
            inBody = true;
        else if (inBody && xml.isStartElement() &&
                 (xml.qualifiedName() == QLatin1String("text:p") ||
                  xml.qualifiedName() == QLatin1String("text:h")))
            list.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (xml.hasError()) throw std::runtime_error("content.xml: " + xml.errorString().toStdString());
    return list;
}

// --- Every document ----------------------------------------------------------

struct FileCase {
    const char* name;
    qsizetype minBytes;
};

class EveryDocument : public ::testing::TestWithParam<FileCase> {};

TEST_P(EveryDocument, IsBuiltAndNotTrivial) {
    const QByteArray bytes = readDocument(GetParam().name);
    EXPECT_GE(bytes.size(), GetParam().minBytes) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Models, EveryDocument,
    ::testing::Values(FileCase{"T_Brenova_presentacio.pdf", 60000},
                      FileCase{"T_Brenova.pdf", 60000}, FileCase{"P_Brenova.pdf", 40000},
                      FileCase{"G_Brenova.pdf", 40000}, FileCase{"InformExemBrenova.odt", 2500},
                      FileCase{"InformFitxa.odt", 1500}, FileCase{"Dades.txt", 120}));

// --- PDF documents -------------------------------------------------------------

struct PdfCase {
    const char* name;
    int minPages;
    int maxPages;
    bool landscape;
};

void PrintTo(const PdfCase& c, std::ostream* os) {
    *os << c.name;
}

class PdfDocument : public ::testing::TestWithParam<PdfCase> {
  protected:
    void SetUp() override { pdf_ = readDocument(GetParam().name); }
    QByteArray pdf_;
};

TEST_P(PdfDocument, IsACompletePdfFile) {
    ASSERT_FALSE(pdf_.isEmpty());
    EXPECT_TRUE(pdf_.startsWith("%PDF-"));
    EXPECT_TRUE(pdf_.trimmed().endsWith("%%EOF"));
}

TEST_P(PdfDocument, HasItsPagesAllA4InItsOrientation) {
    static const QRegularExpression box(
        QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([\d.]+)\s+([\d.]+)\s*\])"));
    const QString text = QString::fromLatin1(pdf_);
    int pages = 0;
    for (auto it = box.globalMatch(text); it.hasNext(); ++pages) {
        const auto m = it.next();
        const double w = m.captured(1).toDouble();
        const double h = m.captured(2).toDouble();
        EXPECT_NEAR(GetParam().landscape ? h : w, 595.3, 1.0) << "page " << pages + 1;
        EXPECT_NEAR(GetParam().landscape ? w : h, 841.9, 1.0) << "page " << pages + 1;
    }
    EXPECT_GE(pages, GetParam().minPages);
    EXPECT_LE(pages, GetParam().maxPages);
}

TEST_P(PdfDocument, EmbedsOnlyLiberationFonts) {
    static const QRegularExpression font(QStringLiteral(R"(/BaseFont\s*/([^\s/>\]]+))"));
    int fonts = 0;
    for (auto it = font.globalMatch(QString::fromLatin1(pdf_)); it.hasNext(); ++fonts)
        EXPECT_TRUE(it.next().captured(1).contains(QLatin1String("Liberation")));
    EXPECT_GE(fonts, 2);
}

// --- The text layer of the PDFs, as a reader, a search or a screen reader gets it.

struct TextLine {
    QString text;
    double top = 0, bottom = 0;
};

struct TextPage {
    double height = 0;
    QList<TextLine> lines;
};

// The lines of every page, with their vertical place, from pdftotext.
QList<TextPage> textLayer(const char* name) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox-layout"),
                     kModels + QLatin1Char('/') + QLatin1String(name), QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + std::string(name));
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    QList<TextPage> pages;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            TextPage page;
            page.height = a.value(QLatin1String("height")).toDouble();
            pages.append(page);
        } else if (xml.name() == QLatin1String("line") && !pages.isEmpty()) {
            TextLine line{QString(), a.value(QLatin1String("yMin")).toDouble(),
                          a.value(QLatin1String("yMax")).toDouble()};
            QStringList words;
            while (xml.readNextStartElement())
                words << xml.readElementText(QXmlStreamReader::IncludeChildElements);
            line.text = words.join(QLatin1Char(' '));
            pages.last().lines.append(line);
        }
    }
    if (xml.hasError()) throw std::runtime_error("pdftotext: " + xml.errorString().toStdString());
    return pages;
}

// The running header and the footer repeat on every page by design.
bool isPageFrame(const QString& text) {
    static const QRegularExpression frame(QStringLiteral(
        R"(^(Brenova · Tipus de reaccions químiques( · .*)?|Pàgina \d+ de \d+|\d+ / \d+)$)"));
    return frame.match(text).hasMatch();
}

// The chapter title at the right of the running header sits in the header's band.
QList<TextLine> bodyLines(const TextPage& page, bool book) {
    QList<TextLine> body;
    for (const TextLine& l : page.lines) {
        if (isPageFrame(l.text)) continue;
        if (book && l.top > 28 && l.bottom < 45) continue;
        body.append(l);
    }
    return body;
}

class PdfText : public ::testing::TestWithParam<PdfCase> {
  protected:
    void SetUp() override { ASSERT_NO_THROW(pages_ = textLayer(GetParam().name)); }
    QList<TextPage> pages_;
    bool book() const { return !GetParam().landscape; }
};

// Text hidden by the page clip still lies in the text layer: a line from the
// page before, laid again above the header, or one from the next page below the footer.
TEST_P(PdfText, HoldsNoTextOutsideTheVisibleBands) {
    ASSERT_FALSE(pages_.isEmpty());
    for (qsizetype p = 0; p < pages_.size(); ++p)
        for (const TextLine& l : pages_[p].lines)
            EXPECT_TRUE(l.top >= 20 && l.bottom <= pages_[p].height - 20)
                << "page " << p + 1 << ": \"" << qPrintable(l.text) << "\" at " << l.top;
}

TEST_P(PdfText, LaysNoLineTwice) {
    QHash<QString, int> seen;
    for (qsizetype p = 0; p < pages_.size(); ++p) {
        const QList<TextLine> body = bodyLines(pages_[p], book());
        if (p > 0) {
            const QList<TextLine> before = bodyLines(pages_[p - 1], book());
            if (!before.isEmpty() && !body.isEmpty()) {
                EXPECT_NE(before.last().text, body.first().text)
                    << "the last line of page " << p << " starts page " << p + 1;
            }
        }
        // The contents list repeats the headings.
        if (!body.isEmpty() && body.first().text == QStringLiteral("Índex")) continue;
        for (const TextLine& l : body) {
            // Long lines of running text are never repeated on purpose (short
            // ones are: table rows, the contents list and its headings).
            if (l.text.size() < 45) continue;
            if (seen.contains(l.text))
                ADD_FAILURE() << "pages " << seen[l.text] << " and " << p + 1 << ": \""
                              << qPrintable(l.text) << "\"";
            seen[l.text] = int(p + 1);
        }
    }
}

// The whole text with the lines joined, the menu's own labels and the
// counters' captions taken out: they are the program's texts and stay as they are.
QString runningText(const QList<TextPage>& pages) {
    QStringList lines;
    for (const TextPage& page : pages)
        for (const TextLine& l : page.lines) lines << l.text;
    QString text = lines.join(QLatin1Char(' '));
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    static const QRegularExpression labels(QStringLiteral(
        R"(Ferro \+ Sulfat cúpric|Clorur sòdic \+ nitrat de plata|Sulfat sòdic \+ nitrat bàric|)"
        R"(Òxid ferrós\(FeO\) format|Òxid mercúric\(HgO\) (inicial|present))"));
    return text.remove(labels);
}

TEST_P(PdfText, UsesNoneOfTheWrongForms) {
    struct Wrong {
        const char* pattern;
        const char* why;
    };
    static const Wrong wrong[] = {
        {R"(cin[eè]tic[oa]?[ -]molecular)", "cineticomolecular is one word"},
        {R"(\bla orientació)", "l'orientació"},
        {R"(\buns [\d,·]+\S* molècules)", "molècula is feminine: unes"},
        {R"((?-i)\b(de (O₂|H₂|NH₃|HgO|FeO|HCl|H\+)|d'(HI|N₂|I₂|Hg|Cu|Zn|Na))(?!\w))",
         "de/d' before a formula as its name is read: d'O₂, d'H₂, d'NH₃, de HI, de N₂"},
        {R"((?-i)\b(l'(HI|N₂|I₂)|(el|del|al) (O₂|H₂|NH₃|HgO|FeO|HCl))(?!\w))",
         "the article before a formula as its name is read: el HI, l'H₂"},
        {R"(sulfat cúpric|clorur sòdic|sulfat sòdic|nitrat bàric|òxid ferrós|òxid mercúric)",
         "systematic names in running text"},
        {R"((sobre|superior a|més de) 357 °C[^.]*descompo)",
         "mercury(II) oxide does not decompose at the boiling point of mercury"},
        {R"(intercanvien (les seves |els seus )?(posicions|elements))",
         "double displacement exchanges ions"},
        {R"(mides reals|mida proporcional a la real)", "the sizes are approximate"},
    };
    const QString text = runningText(pages_);
    for (const Wrong& w : wrong) {
        const QRegularExpression re(QString::fromUtf8(w.pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = re.match(text);
        EXPECT_FALSE(m.hasMatch())
            << w.why << ": \""
            << qPrintable(text.mid(std::max<qsizetype>(0, m.capturedStart() - 40),
                                   m.capturedLength() + 80))
            << "\"";
    }
}

// --- Text sizes on the slides, as printed -------------------------------------

struct TextWord {
    QString text;
    double left = 0, top = 0, right = 0, bottom = 0;  // points
};

// The words of every page with their boxes, from pdftotext.
QList<QList<TextWord>> wordsOfPages(const char* name) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), kModels + QLatin1Char('/') + QLatin1String(name),
                     QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + std::string(name));
    QXmlStreamReader xml(pdftotext.readAllStandardOutput());
    QList<QList<TextWord>> pages;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("page")) {
            pages.append(QList<TextWord>());
        } else if (xml.name() == QLatin1String("word") && !pages.isEmpty()) {
            const auto a = xml.attributes();
            TextWord w;
            w.left = a.value(QLatin1String("xMin")).toDouble();
            w.top = a.value(QLatin1String("yMin")).toDouble();
            w.right = a.value(QLatin1String("xMax")).toDouble();
            w.bottom = a.value(QLatin1String("yMax")).toDouble();
            w.text = xml.readElementText();
            pages.last().append(w);
        }
    }
    if (xml.hasError()) throw std::runtime_error("pdftotext: " + xml.errorString().toStdString());
    return pages;
}

// pdftotext's box of a word spans Liberation Sans' ascent and descent:
// 1.117 times the size of its font.
double fontPoints(const TextWord& w) {
    return (w.bottom - w.top) / 1.117;
}

// A charge or an exponent raised right after its word ("Fe" "2+", "10" "21")
// is printed smaller, as a superscript always is.
bool isSuperscriptOf(const TextWord& w, const TextWord& before) {
    static const QRegularExpression charge(QStringLiteral("^[0-9+−-]+$"));
    return charge.match(w.text).hasMatch() && std::abs(w.left - before.right) < 1.0 &&
           w.bottom < before.bottom - 0.2 * (before.bottom - before.top);
}

// Every word of a slide, its figures' labels included, can be read from the
// back of a classroom: 16 pt or more as printed. The running footer under the
// rule at 197 mm is the page's frame, not the slide's content.
TEST(Slides, PrintEveryWordAtSixteenPointsOrMore) {
    QList<QList<TextWord>> pages;
    ASSERT_NO_THROW(pages = wordsOfPages("T_Brenova_presentacio.pdf"));
    ASSERT_GE(pages.size(), 20);
    constexpr double kFooter = 197 / 25.4 * 72;
    int words = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (qsizetype i = 0; i < pages[p].size(); ++i) {
            const TextWord& w = pages[p][i];
            if (w.top > kFooter) continue;
            ++words;
            if (i > 0 && isSuperscriptOf(w, pages[p][i - 1])) continue;
            EXPECT_GE(fontPoints(w), 15.95) << "slide " << p + 1 << ": \"" << qPrintable(w.text)
                                            << "\" at " << w.left << ", " << w.top << " pt";
        }
    }
    // The measure must have read the slides' text, not an empty layer.
    EXPECT_GT(words, 500);
}

// Labels laid out anew for larger lettering must not run into each other:
// no word of a page lies over another (a superscript only touches its word).
TEST_P(PdfText, LaysNoWordOverAnother) {
    QList<QList<TextWord>> pages;
    ASSERT_NO_THROW(pages = wordsOfPages(GetParam().name));
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QList<TextWord>& words = pages[p];
        for (qsizetype i = 0; i < words.size(); ++i)
            for (qsizetype j = i + 1; j < words.size(); ++j) {
                const TextWord& a = words[i];
                const TextWord& b = words[j];
                const double across = std::min(a.right, b.right) - std::max(a.left, b.left);
                const double down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
                const double lower = std::min(a.bottom - a.top, b.bottom - b.top);
                EXPECT_FALSE(across > 0.5 && down > lower / 2)
                    << "page " << p + 1 << ": \"" << qPrintable(a.text) << "\" and \""
                    << qPrintable(b.text) << "\" at " << a.left << ", " << a.top << " pt";
            }
    }
}

// The probe at the count an ordinary machine calibrates to, with a count
// file as the launcher writes it; returns the lines it answered. A command
// it refuses (a menu item or button missing or disabled at that moment, a
// key that does nothing) is a step no student could take: it throws.
QStringList runProbe(const QStringList& commands, int seed) {
    QTemporaryDir dir;
    if (!dir.isValid()) throw std::runtime_error("no temporary folder");
    QFile count(dir.filePath(QStringLiteral("count.txt")));
    if (!count.open(QIODevice::WriteOnly) || count.write(" .07\r\n 400\r\n") < 0)
        throw std::runtime_error("cannot write the count file");
    count.close();
    QProcess probe;
    // In Catalan, the language of the documents it is compared with.
    probe.start(QStringLiteral(BRENOVA_PROBE),
                {QStringLiteral("--count-file"), count.fileName(), QStringLiteral("--seed"),
                 QString::number(seed), QStringLiteral("--lang"), QStringLiteral("ca")});
    if (!probe.waitForStarted()) throw std::runtime_error("the probe does not start");
    probe.write((commands.join(QLatin1Char('\n')) + QStringLiteral("\nquit\n")).toUtf8());
    probe.closeWriteChannel();
    if (!probe.waitForFinished(300000) || probe.exitCode() != 0)
        throw std::runtime_error("the probe failed");
    static const QRegularExpression refused(
        QStringLiteral(R"(^(unknown command|no (menu item|button|key) |(menu item|button) .* is )"
                       R"(disabled$|key .* does nothing|error:).*$)"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m =
        refused.match(QString::fromUtf8(probe.readAllStandardError()));
    if (m.hasMatch()) throw std::runtime_error("the probe refused: " + m.captured().toStdString());
    return QString::fromUtf8(probe.readAllStandardOutput())
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString layoutText(const char* name) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), kModels + QLatin1Char('/') + QLatin1String(name),
                     QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + std::string(name));
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The whole text of a document, one space between words.
QString wholeText(const QString& text) {
    static const QRegularExpression space(QStringLiteral(R"(\s+)"));
    QString t = text;
    return t.replace(QChar::Nbsp, QLatin1Char(' ')).replace(space, QStringLiteral(" "));
}

// The steps of a proposal's procedure, between its "Procediment" heading
// and its questions, from the proposals as printed.
QString procedureOf(int proposal) {
    const QString text = wholeText(layoutText("P_Brenova.pdf"));
    qsizetype at = -1;
    for (int k = 0; k < proposal; ++k) {
        at = text.indexOf(QStringLiteral("Procediment "), at + 1, Qt::CaseSensitive);
        if (at < 0) return {};
    }
    const qsizetype end = text.indexOf(QStringLiteral("Preguntes "), at, Qt::CaseSensitive);
    return text.mid(at, end < 0 ? -1 : end - at);
}

// One step of a procedure: the probe's command and the words of the
// proposal that tell the student to take it (none for a wait).
struct Step {
    const char* command;
    const char* words;
};

// A table of the guide's sample data and the procedure it comes from: the
// proposal, the seed the guide names, the steps taken before the readings,
// the times of the rows from the end of the steps, the counter boxes of the
// columns in order (a pair box gives two), and the first column's start at
// 400 particles (81 would give a fifth of it).
struct GuideTable {
    const char* name;
    int proposal;
    int seed;
    std::vector<Step> steps;
    std::vector<int> times;
    std::vector<const char*> boxes;
    int start;
};

void PrintTo(const GuideTable& t, std::ostream* os) {
    *os << t.name;
}

// Says which of the steps the procedure's text does not name in their order.
void expectNamedInOrder(const QString& procedure, const std::vector<Step>& steps) {
    ASSERT_FALSE(procedure.isEmpty()) << "no procedure in the proposals";
    qsizetype at = 0;
    for (const Step& step : steps) {
        if (!step.words) continue;
        const qsizetype found =
            procedure.indexOf(QString::fromUtf8(step.words), at, Qt::CaseInsensitive);
        EXPECT_GE(found, 0) << "the procedure does not say \"" << step.words << "\" (for "
                            << step.command << ") after the step before";
        if (found >= 0) at = found + 1;
    }
}

// The steps a student starts a timed run with: the reaction chosen (the
// menu of the chronometer needs one), the chronometer opened and started,
// and the reaction restarted, which brings the running chronometer back to
// zero at the same moment.
std::vector<Step> timedStart(const char* menu, const char* words) {
    return {{menu, words},
            {"advance 5000", nullptr},
            {"menu EinesCrono", "Eines > Cronòmetre"},
            {"button cmdIniciCrono", "engeg"},
            {"button cmdReiniciar", "Reiniciar"}};
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class GuideSampleData : public ::testing::TestWithParam<GuideTable> {};

// The guide's sample data are what a student gets by the proposal's own
// steps: the probe takes every step of the procedure, as the proposals name
// them and in their order, and then, at 400 particles with the seed the
// guide names, gives the rows its table shows.
TEST_P(GuideSampleData, AreWhatTheProposalsStepsGiveNowAt400Particles) {
    const GuideTable& t = GetParam();
    expectNamedInOrder(procedureOf(t.proposal), t.steps);

    QStringList commands;
    for (const Step& step : t.steps) commands << QString::fromUtf8(step.command);
    QStringList dump{QStringLiteral("dump")};
    for (const char* box : t.boxes) dump << QLatin1String(box);
    dump.removeDuplicates();
    int now = 0;
    for (int time : t.times) {
        for (; now < time * 1000; now += 250) commands << QStringLiteral("advance 250");
        commands << dump.join(QLatin1Char(' '));
    }
    QStringList answers;
    ASSERT_NO_THROW(answers = runProbe(commands, t.seed));
    ASSERT_EQ(answers.size(), qsizetype(t.times.size()));
    QString guide;
    ASSERT_NO_THROW(guide = layoutText("G_Brenova.pdf"));

    // A box's numbers after its colon; a pair box not yet shown gives dashes.
    static const QRegularExpression number(QStringLiteral(R"(\d+)"));
    QStringList first;
    bool changes = false;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const QJsonObject dumped = QJsonDocument::fromJson(answers[i].toUtf8()).object();
        QStringList cells;
        QHash<QString, int> taken;
        for (const char* box : t.boxes) {
            const QString text =
                dumped[QLatin1String(box)].toObject()[QStringLiteral("Text")].toString();
            const int n = taken[QLatin1String(box)]++;
            QStringList numbers;
            for (auto it = number.globalMatch(text.mid(text.lastIndexOf(QLatin1Char(':')) + 1));
                 it.hasNext();)
                numbers << it.next().captured();
            cells << (text.isEmpty() ? QStringLiteral("–") : numbers.value(n));
        }
        if (i == 0) first = cells;
        changes = changes || cells != first;
        cells.prepend(QString::number(t.times[size_t(i)]));
        const QRegularExpression row(
            QStringLiteral("^\\s*") + cells.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"),
            QRegularExpression::MultilineOption);
        EXPECT_TRUE(row.match(guide).hasMatch()) << "no row " << qPrintable(cells.join(' '));
    }
    EXPECT_TRUE(changes) << "the run shows no reaction at all";
    EXPECT_EQ(first.value(0).toInt(), t.start) << "not the count students get";
}

const std::vector<Step> kAmmonia = timedStart("menu SintNH3", "Síntesi > Amoníac");
const std::vector<Step> kCopper =
    timedStart("menu DesplaFeCuSO4", "Desplaçament > Ferro + Sulfat cúpric");
const std::vector<Step> kSilver =
    timedStart("menu DDesplaNaClAgNO3", "Doble desplaçament > Clorur sòdic + nitrat de plata");

INSTANTIATE_TEST_SUITE_P(
    Models, GuideSampleData,
    ::testing::Values(GuideTable{"amoniac_proposta1",
                                 1,
                                 1,
                                 kAmmonia,
                                 {0, 30, 60, 90},
                                 {"txt0", "txt1", "txt2", "txt3"},
                                 200},
                      GuideTable{"amoniac_proposta3",
                                 3,
                                 1,
                                 kAmmonia,
                                 {0, 15, 30, 45, 60, 90, 120},
                                 {"txt2", "txt3", "txt1", "txt0"},
                                 50},
                      GuideTable{"iodur",
                                 4,
                                 1,
                                 timedStart("menu DescomHI", "Descomposició > Iodur d'hidrogen"),
                                 {0, 5, 10, 15, 20, 30, 40, 60, 90, 120},
                                 {"txt1", "txt2", "txt3"},
                                 200},
                      GuideTable{"coure",
                                 9,
                                 1,
                                 kCopper,
                                 {0, 20, 40, 60, 90, 120},
                                 {"txt1", "txt3", "txt2", "txt4", "txt0"},
                                 200},
                      // The second table of the proposal follows the first in one session.
                      GuideTable{
                          "zinc",
                          9,
                          1,
                          kCopper + std::vector<Step>{{"advance 120000", nullptr},
                                                      {"menu DesplaZnHCl",
                                                       "Desplaçament > Zinc + àcid clorhídric"},
                                                      {"button cmdReiniciar", "Reiniciar"}},
                          {0, 10, 20, 30, 45, 60},
                          {"txt1", "txt3", "txt2", "txt4", "txt0"},
                          200},
                      GuideTable{"plata",
                                 10,
                                 1,
                                 kSilver,
                                 {0, 10, 20, 30, 60, 90},
                                 {"txt1", "txt2", "txt2", "txt3", "txt3", "txt4"},
                                 100},
                      GuideTable{"bari",
                                 10,
                                 1,
                                 kSilver + std::vector<Step>{{"advance 90000", nullptr},
                                                             {"menu AccionsMarcar", "marcatge"},
                                                             {"advance 30000", nullptr},
                                                             {"menu DDesplaNa2SO4BaNO32",
                                                              "Sulfat sòdic + nitrat bàric"},
                                                             {"button cmdReiniciar", "Reiniciar"}},
                                 {0, 10, 20, 30, 60, 90},
                                 {"txt1", "txt2", "txt2", "txt3", "txt3", "txt4"},
                                 134},
                      // Frozen while it is chosen again at the slowest speed: the run
                      // starts when the image is unfrozen with the chronometer.
                      GuideTable{"mercuri",
                                 11,
                                 1,
                                 {{"menu DescomHgO", "Trieu la reacció"},
                                  {"menu AccionsCongelar", "congeleu la imatge"},
                                  {"menu EinesVel", "Eines > Velocitat del procés"},
                                  {"scroll 100", "ben avall"},
                                  {"menu DescomHgO", "torneu a triar la reacció"},
                                  {"menu EinesCrono", "cronòmetre"},
                                  {"menu AccionsCongelar", "Descongeleu la imatge"},
                                  {"button cmdIniciCrono", "engegueu el cronòmetre"}},
                                 {0, 15, 30, 45, 60},
                                 {"txt1", "txt2", "txt3"},
                                 224}));

// A sample run whose step a student could not take, a menu item that is
// disabled at that moment, fails the documents' build naming it, and the
// same run in the order the program allows makes the table.
TEST(SampleRuns, StopTheBuildAtAStepNoStudentCouldTake) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const auto write = [&dir](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    };
    write("fitxa.html",
          "<html><head><title>Prova</title></head><body><h1>1. Dades</h1><!-- taula: t "
          "--></body></html>");
    const auto generate = [&](const QByteArray& steps) {
        write("mostres.json", R"({"execucions": {"r": {"ordres": [)" + steps +
                                  R"(], "llavor": 1, "segons": 2}}, "taules": {"t": )"
                                  R"({"execucio": "r", "temps": [0, 2], "especies": )"
                                  R"(["Molècules HI"]}}})");
        QProcess gendocs;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        gendocs.setProcessEnvironment(env);
        gendocs.start(QStringLiteral(BRENOVA_GENDOCS),
                      {QStringLiteral("book"), QStringLiteral("--css"),
                       QStringLiteral(BRENOVA_DOCS_SRC "/estil-llibre.css"),
                       QStringLiteral("--out"), dir.filePath(QStringLiteral("fitxa.pdf")),
                       QStringLiteral("--probe"), QStringLiteral(BRENOVA_PROBE),
                       QStringLiteral("--samples"), dir.filePath(QStringLiteral("mostres.json")),
                       dir.filePath(QStringLiteral("fitxa.html"))});
        EXPECT_TRUE(gendocs.waitForFinished(120000));
        return std::make_pair(gendocs.exitCode(),
                              QString::fromUtf8(gendocs.readAllStandardError()));
    };
    const auto [refused, complaint] = generate(R"("menu EinesCrono", "menu DescomHI")");
    EXPECT_NE(refused, 0);
    EXPECT_TRUE(complaint.contains(QStringLiteral("EinesCrono is disabled")))
        << qPrintable(complaint);
    const auto [made, error] = generate(R"("menu DescomHI", "menu EinesCrono")");
    EXPECT_EQ(made, 0) << qPrintable(error);
}

// The three positions of the speed bar in proposal 7, one after the other
// as the procedure takes them: each measurement restarts the reaction with
// the chronometer, and its data file gives the step and time at which the
// oxide reaches 100.
TEST(SpeedBarSampleData, AreWhatProposal7sStepsGive) {
    const std::vector<Step> middle = {{"menu SintFeO", "Síntesi > Òxid de ferro(II)"},
                                      {"advance 5000", nullptr},
                                      {"menu EinesCrono", "Eines > Cronòmetre"},
                                      {"menu EinesVel", "Eines > Velocitat del procés"},
                                      {"button cmdIniciCrono", "Engegueu el cronòmetre"},
                                      {"button cmdReiniciar", "Reiniciar"}};
    // The chronometer stopped at 100, the bar moved, the chronometer started
    // and the reaction restarted.
    const auto next = [](const char* wait, const char* scroll, const char* words) {
        return std::vector<Step>{{wait, nullptr},
                                 {"button cmdIniciCrono", "Atureu el cronòmetre"},
                                 {scroll, words},
                                 {"button cmdIniciCrono", "engegueu el cronòmetre"},
                                 {"button cmdReiniciar", "Reiniciar"}};
    };
    const std::vector<Step> slow = next("advance 20000", "scroll 100", "ben avall");
    std::vector<Step> fast = next("advance 40000", "scroll 1", "ben amunt");
    fast[1].words = nullptr;  // the chronometer was stopped at 100 once more
    expectNamedInOrder(procedureOf(7), middle + slow + fast);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each measurement's data file is saved at the end of the wait that
    // follows it, before the next position of the bar.
    const std::vector<Step>* rows[] = {&middle, &slow, &fast};
    const auto csvOf = [&dir](int r) {
        return QStringLiteral("csv ") + dir.filePath(QStringLiteral("%1.csv").arg(r));
    };
    QList<double> seconds[3];
    long stepSums[3] = {0, 0, 0};
    for (int seed = 1; seed <= 3; ++seed) {
        QStringList commands;
        for (int r = 0; r < 3; ++r)
            for (size_t i = 0; i < rows[r]->size(); ++i) {
                commands << QString::fromUtf8((*rows[r])[i].command);
                if (r > 0 && i == 0) commands << csvOf(r - 1);
            }
        commands << QStringLiteral("advance 2000") << csvOf(2);
        ASSERT_NO_THROW(runProbe(commands, seed));
        for (int r = 0; r < 3; ++r) {
            QFile csv(dir.filePath(QStringLiteral("%1.csv").arg(r)));
            ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
            const QStringList lines =
                QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
            ASSERT_GT(lines.size(), 1);
            const qsizetype oxide = lines[0]
                                        .split(QLatin1Char(','))
                                        .indexOf(QStringLiteral("\"Òxid ferrós(FeO) format\""));
            ASSERT_GE(oxide, 2) << qPrintable(lines[0]);
            bool reached = false;
            for (qsizetype i = 1; i < lines.size() && !reached; ++i) {
                const QStringList cells = lines[i].split(QLatin1Char(','));
                if (cells.value(oxide).toInt() < 100) continue;
                reached = true;
                stepSums[r] += cells[0].toLong();
                seconds[r] << cells[1].toLong() / 1000.0;
            }
            EXPECT_TRUE(reached) << "seed " << seed << ", measurement " << r + 1
                                 << ": no 100 FeO before the next step";
        }
    }
    QString guide;
    ASSERT_NO_THROW(guide = layoutText("G_Brenova.pdf"));
    // As the guide writes them: seconds with two decimals unless whole, the
    // mean with one (two under a second) and the mean of the steps.
    const auto decimal = [](double v, int digits) {
        return QString::number(v, 'f', digits).replace(QLatin1Char('.'), QLatin1Char(','));
    };
    for (int r = 0; r < 3; ++r) {
        ASSERT_EQ(seconds[r].size(), 3);
        QStringList cells;
        double sum = 0;
        for (double s : seconds[r]) {
            cells << decimal(s, std::fmod(s, 1.0) == 0 ? 0 : 2);
            sum += s;
        }
        const double mean = sum / 3;
        cells << decimal(mean, mean < 1 ? 2 : 1) << QString::number(std::lround(stepSums[r] / 3.0));
        const QRegularExpression row(cells.join(QStringLiteral("\\s+")) + QStringLiteral("\\s*$"),
                                     QRegularExpression::MultilineOption);
        EXPECT_TRUE(row.match(guide).hasMatch())
            << "no row of table 10 reads " << qPrintable(cells.join(' '));
    }
}

QString odtText(const char* name) {
    return paragraphs(entryData(readZip(readDocument(name)), "content.xml"))
        .join(QLatin1Char('\n'));
}

// Every command of the program, in its menus, under the container and in
// the chart window, is explained by the help and named by at least one
// companion document.
TEST(ProgramCommands, AreInTheHelpAndInADocument) {
    QStringList answers;
    ASSERT_NO_THROW(answers =
                        runProbe({QStringLiteral("menu SintNH3"), QStringLiteral("menu Ajuda"),
                                  QStringLiteral("dump menus txtAjuda cmdPausa cmdPas "
                                                 "cmdReiniciar"),
                                  QStringLiteral("menu EinesGrafic"), QStringLiteral("chart dump")},
                                 1));
    ASSERT_EQ(answers.size(), 2);
    const QJsonObject dumped = QJsonDocument::fromJson(answers[0].toUtf8()).object();
    const QString help =
        wholeText(dumped[QStringLiteral("txtAjuda")].toObject()[QStringLiteral("Text")].toString());
    ASSERT_FALSE(help.isEmpty());
    QString documents;
    for (const char* pdf :
         {"T_Brenova_presentacio.pdf", "T_Brenova.pdf", "P_Brenova.pdf", "G_Brenova.pdf"})
        ASSERT_NO_THROW(documents += layoutText(pdf) + QLatin1Char(' '));
    documents = wholeText(documents);

    QStringList captions;
    const QJsonObject menus = dumped[QStringLiteral("menus")].toObject();
    for (auto it = menus.begin(); it != menus.end(); ++it)
        captions << it.value().toObject()[QStringLiteral("Caption")].toString();
    for (const char* button : {"cmdPausa", "cmdPas", "cmdReiniciar"})
        captions << dumped[QLatin1String(button)].toObject()[QStringLiteral("Caption")].toString();
    EXPECT_GE(captions.size(), 40);
    // The chart window's: its axis choice (named by its label, without the
    // colon) and the choices, the whole-run box and the two save buttons.
    const QJsonObject chart = QJsonDocument::fromJson(answers[1].toUtf8()).object();
    QStringList chartCaptions{
        chart[QStringLiteral("AxisLabel")].toString().remove(QLatin1Char(':'))};
    for (const QJsonValue& choice : chart[QStringLiteral("AxisChoices")].toArray())
        chartCaptions << choice.toString();
    for (const char* control : {"WholeRun", "SaveData", "SaveChart"})
        chartCaptions
            << chart[QLatin1String(control)].toObject()[QStringLiteral("Caption")].toString();
    EXPECT_EQ(chartCaptions.size(), 6);
    for (const QString& caption : chartCaptions) EXPECT_FALSE(caption.isEmpty());
    captions << chartCaptions;
    for (QString caption : captions) {
        caption = caption.remove(QLatin1Char('&')).simplified();
        EXPECT_TRUE(help.contains(caption, Qt::CaseInsensitive))
            << "the help does not explain \"" << qPrintable(caption) << "\"";
        EXPECT_TRUE(documents.contains(caption, Qt::CaseInsensitive))
            << "no document names \"" << qPrintable(caption) << "\"";
    }
}

// 81 particles is what the simulator uses only without a calibration: a
// document may name it only as that exception, beside the 400 students get,
// or in a sentence that supposes it.
TEST(ParticleCount, NoDocumentPresents81AsTheNormalCount) {
    struct Document {
        const char* name;
        bool odt;
    };
    const Document documents[] = {{"T_Brenova_presentacio.pdf", false},
                                  {"T_Brenova.pdf", false},
                                  {"P_Brenova.pdf", false},
                                  {"G_Brenova.pdf", false},
                                  {"InformExemBrenova.odt", true},
                                  {"InformFitxa.odt", true}};
    const auto unicode = QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression sentenceEnd(QStringLiteral(R"((?<=[.!?])\s+(?=[A-ZÀ-Ú«(]))"),
                                                unicode);
    static const QRegularExpression eighty(
        QStringLiteral(R"(\b81\s*(\(9 × 9\)\s*)?partícules|\b81 \(9 × 9\))"), unicode);
    // What marks the exception: the normal count beside it, the cases it
    // happens in, or a sentence that supposes it.
    static const QRegularExpression exception(
        QStringLiteral(R"(\b400\b|sense el llançador|no pot llegir|\b[sS]i\b|\w(ria|rien)\b)"),
        unicode);
    bool guideSays400 = false;
    for (const Document& d : documents) {
        QString text;
        ASSERT_NO_THROW(text = wholeText(d.odt ? odtText(d.name) : layoutText(d.name)));
        if (QLatin1String(d.name) == QLatin1String("G_Brenova.pdf"))
            guideSays400 = text.contains(QStringLiteral("400 partícules"));
        for (const QString& sentence : text.split(sentenceEnd)) {
            if (!eighty.match(sentence).hasMatch()) continue;
            EXPECT_TRUE(exception.match(sentence).hasMatch())
                << d.name << " gives 81 particles as the count: \"" << qPrintable(sentence) << "\"";
        }
    }
    EXPECT_TRUE(guideSays400) << "the guide does not say what count to expect";
}

// --- Screenshots ---------------------------------------------------------------

// A screenshot the documents' build makes: the part of the window it keeps and
// where the window shows text there, with the size of each text in pixels.
struct Capture {
    QString name;
    QRect crop;
    QJsonArray texts;
};

const QList<Capture>& captures() {
    static const QList<Capture> all = [] {
        QFile file(QStringLiteral(BRENOVA_DOCS_SRC "/mostres.json"));
        if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("no mostres.json");
        const QJsonObject shots = QJsonDocument::fromJson(file.readAll())
                                      .object()
                                      .value(QStringLiteral("captures"))
                                      .toObject();
        QList<Capture> list;
        for (auto it = shots.begin(); it != shots.end(); ++it) {
            const QJsonObject shot = it.value().toObject();
            const QJsonArray size = shot.value(QStringLiteral("mida")).toArray();
            const QJsonArray crop = shot.value(QStringLiteral("retall")).toArray();
            const int w = size.size() == 2 ? size[0].toInt() : 1280;
            const int h = size.size() == 2 ? size[1].toInt() : 800;
            Capture c{it.key(),
                      crop.size() == 4 ? QRect(crop[0].toInt(), crop[1].toInt(), crop[2].toInt(),
                                               crop[3].toInt())
                                       : QRect(0, 0, w, h),
                      {}};
            QStringList commands;
            for (const QJsonValue& o : shot.value(QStringLiteral("ordres")).toArray())
                commands << o.toString();
            commands << QStringLiteral("advance %1")
                            .arg(
                                std::lround(shot.value(QStringLiteral("segons")).toDouble() * 1000))
                     << QStringLiteral("texts %1 %2").arg(w).arg(h);
            for (const QString& line :
                 runProbe(commands, shot.value(QStringLiteral("llavor")).toInt(1)))
                if (line.startsWith(QLatin1Char('[')))
                    c.texts = QJsonDocument::fromJson(line.toUtf8()).array();
            list << c;
        }
        return list;
    }();
    return all;
}

// A picture placed in a PDF: its size in pixels, its page and how many pixels
// an inch it is printed at (pdfimages -list).
struct PlacedImage {
    int page;
    QSize pixels;
    double ppi;
};

QList<PlacedImage> placedImages(const char* name) {
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"),
                    {QStringLiteral("-list"), kModels + QLatin1Char('/') + QLatin1String(name)});
    if (!pdfimages.waitForFinished(60000) || pdfimages.exitCode() != 0)
        throw std::runtime_error("pdfimages failed on " + std::string(name));
    QList<PlacedImage> images;
    const QStringList lines =
        QString::fromUtf8(pdfimages.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines.mid(2)) {
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f.size() < 14 || f[2] != QLatin1String("image")) continue;
        images.append({f[0].toInt(), QSize(f[3].toInt(), f[4].toInt()),
                       std::max(f[12].toDouble(), f[13].toDouble())});
    }
    return images;
}

// The program's own text in a screenshot is legible on paper: every text of
// the window that the picture shows, at its size in the shot and the picture's
// printed pixels an inch, is at least 8 pt. A picture is known by its size.
TEST_P(PdfDocument, ShowsTheProgramsTextAtLeast8PtInEveryScreenshot) {
    QList<PlacedImage> images;
    ASSERT_NO_THROW(images = placedImages(GetParam().name));
    ASSERT_NO_THROW(captures());
    for (const PlacedImage& image : images) {
        bool known = false;
        for (const Capture& c : captures()) {
            if (c.crop.size() != image.pixels) continue;
            known = true;
            for (const QJsonValue& v : c.texts) {
                const QJsonObject t = v.toObject();
                const QJsonArray b = t.value(QStringLiteral("box")).toArray();
                const QRectF box(b[0].toDouble(), b[1].toDouble(), b[2].toDouble(),
                                 b[3].toDouble());
                if (!box.intersects(QRectF(c.crop))) continue;
                const double printedPt = t.value(QStringLiteral("em")).toDouble() * 72 / image.ppi;
                EXPECT_GE(printedPt, 8.0)
                    << GetParam().name << " page " << image.page << ", screenshot "
                    << qPrintable(c.name) << ": \""
                    << qPrintable(t.value(QStringLiteral("text")).toString().left(40))
                    << "\" prints at " << printedPt << " pt";
            }
        }
        EXPECT_TRUE(known) << GetParam().name << " page " << image.page << ": a picture of "
                           << image.pixels.width() << "x" << image.pixels.height()
                           << " px that is no screenshot the documents describe";
    }
}

INSTANTIATE_TEST_SUITE_P(Models, PdfText,
                         ::testing::Values(PdfCase{"T_Brenova_presentacio.pdf", 14, 30, true},
                                           PdfCase{"T_Brenova.pdf", 10, 30, false},
                                           PdfCase{"P_Brenova.pdf", 9, 30, false},
                                           PdfCase{"G_Brenova.pdf", 8, 30, false}));

INSTANTIATE_TEST_SUITE_P(Models, PdfDocument,
                         ::testing::Values(PdfCase{"T_Brenova_presentacio.pdf", 14, 30, true},
                                           PdfCase{"T_Brenova.pdf", 10, 30, false},
                                           PdfCase{"P_Brenova.pdf", 9, 30, false},
                                           PdfCase{"G_Brenova.pdf", 8, 30, false}));

// --- OpenDocument report templates ----------------------------------------------

class OdtDocument : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        const QByteArray zip = readDocument(GetParam());
        ASSERT_FALSE(zip.isEmpty());
        ASSERT_NO_THROW(entries_ = readZip(zip));
    }
    QList<ZipEntry> entries_;
};

TEST_P(OdtDocument, IsAnOpenDocumentTextArchive) {
    ASSERT_FALSE(entries_.isEmpty());
    EXPECT_EQ(entries_.first().name, "mimetype");
    EXPECT_EQ(entries_.first().method, 0);
    EXPECT_EQ(entries_.first().data, "application/vnd.oasis.opendocument.text");
    EXPECT_FALSE(entryData(entries_, "META-INF/manifest.xml").isEmpty());
    EXPECT_FALSE(entryData(entries_, "content.xml").isEmpty());
}

// The text styles that the paragraphs use, each with the font family it names.
QHash<QString, QString> usedTextFonts(const QByteArray& contentXml) {
    QXmlStreamReader xml(contentXml);
    QHash<QString, QString> families;
    QSet<QString> used;
    QString style;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto attributes = xml.attributes();
        if (xml.qualifiedName() == QLatin1String("style:style"))
            style = attributes.value(QLatin1String("style:name")).toString();
        else if (xml.qualifiedName() == QLatin1String("style:text-properties"))
            families[style] = attributes.value(QLatin1String("fo:font-family")).toString();
        else if (xml.qualifiedName() == QLatin1String("text:span"))
            used.insert(attributes.value(QLatin1String("text:style-name")).toString());
    }
    QHash<QString, QString> result;
    for (const QString& name : used) result[name] = families.value(name);
    return result;
}

TEST_P(OdtDocument, HasWellFormedTextInInstalledFonts) {
    const QByteArray content = entryData(entries_, "content.xml");
    QStringList list;
    ASSERT_NO_THROW(list = paragraphs(content));
    EXPECT_GE(list.size(), 10);
    const QHash<QString, QString> fonts = usedTextFonts(content);
    EXPECT_FALSE(fonts.isEmpty());
    for (auto it = fonts.begin(); it != fonts.end(); ++it)
        EXPECT_TRUE(it.value().startsWith(QLatin1String("Liberation")))
            << qPrintable(it.key()) << " uses " << qPrintable(it.value());
}

INSTANTIATE_TEST_SUITE_P(Models, OdtDocument,
                         ::testing::Values("InformExemBrenova.odt", "InformFitxa.odt"));

// The simulator writes the title of each copy of the form on its first line.
// How the word processor will lay the templates out: a space between a list
// number and its text, header shading on the paragraph (which fills the
// cell) rather than on the text alone, sums that do not wrap.
TEST_P(OdtDocument, ListsShadingAndSumsLayOutAsMeant) {
    const QString content = QString::fromUtf8(entryData(entries_, "content.xml"));
    static const QRegularExpression suffix(QStringLiteral(R"re(style:num-suffix="([^"]*)")re"));
    for (auto it = suffix.globalMatch(content); it.hasNext();)
        EXPECT_TRUE(it.next().captured(1).endsWith(QLatin1Char(' ')))
            << "a number touches its text";
    static const QRegularExpression textShade(
        QStringLiteral(R"(<style:text-properties[^>]*fo:background-color)"));
    EXPECT_FALSE(textShade.match(content).hasMatch()) << "shading behind the text only";
    static const QRegularExpression looseSum(QStringLiteral(R"(\d(·\d+)? [+=] \d)"));
    EXPECT_FALSE(looseSum.match(content).hasMatch()) << "a sum in a cell can wrap";
}

// A word processor spell-checks the text in Catalan: the default paragraph
// style, which all the text inherits, names the language.
TEST_P(OdtDocument, IsTaggedCatalan) {
    const QString styles = QString::fromUtf8(entryData(entries_, "styles.xml"));
    static const QRegularExpression catalan(QStringLiteral(
        R"re(<style:default-style style:family="paragraph">\s*<style:text-properties )re"
        R"re(fo:language="ca" fo:country="ES"/>)re"));
    EXPECT_TRUE(catalan.match(styles).hasMatch()) << qPrintable(styles);
    EXPECT_TRUE(entryData(entries_, "meta.xml").contains("<dc:language>ca-ES</dc:language>"));
}

// The columns and rows of each table, in order.
QList<QPair<int, int>> odtTables(const QByteArray& contentXml) {
    QXmlStreamReader xml(contentXml);
    QList<QPair<int, int>> tables;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement() && name == QLatin1String("table:table") && depth++ == 0)
            tables.append({0, 0});
        else if (xml.isEndElement() && name == QLatin1String("table:table"))
            --depth;
        else if (xml.isStartElement() && depth == 1 && name == QLatin1String("table:table-column"))
            ++tables.last().first;
        else if (xml.isStartElement() && depth == 1 && name == QLatin1String("table:table-row"))
            ++tables.last().second;
    }
    return tables;
}

// Every table the proposals ask students to fill in (one with empty cells)
// fits one of the blank form's tables.
TEST(ReportTemplates, BlankFormHoldsTheLargestTableOfTheProposals) {
    QFile source(QStringLiteral(BRENOVA_DOCS_SRC "/propostes.html"));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(source.readAll());
    static const QRegularExpression table(QStringLiteral(R"(<table class="dades".*?</table>)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(QStringLiteral(R"(<tr.*?</tr>)"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral(R"(<t[hd][ >])"));
    const QList<QPair<int, int>> form =
        odtTables(entryData(readZip(readDocument("InformFitxa.odt")), "content.xml"));
    int proposals = 0;
    for (auto t = table.globalMatch(html); t.hasNext();) {
        const QString text = t.next().captured(0);
        if (!text.contains(QLatin1String("<td></td>"))) continue;
        int columns = 0, rows = 0;
        for (auto r = row.globalMatch(text); r.hasNext(); ++rows)
            columns = std::max<int>(columns, int(r.next().captured(0).count(cell)));
        const bool fits = std::any_of(form.begin(), form.end(), [&](const QPair<int, int>& f) {
            return f.first >= columns && f.second >= rows;
        });
        ++proposals;
        EXPECT_TRUE(fits) << "a proposal's table of " << columns << " columns and " << rows
                          << " rows: " << qPrintable(text.left(120));
    }
    EXPECT_GE(proposals, 5);
}

// Opened in LibreOffice under a Catalan desktop, the example report's sums
// of atoms each stay on one line of their column.
TEST(ReportTemplates, ExampleSumsStayWholeInLibreOffice) {
    const QStringList text =
        paragraphs(entryData(readZip(readDocument("InformExemBrenova.odt")), "content.xml"));
    static const QRegularExpression sum(
        QStringLiteral(R"(^\d+(·\d+)?(\x{a0}\+\x{a0}\d+(·\d+)?)+\x{a0}=\x{a0}\d+$)"));
    QStringList sums;
    for (const QString& p : text)
        if (sum.match(p).hasMatch()) sums << QString(p).replace(QChar::Nbsp, QLatin1Char(' '));
    ASSERT_GE(sums.size(), 4);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess office;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("ca_ES.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ca_ES.UTF-8"));
    office.setProcessEnvironment(env);
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + dir.filePath("profile"),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                  QStringLiteral("pdf"), QStringLiteral("--outdir"), dir.path(),
                  kModels + QStringLiteral("/InformExemBrenova.odt")});
    ASSERT_TRUE(office.waitForFinished(180000));
    ASSERT_EQ(office.exitCode(), 0);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"),
                     dir.filePath(QStringLiteral("InformExemBrenova.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(pdftotext.readAllStandardOutput())
                                  .replace(QChar::Nbsp, QLatin1Char(' '))
                                  .split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 20) << "LibreOffice made no text";
    for (const QString& s : sums)
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                [&](const QString& line) { return line.contains(s); }))
            << "the sum \"" << qPrintable(s) << "\" is cut";
}

// The blank form, as LibreOffice prints it: the parts a student fills in
// before the data on the first page, the data, observations and answers on
// the second, and the conclusion whole, with its three parts, on the last.
TEST(ReportTemplates, BlankFormKeepsEachPageToItsParts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess office;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("ca_ES.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("ca_ES.UTF-8"));
    office.setProcessEnvironment(env);
    office.start(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + dir.filePath("profile"),
         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
         QStringLiteral("--outdir"), dir.path(), kModels + QStringLiteral("/InformFitxa.odt")});
    ASSERT_TRUE(office.waitForFinished(180000));
    ASSERT_EQ(office.exitCode(), 0);
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {dir.filePath(QStringLiteral("InformFitxa.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    QStringList pages =
        QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    ASSERT_EQ(pages.size(), 3) << "LibreOffice prints the form on " << pages.size() << " pages";
    const std::vector<std::pair<int, const char*>> parts = {
        {0, "1. Predicció"}, {0, "2. Objectiu"},     {0, "3. Procediment"},
        {1, "4. Dades"},     {1, "5. Observacions"}, {1, "6. Respostes a les preguntes"},
        {2, "7. Conclusió"}, {2, "Afirmació."},      {2, "Proves."},
        {2, "Raonament."}};
    for (const auto& [page, words] : parts)
        EXPECT_TRUE(pages[page].contains(QString::fromUtf8(words)))
            << "\"" << words << "\" is not on page " << page + 1;
}

TEST(ReportTemplates, BlankFormStartsWithAnEmptyLineAndTheExampleWithTheTitle) {
    const QStringList form =
        paragraphs(entryData(readZip(readDocument("InformFitxa.odt")), "content.xml"));
    ASSERT_GE(form.size(), 2);
    EXPECT_TRUE(form[0].isEmpty());
    EXPECT_FALSE(form[1].trimmed().isEmpty());

    const QStringList example =
        paragraphs(entryData(readZip(readDocument("InformExemBrenova.odt")), "content.xml"));
    ASSERT_FALSE(example.isEmpty());
    EXPECT_EQ(example[0], QStringLiteral("Tipus de reaccions químiques"));
}

TEST(NotesFile, IsUtf8TextWithAHeadingLine) {
    const QByteArray bytes = readDocument("Dades.txt");
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    EXPECT_FALSE(decoder.hasError());
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 4);
    EXPECT_FALSE(lines[0].trimmed().isEmpty());
    EXPECT_TRUE(text.endsWith(QLatin1Char('\n')));
}

}  // namespace
