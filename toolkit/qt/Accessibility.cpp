// The form as assistive technology sees it: the canvas's real widgets, and
// its painted labels, text boxes and self-describing boxes as children with
// a name, a value and a place on the screen; a reader that listens hears
// when their texts change.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <functional>

#include "toolkit/qt/ViewCommon.h"

namespace tk {

namespace view {

// What a control says to assistive technology: its own name when it has
// one, otherwise what it shows.
QString spokenText(const Control& c) {
    // A describe function wins even when it returns an empty text. The name given for assistive
    // technology comes next, and what the control shows is used only when neither is there.
    if (c.describe) return QString::fromStdString(c.describe());
    if (!c.accessibleName.empty()) return QString::fromStdString(c.accessibleName);
    switch (c.kind) {
        case Kind::Label:
            // Trimming makes a caption of blanks count as empty, which textControls and
            // announceAlerts test to pass over a label with nothing to say: "  12 " is spoken as
            // "12", and "   " as nothing.
            return QString::fromStdString(static_cast<const Label&>(c).caption).trimmed();
        case Kind::TextBox:
            return QString::fromStdString(static_cast<const TextBox&>(c).text).trimmed();
        case Kind::Button:
            return QString::fromStdString(static_cast<const Button&>(c).caption).trimmed();
        default:
            // The remaining kinds fall back on the control's own name. textControls does not list
            // a picture box that would get this far, since it asks for a description or an
            // accessible name first.
            return QString::fromStdString(c.name);
    }
}

}  // namespace view

using namespace view;

namespace {

// The text exactly as held, untrimmed, for the Value of a control. The Name may differ from it: a
// text box named "Speed" that holds "12" gives "Speed" as Name and "12" as Value. Kinds without a
// text give an empty string.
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

// One entry of a control read entry by entry (accessibleItems).
class ItemAccessible : public QAccessibleInterface {
  public:
    // An item is tied to a position, not to an entry: when the list changes, the same item reads
    // whatever now stands at its index. The parent pointer stays good because ControlAccessible
    // deletes its items in its destructor.
    ItemAccessible(QAccessibleInterface* parent, FormCanvas* canvas, Control* c, int i)
        : parent_(parent), canvas_(canvas), control_(c), index_(i) {}
    bool isValid() const override {
        // The order matters: control_ is a plain pointer that may outlive its control, so holds
        // must find it in the form before it is read. An index past the end of a list that has
        // shrunk makes the item invalid without deleting it.
        return canvas_ && canvas_->holds(control_) &&
               index_ < int(control_->accessibleItems.size());
    }
    // No QObject stands behind an entry, so Qt cannot look its interface up by object. It is
    // reached through the id that registration returned.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return parent_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        return QString::fromStdString(control_->accessibleItems[size_t(index_)]);
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Entries have no place of their own, so each gives the rectangle of the whole control.
    QRect rect() const override { return parent_->rect(); }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State st;
        st.readOnly = true;
        st.invisible = !isValid();
        return st;
    }

