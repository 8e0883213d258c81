// What the user can do to a running simulation: freeze it, step it while
// frozen, mark particles and change its pace.
#include "engine/Interaction.h"

#include <cmath>

#include "engine/Counting.h"
#include "engine/Numeric.h"
#include "engine/Rules.h"
#include "engine/Tick.h"
#include "engine/Traces.h"
#include "toolkit/Language.h"
#include "window/Reaccions.h"

namespace engine {

void FreezeCommand(window::Reaccions& f) {
    if (f.tmrRellotge.enabled()) {
        f.tmrRellotge.setEnabled(false);
        f.menu.AccionsCongelar->caption =
            tk::translate("engine::Interaction", "Descongelar Imatge");
    } else {
        f.tmrRellotge.setEnabled(true);
        f.menu.AccionsCongelar->caption = tk::translate("engine::Interaction", "Congelar Imatge");
    }
    f.menu.AccionsAvancar->enabled = !f.tmrRellotge.enabled();
    f.showTimeControls();
    ShowPace(f);
}

void StepCommand(window::Reaccions& f) {
    if (f.tmrRellotge.enabled()) return;
    AnimationTick(f);
}

void MarkingCommand(window::Reaccions& f) {
    if (f.markingOn) {
        f.markingOn = sim::False;
        f.menu.AccionsMarcar->checked = false;
    } else {
        f.markingOn = sim::True;
        f.menu.AccionsMarcar->checked = true;
    }
    TracesHint(f);
}

namespace {

struct KindHit {
    tk::ControlArray<tk::Shape>& shapes;
    const sim::F& left;
    const sim::F& top;
    const sim::F& radius;
    sim::i16 count;
};

// The first member of a kind whose square around the circle holds (x, y), or -1.
// Members that no longer exist are skipped: the count of a kind the current
// reaction does not use may still be an earlier reaction's.
int firstHit(const KindHit& k, float x, float y) {
    const sim::f32 r = k.radius[0];
    for (sim::i16 i = 0; i < k.count; ++i) {
        if (!k.shapes.exists(i)) continue;
        const sim::f32 dx = sim::f32(double(x) - k.left[i] - r);
        const sim::f32 dy = sim::f32(double(y) - k.top[i] - r);
        if (std::fabs(dx) <= r && std::fabs(dy) <= r) return i;
    }
    return -1;
}

}  // namespace

tk::Rgb MarkColour(const window::Reaccions& f) {
    const Rules* r = RulesOf(f.sim.reactionCode);
    const bool gas = r && !r->solution;
    return gas ? tk::Rgb(0, 255, 0) : tk::Rgb(255, 255, 0);
}

void CajaMouseDown(window::Reaccions& f, tk::MouseButton, int, float x, float y) {
    if (!f.markingOn) return;
    const sim::SimulationState& s = f.sim;
    const tk::Rgb mark = MarkColour(f);
    // One click can toggle one member of each kind.
    for (int kind = 0; kind < sim::AtomKinds; ++kind) {
        const sim::AtomTables& t = s.atoms.kinds[kind];
        const KindHit k{f.atomShapes(sim::AtomKind(kind)), t.left, t.top, t.radius,
                        sim::AtomCount(s, sim::AtomKind(kind))};
        const int i = firstHit(k, x, y);
        if (i < 0) continue;
        tk::Shape& shape = k.shapes[i];
        if (shape.borderColor == mark) {
            shape.borderColor = s.colorBorder;
            shape.borderWidth = 1;
        } else {
            shape.borderColor = mark;
            shape.borderWidth = sim::CInt(2 * double(s.diameterRatio));
        }
    }
    TracesHint(f);
}

void SpeedBarCommand(window::Reaccions& f) {
    const bool shown = !f.menu.EinesVel->checked;
    f.showSpeedBar(shown);
    f.menu.EinesVel->checked = shown;
}

void SpeedChanged(window::Reaccions& f) {
    f.tmrRellotge.setInterval(f.VScrollVel->value);
}

}  // namespace engine
