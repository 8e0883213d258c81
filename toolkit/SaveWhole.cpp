/*
 * Converts the UTF-8 path and raw bytes to Qt types for saveFile.
 */
#include "toolkit/SaveWhole.h"

#include "toolkit/Files.h"

namespace tk {

bool saveWhole(const std::string& path, const std::string& bytes) {
    return saveFile(QString::fromStdString(path), QByteArray::fromStdString(bytes));
}

}  // namespace tk
