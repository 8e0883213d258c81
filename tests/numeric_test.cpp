/*
 * Pins how a double becomes a 16-bit integer: CInt takes a half to the even neighbour, Int floors.
 */
#include "engine/Numeric.h"

#include <gtest/gtest.h>

TEST(Numeric, CIntRoundsHalfToEvenAndIntFloors) {
    struct Case {
        double v;
        int cint, floor;
    } cases[] = {{0.5, 0, 0},   {1.5, 2, 1},    {2.5, 2, 2},
                 {-0.5, 0, -1}, {-1.5, -2, -2}, {2.4999, 2, 2}};
    for (auto c : cases) {
        EXPECT_EQ(sim::CInt(c.v), c.cint) << c.v;
        EXPECT_EQ(sim::Int(c.v), c.floor) << c.v;
    }
}

TEST(Numeric, OutOfRangeIsAnError) {
    EXPECT_THROW(sim::CInt(32767.5), std::overflow_error);
    EXPECT_THROW(sim::CInt(40000), std::overflow_error);
    // The range applies to the rounded value: -32768.4 becomes -32768 and fits, while 32767.5
    // becomes 32768 and throws.
    EXPECT_EQ(sim::CInt(-32768.4), -32768);
    EXPECT_THROW(sim::Int(-32768.5), std::overflow_error);
}
