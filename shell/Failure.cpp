/*
 * Composes failure messages and shows them. WriteFailureText picks a remedy from the error number
 * and passes it, with the path and cause, to FailureText, which puts the translated caption first.
 * ShowFailure only displays a finished text, so callers compose it beforehand.
 */
#include "shell/Failure.h"

#include <QString>
#include <QtGlobal>
#include <cerrno>

#include "shell/Translate.h"
#include "toolkit/Files.h"
#include "toolkit/Services.h"

namespace shell {

// Holds the Catalan source text; the macro only marks it for lupdate. Translation happens in
// FailureText, under the same "shell::Failure" context, which must stay equal in both places.
const char kFailureCaption[] = QT_TRANSLATE_NOOP("shell::Failure", "El procés requerit ha fallat");

std::string FailureText(const std::string& what, const std::string& why,
                        const std::string& remedy) {
    std::string text = translate("shell::Failure", kFailureCaption);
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
            remedy = translate("shell::Failure",
                               "Allibereu espai al disc o deseu-lo en una altra carpeta.");
            break;
        case EROFS:
        case EACCES:
        case EPERM:
            remedy = translate(
                "shell::Failure",
                "Deseu-lo en una carpeta on pugueu escriure, per exemple la de documents.");
            break;
        case EISDIR:
        // This toolkit code shares the switch with errno values, so it must differ from the other
        // case labels or the switch won't compile.
        case tk::kOtherUsersName:
            remedy = translate("shell::Failure", "Deseu-lo amb un altre nom.");
            break;
        default:
            remedy = translate("shell::Failure", "Comproveu la carpeta o deseu-lo en una altra.");
            break;
    }
    return FailureText(Fill(translate("shell::Failure", "No s'ha pogut desar %1: %2."),
                            {path, tk::describeWriteError(error).toStdString()}),
                       remedy);
}

void ShowFailure(const std::string& text) {
    tk::desktop().messageBox(text, "Brenova");
}

}  // namespace shell
