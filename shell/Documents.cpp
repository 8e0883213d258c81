#include "shell/Documents.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QUrl>
#include <QtGlobal>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <vector>

#include "reactions/Catalogue.h"
#include "shell/Failure.h"
#include "shell/Translate.h"
#include "toolkit/Files.h"
#include "toolkit/Language.h"
#include "toolkit/OdfText.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

// Null until something outside sets it, so HelpCommand tests it before calling. It is called once
// for the help window, after load() has given the form its size and before the form is shown.
void (*showNewForm)(tk::Form&) = nullptr;

namespace {

// Used twice by OpenBlankForm: as the text left on the clipboard and as the first line of the
// form. It is not marked for translation, since the reports themselves are in Catalan.
const char kReportTitle[] = "Tipus de reaccions químiques";

const char kNotes[] = "Arxius_models/Dades.txt";
const char kExampleReport[] = "Arxius_models/InformExemBrenova.odt";
const char kBlankForm[] = "Arxius_models/InformFitxa.html";

// Must stay equal to the context written out in the QT_TRANSLATE_NOOP marks here. lupdate needs a
// literal there, so the name is repeated, and a text looked up under another context would not
// find its translation.
const char kContext[] = "shell::Documents";

// A text of a table, marked for lupdate where it is written.
std::string Tr(const char* text) {
    // The tables and constants hold the source text, and the translation is looked up here at the
    // moment of use. Pass the source text, not one already translated.
    return translate(kContext, text);
}

// The programs that open each kind of document, for the failure message.
const char kPdfReader[] = QT_TRANSLATE_NOOP(
    "shell::Documents", "un lector de PDF (per exemple Evince, Okular o el navegador web)");
// This and its two neighbours are noun phrases that OpenFailure puts in the middle of a sentence,
// in place of its %1, so they start in lower case and have no full stop.
const char kWordProcessor[] = QT_TRANSLATE_NOOP(
    "shell::Documents",
    "un processador de textos que obri documents OpenDocument (per exemple LibreOffice Writer)");
const char kTextEditor[] =
    QT_TRANSLATE_NOOP("shell::Documents", "un editor de text (per exemple Gedit, Kate o Mousepad)");

// The documents that open as they are shipped.
struct Shipped {
    // Compared letter by letter with the menu name that DocumentCommand receives, so renaming the
    // menu item means changing it here too.
    const char* menu;
    // Source text, translated by Tr only when a failure message needs it.
    const char* title;
    const char* path;
};
// A further document that opens in place needs only a row here: DocumentCommand searches the
// table, and OpenShipped names a PDF reader in its failure message for every row.
const Shipped kShipped[] = {
    {"FinPre", QT_TRANSLATE_NOOP("shell::Documents", "Presentació"),
     "Arxius_models/T_Brenova_presentacio.pdf"},
    {"FinTeo", QT_TRANSLATE_NOOP("shell::Documents", "Introducció teòrica"),
     "Arxius_models/T_Brenova.pdf"},
    {"FinProp", QT_TRANSLATE_NOOP("shell::Documents", "Propostes de treball"),
     "Arxius_models/P_Brenova.pdf"},
    {"FinGuia", QT_TRANSLATE_NOOP("shell::Documents", "Guia didàctica"),
     "Arxius_models/G_Brenova.pdf"},
};

// The largest shipped document or form that is read.
const qint64 kMaxDocument = 64 << 20;

// The remedy for a problem with a shipped file, which the user cannot mend by choosing another
// folder or program; kFolderRemedy is the counterpart for the user's own folders.
const char kReinstall[] = QT_TRANSLATE_NOOP(
    "shell::Documents",
    "Torneu a instal·lar Brenova o aviseu qui té cura dels ordinadors de l'aula.");

// Messages show the full path because the shipped ones are relative and would not tell the user
// where to look. absoluteFilePath works from the name alone, so it also serves for a file that
// does not exist.
std::string Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath().toStdString();
}

