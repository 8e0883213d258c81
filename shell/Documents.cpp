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
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "reactions/Catalogue.h"
#include "shell/Failure.h"
#include "toolkit/Files.h"
#include "toolkit/OdfText.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace shell {

void (*showNewForm)(tk::Form&) = nullptr;

namespace {

const char kReportTitle[] = "Tipus de reaccions químiques";

const char kNotes[] = "Arxius_models/Dades.txt";
const char kExampleReport[] = "Arxius_models/InformExemBrenova.odt";
const char kBlankForm[] = "Arxius_models/InformFitxa.html";

// The programs that open each kind of document, for the failure message.
const char kPdfReader[] = "un lector de PDF (per exemple Evince, Okular o el navegador web)";
const char kWordProcessor[] =
    "un processador de textos que obri documents OpenDocument (per exemple LibreOffice Writer)";
const char kTextEditor[] = "un editor de text (per exemple Gedit, Kate o Mousepad)";

// The documents that open as they are shipped.
struct Shipped {
    const char* menu;
    const char* title;
    const char* path;
};
const Shipped kShipped[] = {
    {"FinPre", "Presentació", "Arxius_models/T_Brenova_presentacio.pdf"},
    {"FinTeo", "Introducció teòrica", "Arxius_models/T_Brenova.pdf"},
    {"FinProp", "Propostes de treball", "Arxius_models/P_Brenova.pdf"},
    {"FinGuia", "Guia didàctica", "Arxius_models/G_Brenova.pdf"},
};

// The largest shipped document or form that is read.
const qint64 kMaxDocument = 64 << 20;

const char kReinstall[] =
    "Torneu a instal·lar Brenova o aviseu qui té cura dels ordinadors de l'aula.";

std::string Quoted(const char* title) {
    return std::string("«") + title + "»";
}

std::string Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath().toStdString();
}

// Why a shipped file cannot be read, or empty when it can be: missing, not a
// regular file (a folder, a pipe, a device: reading it could hold up the
// window), unreadable or too long.
std::string ShippedProblem(const QString& path, QByteArray* bytes = nullptr) {
    struct stat st;
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? "el fitxer no hi és" : "no s'hi pot accedir";
    if (!S_ISREG(st.st_mode)) return "no és un fitxer normal";
    if (st.st_size > kMaxDocument) return "és massa gran";
    if (::access(native.constData(), R_OK) != 0) return "no teniu permís per llegir-lo";
    if (bytes && !tk::readRegularFile(path, *bytes, kMaxDocument)) return "no s'ha pogut llegir";
    return {};
}

std::string ShippedFailure(const char* title, const QString& path, const std::string& problem) {
    return FailureText(
        "No s'ha pogut obrir " + Quoted(title) + " (" + Absolute(path) + "): " + problem + ".",
        kReinstall);
}

// The failure of the desktop's application: the document is there, so the
// program that opens its kind is missing or failed.
std::string OpenFailure(const char* title, const QString& path, const char* program,
                        const std::string& copyNote = {}) {
    return FailureText("No s'ha pogut obrir " + Quoted(title) + " (" + Absolute(path) + ").",
                       std::string("Per obrir-lo cal ") + program +
                           " com a aplicació predeterminada d'aquest tipus de document.",
                       copyNote);
}

bool Open(const QString& path) {
    return tk::desktop().openDocument(path.toStdString());
}

// A folder of the user's, made if it is not there yet; empty when it cannot
// be, or when there is no home to hold it, and then why says why.
QString UserFolder(QStandardPaths::StandardLocation where, std::string& why) {
    if (tk::homeFolder().isEmpty()) {
        why = "No hi ha cap carpeta personal on desar-la (la variable HOME no indica cap carpeta).";
        return {};
    }
    QString folder = QStandardPaths::writableLocation(where);
    if (folder.isEmpty()) {
        why = "No hi ha cap carpeta on desar-la.";
        return {};
    }
    if (!QDir().mkpath(folder)) {
        why = "No s'ha pogut crear la carpeta " + folder.toStdString() + ".";
        return {};
    }
    return folder;
}

const char kFolderRemedy[] =
    "Comproveu que la carpeta de documents existeix, que hi podeu escriure i que el disc té "
    "espai lliure.";

