// Walls, re-orientation, atom placement, projection and collisions: the pieces
// the reaction steps are built from.
#include "engine/Blocks.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Kinetics.h"
#include "toolkit/Services.h"
#include "window/Reaccions.h"

namespace engine {

namespace {

// One axis of the wall step: reverse at a bound (tested before the move), move, clamp.
void wallAxis(sim::SimulationState& s, sim::f32& p, sim::f32& v, sim::f32 lo, sim::f32 hi,
              bool trackBounce) {
    if (lo >= p) {
        v = -v;
        if (trackBounce) s.bounced = sim::True;
    }
    if (!(hi > p)) {
        v = -v;
        if (trackBounce) s.bounced = sim::True;
    }
    p = p + v;
    if (lo > p) p = lo;
    if (!(hi >= p)) p = hi;
}

}  // namespace

void WallStep(sim::SimulationState& s, const sim::i16& m, const sim::f32& lowX,
              const sim::f32& highX, const sim::f32& lowY, const sim::f32& highY,
              const sim::f32& lowZ, const sim::f32& highZ, bool trackBounce) {
    const double ix = s.boxLeftInset, iy = s.boxTopInset;
    wallAxis(s, s.posX[m], s.velX[m], sim::f32(ix + lowX), sim::f32(ix + s.boxWidth - highX),
             trackBounce);
    wallAxis(s, s.posY[m], s.velY[m], sim::f32(iy + lowY), sim::f32(iy + s.boxHeight - highY),
             trackBounce);
    wallAxis(s, s.posZ[m], s.velZ[m], lowZ, sim::f32(double(s.boxDepth) - highZ), trackBounce);
}

void Reorient(sim::SimulationState& s, const sim::i16& m) {
    s.axisAngle1[m] = tk::random().next() * 181;
    SetAxisDirection(s, m, s.axisAngle1[m]);
}

void PlaceAtomPair(sim::SimulationState& s, const sim::i16& m, AtomKind kind1, const sim::i16& i1,
                   AtomKind kind2, const sim::i16& i2, const sim::f32& lead, const sim::f32& span) {
    const sim::f32 k = s.bondFactor;
    // The axis has its y component counted upwards.
    const sim::f32 ux = s.dirCosX[m], uy = -s.dirCosY[m], uz = s.dirCosZ[m];
    sim::AtomTables& first = s.atoms[kind1];
    sim::AtomTables& second = s.atoms[kind2];
    const sim::f32 x1 = s.posX[m] - lead * k * ux;
    const sim::f32 y1 = s.posY[m] - lead * k * uy;
    const sim::f32 z1 = s.posZ[m] - lead * k * uz;
    first.x[i1] = x1;
    first.y[i1] = y1;
    first.z[i1] = z1;
    second.x[i2] = x1 + span * k * ux;
    second.y[i2] = y1 + span * k * uy;
    second.z[i2] = z1 + span * k * uz;
}

void ProjectAtom(window::Reaccions& f, AtomKind kind, const sim::i16& i, const sim::f32& r,
                 const sim::f32& e) {
    sim::SimulationState& s = f.sim;
    sim::AtomTables& t = s.atoms[kind];
    // The projection's angle is the run's: its cosine and sine are worked out
    // again only when it changes.
    static double angle = 0, cosine = 1, sine = 0;
    if (double(s.obliqueAngle) != angle) {
        angle = double(s.obliqueAngle);
        cosine = std::cos(angle);
        sine = std::sin(angle);
    }
    // Depth fraction: 0 at the front face, 1 where the centre meets the back.
    const sim::f32 depth = t.z[i] / (s.boxDepth - e) * s.obliqueLength;
    const sim::f32 left = sim::f32(depth * cosine + double(t.x[i] - r));
    const sim::f32 top = sim::f32(double(t.y[i] - r + s.backDy) - depth * sine);
    t.left[i] = left;
    t.top[i] = top;
    f.atomShapes(kind)[i].move(left, top);
}

void PairDistance(sim::SimulationState& s, const sim::i16& a, const sim::i16& b) {
    const double dy = s.posY[b] - s.posY[a];
    const double dx = s.posX[b] - s.posX[a];
    const double dz = s.posZ[b] - s.posZ[a];
    s.pairDistance = sim::f32(std::sqrt(dy * dy + dx * dx + dz * dz));
}

bool Meets(sim::SimulationState& s, const sim::i16& a, const sim::i16& b, float limit,
           float reach) {
    const sim::f32 ratio = s.contactRatio;
    if (ratio > 0 && ratio <= limit) return true;
    if (!(s.speedScale > 1) || !(ratio > 0)) return false;
    // Farther than two top speeds beyond reach they cannot meet in a tick.
    const double within = double(limit) * reach;
    if (double(ratio) * reach > within + 2.0 * TopSpeed(s)) return false;
    const bool aStill = s.isSolidBall[a] == sim::True, bStill = s.isSolidBall[b] == sim::True;
    const double rx = double(s.posX[b]) - s.posX[a], ry = double(s.posY[b]) - s.posY[a],
                 rz = double(s.posZ[b]) - s.posZ[a];
    const double wx = (bStill ? 0.0 : s.velX[b]) - (aStill ? 0.0 : s.velX[a]);
    const double wy = (bStill ? 0.0 : s.velY[b]) - (aStill ? 0.0 : s.velY[a]);
    const double wz = (bStill ? 0.0 : s.velZ[b]) - (aStill ? 0.0 : s.velZ[a]);
    const double rw = rx * wx + ry * wy + rz * wz, ww = wx * wx + wy * wy + wz * wz;
    if (!(rw < 0)) return false;  // parting, or standing
    const double t = std::min(1.0, -rw / ww);
    const double cx = rx + wx * t, cy = ry + wy * t, cz = rz + wz * t;
    if (cx * cx + cy * cy + cz * cz > within * within) return false;
    // Still within reach at the tick's end, the next tick's test finds them.
    const double ex = rx + wx, ey = ry + wy, ez = rz + wz;
    if (ex * ex + ey * ey + ez * ez <= within * within) return false;
    if (ratio > 1) s.contactRatio = 1;
    return true;
}

float TopSpeed(const sim::SimulationState& s) {
    return 100 * s.diameterRatio / 58 * s.speedScale * s.speedFactor;
}

void CollisionWithSolid(sim::SimulationState& s, const sim::i16& i, const sim::i16& j) {
    // A ball of the solid does not move: the mover turns back.
    if (s.isSolidBall[j] == sim::True) {
        s.velX[i] = -s.velX[i];
        s.velY[i] = -s.velY[i];
        s.velZ[i] = -s.velZ[i];
        return;
    }
    CollisionResponse(s, i, j);
}

void CollisionResponse(sim::SimulationState& s, const sim::i16& i, const sim::i16& j) {
    // Equal masses, head-on: the velocities are exchanged and i is pushed out
    // along the line from j to the contact distance.
    const sim::f32 ratio = s.contactRatio;
    std::swap(s.velX[i], s.velX[j]);
    s.posX[i] = s.posX[j] - (s.posX[j] - s.posX[i]) / ratio;
    std::swap(s.velY[i], s.velY[j]);
    s.posY[i] = s.posY[j] - (s.posY[j] - s.posY[i]) / ratio;
    std::swap(s.velZ[i], s.velZ[j]);
    s.posZ[i] = s.posZ[j] - (s.posZ[j] - s.posZ[i]) / ratio;
    SetAxisDirection(s, i, s.axisAngle1[i] - 90);
    SetAxisDirection(s, j, s.axisAngle1[j] - 90);
}

}  // namespace engine
