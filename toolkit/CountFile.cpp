/*
 * Joins a fixed file name to the private folder, looked up afresh each call.
 */
#include "toolkit/CountFile.h"

#include "toolkit/Files.h"

namespace tk {

std::string countFilePath() {
    const PrivateFolder folder = privateFolder();
    if (folder.path.isEmpty()) return {};
    return (folder.path + "/Optim_boles.txt").toStdString();
}

}  // namespace tk
