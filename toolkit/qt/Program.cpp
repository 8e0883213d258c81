/*
 * Carries a program through its start and its end: it answers help and version on the terminal,
 * stops where no display is announced, joins the desktop, and turns termination signals into an
 * ordinary exit of the event loop. The steps that may end the program return an exit status, or
 * nullopt to go on. Those meant for before the application exists make a short-lived
 * QCoreApplication only on the path that ends, leaving the caller free to create its own;
 * joinDesktop and endOnSignals need that application already running. Option texts are translated
 * as Options is constructed, so the language has to be installed first.
 */
#include "toolkit/qt/Program.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAccessible>
#include <QAccessibleObject>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QMap>
#include <QSocketNotifier>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "toolkit/Language.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"

namespace tk {

namespace {

// The menu entry's file name without ".desktop", and the class of both
// programs' windows, which the menu entry names (from the build).
const char kDesktopId[] = BRENOVA_DESKTOP_ID;
const char kWindowClass[] = BRENOVA_WINDOW_CLASS;

// Made after the translators are installed, so that its texts are in the language.
struct Options {
    QCommandLineParser parser;
    QCommandLineOption help{
        {"h", "help"}, QCoreApplication::translate("tk::Program", "Mostra aquesta ajuda i surt.")};
    QCommandLineOption version{
        {"v", "version"}, QCoreApplication::translate("tk::Program", "Mostra la versió i surt.")};
    QCommandLineOption lang{
        "lang",
        QCoreApplication::translate("tk::Program",
                                    "La llengua de la interfície: ca (català), es (castellà) o en "
                                    "(anglès); sense, la de l'escriptori."),
        QCoreApplication::translate("tk::Program", "llengua")};
    // The description serves as the lookup key in the tk::Program context; with no translation
    // found, it is shown as it stands.
    explicit Options(const ProgramInfo& info) {
        parser.setApplicationDescription(
            QCoreApplication::translate("tk::Program", info.description));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(lang);
    }
};

// Works on the raw argv because no Qt application exists yet. Arguments after "--" are not
// options, so "-- --help" gives false.
bool asksForInformation(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        for (const char* o : {"-h", "--help", "-v", "--version"})
            if (std::strcmp(argv[i], o) == 0) return true;
    }
    return false;
}

// No organisation name: it would add a level to the user's data folder, and
// the notes made with earlier releases live in ~/.local/share/Brenova.
void nameTheProgram() {
    QCoreApplication::setApplicationName(kWindowClass);
    QCoreApplication::setApplicationVersion(programVersion());
}

}  // namespace

// Only the language of the choice is used here; a --lang code that languageFromCode does not know
// is refused later, in joinDesktop.
Language installLanguage(int argc, char** argv) {
    const Language l =
        chooseLanguage(argc, argv, [](const char* n) { return std::getenv(n); }).language;
    installTranslations(l);
    return l;
}

const char* programVersion() {
    return BRENOVA_VERSION;
}

std::optional<int> answerInformationOptions(int argc, char** argv, const ProgramInfo& info) {
    if (!asksForInformation(argc, argv)) return std::nullopt;
    QCoreApplication core(argc, argv);
    nameTheProgram();
    installLanguage(argc, argv);  // "Ús:", "Opcions:"
    Options o(info);
    // parse, unlike process, neither prints nor exits. Its result is not looked at, so an unknown
    // option beside --help does not keep the help from showing. With both options given, help wins
    // over version.
    o.parser.parse(core.arguments());
    if (o.parser.isSet(o.help))
        std::fputs(qPrintable(o.parser.helpText()), stdout);
    else
        std::printf("%s %s\n", info.name, programVersion());
    return 0;
}

std::optional<int> refuseWithoutDisplay(int argc, char** argv, const ProgramInfo& info) {
    // A variable that is set but empty counts as unset.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = set("DISPLAY"), wayland = set("WAYLAND_DISPLAY");
    // A platform asked for by name needs its own display: "xcb" with only WAYLAND_DISPLAY set is
    // refused, while with no platform named either variable is enough. Other platforms, such as
    // "offscreen", go on without one.
    const bool none = platform.isEmpty()               ? !x11 && !wayland
                      : platform.startsWith("xcb")     ? !x11
                      : platform.startsWith("wayland") ? !wayland
                                                       : false;
    if (!none) return std::nullopt;
    // The core application needs no display, and is there for the translated message.
    QCoreApplication core(argc, argv);
    installLanguage(argc, argv);
    std::fprintf(stderr, "%s: %s\n", info.name,
                 qUtf8Printable(QCoreApplication::translate(
                                    "tk::Program",
                                    "no hi ha cap pantalla on obrir les finestres (ni %1 ni %2 "
                                    "no en indiquen cap); obriu el programa des de l'escriptori.")
                                    .arg("DISPLAY", "WAYLAND_DISPLAY")));
    return 1;
}

