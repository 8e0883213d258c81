#include "toolkit/qt/FormView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <unordered_map>

#include "toolkit/TextMetrics.h"

namespace tk {

namespace {
QColor qc(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The font of a control at k pixels a twip, for the widgets that lay out
// their own text (the multi-line text box).
QFont qfont(const Font& f, double k, double dpi = 96) {
    return designFont(f, dpi / k);
}

// A control's text laid out at the design size and painted scaled by k: the
// area is in twips, in the painter's coordinates divided by k. The lines
// break where they break headless, whatever the window's size.
void paintText(QPainter& q, const Control& c, double k, double dpi) {
    TextPlacement at;
    if (!textPlacement(c, at)) return;
    const TextLayout l = layoutText(c.font, *at.text, at.width, at.align, at.wrap);
    q.save();
    q.scale(k, k);
    q.setFont(designFont(c.font, dpi));
    const double top =
        at.top + (at.centreVertically ? (at.height - std::max(l.height, l.lineHeight)) / 2 : 0);
    for (const TextLine& line : l.lines) {
        QString s = QString::fromUtf8(at.text->data() + line.start, qsizetype(line.length));
        while (!s.isEmpty() && (s.back() == QLatin1Char('\n') || s.back() == QLatin1Char('\r')))
            s.chop(1);
        q.drawText(QPointF(at.left + line.x, top + line.y + l.ascent), s);
    }
    q.restore();
}

// Device pixels a pixel of the painter: those of the image or backing store
// it really paints on, which for a widget rendered into an image are the
// image's, not the screen's.
qreal deviceRatio(QPainter& p) {
    if (QPaintEngine* e = p.paintEngine())
        if (QPaintDevice* d = e->paintDevice()) return d->devicePixelRatio();
    return p.device() ? p.device()->devicePixelRatio() : 1.0;
}

// A shape drawn straight with the painter: the border lies inside the shape's box,
// borderPx wide when given, else the shape's width at the scale.
void drawShape(QPainter& p, const Shape& s, const QRectF& r, double k, double borderPx = -1) {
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
constexpr double kMinCircle = 6, kMarkRing = 3;
bool isMarked(const Shape& s) {
    return s.borderVisible && s.borderWidth >= 2;
}
QRectF legibleCircle(const Shape& s, const QRectF& r, double k, double dpr, double& bw) {
    const double minD = kMinCircle / dpr;
    auto around = [&r](double d) {
        return QRectF(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    };
    QRectF out = r.width() < minD ? around(minD) : r;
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
// How far a particle's drawing may reach outside its box, in pixels.
double circleReach(const Shape& s, double width) {
    return std::max(0.0, (kMinCircle - width) / 2) + (isMarked(s) ? kMarkRing + 2 : 0);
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
        c.img = QImage(size, QImage::Format_ARGB32_Premultiplied);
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
                          const QRectF& r, double k) {
    char buf[160];
    std::snprintf(buf, sizeof buf, "|%s|%g|%d%d|%d,%d,%d|%d,%d,%d|%d|%.6g,%.6g|%.9g",
                  f.name.c_str(), double(f.size), f.bold, f.italic, fore.r, fore.g, fore.b, back.r,
                  back.g, back.b, flags, r.width(), r.height(), k);
    return text + buf;
}

// Runs after the view has delivered an event to the model.
void delivered() {
    if (FormWindow::afterEvent()) FormWindow::afterEvent()();
    FormWindow::refreshAll();
}

// A focus frame inside a widget's rectangle, in the palette's highlight colour.
void drawFocusFrame(QPainter& p, const QWidget& w) {
    QPen pen(w.palette().color(QPalette::Highlight), 2);
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(w.rect()).adjusted(2, 2, -2, -2));
}

// A command button of the model: a real button, for the focus, Space and
// Enter and assistive technology, painted with the model's look.
class FormButton : public QPushButton {
  public:
    explicit FormButton(QWidget* parent) : QPushButton(parent) {
        setFocusPolicy(Qt::StrongFocus);
        setAutoDefault(true);  // Enter and Return press it too
    }
    QColor face;
    const Button* model = nullptr;       // whose caption it paints, laid out at the design size
    ButtonIcon icon = ButtonIcon::None;  // the icon it painted last
    double k = 1.0 / 15.0;

  protected:
    // The arrows are the window's commands (a step is Right), not a move of
    // the focus among buttons: Tab does that.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down:
                e->ignore();
                return;
            default:
                QPushButton::keyPressEvent(e);
        }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect();
        p.setBrush(isDown() ? face.darker(115) : face);
        p.setPen(QPen(QColor(110, 110, 110), 1));
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        const QColor ink =
            isEnabled() ? palette().color(QPalette::ButtonText) : QColor(150, 150, 150);
        p.setPen(ink);
        if (model) {
            p.translate(-model->left * k, -model->top * k);
            paintText(p, *model, k, logicalDpiY());
            p.resetTransform();
            drawIcon(p, ink);
        }
        if (hasFocus()) drawFocusFrame(p, *this);
    }

  private:
    void drawIcon(QPainter& p, const QColor& ink) {
        const double side = model->iconSide() * k;
        const QRectF r(model->iconLeft() * k, (height() - side) / 2, side, side);
        auto bar = [&](double from, double to) {
            p.fillRect(
                QRectF(r.left() + r.width() * from, r.top(), r.width() * (to - from), r.height()),
                ink);
        };
        auto triangle = [&](double from, double to) {
            const double x0 = r.left() + r.width() * from, x1 = r.left() + r.width() * to;
            const QPointF pts[] = {{x0, r.top()}, {x1, r.center().y()}, {x0, r.bottom()}};
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawPolygon(pts, 3);
        };
        switch (model->icon) {
            case ButtonIcon::None:
                break;
            case ButtonIcon::Play:
                triangle(0.1, 0.95);
                break;
            case ButtonIcon::Pause:
                bar(0.12, 0.42);
                bar(0.58, 0.88);
                break;
            case ButtonIcon::Stop:
                p.fillRect(r.adjusted(r.width() * 0.08, r.height() * 0.08, -r.width() * 0.08,
                                      -r.height() * 0.08),
                           ink);
                break;
            case ButtonIcon::Step:
                triangle(0.05, 0.7);
                bar(0.76, 0.96);
                break;
            case ButtonIcon::Restart: {
                // An open circle with an arrowhead at its end.
                const double w = std::max(1.5, side * 0.16);
                p.setPen(QPen(ink, w, Qt::SolidLine, Qt::FlatCap));
                p.setBrush(Qt::NoBrush);
                const QRectF ring = r.adjusted(w, w, -w, -w);
                p.drawArc(ring, 100 * 16, 290 * 16);
                const QPointF end(ring.center().x(), ring.top());
                const QPointF pts[] = {end + QPointF(-w * 1.9, 0), end + QPointF(w * 0.9, -w * 1.7),
                                       end + QPointF(w * 0.9, w * 1.7)};
                p.setPen(Qt::NoPen);
                p.setBrush(ink);
                p.drawPolygon(pts, 3);
                break;
            }
        }
    }
};

// A vertical scroll bar of the model. It moves with Up, Down, Page Up, Page
// Down, Home and End; Left and Right go on to the window, whose commands they are.
class FormScrollBar : public QScrollBar {
  public:
    explicit FormScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
        setFocusPolicy(Qt::StrongFocus);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
            e->ignore();
            return;
        }
        QScrollBar::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QScrollBar::paintEvent(e);
        if (hasFocus()) {
            QPainter p(this);
            drawFocusFrame(p, *this);
        }
    }
};

// What a control says to assistive technology: its own name when it has
// one, otherwise what it shows.
QString spokenText(const Control& c) {
    if (c.describe) return QString::fromStdString(c.describe());
    if (!c.accessibleName.empty()) return QString::fromStdString(c.accessibleName);
    switch (c.kind) {
        case Kind::Label:
            return QString::fromStdString(static_cast<const Label&>(c).caption).trimmed();
        case Kind::TextBox:
            return QString::fromStdString(static_cast<const TextBox&>(c).text).trimmed();
        case Kind::Button:
            return QString::fromStdString(static_cast<const Button&>(c).caption).trimmed();
        default:
            return QString::fromStdString(c.name);
    }
}

QString shownText(const Control& c) {
    switch (c.kind) {
        case Kind::Label:
            return QString::fromStdString(static_cast<const Label&>(c).caption);
        case Kind::TextBox:
            return QString::fromStdString(static_cast<const TextBox&>(c).text);
        default:
            return {};
    }
}

// A painted label or text box as assistive technology sees it: a piece of
// static text with a name, its current text and its place on the screen.
class ControlAccessible : public QAccessibleInterface {
  public:
    ControlAccessible(FormCanvas* canvas, Control* c) : canvas_(canvas), control_(c) {}
    bool isValid() const override { return canvas_ && canvas_->holds(control_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_ ? canvas_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name:
                return spokenText(*control_);
            case QAccessible::Value:
                return shownText(*control_);
            case QAccessible::Description:
                return QString::fromStdString(control_->accessibleDescription);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRectF r = canvas_->controlRect(*control_);
        return QRect(canvas_->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }
    QAccessible::Role role() const override {
        if (control_->kind == Kind::PictureBox) return QAccessible::Graphic;
        // A label that acts on a click (the launcher's title) is a button to a reader.
        if (control_->kind == Kind::Label && control_->onClick) return QAccessible::Button;
        return QAccessible::StaticText;
    }
    QAccessible::State state() const override {
        QAccessible::State st;
        st.readOnly = true;
        st.invisible = !isValid();
        return st;
    }

  private:
    QPointer<FormCanvas> canvas_;
    Control* control_;
};

// The canvas with its painted controls as children, after its real widgets.
class CanvasAccessible : public QAccessibleWidget {
  public:
    explicit CanvasAccessible(FormCanvas* c) : QAccessibleWidget(c, QAccessible::Client) {}
    FormCanvas* canvas() const { return static_cast<FormCanvas*>(widget()); }
    int childCount() const override {
        return QAccessibleWidget::childCount() + int(canvas()->textControls().size());
    }
    QAccessibleInterface* child(int i) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (i < widgets) return QAccessibleWidget::child(i);
        const std::vector<Control*> painted = canvas()->textControls();
        if (i - widgets >= int(painted.size())) return nullptr;
        return canvas()->accessibleFor(painted[size_t(i - widgets)]);
    }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        for (int i = 0, n = childCount(); i < n; ++i)
            if (child(i) == iface) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
        const QPointF at = canvas()->mapFromGlobal(QPoint(x, y));
        const std::vector<Control*> painted = canvas()->textControls();
        for (auto it = painted.rbegin(); it != painted.rend(); ++it)
            if (canvas()->controlRect(**it).contains(at)) return canvas()->accessibleFor(*it);
        return nullptr;
    }
};

QAccessibleInterface* canvasAccessibleFactory(const QString&, QObject* o) {
    if (auto* c = dynamic_cast<FormCanvas*>(o)) return new CanvasAccessible(c);
    return nullptr;
}

// Where a label lays out its text inside its box r.
QRectF labelTextRect(const Label& l, const QRectF& r) {
    QRectF tr = l.border ? r.adjusted(2, 2, -2, -2) : r;
    // A label that sizes itself shows its whole text.
    if (l.autoSize) tr.setWidth(tr.width() * 1.1 + 4);
    return tr;
}

// The pixels a control with box r may touch.
QRect paintedArea(const Control& c, const QRectF& r) {
    QRectF painted =
        c.kind == Kind::Label ? r.united(labelTextRect(static_cast<const Label&>(c), r)) : r;
    if (c.kind == Kind::Shape && static_cast<const Shape&>(c).type == ShapeType::Circle) {
        const double e = circleReach(static_cast<const Shape&>(c), r.width());
        painted.adjust(-e, -e, e, e);
    }
    // Antialiased edges and whole-pixel copies reach a pixel past the box.
    return painted.toAlignedRect().adjusted(-2, -2, 2, 2);
}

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

// A child of a bordered picture box lies inside the border (two standard
// pixels): one placed across the border is shown moved in, not resized, for
// painting and for the mouse alike. The shift in twips; none for other boxes.
constexpr float kBorderTwips = 30;
const PictureBox* borderedBox(const Container& c) {
    auto* box = dynamic_cast<const PictureBox*>(&c);
    return box && box->border ? box : nullptr;
}
QPointF borderShift(const PictureBox* box, const Control& c) {
    if (!box) return {};
    auto into = [](float at, float size, float room) {
        float d = 0;
        if (at + size > room - kBorderTwips) d = room - kBorderTwips - (at + size);
        if (at + d < kBorderTwips) d = kBorderTwips - at;
        return d;
    };
    return {into(c.left, c.width, box->width), into(c.top, c.height, box->height)};
}

std::vector<FormWindow*>& windows() {
    static std::vector<FormWindow*> w;
    return w;
}

// Hands a window's own keys (Form::windowKeys) to its model before the widget
// with the focus sees them, so a button or the menu bar cannot take them. An
// open menu is a window of its own: a key there stays the menu's.
class WindowKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* win = dynamic_cast<FormWindow*>(static_cast<QWidget*>(o)->window());
        if (!win || win->form().windowKeys.empty()) return false;
        const std::vector<std::string>& keys = win->form().windowKeys;
        const std::string name = keyEventName(*static_cast<QKeyEvent*>(e));
        if (std::find(keys.begin(), keys.end(), name) == keys.end()) return false;
        if (!win->form().pressKey(name)) return false;
        delivered();
        return true;
    }
};
}  // namespace

