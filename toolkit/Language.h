// The interface's language: Catalan, the language the texts are written in,
// or Spanish or English through Qt's translators.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tk {

enum class Language { Catalan, Spanish, English };

// "ca", "es", "en".
const char* languageCode(Language l);
// The language of an option's value, "ca", "es" or "en"; nothing for any other.
std::optional<Language> languageFromCode(const std::string& code);

// Reads an environment variable; null when it is not set.
using GetEnv = std::function<const char*(const char*)>;

// The desktop's choice: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES,
// LANG, the first of them that is set and not empty deciding. Spanish for
// "es…", English for "en…", Catalan for everything else ("C", "fr_FR", none).
Language languageFromEnvironment(const GetEnv& getenv);

// The program's choice: the value of "--lang X" or "--lang=X" (up to a "--"),
// else the environment's. A value other than ca, es or en is kept in
// `badValue` and leaves the language to the environment's.
struct LanguageChoice {
    Language language = Language::Catalan;
    std::optional<std::string> badValue;
};
LanguageChoice chooseLanguage(int argc, char** argv, const GetEnv& getenv);
// The message for a bad value, in the installed language; empty when none.
std::string languageChoiceError(const LanguageChoice& c);

// Installs, for the language, the translator of every library's texts the
// build embedded (":/i18n/<name>_<code>.qm") and Qt's own (qtbase), replacing
// those an earlier call installed. Catalan installs Qt's Catalan texts and no
// translator of the program's texts, which stay byte for byte as written.
// Needs the QCoreApplication. Returns how many of the program's translators
// were installed.
int installTranslations(Language l);

// A text of the program in the installed language, as UTF-8: the source, the
// Catalan text, marked for lupdate by the call itself; a disambiguation tells
// apart two uses of one source that translate differently. For a static table,
// mark the texts with QT_TRANSLATE_NOOP and pass them here when the window or
// the run is set up, never in a tick.
std::string translate(const char* context, const char* source,
                      const char* disambiguation = nullptr);

// The language the last installTranslations set; Catalan before any.
Language currentLanguage();

}  // namespace tk
