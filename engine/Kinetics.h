#pragma once
// Speeds, axes and the mixing of velocities. Random numbers come from tk::random().
#include "window/SimulationState.h"

namespace engine {

void FillSpeedUrn(sim::SimulationState& s);
// The mean of the squares of the values a full urn holds.
double UrnMeanSquare();
void SetAxisDirection(sim::SimulationState& s, const sim::i16& m, const sim::f32& angle1);
// The speed of body m becomes one of the full urn's, at random, times the
// run's temperature factor; its direction is kept.
void RedrawSpeed(sim::SimulationState& s, const sim::i16& m);
// A speed from the urn, times the run's temperature factor, on a random axis.
void DrawSpeed(sim::SimulationState& s, const sim::i16& m);
void MixVelocities(sim::SimulationState& s);
void ShuffleList(sim::SimulationState& s, const sim::i16& n);

}  // namespace engine
