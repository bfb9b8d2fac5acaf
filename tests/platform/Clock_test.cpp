/*
 * Checks the clock functions and timer periods against a virtual clock, then against the system's
 * own. Under the headless backend time stands still until a test advances it, and a reset takes it
 * back to zero. The last case switches to the real backend and has to switch back for the tests
 * that follow.
 */
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessControl.h"
#include "support/HeadlessTest.h"
#include <chrono>
#include <thread>

using namespace platform;

namespace {

using HeadlessClock = HeadlessTest;

TEST_F(HeadlessClock, TheThreeClocksMoveOnlyTogetherWithTheTest) {
    EXPECT_EQ(GetTickCount(), 0u);
    EXPECT_EQ(TimeGetTime(), 0u);
    EXPECT_EQ(QueryPerformanceCounter(), 0);

    headless::AdvanceClock(1500);
    EXPECT_EQ(GetTickCount(), 1500u);
    EXPECT_EQ(TimeGetTime(), 1500u);
    // 1500 ms are one and a half seconds of counter ticks.
    EXPECT_EQ(QueryPerformanceCounter(), QueryPerformanceFrequency() * 3 / 2);

    headless::Reset();
    EXPECT_EQ(GetTickCount(), 0u);
    EXPECT_EQ(QueryPerformanceCounter(), 0);
}

TEST_F(HeadlessClock, MillisecondClocksWrapAtTwoToTheThirtySecondWhileTheCounterGoesOn) {
    // Together the steps make 2^32 + 10 ms, so the 32-bit clocks wrap round to 10.
    headless::AdvanceClock(0xFFFFFFFFu);
    headless::AdvanceClock(11);
    EXPECT_EQ(GetTickCount(), 10u);
    EXPECT_EQ(TimeGetTime(), 10u);
    // Dividing by the ticks per millisecond gives the unwrapped 4294967306.
    EXPECT_EQ(QueryPerformanceCounter() / (QueryPerformanceFrequency() / 1000), int64_t{0xFFFFFFFF} + 11);
}

TEST_F(HeadlessClock, TimerCapsCanBeTakenAway) {
    TimerCaps caps;
    ASSERT_TRUE(TimeGetDevCaps(caps));
    EXPECT_EQ(caps.periodMin, 1u);
    EXPECT_EQ(caps.periodMax, 1000000u);

    headless::SetTimerCapsAvailable(false);
    EXPECT_FALSE(TimeGetDevCaps(caps));
    // Without timer caps a period is refused, and the refused one leaves no entry.
    EXPECT_FALSE(TimeBeginPeriod(1));
    EXPECT_TRUE(headless::RaisedTimerPeriods().empty());

    headless::Reset();
    EXPECT_TRUE(TimeGetDevCaps(caps));
}

TEST_F(HeadlessClock, TimerPeriodsPairUp) {
    EXPECT_FALSE(TimeBeginPeriod(0)) << "below the finest period";
    EXPECT_FALSE(TimeEndPeriod(1)) << "an end without its begin";
    ASSERT_TRUE(TimeBeginPeriod(1));
    ASSERT_TRUE(TimeBeginPeriod(5));
    ASSERT_TRUE(TimeBeginPeriod(1));
    EXPECT_EQ(headless::RaisedTimerPeriods(), (std::vector<uint32_t>{1, 5, 1}));

    EXPECT_FALSE(TimeEndPeriod(2));
    // Ends the latest matching begin: {1, 5, 1} becomes {1, 5}, not {5, 1}.
    EXPECT_TRUE(TimeEndPeriod(1));
    EXPECT_EQ(headless::RaisedTimerPeriods(), (std::vector<uint32_t>{1, 5}));
    EXPECT_TRUE(TimeEndPeriod(5));
    EXPECT_TRUE(TimeEndPeriod(1));
    EXPECT_TRUE(headless::RaisedTimerPeriods().empty());
}

TEST(RealClock, RunsWithTheSystemAndIgnoresTheVirtualOne) {
    headless::Reset();
    SelectBackend(Backend::Sdl);
    const uint32_t tick = GetTickCount();
    const uint32_t time = TimeGetTime();
    const int64_t counter = QueryPerformanceCounter();
    headless::AdvanceClock(1000000);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Unsigned subtraction gives the right span even if the clock wraps in between.
    const uint32_t tickSpent = GetTickCount() - tick;
    const uint32_t timeSpent = TimeGetTime() - time;
    const int64_t counterSpent = QueryPerformanceCounter() - counter;
    // Restored before the checks, so their outcome cannot affect the backend later tests get.
    SelectBackend(Backend::Headless);
    headless::Reset();

    // At least the sleep (less one for truncation to whole milliseconds), and
    // nowhere near the virtual clock's million.
    EXPECT_GE(tickSpent, 19u);
    EXPECT_LT(tickSpent, 100000u);
    EXPECT_GE(timeSpent, 19u);
    EXPECT_LT(timeSpent, 100000u);
    // A fiftieth of a second is the full 20 ms; this counter is finer than a millisecond and needs
    // no allowance.
    EXPECT_GE(counterSpent, QueryPerformanceFrequency() / 50);
    TimerCaps caps;
    EXPECT_TRUE(TimeGetDevCaps(caps));
}

} // namespace
