#include "core/MathUtils.h"
#include <gtest/gtest.h>

TEST(MathUtils, ClampTakesTheBoundsInEitherOrder) {
    const struct {
        float value, bound1, bound2, expected;
    } cases[] = {
        {5.0f, 10.0f, 0.0f, 5.0f},   {-1.0f, 10.0f, 0.0f, 0.0f}, {12.0f, 10.0f, 0.0f, 10.0f},
        {12.0f, 0.0f, 10.0f, 10.0f}, {-1.0f, 0.0f, 10.0f, 0.0f}, {3.0f, 3.0f, 3.0f, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Clamp(" << c.value << ", " << c.bound1 << ", " << c.bound2 << ")");
        EXPECT_EQ(Clamp(c.value, c.bound1, c.bound2), c.expected);
    }
}

TEST(MathUtils, NearestPowerOfTwoBreaksTiesUpwards) {
    const struct {
        uint32_t n, expected;
    } cases[] = {
        {0, 0},
        {1, 1},
        {2, 2},
        {3, 4},
        {5, 4},
        {6, 8},
        {7, 8},
        {12, 16},
        {11, 8},
        {1000, 1024},
        {0x80000000u, 0x80000000u},
        {0xBFFFFFFFu, 0x80000000u},
        {0xFFFFFFFFu, 0x80000000u}, // the next power does not fit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(NearestPowerOfTwo(c.n), c.expected);
    }
}

TEST(MathUtils, IsPowerOfTwoOnlyUpTo65536) {
    const struct {
        uint32_t n;
        bool expected;
    } cases[] = {
        {0, true},    {1, true},     {2, true},      {3, false},      {256, true},
        {384, false}, {65536, true}, {65537, false}, {131072, false}, {0x80000000u, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(IsPowerOfTwo(c.n), c.expected);
    }
}
