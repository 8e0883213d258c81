#include "toolkit/qt/Sprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "toolkit/qt/ViewCommon.h"

namespace tk::view {

void drawShape(QPainter& p, const Shape& s, const QRectF& r, double k, double borderPx) {
    double bw = borderPx >= 0 ? borderPx : std::max(1.0, s.borderWidth * k * 15.0);
    QPen pen = s.borderVisible ? QPen(qc(s.borderColor), bw) : QPen(Qt::NoPen);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(s.filled ? QBrush(qc(s.fillColor)) : QBrush(Qt::NoBrush));
    QRectF in = r.adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
    if (s.type == ShapeType::Circle) {
        double d = std::min(in.width(), in.height());
        p.drawEllipse(QRectF(in.center().x() - d / 2, in.center().y() - d / 2, d, d));
    } else {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawRect(in);
    }
}

namespace {

// Circles drawn once into small images and copied after that: a frame shows
// hundreds of particles of a few sizes and colours, and an antialiased,
// stroked ellipse costs far more than a copy. An image is made per size,
// colours, border and quarter-pixel offset, so the copy lands where the
// ellipse would have been drawn.
struct SpriteKey {
    int64_t w, h, bw;  // 1/64 device pixel
    uint32_t fill, border;
    uint8_t flags;  // filled, border visible
    int64_t dpr;    // 1/64
    bool operator==(const SpriteKey& o) const {
        return w == o.w && h == o.h && bw == o.bw && fill == o.fill && border == o.border &&
               flags == o.flags && dpr == o.dpr;
    }
};
struct SpriteKeyHash {
    size_t operator()(const SpriteKey& k) const {
        size_t h = std::hash<int64_t>()(k.w * 1000003 + k.h);
        auto mix = [&h](uint64_t v) {
            h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        };
        mix(uint64_t(k.bw));
        mix((uint64_t(k.fill) << 32) | k.border);
        mix(uint64_t(k.flags));
        mix(uint64_t(k.dpr));
        return h;
    }
};
// The images of one look, by quarter-pixel offset (4 x + y).
using SpriteSet = std::array<QImage, 16>;

// The look of the circle drawn last, and its images: a frame draws the
// particles of a kind one after another, so most circles find theirs here.
struct LastSprite {
    double w = -1, h = -1, bw = -1, dpr = -1;
    Rgb fill, border;
    bool filled = false, borderVisible = false;
    SpriteSet* set = nullptr;
};

// A particle a class can make out, in the drawing only (the model keeps its
// size): at least kMinCircle device pixels across, its border at most a
// quarter of its radius so the fill shows; a marked one (border of 2 or more)
// gets a ring at least kMarkRing pixels wide around a fill that still shows,
// edged in a dark line so a yellow ring stands out on a pale face too.
// Below kTrueCircle pixels the diameters are drawn on a line from kMinCircle
// up to it, so the smaller of two particles stays the smaller (an NH3's H
// beside its N, H2 beside N2) as the size legend teaches.
constexpr double kMinCircle = 6, kTrueCircle = 12, kMarkRing = 3;
bool isMarked(const Shape& s) {
    return s.borderVisible && s.borderWidth >= 2;
}
// The drawn diameter of a circle of d device pixels.
double legibleDiameter(double d) {
    return d >= kTrueCircle ? d : kMinCircle + d * (kTrueCircle - kMinCircle) / kTrueCircle;
}
QRectF legibleCircle(const Shape& s, const QRectF& r, double k, double dpr, double& bw) {
    const double minD = kMinCircle / dpr;
    auto around = [&r](double d) {
        return QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    };
    QRectF out = r.width() * dpr < kTrueCircle ? around(legibleDiameter(r.width() * dpr) / dpr) : r;
    bw = std::max(1.0, s.borderWidth * k * 15.0);
    if (isMarked(s)) {
        // The dark edge takes a pixel of it.
        bw = std::max(bw, kMarkRing + 1 / dpr);
        if (out.width() - 2 * bw < minD) out = around(minD + 2 * bw);
    } else {
        bw = std::min(bw, out.width() / 8);
    }
    return out;
}

}  // namespace

double circleReach(const Shape& s, double width) {
    return std::max(0.0, (legibleDiameter(width) - width) / 2) + (isMarked(s) ? kMarkRing + 2 : 0);
}

void drawCircleSprite(QPainter& p, const Shape& s, const QRectF& box, double k, double dpr) {
    static std::unordered_map<SpriteKey, SpriteSet, SpriteKeyHash> sprites;
    static LastSprite last;
    double bw = 0;
    const QRectF r = legibleCircle(s, box, k, dpr, bw);
    if (!last.set || last.w != r.width() || last.h != r.height() || last.bw != bw ||
        last.dpr != dpr || last.fill != s.fillColor || last.border != s.borderColor ||
        last.filled != s.filled || last.borderVisible != s.borderVisible) {
        auto q64 = [](double v) { return int64_t(std::llround(v * 64)); };
        const SpriteKey key{q64(r.width() * dpr),
                            q64(r.height() * dpr),
                            q64(bw * dpr),
                            qc(s.fillColor).rgb(),
                            qc(s.borderColor).rgb(),
                            uint8_t((s.filled ? 1 : 0) | (s.borderVisible ? 2 : 0)),
                            q64(dpr)};
        // A change of scale leaves the old ones unused.
        if (sprites.size() > 256 && sprites.find(key) == sprites.end()) sprites.clear();
        last = {r.width(), r.height(),      bw,           dpr, s.fillColor, s.borderColor,
                s.filled,  s.borderVisible, &sprites[key]};
    }
    const QTransform& t = p.transform();
    const QPointF at = t.map(r.topLeft()) * dpr;  // device pixels
    const double ix = std::floor(at.x()), iy = std::floor(at.y());
    const int fx = std::min(3, int((at.x() - ix) * 4 + 0.5)),
              fy = std::min(3, int((at.y() - iy) * 4 + 0.5));
    QImage& img = (*last.set)[size_t(fx * 4 + fy)];
    if (img.isNull()) {
        const int w = int(std::ceil(r.width() * dpr + 1)), h = int(std::ceil(r.height() * dpr + 1));
        img = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter sp(&img);
            sp.setRenderHint(QPainter::Antialiasing);
            sp.scale(dpr, dpr);
            const QRectF at(fx / 4.0 / dpr, fy / 4.0 / dpr, r.width(), r.height());
            drawShape(sp, s, at, k, bw);
            if (isMarked(s)) {
                sp.setPen(QPen(QColor(40, 40, 40), 1.0 / dpr));
                sp.setBrush(Qt::NoBrush);
                const double e = 0.5 / dpr;
                sp.drawEllipse(at.adjusted(e, e, -e, -e));
            }
        }
        img.setDevicePixelRatio(dpr);
    }
    // Drawn through the painter's translation, which lands on whole device pixels.
    p.drawImage(QPointF(ix / dpr - t.dx(), iy / dpr - t.dy()), img);
}

}  // namespace tk::view
