#pragma once
// Headless window model: forms, controls, shapes, menus and timers with
// positions in twips. The Qt view renders this state and feeds it events;
// everything here runs without a display.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/Color.h"
#include "toolkit/Drawing.h"
#include "toolkit/Trails.h"

namespace tk {

enum class Kind { Label, TextBox, Button, ScrollBar, PictureBox, Shape };

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;  // points; 1 point = 20 twips
    bool bold = false;
    bool italic = false;
};

enum class Align { Left, Right, Center };

class Container;

// What every control has: a place in twips inside its container, visibility,
// font, colours and a place in the z-order among its siblings.
class Control {
  public:
    Control(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}
    virtual ~Control() = default;
    virtual std::unique_ptr<Control> clone() const = 0;

    const Kind kind;
    std::string name;
    int index = -1;  // member number inside a control array, -1 if none
    float left = 0, top = 0, width = 0, height = 0;
    bool visible = true;
    Font font;
    Rgb foreColor{0, 0, 0};
    Rgb backColor{255, 255, 255};
    Container* parent = nullptr;
    int64_t zKey = 0;  // place in the z-order: larger is nearer the front

    std::function<void()> onClick;
    // What assistive technology reads for the control when its caption or text
    // does not say it (a button with a symbol); empty: the caption or text.
    std::string accessibleName;
    // What assistive technology reads for a control whose state says more
    // than a fixed name (a drawing with its counts, a clock); asked only when
    // a reader wants it. It wins over accessibleName.
    std::function<std::string()> describe;
    // The short help the view shows when the pointer rests on the control.
    std::string toolTip;
    // A state of the control that assistive technology reads besides its
    // name (empty: none).
    std::string accessibleDescription;
    // How far a task has gone, for a control that shows it as a bar:
    // assistive technology reads it as a progress bar's value from min to
    // max. max <= min: the control shows no progress.
    struct Progress {
        float min = 0, max = 0, value = 0;
    } progress;
    // A message that assistive technology speaks by itself when it shows (a
    // warning): read as an alert, announced once each time it appears.
    bool alert = false;
    // Entries a screen reader reads one by one inside the control (the size
    // chart's species); none: the control is read as a whole.
    std::vector<std::string> accessibleItems;

    // Moves to (left, top) and keeps the size.
    void move(float l, float t) {
        left = l;
        top = t;
    }
    void move(float l, float t, float w, float h) {
        left = l;
        top = t;
        width = w;
        height = h;
    }
    // 0 brings the control to the front of its siblings, 1 sends it to the back.
    void zOrder(int position);
    // Place among the siblings, 0 at the front.
    int zIndex() const;
    std::string fullName() const {
        return index < 0 ? name : name + "(" + std::to_string(index) + ")";
    }
};

// Something that holds controls in z-order (back to front).
// A move to the front or back is a new key, so the animation can reorder
// hundreds of shapes a tick cheaply; the order is sorted when someone asks
// for it (the view, once a paint).
class Container {
  public:
    virtual ~Container() = default;
    // The children in paint order: back first.
    const std::vector<Control*>& children() const;
    void adopt(Control* c);
    void release(Control* c);
    void toFront(Control* c) {
        c->zKey = ++front_;
        sorted_ = false;
    }
    void toBack(Control* c) {
        c->zKey = --back_;
        sorted_ = false;
    }
    int zIndexOf(const Control* c) const;

  private:
    mutable std::vector<Control*> children_;
    mutable bool sorted_ = true;
    int64_t front_ = 0, back_ = 0;
};

class Label : public Control {
  public:
    explicit Label(std::string n) : Control(Kind::Label, std::move(n)) {}
    std::unique_ptr<Control> clone() const override { return std::make_unique<Label>(*this); }
    std::string caption;
    bool autoSize = false;
    bool wordWrap = true;
    bool border = false;
    bool transparent = false;
    Align alignment = Align::Left;
    std::function<void()> onMouseMove;
    // Sets the caption; a label that sizes itself takes its text's size.
    void setCaption(const std::string& text);
    void setFontSize(float pt);
    void fitToText();
};