std::string keyEventName(const QKeyEvent& e) {
    const int key = e.key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
        key == Qt::Key_Meta || key == Qt::Key_AltGr || key == 0 || key == Qt::Key_unknown)
        return {};
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)))
        .toString(QKeySequence::PortableText)
        .toStdString();
}

QTranslator* installCatalanQtTexts() {
    // Also before the QApplication, under the plain QCoreApplication that answers --help.
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QLocale(QLocale::Catalan), "qtbase", "_",
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return nullptr;
    }
    QCoreApplication::installTranslator(t);
    return t;
}

std::function<void()>& FormWindow::afterEvent() {
    static std::function<void()> f;
    return f;
}

void FormWindow::refreshAll() {
    for (FormWindow* w : windows()) w->sync();
}

void FormWindow::refreshSoon() {
    // Frames keep a beat of kFrameMs: a change soon after a frame waits for
    // the next beat, with every other change until then, and a change after
    // a quiet spell shows at once, so a slow animation has a frame a tick.
    constexpr qint64 kFrameMs = 16;
    static QElapsedTimer last;  // when the last frame began
    static QTimer* frame = [] {
        auto* t = new QTimer(qApp);
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, [] {
            last.start();
            refreshAll();
        });
        return t;
    }();
    if (frame->isActive()) return;
    const qint64 since = last.isValid() ? last.elapsed() : kFrameMs;
    frame->start(int(std::max<qint64>(0, kFrameMs - since)));
}