// Why a shipped file cannot be read, or empty when it can be: missing, not a
// regular file (a folder, a pipe, a device: reading it could hold up the
// window), unreadable or too long.
std::string ShippedProblem(const QString& path, QByteArray* bytes = nullptr) {
    // The tests go from the cheapest to the actual read, and the file is not opened until it is
    // known to be a regular one of acceptable size. Without bytes the contents are not read at
    // all, which is enough for a file that another program or a later step reads.
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    // stat follows links, so a link to a regular file is accepted, while a link whose target is
    // gone gives ENOENT and is reported as missing. errno has to be examined before any other call
    // can change it.
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? translate("shell::Documents", "el fitxer no hi és")
                               : translate("shell::Documents", "no s'hi pot accedir");
    if (!S_ISREG(st.st_mode)) return translate("shell::Documents", "no és un fitxer normal");
    // The limit is 64 << 20 = 67108864 bytes; a file of exactly that length still passes.
    if (st.st_size > kMaxDocument) return translate("shell::Documents", "és massa gran");
    if (::access(native.constData(), R_OK) != 0)
        return translate("shell::Documents", "no teniu permís per llegir-lo");
    // The limit is handed on because the file can change between stat and this read, so the size
    // measured above does not settle how much there is to read.
    if (bytes && !tk::readRegularFile(path, *bytes, kMaxDocument))
        return translate("shell::Documents", "no s'ha pogut llegir");
    // Empty means no problem; callers test for it with empty(), so each problem above needs a text
    // that is not empty.
    return {};
}

// Takes the title untranslated and translates it here, while problem arrives already translated,
// as ShippedProblem returns it.
std::string ShippedFailure(const char* title, const QString& path, const std::string& problem) {
    return FailureText(Fill(translate("shell::Documents", "No s'ha pogut obrir «%1» (%2): %3."),
                            {Tr(title), Absolute(path), problem}),
                       Tr(kReinstall));
}

// The failure of the desktop's application: the document is there, so the
// program that opens its kind is missing or failed.
std::string OpenFailure(const char* title, const QString& path, const char* program,
                        const std::string& copyNote = {}) {
    // The first sentence names the document and the second the kind of program needed. copyNote
    // stays empty for files opened in place; OpenCopy fills it so that the user learns that the
    // copy exists although nothing opened it.
    return FailureText(
        Fill(translate("shell::Documents", "No s'ha pogut obrir «%1» (%2)."),
             {Tr(title), Absolute(path)}),
        Fill(translate("shell::Documents",
                       "Per obrir-lo cal %1 com a aplicació predeterminada d'aquest tipus de "
                       "document."),
             {Tr(program)}),
        copyNote);
}

// Opens a document; false when no opener starts. When the opener then finds
// no application, the failure shows as it would have at once.
bool Open(const QString& path, const std::function<std::string()>& failure) {
    return tk::desktop().openDocument(path.toStdString(), [failure] { ShowFailure(failure()); });
}

// A folder of the user's, made if it is not there yet; empty when it cannot
// be, or when there is no home to hold it, and then why says why.
QString UserFolder(QStandardPaths::StandardLocation where, std::string& why) {
    // Tested before asking Qt for the folder, so that a missing home gets its own explanation and
    // nothing is created. why is written only on the paths that return an empty folder.
    if (tk::homeFolder().isEmpty()) {
        why = translate("shell::Documents",
                        "No hi ha cap carpeta personal on desar-la (la variable HOME no indica cap "
                        "carpeta).");
        return {};
    }
    // writableLocation only names the folder, which may not exist yet; mkpath below creates it
    // together with any missing parents, and succeeds as well when it is already there.
    QString folder = QStandardPaths::writableLocation(where);
    if (folder.isEmpty()) {
        why = translate("shell::Documents", "No hi ha cap carpeta on desar-la.");
        return {};
    }
    if (!QDir().mkpath(folder)) {
        why = Fill(translate("shell::Documents", "No s'ha pogut crear la carpeta %1."),
                   {folder.toStdString()});
        return {};
    }
    return folder;
}

const char kFolderRemedy[] = QT_TRANSLATE_NOOP(
    "shell::Documents",
    "Comproveu que la carpeta de documents existeix, que hi podeu escriure i que el disc té "
    "espai lliure.");

// The date and time that name a copy, e.g. "2026-12-22 10.15.03".
QString Stamp() {
    // The whole seconds of the day are split by division: 36903 gives 36903 / 3600 = 10 hours,
    // 36903 / 60 % 60 = 15 minutes and 36903 % 60 = 3 seconds, written "10.15.03". The padding to
    // two digits makes the names sort in order of time.
    long s = long(std::floor(tk::clock().secondsSinceMidnight()));
    return QDate::currentDate().toString("yyyy-MM-dd") + QString(" %1.%2.%3")
                                                             .arg(s / 3600, 2, 10, QChar('0'))
                                                             .arg(s / 60 % 60, 2, 10, QChar('0'))
                                                             .arg(s % 60, 2, 10, QChar('0'));
}

