// The recording of a run: ticks, animation time, counts, thinning of long
// runs, and the data file of a fixed-seed run of every reaction checked
// against the counter boxes and against the atoms each reaction starts with.
#include <gtest/gtest.h>

#include <iomanip>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/Headless.h"
#include "engine/Counting.h"
#include "tests/Window.h"
#include "window/Recorder.h"

namespace {

using sim::Recorder;

// The counts are copied into a vector, so a row can still be compared after the walk over the
// recorder has ended.
struct RowSeen {
    uint32_t tick, ms;
    std::vector<int16_t> counts;
};

// Walks the recorder once and keeps every row it hands out. The callback gets a bare pointer, so
// r.values() gives how many counts to copy from it.
std::vector<RowSeen> Rows(const Recorder& r) {
    std::vector<RowSeen> out;
    r.forEachRow([&](uint32_t t, uint32_t ms, const int16_t* c) {
        out.push_back({t, ms, std::vector<int16_t>(c, c + r.values())});
    });
    return out;
}

// The intervals 50, 50, 40 and 50 must give 50, 100, 140 and 190. A time worked out as tick number
// times the current interval would give 200 for the last row.
TEST(Recorder, TheTimeOfATickIsTheSumOfTheIntervalsOfTheTicksRun) {
    Recorder r;
    const int16_t counts[2] = {10, 0};
    r.start(2, counts);
    r.tick(counts, 50);
    r.tick(counts, 50);
    r.tick(counts, 40);  // the speed changed
    r.tick(counts, 50);
    const std::vector<RowSeen> rows = Rows(r);
    ASSERT_EQ(rows.size(), 4u);
    const uint32_t want[4] = {50, 100, 140, 190};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[size_t(i)].tick, uint32_t(i + 1));
        EXPECT_EQ(rows[size_t(i)].ms, want[i]) << "tick " << i + 1;
    }
    EXPECT_EQ(r.elapsedMs(), 190u);
}

TEST(Recorder, EveryRowHasTheCountsOfItsTick) {
    Recorder r;
    int16_t c[3] = {5, 0, 7};
    r.start(3, c);
    std::vector<std::vector<int16_t>> fed;
    for (int t = 1; t <= 40; ++t) {
        // The changes fall on the first tick, on two ticks in a row and on the last one. The long
        // gaps between them check that rows without a change repeat the counts in force.
        if (t == 1 || t == 13 || t == 14 || t == 40) {
            c[0] = int16_t(c[0] - 1);
            c[1] = int16_t(c[1] + 1);
        }
        // The array c is changed in place from tick to tick, so the expected counts are copied
        // here as they are fed.
        fed.push_back({c[0], c[1], c[2]});
        r.tick(c, 10);
    }
    const std::vector<RowSeen> rows = Rows(r);
    ASSERT_EQ(rows.size(), fed.size());
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].counts, fed[i]) << "tick " << i + 1;
    // The start, then one change per tick that changed something.
    EXPECT_EQ(r.changes(), 5);
    // The first counts stay those given to start, 5, although the caller's array has changed
    // since. The latest are 5 less the four changes, 1.
    EXPECT_EQ(r.first()[0], 5);
    EXPECT_EQ(r.latest()[0], 1);
}

// The first run has five ticks and a change from 3 to 9, so anything carried over shows up: a tick
// count above 0, a second change, or a first row at 35 ms instead of 30.
TEST(Recorder, ANewStartForgetsTheRun) {
    Recorder r;
    const int16_t a[1] = {3}, b[1] = {9};
    r.start(1, a);
    for (int t = 1; t <= 5; ++t) r.tick(b, 1);
    const uint32_t run = r.run();
    r.start(1, a);
    EXPECT_NE(r.run(), run);
    EXPECT_EQ(r.rows(), 0);
    EXPECT_EQ(r.ticks(), 0u);
    EXPECT_EQ(r.changes(), 1);
    r.tick(a, 30);
    EXPECT_EQ(r.rowMs(0), 30u);
}

