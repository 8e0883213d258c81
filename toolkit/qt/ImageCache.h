#pragma once
// Images drawn once and copied after that: what a control draws that stays
// the same from frame to frame (drawCached), and, in ImageCache.cpp, a
// picture box's drawing and the picture files.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "toolkit/Controls.h"
#include "toolkit/qt/ViewCommon.h"

namespace tk::view {

// What a control draws that stays the same from frame to frame (a label's
// text, a text box, a picture scaled to its box) is drawn once into an image
// at the same device pixels and copied after that: laying out text and
// scaling pictures on every frame costs more than the rest of a frame. The
// image is drawn again when its signature, size or pixel offset changes.
struct CachedImage {
    std::string signature;
    QPointF offset;
    QSize size;
    qreal dpr = 0;
    QImage img;
};

template <class Paint>
void drawCached(QPainter& p, const void* owner, int part, const std::string& signature,
                const QRectF& bounds, Paint paint) {
    if (p.transform().type() > QTransform::TxTranslate || !p.device()) {
        paint(p);
        return;
    }
    static std::map<std::pair<const void*, int>, CachedImage> cache;
    const qreal dpr = deviceRatio(p);
    const QPointF at = p.transform().map(bounds.topLeft()) * dpr;  // device pixels
    const QPointF whole(std::floor(at.x()), std::floor(at.y()));
    const QPointF offset = at - whole;
    const QSize size(int(std::ceil(offset.x() + bounds.width() * dpr)) + 1,
                     int(std::ceil(offset.y() + bounds.height() * dpr)) + 1);
    if (size.width() > 4096 || size.height() > 4096) {
        paint(p);
        return;
    }
    if (cache.size() > 1024) cache.clear();  // controls that went away
    CachedImage& c = cache[{owner, part}];
    if (c.signature != signature || c.offset != offset || c.size != size || c.dpr != dpr) {
        // A text that changes every frame (a counter) draws into the same
        // pixels: a new image of its size would be mapped and faulted in again.
        if (c.img.size() != size) c.img = QImage(size, QImage::Format_ARGB32_Premultiplied);
        c.img.fill(Qt::transparent);
        // Fonts in points take the pixel size they would have on the device.
        c.img.setDotsPerMeterX(qRound(p.device()->logicalDpiX() / 0.0254));
        c.img.setDotsPerMeterY(qRound(p.device()->logicalDpiY() / 0.0254));
        c.img.setDevicePixelRatio(dpr);
        {
            QPainter ip(&c.img);
            ip.setRenderHints(p.renderHints());
            ip.translate(offset / dpr - bounds.topLeft());
            paint(ip);
        }
        c.signature = signature;
        c.offset = offset;
        c.size = size;
        c.dpr = dpr;
    }
    p.save();
    p.resetTransform();
    p.drawImage(whole / dpr, c.img);
    p.restore();
}

// A signature of what a text draws: the text, its font and colours and its box.
std::string textSignature(const std::string& text, const Font& f, Rgb fore, Rgb back, int flags,
                          const QRectF& r, double k);

}  // namespace tk::view
