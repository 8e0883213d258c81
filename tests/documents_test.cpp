// The companion documents, the report copies, the notes file and the help window.
#include "shell/Documents.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/HelpText.h"
#include "tests/Language.h"
#include "tests/Mounts.h"
#include "tests/PipeWatch.h"
#include "toolkit/Files.h"
#include "toolkit/qt/QtServices.h"
#include "window/Reaccions.h"

namespace {

const std::string kFailure = "El procés requerit ha fallat";
const std::string kTitle = "Tipus de reaccions químiques";

// Exactly one message, the failure: the caption on its first line, then
// every one of the pieces (the file, the cause, what to do).
testing::AssertionResult OneFailure(const std::vector<std::string>& messages,
                                    const std::vector<std::string>& pieces) {
    if (messages.size() != 1) return testing::AssertionFailure() << messages.size() << " messages";
    const std::string& m = messages[0];
    if (m.substr(0, m.find('\n')) != kFailure)
        return testing::AssertionFailure() << "first line is not the caption: " << m;
    for (const std::string& p : pieces)
        if (m.find(p) == std::string::npos)
            return testing::AssertionFailure() << "no \"" << p << "\" in: " << m;
    return testing::AssertionSuccess();
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Folders at the root of the file system that did not exist: which of them
// came to exist. They are removed again when the object goes.
class RootWatch {
  public:
    explicit RootWatch(const QStringList& paths) {
        for (const QString& p : paths)
            if (!QFileInfo(p).isSymLink() && !QFileInfo::exists(p)) absent_ << p;
    }
    ~RootWatch() {
        for (const QString& p : made()) QDir(p).removeRecursively();
    }
    QStringList made() const {
        QStringList m;
        for (const QString& p : absent_)
            if (QFileInfo::exists(p)) m << p;
        return m;
    }

  private:
    QStringList absent_;
};

// Words enough to make a document of some size, in no repeating order.
QString ManyWords(int n) {
    static const char* const words[] = {"àtom",  "molècula",   "ió",         "reacció", "gas",
                                        "sòlid", "dissolució", "precipitat", "energia", "xoc"};
    QString text;
    unsigned x = 12345;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        text += QString::fromUtf8(words[(x >> 16) % 10]) + QString::number((x >> 8) % 977) + " ";
    }
    return text;
}

// An OpenDocument text of a text.
QByteArray Odt(const QString& text) {
    QTextDocument doc;
    doc.setPlainText(text);
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter(&buffer, "odf").write(&doc);
    return b;
}

// A blank form with an empty first line and a text after it.
QByteArray FormHtml(const QString& text) {
    QTextDocument doc;
    QTextCursor c(&doc);
    c.insertBlock(QTextBlockFormat());
    c.insertText(text);
    return doc.toHtml().toUtf8();
}

// A working folder with the shipped documents and a home folder of its own,
// and the main window loaded in it.
class Documents : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.isValid());
        saved_ = QDir::currentPath();
        ASSERT_TRUE(QDir().mkpath(work("Arxius_models")));
        ASSERT_TRUE(QDir().mkpath(home()));
        for (const char* pdf :
             {"T_Brenova_presentacio.pdf", "T_Brenova.pdf", "P_Brenova.pdf", "G_Brenova.pdf"})
            WriteFile(work("Arxius_models/") + pdf, "%PDF-1.4\n");
        WriteFile(work("Arxius_models/Dades.txt"), "Anotacions:\r\n");
        WriteFile(work("Arxius_models/InformExemBrenova.odt"), exampleBytes());
        WriteFile(work("Arxius_models/InformFitxa.html"), blankFormHtml());
        ASSERT_TRUE(QDir::setCurrent(work("")));
        wire();
    }
    void TearDown() override { QDir::setCurrent(saved_); }

    void wire() {
        shell::WireMainWindow(f);
        window::StartUpResult p;
        f.load(p);
    }
    QString work(const QString& rel) const { return tmp_.path() + "/work/" + rel; }
    QString home() const { return tmp_.path() + "/home"; }
    // The blank form as the word processor's HTML: an empty, centred first
    // line for the title, then the form.
    static QByteArray blankFormHtml() {
        QTextDocument doc;
        QTextCursor c(&doc);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.setBlockFormat(centred);
        c.insertBlock(QTextBlockFormat());
        c.insertText("Nom i cognoms:");
        return doc.toHtml().toUtf8();
    }
    // A small OpenDocument text, as the shipped example is.
    static QByteArray exampleBytes() {
        static const QByteArray bytes = Odt("Exemple d'informe");
        return bytes;
    }
    QString documentsFolder() const {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    // The names of the opened files that lie in the user's documents folder.
    QStringList openedNames() const {
        QStringList names;
        for (const std::string& path : env.desktop.opened) {
            QFileInfo info(QString::fromStdString(path));
            if (info.absolutePath() == documentsFolder()) names << info.fileName();
        }
        return names;
    }
    QStringList copiesInDocuments() const {
        return QDir(documentsFolder()).entryList({"*.odt"}, QDir::Files, QDir::Name);
    }

    QTemporaryDir tmp_;
    // A home of the test's own: the user's documents and data folders lie in it.
    ScopedEnv home_{"HOME", (tmp_.path() + "/home").toUtf8()};
    ScopedEnv config_{"XDG_CONFIG_HOME", (tmp_.path() + "/home/.config").toUtf8()};
    ScopedEnv data_{"XDG_DATA_HOME", (tmp_.path() + "/home/.local/share").toUtf8()};
    QString saved_;
    TestEnv env;
    ForcedLanguage catalan_;  // its tests read the messages' Catalan texts
    window::Reaccions f;
};

