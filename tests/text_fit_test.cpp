// Every caption of the main window fits its box at the design size, on the
// three screen profiles, in the initial situation and after each reaction
// has set its own texts. The view paints these very lines scaled to the
// window, so a caption that fits here is whole at every window size.
#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "tests/Language.h"
#include "tests/Window.h"
#include "toolkit/TextMetrics.h"

namespace {

// The controls whose laid-out text leaves its area, with what is wrong.
std::string overflowing(window::Reaccions& f) {
    // Gathers one report line for each control that fails, so an empty string means every caption
    // fits. The tests compare it with "", and a failure then prints the control, its area and the
    // lines as they were broken.
    std::ostringstream out;
    f.forEachControl([&](tk::Control& c) {
        tk::TextPlacement at;
        // The placement is filled in by the call, so at.text is read only after the call has
        // returned true. Controls without text or with an empty caption have no lines to measure
        // and are passed over.
        if (!tk::textPlacement(c, at) || at.text->empty()) return;
        const tk::TextLayout l = tk::layoutText(c.font, *at.text, at.width, at.align, at.wrap);
        if (tk::textFits(l, at)) return;
        out << c.fullName() << " (" << at.width << " x " << at.height << " twips):";
        for (const tk::TextLine& line : l.lines)
            out << " [" << line.x << " +" << line.width << "] \""
                << at.text->substr(line.start, line.length) << "\"";
        out << " in lines of " << l.lineHeight << "\n";
    });
    return out.str();
}

// Every profile in every language: a translation too long for its box fails.
class TextFit : public ::testing::TestWithParam<std::tuple<float, tk::Language>> {};

// Checks the captions once before any reaction and once per entry of the catalogue. EXPECT rather
// than ASSERT lets the loop go on after a failure, so one run names every reaction whose texts
// overflow.
TEST_P(TextFit, EveryCaptionFitsItsBoxAtDesignSize) {
    // Declared before the window, so the language is already forced while the window loads its
    // captions and stays alive until the window is gone.
    ForcedLanguage language(std::get<1>(GetParam()));
    LoadedWindow w(std::get<0>(GetParam()));
    auto& m = w.f.menu;
    EXPECT_EQ(overflowing(w.f), "") << "initial situation";
    for (const reactions::Reaction& r : reactions::Catalogue()) {
        m.AccionsInici->onClick();
        reactions::MenuItemOf(w.f, r.code)->onClick();
        // Calling the handler directly runs 20 ticks without a clock, enough to include texts that
        // the reaction writes while it runs and not only those set when it was chosen.
        for (int i = 0; i < 20; ++i) w.f.tmrRellotge.onTick();
        m.EinesCrono->onClick();  // the chronometer's captions too
        EXPECT_EQ(overflowing(w.f), "") << w.s.reactionCode;
    }
}

struct Box {
    float left, top, width, height;
};

// What the chronometer shows of each of its parts, in twips within the panel:
// a boxed label or a button as its box, any other label as its lines of text.
std::vector<std::pair<std::string, Box>> chronometerParts(window::Reaccions& f) {
    std::vector<std::pair<std::string, Box>> parts;
    f.forEachControl([&](tk::Control& c) {
        // Only visible direct children of the panel count. Their left and top are therefore
        // relative to the panel, which lets the test below compare them with each other and with
        // the panel's size.
        if (c.parent != static_cast<tk::Container*>(f.picCrono) || !c.visible) return;
        tk::TextPlacement at;
        const bool text = tk::textPlacement(c, at) && !at.text->empty();
        // An unboxed label may be larger than its words, and its empty margin may harmlessly lie
        // over a neighbour, so it is judged by its lines. The kind is tested first because the
        // cast to Label is valid only for a label.
        if (c.kind == tk::Kind::Label && !static_cast<tk::Label&>(c).border && text) {
            const tk::TextLayout l = tk::layoutText(c.font, *at.text, at.width, at.align, at.wrap);
            for (const tk::TextLine& line : l.lines)
                parts.push_back(
                    {c.fullName() + " \"" + at.text->substr(line.start, line.length) + "\"",
                     {at.left + line.x, at.top + line.y, line.width, l.lineHeight}});
        } else {
            // Labels with a border, controls of other kinds and unboxed labels with no text are
            // entered with their full area.
            parts.push_back({c.fullName(), {c.left, c.top, c.width, c.height}});
        }
    });
    return parts;
}

// Every title, number and button of the chronometer lies inside its panel and
// apart from every other, with the longest translation of its titles.
TEST_P(TextFit, TheChronometersPartsLieApart) {
    ForcedLanguage language(std::get<1>(GetParam()));
    LoadedWindow w(std::get<0>(GetParam()));
    reactions::MenuItemOf(w.f, "NH3")->onClick();
    w.f.menu.EinesCrono->onClick();
    const tk::Control& panel = *w.f.picCrono;
    const float gap = 15;  // a pixel on the smallest screen
    const auto parts = chronometerParts(w.f);
    // With too few parts the loops below would pass without comparing much, for instance if the
    // panel had not opened. ASSERT stops the test there.
    ASSERT_GE(parts.size(), 7u);
    for (size_t i = 0; i < parts.size(); ++i) {
        const auto& [name, r] = parts[i];
        // The parts are in the panel's own coordinates, so the limits are 0 and the panel's width
        // and height; the panel's position in the window plays no role.
        EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.left + r.width <= panel.width &&
                    r.top + r.height <= panel.height)
            << name << " leaves the panel";
        // Starting at i + 1 compares each pair once and never a part with itself: seven parts give
        // 21 comparisons.
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const auto& [other, o] = parts[j];
            // Two boxes are apart when, on at least one axis, one ends a gap or more before the
            // other begins. With r from 0 to 100 and a gap of 15, o may start at 115; at 114 it
            // must be clear vertically instead.
            const bool apart = r.left + r.width + gap <= o.left ||
                               o.left + o.width + gap <= r.left ||
                               r.top + r.height + gap <= o.top || o.top + o.height + gap <= r.top;
            EXPECT_TRUE(apart) << name << " [" << r.left << " +" << r.width << ", " << r.top << " +"
                               << r.height << "] touches " << other << " [" << o.left << " +"
                               << o.width << ", " << o.top << " +" << o.height << "]";
        }
    }
}

