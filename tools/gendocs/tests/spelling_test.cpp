// The spell check of the documents' build: it passes on the documents as
// built, and fails on a word planted in one of them, naming that word alone.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "generate.h"

namespace {

// These paths come from macros set by the build. kWords is built from kSources, so it must stay
// below it: globals in one source file are initialised in the order they are written.
const QString kModels = QStringLiteral(BRENOVA_MODELS_DIR);
const QString kSources = QStringLiteral(BRENOVA_DOCS_SRC);
const QString kWords = kSources + QStringLiteral("/paraules.txt");

// InformFitxa.odt must stay last, because PlantedInTheForm drops the last entry to put its own
// copy in its place.
const QStringList kDocuments = {QStringLiteral("T_Brenova_presentacio.pdf"),
                                QStringLiteral("T_Brenova.pdf"),
                                QStringLiteral("P_Brenova.pdf"),
                                QStringLiteral("G_Brenova.pdf"),
                                QStringLiteral("InformExemBrenova.odt"),
                                QStringLiteral("InformFitxa.odt")};

struct Result {
    // Stays -1 when the program does not start or finish, which matches neither the 0 nor the 1
    // that the tests expect.
    int exitCode = -1;
    QStringList faults;  // one a line, as the check reports them
};

Result run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(180000)) return {};
    // Skipping empty parts drops the piece after the final newline, so one reported line counts as
    // one fault, not two.
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// Without a second argument the documents are checked against the real word list; the Planted
// tests pass a small list of their own instead.
Result spellcheck(const QStringList& documents, const QString& words = kWords) {
    return run(QStringLiteral(BRENOVA_SPELLCHECK),
               QStringList{QStringLiteral("--words"), words, QStringLiteral("--dictionary"),
                           QStringLiteral(BRENOVA_DICTIONARY)} +
                   documents);
}

QStringList built(const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) paths << kModels + QLatin1Char('/') + name;
    return paths;
}