  private:
    QAccessibleInterface* parent_;
    QPointer<FormCanvas> canvas_;
    Control* control_;
    int index_;
};

// A painted label or text box as assistive technology sees it: a piece of
// static text with a name, its current text and its place on the screen.
class ControlAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
  public:
    ControlAccessible(FormCanvas* canvas, Control* c) : canvas_(canvas), control_(c) {}
    ~ControlAccessible() override {
        // Registered interfaces belong to Qt's cache and are deleted through their ids, not with
        // delete. Skipping this would leave items whose parent_ points at a destroyed object.
        for (unsigned id : items_) QAccessible::deleteAccessibleInterface(id);
    }
    bool isValid() const override { return canvas_ && canvas_->holds(control_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_ ? canvas_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        // Gives the canvas's interface from Qt's cache, or has the installed factory make it.
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    // The entries of a control read one by one, made on first use.
    QAccessibleInterface* child(int i) const override {
        // childCount is 0 for a control that has left the form, so this test also keeps items from
        // being made for it.
        if (i < 0 || i >= childCount()) return nullptr;
        auto* self = const_cast<ControlAccessible*>(this);
        // Items are made in order up to the one asked for, which keeps items_[i] the item of entry
        // i: a first request for child 2 makes 0, 1 and 2. The list never shrinks, so items past
        // the end of a shorter list wait, invalid, until it grows again.
        while (int(items_.size()) <= i) {
            auto* item = new ItemAccessible(self, canvas_, control_, int(items_.size()));
            self->items_.push_back(QAccessible::registerAccessibleInterface(item));
        }
        return QAccessible::accessibleInterface(items_[size_t(i)]);
    }
    int childCount() const override {
        return isValid() ? int(control_->accessibleItems.size()) : 0;
    }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        // Only items already made are searched, which is enough: a caller cannot hold an interface
        // that child has not yet created.
        for (size_t i = 0; i < items_.size(); ++i)
            if (QAccessible::accessibleInterface(items_[i]) == iface) return int(i);
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        switch (t) {
            case QAccessible::Name:
                return spokenText(*control_);
            case QAccessible::Value:
                // For a progress the value in words is its spoken text; the number itself goes
                // through currentValue.
                return showsProgress() ? spokenText(*control_) : shownText(*control_);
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
        // controlRect answers in canvas pixels as fractions. The corner and the size are rounded
        // to whole pixels separately, and the corner is then moved to screen coordinates.
        return QRect(canvas_->mapToGlobal(r.topLeft().toPoint()), r.size().toSize());
    }
    bool showsProgress() const {
        // A range is what makes a control a progress: with max equal to min it has none. The role,
        // the Value text and the value interface all follow this test, so they change together
        // when a range is set or taken away.
        return isValid() && control_->progress.max > control_->progress.min;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast is needed because the value interface is the second base class: its address
        // differs from that of this object, and a void pointer could not correct for that later.
        if (t == QAccessible::ValueInterface && showsProgress())
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }
    QVariant currentValue() const override {
        return showsProgress() ? QVariant(double(control_->progress.value)) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return double(control_->progress.max); }
    QVariant minimumValue() const override { return double(control_->progress.min); }
    QVariant minimumStepSize() const override { return 0.0; }
    QAccessible::Role role() const override {
        // The first match wins: a picture box with a range is a progress bar, and a picture box
        // that is also an alert keeps the Graphic role. announceAlerts looks at the alert flag
        // alone, so such a box is still announced.
        if (showsProgress()) return QAccessible::ProgressBar;
        if (control_->kind == Kind::PictureBox) return QAccessible::Graphic;
        if (control_->alert) return QAccessible::AlertMessage;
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
    // Not owned, and not cleared when the control goes away; isValid is what tells whether it may
    // be read.
    Control* control_;
    // Ids in Qt's accessible cache, in the order of the control's entries.
    std::vector<unsigned> items_;
};

// A control read where the keyboard reaches it, read only (a counter).
class ReadOnlyTextAccessible : public QAccessibleWidget {
  public:
    explicit ReadOnlyTextAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    QAccessible::State state() const override {
        // Starts from the widget's own state, so what Qt reports about focus and visibility is
        // kept and only the read-only flag is added.
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        return st;
    }
};

// The canvas with its painted controls as children, after its real widgets.
class CanvasAccessible : public QAccessibleWidget {
  public:
    explicit CanvasAccessible(FormCanvas* c) : QAccessibleWidget(c, QAccessible::Client) {}
    // The cast holds because the factory makes this class for a FormCanvas only.
    FormCanvas* canvas() const { return static_cast<FormCanvas*>(widget()); }
    int childCount() const override {
        // The painted part is counted afresh at each call, so indexes shift as controls appear,
        // hide or lose their text. With 3 real widgets and 2 painted controls, children 0 to 2 are
        // the widgets and 3 and 4 the painted ones.
        return QAccessibleWidget::childCount() + int(canvas()->textControls().size());
    }
    QAccessibleInterface* child(int i) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (i < widgets) return QAccessibleWidget::child(i);
        const std::vector<Control*> painted = canvas()->textControls();
        if (i - widgets >= int(painted.size())) return nullptr;
        // The interface is made on first request and kept by the canvas, so asking again for the
        // same control gives the same pointer while it stays registered. indexOfChild relies on
        // that when it compares pointers.
        return canvas()->accessibleFor(painted[size_t(i - widgets)]);
    }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        for (int i = 0, n = childCount(); i < n; ++i)
            if (child(i) == iface) return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Real widgets lie over what the canvas paints, so they are tried first.
        if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y)) return w;
        const QPointF at = canvas()->mapFromGlobal(QPoint(x, y));
        const std::vector<Control*> painted = canvas()->textControls();
        // Searched from the back because textControls lists a box before what it holds: a label
        // inside a box that describes itself is found before the box around it.
        for (auto it = painted.rbegin(); it != painted.rend(); ++it)
            if (canvas()->controlRect(**it).contains(at)) return canvas()->accessibleFor(*it);
        return nullptr;
    }
};