// Long runs: at most a megabyte, older ticks thinned evenly, the latest kept,
// and no allocation on the way.
TEST(Recorder, LongRunsAreThinnedEvenlyWithinAMegabyte) {
    EXPECT_LE(Recorder::storageBytes(), 1000000u);
    Recorder r;
    int16_t c[1] = {0};
    r.start(1, c);
    // One recorder goes through all the lengths, each going on from the one before. They stand on
    // both sides of the points where the stride doubles, and the last two end on a kept tick and
    // one past it.
    for (const uint32_t ticks : {99999u, 100000u, 100001u, 250001u, 250002u}) {
        // Only the ticks are counted. Building and starting the recorder come before, and reading
        // the rows, which allocates vectors, comes after the count has stopped.
        bench::AllocationCount::start();
        while (r.ticks() < ticks) {
            // The test is made before the tick is run, so the count rises on ticks 1, 5001, 10001
            // and so on. Tick t therefore has 1 + (t - 1) / 5000: tick 5000 has 1 and tick 5001
            // has 2.
            if (r.ticks() % 5000 == 0) c[0] = int16_t(c[0] + 1);
            r.tick(c, 20);
        }
        EXPECT_EQ(bench::AllocationCount::stop(), 0) << ticks;

        const std::vector<RowSeen> rows = Rows(r);
        // The one row over the capacity is the latest tick, which is given even when the stride
        // would leave it out.
        ASSERT_LE(rows.size(), size_t(Recorder::kTickCapacity) + 1) << ticks;
        ASSERT_GE(rows.size(), size_t(Recorder::kTickCapacity) / 2) << ticks;
        EXPECT_EQ(rows.front().tick, 1u);
        EXPECT_EQ(rows.back().tick, ticks);
        EXPECT_EQ(rows.back().ms, ticks * 20);
        EXPECT_EQ(rows.back().counts[0], c[0]);
        const uint32_t step = r.stride();
        // At 99999 ticks every tick is there. At 100000 the stride is 2: ticks 1, 3, ... 99999
        // make 50000 rows, and the latest makes 50001. At 250001 it is 4, with 62501 rows, the
        // latest being one of the evenly spaced ones.
        EXPECT_EQ(step, ticks < 100000 ? 1u : ticks < 200000 ? 2u : 4u) << ticks;
        // The last row is left out because it need not be on the stride: after 250002 ticks it
        // follows tick 250001 directly, not four ticks later.
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            ASSERT_EQ(rows[i].tick, 1 + i * step) << ticks;
            // A kept row has the time of its own tick, with the intervals of the dropped ticks
            // before it included.
            ASSERT_EQ(rows[i].ms, rows[i].tick * 20) << ticks;
            ASSERT_EQ(rows[i].counts[0], int16_t(1 + (rows[i].tick - 1) / 5000)) << rows[i].tick;
        }
    }
}

