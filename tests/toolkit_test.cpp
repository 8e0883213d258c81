// The window model: control arrays, z-order, moves, menus, the persistent
// drawing's surface fill and the virtual timers.
#include <gtest/gtest.h>

#include "tests/Env.h"
#include "toolkit/Controls.h"

namespace {

// A bare container, so that child lists and z-order can be tested without a form.
struct Box : tk::Container {};

TEST(ControlArray, NewMembersAreInvisibleCopiesOfMemberZero) {
    Box parent;
    tk::ControlArray<tk::Shape> arr;
    auto s = std::make_unique<tk::Shape>("AtomA");
    s->move(10, 20, 300, 300);
    s->fillColor = tk::Rgb(255, 0, 255);
    s->borderColor = tk::Rgb(0, 0, 255);
    s->tag = "2";
    // The array takes ownership of member zero here and puts it among the parent's children, which
    // is why the count below is two after a single load.
    arr.setDesign(std::move(s), &parent);
    // Loading 3 does not create 1 and 2. The upper bound is the highest index present, not a
    // count, so code that walks up to it must ask exists() first.
    arr.load(3);
    EXPECT_EQ(arr.ubound(), 3);
    EXPECT_FALSE(arr.exists(1));
    tk::Shape& m = arr[3];
    EXPECT_FALSE(m.visible);
    EXPECT_EQ(m.index, 3);
    EXPECT_EQ(m.width, 300);
    EXPECT_EQ(m.fillColor, tk::Rgb(255, 0, 255));
    EXPECT_EQ(m.borderColor, tk::Rgb(0, 0, 255));
    EXPECT_EQ(m.tag, "2");
    EXPECT_EQ(parent.children().size(), 2u);
    // Unloading also takes the shape out of its parent, and the upper bound falls back to the
    // highest member left, here 0.
    arr.unload(3);
    EXPECT_EQ(arr.ubound(), 0);
    EXPECT_EQ(parent.children().size(), 1u);
}

TEST(ControlArray, MissingMembersAreClearErrors) {
    tk::ControlArray<tk::Shape> arr;
    arr.setDesign(std::make_unique<tk::Shape>("AtomB"), nullptr);
    EXPECT_THROW(arr[1], std::out_of_range);
    EXPECT_THROW(arr[-1], std::out_of_range);
    // Member 0 exists from setDesign on, so loading it is the same error as loading 1 twice. It
    // cannot be unloaded either, being the model the others are copied from.
    EXPECT_THROW(arr.load(0), std::logic_error);
    arr.load(1);
    EXPECT_THROW(arr.load(1), std::logic_error);
    EXPECT_THROW(arr.unload(0), std::logic_error);
}

TEST(Shapes, MoveKeepsSizeAndZOrderDoesNotMove) {
    Box parent;
    tk::Shape a("a"), b("b"), c("c");
    for (tk::Shape* s : {&a, &b, &c}) parent.adopt(s);
    a.move(0, 0, 100, 50);
    a.move(70, 80);
    EXPECT_EQ(a.width, 100);
    EXPECT_EQ(a.height, 50);
    EXPECT_EQ(a.left, 70);
    // The last adopted is at the front.
    EXPECT_EQ(c.zIndex(), 0);
    // The index counts from the front: a, b and c, adopted in that order, have 2, 1 and 0. Then
    // zOrder(0) brings a to the front, giving a, c, b, and zOrder(1) sends c to the back, giving
    // a, b, c.
    EXPECT_EQ(a.zIndex(), 2);
    a.zOrder(0);
    EXPECT_EQ(a.zIndex(), 0);
    EXPECT_EQ(c.zIndex(), 1);
    EXPECT_EQ(a.left, 70);
    c.zOrder(1);
    EXPECT_EQ(c.zIndex(), 2);
}

TEST(Menus, FoundByCaptionPathWithoutAccessKeysOrByName) {
    tk::Form f("f");
    auto& eines = f.menuBar.add("Eines", "&Eines");
    // The references returned by add are still used after more items are added, so an item must
    // keep its address as the menus grow.
    auto& diam = eines.add("EinesDiametre", "Diàmetre");
    auto& afinar = diam.add("EinesAfinar", "Afinar");
    auto& mes = afinar.add("EinesAfinarMes", "(+)");
    // The access key mark sits inside the word and the caption ends in a space; the path looked up
    // below has neither and must still match.
    auto& ferro = f.menuBar.add("Despla", "Des&plaçament").add("X", "Ferro + Sulfat cúpric ");
    EXPECT_EQ(f.findMenu("Eines > Diàmetre > Afinar > (+)"), &mes);
    EXPECT_EQ(f.findMenu("EinesAfinar"), &afinar);
    EXPECT_EQ(f.findMenu("Desplaçament > Ferro + Sulfat cúpric"), &ferro);
    EXPECT_EQ(f.findMenu("Eines > Nothing"), nullptr);
    EXPECT_EQ(eines.plainCaption(), "Eines");
}

// Different spellings of a key come down to one name, so they can be compared as text. An unknown
// key and a sequence of two keys both give an empty name.
TEST(Keys, NamesAreQtsPortableText) {
    const std::pair<const char*, const char*> cases[] = {
        {"Space", "Space"}, {"Right", "Right"}, {"ctrl+r", "Ctrl+R"},   {"Ctrl+Q", "Ctrl+Q"},
        {"F1", "F1"},       {"Escape", "Esc"},  {"Esc", "Esc"},         {"PgDown", "PgDown"},
        {"", ""},           {"NoSuchKey", ""},  {"Ctrl+R, Ctrl+S", ""},
    };
    for (auto& [in, out] : cases) EXPECT_EQ(tk::keyName(in), out) << in;
}

// A shortcut acts only while its item and every menu above it are enabled and
// visible; other keys go to the form's own handler.
TEST(Keys, ShortcutOfAnAvailableItemOrTheFormsHandler) {
    tk::Form f("f");
    auto& accions = f.menuBar.add("Accions", "A&ccions");
    auto& pas = accions.add("Pas", "Pas");
    pas.shortcut = "Right";
    auto& sub = accions.add("Sub", "Sub");
    auto& deep = sub.add("Deep", "Deep");
    deep.shortcut = "Ctrl+R";
    std::string log;
    pas.onClick = [&] { log += "pas "; };
    deep.onClick = [&] { log += "deep "; };
    // The handler logs each key that reaches it and accepts only Esc; pressKey hands that answer
    // back, hence false for F2.
    f.onKey = [&](const std::string& k) {
        log += "key:" + k + " ";
        return k == "Esc";
    };
    EXPECT_TRUE(f.pressKey("Right"));
    EXPECT_TRUE(f.pressKey("Ctrl+R"));
    EXPECT_TRUE(f.pressKey("Esc"));
    EXPECT_FALSE(f.pressKey("F2"));
    EXPECT_EQ(log, "pas deep key:Esc key:F2 ");
    log.clear();
    // Switches off first the item and then the menu above it, each restored before the next so
    // that they are tested singly. Both times the key falls through to the handler, which logs it
    // and refuses it.
    for (tk::MenuItem* off : {&pas, &accions}) {
        off->enabled = false;
        EXPECT_FALSE(f.pressKey("Right"));
        off->enabled = true;
    }
    sub.visible = false;
    EXPECT_FALSE(f.pressKey("Ctrl+R"));
    EXPECT_EQ(log, "key:Right key:Right key:Ctrl+R ");
    EXPECT_FALSE(f.pressKey(""));
}

TEST(Drawing, SurfaceFillStopsAtAnyOtherColour) {
    TestEnv env;
    tk::PictureBox box("Caja");
    box.move(0, 0, 1500, 1500);  // 100 x 100 standard pixels
    box.setBackColor(tk::Rgb(220, 255, 255));
    // A closed square of one colour with a line of another colour across it.
    tk::Rgb edge(150, 0, 255), other(0, 0, 0);
    box.drawWidth = 2;
    box.line(150, 150, 1200, 150, edge);
    box.line(1200, 150, 1200, 1200, edge);
    box.line(1200, 1200, 150, 1200, edge);
    box.line(150, 1200, 150, 150, edge);
    box.drawWidth = 1;
    box.line(150, 600, 1200, 600, other);
    box.fillColor = tk::Rgb(255, 255, 200);
    // The square spans pixels 10 to 80 and the black line crosses it at pixel 40. The fill starts
    // at pixel (40, 60), so only the lower part may change.
    box.floodFill(600, 900);
    EXPECT_EQ(box.point(600, 900), tk::Rgb(255, 255, 200));
    EXPECT_EQ(box.point(600, 300), tk::Rgb(220, 255, 255)) << "the other colour bounds the fill";
    EXPECT_EQ(box.point(1400, 1400), tk::Rgb(220, 255, 255)) << "the edges bound the fill";
    EXPECT_EQ(box.point(600, 150), edge);
    // Drawn again at a finer resolution the same regions are filled.
    QImage big = box.drawing.render(0.25f, box.backColor, box.width, box.height);
    // The scale is in pixels per twip, so the point (600, 900) is at pixel (150, 225) when
    // rendered at 0.25.
    EXPECT_EQ(tk::Rgb::fromArgb(big.pixel(150, 225)), tk::Rgb(255, 255, 200));
    EXPECT_EQ(tk::Rgb::fromArgb(big.pixel(150, 75)), tk::Rgb(220, 255, 255));
    box.setBackColor(tk::Rgb(1, 2, 3));
    EXPECT_EQ(box.point(600, 900), tk::Rgb(1, 2, 3)) << "a new background erases the drawing";
}

TEST(VirtualTimers, FireInTimeOrderAndFollowChanges) {
    TestEnv env;
    tk::Timer fast("fast"), slow("slow");
    std::vector<std::pair<std::string, int64_t>> fired;
    fast.onTick = [&] { fired.emplace_back("fast", env.clock.nowMs); };
    slow.onTick = [&] {
        fired.emplace_back("slow", env.clock.nowMs);
        slow.setEnabled(false);  // a one-shot
    };
    fast.setInterval(40);
    fast.setEnabled(true);
    slow.setInterval(100);
    slow.setEnabled(true);
    env.timers.watch(fast);
    env.timers.watch(slow);
    env.timers.advance(130);
    // The fast timer is due at 40, 80 and 120 and the slow one at 100. Each handler reads its own
    // due time from the clock, although a single call advances all 130 ms; the next fast tick, at
    // 160, is outside it.
    std::vector<std::pair<std::string, int64_t>> want = {
        {"fast", 40}, {"fast", 80}, {"slow", 100}, {"fast", 120}};
    EXPECT_EQ(fired, want);
    EXPECT_EQ(env.clock.nowMs, 130);
    fired.clear();
    // Counting again from 130 gives ticks at 131, 132 and 133. Counted from the last tick, at 120,
    // the new interval would already be overdue.
    fast.setInterval(1);  // restarts the count from now
    env.timers.advance(3);
    EXPECT_EQ(fired.size(), 3u);
}

}  // namespace