// The date and time that name a copy, e.g. "2026-12-22 10.15.03".
QString Stamp() {
    long s = long(std::floor(tk::clock().secondsSinceMidnight()));
    return QDate::currentDate().toString("yyyy-MM-dd") + QString(" %1.%2.%3")
                                                             .arg(s / 3600, 2, 10, QChar('0'))
                                                             .arg(s / 60 % 60, 2, 10, QChar('0'))
                                                             .arg(s % 60, 2, 10, QChar('0'));
}

// Writes a report into a name in the folder that no file has yet,
// "<base>.odt", "<base> (2).odt", ..., whole or not at all; the path of the
// copy, or empty when it cannot be written, and then error says why.
QString WriteCopy(const QString& folder, const QString& base, const QByteArray& bytes, int& error) {
    error = EEXIST;
    for (int n = 1; n <= 1000; ++n) {
        const QString path =
            folder + "/" + base + (n == 1 ? QString() : QString(" (%1)").arg(n)) + ".odt";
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

std::string CopyFailure(const char* title, const QString& folder, int error) {
    return FailureText("No s'ha pogut desar la còpia de " + Quoted(title) + " a " +
                           folder.toStdString() + ": " +
                           tk::describeWriteError(error).toStdString() + ".",
                       kFolderRemedy);
}

std::string CopyNote(const QString& copy) {
    return "La còpia s'ha desat a " + copy.toStdString() + "; la podeu obrir des d'allà.";
}

// Opens a report: a fresh copy of its bytes in the user's documents folder.
std::string OpenCopy(const char* title, const QString& base, const QByteArray& bytes) {
    std::string why;
    QString folder = UserFolder(QStandardPaths::DocumentsLocation, why);
    if (folder.isEmpty())
        return FailureText("No s'ha pogut desar la còpia de " + Quoted(title) + ".", why,
                           kFolderRemedy);
    int error = 0;
    QString copy = WriteCopy(folder, base, bytes, error);
    if (copy.isEmpty()) return CopyFailure(title, folder, error);
    if (!Open(copy)) return OpenFailure(title, copy, kWordProcessor, CopyNote(copy));
    return {};
}

const char kNotesTitle[] = "Document de text";
const char kExampleTitle[] = "Exemple d'informe";
const char kFormTitle[] = "Fitxa per emplenar";

// The user's own notes, first copied from the shipped ones, so they are kept
// even where the program's folder cannot be written. A link in their place,
// which the editor would write through, counts as no notes: it is removed
// and the notes are made anew.
std::string OpenNotes() {
    tk::desktop().setClipboardText("");
    std::string why;
    QString folder = UserFolder(QStandardPaths::AppDataLocation, why);
    if (folder.isEmpty())
        return FailureText("No s'han pogut preparar les anotacions.", why, kFolderRemedy);
    QString trust;
    if (!tk::isTrustedPath(folder, &trust))
        return FailureText("No s'han pogut preparar les anotacions a " + folder.toStdString() +
                               ": la carpeta no és només vostra (" + trust.toStdString() + ").",
                           "Aviseu qui té cura dels ordinadors de l'aula.");
    const QString notes = folder + "/Dades.txt";
    if (QFileInfo(notes).isSymLink() && !QFile::remove(notes))
        return FailureText("No s'ha pogut treure l'enllaç " + notes.toStdString() +
                               " que ocupa el lloc de les anotacions.",
                           "Esborreu-lo i torneu-ho a provar.");
    if (!QFileInfo::exists(notes)) {
        QByteArray shipped;
        const std::string problem = ShippedProblem(kNotes, &shipped);
        if (!problem.empty()) return ShippedFailure(kNotesTitle, kNotes, problem);
        // A name taken meanwhile holds notes made by another copy: those open.
        int error = 0;
        if (tk::createNewFile(notes, shipped, &error) == tk::Creation::Failed)
            return FailureText("No s'han pogut desar les anotacions a " + notes.toStdString() +
                                   ": " + tk::describeWriteError(error).toStdString() + ".",
                               kFolderRemedy);
    }
    if (!Open(notes)) return OpenFailure(kNotesTitle, notes, kTextEditor);
    return {};
}

// The example report opens as a fresh copy: the shipped one stays as it is.
// A shipped report that is not a whole document is not copied.
std::string OpenExampleReport() {
    QByteArray report;
    std::string problem = ShippedProblem(kExampleReport, &report);
    if (problem.empty() && !tk::isWholeOdfText(report)) problem = "el document està malmès";
    if (!problem.empty()) return ShippedFailure(kExampleTitle, kExampleReport, problem);
    return OpenCopy(kExampleTitle, "Brenova - Exemple d'informe " + Stamp(), report);
}

// The blank form opens as a fresh copy with the title on its first line; the
// title is also left on the clipboard.
std::string OpenBlankForm() {
    tk::desktop().setClipboardText(kReportTitle);
    const std::string problem = ShippedProblem(kBlankForm);
    if (!problem.empty()) return ShippedFailure(kFormTitle, kBlankForm, problem);
    QTextDocument doc;
    if (!LoadFilledForm(doc, kBlankForm, kReportTitle))
        return ShippedFailure(kFormTitle, kBlankForm, "no s'ha pogut llegir");
    tk::markTitlesOfTables(doc);
    QByteArray report;
    QBuffer buffer(&report);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (writer.write(&doc)) report = tk::catalanOdfText(report);
    if (report.isEmpty() || !tk::isWholeOdfText(report))
        return ShippedFailure(kFormTitle, kBlankForm, "no s'ha pogut convertir en document");
    return OpenCopy(kFormTitle, "Brenova - Informe " + Stamp(), report);
}

// A shipped document opens only if it is a regular file: what is not (a
// pipe, a device) could hold up whatever reads it.
std::string OpenShipped(const Shipped& doc) {
    const std::string problem = ShippedProblem(doc.path);
    if (!problem.empty()) return ShippedFailure(doc.title, doc.path, problem);
    if (!Open(doc.path)) return OpenFailure(doc.title, doc.path, kPdfReader);
    return {};
}

// The OpenDocument writer reads only the single font family of a format,
// while the HTML reader fills the list of families: copy the first one over.
void KeepFontFamilies(QTextDocument& doc) {
    QTextCursor c(&doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
            if (families.isEmpty() || format.hasProperty(QTextFormat::FontFamily)) continue;
            QTextCharFormat family;
            family.setProperty(QTextFormat::FontFamily, families.first());
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.mergeCharFormat(family);
        }
    }
}

}  // namespace