FormWindow::FormWindow(Form& form, QWidget* parent) : QWidget(parent), form_(form) {
    windows().push_back(this);
    connect(this, &QObject::destroyed, [this] {
        auto& w = windows();
        w.erase(std::remove(w.begin(), w.end(), this), w.end());
    });
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    if (!form.menuBar.items.empty()) {
        bar_ = new QMenuBar(this);
        bar_->setNativeMenuBar(false);
        buildMenus(form.menuBar, bar_);
        bar_->installEventFilter(this);
        lay->addWidget(bar_);
    }
    canvas_ = new FormCanvas(form, this);
    lay->addWidget(canvas_, 1);
    static WindowKeys* keys = [] {
        auto* k = new WindowKeys(qApp);
        qApp->installEventFilter(k);
        return k;
    }();
    (void)keys;
    // The canvas holds the keyboard when no control does, so that the menu bar
    // gives it back after a menu chosen from the keyboard.
    canvas_->setFocus();
    setWindowTitle(QString::fromStdString(form.caption));
    appliedCaption_ = form.caption;
    form.changed = [this](Form&) { sync(); };
    sync();
}

void FormWindow::buildMenus(MenuItem& parent, QWidget* into) {
    for (auto& up : parent.items) {
        MenuItem* m = up.get();
        QAction* a = nullptr;
        if (!m->items.empty()) {
            auto* menu = new QMenu(QString::fromStdString(m->caption), into);
            buildMenus(*m, menu);
            if (auto* bar = qobject_cast<QMenuBar*>(into)) {
                a = bar->addMenu(menu);
                connect(menu, &QMenu::aboutToShow, this, [this] {
                    QWidget* f = QApplication::focusWidget();
                    if (f && f != bar_ && f->window() == this) focusBeforeMenu_ = f;
                });
                // After the popup has gone, and unless another one opened (the
                // arrows go from menu to menu).
                connect(menu, &QMenu::aboutToHide, this,
                        [this] { QTimer::singleShot(0, this, [this] { leaveMenuBar(); }); });
            } else
                a = static_cast<QMenu*>(into)->addMenu(menu);
        } else {
            // The key is the model's to act on (Form::pressKey); the menu only shows it.
            a = new QAction(QString::fromStdString(m->caption), into);
            connect(a, &QAction::triggered, this, [m] {
                if (m->enabled && m->onClick) m->onClick();
                delivered();
            });
            into->addAction(a);
        }
        actions_.push_back({m, a, qobject_cast<QMenuBar*>(into) == nullptr, {}, false});
    }
}

bool FormWindow::eventFilter(QObject* o, QEvent* e) {
    if (o != bar_ || e->type() != QEvent::ToolTip) return QWidget::eventFilter(o, e);
    auto* help = static_cast<QHelpEvent*>(e);
    QAction* at = bar_->actionAt(help->pos());
    for (const Action& a : actions_)
        if (a.action == at && at && !a.item->enabled && !a.item->disabledToolTip.empty()) {
            QToolTip::showText(help->globalPos(), QString::fromStdString(a.item->disabledToolTip),
                               bar_);
            return true;
        }
    QToolTip::hideText();
    return true;
}

void FormWindow::leaveMenuBar() {
    if (QApplication::activePopupWidget()) return;
    // Qt leaves a menu closed with Escape highlighted in the bar, with the
    // keyboard, so that Space or Enter would open it again.
    if (bar_->activeAction()) bar_->setActiveAction(nullptr);
    if (bar_->hasFocus()) {
        QWidget* back = focusBeforeMenu_ && focusBeforeMenu_->isVisible()
                            ? static_cast<QWidget*>(focusBeforeMenu_)
                            : canvas_;
        back->setFocus(Qt::OtherFocusReason);
    }
    focusBeforeMenu_ = nullptr;
}

double FormWindow::scale() const {
    double w = canvas_->width(), h = canvas_->height();
    if (form_.viewWidth <= 0 || form_.viewHeight <= 0) return 1.0 / 15.0;
    return std::min(w / form_.viewWidth, h / form_.viewHeight);
}

QPointF FormWindow::origin() const {
    double k = scale();
    return QPointF(std::max(0.0, (canvas_->width() - form_.viewWidth * k) / 2), 0);
}

namespace {
// Pixels a twip and the pixel offset of the design screen on an available area.
bool screenFit(const Form& f, const QRect& available, double& k, QPointF& at) {
    if (f.screenWidth <= 0 || f.screenHeight <= 0) return false;
    k = std::min(available.width() / f.screenWidth, available.height() / f.screenHeight);
    at = QPointF(available.x() + (available.width() - f.screenWidth * k) / 2, available.y());
    return true;
}
}  // namespace

