#include "engine/Kinetics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

#include "launcher/Swarm.h"
#include "tests/Env.h"

namespace {

// A generator that hands out the values a test chooses, in order.
class ScriptedRandom : public tk::Random {
  public:
    std::vector<float> values;
    size_t used = 0;
    int reseeds = 0;
    float next() override { return values.at(used++); }
    void reseedFromClock() override { ++reseeds; }
};

// Installs a scripted generator for the life of a test.
struct Scripted {
    TestEnv env;
    ScriptedRandom random;
    Scripted() { tk::services().random = &random; }
};

long urnSum(const sim::SimulationState& s) {
    long sum = 0;
    for (int i = 0; i <= 500; ++i) sum += s.speedUrn[i];
    return sum;
}

}  // namespace

TEST(Kinetics, FillSpeedUrnGivesTheBellAndLeavesCell500) {
    TestEnv env;
    auto s = std::make_unique<sim::SimulationState>();
    for (int i = 0; i < 500; ++i) s->speedUrn[i] = 7;
    engine::FillSpeedUrn(*s);

    std::map<int, int> cells;
    for (int i = 0; i < 500; ++i) ++cells[s->speedUrn[i]];
    const std::map<int, int> expected = {{10, 10},  {20, 20}, {30, 40}, {40, 80}, {50, 100},
                                         {60, 100}, {70, 80}, {80, 40}, {90, 20}, {100, 10}};
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(s->speedUrn[500], 0);
    EXPECT_EQ(urnSum(*s), 27500);

    // Band edges: the low values run up from cell 0, the high ones down from 499.
    const std::pair<int, int> edges[] = {{0, 10},   {9, 10},   {10, 20},  {29, 20},   {30, 30},
                                         {149, 40}, {150, 50}, {249, 50}, {250, 60},  {349, 60},
                                         {350, 70}, {469, 80}, {470, 90}, {490, 100}, {499, 100}};
    for (auto [cell, value] : edges) EXPECT_EQ(s->speedUrn[cell], value) << "cell " << cell;

    s->speedUrn[500] = 33;  // whatever was there stays
    engine::FillSpeedUrn(*s);
    EXPECT_EQ(s->speedUrn[500], 33);
}

TEST(Kinetics, SetAxisDirectionIntervalsAndCosines) {
    // r is the one random number the second angle is drawn with.
    struct Case {
        float a, r;
        float low, high, angle2;
        float cos1, cos3;
    } cases[] = {
        {90, 0.0f, 0, 180, 0, 0, 1},  // q = 0: the third cosine is 1
        {90, 0.5f, 0, 180, 90, 0, 1},
        {60, 0.5f, 30, 150, 90, 0.5f, 0.8660254f},
        {45, 0.25f, 45, 135, 67.5f, 0.70710678f, 0.59460356f},
        {120, 0.25f, 30, 150, 60, -0.5f, 0.70710678f},
        {180, 0.7f, 90, 90, 90, -1, 1},
        {0, 0.5f, 90, 90, 90, 1, 1},
        {-180, 0.25f, 270, -90, 180, -1, 1},
        {-120, 0.125f, 210, -30, 180, -0.5f, 1},  // q < 0: not a unit vector
    };
    for (const Case& c : cases) {
        Scripted t;
        auto s = std::make_unique<sim::SimulationState>();
        t.random.values = {c.r};
        const sim::i16 m = 17;
        engine::SetAxisDirection(*s, m, c.a);
        SCOPED_TRACE(testing::Message() << "a " << c.a << " r " << c.r);
        EXPECT_EQ(s->dirAngle1, c.a);
        EXPECT_EQ(s->dirAngle2Low, c.low);
        EXPECT_EQ(s->dirAngle2High, c.high);
        EXPECT_FLOAT_EQ(s->dirAngle2, c.angle2);
        EXPECT_NEAR(s->dirCos1, c.cos1, 1e-6);
        EXPECT_NEAR(s->dirCos2, std::cos(c.angle2 * 3.14159265358979 / 180), 1e-6);
        EXPECT_NEAR(s->dirCos3, c.cos3, 1e-6);
        EXPECT_EQ(s->dirCosX[m], s->dirCos1);
        EXPECT_EQ(s->dirCosY[m], s->dirCos2);
        EXPECT_EQ(s->dirCosZ[m], s->dirCos3);
        EXPECT_EQ(s->axisAngle1[m], c.a);
        EXPECT_EQ(s->axisAngle2[m], s->dirAngle2);
    }
}

