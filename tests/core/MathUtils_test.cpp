/*
 * Tests number helpers: clamping, two power-of-two functions and a fast SinCos. SinCos gets three
 * tests that build on each other: chosen angles around the quarter turns, a dense sweep over the
 * supported range, and angles far outside it. The first two compare with the standard library in
 * double precision; the last can only ask for a valid sine and cosine.
 */
#include "core/MathUtils.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

// The smaller bound acts as the lower one wherever it is passed, so 12 gives 10 with bounds (10,
// 0) and with (0, 10).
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

// 3 lies midway between 2 and 4 and goes up to 4, while 11 is 3 away from 8 and 5 from 16 and goes
// down. 0xBFFFFFFF is one below the midpoint 0xC0000000, the last value that rounds down by
// distance alone.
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

// Zero counts as a power of two here, and 131072, which is 2 to the 17th, does not. Code that
// relies on this function must allow for both ends.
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

// Against the library in double precision; the quarter-turn boundaries and
// their neighbours are where a wrong quadrant or a lost sign would show.
TEST(MathUtils, SinCosFollowsTheLibraryOverTheQuarterTurns) {
    constexpr float kPi = 3.14159265358979f;
    const struct {
        float angle;
        // Zero asks for exactly 0 and 1. At 1e-6 the true cosine is about 5e-13 below 1, less than
        // a float can show, so a returned 1 still meets 1e-12.
        double tolerance;
    } cases[] = {
        {0.0f, 0.0},
        {-0.0f, 0.0},
        {1e-6f, 1e-12},
        {-1e-6f, 1e-12},
        {kPi / 4, 2e-7},
        {std::nextafter(kPi / 4, 0.0f), 2e-7},
        {std::nextafter(kPi / 4, 4.0f), 2e-7},
        {-kPi / 4, 2e-7},
        {kPi / 2, 2e-7},
        {std::nextafter(kPi / 2, 0.0f), 2e-7},
        {std::nextafter(kPi / 2, 4.0f), 2e-7},
        {-kPi / 2, 2e-7},
        {kPi, 2e-7},
        {std::nextafter(kPi, 0.0f), 2e-7},
        {std::nextafter(kPi, 4.0f), 2e-7},
        {-kPi, 2e-7},
        {1.5f * kPi, 2e-7},
        {-1.5f * kPi, 2e-7},
        {2 * kPi, 2e-7},
        {std::nextafter(2 * kPi, 0.0f), 2e-7},
        {std::nextafter(2 * kPi, 8.0f), 2e-7},
        {-2 * kPi, 2e-7},
        {0.5f, 2e-7},
        {1.0f, 2e-7},
        {-2.5f, 2e-7},
        {3.0f, 2e-7},
        {10.0f, 2e-7},
        {100.0f, 2e-7},
        {-100.0f, 2e-7},
        {1000.0f, 2e-7},
        {-1000.0f, 2e-7},
        {8000.0f, 2e-7},
        {-8000.0f, 2e-7},
        {8192.0f, 2e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle);
        // 2 is no possible sine or cosine, so an output left unwritten fails the checks.
        float sine = 2.0f;
        float cosine = 2.0f;
        SinCos(c.angle, sine, cosine);
        // The library gets the rounded float angle, not the ideal one. The float nearest to pi has
        // a sine of about -9e-8, and that is the value expected here, not 0.
        EXPECT_NEAR(sine, std::sin(double{c.angle}), c.tolerance);
        EXPECT_NEAR(cosine, std::cos(double{c.angle}), c.tolerance);
        // Tighter than the two checks above together: errors of 2e-7 in both values could move
        // this sum by almost 6e-7 at an eighth of a turn.
        EXPECT_NEAR(double{sine} * double{sine} + double{cosine} * double{cosine}, 1.0, 4e-7);
    }
}

// A sweep catches a quarter whose polynomial or sign is wrong between the
// points of the table.
TEST(MathUtils, SinCosStaysCloseAcrossTheRange) {
    const struct {
        float from, to, step;
    } ranges[] = {{-10.0f, 10.0f, 0.0007f}, {-8192.0f, 8192.0f, 0.0731f}};
    for (const auto& range : ranges) {
        SCOPED_TRACE(testing::Message() << "from " << range.from << " to " << range.to);
        double worst = 0.0;
        float worstAngle = 0.0f;
        // The cast rounds down, so the last sample falls at or just short of the end: 20 / 0.0007
        // gives 28571 steps.
        const auto steps = static_cast<int>((range.to - range.from) / range.step);
        for (int i = 0; i <= steps; ++i) {
            // Computed from the index and not by adding the step repeatedly, so rounding errors do
            // not pile up over the sweep.
            const float angle = range.from + static_cast<float>(i) * range.step;
            float sine = 0.0f;
            float cosine = 0.0f;
            SinCos(angle, sine, cosine);
            const double error = std::fmax(std::fabs(double{sine} - std::sin(double{angle})),
                                           std::fabs(double{cosine} - std::cos(double{angle})));
            // Only the worst angle is kept and reported, so a bad quarter gives one failure per
            // range and not thousands.
            if (error > worst) {
                worst = error;
                worstAngle = angle;
            }
        }
        EXPECT_LE(worst, 2e-7) << "at " << worstAngle;
    }
}

// A particle file can hold any rotation; beyond the range the angle is held,
// so the corners of a sprite never become infinite or NaN.
TEST(MathUtils, SinCosOfAHugeAngleIsStillASineAndCosine) {
    // No particular value is expected, because the angle is not followed this far out. Finite
    // results with squares that sum to 1 are enough, for the infinities too.
    for (const float angle : {4.0e6f, 1.0e7f, 1.0e20f, -1.0e30f, std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        float sine = 2.0f;
        float cosine = 2.0f;
        SinCos(angle, sine, cosine);
        EXPECT_TRUE(std::isfinite(sine));
        EXPECT_TRUE(std::isfinite(cosine));
        EXPECT_NEAR(double{sine} * double{sine} + double{cosine} * double{cosine}, 1.0, 1e-6);
    }
}
