// Texts a class can read on a 1366x768 laptop or a projector: every text of
// the main window, measured in rendered pixels, and the speed bar's labels
// whole in every reaction on every profile.
#include <gtest/gtest.h>

#include <QImage>
#include <QLayout>
#include <memory>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "tests/Language.h"
#include "tests/Legibility.h"
#include "tests/Window.h"
#include "toolkit/TextMetrics.h"
#include "toolkit/qt/FormView.h"

namespace {

TEST(Legibility, EveryTextAt1366x768HasCapHeightOrLineHeightEnough) {
    LoadedWindow w(1.125f);
    window::Reaccions& f = w.f;
    tk::FormWindow view(f);
    view.resize(1366, 768);
    view.layout()->activate();
    view.sync();
    auto check = [&](tk::Control& c) {
        const int cap = testing::CapHeight(c, view);
        const double line = testing::LineHeight(c, view.scale());
        EXPECT_TRUE(cap >= 11 || line >= 14)
            << c.fullName() << ": cap height " << cap << " px, line height " << line << " px";
    };
    // The initial situation's introduction.
    for (int i = 0; i <= 6; ++i) check(f.lblTipus[i]);
    bench::ChooseReaction(f, "NaClAgNO3");
    f.menu.EinesCrono->onClick();
    f.menu.EinesVel->onClick();
    f.menu.AccionsCongelar->onClick();
    view.sync();
    tk::Control* controls[] = {
        f.lblDS1,    f.lblDS2,  f.lblPropietats, f.lblVelocitat, f.lblVelRapid, f.lblVelLent,
        f.txt[0],    f.txt[1],  f.txt[2],        f.txt[3],       f.txt[4],      f.lblMinuts,
        f.lblSegons, f.lblCent, f.lblMinSeg,     f.lblCentTitol, f.lblTempus,   f.cmdTancarCrono,
        f.cmdPausa,  f.cmdPas,  f.cmdReiniciar,  f.lblPausa};
    for (tk::Control* c : controls) {
        ASSERT_TRUE(c->visible) << c->fullName();
        check(*c);
    }
}

// The labels at the ends of the speed bar lie whole in their boxes and under
// no other control that shows, in every reaction on every profile, at the
// least count and at 400 particles, where the container is widest.
TEST(Legibility, TheSpeedBarLabelsAreWholeInEveryReaction) {
    for (tk::Language language :
         {tk::Language::Catalan, tk::Language::Spanish, tk::Language::English})
        for (float scale : {1.0f, 1.125f, 0.78125f})
            for (int count : {81, 400})
                for (const char* code : bench::ReactionCodes()) {
                    SCOPED_TRACE(std::string(code) + " at " + std::to_string(scale) + ", " +
                                 std::to_string(count) + " particles, in " +
                                 tk::languageCode(language));
                    ForcedLanguage forced(language);
                    LoadedWindow w(scale, count);
                    window::Reaccions& f = w.f;
                    bench::ChooseReaction(f, code);
                    f.menu.EinesVel->onClick();
                    f.menu.EinesCrono->onClick();
                    for (tk::Label* l : {f.lblVelRapid, f.lblVelLent, f.lblVelocitat}) {
                        ASSERT_TRUE(l->visible);
                        tk::TextPlacement at;
                        ASSERT_TRUE(tk::textPlacement(*l, at));
                        const tk::TextLayout lay =
                            tk::layoutText(l->font, *at.text, at.width, at.align, at.wrap);
                        EXPECT_TRUE(tk::textFits(lay, at)) << l->name;
                        for (tk::Control* c : f.children()) {
                            if (c == l || !c->visible) continue;
                            const bool over =
                                l->left < c->left + c->width && c->left < l->left + l->width &&
                                l->top < c->top + c->height && c->top < l->top + l->height;
                            // Labels lie beneath the windowed controls: one over it would cut it.
                            EXPECT_FALSE(over && c->kind != tk::Kind::Label &&
                                         c->kind != tk::Kind::Shape)
                                << l->name << " under " << c->fullName();
                        }
                    }
                }
}

// The smallest particles are drawn at least 6 pixels across with their fill
// showing, and a mark as a ring at least 3 pixels wide, edged in a dark line:
// in the drawing only, the model's sizes stay as they are.
TEST(Legibility, SmallParticlesAndMarksAreDrawnLargeEnough) {
    TestEnv env;
    tk::Form form("small");
    std::vector<std::unique_ptr<tk::Control>> store;
    form.viewWidth = 15 * 200;
    form.viewHeight = 15 * 100;
    auto& box = form.make<tk::PictureBox>(store, &form, "box");
    box.move(0, 0, 15 * 200, 15 * 100);
    box.backColor = tk::Rgb(255, 255, 200);
    const tk::Rgb fill(255, 100, 0), yellow(255, 255, 0);
    auto circle = [&](const char* name, float left, bool marked) {
        auto& c = form.make<tk::Shape>(store, &box, name);
        c.move(left, 15 * 50, 45, 45);  // 3 pixels at 15 twips a pixel
        c.fillColor = fill;
        c.borderColor = marked ? yellow : tk::Rgb(0, 0, 255);
        c.borderWidth = marked ? 2 : 1;
        return &c;
    };
    tk::Shape* plain = circle("plain", 15 * 50, false);
    tk::Shape* marked = circle("marked", 15 * 150, true);
    tk::FormWindow view(form);
    view.resize(200, 100);
    view.layout()->activate();
    view.sync();
    ASSERT_NEAR(view.scale(), 1.0 / 15, 1e-9);
    QImage img(view.canvas()->size(), QImage::Format_RGB32);
    view.canvas()->render(&img);
    auto near = [](QColor p, tk::Rgb c) {
        return std::abs(p.red() - c.r) + std::abs(p.green() - c.g) + std::abs(p.blue() - c.b) < 90;
    };
    // Across the centre row of each circle: its drawn width, and what it shows.
    auto across = [&](const tk::Shape& c, tk::Rgb colour) {
        const int y = int((c.top + c.height / 2) / 15), cx = int((c.left + c.width / 2) / 15);
        int from = cx, to = cx;
        while (from > 0 && !near(img.pixelColor(from - 1, y), box.backColor)) --from;
        while (to < img.width() - 1 && !near(img.pixelColor(to + 1, y), box.backColor)) ++to;
        int n = 0;
        for (int x = from; x <= to; ++x) n += near(img.pixelColor(x, y), colour);
        return std::pair{to - from + 1, n};
    };
    const auto [plainWidth, plainFill] = across(*plain, fill);
    EXPECT_GE(plainWidth, 6);
    EXPECT_GE(plainFill, 3) << "the fill shows through the border";
    const auto [markedWidth, ring] = across(*marked, yellow);
    EXPECT_GE(ring, 6) << "a ring of 3 pixels at each side";
    EXPECT_GE(markedWidth, 12);
    EXPECT_GE(across(*marked, fill).second, 2) << "the marked particle's fill shows";
    EXPECT_EQ(plain->width, 45) << "the model keeps its size";
}

// Under the floor the smaller of two particles stays the smaller, by as much
// as a reader sees: an NH3's H beside its N, H2 beside N2, H+ beside Zn2+, at
// the sizes they have on a 1024x768 and a 1366x768 screen (an H of 51.8
// twips, an N of 103.6, at 0.0645 and 0.0576 pixels a twip), measured from
// the rendered pixels.
TEST(Legibility, SmallParticlesKeepTheirOrderOfSize) {
    TestEnv env;
    tk::Form form("small");
    std::vector<std::unique_ptr<tk::Control>> store;
    form.viewWidth = 15 * 200;
    form.viewHeight = 15 * 100;
    auto& box = form.make<tk::PictureBox>(store, &form, "box");
    box.move(0, 0, 15 * 200, 15 * 100);
    box.backColor = tk::Rgb(255, 255, 200);
    const tk::Rgb fill(255, 100, 0);
    tk::FormWindow view(form);
    view.resize(200, 100);
    const struct {
        const char* screen;
        double small, large;  // pixels across, as the model has them
    } pairs[] = {{"1024x768", 51.8 * 0.0645, 103.6 * 0.0645},
                 {"1366x768", 51.8 * 0.0576, 103.6 * 0.0576}};
    for (const auto& c : pairs) {
        SCOPED_TRACE(c.screen);
        tk::Shape* circles[2];
        for (int i = 0; i < 2; ++i) {
            auto& shape =
                form.make<tk::Shape>(store, &box, std::string("c") + c.screen + std::to_string(i));
            const float d = float((i == 0 ? c.small : c.large) * 15);
            shape.move(15 * (50 + 100 * i) - d / 2, 15 * 50 - d / 2, d, d);
            shape.fillColor = fill;
            shape.borderColor = tk::Rgb(0, 0, 255);
            circles[i] = &shape;
        }
        view.layout()->activate();
        view.sync();
        QImage img(view.canvas()->size(), QImage::Format_RGB32);
        view.canvas()->render(&img);
        auto width = [&](const tk::Shape& s) {
            const int y = int((s.top + s.height / 2) / 15), cx = int((s.left + s.width / 2) / 15);
            auto away = [&](QColor p) {
                const tk::Rgb b = box.backColor;
                return std::abs(p.red() - b.r) + std::abs(p.green() - b.g) +
                           std::abs(p.blue() - b.b) >=
                       90;
            };
            int from = cx, to = cx;
            while (from > 0 && away(img.pixelColor(from - 1, y))) --from;
            while (to < img.width() - 1 && away(img.pixelColor(to + 1, y))) ++to;
            return to - from + 1;
        };
        const int small = width(*circles[0]), large = width(*circles[1]);
        EXPECT_GE(small, 6);
        EXPECT_GE(large - small, 2) << small << " and " << large << " px across";
        for (tk::Shape* shape : circles) shape->visible = false;
    }
}

}  // namespace