TEST(Kinetics, SetAxisDirectionAtTheEndsOfTheRange) {
    TestEnv env;
    auto s = std::make_unique<sim::SimulationState>();
    for (int k = 0; k < 200; ++k) {
        engine::SetAxisDirection(*s, 3, 180);
        EXPECT_EQ(s->dirAngle2, 90);  // the interval collapses
        EXPECT_EQ(s->dirCos1, -1.0f);
        EXPECT_EQ(s->dirCos3, 1.0f);
        engine::SetAxisDirection(*s, 3, -180);
        EXPECT_EQ(s->dirCos1, -1.0f);
        EXPECT_EQ(s->dirCos3, 1.0f);
        EXPECT_GT(s->dirAngle2, -90);
        EXPECT_LE(s->dirAngle2, 270);
        engine::SetAxisDirection(*s, 3, 90);
        EXPECT_GE(s->dirAngle2, 0);
        EXPECT_LT(s->dirAngle2, 180);
        EXPECT_GE(s->dirCos3, 0);
    }
}

TEST(Kinetics, DrawSpeedPicksTheOrderOfTheCosines) {
    // p = Int(r * 6 + 1) chooses which cosine goes to which velocity component.
    const std::array<int, 3> orders[6] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3},
                                          {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
    for (int p = 1; p <= 6; ++p) {
        Scripted t;
        auto s = std::make_unique<sim::SimulationState>();
        engine::FillSpeedUrn(*s);
        s->diameterRatio = 1.5f;
        s->speedFactor = 2;
        // angle 50, second angle from [40, 140), urn cell 250 (value 60), order p
        t.random.values = {50.0f / 181, 0.3f, 250.5f / 500, (p - 0.5f) / 6};
        engine::DrawSpeed(*s, 4);
        SCOPED_TRACE(p);
        EXPECT_EQ(s->urnDraws, 1);
        EXPECT_EQ(s->speedUrn[250], 0);
        const float c[4] = {0, s->dirCos1, s->dirCos2, s->dirCos3};
        const float speed = 60 * 1.5f / 58;
        EXPECT_FLOAT_EQ(s->velX[4], speed * 2 * c[orders[p - 1][0]]);
        EXPECT_FLOAT_EQ(s->velY[4], speed * 2 * c[orders[p - 1][1]]);
        EXPECT_FLOAT_EQ(s->velZ[4], speed * 2 * c[orders[p - 1][2]]);
        EXPECT_EQ(s->dirCosX[4], s->dirCos1);  // the axis keeps its own order
    }
}

TEST(Kinetics, TheLaunchersSwarmTakesTheCosinesInTheSameOrders) {
    // The same order draw gives a swarm body's velocity the order a body's speed gets.
    const std::array<int, 3> orders[6] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int p = 1; p <= 6; ++p) {
        Scripted t;
        quilmara::Swarm swarm;
        swarm.diameter = 3;
        t.random.values = {50.0f / 180, 0.3f, (p - 0.5f) / 6};
        swarm.aim(7);
        SCOPED_TRACE(p);
        const float a2 = 40 + 100 * 0.3f;
        const float c1 = float(std::cos(50 * 3.14159265358979 / 180));
        const float c2 = float(std::cos(a2 * 3.14159265358979 / 180));
        const float c[3] = {c1, c2, std::sqrt(1 - c1 * c1 - c2 * c2)};
        EXPECT_FLOAT_EQ(swarm.vx[7], 3 * c[orders[p - 1][0]]);
        EXPECT_FLOAT_EQ(swarm.vy[7], 3 * c[orders[p - 1][1]]);
        EXPECT_FLOAT_EQ(swarm.vz[7], 3 * c[orders[p - 1][2]]);
    }
}

