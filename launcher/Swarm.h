#pragma once
// A swarm of circles bouncing in a box seen in oblique perspective: the
// positions, velocities and projected places that both launcher windows keep,
// with the placing, aiming, collision and wall rules they share.
#include "engine/Numeric.h"
#include "window/Table.h"

namespace quilmara {

// Per-body tables hold indexes 0..400.
constexpr int SwarmCells = 401;

struct Swarm {
    using Cells = sim::Table<float, SwarmCells>;

    float boxWidth = 0, boxHeight = 0, boxDepth = 0;
    // Diameter of every body, and also the length of every velocity per tick.
    float diameter = 0;
    // Screen offset of the back face, with the projection length and angle it gives.
    float backDx = 0, backDy = 0, obliqueLength = 0, obliqueAngle = 0;
    Cells x{"x"}, y{"y"}, z{"z"}, vx{"vx"}, vy{"vy"}, vz{"vz"}, left{"left"}, top{"top"};

    void setBackOffsets(float dx, float dy);
    // Draws a place for body i clear of bodies 0..i-1; after nine failed tries
    // the last place drawn stands.
    void place(sim::i16 i);
    // Draws a direction (reseeding first) and gives body i a velocity of one diameter.
    void aim(sim::i16 i);
    // Collision response of body p with every body after it, up to n - 1.
    void collide(sim::i16 p, sim::i16 n);
    // Reflects body i at the walls, moves it one tick and keeps it inside;
    // each axis runs from its lower limit to the box side less one diameter.
    void step(sim::i16 i, float lowX, float lowY, float lowZ);
    // Depth of body i as a fraction of the depth it can travel (0 front, 1 back).
    float depthFraction(sim::i16 i) const { return z[i] / (boxDepth - diameter); }
    // Oblique projection of body i into left and top.
    void project(sim::i16 i);
};

}  // namespace quilmara
