/*
 * Checks that SetTimeText splits a number of seconds into minutes, a colon and left-over seconds,
 * by reading back the "text" property of three bare windows.
 */
#include "game/screens/TimeText.h"
#include "gui/GUIWindow.h"
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Case {
    float seconds;
    const char* minutes;
    const char* secs;
};

class TimeTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(TimeTextTest, WritesMinutesColonAndSeconds) {
    GUIWindow minutes("m", nullptr), colon("c", nullptr), secs("s", nullptr);
    SetTimeText(GetParam().seconds, {&minutes, &colon, &secs});
    EXPECT_EQ(minutes.GetProperty("text"), GetParam().minutes);
    EXPECT_EQ(colon.GetProperty("text"), ":");
    EXPECT_EQ(secs.GetProperty("text"), GetParam().secs);
}

// Fractions are cut off, not rounded: 75.9 gives "01" and "15". Minutes grow past two digits, and
// NaN or infinity reads as zero.
INSTANTIATE_TEST_SUITE_P(Times, TimeTextTest,
                         ::testing::Values(Case{75.9f, "01", "15"}, Case{0.f, "00", "00"}, Case{59.99f, "00", "59"},
                                           Case{600.f, "10", "00"}, Case{6000.f, "100", "00"},
                                           Case{NAN, "00", "00"}, Case{INFINITY, "00", "00"}));

// 61 seconds still puts "01" in the one window given.
TEST(TimeText, SkipsMissingWindows) {
    GUIWindow secs("s", nullptr);
    SetTimeText(61.f, {nullptr, nullptr, &secs});
    EXPECT_EQ(secs.GetProperty("text"), "01");
}

} // namespace