std::string CurrentFolder() {
    std::string folder = std::filesystem::current_path().generic_string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool LoadFilledForm(QTextDocument& doc, const std::string& sourcePath, const std::string& title) {
    const QString path = QString::fromStdString(sourcePath);
    QByteArray html;
    if (!tk::readRegularFile(path, html, kMaxDocument)) return false;
    // Pictures of the form are files beside its source.
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath() + "/"));
    doc.setHtml(QString::fromUtf8(html));
    // Where the word processor's cursor stands when the form opens: the start
    // of the first line, which the form leaves empty for the title.
    QTextCursor(&doc).insertText(QString::fromStdString(title));
    KeepFontFamilies(doc);
    return true;
}

void DocumentCommand(Reaccions&, const std::string& menuName) {
    std::string failure;
    if (menuName == "ArxiuText") {
        failure = OpenNotes();
    } else if (menuName == "ArxiuInformExem") {
        failure = OpenExampleReport();
    } else if (menuName == "ArxiuInformFitxa") {
        failure = OpenBlankForm();
    } else {
        const Shipped* doc = nullptr;
        for (const Shipped& s : kShipped)
            if (menuName == s.menu) doc = &s;
        if (!doc) throw std::invalid_argument("no document for the menu item " + menuName);
        failure = OpenShipped(*doc);
    }
    // One message, which names the file; whatever runs in the window goes on.
    if (!failure.empty()) ShowFailure(failure);
}