class Planted : public GeneratesDocuments {
  protected:
    // Writes a word list into the fixture's temporary folder and returns its path. The local QFile
    // closes as the function returns, which flushes the text to disk before the check reads it.
    QString writeList(const QString& text) {
        const QString path = dir_.filePath(QStringLiteral("paraules.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
};

TEST(Spelling, PassesOnTheDocumentsAsBuilt) {
    const Result result = spellcheck(built(kDocuments));
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.faults.join(QLatin1Char('\n')));
    EXPECT_TRUE(result.faults.isEmpty());
}

// One word changed in the blank report form's real source; the other five
// documents as built. Only the planted word may be reported.
struct PlantCase {
    // Only labels the case in test output, through PrintTo; the instantiation has no name
    // generator, so the tests themselves are numbered.
    const char* name;
    const char* original;
    const char* planted;
    const char* word;  // the one the check must name
};

void PrintTo(const PlantCase& c, std::ostream* os) {
    *os << c.name;
}

// Planted already derives from ::testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlantedInTheForm : public Planted, public ::testing::WithParamInterface<PlantCase> {};

TEST_P(PlantedInTheForm, FailsNamingOnlyThePlantedWord) {
    QFile file(kSources + QStringLiteral("/informe-fitxa.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString html = QString::fromUtf8(file.readAll());
    const QString original = QString::fromUtf8(GetParam().original);
    // Replacing a missing phrase would change nothing, and the test would then run on a form with
    // no planted word.
    ASSERT_TRUE(html.contains(original)) << "the form no longer says " << GetParam().original;
    html.replace(original, QString::fromUtf8(GetParam().planted));
    // The form keeps the built document's file name, since the expected report starts with that
    // name.
    const QString form =
        generate(QStringLiteral("odt"), QStringLiteral("estil-informe.css"), html,
                 QStringLiteral("InformFitxa.odt"), {QStringLiteral("--blank-first-line")});

    QStringList documents = built(kDocuments);
    documents.removeLast();
    const Result result = spellcheck(documents << form);
    EXPECT_EQ(result.exitCode, 1);
    // Must be an ASSERT: with an empty list, reading faults[0] below would be out of range.
    ASSERT_EQ(result.faults.size(), 1) << qPrintable(result.faults.join(QLatin1Char('\n')));
    // The closing quote and the space after it make the whole word match: a report of a longer
    // word that begins with "esbrinnar" would not pass. The rest of the line is left free.
    const QString expected =
        QStringLiteral("InformFitxa.odt: \"%1\" ").arg(QString::fromUtf8(GetParam().word));
    EXPECT_TRUE(result.faults[0].startsWith(expected)) << qPrintable(result.faults[0]);
}

// Words around the planted one must pass too: the second case adds "i el desprendiment de gas",
// yet only "desprendiment" may be reported. In the last case the report keeps the elided
// preposition, as "d'XeF₆".
INSTANTIATE_TEST_SUITE_P(
    Spelling, PlantedInTheForm,
    ::testing::Values(
        PlantCase{"Misspelt", "Què volem esbrinar", "Què volem esbrinnar", "esbrinnar"},
        PlantCase{"Castilianism", "amb les unitats.", "amb les unitats i el desprendiment de gas.",
                  "desprendiment"},
        PlantCase{"PronounWithoutHyphen", "Escriviu-ho abans", "Escriviuho abans", "Escriviuho"},
        PlantCase{"UnlistedFormula", "(nombre de partícules,", "(nombre de partícules de XeF₆,",
                  "XeF₆"},
        PlantCase{"ElidedUnlistedFormula", "(nombre de partícules,",
                  "(nombre de partícules d'XeF₆,", "d'XeF₆"}));

// The PDF path: a word broken at its hyphen at a line end (here in a narrow
// cell) is checked and reported whole, and a listed formula after an elided
// preposition is known.
TEST_F(Planted, ReadsAPdfAsItsReaderDoes) {
    const QString pdf = generate(
        QStringLiteral("book"), QStringLiteral("estil-llibre.css"),
        QStringLiteral("<html><head><title>Prova</title></head><body>"
                       "<p>Es formen molècules d'NH₃.</p>"
                       "<table width=\"100%\" border=\"1\"><tr><td width=\"11%\">relacionar-hoo"
                       "</td><td>i</td></tr></table></body></html>"),
        QStringLiteral("prova.pdf"));
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    // Confirms that the break really happens; in a wider cell the word would stay on one line and
    // the check would have nothing to rejoin.
    ASSERT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput())
                    .contains(QStringLiteral("relacionar-\nhoo")))
        << "the cell no longer breaks the word at its hyphen";

    // The list holds NH₃ alone, so "d'NH₃" has to be accepted through the bare formula. A report
    // on it, or on the two halves of the broken word separately, would upset the count of one.
    const Result result = spellcheck({pdf}, writeList(QStringLiteral("NH₃\n")));
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.faults.size(), 1) << qPrintable(result.faults.join(QLatin1Char('\n')));
    EXPECT_TRUE(result.faults[0].startsWith(QStringLiteral("prova.pdf: \"relacionar-hoo\" ")))
        << qPrintable(result.faults[0]);
}

// The list holds only what the dictionary lacks and what a document uses.
TEST_F(Planted, RejectsAListEntryNoDocumentNeeds) {
    const QString pdf = generate(
        QStringLiteral("book"), QStringLiteral("estil-llibre.css"),
        QStringLiteral("<html><head><title>Prova</title></head><body><p>La reacció de HgO.</p>"
                       "</body></html>"),
        QStringLiteral("prova.pdf"));
    // Of the four lines, the "#" heading and HgO, which the document uses, must raise nothing.
    // "reacció" is used but needs no entry, and XeF₆ is not in the text, which leaves two faults,
    // expected in that order.
    const Result result =
        spellcheck({pdf}, writeList(QStringLiteral("# Fórmules\nHgO\nreacció\nXeF₆\n")));
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.faults.size(), 2) << qPrintable(result.faults.join(QLatin1Char('\n')));
    EXPECT_TRUE(
        result.faults[0].endsWith(QStringLiteral("\"reacció\" is in the dictionary already")))
        << qPrintable(result.faults[0]);
    EXPECT_TRUE(result.faults[1].endsWith(QStringLiteral("\"XeF₆\" is in no document")))
        << qPrintable(result.faults[1]);
}

}  // namespace
