#pragma once
// The failure message of the simulator's commands: the one caption every
// failure has on its first line, then which file, why, and what the user can
// do about it, in the interface's language.
#include <string>

namespace shell {

extern const char kFailureCaption[];  // "El procés requerit ha fallat", as written

// The caption, then each non-empty piece on a paragraph of its own.
std::string FailureText(const std::string& what, const std::string& why = {},
                        const std::string& remedy = {});

// A file that could not be written: "No s'ha pogut desar PATH: cause." and
// what to try instead, from the system's error number.
std::string WriteFailureText(const std::string& path, int error);

// Shows a failure message over the window in front.
void ShowFailure(const std::string& text);

}  // namespace shell
