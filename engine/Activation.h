#pragma once
// The temperature of a run and the activation energy of its encounters. Off
// and at 298 K they change nothing: today's rule alone decides what reacts.
#include "window/SimulationState.h"

namespace window {
class Reaccions;
}

namespace engine {

constexpr float kAmbientKelvin = 298;
// The gas constant in kJ/(mol·K): energies per mole of encounters.
constexpr double kGasConstant = 8.314462618e-3;
// The catalyst lowers the activation energy by this share of it.
constexpr double kCatalystShare = 0.5;

// Sets the run's temperature and the factor of every speed drawn afterwards,
// sqrt(T / 298 K): the mean kinetic energy grows as T.
void SetTemperature(sim::SimulationState& s, float kelvin);

// kT of the model at the run's temperature, in its units (unit masses,
// speeds in twips a tick): a third of the mean square speed of a full urn.
double ThermalEnergy(const sim::SimulationState& s);
// The run's activation energy in kJ/mol: the reaction's, lowered by the
// catalyst; 0 with the option off or for a code without rules.
double ActivationKJ(const sim::SimulationState& s);
// The same in the model's units: RT at 298 K stands for kT at 298 K.
double ActivationThreshold(const sim::SimulationState& s);

// Kinetic energy of two unit masses along the line of their centres, while
// they approach (zero as they part): a quarter of the square of the speed
// at which their distance shrinks.
double PairEnergy(const sim::SimulationState& s, const sim::i16& a, const sim::i16& b);
// Kinetic energy of body a towards the floor below it (zero moving up).
double FloorEnergy(const sim::SimulationState& s, const sim::i16& a);

// Whether an encounter that today's rule makes react has the energy to; it is
// counted as reacted or turned back. Always true with the option off.
bool Activated(sim::SimulationState& s, double energy);

// The kinetic energies of the bodies in play now (unit masses: half the
// square of the speed), for a histogram: kBins bins from 0 to the top
// speed's energy at the hottest level (the last bin takes any above), so
// that runs at every temperature share one axis; the threshold Ea, the share
// of bodies at or above it, and the encounters reacted and turned back.
struct EnergyHistogram {
    static constexpr int kBins = 20;
    double binWidth = 0;
    int counts[kBins] = {};
    int bodies = 0;
    double threshold = 0, shareAbove = 0;
    int32_t reacted = 0, turnedBack = 0;
};
void MeasureEnergies(const sim::SimulationState& s, EnergyHistogram& out);

// The share of the oxide's releases per tick with the activation energy:
// one try a tick that succeeds by exp(-Ea / RT).
double ReleasesPerTick(const sim::SimulationState& s);

}  // namespace engine
