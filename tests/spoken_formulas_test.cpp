// Formulas as a screen reader says them: symbol by symbol, numbers as
// numbers and charges as words of the interface's language, by one rule for
// a species given apart and for formulas inside a text.
#include <gtest/gtest.h>

#include "tests/Language.h"
#include "toolkit/Formulas.h"

namespace {

TEST(SpokenFormulas, ASpeciesIsSpeltAndItsChargeSaidInEachLanguage) {
    struct Case {
        tk::Language language;
        const char *formula, *charge, *spoken;
    } cases[] = {
        {tk::Language::Catalan, "SO4", "2-", "S O 4, dues menys"},
        {tk::Language::Catalan, "Na", "+", "Na, una més"},
        {tk::Language::Catalan, "NH₃", "", "N H 3"},
        {tk::Language::Catalan, "SO₄", "²⁻", "S O 4, dues menys"},
        {tk::Language::Catalan, "Fe", "", "Fe"},
        {tk::Language::Spanish, "SO4", "2-", "S O 4, dos menos"},
        {tk::Language::Spanish, "Ag", "+", "Ag, una más"},
        {tk::Language::English, "SO4", "2-", "S O 4, two minus"},
        {tk::Language::English, "Ba", "2+", "Ba, two plus"},
    };
    for (const Case& c : cases) {
        ForcedLanguage language(c.language);
        EXPECT_EQ(tk::spokenSpecies(c.formula, c.charge), c.spoken) << c.formula << c.charge;
    }
}

// In a text only the formulas change: words, numbers, lone symbols and
// Roman numbers stay as they are; a single element's number before its sign
// is its charge, a group's is its subscript.
TEST(SpokenFormulas, InATextOnlyTheFormulasAreSpelt) {
    ForcedLanguage catalan;
    struct Case {
        const char *text, *spoken;
    } cases[] = {
        {"Molècules NH3: 12", "Molècules N H 3: 12"},
        {"Ions Cu2+: 10", "Ions Cu, dues més: 10"},
        {"Ions NO3- (dsó)      : 40", "Ions N O 3, una menys (dsó)      : 40"},
        {"Ions SO4(2-) (dsó)/(sol) : 5 / 3", "Ions S O 4, dues menys (dsó)/(sol) : 5 / 3"},
        {"Òxid ferrós(FeO) format: 3", "Òxid ferrós(Fe O) format: 3"},
        {"Molècules HI: 4", "Molècules H I: 4"},
        {"Ions Na+ (dsó)", "Ions Na, una més (dsó)"},
        {"Ions SO₄²⁻: 7, abans 9", "Ions S O 4, dues menys: 7, abans 9"},
        {"Àtoms Cu precip.: 2", "Àtoms Cu precip.: 2"},
        {"òxid de ferro(II); Ions presents: 400", "òxid de ferro(II); Ions presents: 400"},
        {"No, Iode i Nitrogen", "No, Iode i Nitrogen"},
    };
    for (const Case& c : cases) EXPECT_EQ(tk::spokenFormulas(c.text), c.spoken) << c.text;
}

}  // namespace