namespace {
// Stays null until the first name is given, which is how nameForAssistiveTechnology knows its
// first call.
QString& spokenProgramName() {
    static QString name;
    return name;
}
// Reads the name at each query, so a later change of name needs no new interface.
class NamedApplication : public QAccessibleApplication {
  public:
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? spokenProgramName() : QAccessibleApplication::text(t);
    }
};
// Qt asks with the class names of an object, from its own up through its bases; nullptr leaves the
// object to the other factories. QAccessible takes ownership of the interface returned.
QAccessibleInterface* applicationInterface(const QString& className, QObject* o) {
    return o == QCoreApplication::instance() && className == QLatin1String("QApplication")
               ? new NamedApplication
               : nullptr;
}
}  // namespace

void nameForAssistiveTechnology(const char* programName) {
    // Has to be read before the assignment below, which ends the null state. Later calls only
    // replace the name, so the factory is installed once.
    const bool first = spokenProgramName().isNull();
    spokenProgramName() = QString::fromUtf8(programName);
    if (!first) return;
    QAccessible::installFactory(applicationInterface);
    // One made before the factory was in place gives way to the named one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(qApp))
        if (!dynamic_cast<NamedApplication*>(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// A bad command line returns 2 before the desktop name, icon or fonts are touched; a missing font
// family only brings a warning.
std::optional<int> joinDesktop(const ProgramInfo& info, const QString& modelsFolder) {
    nameTheProgram();
    nameForAssistiveTechnology(info.name);
    Options o(info);
    const bool parsed = o.parser.parse(QCoreApplication::arguments());
    const bool badLanguage =
        parsed && o.parser.isSet(o.lang) && !languageFromCode(o.parser.value(o.lang).toStdString());
    if (!parsed || badLanguage || !o.parser.positionalArguments().isEmpty()) {
        const QString why =
            !parsed       ? o.parser.errorText()
            : badLanguage ? QString::fromStdString(languageChoiceError(
                                {Language::Catalan, o.parser.value(o.lang).toStdString()}))
                          : QCoreApplication::translate("tk::Program", "Argument inesperat: «%1».")
                                .arg(o.parser.positionalArguments()[0]);
        std::fprintf(stderr, "%s: %s\n%s\n", info.name, qPrintable(why),
                     qPrintable(QCoreApplication::translate(
                                    "tk::Program", "Feu servir «%1 --help» per veure'n l'ús.")
                                    .arg(info.name)));
        return 2;
    }
    // The settings, the menu entry and the window class all go by one name,
    // so the desktop shows the windows of both programs under the menu entry.
    QGuiApplication::setDesktopFileName(kDesktopId);

    // Every size the build drew, brenova16.png to brenova256.png, smallest
    // first: the X11 window icon takes sizes in order while they fit its limit.
    QMap<int, QString> sizes;
    const QDir models(modelsFolder);
    // Dropping the 7 characters of the prefix and the 4 of ".png" leaves the digits: "48" gives
    // 48, while an empty or non-numeric rest gives 0 and is skipped. The map orders by number,
    // where file names would put 128 before 16.
    for (const QString& file : models.entryList({"brenova*.png"}, QDir::Files))
        if (const int side = file.mid(7).chopped(4).toInt(); side > 0)
            sizes.insert(side, models.filePath(file));
    QIcon icon;
    for (auto it = sizes.begin(); it != sizes.end(); ++it)
        icon.addFile(it.value(), QSize(it.key(), it.key()));
    if (!icon.isNull()) QGuiApplication::setWindowIcon(icon);

    // A family found in two foundries is listed as "Z003 [urw]" and "Z003 [UKWN]".
    QStringList installed;
    for (const QString& f : QFontDatabase::families()) installed << f.section(" [", 0, 0);
    for (const FontFamily& f : neededFontFamilies())
        if (!installed.contains(QString::fromUtf8(f.family), Qt::CaseInsensitive))
            std::fprintf(stderr, "%s: %s\n", info.name,
                         qPrintable(QCoreApplication::translate(
                                        "tk::Program",
                                        "falta la família de lletra «%1» (paquet %2); alguns "
                                        "textos es poden veure mal ajustats.")
                                        .arg(f.family, f.package)));
    return std::nullopt;
}

namespace {
// The handler writes to [1] and the notifier reads from [0]; -1 means not set up yet.
int signalPipe[2] = {-1, -1};

// Runs inside the interrupted code, so it does no more than an async-signal-safe write, and
// restores errno in case that code was about to read it. A write that fails on a full buffer loses
// nothing: the bytes waiting there already wake the notifier.
void noteSignal(int signo) {
    const int saved = errno;
    const char byte = char(signo);
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}
}  // namespace

void endOnSignals(std::function<void()> beforeQuit) {
    // A second call returns here and the first beforeQuit stays. If the pair cannot be made, no
    // handler is installed and the signals act as before.
    if (signalPipe[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, signalPipe) != 0) {
        return;
    }
    auto* notifier =
        new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, beforeQuit = std::move(beforeQuit)] {
                         char bytes[16];
                         // The socket does not block, so the loop ends once it is empty. The byte
                         // values are not used: the three signals end the program alike.
                         while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
                         }
                         // Off before beforeQuit runs, so another signal cannot start it again if
                         // it runs an event loop of its own.
                         notifier->setEnabled(false);
                         if (beforeQuit) beforeQuit();
                         QCoreApplication::exit(0);
                     });
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Handlers go in last, when the descriptor they write to and its reader both exist.
    for (int signo : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signo, &action, nullptr);
}

}  // namespace tk
