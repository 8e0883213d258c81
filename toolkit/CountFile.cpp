#include "toolkit/CountFile.h"

#include <QDir>
#include <QStandardPaths>

namespace tk {

std::string countFilePath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    return (dir + "/Optim_boles.txt").toStdString();
}

}  // namespace tk
