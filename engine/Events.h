#pragma once
// The reaction-event frame: dispatch on the reaction code, the counter texts
// and the routines of the metal plate shared with the set-up.
#include <string>

#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace engine {

void ReactionEvent(window::Reaccions& f, const sim::i16& p);
void LayoutPlate(window::Reaccions& f, const sim::i16& n, const sim::f32& s, const sim::f32& d);
void ShowPlateBall(window::Reaccions& f, const sim::i16& ball);
void SortList(sim::SimulationState& s, const sim::i16& n);

// "label" + number with its sign position.
std::string CounterText(const std::string& label, long value);
// "label" + first + " / " + second, both with their sign position.
std::string PairText(const std::string& label, long first, long second);
// The one writer of the counter boxes, from the reaction's counting table.
// At the run start: every box from the counts the set-up set (a pair box
// stays empty until its first event).
void StartCounters(window::Reaccions& f);
// After an event: the boxes the events change.
void WriteCounters(window::Reaccions& f);

}  // namespace engine
