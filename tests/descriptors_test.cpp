// One entry a reaction: every reaction of the catalogue has its engine
// rules, its counters, its menu item and its texts, and chosen from its menu
// item it moves, reacts and counts.
#include <gtest/gtest.h>

#include <QFile>
#include <set>
#include <string>

#include "engine/Counting.h"
#include "engine/Rules.h"
#include "engine/Texts.h"
#include "engine/Tick.h"
#include "reactions/Catalogue.h"
#include "tests/Window.h"

namespace {

// The family menu a reaction's item must sit in.
tk::MenuItem* FamilyMenu(window::Reaccions& f, reactions::Family family) {
    // There is no default label, so a compiler that warns about unhandled enumerators can point
    // here when a family is added. Until it gets a case, such a family would be looked for in the
    // double displacement menu.
    switch (family) {
        case reactions::Family::Synthesis:
            return f.menu.Sintesi;
        case reactions::Family::Decomposition:
            return f.menu.Descom;
        case reactions::Family::Displacement:
            return f.menu.Despla;
        case reactions::Family::DoubleDisplacement:
            break;
    }
    return f.menu.DDespla;
}

// Walks the whole menu tree below m. A multiset keeps repeated names, so the caller can tell one
// item from two with the same name.
void CollectNames(const tk::MenuItem& m, std::multiset<std::string>& out) {
    for (auto& c : m.items) {
        out.insert(c->name);
        CollectNames(*c, out);
    }
}

// Reads the tables alone, without a window, so an incomplete entry shows up here by name before
// any run depends on it.
TEST(Descriptors, EveryReactionHasEveryPart) {
    // An empty catalogue would let every loop below pass without checking anything.
    ASSERT_FALSE(reactions::Catalogue().empty());
    std::set<std::string> codes;
    for (const reactions::Reaction& r : reactions::Catalogue()) {
        SCOPED_TRACE(r.code);
        // insert reports false in second when the code is already in the set.
        EXPECT_TRUE(codes.insert(r.code).second) << "a second entry of the code";
        EXPECT_NE(std::string(r.item), "");
        EXPECT_NE(std::string(r.caption), "");
        EXPECT_NE(r.setUp, nullptr);
        EXPECT_GT(r.size[0], 0);
        EXPECT_GE(r.legendSlots, 1);
        EXPECT_LE(r.legendSlots, 5);
        for (int i = 0; i < r.legendSlots; ++i) EXPECT_NE(r.legend[i].symbol, nullptr) << i;
        EXPECT_NE(std::string(r.title1), "");
        EXPECT_NE(std::string(r.explanation), "");
        EXPECT_NE(std::string(r.help), "");
        EXPECT_NE(std::string(r.spoken), "");
        EXPECT_NE(std::string(r.equation), "");

        const engine::Rules* rules = engine::RulesOf(r.code);
        // An ASSERT because rules is dereferenced next. It ends the whole test, so the reactions
        // after this one are not checked until its rules exist.
        ASSERT_NE(rules, nullptr) << "no engine rules";
        EXPECT_NE(rules->step, nullptr);
        EXPECT_NE(rules->event, nullptr);
        const engine::ReactionCounts& c = rules->counts;
        EXPECT_GE(c.nBoxes, 1);
        // The box number is an index into the window's txt controls and need not equal the
        // position b in the table. It must lie in 0 to 4 and be used once, or two counters would
        // write to the same control.
        std::set<int> boxes;
        // Declared outside the loop over boxes, so a species id has to be unique within the whole
        // reaction, not just within its box.
        std::set<std::string> ids;
        for (int b = 0; b < c.nBoxes; ++b) {
            const engine::BoxSpec& box = c.boxes[b];
            EXPECT_TRUE(boxes.insert(box.box).second) << "box " << box.box << " twice";
            EXPECT_GE(box.box, 0);
            EXPECT_LT(box.box, 5);
            EXPECT_NE(std::string(box.label), "") << "box " << box.box;
            for (int k = 0; k < box.nCounts; ++k) {
                EXPECT_NE(box.counts[k].value, nullptr) << "box " << box.box;
                EXPECT_TRUE(ids.insert(box.counts[k].id).second)
                    << "species id '" << box.counts[k].id << "' twice";
                EXPECT_NE(std::string(box.counts[k].id), "") << "box " << box.box;
            }
        }
        // The species the chart and the files show: identifiers apart from the labels.
        for (const engine::Species& s : engine::RecordedSpecies(r.code)) {
            EXPECT_NE(s.name, "");
            EXPECT_NE(s.id, s.name);
        }
    }
    // And no engine rules without a reaction of the catalogue.
    for (const engine::Rules& rules : engine::AllRules())
        EXPECT_NE(reactions::Find(rules.code), nullptr) << rules.code;
    // The lookups in both directions would still succeed if a code had two sets of rules; with
    // unique catalogue codes, equal sizes rule that out.
    EXPECT_EQ(engine::AllRules().size(), reactions::Catalogue().size());
}

TEST(Descriptors, AnUnknownCodeIsNoReaction) {
    // Codes match exactly: the samples are an empty code, a change of case, a mere beginning and a
    // trailing blank.
    for (const char* code : {"", "feo", "Fe", "HgO "}) {
        EXPECT_EQ(engine::RulesOf(code), nullptr) << code;
        EXPECT_EQ(reactions::Find(code), nullptr) << code;
    }
    LoadedWindow w;
    // The command ignores an unknown code and leaves no reaction chosen.
    reactions::ReactionCommand(w.f, "HgO ");
    EXPECT_EQ(w.s.reactionCode, "");
}

TEST(Descriptors, EveryReactionRunsFromItsMenuItem) {
    // One window serves all the reactions in turn, so this also covers passing from each reaction
    // to the next.
    LoadedWindow w;
    window::Reaccions& f = w.f;
    std::multiset<std::string> names;
    CollectNames(f.menuBar, names);
    for (const reactions::Reaction& r : reactions::Catalogue()) {
        SCOPED_TRACE(r.code);
        EXPECT_EQ(names.count(r.item), 1u) << "menu item " << r.item;
        tk::MenuItem* item = reactions::MenuItemOf(f, r.code);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->caption, reactions::Text(r.caption));
        bool inFamily = false;
        // Compares addresses, and only among the direct children of the family menu: an item
        // nested deeper, or a namesake elsewhere, does not count.
        for (auto& i : FamilyMenu(f, r.family)->items) inFamily = inFamily || i.get() == item;
        EXPECT_TRUE(inFamily);

        // Returns to the initial situation first, so each reaction starts without the previous one
        // running.
        f.menu.AccionsInici->onClick();
        item->onClick();
        ASSERT_EQ(w.s.reactionCode, r.code);
        const engine::ReactionCounts& c = engine::RulesOf(r.code)->counts;
        for (int b = 0; b < c.nBoxes; ++b) {
            const engine::BoxSpec& box = c.boxes[b];
            EXPECT_TRUE(f.txt[box.box]->visible) << "txt" << box.box;
            // Only boxes flagged atStart must already show their label. rfind with position 0
            // tests that the text begins with it, whatever number follows.
            if (box.atStart) {
                // The label in the interface's language.
                EXPECT_EQ(f.txt[box.box]->text.rfind(engine::CounterLabel(box.label), 0), 0u)
                    << "txt" << box.box;
            }
        }
        // Its step moves the bodies and its events change the counts.
        const float x0 = w.s.posX[0], y0 = w.s.posY[0], z0 = w.s.posZ[0];
        // Copies the recorder's first row of counts now, before the ticks add to it, for
        // comparison by value with the latest row.
        std::vector<int16_t> start(w.s.recorder.first(),
                                   w.s.recorder.first() + w.s.recorder.values());
        // Ticks are called directly, with no timer or clock to advance. The run must be long
        // enough for at least one event, since a reaction that only moved its bodies would leave
        // the counts equal and fail below.
        for (int t = 0; t < 2000; ++t) engine::AnimationTick(f);
        // A change on one axis is enough, as a body may travel parallel to the others.
        EXPECT_TRUE(w.s.posX[0] != x0 || w.s.posY[0] != y0 || w.s.posZ[0] != z0);
        std::vector<int16_t> now(w.s.recorder.latest(),
                                 w.s.recorder.latest() + w.s.recorder.values());
        EXPECT_FALSE(start.empty());
        EXPECT_NE(now, start);
    }
}

