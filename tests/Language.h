#pragma once
// The interface's language for the life of an object: a test of exact Catalan
// texts forces Catalan, so that it passes whatever LANGUAGE the suite runs
// under; the language the suite started with comes back after it.
#include "toolkit/Language.h"

class ForcedLanguage {
  public:
    explicit ForcedLanguage(tk::Language l = tk::Language::Catalan)
        : saved_(tk::currentLanguage()) {
        tk::installTranslations(l);
    }
    ~ForcedLanguage() { tk::installTranslations(saved_); }
    ForcedLanguage(const ForcedLanguage&) = delete;
    ForcedLanguage& operator=(const ForcedLanguage&) = delete;

  private:
    tk::Language saved_;
};
