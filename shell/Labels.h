#pragma once
// How the chart window, the data file, the workbook and the saved picture
// name a reaction and its recorded species for a student: one name for each,
// the counter box's caption with words in place of its abbreviations,
// charges as superscripts and the numbers of atoms in a formula as
// subscripts.
#include <string>

namespace shell {

// A recorded species' name as a legend shows it, in the interface's
// language: in Catalan "Ions Cl- (dsó)" is "Ions Cl⁻ dissolts", "(sol)" reads
// "precipitats", "Molèc. H2" is "Molècules H₂".
std::string DisplayName(const std::string& speciesName);

// A column's name in the data file, in the interface's language: "pas" and
// "temps_ms", or a species' name as the legend and the workbook write it.
std::string FileColumnName(const std::string& name);

// The reaction's equation, "N₂ + 3 H₂ → 2 NH₃"; empty for an unknown code.
std::string Equation(const std::string& reactionCode);

// Its menu caption, in the interface's language, and equation: "Amoníac:
// N₂ + 3 H₂ → 2 NH₃".
std::string ReactionTitle(const std::string& reactionCode);

}  // namespace shell
