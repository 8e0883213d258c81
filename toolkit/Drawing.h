#pragma once
// The persistent drawing of a picture box: an ordered list of lines and
// surface fills in twips, kept so that it can be drawn again at any device
// resolution. Fills run on the raster of the resolution being drawn.
#include <QImage>
#include <cstdint>
#include <vector>

#include "toolkit/Color.h"

namespace tk {

class Drawing {
  public:
    struct Op {
        enum Type : uint8_t { Line, Fill } type;
        float x1, y1, x2, y2;  // a fill uses (x1, y1) as its seed
        int width;             // line width in pixels of the standard screen
        Rgb color;
    };

    void clear() {
        ops_.clear();
        ++version_;
    }
    void line(float x1, float y1, float x2, float y2, int widthPx, Rgb c) {
        ops_.push_back({Op::Line, x1, y1, x2, y2, widthPx, c});
        ++version_;
    }
    void fill(float x, float y, Rgb c) {
        ops_.push_back({Op::Fill, x, y, 0, 0, 1, c});
        ++version_;
    }
    const std::vector<Op>& ops() const { return ops_; }
    uint64_t version() const { return version_; }

    // Draws the ops on a background of w x h twips at pxPerTwip device pixels a twip.
    // Standard-screen pixel widths scale with pxPerTwip * 15. Every colour is
    // opaque, so the image is opaque (RGB32), as the screen's backing store is.
    QImage render(float pxPerTwip, Rgb background, float w, float h) const;
    // Colour at a point, on the standard-screen raster (15 twips a pixel).
    Rgb colorAt(float x, float y, Rgb background, float w, float h) const;

    // Fills the 4-connected area around (px, py) that has exactly the seed's colour.
    static void surfaceFill(QImage& img, int px, int py, uint32_t argb);

  private:
    std::vector<Op> ops_;
    uint64_t version_ = 0;
    // Cache of the standard raster for point reads.
    mutable QImage cache_;
    mutable uint64_t cacheVersion_ = ~0ull;
    mutable Rgb cacheBg_;
    mutable float cacheW_ = -1, cacheH_ = -1;
};

}  // namespace tk