WindowPlace normalPlace(const Form& form, const QRect& available) {
    double k = 1.0 / 15.0;
    QPointF at(0, 0);
    if (!screenFit(form, available, k, at)) {
        const QRect outer(int(form.left / 15), int(form.top / 15), int(form.width / 15),
                          int(form.height / 15));
        return {outer, outer};
    }
    auto px = [k](float twips) { return int(std::lround(twips * k)); };
    QRect outer(int(std::lround(at.x() + form.left * k)), int(std::lround(at.y() + form.top * k)),
                px(form.width), px(form.height));
    // Wholly on the area, the top-left corner first.
    outer.moveRight(std::min(outer.right(), available.right()));
    outer.moveBottom(std::min(outer.bottom(), available.bottom()));
    outer.moveLeft(std::max(outer.left(), available.left()));
    outer.moveTop(std::max(outer.top(), available.top()));
    QSize inner(std::min(outer.width(), px(form.viewWidth)),
                std::min(outer.height(), px(form.viewHeight)));
    return {outer, QRect(outer.topLeft(), inner)};
}

void FormWindow::applyWindowState() {
    if (!form_.loaded) {
        hide();
        return;
    }
    Qt::WindowFlags want = Qt::Window;
    if (form_.borderStyle == BorderStyle::None) want |= Qt::FramelessWindowHint;
    if (form_.borderStyle == BorderStyle::FixedSingle) {
        want |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
        if (form_.canMinimize) want |= Qt::WindowMinimizeButtonHint;
        if (form_.canMaximize) want |= Qt::WindowMaximizeButtonHint;
    }
    // Qt adds flags of its own once a window shows; compare with what was set here,
    // since setting flags again hides the window.
    if (!applied_ || appliedFlags_ != want) {
        setWindowFlags(want);
        appliedFlags_ = want;
        appliedVisible_ = false;
    }
    if (form_.visible) {
        if (!applied_ || !appliedVisible_ || appliedState_ != form_.windowState) {
            if (form_.windowState == WindowState::Maximized) {
                if (QScreen* s = screen()) setGeometry(s->availableGeometry());
                showMaximized();
            } else if (form_.windowState == WindowState::Minimized) {
                showMinimized();
            } else {
                const QScreen* sc = screen() ? screen() : QGuiApplication::primaryScreen();
                const WindowPlace place =
                    normalPlace(form_, sc ? sc->availableGeometry() : QRect(0, 0, 1024, 768));
                if (form_.screenWidth > 0) {
                    // The frame goes where the outer rectangle starts, around the layout's area.
                    resize(place.inner.size());
                    move(place.outer.topLeft());
                } else {
                    setGeometry(place.outer);
                }
                showNormal();
            }
            // A window that opens takes the keyboard, as a program's new window does.
            if (!appliedVisible_ && form_.windowState != WindowState::Minimized) {
                raise();
                activateWindow();
                focusPending_ = form_.initialFocus != nullptr;
            }
        }
    } else if (isVisible()) {
        const bool hadKeyboard = isActiveWindow();
        hide();
        // The keyboard goes back to the window opened before this one.
        if (hadKeyboard) {
            const auto& all = windows();
            for (auto it = all.rbegin(); it != all.rend(); ++it)
                if (*it != this && (*it)->isVisible()) {
                    (*it)->activateWindow();
                    break;
                }
        }
    }
    applied_ = true;
    appliedVisible_ = form_.visible;
    appliedState_ = form_.windowState;
}

void FormWindow::recordGeometry() {
    if (!isVisible()) return;
    const QRect g = frameGeometry();
    double k = 1.0 / 15.0;
    QPointF at(0, 0);
    if (const QScreen* sc = screen(); form_.windowState == WindowState::Normal && sc)
        screenFit(form_, sc->availableGeometry(), k, at);
    form_.left = float((g.x() - at.x()) / k);
    form_.top = float((g.y() - at.y()) / k);
    form_.width = float(g.width() / k);
    form_.height = float(g.height() / k);
}

void FormWindow::sync() {
    // Called every frame: only what changed reaches Qt, since each change of
    // an action or a widget sets off relayouts and repaints of its own.
    fitMenuFont();
    if (appliedCaption_ != form_.caption) {
        setWindowTitle(QString::fromStdString(form_.caption));
        appliedCaption_ = form_.caption;
    }
    applyWindowState();
    for (Action& a : actions_) {
        const MenuItem& m = *a.item;
        QAction& q = *a.action;
        if (q.isEnabled() != m.enabled) q.setEnabled(m.enabled);
        if (q.isVisible() != m.visible) q.setVisible(m.visible);
        // A click toggles a checkable action by itself; the model's state wins.
        // Once checked, an item stays checkable.
        if (m.checked && !q.isCheckable()) q.setCheckable(true);
        if (q.isChecked() != m.checked) q.setChecked(m.checked);
        if (!a.captionSet || a.caption != m.caption) {
            QString text = QString::fromStdString(m.caption);
            // After a tab a menu shows the text in its shortcut column, in the user's language.
            if (a.inMenu && !m.shortcut.empty())
                text += "\t" + QKeySequence::fromString(QString::fromStdString(m.shortcut),
                                                        QKeySequence::PortableText)
                                   .toString(QKeySequence::NativeText);
            q.setText(text);
            a.caption = m.caption;
            a.captionSet = true;
        }
    }
    canvas_->syncWidgets();
    if (focusPending_) {
        if (QWidget* w = canvas_->widgetOf(form_.initialFocus)) w->setFocus(Qt::OtherFocusReason);
        focusPending_ = false;
    }
    canvas_->markChanges();
    // A control that had the keyboard and went away leaves it to the canvas.
    if (isActiveWindow()) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !f->isVisible()) canvas_->setFocus();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (form_.pressKey(keyEventName(*e))) {
        e->accept();
        delivered();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    if (form_.onUnload) {
        form_.onUnload();
        e->ignore();  // the model decides
        refreshAll();
        return;
    }
    form_.visible = false;
    e->accept();
}

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    recordGeometry();
    fitMenuFont();
}

void FormWindow::fitMenuFont() {
    if (!bar_ || form_.menuFontSize <= 0 || form_.viewWidth <= 0 || form_.viewHeight <= 0) return;
    // The scale of the whole window, not of the canvas below the bar, so the
    // bar's own height does not feed back into its font.
    const double k = std::min(width() / form_.viewWidth, height() / form_.viewHeight);
    Font f;
    f.size = form_.menuFontSize;
    const int px = std::max(1, int(std::lround(designEm(f) * k)));
    if (bar_->font().pixelSize() == px) return;
    QFont font = bar_->font();
    font.setPixelSize(px);
    bar_->setFont(font);
    for (QMenu* m : bar_->findChildren<QMenu*>()) m->setFont(font);
    // The canvas takes its new height at once, before anything paints.
    if (layout()) layout()->activate();
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    recordGeometry();
}

FormCanvas::FormCanvas(Form& form, FormWindow* owner) : QWidget(owner), form_(form), owner_(owner) {
    static const bool factory = [] {
        QAccessible::installFactory(canvasAccessibleFactory);
        return true;
    }();
    (void)factory;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);  // not in the Tab order: the controls are
    setMinimumSize(100, 80);
    setAccessibleName(QString::fromStdString(form.caption));
}