// A command of a form's menu as assistive technology sees it: named by its
// caption alone, its shortcut in a property of its own (Qt's own item would
// read the caption with a tab and the shortcut the menu shows beside it).
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit MenuItemAccessible(QAction* a) : action_(a) {}
    // A command needs both its action and a menu or menu bar that shows it; either can go away
    // while a reader still holds this object.
    bool isValid() const override { return action_ && widget(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* w = widget();
        return w ? w->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        QWidget* w = widget();
        return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!action_) return {};
        QString caption = action_->text();
        const qsizetype tab = caption.indexOf('\t');
        // The caption carries its shortcut after a tab, and the shortcut must be copied before the
        // caption is cut there. "&Open\tCtrl+O" gives the name "Open" and the shortcut "Ctrl+O";
        // without a tab the shortcut is empty.
        const QString shortcut = tab < 0 ? QString() : caption.mid(tab + 1);
        if (tab >= 0) caption.truncate(tab);
        switch (t) {
            case QAccessible::Name:
                return QString(caption).remove('&');
            case QAccessible::Accelerator:
                return shortcut;
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QWidget* w = widget();
        if (!w) return {};
        QRect r;
        // Both kinds of menu give the item's place in their own coordinates, which are then moved
        // to the screen.
        if (auto* m = qobject_cast<QMenu*>(w)) r = m->actionGeometry(action_);
        if (auto* b = qobject_cast<QMenuBar*>(w)) r = b->actionGeometry(action_);
        return QRect(w->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override {
        QAccessible::State st;
        if (!action_) return st;
        QWidget* w = widget();
        st.disabled = !action_->isEnabled();
        // The items of a closed menu count as invisible, even when the action itself is set
        // visible.
        st.invisible = !action_->isVisible() || !w || !w->isVisible();
        st.focusable = true;
        QAction* active = nullptr;
        if (auto* m = qobject_cast<QMenu*>(w)) active = m->activeAction();
        if (auto* b = qobject_cast<QMenuBar*>(w)) active = b->activeAction();
        // The keyboard focus stays with the menu, so its active action stands for the focused and
        // selected item.
        st.focused = st.selected = active == action_;
        st.checkable = action_->isCheckable();
        st.checked = action_->isChecked();
        return st;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override {
        // Press is the only action offered; any other name, or a disabled command, does nothing.
        if (name == pressAction() && action_ && action_->isEnabled()) action_->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString shortcut = text(QAccessible::Accelerator);
        if (name != pressAction() || shortcut.isEmpty()) return {};
        return {shortcut};
    }

  private:
    // The menu or menu bar that shows it.
    QWidget* widget() const {
        if (!action_) return nullptr;
        // An action can be attached to several objects, of which some may be no menu. The first
        // menu or menu bar decides the parent, the place and the state. Both are widgets, which
        // makes the static cast below valid.
        for (QObject* o : action_->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o))
                return static_cast<QWidget*>(o);
        return nullptr;
    }
    QPointer<QAction> action_;
};

QAccessibleInterface* canvasAccessibleFactory(const QString&, QObject* o) {
    // Qt calls the factory for objects of many kinds, so each case proves the type before it
    // casts.
    if (auto* c = dynamic_cast<FormCanvas*>(o)) return new CanvasAccessible(c);
    if (o->isWidgetType() && o->property(kReadOnlyText).toBool())
        return new ReadOnlyTextAccessible(static_cast<QWidget*>(o));
    // A command of a form's menu (a menu of its own keeps Qt's).
    if (auto* a = qobject_cast<QAction*>(o); a && a->property(kFormCommand).toBool() && !a->menu())
        return new MenuItemAccessible(a);
    // Null leaves the object to Qt's other factories and its own defaults.
    return nullptr;
}

}  // namespace

void view::installCanvasAccessibility() {
    // The initialiser of a function's static runs once, so this may be called for every canvas and
    // still installs one factory.
    static const bool factory = [] {
        QAccessible::installFactory(canvasAccessibleFactory);
        return true;
    }();
    (void)factory;
}

std::vector<Control*> FormCanvas::textControls() const {
    std::vector<Control*> out;
    // A std::function, because the lambda has to call itself for nested boxes. A hidden box is
    // skipped together with all it holds.
    std::function<void(const Container&)> walk = [&](const Container& c) {
        for (Control* ch : c.children()) {
            if (!ch->visible) continue;
            // A label that acts on a click is a real button of its own (RealWidgets).
            // So is a text box that Tab reaches.
            if ((ch->kind == Kind::Label && !ch->onClick) ||
                (ch->kind == Kind::TextBox && !static_cast<TextBox*>(ch)->multiLine &&
                 !static_cast<TextBox*>(ch)->tabStop)) {
                if (!spokenText(*ch).isEmpty()) out.push_back(ch);
            } else if (ch->kind == Kind::PictureBox) {
                // A box that describes itself (the container, the chronometer)
                // or has a name of its own is read as a whole too.
                if (ch->describe || !ch->accessibleName.empty()) out.push_back(ch);
                // The box's contents are walked even when the box itself is not listed, so labels
                // in a plain picture box are still read.
                walk(*static_cast<PictureBox*>(ch));
            }
        }
    };
    walk(form_);
    return out;
}

// Compares addresses and never reads through c, so it can be asked about a control that no longer
// exists. Unlike textControls it counts hidden controls too: hiding a control does not end its
// interface.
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

// Adds up the offsets of the enclosing boxes, from twips to canvas pixels. At scale 0.1 and origin
// (10, 20), without borders, a control at (300, 200) starts at (40, 40); a box around it at (1000,
// 500) adds (100, 50), giving (140, 90).
QRectF FormCanvas::controlRect(const Control& c) const {
    const double k = owner_->scale();
    QPointF at = owner_->origin() + QPointF(c.left * k, c.top * k);
    if (c.parent) at += borderShift(borderedBox(*c.parent), c) * k;
    // The climb stops at the form, whose place the origin already holds, or at a container that is
    // not a picture box.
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
        // Qt may have dropped the interface behind an id that is still recorded; the stale entry
        // is then erased and a new interface made.
        if (QAccessibleInterface* a = QAccessible::accessibleInterface(it->second.id)) return a;
        accessible_.erase(it);
    }
    auto* a = new ControlAccessible(this, c);
    // The text, description and progress of this moment are stored as the starting point, so
    // announceChanges reports only what changes after a reader first asked.
    accessible_[c] = {QAccessible::registerAccessibleInterface(a), spokenText(*c).toStdString(),
                      c->accessibleDescription, c->progress.value};
    return a;
}