// The rows of a moment every so many milliseconds: the moment, the tick in
// force then and its counts; before the first tick, the run start.
TEST(Recorder, RowsAtMomentsAreTheCountsInForceThen) {
    struct Tick {
        uint32_t interval;
        int16_t count;  // after the tick
    };
    struct Case {
        const char* name;
        std::vector<Tick> ticks;
        uint32_t everyMs;
        // In these rows ms is the moment asked for, not the end of the tick. With ticks of 30 ms,
        // the moment 100 has tick 3, which ended at 90, and the moment 200 has tick 6, which ended
        // at 180.
        std::vector<RowSeen> want;
    } cases[] = {
        {"ticks shorter than the moments",
         {{30, 10}, {30, 10}, {30, 10}, {30, 9}, {30, 9}, {30, 9}, {30, 8}, {30, 8}},
         100,
         {{0, 0, {10}}, {3, 100, {10}}, {6, 200, {9}}}},
        {"a change on a moment counts from it",
         {{50, 10}, {50, 7}, {50, 7}},
         100,
         {{0, 0, {10}}, {2, 100, {7}}}},
        {"ticks longer than the moments repeat the tick in force",
         {{250, 10}, {250, 6}},
         100,
         {{0, 0, {10}},
          {0, 100, {10}},
          {0, 200, {10}},
          {1, 300, {10}},
          {1, 400, {10}},
          {2, 500, {6}}}},
        {"a run shorter than a moment has its start alone",
         {{30, 4}, {30, 3}},
         1000,
         {{0, 0, {10}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder r;
        const int16_t start[1] = {10};
        r.start(1, start);
        // The run was started with one value, so the address of a single count is a whole row for
        // the recorder.
        for (const Tick& t : c.ticks) r.tick(&t.count, t.interval);
        std::vector<RowSeen> got;
        r.forEachMoment(c.everyMs, [&](uint32_t t, uint32_t ms, const int16_t* counts) {
            got.push_back({t, ms, {counts[0]}});
        });
        // The sizes must agree before the loop, which uses the index of a row got to read the
        // expected ones.
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].tick, c.want[i].tick) << "row " << i;
            EXPECT_EQ(got[i].ms, c.want[i].ms) << "row " << i;
            EXPECT_EQ(got[i].counts, c.want[i].counts) << "row " << i;
        }
    }

    // A thinned run: the counts come from the changes, exact at every moment;
    // the tick is the kept one at or before it.
    Recorder r;
    int16_t count[1] = {0};
    r.start(1, count);
    // This length brings the stride to 4, so most moments fall on a tick whose own row has been
    // dropped.
    while (r.ticks() < 250001u) {
        if (r.ticks() % 5000 == 0) count[0] = int16_t(count[0] + 1);
        r.tick(count, 20);
    }
    ASSERT_EQ(r.stride(), 4u);
    size_t moments = 0;
    r.forEachMoment(1000, [&](uint32_t t, uint32_t ms, const int16_t* counts) {
        ASSERT_EQ(ms, moments * 1000);
        // At 1000 ms tick 50 is in force. The kept ticks around it are 49 and 53, so the row says
        // 49: not after tick 50, and less than one stride before it.
        const uint32_t inForce = ms / 20;  // the tick that ends at or before the moment
        EXPECT_LE(t, inForce);
        EXPECT_GT(t + r.stride(), inForce) << ms;
        // The moment 0 comes before any tick and has the start's 0. It needs its own case, since
        // inForce is unsigned and taking 1 from it would wrap around.
        EXPECT_EQ(counts[0], inForce == 0 ? 0 : int16_t(1 + (inForce - 1) / 5000)) << ms;
        ++moments;
    });
    // The run lasts 5000020 ms, which holds 5000 whole seconds. The moment 0 makes 5001 rows.
    EXPECT_EQ(moments, 250001u * 20 / 1000 + 1);
}

// The numbers a counter box shows, in order; a pair box not written yet
// stands for its counts (all its ions dissolved).
std::vector<long> BoxNumbers(const window::Reaccions& f) {
    // Takes the number at the end of the text, or two as in "12 / 8". The end anchor passes over
    // digits inside a label, so "H2: 7" gives 7 alone.
    static const std::regex tail(R"((-?\d+)(?: / +(-?\d+))?$)");
    const sim::SimulationState& s = f.sim;
    // This may be null, so the loop below tests it before it looks for a pair box.
    const engine::ReactionCounts* counts = engine::CountsOf(s.reactionCode);
    std::vector<long> out;
    for (int i = 0; i < 5; ++i) {
        // A hidden box adds no number, so the length of the result depends on the reaction. The
        // tests compare it with the columns of the data file.
        if (!f.txt[i]->visible) continue;
        const std::string& text = f.txt[i]->text;
        const engine::BoxSpec* pair = nullptr;
        for (int b = 0; counts && b < counts->nBoxes; ++b)
            if (counts->boxes[b].box == i && counts->boxes[b].nCounts == 2)
                pair = &counts->boxes[b];
        // Without this an empty pair box would fail the search below. Its two counts are read from
        // the state instead, in the order the box has them.
        if (pair && text.empty()) {
            out.push_back(pair->counts[0].value(s));
            out.push_back(pair->counts[1].value(s));
            continue;
        }
        std::smatch m;
        if (!std::regex_search(text, m, tail)) {
            // The failure is noted and the box skipped, so the list comes out short and a later
            // comparison may fail as well.
            ADD_FAILURE() << "no number in txt" << i << ": " << text;
            continue;
        }
        out.push_back(std::stol(m[1]));
        if (m[2].matched) out.push_back(std::stol(m[2]));
    }
    return out;
}