FormCanvas::~FormCanvas() {
    for (auto& [c, a] : accessible_) QAccessible::deleteAccessibleInterface(a.id);
}

std::vector<Control*> FormCanvas::textControls() const {
    std::vector<Control*> out;
    std::function<void(const Container&)> walk = [&](const Container& c) {
        for (Control* ch : c.children()) {
            if (!ch->visible) continue;
            if (ch->kind == Kind::Label ||
                (ch->kind == Kind::TextBox && !static_cast<TextBox*>(ch)->multiLine)) {
                if (!spokenText(*ch).isEmpty()) out.push_back(ch);
            } else if (ch->kind == Kind::PictureBox) {
                // A box that describes itself (the container, the chronometer)
                // or has a name of its own is read as a whole too.
                if (ch->describe || !ch->accessibleName.empty()) out.push_back(ch);
                walk(*static_cast<PictureBox*>(ch));
            }
        }
    };
    walk(form_);
    return out;
}

QWidget* FormCanvas::widgetOf(const Control* c) const {
    auto it = widgets_.find(const_cast<Control*>(c));
    return it == widgets_.end() ? nullptr : it->second.data();
}

bool FormCanvas::holds(const Control* c) const {
    std::function<bool(const Container&)> walk = [&](const Container& box) {
        for (Control* ch : box.children()) {
            if (ch == c) return true;
            if (ch->kind == Kind::PictureBox && walk(*static_cast<PictureBox*>(ch))) return true;
        }
        return false;
    };
    return walk(form_);
}

QRectF FormCanvas::controlRect(const Control& c) const {
    const double k = owner_->scale();
    QPointF at = owner_->origin() + QPointF(c.left * k, c.top * k);
    if (c.parent) at += borderShift(borderedBox(*c.parent), c) * k;
    for (Container* p = c.parent; p && p != &form_;) {
        auto* box = dynamic_cast<PictureBox*>(p);
        if (!box) break;
        at += QPointF(box->left * k, box->top * k);
        if (box->parent) at += borderShift(borderedBox(*box->parent), *box) * k;
        p = box->parent;
    }
    return QRectF(at, QSizeF(c.width * k, c.height * k));
}

QAccessibleInterface* FormCanvas::accessibleFor(Control* c) {
    auto it = accessible_.find(c);
    if (it != accessible_.end()) {
        if (QAccessibleInterface* a = QAccessible::accessibleInterface(it->second.id)) return a;
        accessible_.erase(it);
    }
    auto* a = new ControlAccessible(this, c);
    accessible_[c] = {QAccessible::registerAccessibleInterface(a), spokenText(*c).toStdString(),
                      c->accessibleDescription};
    return a;
}

// Tells a screen reader that is listening which texts changed, and lets go of
// the controls that went away.
void FormCanvas::announceChanges() {
    for (auto it = accessible_.begin(); it != accessible_.end();) {
        QAccessibleInterface* a = QAccessible::accessibleInterface(it->second.id);
        if (!a || !holds(it->first)) {
            if (a) QAccessible::deleteAccessibleInterface(it->second.id);
            it = accessible_.erase(it);
            continue;
        }
        std::string now = spokenText(*it->first).toStdString();
        if (now != it->second.text) {
            it->second.text = now;
            QAccessibleEvent e(a, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&e);
        }
        if (it->first->accessibleDescription != it->second.description) {
            it->second.description = it->first->accessibleDescription;
            QAccessibleEvent e(a, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&e);
        }
        ++it;
    }
}

const QImage* FormCanvas::picture(const std::string& path) {
    if (path.empty()) return nullptr;
    QString key = QString::fromStdString(path);
    auto it = pictures_.find(key);
    if (it == pictures_.end()) it = pictures_.insert(key, QImage(key));
    return it->isNull() ? nullptr : &*it;
}

namespace {
// Changes are gathered in square tiles of kTile canvas pixels, and a row's
// runs of changed tiles at most kGap tiles apart are repainted as one.
// Each rectangle of the repainted region costs a pass over what lies in it
// and makes each clip Qt sets dearer; a few rectangles of whole tiles cost
// less than hundreds fitted closely around the particles.
constexpr int kTile = 32, kGap = 2;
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
    if (c.version != box.drawing.version() || c.k != k || c.dpr != dpr || c.w != box.width ||
        c.h != box.height || c.bg != box.backColor) {
        // Drawn at the device's pixels, opaque and in the backing store's
        // format (RGB32, as rendered: no conversion), so each frame copies it
        // as it is.
        c.img = box.drawing.render(float(k * dpr), box.backColor, box.width, box.height);
        c.cells = uniformCells(c.img, c.cellColumns);
        c.img.setDevicePixelRatio(dpr);
        c.version = box.drawing.version();
        c.k = k;
        c.dpr = dpr;
        c.w = box.width;
        c.h = box.height;
        c.bg = box.backColor;
    }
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

void FormCanvas::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const double k = owner_->scale();
    paintRatio_ = deviceRatio(p);
    ++paintNumber_;
    // Each rectangle of the region is painted on its own: under a clip of one
    // rectangle Qt copies images straight, under a clip of many it takes a
    // far slower general path.
    // A picture box paints all of its box, so the form's background is not
    // laid beneath one.
    opaque_.clear();
    const QPointF o = owner_->origin();
    for (Control* ch : form_.children())
        if (ch->visible && ch->kind == Kind::PictureBox)
            opaque_.push_back(
                QRectF(o.x() + ch->left * k, o.y() + ch->top * k, ch->width * k, ch->height * k)
                    .toRect()
                    .adjusted(1, 1, -1, -1));
    for (const QRect& r : e->region()) {
        p.resetTransform();
        p.setClipRect(r);
        paintArea_ = r;
        if (std::none_of(opaque_.begin(), opaque_.end(),
                         [&r](const QRect& box) { return box.contains(r); }))
            p.fillRect(r, qc(form_.backColor));
        p.translate(owner_->origin());
        paintBackdrop(p, k);
        paintContainer(p, form_, k);
    }
}

void FormCanvas::paintBackdrop(QPainter& p, double k) {
    const PictureBox* box = form_.backdrop;
    if (!box || !box->visible || box->pictureWidth <= 0 || box->pictureHeight <= 0) return;
    const QImage* img = picture(box->picture);
    if (!img) return;
    // Tiles of the picture's natural size, one of them where the box shows it.
    const double w = box->pictureWidth * k, h = box->pictureHeight * k;
    const QSize tile(std::max(1, int(std::ceil(w))), std::max(1, int(std::ceil(h))));
    if (backdropTile_.size() != tile || backdropKey_ != box->picture) {
        backdropTile_ = img->scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        backdropKey_ = box->picture;
    }
    const QRectF all = p.transform().inverted().mapRect(QRectF(rect()));
    const double x0 = box->left * k, y0 = box->top * k;
    const double fromX = x0 + std::floor((all.left() - x0) / w) * w,
                 fromY = y0 + std::floor((all.top() - y0) / h) * h;
    for (double y = fromY; y < all.bottom(); y += h)
        for (double x = fromX; x < all.right(); x += w) p.drawImage(QPointF(x, y), backdropTile_);
}