// Tells a screen reader that is listening which texts changed, and lets go of
// the controls that went away.
void FormCanvas::announceAlerts() {
    // An alert is announced when it appears, whether or not a reader has asked for it yet.
    for (Control* c : form_.registry) {
        if (!c->alert) continue;
        const bool shown = c->visible && !spokenText(*c).isEmpty();
        // A control seen for the first time starts as not shown, so an alert already visible at
        // the first call is announced as well.
        bool& was = alertsShown_[c];
        // Only the step from not shown to shown counts; a new text in an alert that stays up is
        // not announced here.
        if (shown && !was) {
            if (FormWindow::alerted()) FormWindow::alerted()(*c);
            // The check keeps interfaces from being made while nothing is listening. The callback
            // above runs either way.
            if (QAccessible::isActive())
                if (QAccessibleInterface* a = accessibleFor(c)) {
                    QAccessibleEvent e(a, QAccessible::Alert);
                    QAccessible::updateAccessibility(&e);
                }
        }
        // Recorded on hiding too, so the alert is announced again the next time it appears.
        was = shown;
    }
}

// Returns true when a name or a value was announced, which lets the caller pace the next calm
// call.
bool FormCanvas::announceChanges(bool calm) {
    bool spoke = false;
    for (auto it = accessible_.begin(); it != accessible_.end();) {
        QAccessibleInterface* a = QAccessible::accessibleInterface(it->second.id);
        // holds comes before any read through the control, because an entry may outlive its
        // control. Such an entry is dropped along with its interface.
        if (!a || !holds(it->first)) {
            if (a) QAccessible::deleteAccessibleInterface(it->second.id);
            it = accessible_.erase(it);
            continue;
        }
        // Texts that follow a run (counts, the chronometer, a progress)
        // change often: a reader hears them at the counters' calm pace, the
        // latest text each time.
        std::string now = spokenText(*it->first).toStdString();
        // While calm is false the recorded text stays old, so the difference is kept rather than
        // lost: if "5" becomes "6" and then "7" before the next calm call, that call announces "7"
        // once.
        if (now != it->second.text && calm) {
            it->second.text = now;
            QAccessibleEvent e(a, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&e);
            spoke = true;
        }
        if (it->first->progress.value != it->second.progress && calm) {
            it->second.progress = it->first->progress.value;
            QAccessibleValueChangeEvent e(a, double(it->second.progress));
            QAccessible::updateAccessibility(&e);
            spoke = true;
        }
        // Descriptions do not wait for a calm call, and announcing one does not count in the
        // result.
        if (it->first->accessibleDescription != it->second.description) {
            it->second.description = it->first->accessibleDescription;
            QAccessibleEvent e(a, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&e);
        }
        ++it;
    }
    return spoke;
}

}  // namespace tk