// The atoms each reaction starts with, from the circles it draws.
std::map<std::string, long> AtomsAtTheStart(const sim::SimulationState& s) {
    // Written by hand from the numbers of circles, apart from the engine's own element totals, so
    // that the two can be checked against each other. A circle can stand for a group: in FeCuSO4
    // each nAtomD is one S and four O.
    const std::string& c = s.reactionCode;
    if (c == "FeO") return {{"Fe", s.nAtomB}, {"O", s.nAtomA}};
    if (c == "NH3") return {{"N", s.nAtomA}, {"H", s.nAtomB}};
    if (c == "HI") return {{"H", s.nAtomB}, {"I", s.nAtomA}};
    if (c == "HgO") return {{"Hg", s.nAtomB}, {"O", s.nAtomA}};
    if (c == "FeCuSO4")
        return {{"Cu", s.nAtomC}, {"Fe", s.nAtomB}, {"S", s.nAtomD}, {"O", 4 * s.nAtomD}};
    if (c == "ZnHCl") return {{"Zn", s.nAtomB}, {"H", s.nAtomC}, {"Cl", s.nAtomD}};
    if (c == "NaClAgNO3")
        return {{"Na", s.nAtomA},
                {"Cl", s.nAtomB},
                {"Ag", s.nAtomC},
                {"N", s.nAtomD},
                {"O", 3 * s.nAtomD}};
    // Oxygen comes from both salts here, four for each sulfate and three for each nitrate: 10
    // nAtomB and 20 nAtomD make 100.
    if (c == "Na2SO4BaNO32")
        return {{"Na", s.nAtomA},
                {"S", s.nAtomB},
                {"Ba", s.nAtomC},
                {"N", s.nAtomD},
                {"O", 4 * s.nAtomB + 3 * s.nAtomD}};
    // A reaction added to the list under test needs its line above. Until then it fails here by
    // name, and the empty map returned matches no real totals.
    ADD_FAILURE() << "no atoms at the start written down for '" << c << "'";
    return {};
}

// Puts the engine's totals in a map by symbol, so that comparing them with the atoms at the start
// does not depend on the order of the elements.
std::map<std::string, long> Totals(const std::string& code, const int16_t* counts) {
    std::map<std::string, long> out;
    for (const engine::ElementCount& e : engine::ElementTotals(code, counts))
        out[e.symbol] = e.atoms;
    return out;
}

// A minimal reader of the data file: quoted or bare fields, CR LF lines.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (quoted) {
            // Inside quotes, two quotes in a row stand for one: the field "a""b" reads as a"b. The
            // second is skipped so that it does not end the field.
            if (ch == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (ch == '"') {
                quoted = false;
            } else {
                field += ch;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == ',') {
            row.push_back(field);
            field.clear();
        } else if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
            ++i;
        } else {
            // Line breaks must be CR LF. A lone line feed is reported with its place and kept in
            // the field, without starting a row.
            EXPECT_NE(ch, '\n') << "a bare line feed at byte " << i;
            field += ch;
        }
    }
    // A row is stored only at its CR LF, so an unfinished last line would be missing from the
    // result. This makes that a failure.
    EXPECT_TRUE(field.empty() && row.empty()) << "the last line has no CR LF";
    return rows;
}

