// The menu bar: the model's menu items as Qt menus and actions, their state
// and captions brought in line each frame, the help for a greyed item, the
// keyboard given back when a menu closes, and the bar's font fitted to the
// window's scale.
#include <QApplication>
#include <QHelpEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "toolkit/TextMetrics.h"
#include "toolkit/qt/ViewCommon.h"

namespace tk {

using namespace view;

namespace {

// The style's spacing between the bar's items, in pixels made for the
// desktop's font, scaled as the bar's font is scaled from it: otherwise a large
// window grows the captions and not the gaps, and they run together. Only the
// widths: the bar's height already follows its font, and the canvas below
// takes whatever height is left.
class MenuBarStyle : public QProxyStyle {
  public:
    double scale = 1;

    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        if (m == PM_MenuBarItemSpacing || m == PM_MenuBarHMargin)
            return int(std::lround(base * scale));
        return base;
    }
    QSize sizeFromContents(ContentsType t, const QStyleOption* o, const QSize& contents,
                           const QWidget* w) const override {
        QSize size = QProxyStyle::sizeFromContents(t, o, contents, w);
        if (t == CT_MenuBarItem)
            size.setWidth(contents.width() +
                          int(std::lround((size.width() - contents.width()) * scale)));
        return size;
    }
};

}  // namespace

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
            a->setProperty(kFormCommand, true);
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

void FormWindow::syncMenus() {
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
    auto* style = dynamic_cast<MenuBarStyle*>(bar_->style());
    if (!style) {
        style = new MenuBarStyle;
        style->setParent(bar_);  // a widget does not own the style it is given
        bar_->setStyle(style);
    }
    style->scale = double(px) / std::max(1, QFontInfo(QApplication::font()).pixelSize());
    QFont font = bar_->font();
    font.setPixelSize(px);
    bar_->setFont(font);
    for (QMenu* m : bar_->findChildren<QMenu*>()) m->setFont(font);
    // The canvas takes its new height at once, before anything paints.
    if (layout()) layout()->activate();
}

}  // namespace tk