class TextBox : public Control {
  public:
    explicit TextBox(std::string n) : Control(Kind::TextBox, std::move(n)) {}
    std::unique_ptr<Control> clone() const override { return std::make_unique<TextBox>(*this); }
    std::string text;
    Align alignment = Align::Left;
    bool multiLine = false;
    bool verticalScrollBar = false;
    bool readOnly = false;
    // Reached with Tab and read there, read only (a counter). Its changes
    // reach a screen reader at a calm pace: at most one round every few
    // seconds, and none while the keyboard moves from control to control.
    bool tabStop = false;
};

// A symbol a button shows before its caption (alone, without one), drawn as
// vectors in the button's text colour.
enum class ButtonIcon { None, Play, Pause, Stop, Step, Restart };

class Button : public Control {
  public:
    explicit Button(std::string n) : Control(Kind::Button, std::move(n)) {
        backColor = Rgb(224, 224, 224);
    }
    std::unique_ptr<Control> clone() const override { return std::make_unique<Button>(*this); }
    std::string caption;
    ButtonIcon icon = ButtonIcon::None;
    // A disabled button is shown greyed and takes no click.
    bool enabled = true;
    // Clicks it when it is enabled.
    void press() {
        if (enabled && onClick) onClick();
    }
    // The square of the icon, in twips from the button's top-left corner.
    float iconSide() const { return height * 0.5f; }
    float iconLeft() const { return caption.empty() ? (width - iconSide()) / 2 : height * 0.3f; }
};

class ScrollBar : public Control {
  public:
    explicit ScrollBar(std::string n) : Control(Kind::ScrollBar, std::move(n)) {}
    std::unique_ptr<Control> clone() const override { return std::make_unique<ScrollBar>(*this); }
    int min = 0, max = 32767, value = 0;
    std::function<void()> onChange;
    // Sets the value (clamped to the range) and raises the change event when it changes.
    void setValue(int v);
};

enum class ShapeType { Rectangle, Circle };

// The picture a path names in a language ("ca", "es", "en"): the file of
// the same name in the folder of that language beside it, where there is
// one ("Arxius_models/es/RT_Sinte.bmp"), else the path itself, the Catalan
// picture, which every language shares where its own has no words.
std::string pictureFor(const std::string& path, const char* language);

// A vector shape inside a picture box, drawn over its persistent drawing.
class Shape : public Control {
  public:
    explicit Shape(std::string n, ShapeType t = ShapeType::Circle)
        : Control(Kind::Shape, std::move(n)), type(t) {}
    std::unique_ptr<Control> clone() const override { return std::make_unique<Shape>(*this); }
    ShapeType type;
    Rgb fillColor{0, 0, 0};
    bool filled = true;  // opaque fill; false draws the outline only
    Rgb borderColor{0, 0, 0};
    int borderWidth = 1;  // pixels of the standard screen
    bool borderVisible = true;
    std::string tag;
};

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

class PictureBox : public Control, public Container {
  public:
    explicit PictureBox(std::string n) : Control(Kind::PictureBox, std::move(n)) {}
    std::unique_ptr<Control> clone() const override;
    bool autoSize = false;
    bool border = false;
    std::string picture;     // the file loaded, empty when none
    float pictureWidth = 0;  // its natural size in twips
    float pictureHeight = 0;
    bool autoRedraw = false;
    Drawing drawing;  // the persistent drawing
    // Lines drawn over the drawing and beneath the controls; not owned.
    const Trails* trails = nullptr;
    Rgb fillColor{0, 0, 0};
    int drawWidth = 1;
    std::function<void(MouseButton, int shift, float x, float y)> onMouseDown;