TEST_F(Documents, UserFoldersLieInTheTestsHome) {
    // Guards every test below against writing into a real home folder.
    EXPECT_TRUE(documentsFolder().startsWith(home())) << documentsFolder().toStdString();
    EXPECT_TRUE(
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(home()));
}

TEST_F(Documents, WindowDocumentsOpenAsShipped) {
    struct Case {
        tk::MenuItem* item;
        const char* path;
    } cases[] = {{f.menu.FinPre, "Arxius_models/T_Brenova_presentacio.pdf"},
                 {f.menu.FinTeo, "Arxius_models/T_Brenova.pdf"},
                 {f.menu.FinProp, "Arxius_models/P_Brenova.pdf"},
                 {f.menu.FinGuia, "Arxius_models/G_Brenova.pdf"}};
    for (const Case& c : cases) {
        env.desktop.opened.clear();
        c.item->onClick();
        ASSERT_EQ(env.desktop.opened.size(), 1u) << c.item->name;
        EXPECT_EQ(env.desktop.opened[0], c.path);
    }
    EXPECT_TRUE(env.desktop.messages.empty());
}

// The documents are in Catalan only: with the interface in Spanish or English
// the first document that opens says so, once for the window, in that
// language; a document that fails to open shows only its failure; in Catalan
// nothing is said.
TEST_F(Documents, AnInterfaceNotInCatalanSaysOnceThatTheDocumentsAreInCatalan) {
    struct Case {
        tk::Language language;
        const char* word;  // "Catalan" in that language
        size_t notes;
    } cases[] = {{tk::Language::Spanish, "catalán", 1},
                 {tk::Language::English, "Catalan", 1},
                 {tk::Language::Catalan, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::languageCode(c.language));
        ForcedLanguage forced(c.language);
        window::Reaccions g;
        shell::WireMainWindow(g);
        g.load(window::StartUpResult());
        env.desktop.messages.clear();
        QFile::rename(work("Arxius_models/P_Brenova.pdf"), work("Arxius_models/fora.pdf"));
        g.menu.FinProp->onClick();
        ASSERT_EQ(env.desktop.messages.size(), 1u) << "the failure alone";
        QFile::rename(work("Arxius_models/fora.pdf"), work("Arxius_models/P_Brenova.pdf"));
        env.desktop.messages.clear();
        g.menu.FinPre->onClick();
        g.menu.FinGuia->onClick();
        g.menu.ArxiuText->onClick();
        EXPECT_GE(env.desktop.opened.size(), 3u);
        ASSERT_EQ(env.desktop.messages.size(), c.notes);
        if (c.notes) {
            EXPECT_NE(env.desktop.messages[0].find(c.word), std::string::npos);
        }
    }
}

TEST_F(Documents, MissingProposalsShowTheFailureOnceAndTheWindowGoesOn) {
    QFile::remove(work("Arxius_models/P_Brenova.pdf"));
    ASSERT_TRUE(f.tmrRellotge.enabled());
    f.menu.FinProp->onClick();
    EXPECT_TRUE(OneFailure(env.desktop.messages, {"«Propostes de treball»",
                                                  work("Arxius_models/P_Brenova.pdf").toStdString(),
                                                  "no hi és", "Torneu a instal·lar Brenova"}));
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.tmrRellotge.interval(), 50);

    // The other documents still open.
    f.menu.FinGuia->onClick();
    EXPECT_EQ(env.desktop.messages.size(), 1u);
}

// No application opens the document: the message names it, its path and
// the kind of program it needs; for a report, also where its copy was written.
TEST_F(Documents, AnApplicationThatFailsSaysWhichProgramIsNeeded) {
    env.desktop.openSucceeds = false;
    struct Case {
        tk::MenuItem* item;
        const char* title;
        const char* program;
        bool copy;
    } cases[] = {
        {f.menu.FinPre, "«Presentació»", "cal un lector de PDF", false},
        {f.menu.FinTeo, "«Introducció teòrica»", "cal un lector de PDF", false},
        {f.menu.FinProp, "«Propostes de treball»", "cal un lector de PDF", false},
        {f.menu.FinGuia, "«Guia didàctica»", "cal un lector de PDF", false},
        {f.menu.ArxiuText, "«Document de text»", "cal un editor de text", false},
        {f.menu.ArxiuInformExem, "«Exemple d'informe»", "LibreOffice Writer", true},
        {f.menu.ArxiuInformFitxa, "«Fitxa per emplenar»", "LibreOffice Writer", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name);
        env.desktop.messages.clear();
        env.desktop.opened.clear();
        c.item->onClick();
        ASSERT_EQ(env.desktop.opened.size(), 1u);
        const std::string path = QFileInfo(QString::fromStdString(env.desktop.opened[0]))
                                     .absoluteFilePath()
                                     .toStdString();
        std::vector<std::string> pieces = {c.title, path, c.program};
        if (c.copy) pieces.push_back("La còpia s'ha desat a " + path);
        EXPECT_TRUE(OneFailure(env.desktop.messages, pieces));
    }
}

