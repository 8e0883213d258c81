// The spatial index of the gas steps' pair tests: the grid finds every body
// within reach wherever bodies lie and however they move, and the gas steps
// that use it give, tick for tick and bit for bit, the run that measuring
// every pair gives.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "bench/Headless.h"
#include "engine/Rules.h"
#include "engine/Tick.h"
#include "tests/Window.h"
#include "window/PairGrid.h"

namespace {

// ---- the grid alone ----------------------------------------------------------

struct GridCase {
    const char* what;
    float cell;  // asked for
    int bodies;
};

// Every body whose centre lies within reach along each axis, found by looking at all.
sim::BodySet WithinReach(const std::vector<float>& x, const std::vector<float>& y,
                         const std::vector<float>& z, float px, float py, float pz, float reach) {
    sim::BodySet set;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i] - px) <= reach && std::fabs(y[i] - py) <= reach &&
            std::fabs(z[i] - pz) <= reach)
            set.add(int(i));
    return set;
}

TEST(PairGrid, FindsExactlyTheBodiesWithinReachAfterAnyMoves) {
    const GridCase cases[] = {
        {"cells as wide as the reach", 300, 400},
        {"cells too small for the storage, widened", 2, 501},
        {"one cell for the whole box", 1e9f, 81},
        {"a cell size that is not a number", std::numeric_limits<float>::quiet_NaN(), 100},
        {"a single body", 300, 1},
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const GridCase& c : cases) {
        std::mt19937 random(7);
        // Centres in a box of 9000 x 7000 x 5000 from (100, 200, 0), and a
        // tenth of them outside it.
        std::uniform_real_distribution<float> ux(-500, 9600), uy(-400, 7600), uz(-600, 5600);
        std::vector<float> x(size_t(c.bodies)), y(x.size()), z(x.size());
        for (size_t i = 0; i < x.size(); ++i)
            x[i] = ux(random), y[i] = uy(random), z[i] = uz(random);
        // Centres that are not numbers or infinite are never within any reach.
        if (c.bodies > 3) x[1] = nan, y[2] = inf, z[3] = -inf;
        sim::PairGrid grid;
        grid.build(x.data(), y.data(), z.data(), c.bodies, 100, 200, 0, 9000, 7000, 5000, c.cell);
        ASSERT_TRUE(grid.live()) << c.what;
        std::uniform_int_distribution<int> anyBody(0, c.bodies - 1);
        std::uniform_real_distribution<float> step(-700, 700), reach(0, 1500);
        for (int round = 0; round < 2000; ++round) {
            // A body moves, by a little or across the box, and is filed again.
            const size_t m = size_t(anyBody(random));
            const float far = round % 10 == 0 ? 10 : 1;
            x[m] += far * step(random), y[m] += far * step(random), z[m] += far * step(random);
            grid.move(int(m), x[m], y[m], z[m]);
            const float r = round % 50 == 0 ? 0 : reach(random);
            const float px = ux(random), py = uy(random), pz = uz(random);
            sim::BodySet found;
            grid.near(px, py, pz, r, found);
            const sim::BodySet want = WithinReach(x, y, z, px, py, pz, r);
            for (int i = 0; i < c.bodies; ++i)
                ASSERT_EQ(found.has(i), want.has(i))
                    << c.what << ": body " << i << " at round " << round << ", reach " << r;
        }
    }
}

TEST(PairGrid, ASetOfBodiesIsVisitedInAscendingOrder) {
    sim::BodySet set;
    for (int i : {511, 0, 64, 63, 200, 65}) set.add(i);
    std::vector<int> visited;
    for (int i = set.next(0); i < sim::BodySet::kBodies; i = set.next(i + 1)) visited.push_back(i);
    EXPECT_EQ(visited, (std::vector<int>{0, 63, 64, 65, 200, 511}));
    EXPECT_EQ(set.next(201), 511);
    EXPECT_EQ(set.next(512), sim::BodySet::kBodies);
    set.clear();
    EXPECT_EQ(set.next(0), sim::BodySet::kBodies);
}

// ---- the gas steps through the grid -----------------------------------------

struct GasRun {
    std::string code;
    int count;
};

void PrintTo(const GasRun& r, std::ostream* os) {
    *os << r.code << " at " << r.count;
}

std::string RunName(const testing::TestParamInfo<GasRun>& i) {
    return i.param.code + "_" + std::to_string(i.param.count);
}

