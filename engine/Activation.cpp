// Temperature and activation energy of a run.
#include "engine/Activation.h"

#include <algorithm>
#include <cmath>

#include "engine/Kinetics.h"
#include "engine/Rules.h"

namespace engine {

// Speeds already drawn are not rescaled here. At 373 K the factor is sqrt(373 / 298), about 1.12.
// The temperature must not be zero, because ActivationThreshold divides by it.
void SetTemperature(sim::SimulationState& s, float kelvin) {
    s.temperature = kelvin;
    // Exactly 1 at 298 K, so that the default runs keep every speed.
    s.speedScale = sim::f32(std::sqrt(double(kelvin) / double(kAmbientKelvin)));
}

double ThermalEnergy(const sim::SimulationState& s) {
    // A speed is an urn value u times diameterRatio / 58 times speedFactor.
    const double unit = double(s.diameterRatio) / 58 * double(s.speedFactor);
    // T / 298 is the square of speedScale, so it multiplies the mean square directly.
    return UrnMeanSquare() * unit * unit / 3 * double(s.temperature) / double(kAmbientKelvin);
}

double ActivationKJ(const sim::SimulationState& s) {
    if (!s.activationOn) return 0;
    const Rules* r = RulesOf(s.reactionCode);
    if (!r) return 0;
    double kj = r->activationKJ;
    return kj * (s.catalystOn ? 1 - kCatalystShare : 1);
}

double ActivationThreshold(const sim::SimulationState& s) {
    // Dividing the temperature back out keeps the threshold fixed while the bodies' energies grow
    // with heat. 50 kJ/mol gives 50 / 2.478, about 20.2 times kT at 298 K.
    const double kT298 = ThermalEnergy(s) * double(kAmbientKelvin) / double(s.temperature);
    return ActivationKJ(s) / (kGasConstant * double(kAmbientKelvin)) * kT298;
}

double PairEnergy(const sim::SimulationState& s, const sim::i16& a, const sim::i16& b) {
    const double dx = double(s.posX[b]) - s.posX[a], dy = double(s.posY[b]) - s.posY[a],
                 dz = double(s.posZ[b]) - s.posZ[a];
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Coincident centres have no line between them, and the division by d below needs d above
    // zero.
    if (!(d > 0)) return 0;
    const double closing =
        ((double(s.velX[a]) - s.velX[b]) * dx + (double(s.velY[a]) - s.velY[b]) * dy +
         (double(s.velZ[a]) - s.velZ[b]) * dz) /
        d;
    // Each unit mass carries half the closing speed c, so the two together hold c * c / 4. Speeds
    // of 6 and -6 head-on close at 12 and give 36.
    return closing > 0 ? closing * closing / 4 : 0;
}

double FloorEnergy(const sim::SimulationState& s, const sim::i16& a) {
    const double v = s.velY[a];  // y grows downwards
    return v > 0 ? v * v / 2 : 0;
}

// Each call with the option on adds to one of the two counters, so call it once per encounter.
bool Activated(sim::SimulationState& s, double energy) {
    if (!s.activationOn) return true;
    const bool enough = energy >= ActivationThreshold(s);
    if (enough)
        s.encountersReacted += 1;
    else
        s.encountersTurnedBack += 1;
    return enough;
}

void MeasureEnergies(const sim::SimulationState& s, EnergyHistogram& out) {
    out = EnergyHistogram{};
    const Rules* r = RulesOf(s.reactionCode);
    const double hottest = 373.0 / double(kAmbientKelvin);
    const double top = 100 * double(s.diameterRatio) / 58 * double(s.speedFactor);
    // Energy grows as T, so the 298 K top speed is squared first and then multiplied by the plain
    // temperature ratio.
    out.binWidth = top * top * hottest / 2 / EnergyHistogram::kBins;
    out.threshold = ActivationThreshold(s);
    out.reacted = s.encountersReacted;
    out.turnedBack = s.encountersTurnedBack;
    // A zero bin width must leave here, before the division that picks a bin.
    if (!r || !(out.binWidth > 0)) return;
    int above = 0;
    for (sim::i16 m = 0; m < s.nMolecules; ++m) {
        // Out of play: a molecule used up, a ball of a solid, a bubble or a precipitated ion.
        if (r->solution ? s.molDone[m] != 0 : s.molTable(m, 0) >= 2 || s.isSolidBall[m] != 0)
            continue;
        const double vx = s.velX[m], vy = s.velY[m], vz = s.velZ[m];
        const double e = (vx * vx + vy * vy + vz * vz) / 2;
        const int bin = std::min(EnergyHistogram::kBins - 1, int(e / out.binWidth));
        out.counts[bin] += 1;
        out.bodies += 1;
        // With the option off the threshold is 0 and every body would pass, hence the extra test.
        if (s.activationOn && e >= out.threshold) above += 1;
    }
    if (out.bodies > 0) out.shareAbove = double(above) / out.bodies;
}

double ReleasesPerTick(const sim::SimulationState& s) {
    // Without activation energy this is exp(0) = 1, so every try succeeds. 10 kJ/mol gives about
    // 0.018 at 298 K and 0.040 at 373 K.
    return std::exp(-ActivationKJ(s) / (kGasConstant * double(s.temperature)));
}

}  // namespace engine
