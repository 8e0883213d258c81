#pragma once
// The engine's part of each reaction, one entry a reaction, found by the
// reaction code the state holds: the step of a tick, the rule of its events,
// the kind of matter it moves and what it counts. The reactions' catalogue
// holds the rest of a reaction (menu item, set-up, legend, texts) under the
// same code.
#include <string>
#include <vector>

#include "engine/Counting.h"
#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace engine {

struct Rules {
    const char* code = "";
    void (*step)(window::Reaccions&) = nullptr;  // one tick
    // Draws every particle where its body lies, moving nothing: a population
    // just set up is seen at once, also while the picture is frozen.
    void (*draw)(window::Reaccions&) = nullptr;
    void (*event)(window::Reaccions&, const sim::i16&) = nullptr;  // one reaction event
    bool solution = false;          // ions in aqueous solution; otherwise gases and solids
    bool floorPrecipitate = false;  // a precipitate piles up on a grid over the floor
    bool countsTicks = false;       // its step counts ticks from the choice or restart (tickCount)
    // The activation energy of its encounters in kJ/mol, where the option asks for it.
    double activationKJ = 0;
    ReactionCounts counts;
};

// Every reaction's rules, in the order of the menus.
const std::vector<Rules>& AllRules();
// The rules of a reaction code, or null (the initial situation has none).
const Rules* RulesOf(const std::string& code);

}  // namespace engine