    // Loads a picture, the interface language's own where the build drew one
    // (see pictureFor); a missing or unreadable file leaves the box empty.
    bool loadPicture(const std::string& path);
    void clearPicture();
    // Background colour; setting it erases the drawing.
    void setBackColor(Rgb c);
    void cls() { drawing.clear(); }
    void line(float x1, float y1, float x2, float y2, Rgb c) {
        drawing.line(x1, y1, x2, y2, drawWidth, c);
    }
    // Surface fill from a seed point with the current fill colour.
    void floodFill(float x, float y) { drawing.fill(x, y, fillColor); }
    Rgb point(float x, float y) { return drawing.colorAt(x, y, backColor, width, height); }
    float twipsPerPixelX() const { return 15.0f; }
    float twipsPerPixelY() const { return 15.0f; }
};

// A growing array of controls: member 0 comes from the design, member i is
// loaded as an invisible copy of member 0 and can be unloaded again.
template <class T>
class ControlArray {
  public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    void setDesign(std::unique_ptr<T> member0, Container* parent) {
        parent_ = parent;
        members_.clear();
        member0->index = 0;
        members_.push_back(std::move(member0));
        if (parent_) parent_->adopt(members_[0].get());
    }
    T& operator[](int i) const {
        if (i < 0 || i >= int(members_.size()) || !members_[size_t(i)])
            throw std::out_of_range("control " + name() + "(" + std::to_string(i) +
                                    ") does not exist");
        return *members_[size_t(i)];
    }
    bool exists(int i) const { return i >= 0 && i < int(members_.size()) && members_[size_t(i)]; }
    void load(int i) {
        if (i <= 0)
            throw std::logic_error("member " + std::to_string(i) + " of " + name() +
                                   " cannot be loaded");
        if (exists(i))
            throw std::logic_error("control " + name() + "(" + std::to_string(i) +
                                   ") is already loaded");
        if (int(members_.size()) <= i) members_.resize(size_t(i) + 1);
        std::unique_ptr<Control> copy = members_[0]->clone();
        auto* t = static_cast<T*>(copy.release());
        members_[size_t(i)].reset(t);
        t->index = i;
        t->visible = false;
        if (parent_) parent_->adopt(t);
    }
    void unload(int i) {
        if (i <= 0 || !exists(i))
            throw std::logic_error("cannot unload " + name() + "(" + std::to_string(i) + ")");
        if (parent_) parent_->release(members_[size_t(i)].get());
        members_[size_t(i)].reset();
        while (members_.size() > 1 && !members_.back()) members_.pop_back();
    }
    // Highest index in use.
    int ubound() const { return int(members_.size()) - 1; }
    std::string name() const { return members_.empty() ? "?" : members_[0]->name; }
    template <class F>
    void forEach(F f) const {
        for (auto& m : members_)
            if (m) f(*m);
    }

  private:
    std::vector<std::unique_ptr<T>> members_;
    Container* parent_ = nullptr;
};

// A timer: a tick event every interval milliseconds while enabled.
class Timer {
  public:
    explicit Timer(std::string n) : name(std::move(n)) {}
    std::string name;
    // One tick of the timer.
    std::function<void()> onTick;
    // What a timeout runs when set (a timer that keeps to the clock runs the
    // ticks it owes); otherwise a timeout is one onTick.
    std::function<void()> onTimeout;
    int interval() const { return interval_; }
    bool enabled() const { return enabled_; }
    void setInterval(int ms);
    void setEnabled(bool on);
    // A number that changes whenever the timer starts or its interval
    // changes, so a timeout can tell that its time counts afresh.
    uint32_t starts() const { return starts_; }
    // What the driver of the timers calls when the timer is due.
    void timeout() {
        if (onTimeout)
            onTimeout();
        else if (onTick)
            onTick();
    }
    // Set by whatever drives the timers, to hear of changes.
    std::function<void(Timer&)> changed;

  private:
    int interval_ = 0;
    bool enabled_ = false;
    uint32_t starts_ = 0;
};

struct MenuItem {
    std::string name;
    std::string caption;
    std::string shortcut;  // a key by its Qt name, e.g. "Ctrl+A", "Space", "F1"
    bool enabled = true;
    bool checked = false;
    bool visible = true;
    // What the pointer's help says of the item while it is disabled (why it is).
    std::string disabledToolTip;
    std::function<void()> onClick;
    std::vector<std::unique_ptr<MenuItem>> items;