TEST(Kinetics, DrawSpeedRedrawsEmptyCells) {
    Scripted t;
    auto s = std::make_unique<sim::SimulationState>();
    engine::FillSpeedUrn(*s);
    s->speedUrn[10] = 0;
    s->speedUrn[20] = 0;
    s->speedFactor = 1;
    t.random.values = {0.5f, 0.5f, 10.5f / 500, 20.5f / 500, 499.5f / 500, 0.0f};
    engine::DrawSpeed(*s, 0);
    EXPECT_EQ(s->urnDraws, 3);
    EXPECT_EQ(s->speedUrn[499], 0);
    EXPECT_FLOAT_EQ(s->velX[0], 100.0f / 58 * s->dirCos1);
}

TEST(Kinetics, DrawsEmptyTheUrnAndThenStandStill) {
    TestEnv env;
    auto s = std::make_unique<sim::SimulationState>();
    engine::FillSpeedUrn(*s);
    s->speedFactor = 1;
    // One draw per molecule until the urn is empty: every cell is drawn once
    // (a draw that misses 1000 times takes none and stands still).
    std::map<int, int> drawn;
    int draws = 0;
    for (sim::i16 m = 0; urnSum(*s) > 0 && m <= 500; ++m, ++draws) {
        const long before = urnSum(*s);
        engine::DrawSpeed(*s, m);
        const long u = before - urnSum(*s);
        if (u == 0) {
            EXPECT_EQ(s->urnDraws, 1000);
        }
        ++drawn[int(u)];
        // The speed is u / 58 times the axis cosines in some order.
        std::array<float, 3> v = {s->velX[m], s->velY[m], s->velZ[m]};
        std::array<float, 3> c = {s->dirCos1, s->dirCos2, s->dirCos3};
        for (float& x : c) x *= float(u) / 58;
        std::sort(v.begin(), v.end());
        std::sort(c.begin(), c.end());
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(v[k], c[k]) << "molecule " << m;
    }
    EXPECT_EQ(draws - drawn[0], 500);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(s->speedUrn[i], 0) << "cell " << i;
    const std::map<int, int> cells = {{10, 10},  {20, 20}, {30, 40}, {40, 80}, {50, 100},
                                      {60, 100}, {70, 80}, {80, 40}, {90, 20}, {100, 10}};
    drawn.erase(0);
    EXPECT_EQ(drawn, cells);

    s->velX[500] = s->velY[500] = s->velZ[500] = 5;
    engine::DrawSpeed(*s, 500);
    EXPECT_EQ(s->urnDraws, 1000);
    EXPECT_EQ(s->velX[500], 0);
    EXPECT_EQ(s->velY[500], 0);
    EXPECT_EQ(s->velZ[500], 0);
}

TEST(Kinetics, ShuffleListWalksFromTheEnd) {
    // u = 0 swaps each position from the end with position 0; u close to 1
    // swaps each with itself.
    struct Case {
        float u;
        std::vector<sim::i16> expected;
    } cases[] = {{0.0f, {20, 30, 40, 10}}, {0.999f, {10, 20, 30, 40}}};
    for (const Case& c : cases) {
        Scripted t;
        auto s = std::make_unique<sim::SimulationState>();
        const sim::i16 order[4] = {10, 20, 30, 40};
        for (int i = 0; i < 4; ++i) s->orderList[i] = order[i];
        s->shuffledList[4] = -5;
        t.random.values.assign(4, c.u);
        engine::ShuffleList(*s, 4);
        EXPECT_EQ(t.random.reseeds, 1);
        EXPECT_EQ(t.random.used, 4u);
        std::vector<sim::i16> got;
        for (int i = 0; i < 4; ++i) got.push_back(s->shuffledList[i]);
        EXPECT_EQ(got, c.expected) << c.u;
        EXPECT_EQ(s->shuffledList[4], -5);
    }
}

