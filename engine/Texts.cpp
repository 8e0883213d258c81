/*
 * Translates the rules' counter labels and the pace message once and keeps them until the language
 * changes. Each lookup first calls PrepareRunTexts, which rebuilds the store only when it is
 * stale. Callers get pointers or references into that store, so a label pointer must not be kept
 * across a language change.
 */
#include "engine/Texts.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engine/Rules.h"
#include "toolkit/Language.h"

namespace engine {

namespace {

struct RunTexts {
    bool made = false;
    tk::Language language = tk::Language::Catalan;
    std::vector<std::pair<const char*, std::string>> labels;  // by the rules' label
    std::string paceBefore, paceAfter;
};

RunTexts& texts() {
    static RunTexts t;
    return t;
}

}  // namespace

void PrepareRunTexts() {
    RunTexts& t = texts();
    // Without made, a first call in Catalan would match the default language and leave the texts
    // empty.
    if (t.made && t.language == tk::currentLanguage()) return;
    t.made = true;
    t.language = tk::currentLanguage();
    t.labels.clear();
    for (const Rules& r : AllRules())
        for (int b = 0; b < r.counts.nBoxes; ++b) {
            const char* label = r.counts.boxes[b].label;
            t.labels.emplace_back(label, tk::translate("engine::Counters", label));
        }
    const std::string pace = tk::translate(
        "engine::Tick", "L'ordinador no arriba a aquesta velocitat: va a %1 passos per segon");
    // "go %1 now" splits into "go " and " now"; without %1 the whole text goes before.
    const size_t at = pace.find("%1");
    t.paceBefore = pace.substr(0, at);
    t.paceAfter = at == std::string::npos ? std::string() : pace.substr(at + 2);
}

const char* CounterLabel(const char* label) {
    PrepareRunTexts();  // nothing to do unless the language changed since the run's start
    // Comparing addresses is enough for labels taken straight from the rules.
    for (const auto& [source, translated] : texts().labels)
        if (source == label) return translated.c_str();
    // The same text from elsewhere than the rules.
    for (const auto& [source, translated] : texts().labels)
        if (std::strcmp(source, label) == 0) return translated.c_str();
    return label;
}

const std::string& PaceBefore() {
    PrepareRunTexts();
    return texts().paceBefore;
}

const std::string& PaceAfter() {
    PrepareRunTexts();
    return texts().paceAfter;
}

}  // namespace engine