// Runs each test once for every reaction, on a window of its own. The reaction is chosen first and
// its timer watched after, so a test begins before the first tick and moves time itself with
// advance.
class RecordedRun : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        bench::ChooseReaction(w.f, GetParam());
        ASSERT_EQ(w.s.reactionCode, GetParam());
        w.env.timers.watch(w.f.tmrRellotge);
    }
    LoadedWindow w;
};

// Long enough for every reaction to change its counts, which the tests check, and short enough for
// the recorder to keep every tick, since they expect one row for each.
constexpr int kTicks = 1500;

const std::string kBom = "\xEF\xBB\xBF";

// The data file without its byte-order mark, which it must start with.
std::vector<std::vector<std::string>> ParseDataFile(const std::string& text) {
    EXPECT_EQ(text.substr(0, 3), kBom);
    // The mark is cut only when it is there, so a file without it fails once above and its first
    // header name is still read whole.
    return ParseCsv(text.compare(0, 3, kBom) == 0 ? text.substr(3) : text);
}

// Leaves out the first two columns, the tick and its time, so that what remains lines up with the
// numbers from the boxes.
std::vector<long> Numbers(const std::vector<std::string>& row) {
    std::vector<long> out;
    for (size_t i = 2; i < row.size(); ++i) out.push_back(std::stol(row[i]));
    return out;
}

TEST_P(RecordedRun, TheDataFileHasTheStartAndOneRowPerTickMatchingTheBoxes) {
    window::Reaccions& f = w.f;
    const int interval = f.tmrRellotge.interval();
    // The boxes are read at three points, before any tick, after the first and after the last,
    // because they show only the present. The file is then checked against them at those rows.
    const std::vector<long> start = BoxNumbers(f);
    w.env.timers.advance(interval);
    const std::vector<long> first = BoxNumbers(f);
    for (int t = 2; t <= kTicks; ++t) w.env.timers.advance(interval);
    const std::vector<long> last = BoxNumbers(f);
    ASSERT_EQ(f.sim.recorder.ticks(), uint32_t(kTicks));
    // Without a change between the two, a file that repeated one row all along would pass.
    ASSERT_NE(first, last) << "nothing reacted in " << kTicks << " ticks";

    const std::vector<std::vector<std::string>> rows = ParseDataFile(engine::CsvText(f));
    // The header, the start and 1500 ticks make 1502 rows. Tick t is therefore at index t + 1,
    // with the start as tick 0.
    ASSERT_EQ(rows.size(), size_t(kTicks) + 2);
    std::vector<std::string> header = {"pas", "temps_ms"};
    for (const engine::Species& sp : engine::RecordedSpecies(GetParam())) header.push_back(sp.name);
    EXPECT_EQ(rows[0], header);
    ASSERT_EQ(header.size(), first.size() + 2);

    for (int t = 0; t <= kTicks; ++t) {
        const std::vector<std::string>& row = rows[size_t(t) + 1];
        ASSERT_EQ(row.size(), header.size()) << "row " << t;
        ASSERT_EQ(row[0], std::to_string(t));
        // One interval of animation time a tick, in whole milliseconds.
        ASSERT_EQ(row[1], std::to_string(t * interval)) << "row " << t;
    }
    EXPECT_EQ(Numbers(rows[1]), start);
    EXPECT_EQ(Numbers(rows[2]), first);
    EXPECT_EQ(Numbers(rows[size_t(kTicks) + 1]), last);
}