// Writes a report into a name in the folder that no file has yet,
// "<base>.odt", "<base> (2).odt", ..., whole or not at all; the path of the
// copy, or empty when it cannot be written, and then error says why.
// When another user has taken all of those names (a shared folder where
// anyone may make files), "<base> (<random letters>).odt", which nobody can
// foresee, is tried.
QString WriteCopy(const QString& folder, const QString& base, const QByteArray& bytes, int& error) {
    error = EEXIST;
    for (int n = 1; n <= 1100; ++n) {
        QString suffix;
        if (n > 1000) {
            suffix = " (" + tk::randomLetters(8) + ")";
        } else if (n > 1) {
            suffix = QString(" (%1)").arg(n);
        }
        const QString path = folder + "/" + base + suffix + ".odt";
        // A name seen taken is passed over without writing the copy first.
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) == 0) continue;
        switch (tk::createNewFile(path, bytes, &error)) {
            case tk::Creation::Created:
                return path;
            case tk::Creation::NameTaken:
                continue;
            case tk::Creation::Failed:
                return {};
        }
    }
    return {};
}

// For a copy that could not be written, so it names the folder and not a file: at that point there
// is no copy whose path could be given.
std::string CopyFailure(const char* title, const QString& folder, int error) {
    return FailureText(
        Fill(translate("shell::Documents", "No s'ha pogut desar la còpia de «%1» a %2: %3."),
             {Tr(title), folder.toStdString(), tk::describeWriteError(error).toStdString()}),
        Tr(kFolderRemedy));
}

// Used only once the copy has been written, when no program opened it.
std::string CopyNote(const QString& copy) {
    return Fill(
        translate("shell::Documents", "La còpia s'ha desat a %1; la podeu obrir des d'allà."),
        {copy.toStdString()});
}

// Opens a report: a fresh copy of its bytes in the user's documents folder.
std::string OpenCopy(const char* title, const QString& base, const QByteArray& bytes) {
    std::string why;
    QString folder = UserFolder(QStandardPaths::DocumentsLocation, why);
    if (folder.isEmpty())
        return FailureText(
            Fill(translate("shell::Documents", "No s'ha pogut desar la còpia de «%1»."),
                 {Tr(title)}),
            why, Tr(kFolderRemedy));
    int error = 0;
    QString copy = WriteCopy(folder, base, bytes, error);
    if (copy.isEmpty()) return CopyFailure(title, folder, error);
    auto failure = [title, copy] {
        return OpenFailure(title, copy, kWordProcessor, CopyNote(copy));
    };
    if (!Open(copy, failure)) return failure();
    return {};
}

// These titles are needed only in failure messages, where Tr translates them; the names of the
// saved copies come from other texts.
const char kNotesTitle[] = QT_TRANSLATE_NOOP("shell::Documents", "Document de text");
const char kExampleTitle[] = QT_TRANSLATE_NOOP("shell::Documents", "Exemple d'informe");
const char kFormTitle[] = QT_TRANSLATE_NOOP("shell::Documents", "Fitxa per emplenar");

// The user's own notes, first copied from the shipped ones, so they are kept
// even where the program's folder cannot be written. A link in their place,
// which the editor would write through, counts as no notes: it is removed
// and the notes are made anew.
std::string OpenNotes() {
    tk::desktop().setClipboardText("");
    std::string why;
    QString folder = UserFolder(QStandardPaths::AppDataLocation, why);
    if (folder.isEmpty())
        return FailureText(translate("shell::Documents", "No s'han pogut preparar les anotacions."),
                           why, Tr(kFolderRemedy));
    QString trust;
    if (!tk::isTrustedPath(folder, &trust))
        return FailureText(
            Fill(translate("shell::Documents",
                           "No s'han pogut preparar les anotacions a %1: la carpeta no és "
                           "només vostra (%2)."),
                 {folder.toStdString(), trust.toStdString()}),
            translate("shell::Documents", "Aviseu qui té cura dels ordinadors de l'aula."));
    const QString notes = folder + "/Dades.txt";
    if (QFileInfo(notes).isSymLink() && !QFile::remove(notes))
        return FailureText(
            Fill(translate("shell::Documents",
                           "No s'ha pogut treure l'enllaç %1 que ocupa el lloc de les "
                           "anotacions."),
                 {notes.toStdString()}),
            translate("shell::Documents", "Esborreu-lo i torneu-ho a provar."));
    if (!QFileInfo::exists(notes)) {
        QByteArray shipped;
        const std::string problem = ShippedProblem(kNotes, &shipped);
        if (!problem.empty()) return ShippedFailure(kNotesTitle, kNotes, problem);
        // A name taken meanwhile holds notes made by another copy: those open.
        int error = 0;
        if (tk::createNewFile(notes, shipped, &error) == tk::Creation::Failed)
            return FailureText(
                Fill(translate("shell::Documents", "No s'han pogut desar les anotacions a %1: %2."),
                     {notes.toStdString(), tk::describeWriteError(error).toStdString()}),
                Tr(kFolderRemedy));
    }
    // What lies at the notes' name is handed to the editor only if it is
    // notes: a regular file, readable, of a length an editor opens.
    const std::string problem = ShippedProblem(notes);
    if (!problem.empty())
        return FailureText(
            Fill(translate("shell::Documents", "No s'han pogut obrir les anotacions (%1): %2."),
                 {notes.toStdString(), problem}),
            translate("shell::Documents",
                      "Traieu-lo d'aquest lloc i torneu-ho a provar: Brenova en farà unes de "
                      "noves."));
    auto failure = [notes] { return OpenFailure(kNotesTitle, notes, kTextEditor); };
    if (!Open(notes, failure)) return failure();
    return {};
}

