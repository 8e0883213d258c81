// brenova-probe [--width TWIPS] [--count-file PATH] [--seed N] [--lang ca|es|en]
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

int main(int argc, char** argv) {
    tk::ignoreFileSizeSignal();
    tk::settleRuntimeFolder();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const tk::LanguageChoice language =
        tk::chooseLanguage(argc, argv, [](const char* n) { return std::getenv(n); });
    tk::installTranslations(language.language);
    probe::Options o;
    o.countFile = tk::countFilePath();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--width")
            o.width = std::stof(value());
        else if (a == "--count-file")
            o.countFile = value();
        else if (a == "--seed")
            o.seed = std::stoull(value());
        else if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
            if (a == "--lang") value();
            if (language.badValue) {
                std::cerr << tk::languageChoiceError(language) << "\n";
                return 2;
            }
        } else {
            std::cerr << "unknown option " << a << "\n";
            return 2;
        }
    }
    // The folder that holds Arxius_models is the working folder.
    QString dir = QCoreApplication::applicationDirPath() + "/..";
    if (!QFileInfo(dir + "/Arxius_models").isDir()) dir = BRENOVA_APP_DIR;
    QDir::setCurrent(dir);
    probe::Probe p(o);
    std::string line;
    while (std::getline(std::cin, line))
        if (!p.run(line, std::cout, std::cerr)) break;
    return 0;
}
