// Where a window lies and how it shows: the model's place, size, border and
// state applied to the Qt window, and the window's frame, moved or resized
// by the user, recorded back in the model's twips.
#include <QGuiApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QScreen>
#include <cmath>

#include "toolkit/qt/ViewCommon.h"

namespace tk {

using namespace view;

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

void FormWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    recordGeometry();
    fitMenuFont();
    // The layout's share of the canvas is the panel's too; the canvas takes
    // its size from the window's layout first.
    if (layout()) layout()->activate();
    placePanel();
}

void FormWindow::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    recordGeometry();
}

}  // namespace tk
