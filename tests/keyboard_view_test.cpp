// The view from the keyboard and to assistive technology: keys reach the
// model, buttons and scroll bars are real widgets that take the focus, the
// painted texts are readable, and Qt's own texts are in Catalan.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>
#include <algorithm>

#include "tests/Env.h"
#include "tests/Language.h"
#include "toolkit/Controls.h"
#include "toolkit/qt/FormView.h"

namespace {

// A small window: a menu item with a shortcut, a button and a label inside a
// panel, a scroll bar and a counter box.
struct SmallForm : tk::Form {
    SmallForm() : tk::Form("small") {
        viewWidth = 6000;
        viewHeight = 4000;
        auto& m = menuBar.add("Accions", "A&ccions");
        step = &m.add("Pas", "Avançar un pas");
        step->shortcut = "Right";
        step->onClick = [this] { log += "step "; };
        onKey = [this](const std::string& k) {
            log += "key:" + k + " ";
            return k == "Esc";
        };
        panel = &make<tk::PictureBox>(store, this, "panel");
        panel->move(100, 100, 3000, 1500);
        button = &make<tk::Button>(store, panel, "cmdStart");
        button->move(200, 200, 600, 400);
        button->caption = "▶";
        button->accessibleName = "Iniciar";
        button->onClick = [this] { log += "click "; };
        label = &make<tk::Label>(store, panel, "lblMinuts");
        label->move(1000, 200, 600, 400);
        label->caption = "0";
        bar = &make<tk::ScrollBar>(store, this, "bar");
        bar->move(4000, 100, 375, 2000);
        bar->min = 1;
        bar->max = 100;
        bar->value = 50;
        bar->accessibleName = "Velocitat";
        counter = &make<tk::TextBox>(store, this, "txt0");
        counter->move(100, 2500, 3000, 380);
        counter->text = "Molècules N2: 9";
    }
    std::vector<std::unique_ptr<tk::Control>> store;
    tk::MenuItem* step;
    tk::PictureBox* panel;
    tk::Button* button;
    tk::Label* label;
    tk::ScrollBar* bar;
    tk::TextBox* counter;
    std::string log;
};

void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QApplication::sendEvent(w, &up);
}

class KeyboardView : public ::testing::Test {
  protected:
    KeyboardView() : view(form) {
        view.resize(600, 420);
        form.show();
        view.sync();
    }
    template <class W>
    W* widget() {
        auto all = view.canvas()->findChildren<W*>();
        return all.size() == 1 ? all[0] : nullptr;
    }
    TestEnv env;
    SmallForm form;
    tk::FormWindow view;
};

TEST_F(KeyboardView, KeysTheWidgetsDoNotUseReachTheModel) {
    press(&view, Qt::Key_Right);
    press(&view, Qt::Key_Escape);
    press(&view, Qt::Key_R, Qt::ControlModifier);
    press(&view, Qt::Key_Control);  // a modifier alone is no key
    EXPECT_EQ(form.log, "step key:Esc key:Ctrl+R ");
    // The scroll bar keeps the keys that move it and lets Right go on to the window.
    auto* bar = widget<QScrollBar>();
    ASSERT_NE(bar, nullptr);
    form.log.clear();
    press(bar, Qt::Key_Down);
    EXPECT_EQ(form.bar->value, 51);
    press(bar, Qt::Key_PageUp);
    EXPECT_EQ(form.bar->value, 41);
    press(bar, Qt::Key_Home);
    EXPECT_EQ(form.bar->value, 1);
    press(bar, Qt::Key_End);
    EXPECT_EQ(form.bar->value, 100);
    press(bar, Qt::Key_Right);
    EXPECT_EQ(form.bar->value, 100);
    EXPECT_EQ(form.log, "step ");
}

TEST_F(KeyboardView, MenusShowTheShortcutWithoutTakingTheKey) {
    QAction* step = nullptr;
    for (QAction* a : view.findChildren<QAction*>())
        if (a->text().startsWith("Avançar un pas")) step = a;
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->shortcut().isEmpty());  // the model decides, not a Qt shortcut
    const QStringList parts = step->text().split('\t');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_FALSE(parts[1].isEmpty());
}

TEST_F(KeyboardView, ButtonsAreRealWidgetsThatTakeTheFocus) {
    auto* b = widget<QPushButton>();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isVisibleTo(&view));
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(b->accessibleName(), "Iniciar");
    for (Qt::Key k : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) press(b, k);
    // The arrows are the window's: Right steps, it does not move the focus.
    press(b, Qt::Key_Right);
    EXPECT_EQ(form.log, "click click click step ");
    // A hidden panel hides its button.
    form.panel->visible = false;
    view.sync();
    EXPECT_FALSE(b->isVisibleTo(&view));
    EXPECT_TRUE(widget<QScrollBar>()->focusPolicy() & Qt::TabFocus);
}

// With the keyboard on the canvas when no control has it, the menu bar hands
// it back there after a menu chosen from the keyboard, and Escape reaches the model.
TEST_F(KeyboardView, TheCanvasHoldsTheKeyboardWhenNoControlDoes) {
    view.activateWindow();
    for (int i = 0; i < 100 && !view.isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(view.isActiveWindow());
    EXPECT_EQ(QApplication::focusWidget(), view.canvas());
    auto* b = widget<QPushButton>();
    b->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), b);
    // The button goes with its panel, and no other control is left to take the keyboard.
    form.panel->visible = false;
    form.bar->visible = false;
    view.sync();
    EXPECT_EQ(QApplication::focusWidget(), view.canvas());
    press(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(form.log, "key:Esc ");
}

TEST_F(KeyboardView, PaintedTextsAreReadWithTheirCurrentText) {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(view.canvas());
    ASSERT_NE(canvas, nullptr);
    auto said = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < canvas->childCount(); ++i)
            if (QAccessibleInterface* c = canvas->child(i)) {
                EXPECT_EQ(c->parent(), canvas);
                EXPECT_EQ(canvas->indexOfChild(c), i);
                if (c->role() == QAccessible::StaticText)
                    out.push_back(c->text(QAccessible::Name).toStdString());
                else
                    out.push_back("[" + c->text(QAccessible::Name).toStdString() + "]");
            }
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(said(), (V{"0", "Molècules N2: 9", "[Iniciar]", "[Velocitat]"}));
    form.counter->text = "Molècules N2: 8";
    form.label->caption = " 7";
    form.panel->visible = false;
    view.sync();
    V now = said();
    EXPECT_NE(std::find(now.begin(), now.end(), "Molècules N2: 8"), now.end());
    EXPECT_EQ(std::find(now.begin(), now.end(), "7"), now.end());  // hidden with its panel
    form.panel->visible = true;
    now = said();
    EXPECT_NE(std::find(now.begin(), now.end(), "7"), now.end());
}

// Qt's own texts (dialog buttons, key names, a text's context menu) follow
// the interface's language, from the system's translations.
TEST(QtTexts, InTheInterfaceLanguageFromTheSystemTranslations) {
    struct Case {
        tk::Language language;
        const char* ok;
        const char* space;
        const char* copy;
    } cases[] = {
        {tk::Language::Catalan, "D'acord", "Espai", "&Copia"},
        {tk::Language::Spanish, "Aceptar", "Espacio", "&Copiar"},
        {tk::Language::English, "OK", "Space", "&Copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::languageCode(c.language));
        ForcedLanguage forced(c.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), c.ok);
        EXPECT_EQ(QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText), c.space);
        // The context menu of a text, as the help window's.
        EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), c.copy);
    }
}

}  // namespace