static bool lightweight(const Control& c) {
    return c.kind == Kind::Label || c.kind == Kind::Shape;
}

void FormCanvas::paintContainer(QPainter& p, const Container& c, double k) {
    const PictureBox* bordered = borderedBox(c);
    auto paint = [&](Control& ch, QPointF d) {
        if (d.isNull()) return paintControl(p, ch, k);
        p.translate(d * k);
        paintControl(p, ch, k);
        p.translate(-d * k);
    };
    const QTransform& t = p.transform();
    if (t.type() > QTransform::TxTranslate) {
        for (Control* ch : c.children())
            if (ch->visible && lightweight(*ch)) paint(*ch, borderShift(bordered, *ch));
        for (Control* ch : c.children())
            if (ch->visible && !lightweight(*ch)) paint(*ch, borderShift(bordered, *ch));
        return;
    }
    // The children in paint order with the pixels each may touch, found once
    // a repaint; then, for each band of rectangles of the region, the ones
    // that reach the band, so each rectangle looks at a few.
    PaintIndex& ix = indexes_[&c];
    if (ix.paint != paintNumber_) {
        ix.paint = paintNumber_;
        ix.items.clear();
        ix.bandTop = 0;
        ix.bandBottom = -1;
        // Labels and shapes lie beneath the windowed controls of their container.
        for (int pass = 0; pass < 2; ++pass)
            for (Control* ch : c.children()) {
                if (!ch->visible || lightweight(*ch) != (pass == 0)) continue;
                const QPointF d = borderShift(bordered, *ch);
                const QRectF r(t.dx() + (ch->left + d.x()) * k, t.dy() + (ch->top + d.y()) * k,
                               ch->width * k, ch->height * k);
                ix.items.push_back({paintedArea(*ch, r), ch, d});
            }
    }
    if (paintArea_.top() != ix.bandTop || paintArea_.bottom() != ix.bandBottom) {
        ix.bandTop = paintArea_.top();
        ix.bandBottom = paintArea_.bottom();
        ix.band.clear();
        for (const PaintItem& item : ix.items)
            if (item.area.top() <= ix.bandBottom && item.area.bottom() >= ix.bandTop)
                ix.band.push_back(&item);
    }
    for (const PaintItem* item : ix.band)
        if (item->area.intersects(paintArea_)) paint(*item->control, item->shift);
}

// Whether any line of the trails is drawn.
static bool drawsLines(const Trails& trails) {
    for (int i = 0; i < trails.lines(); ++i)
        if (trails.isOpen(i) && trails.size(i) >= 2) return true;
    return false;
}

