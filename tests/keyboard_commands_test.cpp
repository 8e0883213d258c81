// The main window from the keyboard: a step of a frozen picture, a restart
// that keeps the options, every key acting as its menu item, and what a
// screen reader reads.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDir>
#include <algorithm>
#include <string>
#include <vector>

#include "reactions/Catalogue.h"
#include "shell/Documents.h"
#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/Formulas.h"
#include "toolkit/qt/FormView.h"

namespace {

std::vector<float> positions(const sim::SimulationState& s) {
    std::vector<float> out;
    for (int i = 0; i < s.nMolecules; ++i) {
        out.push_back(s.posX[i]);
        out.push_back(s.posY[i]);
        out.push_back(s.posZ[i]);
    }
    return out;
}

std::vector<std::string> counters(const window::Reaccions& f) {
    std::vector<std::string> out;
    for (const tk::TextBox* t : f.txt) out.push_back(t->visible ? t->text : "(hidden)");
    return out;
}

struct Keyboard : ::testing::Test {
    Keyboard() { w.env.timers.watch(w.f.tmrRellotge); }
    void choose(tk::MenuItem* item) { item->onClick(); }
    tk::MenuItem* reaction(const char* code) { return reactions::MenuItemOf(f, code); }
    ForcedLanguage catalan;  // its texts are the Catalan ones
    LoadedWindow w;
    window::Reaccions& f = w.f;
    window::Reaccions::Menus& m = w.f.menu;
};

TEST_F(Keyboard, AStepRunsOneTickOfAFrozenPictureOnly) {
    // The oxide counts its ticks from the choice (up to its first release, after five).
    choose(reaction("HgO"));
    EXPECT_FALSE(m.AccionsAvancar->enabled);
    ASSERT_EQ(w.s.tickCount, 0);
    EXPECT_FALSE(f.pressKey("Right"));  // not while it runs
    EXPECT_EQ(w.s.tickCount, 0);

    ASSERT_TRUE(f.pressKey("Space"));
    EXPECT_FALSE(f.tmrRellotge.enabled());
    EXPECT_TRUE(m.AccionsAvancar->enabled);
    ASSERT_TRUE(f.pressKey("Right"));
    EXPECT_EQ(w.s.tickCount, 1);
    w.env.timers.advance(2000);
    EXPECT_EQ(w.s.tickCount, 1);
    m.AccionsAvancar->onClick();
    EXPECT_EQ(w.s.tickCount, 2);

    // Resumed, the step is unavailable again and the ticks go on from there.
    ASSERT_TRUE(f.pressKey("Space"));
    EXPECT_FALSE(m.AccionsAvancar->enabled);
    EXPECT_EQ(m.AccionsCongelar->caption, "Congelar Imatge");
    w.env.timers.advance(f.tmrRellotge.interval());
    EXPECT_EQ(w.s.tickCount, 3);
}

TEST_F(Keyboard, AStepMovesTheFrozenPictureOnceAndItStays) {
    choose(reaction("NH3"));
    w.env.timers.advance(500);
    f.pressKey("Space");
    const std::vector<float> frozen = positions(w.s);
    w.env.timers.advance(2000);
    ASSERT_EQ(positions(w.s), frozen);
    f.pressKey("Right");
    const std::vector<float> stepped = positions(w.s);
    EXPECT_NE(stepped, frozen);
    w.env.timers.advance(2000);
    EXPECT_EQ(positions(w.s), stepped);
}

TEST_F(Keyboard, AFrozenPictureStaysSteppableAcrossAChoiceButNotInTheInitialSituation) {
    choose(reaction("NH3"));
    f.pressKey("Space");
    choose(reaction("FeO"));
    EXPECT_TRUE(m.AccionsAvancar->enabled);
    EXPECT_TRUE(f.pressKey("Right"));
    choose(m.AccionsInici);
    EXPECT_FALSE(f.pressKey("Right"));  // "A&ccions" is disabled
    EXPECT_FALSE(f.pressKey("Space"));
    EXPECT_FALSE(f.tmrRellotge.enabled());
}

TEST_F(Keyboard, ARestartKeepsTheOptionsAndStartsTheCountersAgain) {
    struct Case {
        const char* name;
        tk::MenuItem* reaction;
        std::vector<tk::MenuItem*> options;
    } cases[] = {
        {"NH3 larger and more", reaction("NH3"), {m.EinesAugmentar, m.EinesDiam15}},
        {"NaClAgNO3 fewer and finer", reaction("NaClAgNO3"), {m.EinesDisminuir, m.EinesAfinarMes}},
        {"HgO as calibrated", reaction("HgO"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        choose(m.AccionsInici);
        choose(c.reaction);
        for (tk::MenuItem* o : c.options) o->onClick();
        // Each option started a new run: these are its first counter texts.
        const std::vector<std::string> first = counters(f);
        const int16_t side = w.s.nSide;
        const float diameter = w.s.baseDiameter, ratio = w.s.diameterRatio;
        const std::string checks = std::to_string(m.EinesAugmentar->checked) +
                                   std::to_string(m.EinesDisminuir->checked) +
                                   std::to_string(m.EinesDiam15->checked);
        w.env.timers.advance(30000);
        ASSERT_NE(counters(f), first) << "the reaction went on";

        ASSERT_TRUE(f.pressKey("Ctrl+R"));
        EXPECT_EQ(w.s.nSide, side);
        EXPECT_EQ(w.s.nReactionParticles, side * side);
        EXPECT_EQ(w.s.baseDiameter, diameter);
        EXPECT_EQ(w.s.diameterRatio, ratio);
        EXPECT_EQ(std::to_string(m.EinesAugmentar->checked) +
                      std::to_string(m.EinesDisminuir->checked) +
                      std::to_string(m.EinesDiam15->checked),
                  checks);
        EXPECT_EQ(counters(f), first);
        if (c.reaction == reaction("HgO")) {
            EXPECT_EQ(w.s.tickCount, 0);
        }
    }
    // A new choice of the reaction, unlike the restart, returns to the defaults.
    choose(reaction("HI"));
    EXPECT_EQ(w.s.nSide, 9);
    EXPECT_FALSE(m.EinesDiam15->checked);
}

TEST_F(Keyboard, ARestartCountsTheChronometerFromZeroAndDoesNothingWithoutAReaction) {
    w.env.timers.watch(f.Crono);
    EXPECT_FALSE(f.pressKey("Ctrl+R"));
    choose(reaction("FeO"));
    choose(m.EinesCrono);
    f.cmdIniciCrono->onClick();
    w.env.timers.advance(1500);
    EXPECT_EQ(f.lblSegons->caption, " 1");
    f.pressKey("Ctrl+R");
    EXPECT_TRUE(f.picCrono->visible);
    EXPECT_TRUE(f.Crono.enabled());
    EXPECT_EQ(f.lblSegons->caption, "0");
}

// Each key does what its menu item does, and the item shows the key.
TEST_F(Keyboard, EveryKeyActsAsItsMenuItem) {
    choose(reaction("NH3"));
    f.pressKey("Space");  // frozen, so that the step is available
    struct Case {
        const char* key;
        tk::MenuItem* item;
    } cases[] = {
        {"Space", m.AccionsCongelar},   {"Right", m.AccionsAvancar},
        {"Ctrl+R", m.AccionsReiniciar}, {"F1", m.Ajuda},
        {"Ctrl+Q", m.ArxiuSortir},
    };
    std::vector<std::string> clicked;
    for (const Case& c : cases) {
        EXPECT_EQ(c.item->shortcut, c.key);
        c.item->onClick = [&clicked, &c] { clicked.push_back(c.item->name); };
    }
    for (const Case& c : cases) {
        clicked.clear();
        EXPECT_TRUE(f.pressKey(tk::keyName(c.key))) << c.key;
        EXPECT_EQ(clicked, std::vector<std::string>{c.item->name}) << c.key;
    }
}

// Escape closes the help; a chronometer, running or stopped, stays with its
// reading: a class presses Escape to leave menus, and only "Tancar" closes it.
TEST_F(Keyboard, HelpOpensWithF1AndEscapeClosesItNotTheChronometer) {
    choose(reaction("NH3"));
    shell::frmAjuda* help = shell::helpWindow();
    ASSERT_TRUE(f.pressKey("F1"));
    EXPECT_TRUE(help->visible);
    EXPECT_TRUE(help->pressKey("Esc"));
    EXPECT_FALSE(help->visible);

    w.env.timers.watch(f.Crono);
    choose(m.EinesCrono);
    f.cmdIniciCrono->onClick();
    w.env.timers.advance(1500);
    f.pressKey("F1");
    ASSERT_TRUE(f.pressKey("Esc"));
    EXPECT_FALSE(help->visible);
    EXPECT_FALSE(f.pressKey("Esc"));
    EXPECT_FALSE(f.pressKey("Esc"));
    EXPECT_TRUE(f.picCrono->visible);
    EXPECT_TRUE(f.Crono.enabled());
    EXPECT_EQ(f.lblSegons->caption, " 1");
    w.env.timers.advance(1000);
    EXPECT_EQ(f.lblSegons->caption, " 2") << "the count goes on";
    f.cmdIniciCrono->onClick();
    EXPECT_FALSE(f.pressKey("Esc"));
    EXPECT_TRUE(f.picCrono->visible) << "a stopped reading stays too";
    EXPECT_EQ(f.lblSegons->caption, " 2");
    f.cmdTancarCrono->onClick();
    EXPECT_FALSE(f.picCrono->visible);

    ASSERT_TRUE(f.pressKey("Ctrl+Q"));
    EXPECT_EQ(w.env.desktop.quitCode, 0);
}

TEST_F(Keyboard, TheSpeedBarsEndsShowWithIt) {
    choose(reaction("NH3"));
    auto shown = [&] {
        return std::string() + (f.VScrollVel->visible ? "bar " : "") +
               (f.lblVelRapid->visible ? "fast " : "") + (f.lblVelLent->visible ? "slow" : "");
    };
    EXPECT_EQ(shown(), "");
    choose(m.EinesVel);
    EXPECT_EQ(shown(), "bar fast slow");
    // "Més ràpid" at the top end (value 1, 1 ms), "Més lent" at the bottom end.
    EXPECT_EQ(f.lblVelRapid->top, f.VScrollVel->top);
    EXPECT_EQ(f.lblVelLent->top + f.lblVelLent->height, f.VScrollVel->top + f.VScrollVel->height);
    EXPECT_LE(f.lblVelRapid->left + f.lblVelRapid->width, f.VScrollVel->left);
    choose(reaction("FeO"));
    EXPECT_EQ(shown(), "");
}

// A screen reader finds the counters with their current texts and the
// chronometer's buttons by their names.
TEST_F(Keyboard, TheCountersAndButtonsAreReadable) {
    choose(reaction("NH3"));
    choose(m.EinesCrono);
    tk::FormWindow view(f);
    view.resize(1366, 768);
    view.sync();
    auto said = [&] {
        std::vector<std::string> out;
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(view.canvas());
        for (int i = 0; i < canvas->childCount(); ++i)
            out.push_back(canvas->child(i)->text(QAccessible::Name).toStdString());
        return out;
    };
    auto has = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    w.env.timers.advance(20000);
    view.sync();
    const std::vector<std::string> now = said();
    // The counters, their formulas spoken ("Molècules N H 3: 12").
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(has(now, tk::spokenFormulas(f.txt[i]->text))) << f.txt[i]->text;
    EXPECT_FALSE(has(now, "Més ràpid"));  // hidden with the speed bar
    EXPECT_TRUE(has(now, "Iniciar el cronòmetre"));
    EXPECT_TRUE(has(now, "Tancar el cronòmetre"));
    EXPECT_TRUE(has(now, "Minuts     Segons"));
}

// A screen reader hears the speed bar as a speed, the chronometer as one time,
// the container as the reaction with its counts and its frozen state, and the
// equation and the legend by their texts.
TEST_F(Keyboard, TheSpeedTheTimeTheContainerAndTheFormulasAreReadAsText) {
    // The pictures of the equation and the legend are read from the program's folder.
    struct InAppFolder {
        QString was = QDir::currentPath();
        InAppFolder() { QDir::setCurrent(BRENOVA_APP_DIR); }
        ~InAppFolder() { QDir::setCurrent(was); }
    } in;
    choose(reaction("NaClAgNO3"));
    choose(m.EinesCrono);
    choose(m.EinesVel);
    tk::FormWindow view(f);
    view.resize(1366, 768);
    view.sync();
    auto said = [&] {
        std::vector<std::string> out;
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(view.canvas());
        for (int i = 0; i < canvas->childCount(); ++i)
            out.push_back(canvas->child(i)->text(QAccessible::Name).toStdString());
        return out;
    };
    auto starting = [](const std::vector<std::string>& v, const std::string& s) {
        for (const std::string& x : v)
            if (x.rfind(s, 0) == 0) return x;
        return std::string();
    };
    w.env.timers.advance(2000);
    f.VScrollVel->setValue(20);
    view.sync();
    std::vector<std::string> now = said();
    EXPECT_EQ(starting(now, "Velocitat"),
              "Velocitat del procés: 20 mil·lisegons per pas; amunt, més ràpid");
    EXPECT_EQ(starting(now, "Cronòmetre"), "Cronòmetre: 0 minuts 0,0 segons, aturat");
    const std::string box = starting(now, "Recipient");
    EXPECT_EQ(box.rfind("Recipient: Doble desplaçament entre el clorur de sodi", 0), 0u) << box;
    for (int i = 0; i < 5; ++i) {
        std::string count = f.txt[i]->text;
        count.erase(0, count.find_first_not_of(' '));
        count = tk::spokenFormulas(count);
        EXPECT_NE(box.find(count), std::string::npos) << count << " in " << box;
    }
    EXPECT_EQ(box.find("En pausa"), std::string::npos);
    EXPECT_EQ(starting(now, "Equació"),
              "Equació: Na Cl + Ag N O 3 dona Ag Cl (precipitat) + Na N O 3");
    EXPECT_EQ(starting(now, "Doble desplaçament:"), "Doble desplaçament: AB + CD dona AD + CB");
    for (const char* species : {"Llegenda: Na, una més", "Llegenda: Cl, una menys",
                                "Llegenda: Ag, una més", "Llegenda: N O 3, una menys"})
        EXPECT_NE(std::find(now.begin(), now.end(), species), now.end()) << species;
    f.pressKey("Space");
    view.sync();
    EXPECT_NE(starting(said(), "Recipient").find(". En pausa"), std::string::npos);
}

}  // namespace
