#pragma once
// The books of the running reaction, read from its counting table: the atoms
// of each element add up to what they were at the run start, and every counter
// box shows exactly its counter. Call through ASSERT_NO_FATAL_FAILURE.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Counting.h"
#include "engine/Events.h"
#include "engine/Texts.h"
#include "window/Reaccions.h"

inline void CheckBooks(const window::Reaccions& f) {
    const sim::SimulationState& s = f.sim;
    const std::string& code = s.reactionCode;
    const engine::ReactionCounts* c = engine::CountsOf(code);
    ASSERT_NE(c, nullptr) << "no counting table for '" << code << "'";

    // The recording's first counts are those of the run start.
    std::vector<int16_t> now(size_t(s.recorder.values()) + 1);
    ASSERT_EQ(engine::RecordedCounts(f, now.data()), s.recorder.values());
    const std::vector<engine::ElementCount> start = engine::ElementTotals(code, s.recorder.first());
    const std::vector<engine::ElementCount> atoms = engine::ElementTotals(code, now.data());
    ASSERT_EQ(atoms.size(), start.size());
    for (size_t e = 0; e < atoms.size(); ++e)
        ASSERT_EQ(atoms[e].atoms, start[e].atoms) << "atoms of " << atoms[e].symbol;

    // The labels in the interface's language, as the counter boxes write them.
    std::string t[5];
    for (int b = 0; b < c->nBoxes; ++b) {
        const engine::BoxSpec& box = c->boxes[b];
        if (box.nCounts == 1) {
            t[box.box] =
                engine::CounterText(engine::CounterLabel(box.label), box.counts[0].value(s));
        } else if (box.counts[1].value(s) > 0) {
            // A pair box stays empty until the run's first precipitation.
            t[box.box] = engine::PairText(engine::CounterLabel(box.label), box.counts[0].value(s),
                                          box.counts[1].value(s));
        }
    }
    for (int i = 0; i < 5; ++i) ASSERT_EQ(f.txt[i]->text, t[i]) << "txt" << i;
}