// The example report opens as a fresh copy: the shipped one stays as it is.
// A shipped report that is not a whole document is not copied.
std::string OpenExampleReport() {
    // The bytes are read once, and the same ones are checked and then written to the copy, so what
    // was checked is what the user gets.
    QByteArray report;
    std::string problem = ShippedProblem(kExampleReport, &report);
    if (problem.empty() && !tk::isWholeOdfText(report))
        problem = translate("shell::Documents", "el document està malmès");
    if (!problem.empty()) return ShippedFailure(kExampleTitle, kExampleReport, problem);
    // The name is made of a translated text and the time, for instance "Brenova - Exemple
    // d'informe 2026-12-22 10.15.03"; WriteCopy adds the extension, and a number if two copies
    // fall in the same second.
    return OpenCopy(
        kExampleTitle,
        QString::fromStdString(translate("shell::Documents", "Brenova - Exemple d'informe")) + " " +
            Stamp(),
        report);
}

// The blank form opens as a fresh copy with the title on its first line; the
// title is also left on the clipboard.
std::string OpenBlankForm() {
    // Set before the form is examined, so the title is on the clipboard even if the form cannot be
    // opened.
    tk::desktop().setClipboardText(kReportTitle);
    // Called without bytes: this only finds the precise reason for the message. LoadFilledForm
    // reads the file itself, and can still fail if the file changes in between, which gives the
    // general message below.
    const std::string problem = ShippedProblem(kBlankForm);
    if (!problem.empty()) return ShippedFailure(kFormTitle, kBlankForm, problem);
    QTextDocument doc;
    if (!LoadFilledForm(doc, kBlankForm, kReportTitle))
        return ShippedFailure(kFormTitle, kBlankForm,
                              translate("shell::Documents", "no s'ha pogut llegir"));
    // Works on the document in memory, so it has to come before the writer turns that document
    // into bytes.
    tk::markTitlesOfTables(doc);
    QByteArray report;
    // The buffer writes straight into report, so the OpenDocument file is made in memory and
    // nothing reaches the user's folder until it has been checked.
    QBuffer buffer(&report);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    // The finished file goes through catalanOdfText only if the writer succeeded. After a failed
    // write report holds whatever had reached it, and the test that follows decides whether that
    // is a whole document.
    if (writer.write(&doc)) report = tk::catalanOdfText(report);
    if (report.isEmpty() || !tk::isWholeOdfText(report))
        return ShippedFailure(kFormTitle, kBlankForm,
                              translate("shell::Documents", "no s'ha pogut convertir en document"));
    return OpenCopy(
        kFormTitle,
        QString::fromStdString(translate("shell::Documents", "Brenova - Informe")) + " " + Stamp(),
        report);
}

// A shipped document opens only if it is a regular file: what is not (a
// pipe, a device) could hold up whatever reads it.
std::string OpenShipped(const Shipped& doc) {
    const std::string problem = ShippedProblem(doc.path);
    if (!problem.empty()) return ShippedFailure(doc.title, doc.path, problem);
    auto failure = [&doc] { return OpenFailure(doc.title, doc.path, kPdfReader); };
    if (!Open(doc.path, failure)) return failure();
    return {};
}

// The OpenDocument writer reads only the single font family of a format,
// while the HTML reader fills the list of families: copy the first one over.
void KeepFontFamilies(QTextDocument& doc) {
    // Walks every fragment of every block and selects it with the cursor to change its format.
    // Fragments without a list of families, or with a single family already set, are passed over.
    // For a list "Arial", "sans-serif" the single family becomes "Arial".
    QTextCursor c(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
            if (families.isEmpty() || format.hasProperty(QTextFormat::FontFamily)) continue;
            // Holds nothing but the family, because mergeCharFormat changes only the properties
            // that are present: size, weight and colour of the fragment stay as they were.
            QTextCharFormat family;
            family.setProperty(QTextFormat::FontFamily, families.first());
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.mergeCharFormat(family);
        }
    }
}

}  // namespace

