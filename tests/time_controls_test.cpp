// The time controls under the container: three buttons that are the commands
// of "Congelar imatge", "Avançar un pas" and "Reiniciar la reacció", follow
// their state, lie in the space the layout leaves free, and the "En pausa"
// sign of a frozen picture.
#include <gtest/gtest.h>

#include <string>

#include "bench/Headless.h"
#include "tests/Language.h"
#include "tests/Window.h"

namespace {

struct TimeControls : ::testing::Test {
    TimeControls() { w.env.timers.watch(w.f.tmrRellotge); }
    bool shown() const {
        return f.cmdPausa->visible && f.cmdPas->visible && f.cmdReiniciar->visible;
    }
    bool hidden() const {
        return !f.cmdPausa->visible && !f.cmdPas->visible && !f.cmdReiniciar->visible &&
               !f.picPausa->visible;
    }
    ForcedLanguage catalan;  // its texts are the Catalan ones
    LoadedWindow w;
    window::Reaccions& f = w.f;
};

TEST_F(TimeControls, ShownWhileAReactionRunsHiddenInTheInitialSituation) {
    EXPECT_TRUE(hidden());
    reactions::MenuItemOf(f, "NH3")->onClick();
    EXPECT_TRUE(shown());
    EXPECT_FALSE(f.picPausa->visible);
    f.menu.AccionsInici->onClick();
    EXPECT_TRUE(hidden());
    // Frozen in the initial situation: no sign over a container that is not there.
    reactions::MenuItemOf(f, "NH3")->onClick();
    f.cmdPausa->press();
    EXPECT_TRUE(f.picPausa->visible);
    f.menu.AccionsInici->onClick();
    EXPECT_TRUE(hidden());
    reactions::MenuItemOf(f, "HI")->onClick();
    EXPECT_TRUE(f.picPausa->visible) << "a reaction chosen while frozen stays frozen";
}

TEST_F(TimeControls, ThePauseButtonIsTheFreezeCommandAndShowsItsState) {
    reactions::MenuItemOf(f, "NH3")->onClick();
    tk::Button& pause = *f.cmdPausa;
    EXPECT_EQ(pause.icon, tk::ButtonIcon::Pause);
    EXPECT_EQ(pause.accessibleDescription, "Congelar la imatge");
    EXPECT_FALSE(f.cmdPas->enabled);
    pause.press();
    EXPECT_FALSE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.menu.AccionsCongelar->caption, "Descongelar Imatge");
    EXPECT_EQ(pause.icon, tk::ButtonIcon::Play);
    EXPECT_EQ(pause.caption, "Continuar");
    EXPECT_EQ(pause.accessibleDescription, "Descongelar la imatge");
    EXPECT_TRUE(f.cmdPas->enabled);
    EXPECT_TRUE(f.menu.AccionsAvancar->enabled);
    EXPECT_TRUE(f.picPausa->visible);
    EXPECT_EQ(f.lblPausa->caption, "En pausa");
    // The menu item and the key move the button as well.
    f.pressKey("Space");
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(pause.icon, tk::ButtonIcon::Pause);
    EXPECT_FALSE(f.cmdPas->enabled);
    EXPECT_FALSE(f.picPausa->visible);
    f.menu.AccionsCongelar->onClick();
    EXPECT_EQ(pause.caption, "Continuar");
    EXPECT_TRUE(f.picPausa->visible);
}

TEST_F(TimeControls, TheStepButtonTicksOnceOnlyWhileFrozen) {
    reactions::MenuItemOf(f, "NH3")->onClick();
    w.env.timers.advance(500);
    const int rows = w.s.recorder.rows();
    f.cmdPas->press();  // running: disabled, nothing happens
    EXPECT_EQ(w.s.recorder.rows(), rows);
    f.cmdPausa->press();
    const float x = w.s.posX[0];
    f.cmdPas->press();
    EXPECT_EQ(w.s.recorder.rows(), rows + 1);
    EXPECT_NE(w.s.posX[0], x);
    f.cmdPas->press();
    EXPECT_EQ(w.s.recorder.rows(), rows + 2);
    EXPECT_FALSE(f.tmrRellotge.enabled()) << "a step leaves the picture frozen";
}

TEST_F(TimeControls, TheRestartButtonIsTheRestartCommand) {
    reactions::MenuItemOf(f, "NH3")->onClick();
    f.menu.EinesAugmentar->onClick();
    w.env.timers.advance(3000);
    ASSERT_GT(w.s.recorder.rows(), 10);
    const int16_t particles = w.s.nReactionParticles;
    f.cmdReiniciar->press();
    EXPECT_LE(w.s.recorder.rows(), 1) << "the recording starts afresh";
    EXPECT_EQ(w.s.nReactionParticles, particles) << "a restart keeps the options";
    EXPECT_EQ(w.s.reactionCode, "NH3");
    EXPECT_TRUE(shown());
}

