// The help's text as a reader takes it in, for the tests of what it says.
#pragma once

#include <string>

#include "shell/Documents.h"

// The help's paragraph that starts with a heading, to its empty line, its
// words joined by single blanks; empty when no paragraph starts so.
inline std::string HelpParagraph(const std::string& heading) {
    const std::string help = shell::HelpText() + shell::HelpAdditions();
    const size_t at = help.find(heading);
    if (at == std::string::npos) return {};
    const std::string lines = help.substr(at, help.find("\r\n\r\n", at) - at);
    std::string words;
    for (const char c : lines) {
        const bool blank = c == ' ' || c == '\r' || c == '\n';
        if (!blank)
            words += c;
        else if (!words.empty() && words.back() != ' ')
            words += ' ';
    }
    return words;
}