// The result ends in a slash, so a file name can be appended directly: "/home/aula" becomes
// "/home/aula/", while the root "/" is not doubled.
std::string CurrentFolder() {
    std::string folder = std::filesystem::current_path().generic_string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool LoadFilledForm(QTextDocument& doc, const std::string& sourcePath, const std::string& title) {
    const QString path = QString::fromStdString(sourcePath);
    QByteArray html;
    // On failure doc has not been touched yet, and the caller learns only that the form could not
    // be read, not why.
    if (!tk::readRegularFile(path, html, kMaxDocument)) return false;
    // Pictures of the form are files beside its source.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + "/"));
    // The base address is set first, so relative names in the HTML are resolved against the form's
    // folder. Its closing slash matters: without it the last part would count as a file name, and
    // "x.png" would be looked for one folder higher.
    doc.setHtml(QString::fromUtf8(html));
    // Where the word processor's cursor stands when the form opens: the start
    // of the first line, which the form leaves empty for the title.
    QTextCursor(&doc).insertText(QString::fromStdString(title));
    // Last, so that it also covers the title just inserted, which takes its format from the place
    // where it stands.
    KeepFontFamilies(doc);
    return true;
}

// noted belongs to the caller and remembers whether the remark about the language has been made. A
// null pointer means that the remark is not wanted.
void DocumentCommand(Reaccions&, const std::string& menuName, bool* noted) {
    std::string failure;
    if (menuName == "ArxiuText") {
        failure = OpenNotes();
    } else if (menuName == "ArxiuInformExem") {
        failure = OpenExampleReport();
    } else if (menuName == "ArxiuInformFitxa") {
        failure = OpenBlankForm();
    } else {
        const Shipped* doc = nullptr;
        // s is a reference into the static table, so the address kept in doc stays valid after the
        // loop; iterating by value would leave it dangling.
        for (const Shipped& s : kShipped)
            if (menuName == s.menu) doc = &s;
        // A name without a document is a mistake in the program, not something the user can put
        // right, so it is thrown and not shown as a failure message.
        if (!doc) throw std::invalid_argument("no document for the menu item " + menuName);
        failure = OpenShipped(*doc);
    }
    // One message, which names the file; whatever runs in the window goes on.
    if (!failure.empty()) {
        // Returning here leaves *noted as it was, so the remark about the language waits for a
        // document that does open.
        ShowFailure(failure);
        return;
    }
    // The documents are written in Catalan only: an interface in another
    // language says so once, when the first of them opens.
    if (noted && !*noted && tk::currentLanguage() != tk::Language::Catalan) {
        *noted = true;
        // The flag is already set when the box appears, so a command that came in while it is open
        // would not bring up a second one.
        tk::desktop().messageBox(
            translate("shell::Documents",
                      "Els documents de Brenova (la presentació, la introducció teòrica, les "
                      "propostes de treball, la guia didàctica, les anotacions i els informes) "
                      "són en català."),
            translate("shell::Documents", "Documents en català"));
    }
}

namespace {

// A paragraph of the help: the empty lines before it and its lines, one text
// to translate, so that each language breaks its own lines.
struct HelpItem {
    // Counts empty lines, not line ends: the line end that closes the previous paragraph is
    // written by that paragraph.
    int emptyLinesBefore;
    // The source text is also the key of its translation, so changing even a space or a line break
    // here loses the translation until it is updated. Lines are separated by '\n', and the spaces
    // at their start are the indentation the user sees.
    const char* text;
};

const HelpItem kMenusHelp[] = {
    {1, QT_TRANSLATE_NOOP("shell::Help", "Arxiu (Alt -A):")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Document de text: \n"
                          "    Obre un document en el que es poden \n"
                          "    fer anotacions.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Elaboració d'informe (Word): \n"
                          "    Conté un exemple de com es poden \n"
                          "    contestar les preguntes o fer l'informe de\n"
                          "    les experiències de les \"Propostes de\n"
                          "    treball\" i una fitxa en blanc que es pot \n"
                          "    utilitzar pel mateix fi. Tots dos són\n"
                          "    documents OpenDocument (.odt), per a\n"
                          "    LibreOffice Writer o un altre processador\n"
                          "    de textos.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "    Cada vegada s'obre una còpia nova, amb la\n"
                          "    data i l'hora al nom, a la carpeta de\n"
                          "    documents: les còpies anteriors s'hi\n"
                          "    conserven i l'original no canvia.")},
    {2, QT_TRANSLATE_NOOP("shell::Help",
                          "Accions (Alt-C):\n"
                          "    (Només està disponible quan s'ha escollit \n"
                          "     una reacció d'un dels menús: Síntesi,\n"
                          "     Descomposició, Desplaçament o Doble\n"
                          "     desplaçament )")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Tornar a situació inicial: \n"
                          "    Interromp l'execució i passa a la situació    \n"
                          "    del començament. El cronòmetre s'atura,\n"
                          "    torna a zero i es tanca.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Congelar/Descongelar imatge: \n"
                          "    Permet veure la situació de les partícules en \n"
                          "    un moment determinat o recuperar l'estat de \n"
                          "    moviment.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Marcar/Desmarcar partícules: \n"
                          "    S'ha d'activar per poder canviar el color \n"
                          "    de les partícules. Clicant a sobre d'una\n"
                          "    partícula, aquesta queda encerclada d'un\n"
                          "    color diferent o torna a tenir el color \n"
                          "    predeterminat.")},
    {2, QT_TRANSLATE_NOOP("shell::Help",
                          "Eines (Alt -E):\n"
                          "    (Només està disponible quan s'ha escollit \n"
                          "     una reacció d'un dels menús: Síntesi,\n"
                          "     Descomposició, Desplaçament o Doble\n"
                          "     desplaçament )")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Nombre de partícules: \n"
                          "    Permet augmentar o disminuir el nombre de \n"
                          "    partícules per costat en el sòlid. Es pot \n"
                          "    utilitzar per adequar la velocitat d'execució \n"
                          "    del programa a les possibilitats reals de \n"
                          "    l'ordinador.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Diàmetre: \n"
                          "    Els diàmetres grans permeten veure millor \n"
                          "    els detalls. Els petits reflecteixen millor la\n"
                          "    teoria cinètica. Les opcions d'Afinar\n"
                          "    més (+) o menys (-) permeten augmentar\n"
                          "    o disminuir lleugerament el diàmetre per\n"
                          "    evitar distorsions en algunes resolucions\n"
                          "    de pantalla.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Cronòmetre: \n"
                          "    Per mesurar el temps en algunes \n"
                          "    experiències. ")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Velocitat del procés: \n"
                          "    Fa aparèixer una barra de desplaçament \n"
                          "    que augmenta la velocitat del moviment\n"
                          "    de les partícules, sempre que la potència\n"
                          "    real de l'ordinador ho permeti.")},
};

