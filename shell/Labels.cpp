#include "shell/Labels.h"

#include <cctype>
#include <utility>

#include "reactions/Catalogue.h"

namespace shell {

namespace {

// The ions whose charge the boxes write after the formula.
const std::pair<const char*, const char*> kIons[] = {
    {"Cl-", "Cl⁻"},     {"NO3-", "NO₃⁻"}, {"Na+", "Na⁺"},   {"Ag+", "Ag⁺"},   {"SO4(2-)", "SO₄²⁻"},
    {"Ba(2+)", "Ba²⁺"}, {"Cu2+", "Cu²⁺"}, {"Fe2+", "Fe²⁺"}, {"Zn2+", "Zn²⁺"}, {"H+", "H⁺"},
};

const std::pair<const char*, const char*> kWords[] = {
    {"(dsó)", "dissolts"},
    {"(sol)", "precipitats"},
    {"Molèc.", "Molècules"},
    {"precip.", "precipitats"},
};

const char* const kSubscripts[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// A formula without a charge, as "NH3": an upper-case letter, then letters
// and digits; its digits become subscripts.
std::string Formula(const std::string& token) {
    if (token.empty() || !std::isupper(static_cast<unsigned char>(token[0]))) return token;
    for (char c : token)
        if (!std::isalnum(static_cast<unsigned char>(c))) return token;
    std::string out;
    for (char c : token)
        if (std::isdigit(static_cast<unsigned char>(c)))
            out += kSubscripts[c - '0'];
        else
            out += c;
    return out;
}

std::string Token(const std::string& token) {
    for (const auto& [from, to] : kWords)
        if (token == from) return to;
    for (const auto& [from, to] : kIons)
        if (token == from) return to;
    // "ferrós(FeO)": a formula in brackets keeps them.
    const size_t open = token.find('(');
    if (open != std::string::npos && token.back() == ')')
        return token.substr(0, open + 1) +
               Formula(token.substr(open + 1, token.size() - open - 2)) + ")";
    return Formula(token);
}

}  // namespace

std::string DisplayName(const std::string& speciesName) {
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t space = speciesName.find(' ', from);
        out += Token(speciesName.substr(from, space - from));
        if (space == std::string::npos) return out;
        out += ' ';
        from = space + 1;
    }
}

std::string Equation(const std::string& code) {
    const reactions::Reaction* r = reactions::Find(code);
    return r ? r->equation : std::string();
}

std::string ReactionTitle(const std::string& code) {
    const reactions::Reaction* r = reactions::Find(code);
    const std::string equation = Equation(code);
    if (!r) return equation;
    return equation.empty() ? r->caption : std::string(r->caption) + ": " + equation;
}

}  // namespace shell
