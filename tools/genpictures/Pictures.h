// The groups of pictures, each drawn from its own text source under
// assets/pictures. Every function writes its files into outDir and returns
// their names.
#pragma once

#include <QStringList>

#include "tools/genpictures/Config.h"

namespace genpictures {

QStringList makeLegendPieces(const Config& cfg, const QString& outDir);      // legend.json
QStringList makeReactionPictures(const Config& cfg, const QString& outDir);  // reactions.json
QStringList makeSizeChart(const Config& cfg, const QString& outDir);         // radis.json
QStringList makeTitlePictures(const Config& cfg, const QString& outDir);     // title.json
QStringList makeLauncherPictures(const Config& cfg, const QString& outDir);  // launcher.json

}  // namespace genpictures
