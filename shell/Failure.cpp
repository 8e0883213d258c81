#include "shell/Failure.h"

#include <QString>
#include <cerrno>

#include "toolkit/Files.h"
#include "toolkit/Services.h"

namespace shell {

const char kFailureCaption[] = "El procés requerit ha fallat";

std::string FailureText(const std::string& what, const std::string& why,
                        const std::string& remedy) {
    std::string text = kFailureCaption;
    for (const std::string* piece : {&what, &why, &remedy})
        if (!piece->empty()) text += "\n\n" + *piece;
    return text;
}

std::string WriteFailureText(const std::string& path, int error) {
    std::string remedy;
    switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            remedy = "Allibereu espai al disc o deseu-lo en una altra carpeta.";
            break;
        case EROFS:
        case EACCES:
        case EPERM:
            remedy = "Deseu-lo en una carpeta on pugueu escriure, per exemple la de documents.";
            break;
        case EISDIR:
        case tk::kOtherUsersName:
            remedy = "Deseu-lo amb un altre nom.";
            break;
        default:
            remedy = "Comproveu la carpeta o deseu-lo en una altra.";
            break;
    }
    return FailureText(
        "No s'ha pogut desar " + path + ": " + tk::describeWriteError(error).toStdString() + ".",
        remedy);
}

void ShowFailure(const std::string& text) {
    tk::desktop().messageBox(text, "Brenova");
}

}  // namespace shell
