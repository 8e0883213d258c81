// Space freezes and resumes the picture of the real main window, whatever has
// the keyboard in it, and a menu closed with Escape leaves nothing in the
// menu bar that Space or Enter would open again.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QAccessible>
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
#include "toolkit/Formulas.h"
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
        w.env.timers.watch(w.f.tmrRellotge);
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

// Space freezes and resumes the picture wherever the keyboard is, but on a
// button that Tab gave it to.
TEST_F(PauseKeys, SpaceFreezesWhereverTheKeyboardIsButOnAButton) {
    ASSERT_TRUE(view.isActiveWindow());
    std::vector<QWidget*> others{view.canvas()};
    for (QWidget* c : view.canvas()->findChildren<QWidget*>())
        if (c->isVisibleTo(&view) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) &&
            !qobject_cast<QPushButton*>(c))
            others.push_back(c);
    ASSERT_GE(others.size(), 2u) << "the canvas and the speed bar";
    const std::string chrono = w.f.lblMinuts->caption;
    for (QWidget* c : others) {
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
    EXPECT_FALSE(w.f.Crono.enabled());
    EXPECT_EQ(w.f.lblMinuts->caption, chrono);
}

// Tab takes the keyboard from control to control; on a button, Space and
// Return press it (and only it), its focus frame showing.
TEST_F(PauseKeys, TabReachesEachButtonWhichTakesSpaceAndReturn) {
    view.canvas()->setFocus();
    auto tabTo = [&](QPushButton* b) {
        for (int i = 0; i < 20 && QApplication::focusWidget() != b; ++i)
            press(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == b;
    };
    auto button = [&](const tk::Button* model) {
        return qobject_cast<QPushButton*>(view.canvas()->widgetOf(model));
    };
    QPushButton* start = button(w.f.cmdIniciCrono);
    QPushButton* restart = button(w.f.cmdReiniciar);
    QPushButton* close = button(w.f.cmdTancarCrono);
    ASSERT_TRUE(start && restart && close);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Return");
        ASSERT_TRUE(tabTo(start));
        press(start, key);
        EXPECT_TRUE(w.f.Crono.enabled()) << "the chronometer starts";
        EXPECT_TRUE(running()) << "and the picture goes on";
        press(start, key);
        EXPECT_FALSE(w.f.Crono.enabled());

        w.env.timers.advance(2000);
        ASSERT_GT(w.s.recorder.rows(), 10);
        ASSERT_TRUE(tabTo(restart));
        QImage img(restart->size(), QImage::Format_RGB32);
        restart->render(&img);
        int ring = 0;
        const QColor hl = restart->palette().color(QPalette::Highlight);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ring += QColor(img.pixel(x, y)) == hl;
        EXPECT_GT(ring, 10) << "the focus frame shows";
        press(restart, key);
        EXPECT_LE(w.s.recorder.rows(), 1) << "the reaction starts again";
        EXPECT_TRUE(running());
    }
    ASSERT_TRUE(tabTo(close));
    press(close, Qt::Key_Space);
    EXPECT_FALSE(w.f.picCrono->visible);
    EXPECT_TRUE(running());
}

