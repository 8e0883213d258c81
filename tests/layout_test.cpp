// The main window's load and its layout on the three screen profiles.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Env.h"
#include "tests/Language.h"
#include "window/Reaccions.h"

namespace {

struct Loaded {
    TestEnv env;
    window::Reaccions f;
    explicit Loaded(float width) {
        shell::WireMainWindow(f);
        f.load(shell::ProfileFromWidth(width));
    }
};

struct Box {
    const char* name;
    float left, top, width, height;
};

void expectBox(window::Reaccions& f, tk::Control& c, const Box& b) {
    EXPECT_FLOAT_EQ(c.left, b.left) << b.name;
    EXPECT_FLOAT_EQ(c.top, b.top) << b.name;
    EXPECT_FLOAT_EQ(c.width, b.width) << b.name;
    EXPECT_FLOAT_EQ(c.height, b.height) << b.name;
    (void)f;
}

TEST(Layout, StandardProfileHoldsTheTable) {
    Loaded w(15360);
    auto& f = w.f;
    expectBox(f, *f.lblPropietats, {"lblPropietats", 10400, 7730, 4800, 3400});
    expectBox(f, *f.lblVelocitat, {"lblVelocitat", 10120, 5000, 1000, 600});
    expectBox(f, *f.picCrono, {"picCrono", 11900, 4000, 3000, 1500});
    expectBox(f, *f.picBrenova, {"picBrenova", 800, 980, 7650, 8100});
    expectBox(f, *f.VScrollVel, {"VScrollVel", 10400, 5600, 375, 2000});
    const Box tipus[] = {
        {"lblTipus(0)", 9100, 1000, 5200, 1200}, {"lblTipus(1)", 9100, 2400, 5200, 1200},
        {"lblTipus(2)", 9100, 5000, 5200, 800},  {"lblTipus(3)", 9500, 5800, 5200, 800},
        {"lblTipus(4)", 9500, 6600, 5200, 800},  {"lblTipus(5)", 9500, 7400, 5200, 800},
        {"lblTipus(6)", 9500, 8200, 5200, 900}};
    for (int i = 0; i <= 6; ++i) {
        expectBox(f, f.lblTipus[i], tipus[i]);
        EXPECT_FLOAT_EQ(f.lblTipus[i].font.size, 13);
    }
    for (int i = 0; i < 5; ++i) {
        expectBox(f, *f.txt[i], {"txt", 11200, 5600.0f + 400 * i, 3800, 380});
        EXPECT_FLOAT_EQ(f.txt[i]->font.size, 10);
    }
    EXPECT_FLOAT_EQ(f.lblDS1->left, 940);
    EXPECT_FLOAT_EQ(f.lblDS1->top, 8700);
    EXPECT_FLOAT_EQ(f.lblDS2->top, 9000);
    EXPECT_FLOAT_EQ(f.Caja->top, 600);
    EXPECT_FLOAT_EQ(f.sim.defaultDiameter, 140);
    EXPECT_FLOAT_EQ(f.sim.layoutUnit, 10);
    EXPECT_FLOAT_EQ(f.layoutHeight, 9700);
    EXPECT_FLOAT_EQ(f.sim.cajaHeight, 8000);
    EXPECT_EQ(f.lblPropietats->zIndex(), int(f.children().size()) - 1) << "sent behind";
}

TEST(Layout, LargeAndSmallProfilesScaleAsGiven) {
    struct Case {
        float width, propLeft, propWidth, radisLeft, tipus0Left, font;
    } cases[] = {{20490, 11700, 5400, 11925, 10237.5f, 14.625f},
                 {12000, 7656.25f, 4218.75f, 8032.8125f, 7109.375f, 10.15625f}};
    for (auto c : cases) {
        Loaded w(c.width);
        auto& f = w.f;
        const float s = f.sim.screenScale;
        EXPECT_FLOAT_EQ(f.lblPropietats->left, c.propLeft) << c.width;
        EXPECT_FLOAT_EQ(f.lblPropietats->width, c.propWidth) << c.width;
        EXPECT_FLOAT_EQ(f.picRadis->left, c.radisLeft) << c.width;
        EXPECT_FLOAT_EQ(f.lblTipus[0].left, c.tipus0Left) << c.width;
        EXPECT_FLOAT_EQ(f.lblTipus[0].font.size, c.font) << c.width;
        EXPECT_FLOAT_EQ(f.sim.defaultDiameter, 140 * s);
        EXPECT_FLOAT_EQ(f.sim.layoutUnit, 10 * s);
        EXPECT_FLOAT_EQ(f.layoutHeight, 9700 * s);
        EXPECT_FLOAT_EQ(f.sim.cajaHeight, 8000 * s);
        EXPECT_FLOAT_EQ(f.Caja->top, 600 * s);
        EXPECT_FLOAT_EQ(f.txt[2]->top, 6400 * s);
        EXPECT_FLOAT_EQ(f.lblCent->left, 1680 * s);
        EXPECT_FLOAT_EQ(f.cmdTancarCrono->width, 720 * s);
        EXPECT_FLOAT_EQ(f.picRI[1].top, 100 * s);
    }
}

TEST(Layout, PicturesFollowTheProfile) {
    // Which file each profile asks for, whether or not it is there: the
    // Catalan pictures' names (another language's are beside them).
    ForcedLanguage catalan;
    struct Case {
        float width;
        const char *brenova, *radis;
    } cases[] = {{15360, "Arxius_models/alquimia1.jpg", "Arxius_models/RT_Radis.jpg"},
                 {20490, "Arxius_models/alquimia11152.jpg", "Arxius_models/RT_Radis.jpg"},
                 {12000, "Arxius_models/alquimia1800.jpg", "Arxius_models/RT_Radis800.jpg"}};
    QDir::setCurrent(BRENOVA_APP_DIR);
    for (auto c : cases) {
        Loaded w(c.width);
        if (QFile::exists(c.brenova)) {
            EXPECT_EQ(w.f.picBrenova->picture, c.brenova);
        } else {
            EXPECT_EQ(w.f.picBrenova->picture, "") << "a missing picture leaves the box empty";
        }
        if (QFile::exists(c.radis)) {
            EXPECT_EQ(w.f.picRadis->picture, c.radis);
        } else {
            EXPECT_EQ(w.f.picRadis->picture, "");
        }
    }
}

TEST(Load, ControlArraysTimersAndPalette) {
    ForcedLanguage catalan;  // its texts are the Catalan ones
    Loaded w(15360);
    auto& f = w.f;
    EXPECT_EQ(f.shpCara.ubound(), 1);
    EXPECT_FALSE(f.shpCara[0].visible);
    EXPECT_EQ(f.picRI.ubound(), 1);
    EXPECT_EQ(f.lblTipus.ubound(), 6);
    EXPECT_EQ(f.CercleAux.ubound(), 9);
    EXPECT_EQ(f.picIo.ubound(), 9);
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.tmrRellotge.interval(), 50);
    EXPECT_EQ(f.VScrollVel->value, 50);
    EXPECT_FALSE(f.Crono.enabled());
    EXPECT_FALSE(f.picCrono->visible);
    EXPECT_FALSE(f.VScrollVel->visible);
    EXPECT_EQ(f.backColor, tk::Rgb(220, 255, 255));
    EXPECT_EQ(f.sim.colorEdge, tk::Rgb(150, 0, 255));
    EXPECT_EQ(f.sim.colorBorder, tk::Rgb(0, 0, 255));
    EXPECT_EQ(f.windowState, tk::WindowState::Maximized);
    EXPECT_EQ(f.borderStyle, tk::BorderStyle::None);
    EXPECT_EQ(f.caption, "Tipus de reaccions químiques");
    EXPECT_TRUE(f.Caja->autoRedraw);
}

}  // namespace
