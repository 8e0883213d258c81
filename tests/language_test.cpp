// The interface's language: chosen from --lang or the desktop's locale, and
// the translations the build embeds really coming back.
#include "tests/Language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <map>
#include <string>
#include <vector>

#include "toolkit/Language.h"
#include "window/Reaccions.h"

using tk::Language;

namespace {

struct ChoiceCase {
    const char* what;
    std::map<std::string, std::string> env;
    std::vector<std::string> args;
    Language expected;
    bool bad = false;
};

const std::vector<ChoiceCase>& choiceCases() {
    static const std::vector<ChoiceCase> cases = {
        {"nothing set", {}, {}, Language::Catalan},
        {"Catalan desktop", {{"LANG", "ca_ES.UTF-8"}}, {}, Language::Catalan},
        {"Spanish desktop", {{"LANG", "es_ES.UTF-8"}}, {}, Language::Spanish},
        {"English desktop", {{"LANG", "en_GB.UTF-8"}}, {}, Language::English},
        {"French desktop is Catalan", {{"LANG", "fr_FR.UTF-8"}}, {}, Language::Catalan},
        {"C locale is Catalan", {{"LANG", "C.UTF-8"}}, {}, Language::Catalan},
        {"Spanish of Mexico", {{"LANG", "es_MX"}}, {}, Language::Spanish},
        {"bare code", {{"LANG", "en"}}, {}, Language::English},
        {"LC_MESSAGES over LANG",
         {{"LANG", "es_ES.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}},
         {},
         Language::English},
        {"LC_ALL over LC_MESSAGES",
         {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "en_US.UTF-8"}},
         {},
         Language::Spanish},
        {"a Catalan LC_ALL is not passed over",
         {{"LC_ALL", "ca_ES.UTF-8"}, {"LANG", "es_ES.UTF-8"}},
         {},
         Language::Catalan},
        {"empty LC_ALL is passed over",
         {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}},
         {},
         Language::Spanish},
        {"LANGUAGE over LC_ALL",
         {{"LANGUAGE", "en"}, {"LC_ALL", "es_ES.UTF-8"}},
         {},
         Language::English},
        {"LANGUAGE's first entry decides",
         {{"LANGUAGE", "fr:es:en"}, {"LANG", "es_ES.UTF-8"}},
         {},
         Language::Catalan},
        {"LANGUAGE with a region", {{"LANGUAGE", "es_ES:en"}}, {}, Language::Spanish},
        {"LANGUAGE's first of two known", {{"LANGUAGE", "es:en"}}, {}, Language::Spanish},
        {"LANGUAGE's first of two known, English", {{"LANGUAGE", "en:es"}}, {}, Language::English},
        {"empty LANGUAGE is passed over",
         {{"LANGUAGE", ""}, {"LANG", "en_US.UTF-8"}},
         {},
         Language::English},
        {"--lang over every variable",
         {{"LANGUAGE", "es"}, {"LC_ALL", "es_ES.UTF-8"}},
         {"--lang", "en"},
         Language::English},
        {"--lang=ca over a Spanish desktop",
         {{"LANG", "es_ES.UTF-8"}},
         {"--lang=ca"},
         Language::Catalan},
        {"the last --lang wins", {}, {"--lang", "en", "--lang", "es"}, Language::Spanish},
        {"--lang among other arguments",
         {},
         {"--width", "9000", "--lang", "es", "--seed", "3"},
         Language::Spanish},
        {"after -- it is not an option",
         {{"LANG", "en_US"}},
         {"--", "--lang", "es"},
         Language::English},
        {"unknown --lang keeps the desktop's",
         {{"LANG", "es_ES.UTF-8"}},
         {"--lang", "fr"},
         Language::Spanish,
         true},
        {"--lang with a region is refused", {}, {"--lang", "es_ES"}, Language::Catalan, true},
        {"--lang without a value", {{"LANG", "en_US"}}, {"--lang"}, Language::English, true},
    };
    return cases;
}

}  // namespace

TEST(Language, ChosenFromTheCommandLineThenTheDesktop) {
    for (const ChoiceCase& c : choiceCases()) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> words = {"Brenova"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        const auto env = [&c](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        const tk::LanguageChoice choice = tk::chooseLanguage(int(argv.size()), argv.data(), env);
        EXPECT_EQ(choice.language, c.expected);
        EXPECT_EQ(choice.badValue.has_value(), c.bad);
        EXPECT_EQ(tk::languageChoiceError(choice).empty(), !c.bad);
    }
}

// The embedded translations load from a static library's resources and reach
// a window built after they are installed; Catalan changes nothing.
TEST(Language, TranslatedTextsComeBackInEachLanguage) {
    struct Case {
        Language language;
        const char* title;
        const char* fileMenu;
        const char* pause;
    } cases[] = {
        {Language::Catalan, "Tipus de reaccions químiques", "&Arxiu", "Pausa"},
        {Language::Spanish, "Tipos de reacciones químicas", "&Archivo", "Pausa"},
        {Language::English, "Types of chemical reactions", "&File", "Pause"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::languageCode(c.language));
        ForcedLanguage forced(c.language);
        EXPECT_EQ(tk::currentLanguage(), c.language);
        window::Reaccions w;
        EXPECT_EQ(w.caption, c.title);
        EXPECT_EQ(w.menu.Arxiu->caption, c.fileMenu);
        EXPECT_EQ(w.cmdPausa->caption, c.pause);
        // Qt's own texts follow, Catalan too.
        if (c.language != Language::English) {
            EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
        }
    }
}

TEST(Language, CatalanInstallsNoTranslatorOfTheProgramsTexts) {
    ForcedLanguage forced(Language::Catalan);
    EXPECT_EQ(tk::installTranslations(Language::Catalan), 0);
    EXPECT_GT(tk::installTranslations(Language::Spanish), 0);
    EXPECT_GT(tk::installTranslations(Language::English), 0);
    // Switching back leaves none of the earlier ones behind.
    tk::installTranslations(Language::Catalan);
    EXPECT_EQ(QCoreApplication::translate("window::Reaccions", "Tipus de reaccions químiques"),
              "Tipus de reaccions químiques");
}
