// The controls shown by real Qt widgets, which take the keyboard focus and
// speak to assistive technology: command buttons and scroll bars painted with
// the model's look, and multi-line text boxes. syncWidgets makes, places and
// updates them from the model each frame, setting only what changed.
#include <QAbstractButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <functional>

#include "toolkit/Services.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/ViewCommon.h"

namespace tk {

using namespace view;

namespace {

// The font of a control at k pixels a twip, for the widgets that lay out
// their own text (the multi-line text box).
QFont qfont(const Font& f, double k, double dpi = 96) {
    return designFont(f, dpi / k);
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
// Enter and assistive technology, painted with the model's look. Only Tab
// gives it the keyboard: a click presses it and leaves the keyboard where it
// was, so Space after a click is still the window's.
class FormButton : public QPushButton {
  public:
    explicit FormButton(QWidget* parent) : QPushButton(parent) {
        setFocusPolicy(Qt::TabFocus);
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

// A label that acts on a click (the launcher's title and "Fi"): the canvas
// paints the label, and over it lies a button of its own that Tab reaches,
// that shows the focus with a frame around the label, that Space and Return
// press, and that a screen reader reads as a button. The mouse goes through
// it to the canvas, which keeps the label's pointer and highlight.
class LabelButton : public QAbstractButton {
  public:
    static constexpr int kMargin = 4;  // pixels of frame around the label
    explicit LabelButton(QWidget* parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            click();
            return;
        }
        QAbstractButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent*) override {
        // The window's keyboard control even while the window is not the
        // active one: without a window manager, keys still come to it.
        if (window()->focusWidget() != this) return;
        QPainter p(this);
        // Dark blue, clear on the light backgrounds such labels lie on.
        p.setPen(QPen(QColor(0, 0, 96), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

// A text box that Tab reaches, read only (a counter): the canvas paints it;
// over it lies a widget of its own that takes the keyboard, shows a frame
// while it has it and tells a screen reader what the box says.
class ReadOnlyText : public QWidget {
  public:
    explicit ReadOnlyText(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setProperty(kReadOnlyText, true);
    }
    std::function<void()> onFocus;  // brings its name up to date at once

  protected:
    void focusInEvent(QFocusEvent* e) override {
        if (onFocus) onFocus();
        QWidget::focusInEvent(e);
        update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QWidget::focusOutEvent(e);
        update();
    }
    void paintEvent(QPaintEvent*) override {
        if (!hasFocus()) return;
        QPainter p(this);
        drawFocusFrame(p, *this);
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

}  // namespace

QWidget* FormCanvas::widgetOf(const Control* c) const {
    auto it = widgets_.find(const_cast<Control*>(c));
    return it == widgets_.end() ? nullptr : it->second.data();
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
    // Whether the counters may tell their changes now: some seconds after the
    // last time, and not while the keyboard moves from control to control.
    const int64_t now = paceNow();
    const bool calm = now - lastSpoken_ >= kCalmMs && now - lastFocusMove_ >= kSettleMs;
    bool spoke = false;
    std::function<void(const Container&, QPointF, bool)> walk = [&](const Container& c, QPointF off,
                                                                    bool shown) {
        const PictureBox* bordered = borderedBox(c);
        for (Control* ch : c.children()) {
            // Most children are painted shapes and labels, which have no widget.
            const bool windowed =
                ch->kind == Kind::Button || ch->kind == Kind::ScrollBar ||
                (ch->kind == Kind::Label && ch->onClick) || ch->kind == Kind::PictureBox ||
                (ch->kind == Kind::TextBox &&
                 (static_cast<TextBox*>(ch)->multiLine || static_cast<TextBox*>(ch)->tabStop));
            if (!windowed) continue;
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
                if (const QString d = QString::fromStdString(b->accessibleDescription);
                    q->accessibleDescription() != d)
                    q->setAccessibleDescription(d);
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
            } else if (ch->kind == Kind::Label) {
                auto& w = widgets_[ch];
                if (!w) {
                    auto* q = new LabelButton(this);
                    QObject::connect(q, &QAbstractButton::clicked, q, [ch] {
                        if (ch->onClick) ch->onClick();
                        delivered();
                    });
                    w = q;
                }
                const QString name = spokenText(*ch);
                if (w->accessibleName() != name) w->setAccessibleName(name);
                const int m = LabelButton::kMargin;
                place(*w, geo.adjusted(-m, -m, m, m), vis);
            } else if (ch->kind == Kind::TextBox && !static_cast<TextBox*>(ch)->multiLine) {
                auto& w = widgets_[ch];
                if (!w) {
                    auto* q = new ReadOnlyText(this);
                    q->onFocus = [ch, q] { q->setAccessibleName(spokenText(*ch)); };
                    q->setAccessibleName(spokenText(*ch));
                    w = q;
                }
                // A changed count is told at a calm pace; a hidden box is
                // brought up to date at once, unheard.
                const QString name = spokenText(*ch);
                if (w->accessibleName() != name && (calm || !vis)) {
                    w->setAccessibleName(name);
                    spoke = spoke || vis;
                }
                place(*w, geo, vis);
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
    announceAlerts();
    if (QAccessible::isActive() && announceChanges(calm)) spoke = true;
    if (spoke) lastSpoken_ = now;
}

}  // namespace tk
