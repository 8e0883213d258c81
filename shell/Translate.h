#pragma once
// The shell's texts in the interface's language: tk::translate("Context",
// "text") with the Catalan text as written (lupdate finds the calls by their
// name), and pieces put into a translated text.
#include <initializer_list>
#include <string>

#include "toolkit/Language.h"

namespace shell {

using tk::translate;

// A text with %1, %2, ... (up to %9) replaced by the pieces in one pass, so
// a piece that holds "%2" (a folder's name) is left as it is.
std::string Fill(const std::string& text, std::initializer_list<std::string> pieces);

}  // namespace shell
