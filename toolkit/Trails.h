#pragma once
// Lines a picture box draws over its persistent drawing and beneath its
// controls, each through the latest points given to it. The storage is set
// aside once: adding a point drops the oldest when a line is full and never
// allocates.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/Color.h"

namespace tk {

class Trails {
  public:
    Trails(int lines, int pointsPerLine);

    int lines() const { return int(lines_.size()); }
    int capacity() const { return perLine_; }
    // A free line in this colour, or -1 when every line is in use.
    int open(Rgb colour);
    void close(int line);
    void clear();
    // Adds a point (twips of the box) to an open line.
    void add(int line, float x, float y);

    bool isOpen(int line) const { return lines_[size_t(line)].open; }
    Rgb colour(int line) const { return lines_[size_t(line)].colour; }
    int size(int line) const { return lines_[size_t(line)].count; }
    // Point k of a line, oldest first.
    float x(int line, int k) const { return xs_[index(line, k)]; }
    float y(int line, int k) const { return ys_[index(line, k)]; }
    // Changes with every change, so a view can tell when to draw again.
    uint64_t version() const { return version_; }

  private:
    struct Line {
        bool open = false;
        Rgb colour;
        int first = 0, count = 0;
    };
    size_t index(int line, int k) const {
        const Line& l = lines_[size_t(line)];
        return size_t(line) * size_t(perLine_) + size_t((l.first + k) % perLine_);
    }
    int perLine_;
    std::vector<Line> lines_;
    std::vector<float> xs_, ys_;
    uint64_t version_ = 0;
};

}  // namespace tk
