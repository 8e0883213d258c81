#pragma once
// Chemical formulas as a screen reader should say them: one rule for every
// species wherever it is named (legend, counters, chart). Each element's
// symbol is spoken apart, a subscript as its number and a charge as words in
// the interface's language: "SO4" with charge "2-" is "S O 4, dues menys",
// "NH3" is "N H 3", "Cu2+" is "Cu, dues més".
#include <string>

namespace tk {

// One species: its formula ("SO4", "Na", "NH₃") and its charge ("2-", "+",
// "²⁻", or empty).
std::string spokenSpecies(const std::string& formula, const std::string& charge);

// A text with every formula in it spoken so; the rest of the text as it is.
// A formula is a run of the program's element symbols with numbers, written
// "NO3-", "SO4(2-)", "Cu2+" (the number of a single element's ion is its
// charge) or with sub- and superscripts ("SO₄²⁻"); a word such as "Ions" or a
// single symbol without number or charge ("Fe") is left as it is.
std::string spokenFormulas(const std::string& text);

}  // namespace tk
