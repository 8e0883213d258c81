#include "toolkit/qt/ImageCache.h"

#include <algorithm>
#include <cstdio>

namespace tk {

namespace view {

std::string textSignature(const std::string& text, const Font& f, Rgb fore, Rgb back, int flags,
                          const QRectF& r, double k) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "|%s|%g|%d%d|%d,%d,%d|%d,%d,%d|%d|%.6g,%.6g|%.9g",
                  f.name.c_str(), double(f.size), f.bold, f.italic, fore.r, fore.g, fore.b, back.r,
                  back.g, back.b, flags, r.width(), r.height(), k);
    return text + buf;
}

}  // namespace view

using namespace view;

const QImage* FormCanvas::picture(const std::string& path) {
    if (path.empty()) return nullptr;
    QString key = QString::fromStdString(path);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.insert(key, QImage(key));
    return it->isNull() ? nullptr : &*it;
}

namespace {
// A drawing's image is read in square cells of kCell device pixels.
constexpr int kCell = 32;

// The colour of each kCell square of an opaque image, or 0 where it has more than one.
std::vector<QRgb> uniformCells(const QImage& img, int& columns) {
    columns = (img.width() + kCell - 1) / kCell;
    const int rows = (img.height() + kCell - 1) / kCell;
    std::vector<QRgb> cells(size_t(columns) * size_t(rows), 0);
    for (int cy = 0; cy < rows; ++cy)
        for (int cx = 0; cx < columns; ++cx) {
            const int x0 = cx * kCell, x1 = std::min(img.width(), x0 + kCell);
            const int y0 = cy * kCell, y1 = std::min(img.height(), y0 + kCell);
            const QRgb first = reinterpret_cast<const QRgb*>(img.constScanLine(y0))[x0];
            bool same = true;
            for (int y = y0; same && y < y1; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
                for (int x = x0; x < x1; ++x)
                    if (line[x] != first) {
                        same = false;
                        break;
                    }
            }
            cells[size_t(cy) * size_t(columns) + size_t(cx)] = same ? first : 0;
        }
    return cells;
}
}  // namespace

FormCanvas::Cached& FormCanvas::drawingImage(PictureBox& box, double k, qreal dpr) {
    Cached& c = drawings_[&box];
    if (c.version == box.drawing.version() && c.k == k && c.dpr == dpr && c.w == box.width &&
        c.h == box.height && c.bg == box.backColor)
        return c;
    // A drawing made again with the same lines and fills (a reaction chosen
    // again draws the same container) keeps its image.
    const std::vector<Drawing::Op>& ops = box.drawing.ops();
    auto sameOp = [](const Drawing::Op& a, const Drawing::Op& b) {
        return a.type == b.type && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
               a.width == b.width && a.color == b.color;
    };
    if (c.img.isNull() || c.k != k || c.dpr != dpr || c.w != box.width || c.h != box.height ||
        c.bg != box.backColor ||
        !std::equal(ops.begin(), ops.end(), c.ops.begin(), c.ops.end(), sameOp)) {
        // Drawn at the device's pixels, opaque and in the backing store's
        // format (RGB32, as rendered: no conversion), so each frame copies it
        // as it is.
        c.img = box.drawing.render(float(k * dpr), box.backColor, box.width, box.height);
        c.cells = uniformCells(c.img, c.cellColumns);
        c.img.setDevicePixelRatio(dpr);
        c.ops = ops;
        c.k = k;
        c.dpr = dpr;
        c.w = box.width;
        c.h = box.height;
        c.bg = box.backColor;
    }
    c.version = box.drawing.version();
    return c;
}

void FormCanvas::drawDrawing(QPainter& p, const QPointF& at, const QRectF& box, const Cached& c) {
    // The painter's own mapping to the device, without the world transform.
    const QTransform world = p.transform();
    const QTransform device = world.inverted() * p.deviceTransform();
    const double s = device.m11();
    if (world.type() > QTransform::TxTranslate || device.type() > QTransform::TxScale ||
        device.m22() != s || (s != 1 && s != 2) || c.cells.empty() ||
        device.dx() != std::round(device.dx()) || device.dy() != std::round(device.dy())) {
        p.drawImage(at, c.img);
        return;
    }
    // Where Qt puts the image's first pixel, and the device pixels to paint.
    const QTransform toDevice = world * device;
    const QPointF first = toDevice.map(at);
    const QPoint o(qRound(first.x()), qRound(first.y()));
    const QRectF area = QRectF(paintArea_).translated(-world.dx(), -world.dy()) & box;
    const QRect want =
        toDevice.mapRect(area).toAlignedRect().adjusted(-1, -1, 1, 1) & QRect(o, c.img.size());
    if (want.isEmpty()) return;
    // A cell of one colour is filled, which reads nothing; the others are
    // copied. Runs of a row are painted at once, and a row whose runs repeat
    // the row above extends them. The clip still bounds it all, as it does
    // the whole copy.
    const QTransform saved = p.worldTransform();
    p.setWorldTransform(device.inverted());
    const int cx0 = (want.left() - o.x()) / kCell, cx1 = (want.right() - o.x()) / kCell;
    const int cy0 = (want.top() - o.y()) / kCell, cy1 = (want.bottom() - o.y()) / kCell;
    using Run = CellRun;
    std::vector<Run>& runs = runs_;
    std::vector<Run>& row = row_;
    int top = 0;
    auto flush = [&](int bottom) {
        for (const Run& r : runs) {
            const QRect d = QRect(QPoint(r.x0, top), QPoint(r.x1, bottom)) & want;
            if (d.isEmpty()) continue;
            if (r.colour)
                p.fillRect(d, QColor::fromRgb(r.colour));
            else
                p.drawImage(QRectF(d), c.img, QRectF(d.translated(-o)));
        }
    };
    runs.clear();
    for (int cy = cy0; cy <= cy1; ++cy) {
        row.clear();
        const QRgb* cells = &c.cells[size_t(cy) * size_t(c.cellColumns)];
        for (int cx = cx0; cx <= cx1; ++cx) {
            const int x0 = o.x() + cx * kCell;
            if (!row.empty() && row.back().colour == cells[cx])
                row.back().x1 = x0 + kCell - 1;
            else
                row.push_back({x0, x0 + kCell - 1, cells[cx]});
        }
        const int y0 = o.y() + cy * kCell;
        const bool same =
            row.size() == runs.size() &&
            std::equal(row.begin(), row.end(), runs.begin(), [](const Run& a, const Run& b) {
                return a.x0 == b.x0 && a.x1 == b.x1 && a.colour == b.colour;
            });
        if (!same) {
            if (cy > cy0) flush(y0 - 1);
            runs.swap(row);
            top = y0;
        }
    }
    flush(o.y() + (cy1 + 1) * kCell - 1);
    p.setWorldTransform(saved);
}

}  // namespace tk
