#pragma once
// The Qt view of a form: it paints the form's controls with one uniform
// twips-to-pixel scale that fits the form's layout to the window, draws the
// shapes and persistent drawings at device resolution, and routes menu,
// mouse, key and change events back to the model. Buttons, scroll bars and
// multi-line text boxes are real widgets, which take the keyboard focus; the
// painted labels and text boxes are exposed to assistive technology as
// children of the canvas.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/Controls.h"

class QMenuBar;
class QAction;
class QScrollBar;
class QPlainTextEdit;
class QKeyEvent;
class QAccessibleInterface;

namespace tk {

// The key of an event by its Qt name, as Form::pressKey takes it ("Ctrl+R",
// "Space"); empty for a modifier pressed alone.
std::string keyEventName(const QKeyEvent& e);

class FormCanvas;

// Where a window in its normal state lies on a screen's available area, as
// outer (frame) and inner (client) rectangles: its Left, Top, Width and
// Height in twips of its design screen are scaled by the one factor that fits
// that screen to the available area, the design screen centred horizontally,
// and the inner area is its layout's area at the same scale. The window is
// kept wholly on the area. Without a design screen, 15 twips a pixel.
struct WindowPlace {
    QRect outer, inner;
};
WindowPlace normalPlace(const Form& form, const QRect& available);

class FormWindow : public QWidget {
  public:
    explicit FormWindow(Form& form, QWidget* parent = nullptr);
    Form& form() { return form_; }
    // Brings the widgets in line with the model (after every event).
    void sync();
    // Pixels a twip on the canvas, and the canvas offset of the layout.
    double scale() const;
    QPointF origin() const;
    // The scale the layout has without the panel, which sizes the panel's texts.
    double fittedScale() const;
    FormCanvas* canvas() const { return canvas_; }
    // A panel of the window beside the layout (the chart), shown while the
    // form's panel.shown is set; `leastWidth` gives the width it needs at a
    // height of the canvas, in pixels. The window owns it from now on and
    // keeps it in its own focus chain.
    void setPanel(QWidget* panel, std::function<int(int height)> leastWidth);
    QWidget* panel() const { return panel_; }
    // Every open window repaints and syncs: called after each event or tick.
    static void refreshAll();
    // The same within the next screen frame: timer ticks call this, so a fast
    // animation timer is not held back by one repaint a tick.
    static void refreshSoon();
    // Runs after every event the view delivers (menus, mouse, scroll bars).
    static std::function<void()>& afterEvent();
    // Told of each alert as the view announces it to assistive technology.
    static std::function<void(const Control&)>& alerted();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The menu bar's help for a disabled item.
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

