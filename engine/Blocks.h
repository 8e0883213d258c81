#pragma once
// The building blocks every reaction step is made of.
#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace engine {

using AtomKind = sim::AtomKind;

// Wall step of molecule m with the margins its centre keeps from the walls;
// sets `bounced` on a reversal when trackBounce is true.
void WallStep(sim::SimulationState& s, const sim::i16& m, const sim::f32& lowX,
              const sim::f32& highX, const sim::f32& lowY, const sim::f32& highY,
              const sim::f32& lowZ, const sim::f32& highZ, bool trackBounce = true);
// After a bounce: a new first angle and a new axis (the velocity is kept).
void Reorient(sim::SimulationState& s, const sim::i16& m);
// Places atom i1 of kind1 and atom i2 of kind2 of molecule m along its axis.
void PlaceAtomPair(sim::SimulationState& s, const sim::i16& m, AtomKind kind1, const sim::i16& i1,
                   AtomKind kind2, const sim::i16& i2, const sim::f32& lead, const sim::f32& span);
// Screen position of atom i of a kind (radius r, molecule extent e), and the shape's move.
void ProjectAtom(window::Reaccions& f, AtomKind kind, const sim::i16& i, const sim::f32& r,
                 const sim::f32& e);
// Centre distance of molecules a and b, stored in pairDistance.
void PairDistance(sim::SimulationState& s, const sim::i16& a, const sim::i16& b);
// Whether molecules a and b, at s.contactRatio of the distance `reach`, meet
// in this tick: today's test, a ratio in (0, limit]; above the ambient
// temperature, where the fastest speeds outrun that test, also when their
// centres would come within limit * reach during the tick and be past it at
// its end, so that no later test would find them (a ball of a solid stands
// still). A meeting found ahead sets contactRatio to at most 1, so the
// response does not pull the molecules together.
bool Meets(sim::SimulationState& s, const sim::i16& a, const sim::i16& b, float limit, float reach);
// The top speed the urn gives at the run's temperature, in twips a tick.
float TopSpeed(const sim::SimulationState& s);
// How much farther than contact a pair test must look for Meets: two top
// speeds above the ambient temperature, nothing at it.
inline float Sweep(const sim::SimulationState& s) {
    return s.speedScale > 1 ? 2 * TopSpeed(s) : 0.0f;
}
// Exchange of velocities and separation of molecule i from molecule j.
void CollisionResponse(sim::SimulationState& s, const sim::i16& i, const sim::i16& j);
// The same where j may be a ball of a solid that stands still (isSolidBall): then only i
// turns back.
void CollisionWithSolid(sim::SimulationState& s, const sim::i16& i, const sim::i16& j);

}  // namespace engine
