// Speeds from the urn, random axes, and the mixing of velocities between bodies.
#include "engine/Kinetics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/Numeric.h"
#include "toolkit/AxisOrder.h"
#include "toolkit/Services.h"

namespace engine {

namespace {
// Turns degrees into radians for the cosines in SetAxisDirection.
constexpr double kPi = 3.14159265358979;
}  // namespace

namespace {

// The urn's five bands, filled from both ends at once: the low values from
// cell 0 up, the high values from cell 499 down, giving a bell of 10..100.
template <class Put>
void FillBands(Put put) {
    // Bands of 10, 20, 40, 80 and 100 cells add up to 250, so the two ends meet in the middle and
    // all 500 cells are filled.
    const double lengths[5] = {500 / 50.0, 500 / 25.0, 500 / 12.5, 500 / 6.25, 500 / 5.0};
    const sim::i16 lowValues[5] = {10, 20, 30, 40, 50};
    const sim::i16 highValues[5] = {100, 90, 80, 70, 60};
    sim::i16 i = 0;
    for (int band = 0; band < 5; ++band) {
        // i runs on from band to band: the second starts at 10 and ends at 10 + 20 - 1 = 29.
        const sim::i16 last = sim::CInt(i + lengths[band] - 1);
        for (; i <= last; ++i) {
            put(i, lowValues[band]);
            put(sim::i16(499 - i), highValues[band]);
        }
    }
}

}  // namespace

// Also restores the cells that DrawSpeed has set to zero.
void FillSpeedUrn(sim::SimulationState& s) {
    FillBands([&s](sim::i16 cell, sim::i16 value) { s.speedUrn[cell] = value; });
}

// Worked out on the first call and then kept, from the same bands that fill the urn: 1693000 / 500
// = 3386.
double UrnMeanSquare() {
    static const double mean = [] {
        double sum = 0;
        int cells = 0;
        FillBands([&](sim::i16, sim::i16 value) {
            sum += double(value) * value;
            ++cells;
        });
        return sum / cells;
    }();
    return mean;
}

// Draws from a full table of its own, so s.speedUrn is neither read nor used up.
void RedrawSpeed(sim::SimulationState& s, const sim::i16& m) {
    static const auto cells = [] {
        std::array<sim::i16, 500> c{};
        FillBands([&c](sim::i16 cell, sim::i16 value) { c[size_t(cell)] = value; });
        return c;
    }();
    // The minimum holds the index at 499 should the product round up to 500.
    const sim::i16 u = cells[size_t(std::min(499, int(sim::Int(tk::random().next() * 500))))];
    const double speed = double(u) * s.diameterRatio / 58 * s.speedScale * s.speedFactor;
    const double vx = s.velX[m], vy = s.velY[m], vz = s.velZ[m];
    const double now = std::sqrt(vx * vx + vy * vy + vz * vz);
    // A body at rest has no direction to keep, and the division below would fail; the negated test
    // turns NaN away too.
    if (!(now > 0)) return;
    const double k = speed / now;
    s.velX[m] = sim::f32(vx * k);
    s.velY[m] = sim::f32(vy * k);
    s.velZ[m] = sim::f32(vz * k);
}

void SetAxisDirection(sim::SimulationState& s, const sim::i16& m, const sim::f32& angle1) {
    const sim::f32 a = angle1;  // angle1 may be a cell of the molecule written below
    s.dirAngle1 = a;
    // The second angle is limited so that the two squared cosines cannot exceed 1 together. For a
    // = 60 or a = 120 the range is 30 to 150, where the second square is at most 0.75 and the
    // first is 0.25.
    if (a > 90) {
        s.dirAngle2Low = a - 90;
        s.dirAngle2High = 270 - a;
    } else {
        s.dirAngle2Low = 90 - a;
        s.dirAngle2High = a + 90;
    }
    s.dirAngle2 = s.dirAngle2Low + (s.dirAngle2High - s.dirAngle2Low) * tk::random().next();
    s.dirCos1 = sim::f32(std::cos(double(s.dirAngle1) * kPi / 180));
    s.dirCos2 = sim::f32(std::cos(double(s.dirAngle2) * kPi / 180));
    const sim::f32 q = sim::f32(1 - double(s.dirCos1) * s.dirCos1 - double(s.dirCos2) * s.dirCos2);
    s.dirCos3 = q > 0 ? sim::f32(std::sqrt(double(q))) : 1.0f;
    s.dirCosX[m] = s.dirCos1;
    s.dirCosY[m] = s.dirCos2;
    s.dirCosZ[m] = s.dirCos3;
    s.axisAngle1[m] = s.dirAngle1;
    s.axisAngle2[m] = s.dirAngle2;
}

void DrawSpeed(sim::SimulationState& s, const sim::i16& m) {
    SetAxisDirection(s, m, tk::random().next() * 181);

    // Draw without replacement; an emptied urn gives up after 1000 tries.
    s.urnDraws = 0;
    sim::i16 k = 0, u = 0;
    do {
        k = sim::Int(tk::random().next() * 500);
        s.urnDraws += 1;
        u = s.speedUrn[k];
    } while (u == 0 && s.urnDraws < 1000);
    // When the search gave up, u is 0 and so is the speed.
    const sim::f32 speed = u * s.diameterRatio / 58 * s.speedScale;
    // Zero marks the cell as drawn, so later draws pass over it until FillSpeedUrn runs again.
    s.speedUrn[k] = 0;

    // The velocity takes the axis cosines in one of their six orders.
    const tk::Axes v = tk::DrawAxisOrder(s.dirCos1, s.dirCos2, s.dirCos3);
    s.velX[m] = speed * s.speedFactor * v.x;
    s.velY[m] = speed * s.speedFactor * v.y;
    s.velZ[m] = speed * s.speedFactor * v.z;
}

void ShuffleList(sim::SimulationState& s, const sim::i16& n) {
    tk::random().reseedFromClock();
    for (sim::i16 i = 0; i < n; ++i) s.shuffledList[i] = s.orderList[i];
    // From the end: position n-1-i swaps with a random position 0..n-1-i.
    for (sim::i16 i = 0; i < n; ++i) {
        const float u = tk::random().next();
        // With n = 4, i = 0 and u = 0.5, j is 2, and positions 3 and 2 change places.
        const sim::i16 j = sim::Int(float(n - i) * u);
        std::swap(s.shuffledList[n - 1 - i], s.shuffledList[j]);
    }
}

// Velocities are only permuted among the bodies, so the sum of their squares stays the same. Both
// orderList and shuffledList are overwritten.
void MixVelocities(sim::SimulationState& s) {
    const sim::i16 n = s.nMolecules;
    for (sim::i16 i = 0; i < n; ++i) s.orderList[i] = i;
    ShuffleList(s, n);
    // Everything is saved before anything is written, or a body could take a velocity already
    // replaced.
    for (sim::i16 i = 0; i < n; ++i) {
        const sim::i16 j = s.orderList[i];
        s.savedVelX[j] = s.velX[j];
        s.savedVelY[j] = s.velY[j];
        s.savedVelZ[j] = s.velZ[j];
    }
    for (sim::i16 i = 0; i < n; ++i) {
        const sim::i16 j = s.orderList[i], k = s.shuffledList[i];
        s.velX[j] = s.savedVelX[k];
        s.velY[j] = s.savedVelY[k];
        s.velZ[j] = s.savedVelZ[k];
    }
}

}  // namespace engine
