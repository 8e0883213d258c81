// The spell check of the documents' build: it passes on the documents as
// built, and fails on a word planted in one of them, naming that word alone.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "generate.h"

namespace {

// Runs the spell check program as a separate process and judges it by its exit code and by the
// lines it writes to standard error. Paths, the documents and the word list come from build
// macros, and the calls go through run(), which spellcheck() wraps with the usual word list and
// dictionary. One test expects silence on the documents as built; the others plant a fault in a
// temporary folder, through generate() or files written by hand, and compare what is reported with
// exactly what was planted. Most texts are Catalan and are matched as Unicode, accents and
// subscripts included.
const QString kModels = QStringLiteral(BRENOVA_MODELS_DIR);
const QString kSources = QStringLiteral(BRENOVA_DOCS_SRC);
const QString kWords = kSources + QStringLiteral("/paraules.txt");

// The blank form has to stay last, because the test that plants words in it drops the last path
// and puts its own copy there.
const QStringList kDocuments = {QStringLiteral("T_Brenova_presentacio.pdf"),
                                QStringLiteral("T_Brenova.pdf"),
                                QStringLiteral("P_Brenova.pdf"),
                                QStringLiteral("G_Brenova.pdf"),
                                QStringLiteral("InformExemBrenova.odt"),
                                QStringLiteral("InformFitxa.odt")};

struct Result {
    // Stays -1 when the program did not start or did not finish, which matches neither the 0 nor
    // the 1 that the tests expect, so such a run cannot pass.
    int exitCode = -1;
    // Holds every non-empty line of standard error, so a stray warning from the program counts as
    // a fault too.
    QStringList faults;  // one a line, as the check reports them
};

Result run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    // The wait is up to three minutes. On a timeout the default Result is returned and the
    // destructor of QProcess kills the child.
    if (!process.waitForStarted() || !process.waitForFinished(180000)) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts)};
}

// The programs' Catalan texts, which share the documents' list.
const QStringList kProgramTexts = QStringLiteral(BRENOVA_PROGRAM_TEXTS).split(QLatin1Char('|'));

// Options go first and the documents last. Callers that need another dictionary use run()
// directly, since this one is fixed to BRENOVA_DICTIONARY.
Result spellcheck(const QStringList& documents, const QString& words = kWords,
                  const QStringList& options = {}) {
    return run(QStringLiteral(BRENOVA_SPELLCHECK),
               options +
                   QStringList{QStringLiteral("--words"), words, QStringLiteral("--dictionary"),
                               QStringLiteral(BRENOVA_DICTIONARY)} +
                   documents);
}

QStringList built(const QStringList& names) {
    QStringList paths;
    for (const QString& name : names) paths << kModels + QLatin1Char('/') + name;
    return paths;
}

