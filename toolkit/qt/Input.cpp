// Input: keys, by their Qt names, to the form's model (its own window keys
// before any widget), and mouse presses, releases and moves to the control
// under the pointer.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <algorithm>

#include "toolkit/qt/ViewCommon.h"

namespace tk {

using namespace view;

namespace {
// Hands a window's own keys (Form::windowKeys) to its model before the widget
// with the focus sees them, so the menu bar or a scroll bar cannot take them;
// in the window's panel every key the model takes is the window's, so its
// controls keep only the keys the window does not use. A button that has the
// keyboard (from Tab, the only way it gets it) keeps its own keys: Space and
// Return press it (outside the panel it keeps every key). An open menu is a window of its own: a
// key there stays the menu's.
class WindowKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(o);
        auto* win = dynamic_cast<FormWindow*>(widget->window());
        if (!win) return false;
        // Keys reach a window that is not the active one where no window
        // manager gives it back its activation (after another program's
        // window closed): it takes it, so its focus shows and moves as usual.
        if (!win->isActiveWindow()) win->activateWindow();
        const bool inPanel = win->panel() && win->panel()->isAncestorOf(widget);
        const std::string name = keyEventName(*static_cast<QKeyEvent*>(e));
        if (auto* b = qobject_cast<QAbstractButton*>(o); b && b->hasFocus()) {
            const bool own = name == "Space" || name == "Return" || name == "Enter";
            if (!inPanel || own) return false;
        }
        const std::vector<std::string>& keys = win->form().windowKeys;
        if (!inPanel && std::find(keys.begin(), keys.end(), name) == keys.end()) return false;
        if (!win->form().pressKey(name)) return false;
        delivered();
        return true;
    }
};
}  // namespace

// The static's initializer runs once, so repeated calls install a single filter. The QApplication
// must exist before the first call, because qApp becomes the filter's parent and owner.
void view::watchWindowKeys() {
    static WindowKeys* keys = [] {
        auto* k = new WindowKeys(qApp);
        qApp->installEventFilter(k);
        return k;
    }();
    (void)keys;
}

// A modifier pressed alone, or an unknown key, gives an empty name.
std::string keyEventName(const QKeyEvent& e) {
    const int key = e.key();
    if (key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
        key == Qt::Key_Meta || key == Qt::Key_AltGr || key == 0 || key == Qt::Key_unknown)
        return {};
    // Without this mask a 5 on the keypad would be named "Num+5" and not match "5".
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    // Portable text does not vary with the user's language, so names compare equal everywhere;
    // Ctrl with S gives "Ctrl+S".
    return QKeySequence(QKeyCombination(mods, Qt::Key(key)))
        .toString(QKeySequence::PortableText)
        .toStdString();
}

void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (form_.pressKey(keyEventName(*e))) {
        e->accept();
        delivered();
        return;
    }
    // F10 opens the first menu, as on other desktops' windows.
    if (bar_ && e->key() == Qt::Key_F10 && !(e->modifiers() & ~Qt::KeypadModifier)) {
        for (QAction* a : bar_->actions())
            if (a->isVisible() && a->isEnabled()) {
                bar_->setActiveAction(a);
                e->accept();
                return;
            }
    }
    QWidget::keyPressEvent(e);
}

// Searches in the reverse of paintContainer's order, so the control drawn on top wins: windowed
// controls in pass 0, lightweight ones in pass 1, the last child first. x and y are relative to
// the container, and the result's are relative to the control hit.
FormCanvas::Hit FormCanvas::hitTest(const Container& c, float x, float y) const {
    const auto& ch = c.children();
    const PictureBox* bordered = borderedBox(c);
    for (int pass = 0; pass < 2; ++pass)
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
            Control* k = *it;
            // Shapes are passed over, so a press on one reaches whatever lies beneath it.
            if (!k->visible || k->kind == Kind::Shape || lightweight(*k) != (pass == 1)) continue;
            const QPointF d = borderShift(bordered, *k);
            const float left = k->left + float(d.x()), top = k->top + float(d.y());
            // The right and bottom edges are excluded: a control at left 100 with width 50 takes
            // 100 up to but not including 150, so neighbours never share a point.
            if (x >= left && y >= top && x < left + k->width && y < top + k->height) {
                if (k->kind == Kind::PictureBox) {
                    // With x 500 and a box at left 300, the box's children are tested at 200. If
                    // none is hit, the box itself is the result.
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
    // Undoes the painting's origin and scale: pixel 60 with origin 10 and scale 0.1 is 500 in form
    // units.
    float x = float((e->position().x() - o.x()) / k), y = float((e->position().y() - o.y()) / k);
    Hit h = hitTest(form_, x, y);
    pressed_ = h.control;
    if (h.control && h.control->kind == Kind::PictureBox) {
        auto* box = static_cast<PictureBox*>(h.control);
        if (box->onMouseDown) {
            MouseButton b = e->button() == Qt::RightButton    ? MouseButton::Right
                            : e->button() == Qt::MiddleButton ? MouseButton::Middle
                                                              : MouseButton::Left;
            // The modifiers add up as bits: Shift with Alt gives 5.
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
    // Cleared before the handler runs, so no press is still pending during onClick.
    pressed_ = nullptr;
    // A click needs the release over the control that was pressed; dragging off it cancels.
    // Comparing with the fresh hit first means the remembered pointer is followed only if the form
    // still holds that control.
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
    // The handler runs on every move over the label, not only on entering it.
    if (h.control && h.control->kind == Kind::Label) {
        auto* l = static_cast<Label*>(h.control);
        if (l->onMouseMove) {
            l->onMouseMove();
            FormWindow::refreshAll();
        }
    }
}

}  // namespace tk
