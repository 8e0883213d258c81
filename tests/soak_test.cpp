// Long runs of every reaction at 81 and 400 particles on the three screen
// profiles, driven through the menus as a user would: the option commands,
// freezing, clicks on the container and returns to the initial situation
// mixed in. After every tick every counter keeps its books, every box shows
// exactly its counter, every free centre lies within its walls and nothing
// is NaN. BRENOVA_SOAK_TICKS sets the ticks of each run (the full soak);
// without it each run is short enough for the normal test run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Events.h"
#include "reactions/Catalogue.h"
#include "shell/StartUp.h"
#include "shell/Wiring.h"
#include "tests/Books.h"
#include "tests/Env.h"
#include "tests/Window.h"
#include "window/Reaccions.h"

namespace {

using engine::CounterText;
using engine::PairText;
using sim::f32;
using sim::i16;

struct Profile {
    const char* name;
    float scale;
};
const Profile kProfiles[] = {{"standard", 1}, {"large", 1.125f}, {"small", 0.78125f}};

struct Run {
    const char* code;
    int16_t side;
    int profile;  // index into kProfiles
};

std::string RunName(const testing::TestParamInfo<Run>& info) {
    return std::string(info.param.code) + "_" + std::to_string(info.param.side * info.param.side) +
           "_" + kProfiles[info.param.profile].name;
}
// A failure names its run as the test name does.
void PrintTo(const Run& r, std::ostream* os) {
    *os << RunName({r, 0});
}

int SoakTicks(int16_t side) {
    if (const char* v = std::getenv("BRENOVA_SOAK_TICKS")) {
        const int n = std::atoi(v);
        if (n > 0) return n;
    }
    return side > 9 ? 40 : 150;
}

class Soak : public testing::TestWithParam<Run> {
  protected:
    LoadedWindow w{kProfiles[GetParam().profile].scale, GetParam().side* GetParam().side};
    window::Reaccions& f = w.f;
    sim::SimulationState& s = w.s;
    std::string code = GetParam().code;

    void SetUp() override {
        ASSERT_TRUE(choose());
        if (s.nMolecules == 0) GTEST_SKIP() << code << ": its set-up creates no bodies yet";
    }

    // Chooses the reaction through its family menu, which must be enabled.
    bool choose() {
        tk::MenuItem* item = reactions::MenuItemOf(f, code);
        if (!item) return false;
        tk::MenuItem* family = nullptr;
        for (tk::MenuItem* m : {f.menu.Sintesi, f.menu.Descom, f.menu.Despla, f.menu.DDespla})
            for (auto& i : m->items)
                if (i.get() == item) family = m;
        if (!family || !family->enabled) return false;
        item->onClick();
        return s.reactionCode == code;
    }

    // A menu command, run only when its menu lets the user reach it.
    void command(tk::MenuItem* parent, tk::MenuItem* m) {
        if (!parent->enabled || !m->enabled) return;
        m->onClick();
    }

    void checkBooks() { CheckBooks(f); }

    // Whether molecule m moves freely this run, and the margins its centre keeps
    // from the walls (low x, high x, low y, high y, low z, high z).
    bool freeBody(i16 m, float margin[6]) {
        const float rA = s.atoms[sim::AtomKind::A].radius[0];
        if (code == "FeO") {
            if (s.molTable(m, 0) >= 2) return false;
            // The bottom is the reacting surface above the plate (checkBodies).
            const float mm[6] = {2 * rA, 4 * rA, 4 * rA, 0, 2 * rA, 2 * rA};
            for (int i = 0; i < 6; ++i) margin[i] = mm[i];
            return true;
        }
        float e = s.molRadius[m];
        if (code == "NH3") {
            if (s.molTable(m, 0) >= 2) return false;
        } else if (code == "HI") {
            e = s.atoms[sim::AtomKind::A].radius[m] + s.atoms[sim::AtomKind::B].radius[m];
        } else if (code == "HgO") {
            if (s.isSolidBall[m] != 0) return false;
        } else if (s.molDone[m] != 0) {
            return false;
        }
        for (int i = 0; i < 6; ++i) margin[i] = e;
        return true;
    }

    // Free centres within their walls (the bounds of the wall step, rounded
    // once to single precision) once a tick has moved them; no NaN among the
    // bodies and the shapes.
    void checkBodies(bool stepped) {
        const double ix = s.boxLeftInset, iy = s.boxTopInset;
        for (i16 m = 0; m < s.nMolecules; ++m) {
            for (f32 v : {s.posX[m], s.posY[m], s.posZ[m], s.velX[m], s.velY[m], s.velZ[m]})
                ASSERT_FALSE(std::isnan(v)) << "body " << m;
            float g[6];
            if (!stepped || !freeBody(m, g)) continue;
            f32 highY = f32(iy + s.boxHeight - g[3]);
            if (code == "FeO")  // the reacting bottom just above the plate
                highY = f32(s.boxHeight + iy - s.atoms[sim::AtomKind::A].radius[0] -
                            0.7 * s.oxideDiameter);
            ASSERT_GE(s.posX[m], f32(ix + g[0])) << "body " << m;
            ASSERT_LE(s.posX[m], f32(ix + s.boxWidth - g[1])) << "body " << m;
            ASSERT_GE(s.posY[m], f32(iy + g[2])) << "body " << m;
            ASSERT_LE(s.posY[m], highY) << "body " << m;
            ASSERT_GE(s.posZ[m], g[4]) << "body " << m;
            ASSERT_LE(s.posZ[m], f32(double(s.boxDepth) - g[5])) << "body " << m;
        }
        for (auto* kind : {&f.AtomA, &f.AtomB, &f.AtomC, &f.AtomD})
            kind->forEach([](const tk::Shape& shape) {
                ASSERT_FALSE(std::isnan(shape.left) || std::isnan(shape.top) ||
                             std::isnan(shape.width) || std::isnan(shape.height))
                    << shape.fullName();
            });
    }