const HelpItem kWindowHelp[] = {
    {2, QT_TRANSLATE_NOOP("shell::Help", "Finestra (Alt -F):")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Presentació:\n"
                          "    Fa un resum, en diapositives (PDF),\n"
                          "    d'alguns conceptes que apareixen en el\n"
                          "    model.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Introducció teòrica:\n"
                          "    Porta a un arxiu PDF on s'expliquen els \n"
                          "    principals conceptes que apareixen en \n"
                          "    el model.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Propostes de treball: \n"
                          "    Porta a un arxiu PDF en el que es troba un\n"
                          "    recull d'experiències a desenvolupar amb \n"
                          "    el model.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Guia didàctica: \n"
                          "    Porta a un arxiu PDF en el que es troben \n"
                          "    orientacions sobre com s'ha construït el\n"
                          "    model o com utilitzar-lo.")},
};

const HelpItem kMoreHelp[] = {
    {2, QT_TRANSLATE_NOOP("shell::Help", "Altres ordres i controls:")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Arxiu > Sortir (Ctrl+Q): \n"
                          "    Tanca el programa.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Arxiu > Elaboració d'informe (Word) > \n"
                          "    Exemple o Fitxa per emplenar: obre una \n"
                          "    còpia nova a la carpeta de documents.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Accions > Reiniciar la reacció (Ctrl+R): \n"
                          "    Torna a començar la reacció escollida amb \n"
                          "    les mateixes opcions. El cronòmetre torna\n"
                          "    a zero i, si comptava, torna a comptar.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Accions > Congelar imatge (Espai): \n"
                          "    Amb la imatge aturada es veu el rètol \n"
                          "    \"En pausa\"; Descongelar Imatge la torna \n"
                          "    a posar en moviment.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Accions > Avançar un pas (Fletxa dreta): \n"
                          "    Amb la imatge congelada, mou les \n"
                          "    partícules un sol pas.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Accions > Mostrar trajectòries: \n"
                          "    Dibuixa el camí recent de cada partícula \n"
                          "    marcada. Abans cal activar Marcar/Desmarcar \n"
                          "    partícules i clicar a sobre d'alguna.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Eines > Nombre de partícules: \n"
                          "    Predeterminat, Augmentar o Disminuir.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Eines > Diàmetre: \n"
                          "    Predeterminat, 1,5:1 o Afinar, amb \n"
                          "    (+) (Ctrl+A) i (-) (Ctrl+D).")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Eines > Temperatura: \n"
                          "    Baixa: 273 K (0 °C)\n"
                          "    Ambient: 298 K (25 °C), la predeterminada\n"
                          "    Mitjana: 323 K (50 °C)\n"
                          "    Alta: 348 K (75 °C)\n"
                          "    Molt alta: 373 K (100 °C)\n"
                          "    Les velocitats creixen com l'arrel de la \n"
                          "    temperatura; la reacció torna a començar.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Eines > Energia d'activació: \n"
                          "    Desactivada, el model de sempre. Activada, \n"
                          "    un xoc només fa reaccionar si l'energia \n"
                          "    al llarg de la línia dels centres arriba \n"
                          "    a la de la reacció; si no, rebota.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Eines > Catalitzador: \n"
                          "    Amb l'energia d'activació, la rebaixa a \n"
                          "    la meitat. No es gasta: cap comptador \n"
                          "    no canvia per ell i el rètol de sota el \n"
                          "    recipient el mostra fins al final.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Eines > Gràfic (Ctrl+G): \n"
                          "    Mostra a la mateixa finestra el nombre de\n"
                          "    partícules de cada espècie al llarg del \n"
                          "    temps; triat un altre cop, s'amaga. A Eix\n"
                          "    horitzontal es tria Temps de l'animació\n"
                          "    (s) o Passos de la simulació; Tota la\n"
                          "    durada mostra la reacció sencera. Desa les\n"
                          "    dades… (cada pas, o una fila cada 0,1 s o\n"
                          "    1 s) i Desa el gràfic… en guarden una\n"
                          "    còpia.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Botons sota el recipient: \n"
                          "    Pausa o Continuar, Un pas i Reiniciar fan \n"
                          "    el mateix que Congelar imatge, Avançar un \n"
                          "    pas i Reiniciar la reacció.")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "-- Finestra > Quant a Brenova: \n"
                          "    La versió, la llicència i la carpeta on es \n"
                          "    desen els documents.")},
    {2, QT_TRANSLATE_NOOP("shell::Help", "Tecles:")},
    {1, QT_TRANSLATE_NOOP("shell::Help",
                          "    Espai: Congelar imatge / Descongelar\n"
                          "    Fletxa dreta: Avançar un pas\n"
                          "    Ctrl+R: Reiniciar la reacció\n"
                          "    Ctrl+G: Gràfic\n"
                          "    Ctrl+A, Ctrl+D: Afinar el diàmetre\n"
                          "    F1: Ajuda\n"
                          "    Esc: tanca els menús i l'ajuda\n"
                          "    Ctrl+Q: Sortir\n"
                          "    Alt + la lletra subratllada: obre el menú\n"
                          "    Tab: passa d'un botó al següent\n"
                          "    Fletxes amunt i avall, Re Pàg, Av Pàg: \n"
                          "    mouen la barra de velocitat o el text \n"
                          "    de l'ajuda")},
};

