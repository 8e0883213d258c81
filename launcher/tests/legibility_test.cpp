// The launcher's texts a class can read on a 1366x768 laptop: every text of
// the title window and of the calibration window, measured in rendered pixels.
#include "tests/Legibility.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLayout>
#include <QMenuBar>
#include <string>

#include "launcher/Models.h"
#include "launcher/OptimBoles.h"
#include "launcher/StartUp.h"
#include "launcher/tests/Support.h"
#include "tests/Env.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"

namespace quilmara {
namespace {

// The large profile, which a 1366-pixel-wide screen takes, put back after.
struct LaptopProfile {
    LaptopProfile() { SetScreenProfile(1366 * 15); }
    ~LaptopProfile() {
        screenScale = 1;
        screenNonStandard = sim::False;
    }
};

void ExpectLegible(tk::Control& c, tk::FormWindow& view) {
    ASSERT_TRUE(c.visible) << c.fullName();
    const int cap = ::testing::CapHeight(c, view);
    const double line = ::testing::LineHeight(c, view.scale());
    EXPECT_TRUE(cap >= 11 || line >= 14)
        << c.fullName() << ": cap height " << cap << " px, line height " << line << " px";
    // And whole: a font grown to be read stays inside its box.
    tk::TextPlacement at;
    ASSERT_TRUE(tk::textPlacement(c, at)) << c.fullName();
    EXPECT_TRUE(tk::textFits(tk::layoutText(c.font, *at.text, at.width, at.align, at.wrap), at))
        << c.fullName();
}

TEST(QuilmaraLegibility, EveryTextAt1366x768HasCapHeightOrLineHeightEnough) {
    TestEnv env;
    testing::TempDir work;
    testing::WorkingDir cwd(work.path());
    LaptopProfile profile;
    {
        Models m;
        m.countFile = work.file("Optim_boles.txt");
        m.load();
        m.tmrRellotge.setEnabled(false);
        tk::FormWindow view(m);
        view.resize(1366, 768);
        view.layout()->activate();
        view.sync();
        for (tk::Control* c :
             {static_cast<tk::Control*>(&m.lblTitol[0]), static_cast<tk::Control*>(m.lblSubtitol),
              static_cast<tk::Control*>(m.lblFi)})
            ExpectLegible(*c, view);
        // Each information picture's close button, shown with its picture.
        m.menu.mnuAutor->onClick();
        view.sync();
        ExpectLegible(*m.cmdSobre, view);
        m.menu.FinRecom->onClick();
        view.sync();
        ExpectLegible(*m.cmdRecom, view);
        auto* bar = view.findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        EXPECT_GE(QFontMetrics(bar->font()).height(), 14) << "the menu bar";
    }
    {
        Optim_Boles w;
        w.countFile = "/dev/null";
        w.load();
        w.tmrRelloOptim.setEnabled(false);
        tk::FormWindow view(w);
        view.resize(1366, 768);
        view.layout()->activate();
        view.sync();
        for (tk::Label* l : {w.lblOptim, w.lblPunts, w.lblCompte}) {
            l->visible = true;
            ExpectLegible(*l, view);
        }
    }
}

}  // namespace
}  // namespace quilmara
