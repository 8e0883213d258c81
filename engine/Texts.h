#pragma once
// The engine's texts in the interface's language, translated when a run
// starts, so that a tick only reads them: the counter boxes' labels and the
// warning of a computer that cannot keep the pace.
#include <string>

namespace engine {

// Translates the texts for the installed language, if it changed since the
// last call; every run's start calls it (StartCounters), and the readers
// below when the language changed since (only tests change it mid-run).
void PrepareRunTexts();

// A counter box's label (its Catalan text, as the rules hold it) in the
// installed language; the label itself when it is none of the rules'.
const char* CounterLabel(const char* label);

// The pace warning around its number: before + N + after.
const std::string& PaceBefore();
const std::string& PaceAfter();

}  // namespace engine
