#pragma once
// The shell's texts in the interface's language. The texts in the code are
// the Catalan ones; with Catalan no translator is installed and a text comes
// back byte for byte as written. lupdate finds the calls by their name, with
// the context and the text written out in them.
#include <QCoreApplication>
#include <initializer_list>
#include <string>

namespace shell {

inline std::string translate(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// A text with %1, %2, ... (up to %9) replaced by the pieces in one pass, so
// a piece that holds "%2" (a folder's name) is left as it is.
std::string Fill(const std::string& text, std::initializer_list<std::string> pieces);

}  // namespace shell