// Each line of a trail in its colour over a darker edge, so that it shows on
// pale faces too; widths in standard-screen pixels.
static void drawTrails(QPainter& p, const Trails& trails, double k) {
    static std::vector<QPointF> points;
    const double px = 15 * k;
    for (int i = 0; i < trails.lines(); ++i) {
        const int n = trails.size(i);
        if (!trails.isOpen(i) || n < 2) continue;
        points.resize(size_t(n));
        for (int j = 0; j < n; ++j)
            points[size_t(j)] = QPointF(trails.x(i, j) * k, trails.y(i, j) * k);
        const Rgb c = trails.colour(i);
        QPen edge(QColor(c.r / 2, c.g / 2, c.b / 2), 2.8 * px, Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin);
        p.setPen(edge);
        p.drawPolyline(points.data(), n);
        QPen line(qc(c), 1.6 * px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(line);
        p.drawPolyline(points.data(), n);
    }
}

void FormCanvas::drawBoxBorder(QPainter& p, const QSizeF& size) {
    // One pixel on whole pixels along the box's inside edge, so no
    // fractional place blurs it or the clip halves it.
    const QRectF px = p.transform().mapRect(QRectF(QPointF(), size));
    const QRect edge(QPoint(qRound(px.left()), qRound(px.top())),
                     QPoint(qRound(px.right()) - 1, qRound(px.bottom()) - 1));
    if (edge.adjusted(2, 2, -2, -2).contains(paintArea_)) return;  // inside it
    p.save();
    p.resetTransform();
    p.setClipRect(paintArea_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(edge);
    p.restore();
}

void FormCanvas::paintBoxInside(QPainter& p, PictureBox& box, const QRectF& r, double k) {
    if (box.autoRedraw || !box.drawing.ops().empty())
        drawDrawing(p, r.topLeft(), r, drawingImage(box, k, deviceRatio(p)));
    else
        p.fillRect(r, qc(box.backColor));
    const QTransform saved = p.transform();
    // Its children are drawn antialiased, but the hint is set only for the
    // first that needs it: turning it on or off makes Qt work out the clip
    // again, and most rectangles hold only circles, which are copies.
    const bool smooth = p.testRenderHint(QPainter::Antialiasing);
    const bool pending = smoothPending_;
    smoothPending_ = !smooth;
    p.translate(r.topLeft());
    paintContainer(p, box, k);
    const bool turnedOn = !smooth && !smoothPending_;
    smoothPending_ = pending;
    if (box.border) drawBoxBorder(p, r.size());
    if (turnedOn) p.setRenderHint(QPainter::Antialiasing, false);
    p.setTransform(saved);
}

void FormCanvas::paintControl(QPainter& p, Control& c, double k) {
    QRectF r(c.left * k, c.top * k, c.width * k, c.height * k);
    // A circle is a copy that changes no state of the painter: the commonest
    // control of a frame goes without saving and restoring it.
    if (c.kind == Kind::Shape && static_cast<Shape&>(c).type == ShapeType::Circle &&
        p.transform().type() <= QTransform::TxTranslate) {
        drawCircleSprite(p, static_cast<Shape&>(c), r, k, paintRatio_);
        return;
    }
    // An empty rectangle draws nothing inside its border: an area that lies
    // there (most of a box's face) is left alone.
    if (c.kind == Kind::Shape && !static_cast<Shape&>(c).filled &&
        p.transform().type() <= QTransform::TxTranslate) {
        const double inset = std::max(1.0, static_cast<Shape&>(c).borderWidth * k * 15.0) + 2;
        const QRectF inside = r.translated(p.transform().dx(), p.transform().dy())
                                  .adjusted(inset, inset, -inset, -inset);
        if (inside.contains(QRectF(paintArea_))) return;
    }
    if (smoothPending_) {
        p.setRenderHint(QPainter::Antialiasing);
        smoothPending_ = false;
    }
    // A picture box that holds the whole area being painted needs no clip
    // of its own, and so no saved state: the commonest case of a frame,
    // a rectangle inside the container.
    if (c.kind == Kind::PictureBox && p.transform().type() <= QTransform::TxTranslate) {
        auto& box = static_cast<PictureBox&>(c);
        if (&box != form_.backdrop && !(box.trails && drawsLines(*box.trails)) &&
            !picture(box.picture) &&
            r.translated(p.transform().dx(), p.transform().dy()).contains(QRectF(paintArea_))) {
            paintBoxInside(p, box, r, k);
            return;
        }
    }
    p.save();
    switch (c.kind) {
        case Kind::PictureBox: {
            auto& box = static_cast<PictureBox&>(c);
            p.setClipRect(r, Qt::IntersectClip);
            if (&box == form_.backdrop) {
                // Its picture lies already over the whole window, behind everything.
            } else if (box.autoRedraw || !box.drawing.ops().empty()) {
                drawDrawing(p, r.topLeft(), r, drawingImage(box, k, deviceRatio(p)));
            } else {
                p.fillRect(r, qc(box.backColor));
            }
            if (const QImage* img = &box == form_.backdrop ? nullptr : picture(box.picture)) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                const QRectF shown(r.x(), r.y(), box.pictureWidth * k, box.pictureHeight * k);
                drawCached(p, &box, 0,
                           textSignature(box.picture, Font{}, Rgb{}, Rgb{}, 0, shown, k), shown,
                           [&](QPainter& q) { q.drawImage(shown, *img); });
            }
            p.translate(r.topLeft());
            p.setRenderHint(QPainter::Antialiasing);
            if (box.trails) drawTrails(p, *box.trails, k);
            paintContainer(p, box, k);
            if (box.border) drawBoxBorder(p, r.size());
            break;
        }
        case Kind::Shape: {
            auto& sh = static_cast<Shape&>(c);
            if (sh.type == ShapeType::Rectangle) {
                // Drawn without antialiasing, so every pixel is the colour or
                // untouched: a copy of it is the same as drawing it again.
                char look[128];
                std::snprintf(look, sizeof look, "%u,%u,%d,%d%d|%.6g,%.6g|%.9g",
                              qc(sh.fillColor).rgb(), qc(sh.borderColor).rgb(), sh.borderWidth,
                              sh.filled, sh.borderVisible, r.width(), r.height(), k);
                drawCached(p, &sh, 0, look, r.adjusted(-1, -1, 1, 1),
                           [&](QPainter& q) { drawShape(q, sh, r, k); });
            } else {
                drawShape(p, sh, r, k);
            }
            break;
        }
        case Kind::Label: {
            auto& l = static_cast<Label&>(c);
            int flags = l.alignment == Align::Right    ? Qt::AlignRight
                        : l.alignment == Align::Center ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
            flags |= Qt::AlignTop;
            if (l.wordWrap && !l.autoSize) flags |= Qt::TextWordWrap;
            const QRectF tr = labelTextRect(l, r);
            const double dpi = logicalDpiY();
            auto paint = [&](QPainter& q) {
                if (!l.transparent) q.fillRect(r, qc(l.backColor));
                q.setPen(qc(l.foreColor));
                if (!l.autoSize) q.setClipRect(r, Qt::IntersectClip);
                paintText(q, l, k, dpi);
                if (l.border) {
                    q.setPen(QPen(Qt::black, 1));
                    q.setBrush(Qt::NoBrush);
                    q.drawRect(r.adjusted(0, 0, -1, -1));
                }
            };
            const int look = flags | (l.transparent ? 1 << 20 : 0) | (l.border ? 1 << 21 : 0) |
                             (l.autoSize ? 1 << 22 : 0);
            drawCached(p, &l, 0,
                       textSignature(l.caption, l.font, l.foreColor, l.backColor, look, r, k),
                       r.united(tr), paint);
            break;
        }
        case Kind::TextBox: {
            auto& t = static_cast<TextBox&>(c);
            if (t.multiLine) break;  // a real widget shows it
            const int flags =
                Qt::AlignVCenter | (t.alignment == Align::Right ? Qt::AlignRight : Qt::AlignLeft);
            const double dpi = logicalDpiY();
            drawCached(p, &t, 0,
                       textSignature(t.text, t.font, t.foreColor, t.backColor, flags, r, k), r,
                       [&](QPainter& q) {
                           q.fillRect(r, qc(t.backColor));
                           q.setPen(QPen(QColor(128, 128, 128), 1));
                           q.drawRect(r.adjusted(0, 0, -1, -1));
                           q.setPen(qc(t.foreColor));
                           paintText(q, t, k, dpi);
                       });
            break;
        }
        case Kind::Button:
        case Kind::ScrollBar:
            break;  // a real widget shows it
    }
    p.restore();
}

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

void FormCanvas::syncWidgets() {
    double k = owner_->scale();
    QPointF o = owner_->origin();
    // Moving or showing a widget, even to where it is, costs a relayout.
    auto place = [](QWidget& q, const QRect& geo, bool vis) {
        if (q.geometry() != geo) q.setGeometry(geo);
        if (q.isHidden() == vis) q.setVisible(vis);
    };
    // Real widgets for buttons, scroll bars and multi-line text boxes, placed by the same scale.
    std::function<void(const Container&, QPointF, bool)> walk = [&](const Container& c, QPointF off,
                                                                    bool shown) {
        const PictureBox* bordered = borderedBox(c);
        for (Control* ch : c.children()) {
            bool vis = shown && ch->visible;
            const QPointF d = borderShift(bordered, *ch);
            QRect geo(int(std::lround(off.x() + (ch->left + d.x()) * k)),
                      int(std::lround(off.y() + (ch->top + d.y()) * k)),
                      std::max(1, int(std::lround(ch->width * k))),
                      std::max(1, int(std::lround(ch->height * k))));
            if (ch->kind == Kind::Button) {
                auto* b = static_cast<Button*>(ch);
                auto& w = widgets_[ch];
                if (!w) {
                    auto* q = new FormButton(this);
                    QObject::connect(q, &QPushButton::clicked, q, [b] {
                        b->press();
                        delivered();
                    });
                    w = q;
                }
                auto* q = static_cast<FormButton*>(w.data());
                const QString text = QString::fromStdString(b->caption);
                if (q->text() != text) q->setText(text);
                const QString name = spokenText(*b);
                if (q->accessibleName() != name) q->setAccessibleName(name);
                const QFont font = qfont(b->font, k, logicalDpiY());
                if (q->font() != font) q->setFont(font);
                if (q->model != b || q->k != k || q->icon != b->icon) {
                    q->model = b;
                    q->k = k;
                    q->icon = b->icon;
                    q->update();
                }
                if (q->isEnabled() != b->enabled) q->setEnabled(b->enabled);
                if (const QString tip = QString::fromStdString(b->toolTip); q->toolTip() != tip)
                    q->setToolTip(tip);
                if (q->face != qc(b->backColor)) {
                    q->face = qc(b->backColor);
                    q->update();
                }
                if (q->palette().color(QPalette::ButtonText) != qc(b->foreColor)) {
                    QPalette pal = q->palette();
                    pal.setColor(QPalette::ButtonText, qc(b->foreColor));
                    q->setPalette(pal);
                }
                place(*q, geo, vis);
            } else if (ch->kind == Kind::ScrollBar) {
                auto* sb = static_cast<ScrollBar*>(ch);
                auto& w = widgets_[ch];
                if (!w) {
                    auto* q = new FormScrollBar(this);
                    QObject::connect(q, &QScrollBar::valueChanged, q, [sb](int v) {
                        if (v == sb->value) return;
                        sb->setValue(v);
                        delivered();
                    });
                    w = q;
                }
                auto* q = static_cast<QScrollBar*>(w.data());
                if (q->minimum() != sb->min || q->maximum() != sb->max || q->value() != sb->value) {
                    q->blockSignals(true);
                    q->setRange(sb->min, sb->max);
                    q->setValue(sb->value);
                    q->blockSignals(false);
                }
                const QString name = spokenText(*sb);
                if (q->accessibleName() != name) q->setAccessibleName(name);
                if (const QString tip = QString::fromStdString(sb->toolTip); q->toolTip() != tip)
                    q->setToolTip(tip);
                place(*q, geo, vis);
            } else if (ch->kind == Kind::TextBox && static_cast<TextBox*>(ch)->multiLine) {
                auto* tb = static_cast<TextBox*>(ch);
                auto& w = widgets_[ch];
                if (!w) {
                    auto* q = new QPlainTextEdit(this);
                    q->setReadOnly(tb->readOnly);
                    q->setVerticalScrollBarPolicy(tb->verticalScrollBar ? Qt::ScrollBarAlwaysOn
                                                                        : Qt::ScrollBarAsNeeded);
                    QObject::connect(q, &QPlainTextEdit::textChanged, q, [tb, q] {
                        tb->text = q->toPlainText().toStdString();
                        q->setProperty("modelText", QByteArray::fromStdString(tb->text));
                    });
                    w = q;
                }
                auto* q = static_cast<QPlainTextEdit*>(w.data());
                // Set only when the model's text changed, so scrolling and selection stay.
                QByteArray want = QByteArray::fromStdString(tb->text);
                if (q->property("modelText").toByteArray() != want) {
                    q->blockSignals(true);
                    q->setPlainText(QString::fromUtf8(want));
                    q->setProperty("modelText", want);
                    q->blockSignals(false);
                }
                if (!tb->accessibleName.empty() &&
                    q->accessibleName() != QString::fromStdString(tb->accessibleName))
                    q->setAccessibleName(QString::fromStdString(tb->accessibleName));
                const QFont font = qfont(tb->font, k, logicalDpiY());
                if (q->font() != font) q->setFont(font);
                if (q->palette().color(QPalette::Base) != qc(tb->backColor) ||
                    q->palette().color(QPalette::Text) != qc(tb->foreColor)) {
                    QPalette pal = q->palette();
                    pal.setColor(QPalette::Base, qc(tb->backColor));
                    pal.setColor(QPalette::Text, qc(tb->foreColor));
                    q->setPalette(pal);
                }
                place(*q, geo, vis);
            } else if (ch->kind == Kind::PictureBox) {
                walk(*static_cast<PictureBox*>(ch),
                     QPointF(off.x() + (ch->left + d.x()) * k, off.y() + (ch->top + d.y()) * k),
                     vis);
            }
        }
    };
    walk(form_, o, true);
    if (QAccessible::isActive()) announceChanges();
}

FormCanvas::Hit FormCanvas::hitTest(const Container& c, float x, float y) const {
    const auto& ch = c.children();
    const PictureBox* bordered = borderedBox(c);
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
            Control* k = *it;
            if (!k->visible || k->kind == Kind::Shape || lightweight(*k) != (pass == 1)) continue;
            const QPointF d = borderShift(bordered, *k);
            const float left = k->left + float(d.x()), top = k->top + float(d.y());
            if (x >= left && y >= top && x < left + k->width && y < top + k->height) {
                if (k->kind == Kind::PictureBox) {
                    Hit inner = hitTest(*static_cast<PictureBox*>(k), x - left, y - top);
                    if (inner.control) return inner;
                }
                return {k, x - left, y - top};
            }
        }
    return {};
}