namespace {

// The paragraphs of the help text: the empty lines before each and its lines.
struct HelpItem {
    int emptyLinesBefore;
    std::vector<const char*> lines;
};

const std::vector<HelpItem>& HelpItems() {
    static const std::vector<HelpItem> items = [] {
        std::vector<HelpItem> out = {
            {1, {"Arxiu (Alt -A):"}},
            {1,
             {"-- Document de text: ", "    Obre un document en el que es poden ",
              "    fer anotacions."}},
            {1,
             {"-- Elaboració d'informe (Word): ", "    Conté un exemple de com es poden ",
              "    contestar les preguntes o fer l'informe de",
              "    les experiències de les \"Propostes de",
              "    treball\" i una fitxa en blanc que es pot ", "    utilitzar pel mateix fi."}},
            {1,
             {"    Si es volen conservar els arxius anteriors ",
              "    s'han de renomenar, ja que l'arxiu inicial, ",
              "    amb el seu nom, ha de quedar disponible per ",
              "    posteriors execucions del programa. "}},
            {2,
             {"Accions (Alt-C):", "    (Només està disponible quan s'ha escollit ",
              "     una reacció d'un dels menús: Síntesi,",
              "     Descomposició, Desplaçament o Doble", "     desplaçament )"}},
            {1,
             {"-- Tornar a situació inicial: ",
              "    Interromp l'execució i passa a la situació    ", "    del començament."}},
            {1,
             {"-- Congelar/Descongelar imatge: ",
              "    Permet veure la situació de les partícules en ",
              "    un moment determinat o recuperar l'estat de ", "    moviment."}},
            {1,
             {"-- Marcar/Desmarcar partícules: ", "    S'ha d'activar per poder canviar el color ",
              "    de les partícules. Clicant a sobre d'una",
              "    partícula, aquesta queda encerclada d'un",
              "    color diferent o torna a tenir el color ", "    predeterminat."}},
            {2,
             {"Eines (Alt -E):", "    (Només està disponible quan s'ha escollit ",
              "     una reacció d'un dels menús: Síntesi,",
              "     Descomposició, Desplaçament o Doble", "     desplaçament )"}},
            {1,
             {"-- Nombre de partícules: ", "    Permet augmentar o disminuir el nombre de ",
              "    partícules per costat en el sòlid. Es pot ",
              "    utilitzar per adequar la velocitat d'execució ",
              "    del programa a les possibilitats reals de ", "    l'ordinador."}},
            {1,
             {"-- Diàmetre: ", "    Els diàmetres grans permeten veure millor ",
              "    els detalls. Els petits reflecteixen millor la",
              "    teoria cinètica. Les opcions d'Afinar",
              "    més (+) o menys (-) permeten augmentar",
              "    o disminuir lleugerament el diàmetre per",
              "    evitar distorsions en algunes resolucions", "    de pantalla."}},
            {1, {"-- Cronòmetre: ", "    Per mesurar el temps en algunes ", "    experiències. "}},
            {1,
             {"-- Velocitat del procés: ", "    Fa aparèixer una barra de desplaçament ",
              "    que augmenta la velocitat del moviment",
              "    de les partícules, sempre que la potència",
              "    real de l'ordinador ho permeti."}},
        };
        // The reactions' menus: each family's heading and its reactions' paragraphs.
        for (const reactions::HelpParagraph& p : reactions::ReactionHelp())
            out.push_back({p.emptyLinesBefore, p.lines});
        out.insert(
            out.end(),
            {
                {2, {"Finestra (Alt -F):"}},
                {1,
                 {"-- Presentació:", "    Fa un resum, en Power Point, d'alguns ",
                  "    conceptes que apareixen en el model."}},
                {1,
                 {"-- Introducció teòrica:", "    Porta a un arxiu PDF on s'expliquen els ",
                  "    principals conceptes que apareixen en ", "    el model."}},
                {1,
                 {"-- Propostes de treball: ", "    Porta a un arxiu PDF en el que es troba un",
                  "    recull d'experiències a desenvolupar amb ", "    el model."}},
                {1,
                 {"-- Guia didàctica: ", "    Porta a un arxiu PDF en el que es troben ",
                  "    orientacions sobre com s'ha construït el", "    model o com utilitzar-lo."}},
            });
        return out;
    }();
    return items;
}

}  // namespace

const std::string& HelpText() {
    static const std::string text = [] {
        std::string t;
        for (const HelpItem& item : HelpItems()) {
            for (int i = 0; i < item.emptyLinesBefore; ++i) t += "\r\n";
            for (const char* line : item.lines) t += std::string(line) + "\r\n";
        }
        return t;
    }();
    return text;
}