// The lines of a paragraph, each ended by a carriage return and a line feed.
void AppendParagraph(std::string& t, int emptyLinesBefore, const std::string& text) {
    // With one empty line and the text "a\nb" the result is "\r\n", "a\r\n", "b\r\n".
    for (int i = 0; i < emptyLinesBefore; ++i) t += "\r\n";
    size_t from = 0;
    // Each turn copies the piece up to the next '\n' and moves from past it. An empty piece
    // between two line breaks gives an empty line.
    for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        t += text.substr(from, end - from) + "\r\n";
    // What remains after the last '\n', or the whole text if it has none. A text that ended in
    // '\n' would therefore get an extra empty line.
    t += text.substr(from) + "\r\n";
}

// The length N is deduced from the array, so a table can gain or lose paragraphs without a count
// to keep in step.
template <size_t N>
void AppendItems(std::string& t, const HelpItem (&items)[N]) {
    for (const HelpItem& item : items)
        AppendParagraph(t, item.emptyLinesBefore, translate("shell::Help", item.text));
}

}  // namespace

std::string HelpText() {
    std::string t;
    AppendItems(t, kMenusHelp);
    // The reactions' menus: each family's heading and its reactions' paragraphs.
    for (const reactions::HelpParagraph& p : reactions::ReactionHelp()) {
        // These paragraphs arrive already split into lines, so they are appended as they are,
        // without AppendParagraph and without a translation step here.
        for (int i = 0; i < p.emptyLinesBefore; ++i) t += "\r\n";
        for (const std::string& line : p.lines) t += line + "\r\n";
    }
    AppendItems(t, kWindowHelp);
    return t;
}

