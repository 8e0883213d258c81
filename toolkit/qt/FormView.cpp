// The form's window: its menu bar above the canvas, brought in line with the
// model after every event and frame. The other parts of the view each keep
// a file: Menus, WindowPlace, Input, Painting, ChangeTracking, ImageCache,
// Sprites, RealWidgets and Accessibility.
#include "toolkit/qt/FormView.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "toolkit/FrameBeat.h"
#include "toolkit/PanelSplit.h"
#include "toolkit/Services.h"
#include "toolkit/qt/ViewCommon.h"

namespace tk {

void view::delivered() {
    if (FormWindow::afterEvent()) FormWindow::afterEvent()();
    FormWindow::refreshAll();
}

std::vector<FormWindow*>& view::windows() {
    static std::vector<FormWindow*> w;
    return w;
}

using namespace view;

std::function<void()>& FormWindow::afterEvent() {
    static std::function<void()> f;
    return f;
}

std::function<void(const Control&)>& FormWindow::alerted() {
    static std::function<void(const Control&)> f;
    return f;
}

void FormWindow::refreshAll() {
    for (FormWindow* w : windows()) w->sync();
}

void FormWindow::refreshSoon() {
    // The view's own pacing, on the real clock: a virtual clock that stands
    // still would hold every frame back.
    static QElapsedTimer clock;
    static FrameBeat beat;
    static QTimer* frame = [] {
        clock.start();
        auto* t = new QTimer(qApp);
        t->setSingleShot(true);
        t->setTimerType(Qt::PreciseTimer);
        QObject::connect(t, &QTimer::timeout, [] {
            beat.frame(clock.elapsed());
            refreshAll();
        });
        return t;
    }();
    if (frame->isActive()) return;
    frame->start(int(beat.wait(clock.elapsed())));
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
    watchWindowKeys();
    // The canvas holds the keyboard when no control does, so that the menu bar
    // gives it back after a menu chosen from the keyboard.
    canvas_->setFocus();
    setWindowTitle(QString::fromStdString(form.caption));
    appliedCaption_ = form.caption;
    form.changed = [this](Form&) { sync(); };
    sync();
}

double FormWindow::scale() const {
    return splitCanvas(form_, canvas_->width(), canvas_->height()).scale;
}

double FormWindow::fittedScale() const {
    return splitCanvas(canvas_->width(), canvas_->height(), form_.viewWidth, form_.viewHeight,
                       false, 0)
        .scale;
}

QPointF FormWindow::origin() const {
    return QPointF(splitCanvas(form_, canvas_->width(), canvas_->height()).formLeft, 0);
}

void FormWindow::setPanel(QWidget* panel, std::function<int(int height)> leastWidth) {
    panel_ = panel;
    panelLeast_ = std::move(leastWidth);
    measuredFor_ = -1;
    panel_->setParent(this);
    panel_->hide();
    placePanel();
}

void FormWindow::placePanel() {
    if (!panel_) return;
    if (!form_.panel.shown) {
        if (!panel_->isHidden()) {
            // The keyboard does not stay in a panel that is gone.
            const bool focused = panel_->isAncestorOf(QApplication::focusWidget());
            panel_->hide();
            if (focused) canvas_->setFocus();
        }
        return;
    }
    if (measuredFor_ != canvas_->height() && panelLeast_) {
        form_.panel.leastWidth = panelLeast_(canvas_->height());
        measuredFor_ = canvas_->height();
    }
    const PanelSplit s = splitCanvas(form_, canvas_->width(), canvas_->height());
    const QRect at(canvas_->x() + s.panelLeft, canvas_->y(), s.panelWidth, canvas_->height());
    if (at != panel_->geometry()) panel_->setGeometry(at);
    if (panel_->isHidden()) {
        panel_->show();
        panel_->raise();
    }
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
    placePanel();
    syncMenus();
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

FormCanvas::FormCanvas(Form& form, FormWindow* owner) : QWidget(owner), form_(form), owner_(owner) {
    installCanvasAccessibility();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);  // not in the Tab order: the controls are
    setMinimumSize(100, 80);
    setAccessibleName(QString::fromStdString(form.caption));
    connect(qApp, &QApplication::focusChanged, this, [this] { lastFocusMove_ = paceNow(); });
}

FormCanvas::~FormCanvas() {
    for (auto& [c, a] : accessible_) QAccessible::deleteAccessibleInterface(a.id);
}

}  // namespace tk