// The desktop of the real programs, its messages recorded instead of shown.
class RecordingQtDesktop : public tk::QtDesktop {
  public:
    std::vector<std::string> messages;
    void messageBox(const std::string& text, const std::string&) override {
        messages.push_back(text);
    }
};

// The opener starts but finds no application for the document (xdg-open's
// status 3 on a fresh desktop), or finds one (status 0), or is not there:
// a failure says which program is needed, and for a report where its copy
// was written; a success says nothing.
TEST_F(Documents, AnOpenerThatFindsNoApplicationSaysWhichProgramIsNeeded) {
    RecordingQtDesktop desktop;
    tk::services().desktop = &desktop;
    const QString bin = tmp_.path() + "/bin";
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString log = tmp_.path() + "/opened";
    ScopedEnv path("PATH", QFile::encodeName(bin));
    struct Case {
        tk::MenuItem* item;
        int status;  // of the opener; -1: there is none
        const char* program;
        bool copy;
    } cases[] = {
        {f.menu.FinTeo, 3, "cal un lector de PDF", false},
        {f.menu.ArxiuInformFitxa, 3, "LibreOffice Writer", true},
        {f.menu.ArxiuText, 4, "cal un editor de text", false},
        {f.menu.FinTeo, 0, nullptr, false},
        {f.menu.ArxiuInformFitxa, 0, nullptr, false},
        {f.menu.FinGuia, -1, "cal un lector de PDF", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name + " " + std::to_string(c.status));
        desktop.messages.clear();
        QFile::remove(log);
        QFile::remove(bin + "/xdg-open");
        if (c.status >= 0) {
            WriteFile(bin + "/xdg-open", QString("#!/bin/sh\necho \"$1\" > '%1'\nexit %2\n")
                                             .arg(log)
                                             .arg(c.status)
                                             .toUtf8());
            ASSERT_EQ(::chmod(QFile::encodeName(bin + "/xdg-open").constData(), 0755), 0);
        }
        c.item->onClick();
        // The opener ends by itself; its end is seen in the event loop.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && desktop.messages.empty() &&
               !(c.status == 0 && QFileInfo::exists(log) && t.elapsed() > 500))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (c.status >= 0) {
            EXPECT_TRUE(QFileInfo::exists(log)) << "the opener was started";
        }
        if (!c.program) {
            EXPECT_EQ(desktop.messages.size(), 0u);
            continue;
        }
        std::vector<std::string> pieces = {c.program};
        if (c.copy) {
            const QString opened = QString::fromUtf8(ReadFile(log)).trimmed();
            ASSERT_TRUE(opened.endsWith(".odt")) << opened.toStdString();
            pieces.push_back("La còpia s'ha desat a " + opened.toStdString());
        }
        EXPECT_TRUE(OneFailure(desktop.messages, pieces));
    }
}

TEST_F(Documents, NotesAreTheUsersOwnCopyAndTheClipboardIsEmptied) {
    env.desktop.clipboard = "text d'abans";
    f.menu.ArxiuText->onClick();
    EXPECT_EQ(env.desktop.clipboard, "");
    ASSERT_EQ(env.desktop.opened.size(), 1u);
    QString notes = QString::fromStdString(env.desktop.opened[0]);
    EXPECT_TRUE(notes.startsWith(home())) << notes.toStdString();
    EXPECT_TRUE(notes.endsWith("/Dades.txt"));
    EXPECT_EQ(ReadFile(notes), "Anotacions:\r\n");
    EXPECT_TRUE(env.desktop.messages.empty());

    // What the user wrote is kept: the next click opens the same file as it is.
    WriteFile(notes, "Anotacions:\r\nLa reacció és ràpida.\r\n");
    env.desktop.clipboard = "una altra cosa";
    f.menu.ArxiuText->onClick();
    EXPECT_EQ(env.desktop.clipboard, "");
    ASSERT_EQ(env.desktop.opened.size(), 2u);
    EXPECT_EQ(env.desktop.opened[1], env.desktop.opened[0]);
    EXPECT_EQ(ReadFile(notes), "Anotacions:\r\nLa reacció és ràpida.\r\n");
    EXPECT_EQ(ReadFile(work("Arxius_models/Dades.txt")), "Anotacions:\r\n");
}

TEST_F(Documents, NotesWithoutTheShippedFileFailButStillEmptyTheClipboard) {
    QFile::remove(work("Arxius_models/Dades.txt"));
    env.desktop.clipboard = "text";
    f.menu.ArxiuText->onClick();
    EXPECT_EQ(env.desktop.clipboard, "");
    EXPECT_TRUE(env.desktop.opened.empty());
    EXPECT_TRUE(OneFailure(env.desktop.messages,
                           {"«Document de text»", work("Arxius_models/Dades.txt").toStdString()}));
}

TEST_F(Documents, ExampleReportOpensAFreshCopyEachTime) {
    f.menu.ArxiuInformExem->onClick();
    f.menu.ArxiuInformExem->onClick();
    EXPECT_TRUE(env.desktop.messages.empty());
    EXPECT_EQ(copiesInDocuments().size(), 2);
    // The stamp is the time of day of the clock in force: 10:00:00.
    QStringList opened = openedNames();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(
        QRegularExpression(R"(^Brenova - Exemple d'informe \d{4}-\d\d-\d\d 10\.00\.00\.odt$)")
            .match(opened[0])
            .hasMatch())
        << opened[0].toStdString();
    EXPECT_EQ(opened[1], opened[0].chopped(4) + " (2).odt");
    for (const QString& c : opened)
        EXPECT_EQ(ReadFile(documentsFolder() + "/" + c), exampleBytes());
    EXPECT_EQ(ReadFile(work("Arxius_models/InformExemBrenova.odt")), exampleBytes());
}