// Saved one row every 0.1 s or 1 s, the data file has a row at each
// moment of animation time, with the counts the every-step rows have then.
TEST_P(RecordedRun, TheDataFileAtMomentsAgreesWithEveryStep) {
    window::Reaccions& f = w.f;
    for (int t = 0; t < kTicks; ++t) w.env.timers.advance(f.tmrRellotge.interval());
    const std::vector<std::vector<std::string>> steps = ParseDataFile(engine::CsvText(f));
    for (const uint32_t every : {100u, 1000u}) {
        SCOPED_TRACE(every);
        const std::vector<std::vector<std::string>> rows =
            ParseDataFile(engine::CsvText(f, nullptr, every));
        // Besides one row for each whole period there are the header and the moment 0: 1050 ms at
        // one row every 100 ms would give 10 + 2.
        ASSERT_EQ(rows.size(), size_t(f.sim.recorder.elapsedMs() / every) + 2);
        EXPECT_EQ(rows[0], steps[0]);
        // It is not set back for each moment. The moments only grow, so one pass over the
        // every-step rows serves them all.
        size_t s = 1;  // the last every-step row at or before the moment
        for (size_t i = 1; i < rows.size(); ++i) {
            const long ms = std::stol(rows[i][1]);
            ASSERT_EQ(ms, long((i - 1) * every));
            while (s + 1 < steps.size() && std::stol(steps[s + 1][1]) <= ms) ++s;
            EXPECT_EQ(rows[i][0], steps[s][0]) << "at " << ms << " ms";
            EXPECT_EQ(Numbers(rows[i]), Numbers(steps[s])) << "at " << ms << " ms";
        }
    }
}

// The atoms are taken from the state before the first tick and must equal the totals of every
// recorded row, so a reaction step that loses or creates an atom fails at its tick.
TEST_P(RecordedRun, TheAtomsOfEveryElementStayAsTheyStarted) {
    window::Reaccions& f = w.f;
    const std::map<std::string, long> start = AtomsAtTheStart(f.sim);
    EXPECT_EQ(Totals(GetParam(), f.sim.recorder.first()), start);
    for (int t = 1; t <= kTicks; ++t) w.env.timers.advance(f.tmrRellotge.interval());
    ASSERT_GT(f.sim.recorder.changes(), 1) << "nothing reacted";
    int row = 0;
    f.sim.recorder.forEachRow([&](uint32_t tick, uint32_t, const int16_t* counts) {
        ++row;
        // A failed assertion here leaves only the callback, not the walk. The row is counted
        // before it, so the number of rows checked below still holds.
        ASSERT_EQ(Totals(GetParam(), counts), start) << "tick " << tick;
    });
    EXPECT_EQ(row, kTicks);
}

TEST_P(RecordedRun, EveryRunStartsAfreshAndTheInitialSituationKeepsTheLast) {
    window::Reaccions& f = w.f;
    for (int t = 1; t <= 30; ++t) w.env.timers.advance(f.tmrRellotge.interval());
    ASSERT_EQ(f.sim.recorder.rows(), 30);
    const uint32_t run = f.sim.recorder.run();
    // This command starts a new run without choosing the reaction again: the run number changes
    // and the rows go back to none.
    f.menu.EinesAugmentar->onClick();
    EXPECT_NE(f.sim.recorder.run(), run);
    EXPECT_EQ(f.sim.recorder.rows(), 0);
    for (int t = 1; t <= 20; ++t) w.env.timers.advance(f.tmrRellotge.interval());
    EXPECT_EQ(f.sim.recorder.rows(), 20);
    // The time starts again too. The first row has one interval, not the 30 earlier ones added to
    // it.
    EXPECT_EQ(f.sim.recorder.rowMs(0), uint32_t(f.tmrRellotge.interval()));

    // Back to the initial situation: the run's data stay as they were, to
    // be seen and saved, and nothing more is recorded.
    const std::string before = engine::CsvText(f);
    f.menu.AccionsInici->onClick();
    w.env.timers.advance(500);
    EXPECT_EQ(f.sim.recorder.rows(), 20);
    EXPECT_EQ(engine::CsvText(f), before);
    // The header, the start and the 20 ticks of the second run.
    EXPECT_EQ(ParseDataFile(before).size(), 22u);

    // The next run forgets them.
    bench::ChooseReaction(f, GetParam());
    EXPECT_EQ(f.sim.recorder.rows(), 0);
    // With no ticks yet the file already has two rows, the header and the start, although the
    // recorder counts no rows: the start is not one of them.
    EXPECT_EQ(ParseDataFile(engine::CsvText(f)).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Reactions, RecordedRun, testing::ValuesIn(bench::ReactionCodes()),
                         [](const testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param);
                         });

