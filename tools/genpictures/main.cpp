// brenova-genpictures ASSET_DIR OUT_DIR [VERSION [LANGUAGE...]]
//
// Draws every picture the two programs load from the text sources in
// ASSET_DIR and writes them into OUT_DIR; VERSION is the release the
// information picture names. For each LANGUAGE ("es", "en") the pictures
// that carry words are drawn again in it, into OUT_DIR/LANGUAGE. Runs
// without a display.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/genpictures/Config.h"
#include "tools/genpictures/Pictures.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr,
                     "usage: brenova-genpictures ASSET_DIR OUT_DIR [VERSION [LANGUAGE...]]\n");
        return 2;
    }
    QStringList languages{"ca"};
    languages += args.mid(4);
    try {
        for (const QString& language : languages) {
            const QString outDir = language == "ca" ? args[2] : QDir(args[2]).filePath(language);
            if (!QDir().mkpath(outDir)) {
                std::fprintf(stderr, "brenova-genpictures: cannot create %s\n", qPrintable(outDir));
                return 1;
            }
            const genpictures::Config cfg(args[1], args.value(3), language);
            QStringList written;
            written += genpictures::makeLegendPieces(cfg, outDir);
            written += genpictures::makeReactionPictures(cfg, outDir);
            written += genpictures::makeSizeChart(cfg, outDir);
            written += genpictures::makeTitlePictures(cfg, outDir);
            written += genpictures::makeLauncherPictures(cfg, outDir);
            std::printf("brenova-genpictures: %lld pictures written to %s\n",
                        static_cast<long long>(written.size()), qPrintable(outDir));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brenova-genpictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