// Every bit of the bodies' and atoms' state and of their shapes.
void Append(std::vector<uint32_t>& out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    out.push_back(bits);
}
template <class T, int N>
void Append(std::vector<uint32_t>& out, const sim::Table<T, N>& t) {
    for (int i = 0; i < N; ++i) Append(out, float(t[i]));
}

std::vector<uint32_t> Snapshot(window::Reaccions& f) {
    sim::SimulationState& s = f.sim;
    std::vector<uint32_t> out;
    for (const sim::F* t : {&s.posX,
                            &s.posY,
                            &s.posZ,
                            &s.velX,
                            &s.velY,
                            &s.velZ,
                            &s.dirCosX,
                            &s.dirCosY,
                            &s.dirCosZ,
                            &s.axisAngle1,
                            &s.axisAngle2,
                            &s.molRadius,
                            &s.atoms[sim::AtomKind::A].x,
                            &s.atoms[sim::AtomKind::A].y,
                            &s.atoms[sim::AtomKind::A].z,
                            &s.atoms[sim::AtomKind::A].left,
                            &s.atoms[sim::AtomKind::A].top,
                            &s.atoms[sim::AtomKind::A].radius,
                            &s.atoms[sim::AtomKind::B].x,
                            &s.atoms[sim::AtomKind::B].y,
                            &s.atoms[sim::AtomKind::B].z,
                            &s.atoms[sim::AtomKind::B].left,
                            &s.atoms[sim::AtomKind::B].top,
                            &s.atoms[sim::AtomKind::B].radius})
        Append(out, *t);
    Append(out, s.isSolidBall);
    for (int m = 0; m < sim::Cells; ++m)
        for (int c = 0; c < 6; ++c) out.push_back(uint32_t(s.molTable(m, c)));
    for (float v : {s.pairDistance, s.contactRatio}) Append(out, v);
    for (sim::i16 v : {s.countNH3, s.countH2, s.countN2, s.countHI, s.countI2, s.countO2,
                       s.countFeO, s.countHgGas, s.bounced, s.nSettled})
        out.push_back(uint32_t(v));
    for (auto* shapes : {&f.AtomA, &f.AtomB}) {
        for (int i = 0; shapes->exists(i); ++i) {
            const tk::Shape& a = (*shapes)[i];
            for (float v : {a.left, a.top, a.width, a.height}) Append(out, v);
            out.push_back(uint32_t(a.visible) | uint32_t(a.zIndex()) << 1);
        }
    }
    return out;
}

class GasGrid : public testing::TestWithParam<GasRun> {};

// The same seed run twice, once through the grid and once measuring every
// pair: the same state after every tick checked, bit for bit.
TEST_P(GasGrid, GivesTheRunOfEveryPairMeasured) {
    constexpr int kTicks = 1500, kEvery = 50;
    auto run = [&](bool exhaustive) {
        std::vector<std::vector<uint32_t>> states;
        LoadedWindow w(1, GetParam().count);
        bench::ChooseReaction(w.f, GetParam().code);
        w.s.pairGrid.exhaustive = exhaustive;
        for (int t = 1; t <= kTicks; ++t) {
            engine::AnimationTick(w.f);
            if (t % kEvery == 0) states.push_back(Snapshot(w.f));
            // A grid of real cells: a body is measured against its neighbours only.
            if (t == 1 && !exhaustive) {
                EXPECT_LT(w.s.pairGrid.cellSize(), w.s.boxWidth / 4);
            }
        }
        return states;
    };
    const auto gridded = run(false), reference = run(true);
    ASSERT_EQ(gridded.size(), reference.size());
    for (size_t k = 0; k < gridded.size(); ++k) {
        ASSERT_EQ(gridded[k].size(), reference[k].size());
        for (size_t i = 0; i < gridded[k].size(); ++i)
            ASSERT_EQ(gridded[k][i], reference[k][i])
                << "tick " << (k + 1) * kEvery << ", word " << i << " of the state";
    }
}

std::vector<GasRun> GasRuns() {
    std::vector<GasRun> runs;
    for (const char* code : bench::ReactionCodes()) {
        if (engine::RulesOf(code)->solution) continue;
        for (int count : {81, 400}) runs.push_back({code, count});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Reactions, GasGrid, testing::ValuesIn(GasRuns()), RunName);

}  // namespace
