// Runs the tests with an offscreen application, so fonts and pictures work
// without a display, in the language of the environment, as the programs
// start: the suite passes under LANGUAGE=ca, es and en.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "toolkit/Language.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::installTranslations(
        tk::languageFromEnvironment([](const char* n) { return std::getenv(n); }));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
