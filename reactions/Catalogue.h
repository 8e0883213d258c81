#pragma once
// The catalogue: one entry a reaction, with everything of it above the
// engine. The engine's part of the same reaction (step, events, kind of
// matter, counters) is engine::RulesOf(code).
#include <string>
#include <vector>

#include "engine/Blocks.h"

namespace tk {
struct MenuItem;
}
namespace window {
class Reaccions;
}

namespace reactions {

// The four types of reaction; each has its menu in the menu bar.
enum class Family { Synthesis, Decomposition, Displacement, DoubleDisplacement };

// One sample of the species key below the container: a circle in a
// particle's colours and size, then its symbol and its charge, if any, as
// the pictures "RI_<number>".
struct LegendSlot {
    enum class Fill { Plate, Orange, Blue, Sky, Pink, Copper, Background };
    Fill fill;
    bool plateBorder;  // the plate's border, else the particles'
    double diameter;   // in base diameters; 0: the diameter of the first atom of `atom`
    engine::AtomKind atom;
    const char* symbol;
    const char* charge;  // or null
};

struct Reaction {
    const char* code;     // the state's reactionCode, the key of the engine's rules
    const char* item;     // its menu item's name, by which tests and tools find it
    const char* caption;  // its menu item's text
    Family family;
    // The extent of a body in base diameters: d·size[0] + d·size[1].
    double size[2];
    // Creates and places its particles and sets its counts (on the population set-up's frame).
    void (*setUp)(window::Reaccions& f);
    int legendSlots;
    LegendSlot legend[5];
    bool legendNarrow;  // on the small screen the first two slots move left to make room
    const char* title1;
    const char* title2;
    const char* explanation;
    const char* spoken;  // its equation as a screen reader says it
    const char*
        equation;  // its balanced equation as printed (the chart's and the workbook's titles)
    // Its paragraph of the help, under its family's heading: the lines as
    // shown, each ended by "\n" but the last.
    const char* help;
};
// The texts of an entry (caption, titles, explanation, spoken, help) are
// Catalan, marked for translation: Text gives one in the installed language.
std::string Text(const char* catalogueText);

// A paragraph of the help: the empty lines before it and its lines, in the
// installed language.
struct HelpParagraph {
    int emptyLinesBefore;
    std::vector<std::string> lines;
};
// The help of the reactions' menus: each family's heading, then the
// paragraph of each of its reactions, in the order of the menus.
std::vector<HelpParagraph> ReactionHelp();

// Every reaction, in the order of the menus.
const std::vector<Reaction>& Catalogue();
// The reaction of a code, or null.
const Reaction* Find(const std::string& code);

// Adds every reaction's item to its family's menu, in the catalogue's order;
// a click on it is the reaction command.
void AddReactionItems(window::Reaccions& f);
// The menu item of a reaction code once added, or null.
tk::MenuItem* MenuItemOf(window::Reaccions& f, const std::string& code);

// A reaction menu command: selects the reaction with this code and starts it.
void ReactionCommand(window::Reaccions& f, const std::string& code);
// "Tornar a situació inicial": empty code, then the reset.
void InitialSituationCommand(window::Reaccions& f);
void RestoreInitialSituation(window::Reaccions& f);
// moleculeSize of the current reaction from the current baseDiameter.
float MoleculeSizeFor(const std::string& code, float baseDiameter);

}  // namespace reactions