TEST(Kinetics, ShuffleListOfNoneOrOne) {
    TestEnv env;
    auto s = std::make_unique<sim::SimulationState>();
    s->orderList[0] = 42;
    s->shuffledList[0] = 7;
    engine::ShuffleList(*s, 0);
    EXPECT_EQ(s->shuffledList[0], 7);
    EXPECT_EQ(s->orderList[0], 42);
    engine::ShuffleList(*s, 1);
    EXPECT_EQ(s->shuffledList[0], 42);
}

TEST(Kinetics, ShuffleListIsAnEvenPermutationOfTheWholeList) {
    TestEnv env;
    auto s = std::make_unique<sim::SimulationState>();
    // Every one of the 24 orders of four entries comes up about equally often.
    for (int i = 0; i < 4; ++i) s->orderList[i] = sim::i16(i);
    std::map<std::array<sim::i16, 4>, int> seen;
    const int trials = 24000;
    for (int k = 0; k < trials; ++k) {
        engine::ShuffleList(*s, 4);
        ++seen[{s->shuffledList[0], s->shuffledList[1], s->shuffledList[2], s->shuffledList[3]}];
    }
    EXPECT_EQ(seen.size(), 24u);
    for (auto& [perm, count] : seen) {
        EXPECT_NEAR(count, trials / 24, 150);
        std::array<sim::i16, 4> sorted = perm;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<sim::i16, 4>{0, 1, 2, 3}));
    }

    // The whole capacity can be shuffled.
    for (int i = 0; i < sim::ListCells; ++i) s->orderList[i] = sim::i16(1000 + i);
    engine::ShuffleList(*s, sim::ListCells);
    std::vector<sim::i16> out;
    for (int i = 0; i < sim::ListCells; ++i) out.push_back(s->shuffledList[i]);
    EXPECT_TRUE(std::is_permutation(out.begin(), out.end(), &s->orderList[0]));
    EXPECT_FALSE(std::equal(out.begin(), out.end(), &s->orderList[0]));
}

TEST(Kinetics, MixVelocitiesKeepsTheSetOfVectors) {
    for (int n : {1, 7, 402}) {
        TestEnv env;
        auto s = std::make_unique<sim::SimulationState>();
        s->nMolecules = sim::i16(n);
        using V = std::tuple<float, float, float>;
        std::vector<V> before;
        for (int i = 0; i < n; ++i) {
            s->velX[i] = float(i) + 0.25f;
            s->velY[i] = -float(i);
            s->velZ[i] = float(2 * i) + 0.5f;
            s->posX[i] = float(i);
            before.emplace_back(s->velX[i], s->velY[i], s->velZ[i]);
        }
        s->velX[n] = 99;  // a body beyond the run
        engine::MixVelocities(*s);
        std::vector<V> after;
        int moved = 0;
        for (int i = 0; i < n; ++i) {
            after.emplace_back(s->velX[i], s->velY[i], s->velZ[i]);
            // Whole vectors travel: molecule i took molecule shuffledList(i)'s.
            EXPECT_EQ(after.back(), before[size_t(s->shuffledList[i])]);
            EXPECT_EQ(s->posX[i], float(i));
            if (after.back() != before[size_t(i)]) ++moved;
        }
        EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin())) << n;
        EXPECT_EQ(s->velX[n], 99);
        if (n == 1) {
            EXPECT_EQ(moved, 0);
        } else {
            EXPECT_GT(moved, 0);
        }
    }
}