const std::string& HelpAdditions() {
    static const std::string text = [] {
        static const char* const lines[] = {
            "",
            "",
            "Altres ordres i controls:",
            "",
            "-- Arxiu > Sortir (Ctrl+Q): ",
            "    Tanca el programa.",
            "",
            "-- Arxiu > Elaboració d'informe (Word) > ",
            "    Exemple o Fitxa per emplenar: obre una ",
            "    còpia nova a la carpeta de documents.",
            "",
            "-- Accions > Reiniciar la reacció (Ctrl+R): ",
            "    Torna a començar la reacció escollida amb ",
            "    les mateixes opcions. El cronòmetre, si ",
            "    compta, torna a zero.",
            "",
            "-- Accions > Congelar imatge (Espai): ",
            "    Amb la imatge aturada es veu el rètol ",
            "    \"En pausa\"; Descongelar Imatge la torna ",
            "    a posar en moviment.",
            "",
            "-- Accions > Avançar un pas (Fletxa dreta): ",
            "    Amb la imatge congelada, mou les ",
            "    partícules un sol pas.",
            "",
            "-- Accions > Mostrar trajectòries: ",
            "    Dibuixa el camí recent de cada partícula ",
            "    marcada. Abans cal activar Marcar/Desmarcar ",
            "    partícules i clicar a sobre d'alguna.",
            "",
            "-- Eines > Nombre de partícules: ",
            "    Predeterminat, Augmentar o Disminuir.",
            "",
            "-- Eines > Diàmetre: ",
            "    Predeterminat, 1,5:1 o Afinar, amb ",
            "    (+) (Ctrl+A) i (-) (Ctrl+D).",
            "",
            "-- Eines > Gràfic (Ctrl+G): ",
            "    Obre una finestra amb el nombre de ",
            "    partícules de cada espècie al llarg del ",
            "    temps; Desa les dades… i Desa el gràfic… ",
            "    en guarden una còpia.",
            "",
            "-- Botons sota el recipient: ",
            "    Pausa o Continuar, Un pas i Reiniciar fan ",
            "    el mateix que Congelar imatge, Avançar un ",
            "    pas i Reiniciar la reacció.",
            "",
            "-- Finestra > Quant a Brenova: ",
            "    La versió, la llicència i la carpeta on es ",
            "    desen els documents.",
            "",
            "",
            "Tecles:",
            "",
            "    Espai: Congelar imatge / Descongelar",
            "    Fletxa dreta: Avançar un pas",
            "    Ctrl+R: Reiniciar la reacció",
            "    Ctrl+G: Gràfic",
            "    Ctrl+A, Ctrl+D: Afinar el diàmetre",
            "    F1: Ajuda",
            "    Esc: tanca el cronòmetre o l'ajuda",
            "    Ctrl+Q: Sortir",
            "    Alt + la lletra subratllada: obre el menú",
            "    Tab: passa d'un botó al següent",
            "    Fletxes amunt i avall, Re Pàg, Av Pàg: ",
            "    mouen la barra de velocitat o el text ",
            "    de l'ajuda",
        };
        std::string t;
        for (const char* line : lines) t += std::string(line) + "\r\n";
        return t;
    }();
    return text;
}

frmAjuda::frmAjuda() : tk::Form("frmAjuda") {
    caption = "Ajuda";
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
    t.text = HelpText() + HelpAdditions();
    t.accessibleName = "Ajuda";
    txtAjuda = &t;
    // Open, the text has the keyboard: the arrows and page keys scroll it.
    initialFocus = &t;
    // Escape closes the window.
    onKey = [this](const std::string& key) {
        if (key != "Esc") return false;
        hide();
        return true;
    };
}

void frmAjuda::load(float s) {
    // A tall window at the right edge of the screen.
    left = 10250 * s;
    top = 460 * s;
    height = 10580 * s;
    width = 5100 * s;
    txtAjuda->backColor = tk::Rgb(250, 235, 255);
    txtAjuda->left = 0;
    txtAjuda->top = 0;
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
    loaded = true;
}

std::string AboutText() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return std::string("Brenova ") + BRENOVA_VERSION +
           "\n\nSimulador de reaccions químiques per a l'aula de secundària.\n\n"
           "Llicència: GNU General Public License, versió 3 o posterior (GPL-3.0-or-later).\n\n"
           "Les còpies dels informes es desen a la carpeta de documents:\n" +
           (docs.isEmpty() ? std::string("(no se'n coneix cap)") : docs.toStdString());
}

void AboutCommand(Reaccions&) {
    tk::desktop().messageBox(AboutText(), "Quant a Brenova");
}

frmAjuda* helpWindow() {
    static std::unique_ptr<frmAjuda> window;
    if (!window) window = std::make_unique<frmAjuda>();
    return window.get();
}

void HelpCommand(Reaccions& f) {
    frmAjuda* w = helpWindow();
    if (!w->loaded) {
        w->load(f.sim.screenScale);
        if (showNewForm) showNewForm(*w);
    }
    // Shown beside the main window, which goes on taking its events.
    w->show();
}

}  // namespace shell
