// Page breaks of the books: no table row is cut by a page break, in the
// documents as built and in small documents made for the rule.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include "generate.h"

namespace {

using Words = QStringList;

// The words and numbers of a text, lower case, without the punctuation,
// spacing and tags that differ between a source and its PDF text.
Words words(const QString& text) {
    static const QRegularExpression word(QStringLiteral(R"([\p{L}\p{M}]+|\p{Nd}+|\p{No}+)"));
    Words list;
    for (auto it = word.globalMatch(text); it.hasNext();) list << it.next().captured().toLower();
    return list;
}

// The words of each page in the order the PDF draws them: a table cell's
// lines are drawn one after another, so a cell whole on a page is a run of
// that page's words.
QList<Words> pageWords(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + pdf.toStdString());
    QList<Words> pages;
    for (const QString& page :
         QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f')))
        pages << words(page);
    return pages;
}

bool holdsRun(const Words& page, const Words& run) {
    for (qsizetype i = 0; i + run.size() <= page.size(); ++i)
        if (std::equal(run.begin(), run.end(), page.begin() + i)) return true;
    return false;
}

// A row: the words of each of its cells that has any.
using Row = QList<Words>;

// The pages (1-based) that hold every cell of the row whole.
QList<int> pagesHolding(const QList<Words>& pages, const Row& row) {
    QList<int> found;
    for (qsizetype p = 0; p < pages.size(); ++p)
        if (std::all_of(row.begin(), row.end(),
                        [&](const Words& cell) { return holdsRun(pages[p], cell); }))
            found << int(p + 1);
    return found;
}

QString describe(const Row& row) {
    QStringList cells;
    for (const Words& cell : row) cells << cell.mid(0, 8).join(QLatin1Char(' '));
    return cells.join(QStringLiteral(" | "));
}

// The rows of the tables written out in a source. Tables made from the
// model's runs hold one line a cell, which the layout never cuts.
QList<Row> sourceRows(const QString& html) {
    static const QRegularExpression comment(QStringLiteral("<!--.*?-->"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tableRow(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[#\\w]+;"));
    QString text = html;
    text.remove(comment);
    QList<Row> rows;
    for (auto r = tableRow.globalMatch(text); r.hasNext();) {
        Row row;
        const QString inside = r.next().captured(1);
        for (auto c = cell.globalMatch(inside); c.hasNext();) {
            QString content = c.next().captured(1);
            const Words cellWords = words(content.replace(markup, QStringLiteral(" ")));
            if (!cellWords.isEmpty()) row << cellWords;
        }
        if (!row.isEmpty()) rows << row;
    }
    return rows;
}

struct BookCase {
    const char* source;
    const char* pdf;
};

void PrintTo(const BookCase& c, std::ostream* os) {
    *os << c.pdf;
}

class BookTables : public ::testing::TestWithParam<BookCase> {};

// The slides are left out: a slide is one page, and the build fails on a
// slide whose text does not fit it.
TEST_P(BookTables, KeepEveryRowOnOnePage) {
    QFile file(QStringLiteral(BRENOVA_DOCS_SRC "/") + QLatin1String(GetParam().source));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<Row> rows = sourceRows(QString::fromUtf8(file.readAll()));
    ASSERT_FALSE(rows.isEmpty());
    QList<Words> pages;
    ASSERT_NO_THROW(
        pages = pageWords(QStringLiteral(BRENOVA_MODELS_DIR "/") + QLatin1String(GetParam().pdf)));
    for (const Row& row : rows)
        EXPECT_FALSE(pagesHolding(pages, row).isEmpty())
            << "no page holds the whole row \"" << qPrintable(describe(row)) << "\"";
}

INSTANTIATE_TEST_SUITE_P(Models, BookTables,
                         ::testing::Values(BookCase{"teoria.html", "T_Brenova.pdf"},
                                           BookCase{"propostes.html", "P_Brenova.pdf"},
                                           BookCase{"guia.html", "G_Brenova.pdf"}));

// A table longer than a page, of rows of several lines each, under filler
// lines that bring each of its rows, in turn, to the foot of a page.
struct FixtureCase {
    const char* name;
    bool header;
};

void PrintTo(const FixtureCase& c, std::ostream* os) {
    *os << c.name;
}

class CutRows : public GeneratesDocuments, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(CutRows, MoveToTheNextPageUnderTheirHeader) {
    const FixtureCase& fixture = GetParam();
    QString table;
    if (fixture.header) table += QStringLiteral("<tr><th>Capçalera</th><th>Text</th></tr>");
    QList<Row> units;  // what must stay on one page
    for (int i = 1; i <= 20; ++i) {
        QStringList text;
        for (int k = 0; k < 6 + i % 3; ++k)
            text << QStringLiteral("mot%1x%2 paraula llarga de farciment").arg(i).arg(k);
        const QString first = QStringLiteral("fila%1").arg(i);
        table += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>")
                     .arg(first, text.join(QLatin1Char(' ')));
        units << Row{words(first), words(text.join(QLatin1Char(' ')))};
    }
    for (int lines = 0; lines < 48; lines += 3) {
        QString filler;
        for (int i = 0; i < lines; ++i) filler += QStringLiteral("<p>farciment</p>");
        const QString html = QStringLiteral(
                                 "<html><head><title>Prova</title></head><body><h1>Taula</h1>%1"
                                 "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" "
                                 "cellpadding=\"4\" border=\"1\">%2</table></body></html>")
                                 .arg(filler, table);
        const QString pdf = generate(QStringLiteral("book"), QStringLiteral("estil-llibre.css"),
                                     html, QStringLiteral("taula.pdf"));
        QList<Words> pages;
        ASSERT_NO_THROW(pages = pageWords(pdf));

        QList<int> used;
        for (const Row& unit : units) {
            const QList<int> holding = pagesHolding(pages, unit);
            EXPECT_EQ(holding.size(), 1) << "\"" << qPrintable(describe(unit)) << "\" is whole on "
                                         << holding.size() << " pages, " << lines << " lines above";
            if (!holding.isEmpty() && !used.contains(holding.first())) used << holding.first();
        }
        ASSERT_GE(used.size(), 2) << "the fixture no longer runs over a page";
        EXPECT_EQ(used.last() - used.first() + 1, used.size())
            << "a page without rows inside the table, " << lines << " lines above";
        // Every page of the table starts with its header, when it has one.
        for (const int page : used) {
            const Words& text = pages[page - 1];
            const qsizetype firstRow =
                std::find_if(text.begin(), text.end(),
                             [](const QString& w) { return w.startsWith(QLatin1String("fila")); }) -
                text.begin();
            EXPECT_EQ(text.mid(0, firstRow).contains(QStringLiteral("capçalera")), fixture.header)
                << "page " << page << ", " << lines << " lines above";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, CutRows,
                         ::testing::Values(FixtureCase{"WithHeader", true},
                                           FixtureCase{"WithoutHeader", false}));

}  // namespace

namespace {

// Pieces that must share a page with what follows them, tried at every
// height of the page: a run of filler lines above the piece pushes it down
// a line at a time over a whole page.
struct KeepCase {
    const char* name;
    const char* body;           // the piece and what follows it
    const char* followedBy;     // the first words of what follows
    QList<const char*> pieces;  // words that must lie on that page too
    const char* closing;        // a part after it, on a page of its own
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}

class KeptTogether : public GeneratesDocuments, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeptTogether, AtEveryPlaceOnThePage) {
    const KeepCase& c = GetParam();
    for (int lines = 0; lines < 50; ++lines) {
        QString filler;
        for (int i = 0; i < lines; ++i) filler += QStringLiteral("<p>farciment</p>");
        const QString html =
            QStringLiteral(
                "<html><head><title>Prova</title></head><body><h1>Inici</h1>"
                "%1%2%3</body></html>")
                .arg(filler, QString::fromUtf8(c.body), QString::fromUtf8(c.closing));
        const QString pdf = generate(QStringLiteral("book"), QStringLiteral("estil-llibre.css"),
                                     html, QStringLiteral("peces.pdf"));
        QList<Words> pages;
        ASSERT_NO_THROW(pages = pageWords(pdf));
        const QList<int> at = pagesHolding(pages, {words(QString::fromUtf8(c.followedBy))});
        ASSERT_EQ(at.size(), 1) << lines << " lines above";
        for (const char* piece : c.pieces)
            EXPECT_TRUE(holdsRun(pages[at.first() - 1], words(QString::fromUtf8(piece))))
                << "\"" << piece << "\" is not on the page of \"" << c.followedBy << "\" with "
                << lines << " lines above";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layout, KeptTogether,
    ::testing::Values(
        KeepCase{"HeadingsAndAnIntroduction",
                 "<h2>Capítol alfa</h2><h3>Apartat beta</h3><p>Les dades són aquestes:</p>"
                 "<table width=\"100%\" border=\"1\"><tr><td>primera dada gamma</td><td>u</td>"
                 "</tr><tr><td>segona dada</td><td>dos</td></tr></table><p>Text final.</p>",
                 "primera dada gamma",
                 {"Capítol alfa", "Apartat beta", "Les dades són aquestes"},
                 ""},
        KeepCase{"TheLastStep",
                 "<ol><li>pas u</li><li>pas dos</li><li>pas tres</li><li>pas quatre delta</li>"
                 "</ol><p>Text final.</p>",
                 "pas quatre delta",
                 {"pas tres"},
                 ""},
        KeepCase{"ATableAndTheFigureUnderIt",
                 "<p class=\"titol-taula\">Taula alfa.</p><table class=\"dades\" "
                 "width=\"100%\" border=\"1\"><tr><th>Temps</th><th>Valor</th></tr>"
                 "<tr><td>u</td><td>1</td></tr><tr><td>dos</td><td>2</td></tr>"
                 "<tr><td>tres</td><td>3</td></tr><tr><td>darrera fila</td><td>4</td></tr>"
                 "</table><p class=\"figura\"><img src=\"fig:trajectoria?amplada=120\"></p>"
                 "<p class=\"peu\">Figura beta, les dades de la taula.</p><p>Text final.</p>",
                 "Figura beta",
                 {"Taula alfa", "darrera fila"},
                 ""},
        KeepCase{"ATableTitleOfThreeLines",
                 "<p class=\"titol-taula\">Taula zeta. Un títol de taula prou llarg per ocupar "
                 "tres línies senceres Un títol de taula prou llarg per ocupar tres línies "
                 "senceres Un títol de taula prou llarg per ocupar tres línies senceres Un títol "
                 "de taula prou llarg per ocupar tres línies senceres Un títol de taula prou llarg "
                 "per ocupar tres línies senceres.</p><table class=\"dades\" width=\"100%\" "
                 "border=\"1\"><tr><td>primera dada eta</td><td>u</td></tr></table>"
                 "<p>Text final.</p>",
                 "primera dada eta",
                 {"Taula zeta", "tres línies senceres"},
                 ""},
        KeepCase{"AConclusionThatEndsAPart",
                 "<h3>Preguntes</h3><ol><li>Pregunta u.</li><li>Pregunta dos.</li>"
                 "<li>Pregunta tres.</li><li>Pregunta quatre.</li></ol><h3>Conclusió</h3>"
                 "<p>Afirmació final epsilon de la part.</p>",
                 "Afirmació final epsilon",
                 {"Preguntes", "Pregunta u", "Conclusió"},
                 "<h1>Següent</h1><p>Una altra part.</p>"}));

}  // namespace

namespace {

// The lines of a PDF's text as its reader lays them out.
QStringList pdfLines(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0)
        throw std::runtime_error("pdftotext failed on " + pdf.toStdString());
    QStringList lines;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.trimmed();
    return lines;
}

class LineBreaks : public GeneratesDocuments {};

// Justified paragraphs that bring "deseu-la" and a counter's "(dsó)/(sol)",
// in turn, to every place of the line's end: a line that ends at the hyphen
// of a word has the hyphen again at the start of the next one, and the two
// parts of "(dsó)/(sol)" are never on two lines.
TEST_F(LineBreaks, RepeatAHyphenAndKeepACountersPairWhole) {
    QString paragraphs;
    for (int i = 0; i < 40; ++i)
        paragraphs += QStringLiteral(
                          "<p>%1 Deseu-la ara i llegiu el comptador Ions Cl- (dsó)/(sol) "
                          "fins al final de la línia, i deseu-la una altra vegada.</p>")
                          .arg(QStringLiteral("mot ").repeated(i / 2) +
                               QStringLiteral("x").repeated(i % 2 + 1));
    const QString pdf =
        generate(QStringLiteral("book"), QStringLiteral("estil-llibre.css"),
                 QStringLiteral(
                     "<html><head><title>Prova</title></head><body><h1>Línies</h1>%1</body></html>")
                     .arg(paragraphs),
                 QStringLiteral("linies.pdf"));
    QStringList lines;
    ASSERT_NO_THROW(lines = pdfLines(pdf));
    int hyphenBreaks = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        EXPECT_FALSE(line.endsWith(QLatin1String(")/"))) << "a line ends inside \"(dsó)/(sol)\"";
        EXPECT_FALSE(line.contains(QLatin1String("--"))) << qPrintable(line);
        if (line.endsWith(QLatin1String("eseu-"))) {
            ++hyphenBreaks;
            EXPECT_TRUE(lines[i + 1].startsWith(QLatin1String("-la ")))
                << "\"" << qPrintable(line) << "\" is followed by \"" << qPrintable(lines[i + 1])
                << "\"";
        } else {
            EXPECT_FALSE(lines[i + 1].startsWith(QLatin1Char('-'))) << qPrintable(lines[i + 1]);
        }
    }
    ASSERT_GT(hyphenBreaks, 0) << "no line of the fixture ends at the hyphen";
}

}  // namespace

namespace {

class ContinuedTables : public GeneratesDocuments {};

// A table of groups, a name in the first cell over rows that leave it
// empty, run over a page break at every row in turn: the row that starts
// the next page names its group.
TEST_F(ContinuedTables, NameTheGroupOfTheRowThatStartsAPage) {
    const QStringList groups{QStringLiteral("alfa"), QStringLiteral("beta"),
                             QStringLiteral("gamma")};
    QString rows;
    for (const QString& group : groups)
        for (int i = 0; i < 12; ++i)
            rows += QStringLiteral("<tr><td>%1</td><td>fila %2</td><td>efecte</td></tr>")
                        .arg(i == 0 ? group : QString(), group);
    int continued = 0;
    for (int lines = 0; lines < 40; lines += 3) {
        QString filler;
        for (int i = 0; i < lines; ++i) filler += QStringLiteral("<p>farciment</p>");
        const QString html = QStringLiteral(
                                 "<html><head><title>Prova</title></head><body><h1>Taula</h1>%1"
                                 "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" "
                                 "cellpadding=\"4\" border=\"1\"><tr><th>Menú</th><th>Ordre</th>"
                                 "<th>Efecte</th></tr>%2</table></body></html>")
                                 .arg(filler, rows);
        QList<Words> pages;
        ASSERT_NO_THROW(
            pages = pageWords(generate(QStringLiteral("book"), QStringLiteral("estil-llibre.css"),
                                       html, QStringLiteral("grups.pdf"))));
        for (qsizetype p = 1; p < pages.size(); ++p) {
            const Words& page = pages[p];
            const qsizetype first = page.indexOf(QStringLiteral("fila"));
            if (first < 1 || first + 1 >= page.size()) continue;
            ++continued;
            EXPECT_EQ(page[first - 1], page[first + 1])
                << "page " << p + 1 << " starts with a row of " << qPrintable(page[first + 1])
                << " that does not name it, " << lines << " lines above";
        }
    }
    ASSERT_GT(continued, 0) << "the fixture no longer runs over a page";
}

}  // namespace