// A population is drawn as soon as it is set up, frozen or not: a restart
// while paused shows every particle where it is, and the next step moves
// each only a little.
TEST(TimeControlsRestart, APopulationIsDrawnAtOnceWhilePaused) {
    struct Seen {
        bool visible;
        float left, top;
    };
    auto particles = [](window::Reaccions& f) {
        std::vector<Seen> out;
        for (auto* atoms : {&f.AtomA, &f.AtomB, &f.AtomC, &f.AtomD})
            atoms->forEach([&](const tk::Shape& a) { out.push_back({a.visible, a.left, a.top}); });
        return out;
    };
    for (const char* code : bench::ReactionCodes()) {
        SCOPED_TRACE(code);
        LoadedWindow w;
        window::Reaccions& f = w.f;
        w.env.timers.watch(f.tmrRellotge);
        bench::ChooseReaction(f, code);
        w.env.timers.advance(1000);
        f.cmdPausa->press();
        ASSERT_FALSE(f.tmrRellotge.enabled());
        f.cmdReiniciar->press();
        const std::vector<Seen> before = particles(f);
        int shown = 0;
        for (const Seen& p : before) shown += p.visible;
        EXPECT_GT(shown, 0) << "a restart while paused shows the particles";
        f.cmdPas->press();
        const std::vector<Seen> after = particles(f);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            if (!after[i].visible) continue;
            EXPECT_TRUE(before[i].visible) << "particle " << i << " appears only with the step";
            EXPECT_LT(std::hypot(after[i].left - before[i].left, after[i].top - before[i].top), 600)
                << "particle " << i << " was drawn elsewhere than its body";
        }
    }
}

// "Mostrar trajectòries" with nothing marked says in the status line how to
// mark a particle, and stops saying it once one is marked.
TEST_F(TimeControls, TracesWithNothingMarkedSayHowToMarkAParticle) {
    reactions::MenuItemOf(f, "NH3")->onClick();
    w.env.timers.advance(500);
    EXPECT_FALSE(f.lblEstat->visible);
    f.menu.AccionsTrajectories->onClick();
    ASSERT_TRUE(f.lblEstat->visible);
    EXPECT_NE(f.lblEstat->caption.find("Marcar/Desmarcar partícules"), std::string::npos);
    f.menu.AccionsMarcar->onClick();
    EXPECT_TRUE(f.lblEstat->visible);
    EXPECT_NE(f.lblEstat->caption.find("feu clic sobre una partícula"), std::string::npos);
    // A click on the first nitrogen atom marks it.
    const tk::Shape& n = f.AtomA[0];
    f.Caja->onMouseDown(tk::MouseButton::Left, 0, w.s.atoms[sim::AtomKind::A].left[0] + n.width / 2,
                        w.s.atoms[sim::AtomKind::A].top[0] + n.height / 2);
    ASSERT_EQ(f.AtomA[0].borderWidth, 2);
    EXPECT_FALSE(f.lblEstat->visible);
    f.Caja->onMouseDown(tk::MouseButton::Left, 0, w.s.atoms[sim::AtomKind::A].left[0] + n.width / 2,
                        w.s.atoms[sim::AtomKind::A].top[0] + n.height / 2);
    EXPECT_TRUE(f.lblEstat->visible) << "unmarked again";
    f.menu.AccionsTrajectories->onClick();
    EXPECT_FALSE(f.lblEstat->visible);
    f.menu.AccionsTrajectories->onClick();
    f.menu.AccionsInici->onClick();
    EXPECT_FALSE(f.lblEstat->visible) << "no reaction, nothing to mark";
}

TEST_F(TimeControls, GreyedMenusSayWhy) {
    for (tk::MenuItem* m : {f.menu.Sintesi, f.menu.Descom, f.menu.Despla, f.menu.DDespla})
        EXPECT_NE(m->disabledToolTip.find("situació inicial"), std::string::npos) << m->name;
    for (tk::MenuItem* m : {f.menu.Accions, f.menu.Eines})
        EXPECT_NE(m->disabledToolTip.find("Escolliu primer una reacció"), std::string::npos);
}

// In every reaction on every profile the row lies under the container, on
// the window, and over no other control that shows; the sign lies over the
// container's top-left corner.
TEST(TimeControlsPlace, UnderTheContainerOverNothingElse) {
    for (float scale : {1.0f, 1.125f, 0.78125f}) {
        for (const char* code : bench::ReactionCodes()) {
            SCOPED_TRACE(std::string(code) + " at " + std::to_string(scale));
            LoadedWindow w(scale);
            window::Reaccions& f = w.f;
            bench::ChooseReaction(f, code);
            f.menu.AccionsCongelar->onClick();
            f.menu.EinesCrono->onClick();
            f.menu.EinesVel->onClick();
            const tk::PictureBox& caja = *f.Caja;
            auto overlaps = [](const tk::Control& a, const tk::Control& b) {
                return a.left < b.left + b.width && b.left < a.left + a.width &&
                       a.top < b.top + b.height && b.top < a.top + a.height;
            };
            for (tk::Button* b : {f.cmdPausa, f.cmdPas, f.cmdReiniciar}) {
                EXPECT_GE(b->top, caja.top + caja.height) << b->name;
                EXPECT_LE(b->top + b->height, f.viewHeight) << b->name;
                EXPECT_GE(b->left, 0) << b->name;
                EXPECT_LE(b->left + b->width, f.viewWidth) << b->name;
                for (tk::Control* c : f.children()) {
                    if (c == b || !c->visible) continue;
                    EXPECT_FALSE(overlaps(*b, *c)) << b->name << " over " << c->fullName();
                }
            }
            EXPECT_TRUE(f.picPausa->visible);
            EXPECT_GE(f.picPausa->left, caja.left);
            EXPECT_GE(f.picPausa->top, caja.top);
            EXPECT_LT(f.picPausa->left + f.picPausa->width, caja.left + caja.width / 2);
            EXPECT_EQ(f.picPausa->zIndex(), 0) << "in front of the container";
        }
    }
}

}  // namespace