void FormCanvas::mousePressEvent(QMouseEvent* e) {
    double k = owner_->scale();
    QPointF o = owner_->origin();
    float x = float((e->position().x() - o.x()) / k), y = float((e->position().y() - o.y()) / k);
    Hit h = hitTest(form_, x, y);
    pressed_ = h.control;
    if (h.control && h.control->kind == Kind::PictureBox) {
        auto* box = static_cast<PictureBox*>(h.control);
        if (box->onMouseDown) {
            MouseButton b = e->button() == Qt::RightButton    ? MouseButton::Right
                            : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                              : MouseButton::Left;
            int shift = (e->modifiers() & Qt::ShiftModifier ? 1 : 0) |
                        (e->modifiers() & Qt::ControlModifier ? 2 : 0) |
                        (e->modifiers() & Qt::AltModifier ? 4 : 0);
            box->onMouseDown(b, shift, h.x, h.y);
            delivered();
        }
    }
    update();
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* e) {
    double k = owner_->scale();
    QPointF o = owner_->origin();
    float x = float((e->position().x() - o.x()) / k), y = float((e->position().y() - o.y()) / k);
    Hit h = hitTest(form_, x, y);
    Control* was = pressed_;
    pressed_ = nullptr;
    if (was && h.control == was && was->onClick && e->button() == Qt::LeftButton) {
        was->onClick();
        delivered();
    }
    update();
}

void FormCanvas::mouseMoveEvent(QMouseEvent* e) {
    double k = owner_->scale();
    QPointF o = owner_->origin();
    float x = float((e->position().x() - o.x()) / k), y = float((e->position().y() - o.y()) / k);
    Hit h = hitTest(form_, x, y);
    if (h.control && h.control->kind == Kind::Label) {
        auto* l = static_cast<Label*>(h.control);
        if (l->onMouseMove) {
            l->onMouseMove();
            FormWindow::refreshAll();
        }
    }
}

}  // namespace tk
