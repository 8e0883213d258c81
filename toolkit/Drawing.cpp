/*
 * Replays the recorded lines and fills, in order, onto an opaque raster at the requested scale.
 * Order matters because a fill spreads over whatever colour the earlier operations left around its
 * seed. Point reads go through the same replay at 15 twips a pixel, kept until the drawing,
 * background or size changes.
 */
#include "toolkit/Drawing.h"

#include <QPainter>
#include <QPen>
#include <cmath>

namespace tk {

void Drawing::surfaceFill(QImage& img, int px, int py, uint32_t argb) {
    const int w = img.width(), h = img.height();
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    // One detach, then plain reads and writes of the 32-bit pixels.
    uchar* bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    auto at = [bits, stride](int x, int y) -> uint32_t& {
        return reinterpret_cast<uint32_t*>(bits + y * stride)[x];
    };
    const uint32_t seed = at(px, py);
    // Filled pixels must stop matching the seed colour, or the loop below would never end.
    if (seed == argb) return;
    // Scanline fill with an explicit stack of seeds.
    std::vector<std::pair<int, int>> stack;
    stack.emplace_back(px, py);
    while (!stack.empty()) {
        auto [x, y] = stack.back();
        stack.pop_back();
        // A span filled since this seed was pushed may already have covered it.
        if (at(x, y) != seed) continue;
        int l = x, r = x;
        while (l > 0 && at(l - 1, y) == seed) --l;
        while (r < w - 1 && at(r + 1, y) == seed) ++r;
        for (int i = l; i <= r; ++i) at(i, y) = argb;
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                bool s = at(i, ny) == seed;
                // One seed per run is enough: when popped, it widens both ways, even past l and r.
                if (s && !inRun) stack.emplace_back(i, ny);
                inRun = s;
            }
        }
    }
}

QImage Drawing::render(float pxPerTwip, Rgb background, float w, float h) const {
    // 100 twips at 1/15 pixel a twip round up to 7 pixels; a zero size still gives one.
    int pw = std::max(1, int(std::ceil(w * pxPerTwip)));
    int ph = std::max(1, int(std::ceil(h * pxPerTwip)));
    QImage img(pw, ph, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(background.argb()));
    const float pixelScale = pxPerTwip * 15.0f;
    size_t i = 0;
    while (i < ops_.size()) {
        {
            // This painter ends with its block, before surfaceFill writes the pixels directly.
            QPainter p(&img);
            // Blended edge pixels would match neither colour exactly, so fills would leave
            // fringes.
            p.setRenderHint(QPainter::Antialiasing, false);
            for (; i < ops_.size() && ops_[i].type == Op::Line; ++i) {
                const Op& o = ops_[i];
                // Width 2 at 0.1 pixels a twip becomes 2 * 1.5 = 3.
                int width = std::max(1, int(std::lround(o.width * pixelScale)));
                QPen pen(QColor::fromRgb(o.color.argb()));
                pen.setWidth(width == 1 ? 0 : width);  // cosmetic 1-pixel line
                pen.setCapStyle(Qt::RoundCap);
                p.setPen(pen);
                p.drawLine(
                    QPointF(std::floor(o.x1 * pxPerTwip) + 0.5, std::floor(o.y1 * pxPerTwip) + 0.5),
                    QPointF(std::floor(o.x2 * pxPerTwip) + 0.5,
                            std::floor(o.y2 * pxPerTwip) + 0.5));
            }
        }
        for (; i < ops_.size() && ops_[i].type == Op::Fill; ++i) {
            const Op& o = ops_[i];
            surfaceFill(img, int(std::floor(o.x1 * pxPerTwip)), int(std::floor(o.y1 * pxPerTwip)),
                        o.color.argb());
        }
    }
    return img;
}

Rgb Drawing::colorAt(float x, float y, Rgb background, float w, float h) const {
    // The initial cache version differs from a new drawing's 0, so the first read renders.
    if (cacheVersion_ != version_ || cacheBg_ != background || cacheW_ != w || cacheH_ != h) {
        cache_ = render(1.0f / 15.0f, background, w, h);
        cacheVersion_ = version_;
        cacheBg_ = background;
        cacheW_ = w;
        cacheH_ = h;
    }
    // Rounding down keeps -1 twip at pixel -1, outside the raster, where truncation would give 0.
    int px = int(std::floor(x / 15.0f)), py = int(std::floor(y / 15.0f));
    if (px < 0 || py < 0 || px >= cache_.width() || py >= cache_.height()) return background;
    return Rgb::fromArgb(cache_.pixel(px, py));
}

}  // namespace tk