    // A click on the container over the first visible atom of a kind.
    void clickOnAParticle(int step) {
        if (!f.markingOn) f.menu.AccionsMarcar->onClick();
        tk::ControlArray<tk::Shape>* kinds[] = {&f.AtomA, &f.AtomB, &f.AtomC, &f.AtomD};
        const tk::ControlArray<tk::Shape>& kind = *kinds[step % 4];
        for (int i = 0; i <= kind.ubound(); ++i) {
            if (!kind.exists(i) || !kind[i].visible) continue;
            f.Caja->onMouseDown(tk::MouseButton::Left, 0, kind[i].left + kind[i].width / 2,
                                kind[i].top + kind[i].height / 2);
            return;
        }
        f.Caja->onMouseDown(tk::MouseButton::Left, 0, s.boxLeftInset, s.boxTopInset);
    }

    // One of the user's actions between ticks, in turn.
    void act(int step) {
        auto& m = f.menu;
        switch (step % 12) {
            case 0:
                command(m.Eines, m.EinesAugmentar);
                break;
            case 1:
                clickOnAParticle(step);
                break;
            case 2:
                command(m.Eines, m.EinesDiam15);
                break;
            case 3:
                command(m.Accions, m.AccionsCongelar);  // frozen for a while
                break;
            case 4:
                command(m.Accions, m.AccionsCongelar);
                break;
            case 5:
                command(m.Eines, m.EinesDisminuir);
                break;
            case 6:
                command(m.Eines, m.EinesAfinarMes);
                break;
            case 7: {
                // Back to the initial situation: the ticks there change nothing
                // but the edge mask, and the reaction is chosen again.
                command(m.Accions, m.AccionsInici);
                ASSERT_TRUE(s.reactionCode.empty());
                const f32 x = s.posX[0];
                for (int i = 0; i < 3; ++i) f.tmrRellotge.onTick();
                ASSERT_EQ(s.posX[0], x);
                for (int i = 0; i < 5; ++i) ASSERT_EQ(f.txt[i]->text, "");
                ASSERT_TRUE(choose());
                break;
            }
            case 8:
                command(m.Eines, m.EinesAfinarMenys);
                break;
            case 9:
                command(m.Eines, m.EinesDiamPredet);
                break;
            case 10:
                clickOnAParticle(step);
                break;
            case 11:
                command(m.Eines, m.EinesNombrePredet);
                break;
        }
    }
};

TEST_P(Soak, BooksBoxesWallsAndNumbersHoldAfterEveryTick) {
    const int ticks = SoakTicks(GetParam().side);
    // Actions through the first half; the second half runs undisturbed, so a
    // reaction can go on for long.
    const int period = std::max(8, ticks / 400);
    ASSERT_NO_FATAL_FAILURE(checkBooks());
    ASSERT_NO_FATAL_FAILURE(checkBodies(false));
    int step = 4 * GetParam().profile + GetParam().profile / 2;  // each profile starts elsewhere
    for (int tick = 0; tick < ticks; ++tick) {
        SCOPED_TRACE(testing::Message() << code << " tick " << tick << ", action " << step);
        if (tick < ticks / 2 && tick % period == period - 1) {
            ASSERT_NO_FATAL_FAILURE(act(step++));
            ASSERT_EQ(s.reactionCode, code);
            ASSERT_NO_FATAL_FAILURE(checkBooks());
        }
        // A frozen picture gets no ticks.
        const bool stepped = f.tmrRellotge.enabled();
        if (stepped) f.tmrRellotge.onTick();
        ASSERT_NO_FATAL_FAILURE(checkBooks());
        ASSERT_NO_FATAL_FAILURE(checkBodies(stepped));
    }
    if (!f.tmrRellotge.enabled()) f.menu.AccionsCongelar->onClick();
    EXPECT_TRUE(f.tmrRellotge.enabled());
}

std::vector<Run> AllRuns() {
    std::vector<Run> runs;
    for (const reactions::Reaction& r : reactions::Catalogue())
        for (int16_t side : {int16_t(9), int16_t(20)})
            for (int profile = 0; profile < 3; ++profile) runs.push_back({r.code, side, profile});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Reactions, Soak, testing::ValuesIn(AllRuns()), RunName);

}  // namespace
