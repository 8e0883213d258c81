// The reaction-event frame, the counter texts and the metal plate.
#include "engine/Events.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/Counting.h"
#include "engine/Rules.h"
#include "engine/Texts.h"
#include "window/Reaccions.h"

namespace engine {

void ReactionEvent(window::Reaccions& f, const sim::i16& p) {
    if (const Rules* r = RulesOf(f.sim.reactionCode)) r->event(f, p);
}

void LayoutPlate(window::Reaccions& f, const sim::i16& n, const sim::f32& s, const sim::f32& d) {
    sim::SimulationState& st = f.sim;
    // Rows lie 0.95 d apart in depth and the balls are drawn 0.95 d wide.
    for (sim::i16 j = 0; j < n; ++j) {
        for (sim::i16 i = 0; i < n; ++i) {
            const sim::i16 ball = sim::i16(i + n * j);
            st.plateX[ball] = i * s * d + st.latticeOriginX;
            st.plateY[ball] = st.latticeOriginY;
            st.plateZ[ball] = sim::f32(double(j * s * d) * 1.9 / 2 + st.latticeOriginZ);
            st.plateBallSize[ball] = sim::f32(double(d) * 1.9 / 2);
            const sim::f32 g = st.plateZ[ball] / (st.boxDepth - d) * st.obliqueLength;
            st.atoms[sim::AtomKind::B].left[ball] =
                sim::f32(g * std::cos(double(st.obliqueAngle)) + double(st.plateX[ball]));
            st.atoms[sim::AtomKind::B].top[ball] =
                sim::f32(double(st.plateY[ball]) - g * std::sin(double(st.obliqueAngle)));
            ShowPlateBall(f, ball);
        }
    }
}

void ShowPlateBall(window::Reaccions& f, const sim::i16& ball) {
    tk::Shape& shape = f.AtomB[ball];
    shape.height = f.sim.plateBallSize[ball];
    shape.width = f.sim.plateBallSize[ball];
    shape.left = f.sim.atoms[sim::AtomKind::B].left[ball];
    shape.top = f.sim.atoms[sim::AtomKind::B].top[ball];
    // Sent to the back as it is shown, so deeper rows end up behind nearer ones.
    shape.zOrder(1);
    shape.visible = true;
}

void SortList(sim::SimulationState& s, const sim::i16& n) {
    for (sim::i16 i = 0; i < n; ++i) s.shuffledList[i] = s.orderList[i];
    // Selection sort; the first of equal minima wins.
    for (sim::i16 i = 0; i < n - 1; ++i) {
        sim::i16 least = i;
        for (sim::i16 k = sim::i16(i + 1); k < n; ++k)
            if (s.shuffledList[k] < s.shuffledList[least]) least = k;
        if (least != i) std::swap(s.shuffledList[i], s.shuffledList[least]);
    }
}

std::string CounterText(const std::string& label, long value) {
    return label + window::Reaccions::numberText(value);
}

std::string PairText(const std::string& label, long first, long second) {
    return label + window::Reaccions::numberText(first) + " / " +
           window::Reaccions::numberText(second);
}

namespace {

// Rewrites a box in place, so that its text keeps its storage from tick to tick.
void writeCounter(tk::TextBox* box, const char* label, long value) {
    box->text.assign(label).append(window::Reaccions::numberText(value));
}

void writePair(tk::TextBox* box, const char* label, long first, long second) {
    box->text.assign(label)
        .append(window::Reaccions::numberText(first))
        .append(" / ")
        .append(window::Reaccions::numberText(second));
}

void writeBox(window::Reaccions& f, const BoxSpec& b) {
    tk::TextBox* box = f.txt[b.box];
    const char* label = CounterLabel(b.label);
    if (b.nCounts == 2)
        writePair(box, label, b.counts[0].value(f.sim), b.counts[1].value(f.sim));
    else
        writeCounter(box, label, b.counts[0].value(f.sim));
}

}  // namespace

void StartCounters(window::Reaccions& f) {
    PrepareRunTexts();
    const ReactionCounts* r = CountsOf(f.sim.reactionCode);
    if (!r) return;
    for (int i = 0; i < r->nBoxes; ++i) {
        const BoxSpec& b = r->boxes[i];
        // Room for the label and two numbers, so that no event's text allocates.
        f.txt[b.box]->text.reserve(std::string_view(CounterLabel(b.label)).size() + 32);
        if (b.atStart)
            writeBox(f, b);
        else
            f.txt[b.box]->text.clear();
    }
}

void WriteCounters(window::Reaccions& f) {
    const ReactionCounts* r = CountsOf(f.sim.reactionCode);
    if (!r) return;
    for (int i = 0; i < r->nBoxes; ++i)
        if (r->boxes[i].byEvents) writeBox(f, r->boxes[i]);
}

}  // namespace engine
