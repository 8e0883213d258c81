/*
 * Gives marked particles trail lines; a particle counts as marked while its shape's border has the
 * mark colour. `traceOwners`, indexed by line number, ties an open line in `traces` to an atom
 * kind and index, so the two must change together. A tick closes lines whose particle is no longer
 * marked, opens lines for newly marked ones, then extends the open lines.
 */
#include "engine/Traces.h"

#include "engine/Interaction.h"
#include "window/Reaccions.h"

namespace engine {

namespace {

tk::ControlArray<tk::Shape>& Kind(window::Reaccions& f, int kind) {
    return f.atomShapes(sim::AtomKind(kind));
}

sim::i16 Count(const window::Reaccions& f, int kind) {
    return sim::AtomCount(f.sim, sim::AtomKind(kind));
}

// The shape a line follows, if it still exists and is marked.
tk::Shape* Followed(window::Reaccions& f, int line, tk::Rgb mark) {
    const window::Reaccions::TraceOwner& o = f.traceOwners[line];
    // A negative kind means the line has no owner and must be ruled out before it serves as an
    // index.
    if (o.kind < 0 || o.member >= Count(f, o.kind)) return nullptr;
    tk::ControlArray<tk::Shape>& shapes = Kind(f, o.kind);
    if (!shapes.exists(o.member)) return nullptr;
    tk::Shape& s = shapes[o.member];
    return s.borderColor == mark ? &s : nullptr;
}

bool HasLine(const window::Reaccions& f, int kind, int member) {
    for (const window::Reaccions::TraceOwner& o : f.traceOwners)
        if (o.kind == kind && o.member == member) return true;
    return false;
}

}  // namespace

void TracesCommand(window::Reaccions& f) {
    f.tracesOn = f.tracesOn ? sim::False : sim::True;
    f.menu.AccionsTrajectories->checked = f.tracesOn != 0;
    // TraceTick returns at once while traces are off, so lines left here would stay frozen.
    if (!f.tracesOn) ClearTraces(f);
    TracesHint(f);
}

// Leaves `tracesOn` as it is: while on, the next tick opens new lines for particles still marked.
void ClearTraces(window::Reaccions& f) {
    f.traces.clear();
    for (window::Reaccions::TraceOwner& o : f.traceOwners) o = {};
    TracesHint(f);
}

void TracesHint(window::Reaccions& f) {
    bool marked = false;
    if (f.tracesOn && !f.sim.reactionCode.empty()) {
        const tk::Rgb mark = MarkColour(f);
        for (int kind = 0; kind < sim::AtomKinds; ++kind)
            Kind(f, kind).forEach(
                [&](const tk::Shape& s) { marked = marked || s.borderColor == mark; });
    }
    f.lblEstat->visible = f.tracesOn && !f.sim.reactionCode.empty() && !marked;
    f.lblEstat->setCaption(
        f.markingOn ? "Mostrar trajectòries: feu clic sobre una partícula per marcar-la i "
                      "veure'n el camí."
                    : "Mostrar trajectòries: activeu Accions > Marcar/Desmarcar partícules i feu "
                      "clic sobre una partícula per veure'n el camí.");
}

void TraceTick(window::Reaccions& f) {
    if (!f.tracesOn) return;
    const tk::Rgb mark = MarkColour(f);
    tk::Trails& t = f.traces;
    // A particle unmarked or gone loses its line.
    for (int line = 0; line < t.lines(); ++line) {
        // Closing comes before opening, so that a line given up here can serve a newly marked
        // particle in the same tick.
        if (!t.isOpen(line) || Followed(f, line, mark)) continue;
        t.close(line);
        f.traceOwners[line] = {};
    }
    // A particle newly marked gets one, while there are lines to give.
    bool full = false;
    for (int kind = 0; kind < 4 && !full; ++kind) {
        tk::ControlArray<tk::Shape>& shapes = Kind(f, kind);
        for (sim::i16 i = 0; i < Count(f, kind) && !full; ++i) {
            if (!shapes.exists(i) || shapes[i].borderColor != mark || HasLine(f, kind, i)) continue;
            const int line = t.open(mark);
            // A negative number means no line was given; both loops stop, and the particles left
            // out are tried again next tick.
            full = line < 0;
            if (!full) f.traceOwners[line] = {kind, i};
        }
    }
    // Each line takes the centre of its circle as drawn.
    for (int line = 0; line < t.lines(); ++line) {
        if (!t.isOpen(line)) continue;
        const tk::Shape* s = Followed(f, line, mark);
        // A hidden shape adds no point but keeps its line. With left 10 and width 8, x is 14.
        if (s && s->visible) t.add(line, s->left + s->width / 2, s->top + s->height / 2);
    }
}

}  // namespace engine
