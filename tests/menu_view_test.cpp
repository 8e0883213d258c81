// The main window's menu bar scales with the window, as its layout does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <map>
#include <vector>

#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"
#include "toolkit/qt/QtServices.h"

namespace {

// The menu bar's text height in pixels and the counters' em, at a window size.
struct Sizes {
    int menu = 0, popup = 0;
    double counters = 0;
};

Sizes measured(QSize size, float profile) {
    LoadedWindow w(profile);
    tk::FormWindow view(w.f);
    view.resize(size);
    view.sync();
    QImage img(size, QImage::Format_RGB32);
    view.render(&img);  // delivers the pending resize
    auto* bar = view.findChild<QMenuBar*>();
    EXPECT_NE(bar, nullptr);
    Sizes s;
    if (!bar) return s;
    s.menu = QFontInfo(bar->font()).pixelSize();
    if (auto* menu = bar->findChild<QMenu*>()) s.popup = QFontInfo(menu->font()).pixelSize();
    s.counters = tk::designEm(w.f.txt[0]->font) * view.scale();
    return s;
}

TEST(MenuBar, ItsTextFollowsTheWindowAndMatchesTheCounters) {
    const Sizes small = measured({1024, 768}, 1), large = measured({1920, 1080}, 1.125f);
    EXPECT_GE(large.menu, int(large.counters)) << "counters' em " << large.counters;
    EXPECT_EQ(large.popup, large.menu) << "the menus open in the bar's font";
    EXPECT_GE(small.menu, int(small.counters));
    EXPECT_GT(large.menu, small.menu) << "a larger window, larger menus";
}

// A screen reader names each command by its caption alone and reads its
// shortcut apart, while the menu still shows the shortcut beside it.
TEST(MenuBar, ItsCommandsAreNamedWithoutTheirShortcut) {
    ForcedLanguage catalan;
    LoadedWindow w(1);
    tk::FormWindow view(w.f);
    view.resize(1366, 768);
    view.sync();
    struct Case {
        const char* caption;
        const char* shortcut;
    } cases[] = {
        {"Sortir", "Ctrl+Q"}, {"Reiniciar la reacció", "Ctrl+R"}, {"Congelar imatge", "Space"}};
    std::map<QString, QAction*> byName;
    for (QMenu* menu : view.findChildren<QMenu*>())
        for (QAction* a : menu->actions()) byName[a->text().section('\t', 0, 0)] = a;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        QAction* a = byName[c.caption];
        ASSERT_NE(a, nullptr);
        // In the interface's language ("Espai").
        const QString shortcut = QKeySequence(c.shortcut).toString(QKeySequence::NativeText);
        EXPECT_TRUE(a->text().endsWith("\t" + shortcut)) << "the menu shows it";
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(a);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), c.caption);
        EXPECT_EQ(item->text(QAccessible::Accelerator), shortcut);
        auto* act = item->actionInterface();
        ASSERT_NE(act, nullptr);
        EXPECT_EQ(act->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{shortcut});
    }
    // Reached as the open menu's child, as a reader walks the tree.
    QMenu* arxiu = nullptr;
    for (QMenu* menu : view.findChildren<QMenu*>())
        if (menu->title() == "&Arxiu") arxiu = menu;
    ASSERT_NE(arxiu, nullptr);
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(arxiu);
    ASSERT_NE(m, nullptr);
    QStringList names;
    for (int i = 0; i < m->childCount(); ++i) names << m->child(i)->text(QAccessible::Name);
    EXPECT_TRUE(names.contains("Sortir")) << names.join(" | ").toStdString();
    for (const QString& n : names) EXPECT_FALSE(n.contains('\t')) << n.toStdString();
}

