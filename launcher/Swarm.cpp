/*
 * Moves equal-sized bodies inside a box and works out where each is drawn. The box sides, diameter
 * and back offsets must be set first, since the other steps read them. Bodies are placed in index
 * order, because each is tested only against lower indexes. Projection reads the current position,
 * so it follows stepping and collisions.
 */
#include "launcher/Swarm.h"

#include <cmath>
#include <utility>

#include "toolkit/AxisOrder.h"
#include "toolkit/Services.h"

namespace quilmara {

namespace {
constexpr double Pi = 3.14159265358979;

// Bounces a coordinate between lo and hi: reverse at a wall, move, clamp.
void bounce(float& c, float& v, float lo, float hi) {
    // The test sees where the last move ended, so an overshoot turns round a tick later: with hi
    // 5744, 5700 at speed 256 stops at 5744, then goes to 5488.
    if (c <= lo) v = -v;
    if (c >= hi) v = -v;
    c += v;
    if (c < lo) c = lo;
    if (c > hi) c = hi;
}
}  // namespace

void Swarm::setBackOffsets(float dx, float dy) {
    backDx = dx;
    backDy = dy;
    obliqueLength = std::sqrt(dx * dx + dy * dy);
    obliqueAngle = std::atan(dy / dx);
}

void Swarm::place(sim::i16 i) {
    const float dd = diameter * diameter;
    int failures = 0;
    for (;;) {
        x[i] = sim::Int((boxWidth - diameter - 1) * tk::random().next());
        y[i] = sim::Int((boxHeight - diameter - 1) * tk::random().next());
        z[i] = sim::Int((boxDepth - diameter - 1) * tk::random().next());
        bool clear = true;
        for (sim::i16 j = 0; j < i && clear; ++j) {
            float dx = x[i] - x[j], dy = y[i] - y[j], dz = z[i] - z[j];
            if (dx * dx + dy * dy + dz * dz < dd) clear = false;
        }
        if (clear || ++failures >= 9) return;
    }
}

void Swarm::aim(sim::i16 i) {
    tk::random().reseedFromClock();
    float a1 = 180 * tk::random().next();
    // For a1 = 30 the second angle lies in 60 to 120, which keeps c1² + c2² within 1, apart from
    // rounding.
    float low, high;
    if (a1 > 90) {
        low = a1 - 90;
        high = 270 - a1;
    } else {
        low = 90 - a1;
        high = a1 + 90;
    }
    float a2 = low + (high - low) * tk::random().next();
    float c1 = float(std::cos(a1 * Pi / 180)), c2 = float(std::cos(a2 * Pi / 180));
    float rest = 1 - c1 * c1 - c2 * c2;
    float c3 = rest > 0 ? std::sqrt(rest) : 1;
    const float v = diameter;
    const tk::Axes c = tk::DrawAxisOrder(c1, c2, c3);
    vx[i] = v * c.x, vy[i] = v * c.y, vz[i] = v * c.z;
}

void Swarm::collide(sim::i16 p, sim::i16 n) {
    for (sim::i16 i = p + 1; i < n; ++i) {
        float dx = x[i] - x[p], dy = y[i] - y[p], dz = z[i] - z[p];
        float ratio = std::sqrt(dx * dx + dy * dy + dz * dz) / diameter;
        // Coincident centres have no line to separate along and would divide by zero below.
        if (!(ratio > 0 && ratio <= 1)) continue;
        // Exchange the velocities and put p one diameter away along the line of centres.
        std::swap(vx[i], vx[p]);
        // A gap of 128 with diameter 256 gives ratio 0.5, so p lands 256 from i; later bodies meet
        // p at its new place.
        x[p] = x[i] - (x[i] - x[p]) / ratio;
        std::swap(vy[i], vy[p]);
        y[p] = y[i] - (y[i] - y[p]) / ratio;
        std::swap(vz[i], vz[p]);
        z[p] = z[i] - (z[i] - z[p]) / ratio;
    }
}

void Swarm::step(sim::i16 i, float lowX, float lowY, float lowZ) {
    bounce(x[i], vx[i], lowX, boxWidth - diameter);
    bounce(y[i], vy[i], lowY, boxHeight - diameter);
    bounce(z[i], vz[i], lowZ, boxDepth - diameter);
}

void Swarm::project(sim::i16 i) {
    float f = depthFraction(i);
    // At the front (f = 0) a body is drawn backDy below its y; that shift shrinks as f grows.
    left[i] = f * obliqueLength * std::cos(obliqueAngle) + x[i];
    top[i] = y[i] + backDy - f * obliqueLength * std::sin(obliqueAngle);
}

}  // namespace quilmara