// What the help says of the documents' formats and of the reports' copies
// holds for the files that open: each report opens as a new copy named by
// the date and time, and earlier copies stay as they were.
TEST_F(Documents, AreWhatTheHelpSays) {
    struct Case {
        const char* heading;
        const char* says;
        tk::MenuItem* item;
        const char* suffix;
        QByteArray starts;  // the format's first bytes
        bool copies;        // a new copy in the documents folder each time
    } cases[] = {
        {"-- Presentació:", "Fa un resum, en diapositives (PDF),", f.menu.FinPre, ".pdf", "%PDF",
         false},
        {"-- Elaboració d'informe (Word):", "Tots dos són documents OpenDocument (.odt),",
         f.menu.ArxiuInformExem, ".odt", "PK", true},
        {"-- Elaboració d'informe (Word):", "Tots dos són documents OpenDocument (.odt),",
         f.menu.ArxiuInformFitxa, ".odt", "PK", true},
    };
    const std::string copies =
        "Cada vegada s'obre una còpia nova, amb la data i l'hora al nom, "
        "a la carpeta de documents: les còpies anteriors s'hi conserven";
    EXPECT_EQ(HelpParagraph("Cada vegada"), copies + " i l'original no canvia.");
    const QRegularExpression dated(R"( \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d( \(\d+\))?\.odt$)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item->name);
        EXPECT_NE(HelpParagraph(c.heading).find(c.says), std::string::npos)
            << HelpParagraph(c.heading);
        env.desktop.opened.clear();
        c.item->onClick();
        c.item->onClick();
        ASSERT_EQ(env.desktop.opened.size(), 2u);
        EXPECT_TRUE(env.desktop.messages.empty());
        for (const std::string& path : env.desktop.opened) {
            const QString name = QString::fromStdString(path);
            EXPECT_TRUE(name.endsWith(c.suffix)) << path;
            const QByteArray bytes = ReadFile(name);
            EXPECT_TRUE(bytes.startsWith(c.starts)) << path;
            if (c.suffix == std::string(".odt")) {
                EXPECT_TRUE(bytes.contains("mimetypeapplication/vnd.oasis.opendocument.text"))
                    << path;
            }
        }
        if (c.copies) {
            EXPECT_NE(env.desktop.opened[0], env.desktop.opened[1]);
            for (const QString& name : openedNames())
                EXPECT_TRUE(dated.match(name).hasMatch()) << name.toStdString();
            EXPECT_EQ(openedNames().size(), 2);
            EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(env.desktop.opened[0])));
        }
    }
}

TEST_F(Documents, ACopyOfAReadOnlyExampleCanBeWritten) {
    QFile::setPermissions(work("Arxius_models/InformExemBrenova.odt"), QFileDevice::ReadOwner);
    f.menu.ArxiuInformExem->onClick();
    ASSERT_EQ(env.desktop.opened.size(), 1u);
    QFile copy(QString::fromStdString(env.desktop.opened[0]));
    EXPECT_TRUE(copy.open(QIODevice::ReadWrite));
}

TEST_F(Documents, MissingExampleShowsTheFailure) {
    QFile::remove(work("Arxius_models/InformExemBrenova.odt"));
    f.menu.ArxiuInformExem->onClick();
    EXPECT_TRUE(
        OneFailure(env.desktop.messages,
                   {"«Exemple d'informe»",
                    work("Arxius_models/InformExemBrenova.odt").toStdString(), "no hi és"}));
    EXPECT_TRUE(env.desktop.opened.empty());
    EXPECT_TRUE(copiesInDocuments().empty());
}