// The first data row is the run start, as the counter boxes show it before
// the first tick, at the smallest and the largest number of particles.
class DataFileStart : public testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(DataFileStart, IsTheCounterBoxesBeforeTheFirstTick) {
    const auto [code, count] = GetParam();
    LoadedWindow w(1, count);
    bench::ChooseReaction(w.f, code);
    ASSERT_EQ(w.s.reactionCode, code);
    w.env.timers.watch(w.f.tmrRellotge);
    // Read before the timer moves, since the boxes change with the ticks and the start could not
    // be read from them later.
    const std::vector<long> start = BoxNumbers(w.f);
    w.env.timers.advance(w.f.tmrRellotge.interval());
    const std::vector<std::vector<std::string>> rows = ParseDataFile(engine::CsvText(w.f));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1][0], "0");
    EXPECT_EQ(rows[1][1], "0");
    EXPECT_EQ(Numbers(rows[1]), start);
    EXPECT_EQ(rows[2][0], "1");
}

// Every reaction is run with both numbers of particles, and the test's name has both, as in
// HgO_81.
INSTANTIATE_TEST_SUITE_P(Reactions, DataFileStart,
                         testing::Combine(testing::ValuesIn(bench::ReactionCodes()),
                                          testing::Values(81, 400)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& i) {
                             return std::string(std::get<0>(i.param)) + "_" +
                                    std::to_string(std::get<1>(i.param));
                         });

TEST(Recording, FreezingStopsTheAnimationTime) {
    LoadedWindow w;
    window::Reaccions& f = w.f;
    bench::ChooseReaction(f, "HgO");
    w.env.timers.watch(f.tmrRellotge);
    w.env.timers.advance(100);
    f.menu.AccionsCongelar->onClick();
    // A minute goes by while frozen. If it counted, there would be many more rows than three, and
    // the third would not be at 150 ms, which is the 100 before the freeze and the 50 after.
    w.env.timers.advance(60000);
    f.menu.AccionsCongelar->onClick();
    w.env.timers.advance(50);
    ASSERT_EQ(f.sim.recorder.rows(), 3);
    EXPECT_EQ(f.sim.recorder.rowMs(2), 150u);
}

TEST(Recording, TheSpeciesOfAReactionAreToldApart) {
    for (const char* code : bench::ReactionCodes()) {
        const std::vector<engine::Species> species = engine::RecordedSpecies(code);
        ASSERT_FALSE(species.empty()) << code;
        for (size_t i = 0; i < species.size(); ++i) {
            EXPECT_FALSE(species[i].name.empty()) << code;
            EXPECT_NE(species[i].name.back(), ':') << code;
            // Each species is compared with those before it, so each pair is checked once. Two may
            // share a colour as long as their lines differ.
            for (size_t j = 0; j < i; ++j) {
                EXPECT_NE(species[i].name, species[j].name) << code;
                EXPECT_FALSE(species[i].colour == species[j].colour &&
                             species[i].line == species[j].line)
                    << code << ": " << species[i].name << " and " << species[j].name;
            }
        }
    }
    // These names are also the column headers of the data file, so changing one or its place
    // changes what is saved. The same ion has two columns, told apart by the ending of the name.
    const std::vector<engine::Species> salts = engine::RecordedSpecies("NaClAgNO3");
    ASSERT_EQ(salts.size(), 7u);
    EXPECT_EQ(salts[0].name, "Ions totals");
    EXPECT_EQ(salts[2].name, "Ions Cl- (dsó)");
    EXPECT_EQ(salts[3].name, "Ions Cl- (sol)");
    EXPECT_EQ(salts[6].name, "Ions NO3- (dsó)");
}

}  // namespace
