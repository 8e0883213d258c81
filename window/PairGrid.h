#pragma once
// The spatial index of the gas steps' pair tests: a uniform grid of cells over
// the container, each body filed under the cell of its centre, so that a body
// is measured only against the bodies of the cells around it instead of
// against every body. Fixed storage, held with the state, so that building
// it every tick and filing a body again after it moved allocate nothing.
#include <cstdint>

namespace sim {

// A set of body indexes 0..511, visited in ascending order.
class BodySet {
  public:
    static constexpr int kBodies = 512;
    void clear() {
        for (uint64_t& w : words_) w = 0;
    }
    void add(int i) { words_[i >> 6] |= uint64_t(1) << (i & 63); }
    bool has(int i) const { return (words_[i >> 6] >> (i & 63)) & 1; }
    // The first index of the set at or above `from`, or kBodies if none.
    int next(int from) const {
        if (from >= kBodies) return kBodies;
        int w = from >> 6;
        uint64_t bits = words_[w] & (~uint64_t(0) << (from & 63));
        while (bits == 0) {
            if (++w == kWords) return kBodies;
            bits = words_[w];
        }
        return (w << 6) + __builtin_ctzll(bits);
    }

  private:
    static constexpr int kWords = kBodies / 64;
    uint64_t words_[kWords] = {};
};

class PairGrid {
  public:
    static constexpr int kMaxCells = 65536;
    static constexpr int kMaxBodies = BodySet::kBodies;
    static_assert(kMaxBodies <= INT16_MAX, "a body index is kept in 16 bits");

    PairGrid();

    // Lays cells at least `cell` wide over the box from (x0, y0, z0) of the
    // sizes given (wider where the box would need more than kMaxCells) and
    // files bodies 0..n-1 at the centres x, y, z. A centre outside the box
    // is filed under the nearest cell, which a search reaching past the box
    // still visits.
    void build(const float* x, const float* y, const float* z, int n, float x0, float y0, float z0,
               float width, float height, float depth, float cell);
    // Files body i again, at its centre now.
    void move(int i, float x, float y, float z);
    // Adds to `out` every body whose centre lies within `reach` of (x, y, z)
    // along each axis, from the cells that the cube of that reach touches.
    void near(float x, float y, float z, float reach, BodySet& out) const;

    // Built for the tick under way and kept to the bodies' centres.
    bool live() const { return live_; }
    void retire() { live_ = false; }
    float cellSize() const { return cell_; }

    // Every pair measured, as without the grid: the reference the grid's
    // passes are checked against.
    bool exhaustive = false;

    // Scratch of the pass that built the grid, for its own use: the largest
    // extent a body may have in it, and the highest bodies that its tests
    // by state still admit (lowered as states rise during the tick).
    float widest = 0;
    int16_t top[2] = {-1, -1};

  private:
    int axisCell(float v, float origin, int cells) const {
        const float t = (v - origin) * perCell_;
        // Written so that a centre that is not a number goes to the first cell.
        if (!(t >= 1)) return 0;
        if (!(t < float(cells))) return cells - 1;
        return int(t);
    }
    int cellOf(float x, float y, float z) const {
        return (axisCell(z, z0_, nz_) * ny_ + axisCell(y, y0_, ny_)) * nx_ + axisCell(x, x0_, nx_);
    }

    const float* x_ = nullptr;
    const float* y_ = nullptr;
    const float* z_ = nullptr;
    float x0_ = 0, y0_ = 0, z0_ = 0, cell_ = 1, perCell_ = 1;
    int nx_ = 1, ny_ = 1, nz_ = 1;
    int bodies_ = 0;  // bodies filed
    bool live_ = false;
    int16_t head_[kMaxCells];     // the first body of a cell, -1 for none
    int16_t next_[kMaxBodies];    // the next body of the same cell
    int32_t cellOf_[kMaxBodies];  // where each body is filed
};

}  // namespace sim
