/*
 * Puts the given pieces into a text's numbered places in a single left-to-right pass.
 */
#include "shell/Translate.h"

#include <vector>

namespace shell {

std::string Fill(const std::string& text, std::initializer_list<std::string> pieces) {
    const std::vector<std::string> piece(pieces);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // For "%3" with two pieces n is 2, so the mark stays as written.
        const int n = i + 1 < text.size() ? text[i + 1] - '1' : -1;
        if (text[i] == '%' && n >= 0 && size_t(n) < piece.size()) {
            out += piece[size_t(n)];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace shell