// The gaps between the bar's captions, as fractions of the bar's font size:
// from the end of one caption's text to the start of the next caption's text.
std::vector<double> gapsPerEm(QSize size) {
    LoadedWindow w(1);
    tk::FormWindow view(w.f);
    view.resize(size);
    view.sync();
    QImage img(size, QImage::Format_RGB32);
    view.render(&img);
    auto* bar = view.findChild<QMenuBar*>();
    std::vector<double> gaps;
    if (!bar) {
        ADD_FAILURE() << "no menu bar";
        return gaps;
    }
    const QFontMetrics fm(bar->font());
    const double em = QFontInfo(bar->font()).pixelSize();
    const auto acts = bar->actions();
    for (int i = 0; i + 1 < acts.size(); ++i) {
        const QRect a = bar->actionGeometry(acts[i]), b = bar->actionGeometry(acts[i + 1]);
        const int wa = fm.size(Qt::TextShowMnemonic, acts[i]->text()).width();
        const int wb = fm.size(Qt::TextShowMnemonic, acts[i + 1]->text()).width();
        // Each caption's text sits centred in its item.
        const double endA = a.center().x() + wa / 2.0, startB = b.center().x() - wb / 2.0;
        gaps.push_back((startB - endA) / em);
    }
    return gaps;
}

TEST(MenuBar, TheGapsBetweenItsItemsGrowWithItsFont) {
    const std::vector<double> reference = gapsPerEm({1366, 768});
    ASSERT_GE(reference.size(), 2u);
    for (double g : reference) EXPECT_GT(g, 0.5) << "captions need a visible gap";
    for (QSize size : {QSize(1024, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        const std::vector<double> gaps = gapsPerEm(size);
        ASSERT_EQ(gaps.size(), reference.size());
        for (size_t i = 0; i < gaps.size(); ++i)
            EXPECT_NEAR(gaps[i], reference[i], 0.2 * reference[i])
                << size.width() << "x" << size.height() << " gap " << i;
    }
}

// A message box and a save dialog opened from the main window, in its menu
// bar's font at a window size: their font, and the message box's natural size.
struct DialogSizes {
    int bar = 0, box = 0, save = 0;
    QSize boxSize;
    bool saveFits = false;  // as large as its contents need, or as the screen
};

DialogSizes dialogs(QSize size) {
    LoadedWindow w(1);
    tk::FormWindow view(w.f);
    view.resize(size);
    view.sync();
    QImage img(size, QImage::Format_RGB32);
    view.render(&img);
    DialogSizes d;
    d.bar = QFontInfo(view.findChild<QMenuBar*>()->font()).pixelSize();
    QMessageBox box(QMessageBox::NoIcon, "Brenova", "No s'ha pogut obrir el document.",
                    QMessageBox::Ok, &view);
    tk::scaleDialog(&box, &view);
    d.box = QFontInfo(box.font()).pixelSize();
    d.boxSize = box.sizeHint();
    QFileDialog save(&view);
    save.setOption(QFileDialog::DontUseNativeDialog);
    tk::scaleDialog(&save, &view);
    d.save = QFontInfo(save.font()).pixelSize();
    const QSize room = view.screen()->availableGeometry().size();
    d.saveFits = (save.width() >= save.sizeHint().width() || save.width() == room.width()) &&
                 (save.height() >= save.sizeHint().height() || save.height() == room.height());
    return d;
}

TEST(Dialogs, TheyScaleWithTheWindowsTexts) {
    const DialogSizes small = dialogs({1366, 768}), large = dialogs({3840, 2160});
    for (const DialogSizes& d : {small, large}) {
        EXPECT_EQ(d.box, d.bar) << "the message box in the menu bar's font";
        EXPECT_EQ(d.save, d.bar) << "the save dialog in the menu bar's font";
    }
    EXPECT_GT(large.box, small.box * 2) << "a 4K screen, dialogs' texts as large as the window's";
    EXPECT_GT(large.boxSize.width(), small.boxSize.width() * 3 / 2);
    // The file dialog sizes itself when built: it has to grow with its font.
    EXPECT_TRUE(small.saveFits && large.saveFits) << "the save dialog cuts its contents";
}

}  // namespace