// Three scales by three languages give nine runs of each TEST_P above.
INSTANTIATE_TEST_SUITE_P(Profiles, TextFit,
                         ::testing::Combine(::testing::Values(1.0f, 1.125f, 0.78125f),
                                            ::testing::Values(tk::Language::Catalan,
                                                              tk::Language::Spanish,
                                                              tk::Language::English)),
                         [](const ::testing::TestParamInfo<std::tuple<float, tk::Language>>& i) {
                             // Test names may hold only letters, digits and underscores, so the
                             // scale becomes a word: 1.125 gives Large and 0.78125 gives Small.
                             // Names must also be unique, so a second scale above 1 would need a
                             // word of its own.
                             const float scale = std::get<0>(i.param);
                             return std::string(scale == 1  ? "Standard"
                                                : scale > 1 ? "Large"
                                                            : "Small") +
                                    "_" + tk::languageCode(std::get<1>(i.param));
                         });

TEST(TextLayout, BreaksAtWordsAndAlignsEachLine) {
    tk::Font font{"Arial", 12, true, false};
    const std::string text = "una dues tres quatre cinc sis set vuit nou deu";
    const tk::TextLayout one = tk::layoutText(font, text, 0, tk::Align::Left, false);
    ASSERT_EQ(one.lines.size(), 1u);
    // The box is derived from the measured text, so the test holds whichever font is installed.
    // Two lines of 40% cover at most 80% of the words' width, hence the three or more lines
    // expected below.
    const float width = one.width * 0.4f;
    for (tk::Align a : {tk::Align::Left, tk::Align::Center, tk::Align::Right}) {
        const tk::TextLayout l = tk::layoutText(font, text, width, a, true);
        ASSERT_GE(l.lines.size(), 3u);
        EXPECT_FLOAT_EQ(l.height, l.lineHeight * float(l.lines.size()));
        std::string joined;
        for (const tk::TextLine& line : l.lines) {
            EXPECT_LE(line.width, width);
            // The space left over decides where the line starts: with a width of 400 and a line of
            // 300, x is 0 at the left, 100 at the right and 50 centred.
            const float room = width - line.width;
            EXPECT_NEAR(line.x,
                        a == tk::Align::Left    ? 0
                        : a == tk::Align::Right ? room
                                                : room / 2,
                        0.01f);
            joined += text.substr(line.start, line.length);
            EXPECT_NE(text[line.start], ' ') << "a line starts at a word";
        }
        // As no line starts with a space and yet the joined lines equal the text, the space at a
        // break must belong to the end of the line before it.
        EXPECT_EQ(joined, text) << "the lines hold every byte once";
    }
}

// Starts and lengths count UTF-8 bytes, not characters. The first line has 14 characters but 15
// bytes, because "À" takes two, and its line end belongs to it; the second line starts at byte 15.
TEST(TextLayout, LinesNameBytesOfTheTextAndBreakAtLineEnds) {
    tk::Font font;
    const std::string text = "Àtoms i ions\r\nFe²⁺: taronja";
    const tk::TextLayout l = tk::layoutText(font, text, 0, tk::Align::Left, false);
    ASSERT_EQ(l.lines.size(), 2u);
    EXPECT_EQ(text.substr(l.lines[0].start, l.lines[0].length), "Àtoms i ions\r\n");
    EXPECT_EQ(text.substr(l.lines[1].start, l.lines[1].length), "Fe²⁺: taronja");
}

TEST(TextLayout, ACaptionThatDoesNotFitIsSeenHeadless) {
    // The three "Tipus" cases pin down the border: a height of 260 is enough without one, too
    // little with one, and 300 is enough again.
    struct Case {
        const char* what;
        float width, height;
        const char* caption;
        bool border, fits;
    } cases[] = {
        {"two lines in a box of two", 1500, 600, "Velocitat del procés", false, true},
        {"a third line falls outside", 1000, 600, "Velocitat del procés i més", false, false},
        {"a word wider than its box", 400, 2000, "Desplaçament", false, false},
        {"one line in a box of one", 1500, 260, "Tipus", false, true},
        {"the border takes its inset", 1500, 260, "Tipus", true, false},
        {"one line in a bordered box", 1500, 300, "Tipus", true, true},
    };
    for (const Case& c : cases) {
        tk::Label l("lbl");
        l.font = {"MS Sans Serif", 9.75f, false, false};
        l.move(0, 0, c.width, c.height);
        l.border = c.border;
        l.caption = c.caption;
        tk::TextPlacement at;
        ASSERT_TRUE(tk::textPlacement(l, at));
        // Layout and check use the area given by the placement, not the label's own size, since a
        // border makes that area smaller.
        const tk::TextLayout layout = tk::layoutText(l.font, *at.text, at.width, at.align, at.wrap);
        EXPECT_EQ(tk::textFits(layout, at), c.fits) << c.what;
    }
}

}  // namespace
