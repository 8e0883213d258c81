// Space freezes and resumes the picture of the real main window, whatever has
// the keyboard in it, and a menu closed with Escape leaves nothing in the
// menu bar that Space or Enter would open again.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include "shell/Documents.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/qt/FormView.h"

namespace {

void press(QWidget* w, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
}

class PauseKeys : public ::testing::Test {
  protected:
    PauseKeys() : view(w.f) {
        reactions::MenuItemOf(w.f, "NH3")->onClick();
        w.f.menu.EinesCrono->onClick();
        w.f.menu.EinesVel->onClick();
        w.f.show();
        view.resize(1366, 768);
        view.sync();
        view.activateWindow();
        for (int i = 0; i < 100 && !view.isActiveWindow(); ++i) QApplication::processEvents();
    }
    bool running() const { return w.f.tmrRellotge.enabled(); }
    QMenuBar* bar() { return view.findChild<QMenuBar*>(); }
    ForcedLanguage catalan;  // its texts are the Catalan ones
    LoadedWindow w;
    tk::FormWindow view;
};

TEST_F(PauseKeys, SpaceFreezesWhateverControlHasTheKeyboard) {
    ASSERT_TRUE(view.isActiveWindow());
    std::vector<QWidget*> focusable{view.canvas()};
    for (QWidget* c : view.canvas()->findChildren<QWidget*>())
        if (c->isVisibleTo(&view) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
            focusable.push_back(c);
    // The chronometer's two buttons, the pause and restart buttons and the speed bar.
    ASSERT_GE(focusable.size(), 6u);
    const std::string chrono = w.f.lblMinuts->caption;
    for (QWidget* c : focusable) {
        SCOPED_TRACE(c->metaObject()->className() + (" " + c->accessibleName().toStdString()));
        c->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c);
        ASSERT_TRUE(running());
        press(c, Qt::Key_Space);
        EXPECT_FALSE(running());
        EXPECT_EQ(w.f.menu.AccionsCongelar->caption, "Descongelar Imatge");
        press(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(running());
    }
    // Space did not press a button: the chronometer is open and has not started.
    EXPECT_TRUE(w.f.picCrono->visible);
    EXPECT_FALSE(w.f.Crono.enabled());
    EXPECT_EQ(w.f.lblMinuts->caption, chrono);
}

// In the initial situation there is nothing to freeze: Space is a button's again.
TEST_F(PauseKeys, WithNothingToFreezeSpacePressesTheButton) {
    w.f.menu.AccionsInici->onClick();
    w.f.menu.EinesCrono->onClick();  // what a stored click would do; the menu is greyed
    view.sync();
    QPushButton* start = nullptr;
    for (auto* b : view.canvas()->findChildren<QPushButton*>())
        if (b->isVisibleTo(&view) && b->accessibleName().contains("cronòmetre") &&
            !b->accessibleName().startsWith("Tancar"))
            start = b;
    ASSERT_NE(start, nullptr);
    start->setFocus();
    press(start, Qt::Key_Space);
    EXPECT_TRUE(w.f.Crono.enabled());
}

// A menu opened with the mouse and closed with Escape: the bar gives the
// keyboard back, Space freezes, and Enter opens no menu.
TEST_F(PauseKeys, AMenuClosedWithEscapeLeavesNoItemForSpaceOrEnter) {
    QMenuBar* mb = bar();
    ASSERT_NE(mb, nullptr);
    QAction* accions = nullptr;
    for (QAction* a : mb->actions())
        if (a->text() == "A&ccions") accions = a;
    ASSERT_NE(accions, nullptr);
    view.canvas()->setFocus();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QPoint at = mb->actionGeometry(accions).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, mb->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(mb, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, mb->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(mb, &up);
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "the menu opens";
        press(popup, Qt::Key_Escape);
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        // The offscreen platform does not give the window back its activation by itself.
        view.activateWindow();
        for (int i = 0; i < 100 && !view.isActiveWindow(); ++i) QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(mb->activeAction(), nullptr);
        EXPECT_NE(QApplication::focusWidget(), mb);
        ASSERT_TRUE(running());
        press(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_FALSE(running());
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Space opened a menu";
        press(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Enter opened a menu";
        EXPECT_EQ(w.f.sim.reactionCode, "NH3");
        press(QApplication::focusWidget(), Qt::Key_Space);
        EXPECT_TRUE(running());
    }
}

// The time controls are real buttons: a click is their command, and they
// show its state to the eye and to a screen reader.
TEST_F(PauseKeys, TheTimeButtonsAreRealButtonsThatFollowTheirState) {
    auto button = [&](const char* name) -> QPushButton* {
        for (auto* b : view.canvas()->findChildren<QPushButton*>())
            if (b->isVisibleTo(&view) && b->accessibleName() == name) return b;
        return nullptr;
    };
    QPushButton* pause = button("Congelar la imatge");
    QPushButton* step = button("Avançar un pas");
    QPushButton* restart = button("Reiniciar la reacció");
    ASSERT_TRUE(pause && step && restart);
    for (QPushButton* b : {pause, step, restart}) EXPECT_FALSE(b->toolTip().isEmpty());
    EXPECT_FALSE(step->isEnabled());
    pause->click();
    EXPECT_FALSE(running());
    EXPECT_EQ(pause->accessibleName(), "Descongelar la imatge");
    EXPECT_TRUE(step->isEnabled());
    const int rows = w.s.recorder.rows();
    step->click();
    EXPECT_EQ(w.s.recorder.rows(), rows + 1);
    // The sign shows: dark red letters on its yellow.
    QImage img(view.size(), QImage::Format_RGB32);
    view.render(&img);
    const double k = view.scale();
    const QPointF at = view.canvas()->geometry().topLeft() + view.origin();
    const tk::PictureBox& sign = *w.f.picPausa;
    int red = 0;
    for (int y = int(at.y() + sign.top * k); y < int(at.y() + (sign.top + sign.height) * k); ++y)
        for (int x = int(at.x() + sign.left * k); x < int(at.x() + (sign.left + sign.width) * k);
             ++x) {
            const QRgb c = img.pixel(x, y);
            if (qRed(c) > 120 && qGreen(c) < 60 && qBlue(c) < 60) ++red;
        }
    EXPECT_GT(red, 40);
    pause->click();
    EXPECT_TRUE(running());
    EXPECT_FALSE(step->isEnabled());
    restart->click();
    EXPECT_LE(w.s.recorder.rows(), 1);
}

// The pointer resting on a greyed reaction menu shows why it is greyed.
TEST_F(PauseKeys, AGreyedMenuShowsWhyOnThePointer) {
    QMenuBar* mb = bar();
    ASSERT_NE(mb, nullptr);
    QAction* despla = nullptr;
    for (QAction* a : mb->actions())
        if (a->text() == "Des&plaçament") despla = a;
    ASSERT_NE(despla, nullptr);
    ASSERT_FALSE(despla->isEnabled());
    const QPoint at = mb->actionGeometry(despla).center();
    QHelpEvent help(QEvent::ToolTip, at, mb->mapToGlobal(at));
    QApplication::sendEvent(mb, &help);
    EXPECT_TRUE(QToolTip::text().contains("situació inicial")) << QToolTip::text().toStdString();
    QToolTip::hideText();
}

// The help window opens with its text holding the keyboard: the page keys scroll it.
TEST(HelpView, TheTextTakesTheKeyboardSoThePageKeysScrollIt) {
    TestEnv env;
    shell::frmAjuda help;
    help.load(1);
    tk::FormWindow view(help);
    help.show();
    for (int i = 0; i < 100 && !view.isActiveWindow(); ++i) QApplication::processEvents();
    ASSERT_TRUE(view.isActiveWindow());
    auto* text = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(text, nullptr) << "the text has the keyboard";
    QScrollBar* bar = text->verticalScrollBar();
    ASSERT_EQ(bar->value(), 0);
    press(text, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    const int paged = bar->value();
    press(text, Qt::Key_Down);
    press(text, Qt::Key_Down);
    EXPECT_GE(bar->value(), paged);
}

}  // namespace