// Each test gets a fixture object of its own, and so a new temporary folder that its lists and
// generated documents share.
class Planted : public GeneratesDocuments {
  protected:
    // The file is closed, and its buffer written out, when the QFile goes out of scope at the
    // return, so the list is complete before the check reads it.
    QString writeList(const QString& text) {
        const QString path = dir_.filePath(QStringLiteral("paraules.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return path;
    }
};

TEST(Spelling, PassesOnTheDocumentsAsBuilt) {
    const Result result = spellcheck(built(kDocuments) + kProgramTexts);
    EXPECT_EQ(result.exitCode, 0) << qPrintable(result.faults.join(QLatin1Char('\n')));
    EXPECT_TRUE(result.faults.isEmpty());
}

// One word changed in the blank report form's real source; the other five
// documents as built. Only the planted word may be reported.
struct PlantCase {
    const char* name;
    // Must occur in the form's source exactly as written here; every occurrence of it is replaced.
    const char* original;
    const char* planted;
    const char* word;  // the one the check must name
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name instead of the raw
// bytes of the struct.
void PrintTo(const PlantCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one that Planted already has.
class PlantedInTheForm : public Planted, public ::testing::WithParamInterface<PlantCase> {};

TEST_P(PlantedInTheForm, FailsNamingOnlyThePlantedWord) {
    QFile file(kSources + QStringLiteral("/informe-fitxa.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString html = QString::fromUtf8(file.readAll());
    const QString original = QString::fromUtf8(GetParam().original);
    // Without this stop, a reworded form would be left unchanged by the replacement, and the test
    // would fail later with nothing to say why.
    ASSERT_TRUE(html.contains(original)) << "the form no longer says " << GetParam().original;
    html.replace(original, QString::fromUtf8(GetParam().planted));
    // The output takes the name of the real form, which is the name the fault is expected to begin
    // with.
    const QString form =
        generate(QStringLiteral("odt"), QStringLiteral("estil-informe.css"), html,
                 QStringLiteral("InformFitxa.odt"), {QStringLiteral("--blank-first-line")});

    QStringList documents = built(kDocuments);
    // Takes out the form as built, so that the planted copy replaces it and the set of documents
    // is otherwise the one that passes.
    documents.removeLast();
    const Result result = spellcheck(documents << form << kProgramTexts);
    EXPECT_EQ(result.exitCode, 1);
    ASSERT_EQ(result.faults.size(), 1) << qPrintable(result.faults.join(QLatin1Char('\n')));
    // The closing quote and the space after it are part of the prefix, so a longer word that
    // merely begins with the planted one does not match.
    const QString expected =
        QStringLiteral("InformFitxa.odt: \"%1\" ").arg(QString::fromUtf8(GetParam().word));
    EXPECT_TRUE(result.faults[0].startsWith(expected)) << qPrintable(result.faults[0]);
}

// In the first case "esbrinar" gains an n, and the only fault must start with InformFitxa.odt:
// "esbrinnar". The last two cases plant the same formula, bare and after an elided preposition;
// the second must be reported with its d'.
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
// cell), with the hyphen repeated on the next line, is checked and reported
// whole, and a listed formula after an elided preposition is known.
TEST_F(Planted, ReadsAPdfAsItsReaderDoes) {
    // The column of 11% is what forces the break inside "relacionar-hoo".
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
    // Checks the fixture itself: if the word fitted on one line, the test would pass without
    // trying the joining of its two parts.
    ASSERT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput())
                    .contains(QStringLiteral("relacionar-\n-hoo")))
        << "the cell no longer breaks the word at its hyphen";

    // The list has NH₃ alone while the text has d'NH₃, so the single fault expected below also
    // shows that the elided form was accepted.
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
    // Of the four lines, the heading and HgO, which the document uses, must bring no fault.
    // "reacció" is used as well but needs no entry, and XeF₆ is used nowhere; the two faults are
    // expected in the order of the list.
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

// The programs' texts: a translation file's Catalan sources, or with
// --translations its translations, current messages only, a menu caption
// read without its mnemonic; a pictures' words file's keys or values.
TEST_F(Planted, ReadsTheProgramsTexts) {
    const QString ts = dir_.filePath(QStringLiteral("prova_es.ts"));
    QFile file(ts);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The vanished message is misspelt in both languages, so reading it would add a fault to
    // either run. In the current one, &amp; becomes the mnemonic mark inside "Desplaçament", which
    // must be dropped for the word to be known.
    file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>window::Reaccions</name>
    <message>
        <source>Des&amp;plaçament de l&apos;oxígen</source>
        <translation>Des&amp;plazamiento del oxijeno</translation>
    </message>
    <message>
        <source>Reaccio antiga</source>
        <translation type="vanished">Reacsion antigua</translation>
    </message>
</context>
</TS>
)");
    // Closed here because the check, another process, reads the file while this QFile is still in
    // scope.
    file.close();
    const QString json = dir_.filePath(QStringLiteral("words.json"));
    QFile words(json);
    ASSERT_TRUE(words.open(QIODevice::WriteOnly));
    words.write(R"({"_about": "notes", "Ions negatiuss": "Iones negativos"})");
    words.close();
    const QString list = writeList(QString());
    // The same two files serve both runs: the first must report only the faults of the Catalan
    // side, the second only the Spanish one.
    struct Case {
        QStringList options;
        QString dictionary;
        QStringList reported;
    } cases[] = {
        {{}, QStringLiteral(BRENOVA_DICTIONARY), {"l'oxígen", "negatiuss"}},
        {{QStringLiteral("--translations")}, QStringLiteral(BRENOVA_DICTIONARY_ES), {"oxijeno"}},
    };
    for (const Case& c : cases) {
        const Result result =
            run(QStringLiteral(BRENOVA_SPELLCHECK),
                c.options + QStringList{QStringLiteral("--words"), list,
                                        QStringLiteral("--dictionary"), c.dictionary, ts, json});
        EXPECT_EQ(result.exitCode, 1);
        QStringList reported;
        // Takes the text between the first pair of double quotes: a fault with "negatiuss" in
        // quotes gives negatiuss.
        for (const QString& fault : result.faults)
            reported << fault.section(QLatin1Char('"'), 1, 1);
        // The comparison is by order too, so the fault of the translation file must come before
        // that of the JSON file, as they are passed.
        EXPECT_EQ(reported, c.reported) << qPrintable(result.faults.join(QLatin1Char('\n')));
    }
}

}  // namespace
