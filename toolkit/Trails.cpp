/*
 * Stores each line's points as a ring inside two shared flat arrays, line n owning the perLine_
 * slots from n * perLine_. Opening or closing a line resets only its ring position and count, and
 * old coordinates stay until overwritten.
 */
#include "toolkit/Trails.h"

namespace tk {

Trails::Trails(int lines, int pointsPerLine)
    : perLine_(pointsPerLine),
      lines_(size_t(lines)),
      xs_(size_t(lines) * size_t(pointsPerLine)),
      ys_(size_t(lines) * size_t(pointsPerLine)) {}

int Trails::open(Rgb colour) {
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].open) continue;
        lines_[i] = Line{true, colour, 0, 0};
        ++version_;
        return int(i);
    }
    return -1;
}

void Trails::close(int line) {
    lines_[size_t(line)] = Line{};
    ++version_;
}

void Trails::clear() {
    for (Line& l : lines_) l = Line{};
    ++version_;
}

void Trails::add(int line, float x, float y) {
    Line& l = lines_[size_t(line)];
    if (!l.open) return;
    size_t at;
    if (l.count < perLine_) {
        at = size_t(line) * size_t(perLine_) + size_t((l.first + l.count) % perLine_);
        ++l.count;
    } else {
        // When full, the oldest slot is reused: with perLine_ 4 and first 3, slot 3 is overwritten
        // and first wraps to 0.
        at = size_t(line) * size_t(perLine_) + size_t(l.first);
        l.first = (l.first + 1) % perLine_;
    }
    xs_[at] = x;
    ys_[at] = y;
    ++version_;
}

}  // namespace tk