TEST_F(Documents, BlankFormLeavesTheTitleOnTheClipboardAndMakesTwoCopies) {
    env.desktop.clipboard = "text d'abans";
    f.menu.ArxiuInformFitxa->onClick();
    EXPECT_EQ(env.desktop.clipboard, kTitle);
    f.menu.ArxiuInformFitxa->onClick();
    EXPECT_EQ(env.desktop.clipboard, kTitle);
    EXPECT_TRUE(env.desktop.messages.empty());

    EXPECT_EQ(copiesInDocuments().size(), 2);
    QStringList opened = openedNames();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(QRegularExpression(R"(^Brenova - Informe \d{4}-\d\d-\d\d 10\.00\.00\.odt$)")
                    .match(opened[0])
                    .hasMatch())
        << opened[0].toStdString();
    EXPECT_EQ(opened[1], opened[0].chopped(4) + " (2).odt");
    for (const QString& name : opened) {
        // An OpenDocument text package: a zip whose first entry names the type.
        QByteArray bytes = ReadFile(documentsFolder() + "/" + name);
        EXPECT_TRUE(bytes.startsWith("PK\x03\x04"));
        EXPECT_TRUE(bytes.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
        // Rewritten for the word processor: its styles say the text is Catalan.
        EXPECT_TRUE(bytes.contains("styles.xml"));
    }
}

TEST_F(Documents, BlankFormWithoutItsSourceShowsTheFailure) {
    QFile::remove(work("Arxius_models/InformFitxa.html"));
    f.menu.ArxiuInformFitxa->onClick();
    EXPECT_TRUE(OneFailure(env.desktop.messages,
                           {"«Fitxa per emplenar»",
                            work("Arxius_models/InformFitxa.html").toStdString(), "no hi és"}));
    EXPECT_EQ(env.desktop.clipboard, kTitle);
    EXPECT_TRUE(env.desktop.opened.empty());
    EXPECT_TRUE(copiesInDocuments().empty());
}

TEST_F(Documents, UnwritableDocumentsFolderShowsTheFailure) {
    // A file where the documents folder should be.
    WriteFile(home() + "/Documents", "no és una carpeta");
    for (tk::MenuItem* item : {f.menu.ArxiuInformFitxa, f.menu.ArxiuInformExem}) {
        env.desktop.messages.clear();
        item->onClick();
        EXPECT_TRUE(OneFailure(env.desktop.messages,
                               {"No s'ha pogut crear la carpeta " + documentsFolder().toStdString(),
                                "carpeta de documents"}))
            << item->name;
    }
    EXPECT_TRUE(env.desktop.opened.empty());
}

// A full disk under the folder a command writes into: the failure, once, and
// no file left behind, not even a part or a temporary one.
TEST_F(Documents, AFullDiskLeavesNoFileAndShowsTheFailureOnce) {
    // An example too large for the room left on a nearly full disk.
    WriteFile(work("Arxius_models/InformExemBrenova.odt"), Odt(ManyWords(6000)));
    WriteFile(work("Arxius_models/InformFitxa.html"), FormHtml(ManyWords(6000)));
    const QString notesFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    struct Case {
        const char* what;
        tk::MenuItem* item;
        QString folder;
        long room;
    } cases[] = {
        {"blank form, full disk", f.menu.ArxiuInformFitxa, documentsFolder(), 0},
        {"blank form, nearly full disk", f.menu.ArxiuInformFitxa, documentsFolder(), 4096},
        {"example, full disk", f.menu.ArxiuInformExem, documentsFolder(), 0},
        {"example, nearly full disk", f.menu.ArxiuInformExem, documentsFolder(), 4096},
        {"notes, full disk", f.menu.ArxiuText, notesFolder, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchMount disk(c.folder);
        if (!disk.mounted()) GTEST_SKIP() << disk.why();
        ASSERT_TRUE(disk.fill(c.room));
        env.desktop.messages.clear();
        env.desktop.opened.clear();
        c.item->onClick();
        EXPECT_TRUE(OneFailure(env.desktop.messages,
                               {c.folder.toStdString(), "no hi ha prou espai al disc"}));
        EXPECT_TRUE(env.desktop.opened.empty());
        EXPECT_EQ(disk.entries().join(", ").toStdString(), "");
    }
}

// A shipped example that is not a whole OpenDocument text is not copied.
TEST_F(Documents, ABrokenExampleIsNotCopied) {
    const QByteArray good = exampleBytes();
    QByteArray scrambled = good;
    for (qsizetype i = scrambled.size() / 3; i < scrambled.size() / 2; ++i) scrambled[i] = char(i);
    const std::pair<const char*, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"cut at half", good.left(good.size() / 2)},
        {"cut short of its end", good.chopped(8)},
        {"scrambled inside", scrambled},
        {"not a zip archive", "%PDF-1.4\n"},
    };
    for (const auto& [what, bytes] : cases) {
        WriteFile(work("Arxius_models/InformExemBrenova.odt"), bytes);
        env.desktop.messages.clear();
        f.menu.ArxiuInformExem->onClick();
        EXPECT_TRUE(OneFailure(env.desktop.messages, {"«Exemple d'informe»", "malmès"})) << what;
    }
    EXPECT_TRUE(env.desktop.opened.empty());
    EXPECT_TRUE(copiesInDocuments().empty());
}

// A link in place of the notes, leading nowhere or to another file of the
// user's that the editor would then write to: the link goes, and the notes
// are made anew; the file it led to is left as it was.
TEST_F(Documents, NotesInPlaceOfALinkAreMadeAnew) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString victim = tmp_.path() + "/victim.txt";
    WriteFile(victim, "the user's own file");
    for (const QString& target : {tmp_.path() + "/gone/Dades.txt", victim}) {
        SCOPED_TRACE(target.toStdString());
        QFile::remove(folder + "/Dades.txt");
        ASSERT_TRUE(QFile::link(target, folder + "/Dades.txt"));
        env.desktop.opened.clear();
        for (int click = 0; click < 2; ++click) {
            f.menu.ArxiuText->onClick();
            EXPECT_TRUE(env.desktop.messages.empty()) << "click " << click;
        }
        EXPECT_EQ(env.desktop.opened,
                  std::vector<std::string>(2, (folder + "/Dades.txt").toStdString()));
        EXPECT_FALSE(QFileInfo(folder + "/Dades.txt").isSymLink());
        EXPECT_EQ(ReadFile(folder + "/Dades.txt"), "Anotacions:\r\n");
    }
    EXPECT_FALSE(QFileInfo::exists(tmp_.path() + "/gone"));
    EXPECT_EQ(ReadFile(victim), "the user's own file");
}

