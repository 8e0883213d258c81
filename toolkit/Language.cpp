/*
 * Picks the interface language from the command line and the environment, then loads the matching
 * Qt translators. chooseLanguage starts from languageFromEnvironment and lets --lang override it;
 * installTranslations swaps the translators for the given language and records it for
 * currentLanguage. Two function-local statics, the language and the list of installed translators,
 * carry state from one call to the next. languageChoiceError and translate ask Qt at the moment of
 * the call, so they speak the chosen language only after installTranslations.
 */
#include "toolkit/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <cstring>
#include <vector>

namespace tk {

namespace {

// Cuts the name at the first of "_", ".", "@" or "-": "es_ES.UTF-8" gives "es", while "C.UTF-8"
// gives "C" and so ends as Catalan.
Language languageOfLocale(const std::string& name) {
    const std::string code = name.substr(0, name.find_first_of("_.@-"));
    if (code == "es") return Language::Spanish;
    if (code == "en") return Language::English;
    return Language::Catalan;
}

Language& current() {
    static Language l = Language::Catalan;
    return l;
}

// The translators the last call installed, removed by the next; the application owns them.
std::vector<QPointer<QTranslator>>& installed() {
    static std::vector<QPointer<QTranslator>> all;
    return all;
}

}  // namespace

const char* languageCode(Language l) {
    switch (l) {
        case Language::Spanish:
            return "es";
        case Language::English:
            return "en";
        case Language::Catalan:
            break;
    }
    return "ca";
}

// The match is exact: "ES" or "es_ES" gives nothing. A new language has to join this list as well
// as languageCode.
std::optional<Language> languageFromCode(const std::string& code) {
    for (Language l : {Language::Catalan, Language::Spanish, Language::English})
        if (code == languageCode(l)) return l;
    return std::nullopt;
}

Language languageFromEnvironment(const GetEnv& getenv) {
    if (const char* v = getenv("LANGUAGE"); v && *v) {
        const std::string list = v;
        const std::string first = list.substr(0, list.find(':'));
        // ":es" has an empty first entry and falls through to the variables below; "fr:es" ends
        // here as Catalan, since later entries are not consulted.
        if (!first.empty()) return languageOfLocale(first);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = getenv(name); v && *v) return languageOfLocale(v);
    return Language::Catalan;
}

LanguageChoice chooseLanguage(int argc, char** argv, const GetEnv& getenv) {
    LanguageChoice c;
    c.language = languageFromEnvironment(getenv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        std::optional<std::string> value;
        // A final "--lang" with nothing after it gets an empty value, which matches no code and is
        // kept as bad. Otherwise ++i consumes the value, so the loop does not read it as an
        // option.
        if (std::strcmp(argv[i], "--lang") == 0)
            value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], "--lang=", 7) == 0)
            value = argv[i] + 7;
        if (!value) continue;
        if (auto l = languageFromCode(*value)) {
            c.language = *l;
            // The last option decides the error: "--lang=xx --lang=es" ends as Spanish with none,
            // while "--lang=es --lang=xx" stays Spanish and reports xx.
            c.badValue.reset();
        } else {
            c.badValue = *value;
        }
    }
    return c;
}

std::string languageChoiceError(const LanguageChoice& c) {
    if (!c.badValue) return {};
    return QCoreApplication::translate("tk::Language",
                                       "--lang: «%1» no és cap de les llengües ca, es, en.")
        .arg(QString::fromStdString(*c.badValue))
        .toStdString();
}

int installTranslations(Language l) {
    for (const QPointer<QTranslator>& t : installed()) {
        if (!t) continue;  // ended with an earlier application
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    installed().clear();
    current() = l;
    const QString code = QString::fromLatin1(languageCode(l));
    int own = 0;
    if (l != Language::Catalan) {
        const QDir resources(":/i18n");
        for (const QString& file : resources.entryList({"*_" + code + ".qm"}, QDir::Files)) {
            // Owned by the application, so they end with it.
            auto* t = new QTranslator(QCoreApplication::instance());
            if (t->load(resources.filePath(file))) {
                QCoreApplication::installTranslator(t);
                installed().push_back(t);
                ++own;
            } else {
                delete t;
            }
        }
    }
    // Qt's own texts (dialogs, the command line's "Usage:") in the same language.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QLocale(code), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installed().push_back(qt);
    } else {
        delete qt;
    }
    // Qt's own translator is not counted, so Catalan returns 0 without anything having failed.
    return own;
}

std::string translate(const char* context, const char* source, const char* disambiguation) {
    return QCoreApplication::translate(context, source, disambiguation).toStdString();
}

Language currentLanguage() {
    return current();
}

}  // namespace tk
