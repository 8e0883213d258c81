#include "shell/Labels.h"

#include <QtGlobal>
#include <cctype>
#include <utility>

#include "engine/Counting.h"
#include "reactions/Catalogue.h"
#include "shell/Translate.h"

namespace shell {

namespace {

// The ions whose charge the boxes write after the formula.
const std::pair<const char*, const char*> kIons[] = {
    {"Cl-", "Cl⁻"},     {"NO3-", "NO₃⁻"}, {"Na+", "Na⁺"},   {"Ag+", "Ag⁺"},   {"SO4(2-)", "SO₄²⁻"},
    {"Ba(2+)", "Ba²⁺"}, {"Cu2+", "Cu²⁺"}, {"Fe2+", "Fe²⁺"}, {"Zn2+", "Zn²⁺"}, {"H+", "H⁺"},
};

// These match a whole piece between spaces, punctuation included: "Molèc." is replaced, "Molèc"
// would not be.
const std::pair<const char*, const char*> kWords[] = {
    {"(dsó)", "dissolts"},
    {"(sol)", "precipitats"},
    {"Molèc.", "Molècules"},
    {"precip.", "precipitats"},
};

// Strings rather than chars, because a subscript digit takes several bytes in UTF-8. The index is
// the digit's value.
const char* const kSubscripts[10] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};

// A formula without a charge, as "NH3": an upper-case letter, then letters
// and digits; its digits become subscripts.
std::string Formula(const std::string& token) {
    // The empty test must come first, since token[0] is read next. The cast matters because
    // accented letters contain bytes that may be negative as char, which isupper does not accept.
    if (token.empty() || !std::isupper(static_cast<unsigned char>(token[0]))) return token;
    // A sign or bracket anywhere returns the token untouched. An ion absent from the table, say
    // "Ca2+", therefore keeps its plain 2 instead of having its charge lowered to a subscript.
    for (char c : token)
        if (!std::isalnum(static_cast<unsigned char>(c))) return token;
    std::string out;
    // Only digits change: in "N2" the '2' gives index 2 and the result is "N₂". A capitalised word
    // without digits, such as "Ions", comes out as it went in.
    for (char c : token)
        if (std::isdigit(static_cast<unsigned char>(c)))
            out += kSubscripts[c - '0'];
        else
            out += c;
    return out;
}

// Rewrites one piece of a name; the first rule that fits wins. The tables go before the bracket
// rule because "(dsó)" and "SO4(2-)" also end in a bracket, and that rule would return them
// unchanged.
std::string Token(const std::string& token) {
    for (const auto& [from, to] : kWords)
        if (token == from) return to;
    for (const auto& [from, to] : kIons)
        if (token == from) return to;
    // "ferrós(FeO)": a formula in brackets keeps them.
    const size_t open = token.find('(');
    // A bracket was found, so the token is not empty and back() is valid. In "ferrós(FeO)" the
    // bracket is at byte 7 of 12, ó taking two bytes, so 12 - 7 - 2 = 3 bytes, "FeO", go to
    // Formula. The text before the bracket is kept as it is.
    if (open != std::string::npos && token.back() == ')')
        return token.substr(0, open + 1) +
               Formula(token.substr(open + 1, token.size() - open - 2)) + ")";
    return Formula(token);
}

// Every species' name as a legend shows it and as the data file heads its
// column, as written, for lupdate: they are translated whole.
[[maybe_unused]] const char* const kShownNames[] = {
    QT_TRANSLATE_NOOP("shell::Species", "Molècules oxigen inicials"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules oxigen presents"),
    QT_TRANSLATE_NOOP("shell::Species", "Òxid ferrós(FeO) format"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules presents"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules NH₃"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules N₂"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules H₂"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules HI"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules hidrogen"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules iode"),
    QT_TRANSLATE_NOOP("shell::Species", "Òxid mercúric(HgO) inicial"),
    QT_TRANSLATE_NOOP("shell::Species", "Òxid mercúric(HgO) present"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules oxigen (gas)"),
    QT_TRANSLATE_NOOP("shell::Species", "Àtoms mercuri (gas)"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions presents"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Cu²⁺"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions sulfat"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Fe²⁺"),
    QT_TRANSLATE_NOOP("shell::Species", "Àtoms Cu precipitats"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions H⁺"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions clorur"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Zn²⁺"),
    QT_TRANSLATE_NOOP("shell::Species", "Molècules H₂ formades"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions totals"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Na⁺ dissolts"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Cl⁻ dissolts"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Cl⁻ precipitats"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Ag⁺ dissolts"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Ag⁺ precipitats"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions NO₃⁻ dissolts"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions SO₄²⁻ dissolts"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions SO₄²⁻ precipitats"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Ba²⁺ dissolts"),
    QT_TRANSLATE_NOOP("shell::Species", "Ions Ba²⁺ precipitats"),
};

// The data file's own columns, which what reads the file finds by name.
[[maybe_unused]] const char* const kFileColumns[] = {
    QT_TRANSLATE_NOOP("shell::DataFile", "pas"),
    QT_TRANSLATE_NOOP("shell::DataFile", "temps_ms"),
};

// The name as the counter box has it, with the words and symbols spelled out.
std::string SpelledOut(const std::string& speciesName) {
    std::string out;
    size_t from = 0;
    for (;;) {
        const size_t space = speciesName.find(' ', from);
        // For the last piece space is npos, and substr cuts the oversized length at the end of the
        // name. "Molèc. H2 formades" gives "Molècules", "H₂" and "formades".
        out += Token(speciesName.substr(from, space - from));
        if (space == std::string::npos) return out;
        out += ' ';
        // After a trailing space this equals the name's length, which substr still accepts, giving
        // an empty piece. Repeated spaces are kept the same way.
        from = space + 1;
    }
}

}  // namespace

// The spelled-out text is the lookup key, so it must equal an entry of kShownNames byte for byte,
// superscripts included. The temporary string lives until translate returns, which keeps the
// pointer valid during the call.
std::string DisplayName(const std::string& speciesName) {
    return translate("shell::Species", SpelledOut(speciesName).c_str());
}

std::string FileColumnName(const std::string& name) {
    if (name == "pas" || name == engine::kCsvTimeColumn)
        return translate("shell::DataFile", name.c_str());
    return DisplayName(name);
}

std::string Equation(const std::string& code) {
    const reactions::Reaction* r = reactions::Find(code);
    // Find gives null for an unknown code, which becomes an empty string here.
    return r ? r->equation : std::string();
}

std::string ReactionTitle(const std::string& code) {
    const reactions::Reaction* r = reactions::Find(code);
    const std::string equation = Equation(code);
    if (!r) return equation;
    // The caption as the reaction's menu item shows it, in the interface's
    // language, without the blank some captions end in.
    std::string caption = translate("reactions::Catalogue", r->caption);
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return equation.empty() ? caption : caption + ": " + equation;
}

}  // namespace shell