// The notes folder shared with others (writable by them, without the
// sticky bit): whatever lies there could be another user's, so the notes do
// not open, and the message says why.
// What lies at the notes' name and is no notes (a pipe, a folder, a file too
// long for an editor) is not handed to the editor: the message names it and
// says what it is.
TEST_F(Documents, NotesThatAreNoFileToEditDoNotOpen) {
    const QString notes =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Dades.txt";
    struct Case {
        const char* what;
        std::function<bool()> make;
        const char* problem;
    } cases[] = {
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(notes).constData(), 0600) == 0; },
         "no és un fitxer normal"},
        {"a folder", [&] { return QDir().mkpath(notes + "/dins"); }, "no és un fitxer normal"},
        {"a 3 GB file",
         [&] {
             QFile f(notes);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(3) << 30);
         },
         "és massa gran"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(notes).removeRecursively();
        QFile::remove(notes);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(notes).absolutePath()));
        ASSERT_TRUE(c.make());
        env.desktop.messages.clear();
        env.desktop.opened.clear();
        f.menu.ArxiuText->onClick();
        EXPECT_TRUE(env.desktop.opened.empty());
        EXPECT_TRUE(OneFailure(env.desktop.messages, {notes.toStdString(), c.problem}));
    }
    QFile::remove(notes);
}

TEST_F(Documents, NotesInAFolderOthersCanWriteDoNotOpen) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    f.menu.ArxiuText->onClick();
    EXPECT_TRUE(env.desktop.opened.empty());
    EXPECT_TRUE(OneFailure(env.desktop.messages, {folder.toStdString(), "no és només vostra",
                                                  "altres usuaris hi poden escriure"}));
    EXPECT_FALSE(QFileInfo::exists(folder + "/Dades.txt"));
}

// A link planted under the name a copy is about to take is never written
// through: the copy takes the next name, and the link's target is not made.
TEST_F(Documents, ACopyIsNeverWrittenThroughALink) {
    ASSERT_TRUE(QDir().mkpath(documentsFolder()));
    const QString stamp = QDate::currentDate().toString("yyyy-MM-dd") + " 10.00.00";
    const std::pair<tk::MenuItem*, QString> cases[] = {
        {f.menu.ArxiuInformFitxa, "Brenova - Informe " + stamp},
        {f.menu.ArxiuInformExem, "Brenova - Exemple d'informe " + stamp},
    };
    for (const auto& [item, base] : cases) {
        const QString victim = tmp_.path() + "/victim-" + item->name.c_str() + ".odt";
        ASSERT_TRUE(QFile::link(victim, documentsFolder() + "/" + base + ".odt"));
        env.desktop.opened.clear();
        item->onClick();
        EXPECT_FALSE(QFileInfo::exists(victim)) << item->name;
        EXPECT_TRUE(QFileInfo(documentsFolder() + "/" + base + ".odt").isSymLink());
        EXPECT_EQ(openedNames(), QStringList{base + " (2).odt"});
    }
    EXPECT_TRUE(env.desktop.messages.empty());
}

// Another user who plants links under every name a copy could take this
// second ("<base>.odt" to "<base> (1000).odt") in a shared documents folder
// does not keep the report from being written: it takes a name nobody could
// foresee.
TEST_F(Documents, ACopyIsWrittenWhenEveryNumberedNameIsTaken) {
    ASSERT_TRUE(QDir().mkpath(documentsFolder()));
    const QString base =
        "Brenova - Informe " + QDate::currentDate().toString("yyyy-MM-dd") + " 10.00.00";
    const QString victim = tmp_.path() + "/victim.odt";
    for (int n = 1; n <= 1000; ++n)
        ASSERT_TRUE(QFile::link(victim, documentsFolder() + "/" + base +
                                            (n == 1 ? QString() : QString(" (%1)").arg(n)) +
                                            ".odt"));
    f.menu.ArxiuInformFitxa->onClick();
    EXPECT_TRUE(env.desktop.messages.empty())
        << (env.desktop.messages.empty() ? "" : env.desktop.messages[0]);
    EXPECT_FALSE(QFileInfo::exists(victim));
    const QStringList opened = openedNames();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(
        QRegularExpression("^" + QRegularExpression::escape(base) + " \\([A-Za-z0-9]{8}\\)\\.odt$")
            .match(opened[0])
            .hasMatch())
        << opened[0].toStdString();
    EXPECT_EQ(tk::describeWriteError(EEXIST),
              "tots els noms que es podien fer servir ja són ocupats");
}

// A named pipe in place of a shipped file: the command fails at once instead
// of waiting for a writer that never comes.
TEST_F(Documents, APipeInPlaceOfAShippedFileDoesNotHoldUpTheWindow) {
    const std::pair<tk::MenuItem*, const char*> cases[] = {
        {f.menu.FinPre, "T_Brenova_presentacio.pdf"},
        {f.menu.FinTeo, "T_Brenova.pdf"},
        {f.menu.FinProp, "P_Brenova.pdf"},
        {f.menu.FinGuia, "G_Brenova.pdf"},
        {f.menu.ArxiuText, "Dades.txt"},
        {f.menu.ArxiuInformExem, "InformExemBrenova.odt"},
        {f.menu.ArxiuInformFitxa, "InformFitxa.html"},
    };
    for (const auto& [item, name] : cases) {
        const QByteArray pipe = QFile::encodeName(work("Arxius_models/") + name);
        ASSERT_TRUE(QFile::remove(QString::fromUtf8(pipe)));
        ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
        env.desktop.messages.clear();
        {
            PipeWatch watch(pipe);
            item->onClick();
            EXPECT_FALSE(watch.caughtAReader()) << name << " was opened and waited on";
        }
        EXPECT_TRUE(OneFailure(env.desktop.messages, {(work("Arxius_models/") + name).toStdString(),
                                                      "no és un fitxer normal"}))
            << name;
    }
    EXPECT_TRUE(copiesInDocuments().empty());
}

