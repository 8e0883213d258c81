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

// A table longer than a page, of rows of several lines each, under a
// paragraph long enough to bring some row to the foot of a page.
struct FixtureCase {
    const char* name;
    bool header;
    int filler;  // words of the paragraph above the table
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
    const QString html =
        QStringLiteral(
            "<html><head><title>Prova</title></head><body><h1>Taula</h1><p>%1</p>"
            "<table class=\"dades\" width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
            "border=\"1\">%2</table></body></html>")
            .arg(QStringList(fixture.filler, QStringLiteral("farciment")).join(QLatin1Char(' ')),
                 table);
    const QString pdf = generate(QStringLiteral("book"), QStringLiteral("estil-llibre.css"), html,
                                 QStringLiteral("taula.pdf"));
    QList<Words> pages;
    ASSERT_NO_THROW(pages = pageWords(pdf));

    QList<int> used;
    for (const Row& unit : units) {
        const QList<int> holding = pagesHolding(pages, unit);
        EXPECT_EQ(holding.size(), 1) << "\"" << qPrintable(describe(unit)) << "\" is whole on "
                                     << holding.size() << " pages";
        if (!holding.isEmpty() && !used.contains(holding.first())) used << holding.first();
    }
    ASSERT_GE(used.size(), 2) << "the fixture no longer runs over a page";
    // Every page of the table starts with its header, when it has one.
    for (const int page : used) {
        const Words& text = pages[page - 1];
        const qsizetype firstRow =
            std::find_if(text.begin(), text.end(),
                         [](const QString& w) { return w.startsWith(QLatin1String("fila")); }) -
            text.begin();
        EXPECT_EQ(text.mid(0, firstRow).contains(QStringLiteral("capçalera")), fixture.header)
            << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Layout, CutRows,
                         ::testing::Values(FixtureCase{"WithHeader", true, 0},
                                           FixtureCase{"WithoutHeader", false, 40},
                                           FixtureCase{"UnderALongerParagraph", true, 80}));

}  // namespace
