#pragma once
// Speeds, axes and the mixing of velocities. Random numbers come from tk::random().
#include "window/SimulationState.h"

namespace engine {

void FillSpeedUrn(sim::SimulationState& s);
void SetAxisDirection(sim::SimulationState& s, const sim::i16& m, const sim::f32& angle1);
void DrawSpeed(sim::SimulationState& s, const sim::i16& m);
void MixVelocities(sim::SimulationState& s);
void ShuffleList(sim::SimulationState& s, const sim::i16& n);

}  // namespace engine