// The pictures a reaction shows: its equation and its legend's pieces, in
// the ready folder the build generates them into.
TEST(Descriptors, EveryReactionHasItsPictures) {
    const QString models = QString(BRENOVA_APP_DIR) + "/Arxius_models/";
    // One picture stands for the whole generated set: if it is absent the test is skipped, not
    // failed, so a build without pictures still passes.
    if (!QFile::exists(models + "RT_Sinte.bmp")) GTEST_SKIP() << "pictures not generated";
    for (const reactions::Reaction& r : reactions::Catalogue()) {
        SCOPED_TRACE(r.code);
        // File names are built from the catalogue: the code FeO needs RT_FeO.bmp, and each legend
        // slot needs RI_ followed by its symbol.
        EXPECT_TRUE(QFile::exists(models + "RT_" + r.code + ".bmp"));
        for (int i = 0; i < r.legendSlots; ++i) {
            EXPECT_TRUE(QFile::exists(models + "RI_" + r.legend[i].symbol + ".bmp")) << i;
            // The charge picture is optional; a null pointer means the slot has none.
            if (r.legend[i].charge) {
                EXPECT_TRUE(QFile::exists(models + "RI_" + r.legend[i].charge + ".bmp")) << i;
            }
        }
    }
}

}  // namespace