// Without a home, the user's folders would lie at the root of the file
// system: nothing is written there, and each command shows the failure.
TEST_F(Documents, WithoutAHomeNothingIsWrittenAtTheRoot) {
    ScopedEnv noHome("HOME"), noData("XDG_DATA_HOME"), noConfig("XDG_CONFIG_HOME");
    RootWatch root({"/Documents", "/.local"});
    for (tk::MenuItem* item : {f.menu.ArxiuText, f.menu.ArxiuInformExem, f.menu.ArxiuInformFitxa}) {
        env.desktop.messages.clear();
        item->onClick();
        EXPECT_TRUE(OneFailure(env.desktop.messages, {"HOME"})) << item->name;
    }
    EXPECT_TRUE(env.desktop.opened.empty());
    EXPECT_EQ(root.made().join(", ").toStdString(), "");
}

TEST_F(Documents, TheTitleFillsTheFirstLineOfTheForm) {
    QTextDocument doc;
    ASSERT_TRUE(shell::LoadFilledForm(doc, "Arxius_models/InformFitxa.html", kTitle));
    ASSERT_GE(doc.blockCount(), 2);
    EXPECT_EQ(doc.firstBlock().text().toStdString(), kTitle);
    EXPECT_EQ(doc.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(doc.firstBlock().next().text(), "Nom i cognoms:");

    QTextDocument missing;
    EXPECT_FALSE(shell::LoadFilledForm(missing, "Arxius_models/NoHiEs.html", kTitle));
}

TEST(CurrentFolder, EndsInOneSeparator) {
    QString saved = QDir::currentPath();
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir::setCurrent(tmp.path()));
    std::string here = std::filesystem::current_path().generic_string();
    EXPECT_EQ(shell::CurrentFolder(), here + "/");
    ASSERT_TRUE(QDir::setCurrent("/"));
    EXPECT_EQ(shell::CurrentFolder(), "/");
    QDir::setCurrent(saved);
}

// The help text's lines, split at "\r\n"; the text must end with one.
std::vector<std::string> HelpLines() {
    const std::string& t = shell::HelpText();
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = t.find("\r\n", from)) != std::string::npos; from = at + 2)
        lines.push_back(t.substr(from, at - from));
    EXPECT_EQ(from, t.size()) << "the text ends with a line break";
    return lines;
}

TEST(HelpText, LinesAreSeparatedByCarriageReturnAndLineFeed) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    const std::string& t = shell::HelpText();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t.substr(0, 2), "\r\n") << "the text starts with an empty line";
    EXPECT_EQ(t.substr(t.size() - 2), "\r\n");
    // No lone carriage return or line feed.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\r'), std::count(t.begin(), t.end(), '\n'));
    std::vector<std::string> lines = HelpLines();
    EXPECT_EQ(lines.size(), 149u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), ""), 37);
}

TEST(HelpText, ItemsStandAsWrittenWithTheirBlanks) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    std::vector<std::string> lines = HelpLines();
    ASSERT_EQ(lines.size(), 149u);
    struct Case {
        size_t line;
        const char* text;
    } cases[] = {
        {0, ""},
        {1, "Arxiu (Alt -A):"},
        {2, ""},
        {3, "-- Document de text: "},
        {4, "    Obre un document en el que es poden "},
        {5, "    fer anotacions."},
        {10, "    les experiències de les \"Propostes de"},
        {11, "    treball\" i una fitxa en blanc que es pot "},
        {15, "    de textos."},
        {20, "    conserven i l'original no canvia."},
        {21, ""},
        {22, ""},
        {23, "Accions (Alt-C):"},
        {25, "     una reacció d'un dels menús: Síntesi,"},
        {27, "     desplaçament )"},
        {30, "    Interromp l'execució i passa a la situació    "},
        {32, "    torna a zero i es tanca."},
        {94, "-- Iodur d'hidrogen:  "},
        {101, "    357 °C."},
        {144, ""},
        {145, "-- Guia didàctica: "},
        {148, "    model o com utilitzar-lo."},
    };
    for (const Case& c : cases) EXPECT_EQ(lines[c.line], c.text) << "line " << c.line;
}

TEST(HelpWindow, GeometryFollowsTheProfile) {
    struct Case {
        float s;
        float left, top, width, height, textWidth, textHeight, fontSize;
    } cases[] = {
        {1, 10250, 460, 5100, 10580, 5000, 10030, 10},
        {1.125f, 11531.25f, 517.5f, 5737.5f, 11902.5f, 5625, 11283.75f, 11.25f},
        {0.78125f, 8007.8125f, 359.375f, 3984.375f, 8265.625f, 3906.25f, 7835.9375f, 7.8125f},
    };
    for (const Case& c : cases) {
        shell::frmAjuda w;
        w.load(c.s);
        EXPECT_FLOAT_EQ(w.left, c.left) << c.s;
        EXPECT_FLOAT_EQ(w.top, c.top) << c.s;
        EXPECT_FLOAT_EQ(w.width, c.width) << c.s;
        EXPECT_FLOAT_EQ(w.height, c.height) << c.s;
        EXPECT_FLOAT_EQ(w.txtAjuda->left, 0) << c.s;
        EXPECT_FLOAT_EQ(w.txtAjuda->top, 0) << c.s;
        EXPECT_FLOAT_EQ(w.txtAjuda->width, c.textWidth) << c.s;
        EXPECT_FLOAT_EQ(w.txtAjuda->height, c.textHeight) << c.s;
        EXPECT_FLOAT_EQ(w.txtAjuda->font.size, c.fontSize) << c.s;
    }
}

