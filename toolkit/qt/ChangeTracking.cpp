// Change tracking: each frame compares what every painted control would
// paint with what it painted at the last frame (place and a digest of its
// fields) and schedules a repaint of only the tiles of the canvas that changed.
#include <cstring>
#include <type_traits>

#include "toolkit/qt/ViewCommon.h"

namespace tk {

using namespace view;

namespace {

// Changes are gathered in square tiles of kTile canvas pixels, and a row's
// runs of changed tiles at most kGap tiles apart are repainted as one.
// Each rectangle of the repainted region costs a pass over what lies in it
// and makes each clip Qt sets dearer; a few rectangles of whole tiles cost
// less than hundreds fitted closely around the particles.
constexpr int kTile = 32, kGap = 2;

// A 64-bit digest of the fields a control paints from (FNV-1a, eight bytes
// a step: each step is one-to-one, so a change of one field always changes it).
struct Digest {
    uint64_t h = 14695981039346656037ull;
    void bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (; n >= 8; b += 8, n -= 8) {
            uint64_t w;
            std::memcpy(&w, b, 8);
            h = (h ^ w) * 1099511628211ull;
        }
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    Digest& operator<<(const T& v) {
        static_assert(std::is_scalar_v<T>);
        // A number is one step.
        static_assert(sizeof v <= 8);
        uint64_t w = 0;
        std::memcpy(&w, &v, sizeof v);
        h = (h ^ w) * 1099511628211ull;
        return *this;
    }
    Digest& operator<<(const std::string& v) {
        *this << v.size();
        bytes(v.data(), v.size());
        return *this;
    }
    Digest& operator<<(Rgb c) { return *this << c.r << c.g << c.b; }
    Digest& operator<<(const Font& f) { return *this << f.name << f.size << f.bold << f.italic; }
};

}  // namespace

void FormCanvas::markTiles(const QRect& r) {
    const QRect in = r & rect();
    if (in.isEmpty()) return;
    const int x0 = in.left() / kTile, x1 = in.right() / kTile;
    for (int ty = in.top() / kTile; ty <= in.bottom() / kTile; ++ty)
        std::memset(&tiles_[size_t(ty) * size_t(tileColumns_) + size_t(x0)], 1,
                    size_t(x1 - x0 + 1));
}

void FormCanvas::lookAt(const Container& c, QPointF offset, const QRect& clip, double k) {
    const PictureBox* bordered = borderedBox(c);
    for (Control* ch : c.children()) {
        // Real widgets paint themselves; a hidden control and what it holds
        // paint nothing and drop out of the record.
        if (!ch->visible || ch->kind == Kind::ScrollBar || ch->kind == Kind::Button) continue;
        if (ch->kind == Kind::TextBox && static_cast<TextBox*>(ch)->multiLine) continue;
        const QPointF shift = borderShift(bordered, *ch);
        const QRectF r(offset.x() + (ch->left + shift.x()) * k,
                       offset.y() + (ch->top + shift.y()) * k, ch->width * k, ch->height * k);
        Digest d;
        d << ch->kind << ch->left << ch->top << ch->width << ch->height << ch->zKey << ch->foreColor
          << ch->backColor << ch->font;
        switch (ch->kind) {
            case Kind::Label: {
                auto& l = *static_cast<Label*>(ch);
                d << l.caption << l.autoSize << l.wordWrap << l.border << l.transparent
                  << l.alignment;
                break;
            }
            case Kind::TextBox: {
                auto& t = *static_cast<TextBox*>(ch);
                d << t.text << t.alignment;
                break;
            }
            case Kind::PictureBox: {
                auto& b = *static_cast<PictureBox*>(ch);
                d << b.picture << b.pictureWidth << b.pictureHeight << b.autoRedraw
                  << b.drawing.ops().empty() << b.drawing.version() << b.border
                  << (b.trails ? b.trails->version() : 0);
                break;
            }
            case Kind::Shape: {
                auto& sh = *static_cast<Shape*>(ch);
                d << sh.type << sh.fillColor << sh.filled << sh.borderColor << sh.borderWidth
                  << sh.borderVisible;
                break;
            }
            case Kind::Button:
            case Kind::ScrollBar:
                break;
        }
        const QRect area = paintedArea(*ch, r) & clip;
        auto [it, added] = looks_.try_emplace(ch);
        Look& look = it->second;
        if (added || look.digest != d.h || look.rect != area) {
            markTiles(look.rect);
            markTiles(area);
            look.rect = area;
            look.digest = d.h;
        }
        look.frame = frame_;
        if (ch->kind == Kind::PictureBox)
            lookAt(*static_cast<PictureBox*>(ch), r.topLeft(), area & clip, k);
    }
}

void FormCanvas::markChanges() {
    const double k = owner_->scale();
    const QPointF o = owner_->origin();
    ++frame_;
    tileColumns_ = (width() + kTile - 1) / kTile;
    tileRows_ = (height() + kTile - 1) / kTile;
    tiles_.assign(size_t(tileColumns_) * size_t(tileRows_), 0);
    lookAt(form_, o, rect(), k);
    for (auto it = looks_.begin(); it != looks_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        markTiles(it->second.rect);  // gone or hidden
        it = looks_.erase(it);
    }
    // A new scale, place or background changes every pixel.
    if (k != lookScale_ || o != lookOrigin_ || form_.backColor != lookBack_ ||
        size() != lookSize_) {
        lookScale_ = k;
        lookOrigin_ = o;
        lookBack_ = form_.backColor;
        lookSize_ = size();
        changes_ = QRegion(rect());
        update();
        return;
    }
    // The marked tiles as a region: one band of rectangles a row of tiles,
    // a band that repeats the one above merged into it.
    std::vector<QRect> rects;
    size_t bandStart = 0, bandEnd = 0;  // the previous band in rects
    for (int ty = 0; ty < tileRows_; ++ty) {
        const uint8_t* row = &tiles_[size_t(ty) * size_t(tileColumns_)];
        const int y = ty * kTile, h = std::min(kTile, height() - y);
        bands_.clear();
        for (int tx = 0; tx < tileColumns_;) {
            if (!row[tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            for (;;) {
                while (end < tileColumns_ && row[end]) ++end;
                int next = end;
                while (next < tileColumns_ && !row[next] && next - end < kGap) ++next;
                if (next == end || next == tileColumns_ || !row[next]) break;
                end = next;
            }
            bands_.emplace_back(tx * kTile, y, std::min(end * kTile, width()) - tx * kTile, h);
            tx = end;
        }
        bool same = !bands_.empty() && bands_.size() == bandEnd - bandStart &&
                    rects[bandStart].bottom() + 1 == y;
        for (size_t i = 0; same && i < bands_.size(); ++i)
            same = bands_[i].left() == rects[bandStart + i].left() &&
                   bands_[i].width() == rects[bandStart + i].width();
        if (same) {
            for (size_t i = bandStart; i < bandEnd; ++i) rects[i].setBottom(y + h - 1);
            continue;
        }
        bandStart = rects.size();
        rects.insert(rects.end(), bands_.begin(), bands_.end());
        bandEnd = rects.size();
    }
    changes_ = QRegion();
    if (!rects.empty()) {
        changes_.setRects(rects.data(), int(rects.size()));
        update(changes_);
    }
}

}  // namespace tk
