/*
 * Files bodies in a uniform grid of cells and collects those near a point. Each cell is a singly
 * linked list: head_ gives its first body, next_ the following one, and -1 ends it. build lays out
 * and fills the grid, move refiles one body, and near walks the cells in reach. The grid keeps
 * pointers to the caller's coordinate arrays, so these must outlive its use.
 */
#include "window/PairGrid.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace sim {

PairGrid::PairGrid() {
    std::fill(std::begin(head_), std::end(head_), int16_t(-1));
    std::fill(std::begin(next_), std::end(next_), int16_t(-1));
    std::fill(std::begin(cellOf_), std::end(cellOf_), 0);
}

void PairGrid::build(const float* x, const float* y, const float* z, int n, float x0, float y0,
                     float z0, float width, float height, float depth, float cell) {
    // Empty the cells the last build used, not the whole grid.
    for (int i = 0; i < bodies_; ++i) head_[cellOf_[i]] = -1;
    x_ = x;
    y_ = y;
    z_ = z;
    x0_ = x0;
    y0_ = y0;
    z0_ = z0;
    const float extent[3] = {std::max(width, 1.0f), std::max(height, 1.0f), std::max(depth, 1.0f)};
    cell_ = std::isfinite(cell) && cell > 1 ? cell : 1;
    // The cap of 4096 keeps the cast to int in range. A box of 1000 a side with cell 10 asks for
    // 100 cells an axis, a million in all; four widenings give a cell of about 24.4 and 40 an
    // axis, 64000.
    auto count = [&](float e) { return std::max(1, int(std::min(e / cell_, 4096.0f))); };
    // Too many cells for the storage: wider cells, the same for every axis.
    while (int64_t(count(extent[0])) * count(extent[1]) * count(extent[2]) > kMaxCells)
        cell_ *= 1.25f;
    perCell_ = 1 / cell_;
    nx_ = count(extent[0]);
    ny_ = count(extent[1]);
    nz_ = count(extent[2]);
    bodies_ = std::clamp(n, 0, kMaxBodies);
    // Filed in descending order, so each cell lists its bodies in ascending order.
    for (int i = bodies_ - 1; i >= 0; --i) {
        const int c = cellOf(x[i], y[i], z[i]);
        cellOf_[i] = c;
        next_[i] = head_[c];
        head_[c] = int16_t(i);
    }
    live_ = true;
}

// The arguments decide the cell, but near measures against the arrays given to build, so these
// must hold the new centre too.
void PairGrid::move(int i, float x, float y, float z) {
    if (i < 0 || i >= bodies_) return;
    const int c = cellOf(x, y, z);
    const int old = cellOf_[i];
    if (c == old) return;
    int16_t* link = &head_[old];
    while (*link != i) link = &next_[*link];
    *link = next_[i];
    cellOf_[i] = c;
    next_[i] = head_[c];
    head_[c] = int16_t(i);
}

void PairGrid::near(float x, float y, float z, float reach, BodySet& out) const {
    // A negative or NaN reach counts as 0.
    if (!(reach >= 0)) reach = 0;
    const int x1 = axisCell(x - reach, x0_, nx_), x2 = axisCell(x + reach, x0_, nx_);
    const int y1 = axisCell(y - reach, y0_, ny_), y2 = axisCell(y + reach, y0_, ny_);
    const int z1 = axisCell(z - reach, z0_, nz_), z2 = axisCell(z + reach, z0_, nz_);
    for (int k = z1; k <= z2; ++k) {
        for (int j = y1; j <= y2; ++j) {
            const int row = (k * ny_ + j) * nx_;
            for (int i = x1; i <= x2; ++i) {
                for (int b = head_[row + i]; b >= 0; b = next_[b]) {
                    if (std::fabs(x_[b] - x) <= reach && std::fabs(y_[b] - y) <= reach &&
                        std::fabs(z_[b] - z) <= reach)
                        out.add(b);
                }
            }
        }
    }
}

}  // namespace sim