TEST(HelpWindow, IsAFixedWindowWithAReadOnlyScrollingText) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    shell::frmAjuda w;
    w.load(0.78125f);
    EXPECT_EQ(w.caption, "Ajuda");
    EXPECT_EQ(w.borderStyle, tk::BorderStyle::FixedSingle);
    EXPECT_FALSE(w.canMaximize);
    EXPECT_FALSE(w.canMinimize);
    EXPECT_TRUE(w.loaded);
    const tk::TextBox& t = *w.txtAjuda;
    EXPECT_TRUE(t.visible);
    EXPECT_TRUE(t.multiLine);
    EXPECT_TRUE(t.verticalScrollBar);
    EXPECT_TRUE(t.readOnly);
    EXPECT_EQ(t.font.name, "Arial");
    EXPECT_EQ(t.backColor, tk::Rgb(250, 235, 255));
    EXPECT_EQ(t.text, shell::HelpText() + shell::HelpAdditions());
}

TEST(AboutWindow, NamesTheReleaseTheLicenceAndTheDocumentsFolder) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    TestEnv env;
    window::Reaccions f;
    shell::WireMainWindow(f);
    EXPECT_EQ(f.menu.FinQuant->caption, "Quant a Brenova");
    f.menu.FinQuant->onClick();
    ASSERT_EQ(env.desktop.messages.size(), 1u);
    const std::string& m = env.desktop.messages[0];
    EXPECT_NE(m.find(std::string("Brenova ") + BRENOVA_VERSION), std::string::npos) << m;
    EXPECT_NE(m.find("GPL-3.0-or-later"), std::string::npos) << m;
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_FALSE(docs.isEmpty());
    EXPECT_NE(m.find(docs.toStdString()), std::string::npos) << m;
}

// In every language, every menu command and menu of the main window is named
// in the help window with its caption in that language (the letters compared
// without regard to case), and so are the keys of its shortcuts; the
// additions come after the text as it stands, in lines joined as it joins them.
TEST(HelpWindow, NamesEveryMenuCommand) {
    struct Case {
        tk::Language language;
        const char *space, *right;
    } cases[] = {
        {tk::Language::Catalan, "Espai", "Fletxa dreta"},
        {tk::Language::Spanish, "Espacio", "Flecha derecha"},
        {tk::Language::English, "Space", "Right arrow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::languageCode(c.language));
        ForcedLanguage forced(c.language);
        window::Reaccions f;
        const QString help = QString::fromStdString(shell::frmAjuda().txtAjuda->text).toLower();
        std::function<void(const tk::MenuItem&)> walk = [&](const tk::MenuItem& m) {
            for (const auto& item : m.items) {
                const QString caption = QString::fromStdString(item->plainCaption()).trimmed();
                EXPECT_TRUE(help.contains(caption.toLower())) << caption.toStdString();
                if (!item->shortcut.empty()) {
                    const std::string key = item->shortcut == "Space"   ? c.space
                                            : item->shortcut == "Right" ? c.right
                                                                        : item->shortcut;
                    EXPECT_TRUE(help.contains(QString::fromStdString(key).toLower()))
                        << item->shortcut;
                }
                walk(*item);
            }
        };
        walk(f.menuBar);
        const std::string more = shell::HelpAdditions();
        ASSERT_GE(more.size(), 2u);
        EXPECT_EQ(more.substr(more.size() - 2), "\r\n");
        EXPECT_EQ(std::count(more.begin(), more.end(), '\r'),
                  std::count(more.begin(), more.end(), '\n'));
    }
}

int viewsMade = 0;
void CountView(tk::Form&) {
    ++viewsMade;
}

TEST(HelpWindow, LoadsOnceAndShowsAgainBesideTheMainWindow) {
    TestEnv env;
    window::Reaccions f;
    shell::WireMainWindow(f);
    window::StartUpResult p;
    p.screenScale = 0.78125f;
    p.screenNonStandard = sim::True;
    f.load(p);

    // Start from a window that is not loaded, whatever ran before.
    shell::helpWindow()->unload();
    viewsMade = 0;
    shell::showNewForm = CountView;
    f.menu.Ajuda->onClick();
    shell::frmAjuda* w = shell::helpWindow();
    EXPECT_TRUE(w->loaded);
    EXPECT_TRUE(w->visible);
    EXPECT_FLOAT_EQ(w->width, 3984.375f);
    EXPECT_EQ(viewsMade, 1);

    w->hide();  // closed by the user
    f.menu.Ajuda->onClick();
    EXPECT_EQ(shell::helpWindow(), w);
    EXPECT_TRUE(w->visible);
    EXPECT_EQ(viewsMade, 1);
    EXPECT_TRUE(f.tmrRellotge.enabled());
    shell::showNewForm = nullptr;
}

}  // namespace