// Kept apart from HelpText so that each can be had alone; the window's constructor joins them.
std::string HelpAdditions() {
    std::string t;
    AppendItems(t, kMoreHelp);
    return t;
}

// Builds the contents once, with the texts in the language in use at that moment. The measurements
// given here are provisional: load() replaces them with scaled ones, and loaded stays false until
// it has run.
frmAjuda::frmAjuda() : tk::Form("frmAjuda") {
    caption = translate("shell::Help", "Ajuda");
    borderStyle = tk::BorderStyle::FixedSingle;
    canMaximize = false;
    canMinimize = false;
    width = 9375;
    height = 6105;
    loaded = false;
    auto& t = make<tk::TextBox>(store_, this, "txtAjuda");
    t.multiLine = true;
    t.verticalScrollBar = true;
    t.readOnly = true;
    t.font.name = "Arial";
    t.font.size = 9.75f;
    // Both parts end and begin with complete lines, so they can be joined without a separator.
    t.text = HelpText() + HelpAdditions();
    t.accessibleName = caption;
    txtAjuda = &t;
    // Open, the text has the keyboard: the arrows and page keys scroll it.
    initialFocus = &t;
    // Escape closes the window.
    onKey = [this](const std::string& key) {
        // The result tells whether the key was used here, so the other keys return false. The
        // window is only hidden, and helpWindow keeps it for the next time.
        if (key != "Esc") return false;
        hide();
        return true;
    };
}

// s scales every measurement. With s = 1 the window is 5100 wide and 10580 high and the text box
// 5000 by 10030; with s = 0.5 all of them are halved.
void frmAjuda::load(float s) {
    // A tall window at the right edge of the screen.
    left = 10250 * s;
    top = 460 * s;
    height = 10580 * s;
    width = 5100 * s;
    txtAjuda->backColor = tk::Rgb(250, 235, 255);
    txtAjuda->left = 0;
    txtAjuda->top = 0;
    // Computed from the form's height and width, which must therefore be set first. The amounts
    // taken off are scaled as well, so the proportions hold at every scale.
    txtAjuda->height = height - 550 * s;
    txtAjuda->width = width - 100 * s;
    txtAjuda->font.size = 10 * s;
    txtAjuda->visible = true;
    // The text box fills the window's inner area.
    viewWidth = txtAjuda->width;
    viewHeight = txtAjuda->height;
    // Placed on the screen the main window's layout is written for.
    screenWidth = Reaccions::ScreenWidth * s;
    screenHeight = Reaccions::ScreenHeight * s;
    // Tells HelpCommand not to repeat the layout. A scale that changed after the first opening
    // would not reach this window.
    loaded = true;
}

// Asks for the same documents folder that OpenCopy saves to, but only names it: nothing is created
// here. When Qt knows of none, a phrase saying so takes the place of the path.
std::string AboutText() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return Fill(
        translate("shell::About",
                  "Brenova %1\n\nSimulador de reaccions químiques per a l'aula de secundària."
                  "\n\nLlicència: GNU General Public License, versió 3 o posterior "
                  "(GPL-3.0-or-later).\n\nLes còpies dels informes es desen a la carpeta de "
                  "documents:\n%2"),
        {BRENOVA_VERSION,
         docs.isEmpty() ? translate("shell::About", "(no se'n coneix cap)") : docs.toStdString()});
}

void AboutCommand(Reaccions&) {
    tk::desktop().messageBox(AboutText(), translate("shell::About", "Quant a Brenova"));
}

// Creates the window at the first call and returns the same one from then on. The static pointer
// owns it until the program ends, so callers must not delete what they get.
frmAjuda* helpWindow() {
    static std::unique_ptr<frmAjuda> window;
    if (!window) window = std::make_unique<frmAjuda>();
    return window.get();
}

// The first call lays the window out and hands it to showNewForm; later calls only show it again,
// which also brings it back after Esc has hidden it.
void HelpCommand(Reaccions& f) {
    frmAjuda* w = helpWindow();
    if (!w->loaded) {
        // Must precede showNewForm, which would otherwise receive a form that still has its
        // provisional size and no place on the screen.
        w->load(f.sim.screenScale);
        if (showNewForm) showNewForm(*w);
    }
    // Shown beside the main window, which goes on taking its events.
    w->show();
}

}  // namespace shell
