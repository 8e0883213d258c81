// brenova-probe [--width TWIPS] [--count-file PATH] [--seed N] [--lang ca|es|en] [--help]
// The language is --lang's, else the desktop's, as in the simulator.
// Reads one command a line on standard input and answers on standard output.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "toolkit/CountFile.h"
#include "toolkit/Files.h"
#include "toolkit/Language.h"
#include "tools/probe/Probe.h"

// Sets up Qt without a display, turns the arguments into probe options, moves to the folder with
// the models and then feeds standard input to one Probe, line by line. The order matters: the
// language is settled before the options are read, and the probe is built only after the working
// folder is set.
int main(int argc, char** argv) {
    tk::ignoreFileSizeSignal();
    tk::settleRuntimeFolder();
    // Qt picks its platform plugin while QApplication is constructed, so this must come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes argc by reference and removes the arguments Qt itself knows, so the loop below doesn't
    // meet them.
    QApplication app(argc, argv);
    const tk::LanguageChoice language =
        tk::chooseLanguage(argc, argv, [](const char* n) { return std::getenv(n); });
    tk::installTranslations(language.language);
    probe::Options o;
    o.countFile = tk::countFilePath();
    // The options, each with what --help says of it.
    struct Option {
        const char* name;
        const char* synopsis;
        void (*set)(probe::Options&, const std::string&);
    };
    static const Option options[] = {
        {"--width", "--width TWIPS   the width of the screen the start-up window measures",
         [](probe::Options& p, const std::string& v) { p.width = std::stof(v); }},
        {"--count-file", "--count-file PATH   the particle count file to read",
         [](probe::Options& p, const std::string& v) { p.countFile = v; }},
        {"--seed", "--seed N   the seed of the generator",
         [](probe::Options& p, const std::string& v) { p.seed = std::stoull(v); }},
        {"--lang", "--lang ca|es|en   the interface language (else the desktop's)", nullptr},
    };
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << "brenova-probe [OPTION ...]: runs the simulator without a display on a "
                         "virtual clock, one command a line on standard input.\n\nOptions:\n";
            for (const Option& k : options) std::cout << "  " << k.synopsis << "\n";
            std::cout << "\nCommands:\n";
            for (const probe::Probe::Command& k : probe::Probe::commands())
                std::cout << "  " << k.synopsis << "\n";
            return 0;
        }
        // Moves i on to the option's value, so the loop doesn't read that word as an option: in
        // "--seed 7", 7 is consumed here.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        const Option* option = nullptr;
        for (const Option& k : options)
            if (a == k.name) option = &k;
        if (option && option->set) {
            option->set(o, value());
        } else if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
            // The language is already chosen; this only steps over the separate word in "--lang
            // es". "--lang=es" has none to skip.
            if (a == "--lang") value();
            if (language.badValue) {
                std::cerr << tk::languageChoiceError(language) << "\n";
                return 2;
            }
        } else {
            std::cerr << "unknown option " << a << " (--help lists them)\n";
            return 2;
        }
    }
    // The folder that holds Arxius_models is the working folder.
    QString dir = QCoreApplication::applicationDirPath() + "/..";
    if (!QFileInfo(dir + "/Arxius_models").isDir()) dir = BRENOVA_APP_DIR;
    // Relative paths opened from here on start at this folder, one given with --count-file
    // included.
    QDir::setCurrent(dir);
    probe::Probe p(o);
    std::string line;
    // Ends at the end of input or on "quit"; both exit with 0, whatever complaints the commands
    // wrote.
    while (std::getline(std::cin, line))
        if (!p.run(line, std::cout, std::cerr)) break;
    return 0;
}