// A click presses a button and gives it no keyboard: Space after it pauses.
TEST_F(PauseKeys, AClickedButtonLeavesSpaceToThePicture) {
    view.canvas()->setFocus();
    auto* restart = qobject_cast<QPushButton*>(view.canvas()->widgetOf(w.f.cmdReiniciar));
    auto* start = qobject_cast<QPushButton*>(view.canvas()->widgetOf(w.f.cmdIniciCrono));
    ASSERT_TRUE(restart && start);
    w.env.timers.advance(2000);
    for (QPushButton* b : {start, restart}) {
        // As the window system delivers it: only such a click gives the focus by policy.
        const QPoint at = b->rect().center();
        QMouseEvent down(QEvent::MouseButtonPress, at, b->mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&down);
        qApp->notify(b, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, b->mapToGlobal(at), Qt::LeftButton,
                       Qt::NoButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&up);
        qApp->notify(b, &up);
        EXPECT_NE(QApplication::focusWidget(), b);
    }
    EXPECT_TRUE(w.f.Crono.enabled()) << "the click started the chronometer";
    EXPECT_LE(w.s.recorder.rows(), 1) << "the click restarted the reaction";
    ASSERT_TRUE(running());
    press(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(running());
    EXPECT_TRUE(w.f.Crono.enabled()) << "Space did not stop the chronometer";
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

// The counters are reached with Tab and read there, read only, their
// formulas spoken; a change is told at a calm pace: a round at most every
// four seconds, none within two seconds of the keyboard moving.
TEST_F(PauseKeys, TabReachesTheCountersWhichTellTheirChangesCalmly) {
    view.canvas()->setFocus();
    QWidget* counter = view.canvas()->widgetOf(w.f.txt[1]);  // "Molècules NH3"
    ASSERT_NE(counter, nullptr);
    for (int i = 0; i < 30 && QApplication::focusWidget() != counter; ++i)
        press(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), counter) << "Tab reaches the counter";
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(counter);
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::StaticText);
    EXPECT_TRUE(spoken->state().readOnly);
    EXPECT_TRUE(spoken->state().focused);
    EXPECT_EQ(spoken->text(QAccessible::Name).toStdString(), tk::spokenFormulas(w.f.txt[1]->text));
    EXPECT_EQ(spoken->text(QAccessible::Name).left(14), "Molècules N H ");

    // Every tenth of a second for 40 s: when the name said a new count.
    std::vector<int64_t> told;
    QString last = counter->accessibleName();
    int64_t tabbed = -1;
    for (int64_t t = 100; t <= 40000; t += 100) {
        w.env.timers.advance(100);
        if (t == 25000) {  // the keyboard moves on and back
            press(QApplication::focusWidget(), Qt::Key_Tab);
            press(QApplication::focusWidget(), Qt::Key_Backtab);
            tabbed = w.env.clock.monotonicMs();
        }
        view.sync();
        if (counter->accessibleName() != last) {
            last = counter->accessibleName();
            told.push_back(w.env.clock.monotonicMs());
        }
    }
    ASSERT_GE(told.size(), 3u) << "the ammonia formed is told";
    for (size_t i = 1; i < told.size(); ++i) EXPECT_GE(told[i] - told[i - 1], 4000);
    for (int64_t at : told) EXPECT_FALSE(at > tabbed && at < tabbed + 2000) << at;
    EXPECT_EQ(counter->accessibleName().toStdString(), tk::spokenFormulas(w.f.txt[1]->text))
        << "the last count is said in the end";
}

// The size chart is in the tree with one entry per species.
TEST_F(PauseKeys, TheSizeChartIsReadSpeciesBySpecies) {
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(view.canvas());
    QAccessibleInterface* chart = nullptr;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (canvas->child(i)->text(QAccessible::Name) == "Mida relativa dels àtoms i ions")
            chart = canvas->child(i);
    ASSERT_NE(chart, nullptr);
    QStringList entries;
    for (int i = 0; i < chart->childCount(); ++i) {
        EXPECT_EQ(chart->child(i)->parent(), chart);
        entries << chart->child(i)->text(QAccessible::Name);
    }
    EXPECT_EQ(entries.size(), 20);
    for (const char* e : {"Àtom H", "Àtom Hg", "Ió positiu Zn, dues més", "Ió positiu Na, una més",
                          "Ió negatiu S O 4, dues menys", "Ió negatiu N O 3, una menys"})
        EXPECT_TRUE(entries.contains(e)) << e << " in " << entries.join(" | ").toStdString();
}

// The time controls are real buttons: a click is their command, and they
// show its state to the eye and to a screen reader.
TEST_F(PauseKeys, TheTimeButtonsAreRealButtonsThatFollowTheirState) {
    auto button = [&](const char* name) -> QPushButton* {
        for (auto* b : view.canvas()->findChildren<QPushButton*>())
            if (b->isVisibleTo(&view) && b->accessibleDescription() == name) return b;
        return nullptr;
    };
    QPushButton* pause = button("Congelar la imatge");
    QPushButton* step = button("Avançar un pas");
    QPushButton* restart = button("Reiniciar la reacció");
    ASSERT_TRUE(pause && step && restart);
    // Spoken by what they show, for one who says it to a voice control.
    EXPECT_EQ(pause->accessibleName(), "Pausa");
    EXPECT_EQ(step->accessibleName(), "Un pas");
    EXPECT_EQ(restart->accessibleName(), "Reiniciar");
    // Every button's spoken name holds the text it shows.
    for (auto* b : view.canvas()->findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&view)) continue;
        EXPECT_TRUE(b->accessibleName().contains(b->text().trimmed()))
            << b->accessibleName().toStdString() << " / " << b->text().toStdString();
    }
    for (QPushButton* b : {pause, step, restart}) EXPECT_FALSE(b->toolTip().isEmpty());
    EXPECT_FALSE(step->isEnabled());
    pause->click();
    EXPECT_FALSE(running());
    EXPECT_EQ(pause->accessibleName(), "Continuar");
    EXPECT_EQ(pause->accessibleDescription(), "Descongelar la imatge");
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