    MenuItem& add(const std::string& itemName, const std::string& itemCaption);
    // Caption without the access-key marks.
    std::string plainCaption() const;
};

enum class WindowState { Normal, Minimized, Maximized };
enum class BorderStyle { None, FixedSingle, Sizable };

// A window: caption, colours, font size, state, menus, controls and timers.
class Form : public Container {
  public:
    explicit Form(std::string n) : name(std::move(n)) {}
    virtual ~Form() = default;
    std::string name;
    std::string caption;
    Rgb backColor{240, 240, 240};
    float fontSize = 8.25f;
    float left = 0, top = 0, width = 0, height = 0;  // outer size in twips
    WindowState windowState = WindowState::Normal;
    BorderStyle borderStyle = BorderStyle::Sizable;
    bool visible = false;
    bool loaded = true;
    bool canMaximize = true, canMinimize = true;
    // The area the layout is written for; the view scales it to its window.
    float viewWidth = 15360, viewHeight = 11520;
    // A panel of the window's own beside the layout (the chart): while it
    // shows, the layout moves left and the panel takes the band on its right,
    // the layout scaled down where that band is narrower than the panel's
    // least width, in pixels, which the view measures (tk::splitCanvas).
    struct SidePanel {
        bool shown = false;
        int leastWidth = 0;
    };
    SidePanel panel;
    // The screen that Left, Top, Width and Height of a normal window are
    // written for, in twips: the view fits it to the real screen by the rule
    // of the layout, so the window lies on the screen in proportion. Zero
    // takes 15 twips a pixel.
    float screenWidth = 0, screenHeight = 0;
    // A picture box whose picture the view repeats over the whole window,
    // behind everything and in step with the box, where the window is wider
    // or taller than the layout; none when null.
    const PictureBox* backdrop = nullptr;
    // Points at the design size of the menu bar's text, which the view scales
    // with the window as it scales the layout; zero keeps the desktop's font.
    float menuFontSize = 0;
    MenuItem menuBar;
    std::vector<Timer*> timers;
    // Every named control of the form, for lookups by name (probe, view).
    std::vector<Control*> registry;
    std::function<void()> onUnload;      // the window manager closed it
    std::function<void(Form&)> changed;  // set by the view: show, hide, unload

    template <class T, class... A>
    T& make(std::vector<std::unique_ptr<Control>>& store, Container* parent, A&&... args) {
        auto p = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *p;
        if (parent) parent->adopt(&ref);
        registry.push_back(&ref);
        store.push_back(std::move(p));
        return ref;
    }
    void show() {
        visible = true;
        if (changed) changed(*this);
    }
    void hide() {
        visible = false;
        if (changed) changed(*this);
    }
    void unload() {
        visible = false;
        loaded = false;
        if (changed) changed(*this);
    }
    MenuItem* findMenu(const std::string& pathOrName);
    Control* findControl(const std::string& fullName) const;

    // Keys the window acts on besides its menu shortcuts (Escape closes a
    // panel); true when the key was taken.
    std::function<bool(const std::string& key)> onKey;
    // Keys that are the window's whatever has the focus in it (Space freezes
    // the picture even on a button or after a menu was closed): the view hands
    // them to pressKey before any widget sees them, and to the widget only
    // when nothing took them.
    std::vector<std::string> windowKeys;
    // The control that takes the keyboard when the window opens (the help
    // window's text, so that its keys scroll it); none: the window itself.
    const Control* initialFocus = nullptr;
    // A key pressed in the window, by its Qt name ("Space", "Ctrl+R", "Esc"):
    // the menu item with that shortcut, when it and every menu above it are
    // enabled and visible, is clicked; otherwise onKey has it. True when
    // something took the key. The view forwards every key it does not use itself.
    bool pressKey(const std::string& key);
};

// A key name in the form the windows compare: Qt's portable text of the key
// sequence ("Escape" and "esc" give "Esc", "ctrl+r" gives "Ctrl+R"); empty
// when it names no key.
std::string keyName(const std::string& name);

}  // namespace tk