  private:
    void buildMenus(MenuItem& parent, QWidget* into);
    // The menu items' state and captions brought in line with the model.
    void syncMenus();
    void applyWindowState();
    void recordGeometry();
    void fitMenuFont();
    // A menu has closed: the bar keeps neither a highlighted item nor the
    // keyboard, which goes back where it was.
    void leaveMenuBar();
    // The panel shown or hidden and placed as the form's split of the canvas says.
    void placePanel();
    QWidget* panel_ = nullptr;
    std::function<int(int)> panelLeast_;
    int measuredFor_ = -1;  // the canvas height the panel's least width is for
    QPointer<QWidget> focusBeforeMenu_;
    bool focusPending_ = false;  // the window has just opened: its initial focus is to be set
    Form& form_;
    QMenuBar* bar_ = nullptr;
    FormCanvas* canvas_ = nullptr;
    // A menu item's action and the caption last given to it, so a frame
    // sets only what changed.
    struct Action {
        MenuItem* item;
        QAction* action;
        bool inMenu;  // inside a drop-down menu, where its shortcut shows beside it
        std::string caption;
        bool captionSet = false;
    };
    std::vector<Action> actions_;
    std::string appliedCaption_;
    bool applied_ = false;
    WindowState appliedState_ = WindowState::Normal;
    bool appliedVisible_ = false;
    Qt::WindowFlags appliedFlags_;
};

class FormCanvas : public QWidget {
  public:
    FormCanvas(Form& form, FormWindow* owner);
    ~FormCanvas() override;
    void syncWidgets();
    // The painted controls that show text and are on screen, in paint order,
    // and where each lies on the canvas in pixels.
    std::vector<Control*> textControls() const;
    QRectF controlRect(const Control& c) const;
    // Whether the control is still one of the form's (arrays unload members).
    bool holds(const Control* c) const;
    // The real widget that shows a control (button, scroll bar, multi-line text), if any.
    QWidget* widgetOf(const Control* c) const;
    // The accessibility interface of a painted control, made on first use.
    QAccessibleInterface* accessibleFor(Control* c);
    // Compares what each control paints with what it painted at the last
    // call and schedules a repaint of only the parts of the canvas that changed.
    void markChanges();
    // The part of the canvas the last markChanges scheduled, in canvas pixels.
    const QRegion& lastChanges() const { return changes_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    struct Hit {
        Control* control = nullptr;
        float x = 0, y = 0;  // twips inside the control
    };
    Hit hitTest(const Container& c, float x, float y) const;
    void paintContainer(QPainter& p, const Container& c, double k);
    void paintControl(QPainter& p, Control& c, double k);
    void paintBoxInside(QPainter& p, PictureBox& box, const QRectF& r, double k);
    // Set while a box's children are painted and antialiasing, which they are
    // drawn with, is still to be turned on for the first that needs it.
    bool smoothPending_ = false;
    // The border of a picture box of this size at the painter's origin,
    // where the area being painted reaches it.
    void drawBoxBorder(QPainter& p, const QSizeF& size);
    struct Cached;
    Cached& drawingImage(PictureBox& box, double k, qreal dpr);
    void paintBackdrop(QPainter& p, double k);
    // Paints the part of a picture box's drawing (placed at, in box) that
    // the area being painted reaches.
    void drawDrawing(QPainter& p, const QPointF& at, const QRectF& box, const Cached& c);
    struct CellRun {
        int x0, x1;  // device pixels
        QRgb colour;
    };
    std::vector<CellRun> runs_, row_;
    const QImage* picture(const std::string& path);
    // What a control painted at the last markChanges: where, in canvas
    // pixels (empty when hidden), and a digest of everything its picture
    // depends on.
    struct Look {
        QRect rect;
        uint64_t digest = 0;
        uint32_t frame = 0;
    };
    void lookAt(const Container& c, QPointF offset, const QRect& clip, double k);
    void markTiles(const QRect& r);
    Form& form_;
    FormWindow* owner_;
    Control* pressed_ = nullptr;
    std::unordered_map<const Control*, Look> looks_;
    uint32_t frame_ = 0;
    double lookScale_ = -1;
    QPointF lookOrigin_;
    Rgb lookBack_;
    QSize lookSize_;
    QRegion changes_;
    // The rectangle of the region being repainted, and the device pixels a
    // pixel of the painter.
    QRect paintArea_;
    double paintRatio_ = 1;
    uint32_t paintNumber_ = 0;
    std::vector<QRect> opaque_;
    struct PaintItem {
        QRect area;
        Control* control;
        QPointF shift;  // twips: inside a bordered box's border
    };
    struct PaintIndex {
        uint32_t paint = 0;
        std::vector<PaintItem> items;
        std::vector<const PaintItem*> band;
        int bandTop = 0, bandBottom = -1;
    };
    std::unordered_map<const Container*, PaintIndex> indexes_;
    // The canvas in square tiles, set where something changed.
    std::vector<uint8_t> tiles_;
    int tileColumns_ = 0, tileRows_ = 0;
    std::vector<QRect> bands_;
    struct Cached {
        uint64_t version = ~0ull;
        double k = 0;
        qreal dpr = 0;
        float w = 0, h = 0;
        Rgb bg;
        std::vector<Drawing::Op> ops;  // what the image shows
        QImage img;
        // The image in square cells of kCell device pixels: a cell's one
        // colour, or 0 when its pixels differ (an opaque pixel is never 0).
        std::vector<QRgb> cells;
        int cellColumns = 0;
    };
    std::map<const PictureBox*, Cached> drawings_;
    QHash<QString, QImage> pictures_;
    QImage backdropTile_;  // the backdrop's picture at the current scale
    std::string backdropKey_;
    std::map<Control*, QPointer<QWidget>> widgets_;
    // The pace of what the counters tell a screen reader (monotonic ms):
    // a round of changes at most every kCalmMs, none within kSettleMs of
    // the keyboard moving to another control.
    static constexpr int64_t kCalmMs = 4000, kSettleMs = 2000;
    int64_t lastSpoken_ = -kCalmMs, lastFocusMove_ = -kSettleMs;
    struct Accessible {
        unsigned id;
        std::string text;         // what it last said, to tell a reader of a change
        std::string description;  // the same for its description
        float progress = 0;       // and for the value of its progress
    };
    std::map<const Control*, Accessible> accessible_;
    // Tells a listening reader which texts changed, when calm allows it;
    // true when it told something.
    bool announceChanges(bool calm);
    // Tells assistive technology of each alert that has just appeared.
    void announceAlerts();
    std::map<const Control*, bool> alertsShown_;
};

}  // namespace tk
