/*
 * Checks how the timer manager picks its clock, measures and clamps the frame time, and hands out
 * timer ids. Time moves only through the headless clock, so the expected readings can be worked
 * out exactly. The manager chooses its clock and raises the timer period when it is constructed,
 * so a test must set the timer caps before first asking for the instance, and destroy the
 * singletons to make it choose again.
 */
#include "app/cTimerManager.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessControl.h"
#include "support/HeadlessTest.h"
#include <vector>

using namespace platform;

namespace {

class TimerManagerTest : public HeadlessTest {
protected:
    // The first call after a DestroyAll constructs the manager, so where a test places it decides
    // what the constructor sees.
    static cTimerManager& Manager() { return *cTimerManager::Instance(); }
};

// A reset to half a millisecond survives only on the high-resolution counter;
// the millisecond clock truncates it to 0.
bool ReadsTheHighResolutionCounter(cTimer& timer) {
    // The probe overwrites the timer's reading, so it has to come after checks that depend on that
    // reading.
    timer.Reset(0.0005f);
    return timer.GetSeconds() > 0.0f;
}

} // namespace

TEST_F(TimerManagerTest, RaisesTheFinestPeriodForItsLifetime) {
    TimerCaps caps;
    ASSERT_TRUE(TimeGetDevCaps(caps));
    cTimerManager& manager = Manager();
    EXPECT_EQ(headless::RaisedTimerPeriods(), std::vector<uint32_t>{caps.periodMin});
    EXPECT_FALSE(ReadsTheHighResolutionCounter(*manager.GetFrameStopwatch()));

    SingletoneBase::DestroyAll();
    EXPECT_TRUE(headless::RaisedTimerPeriods().empty());
}

TEST_F(TimerManagerTest, WithoutTimerCapsUsesThePerformanceCounterAndRaisesNothing) {
    ASSERT_TRUE(TimeBeginPeriod(1)); // someone else's period, which must stay raised
    headless::SetTimerCapsAvailable(false);

    cTimerManager& manager = Manager();
    // The list holding just the 1 shows that the manager raised nothing. The same list after its
    // destruction shows that it does not end a period it never began.
    EXPECT_EQ(headless::RaisedTimerPeriods(), std::vector<uint32_t>{1});
    EXPECT_TRUE(ReadsTheHighResolutionCounter(*manager.GetFrameStopwatch()));

    SingletoneBase::DestroyAll();
    EXPECT_EQ(headless::RaisedTimerPeriods(), std::vector<uint32_t>{1});
}

TEST_F(TimerManagerTest, FrameTimeIsZeroUntilTheFirstMeasurementWhichCountsFromConstruction) {
    cTimerManager& manager = Manager();
    EXPECT_EQ(manager.GetFrameTime(), 0.0f);
    // The 2500 ms lie between construction and the first measurement and are capped to 0.1. Had
    // counting begun at that measurement, the result would be the lower bound, 0.001.
    headless::AdvanceClock(2500); // start-up takes longer than a frame
    manager.UpdateFrameTime();
    EXPECT_EQ(manager.GetFrameTime(), 0.1f);
}

TEST_F(TimerManagerTest, FrameTimeIsClampedBetweenAMillisecondAndATenthOfASecond) {
    // The steps run in order on one manager, each measured from the one before. The 1 ms after the
    // 5000 ms pause shows that the excess is dropped.
    const struct {
        const char* why;
        uint32_t advance; // ms since the previous measurement
        float expected;
    } steps[] = {
        {"no time at all", 0, 0.001f},      {"a normal frame", 16, 0.016f},
        {"another frame", 30, 0.03f},       {"exactly the upper bound", 100, 0.1f},
        {"a pause of seconds", 5000, 0.1f}, {"exactly a millisecond", 1, 0.001f},
        {"again nothing", 0, 0.001f},
    };
    for (bool capsAvailable : {true, false}) {
        SCOPED_TRACE(capsAvailable ? "multimedia timer" : "performance counter");
        // The clock is chosen at construction, so each setting needs a new manager.
        SingletoneBase::DestroyAll();
        headless::SetTimerCapsAvailable(capsAvailable);
        cTimerManager& manager = Manager();
        // Takes the baseline, so that the first step measures its own 0 ms.
        manager.UpdateFrameTime();
        for (const auto& step : steps) {
            SCOPED_TRACE(step.why);
            headless::AdvanceClock(step.advance);
            manager.UpdateFrameTime();
            EXPECT_NEAR(manager.GetFrameTime(), step.expected, 1e-6f);
        }
    }
}

TEST_F(TimerManagerTest, AFreedIdIsReusedLastFreedFirst) {
    // Id 0 is the frame stopwatch, so a, b and c get 1, 2 and 3. Freeing 1 and then 3 makes the
    // next timers take 3, then 1, and only the third gets a new id, 4.
    cTimerManager& manager = Manager();
    ASSERT_EQ(manager.GetTimer(0), manager.GetFrameStopwatch());
    cTimer* a = manager.AddTimer(0.0f, false);
    cTimer* b = manager.AddTimer(0.0f, false);
    cTimer* c = manager.AddTimer(0.0f, true);
    EXPECT_EQ(manager.GetTimer(1), a);
    EXPECT_EQ(manager.GetTimer(3), c);

    manager.RemoveTimer(a);
    manager.RemoveTimer(c);
    EXPECT_EQ(manager.GetTimer(1), nullptr);
    EXPECT_EQ(manager.GetTimer(3), nullptr);

    cTimer* d = manager.AddTimer(0.0f, false);
    cTimer* e = manager.AddTimer(0.0f, false);
    cTimer* f = manager.AddTimer(0.0f, false);
    EXPECT_EQ(manager.GetTimer(3), d); // freed last
    EXPECT_EQ(manager.GetTimer(1), e);
    EXPECT_EQ(manager.GetTimer(4), f); // no free id left: the table grows
    EXPECT_EQ(manager.GetTimer(2), b);
    EXPECT_EQ(manager.GetTimer(5), nullptr);
}

TEST_F(TimerManagerTest, RemoveTimerIgnoresWhatItDoesNotOwn) {
    cTimerManager& manager = Manager();
    cTimer* owned = manager.AddTimer(0.0f, false);
    cTimer foreign(0.0f, false);

    manager.RemoveTimer(nullptr);
    manager.RemoveTimer(&foreign);
    manager.RemoveTimer(manager.GetFrameStopwatch()); // refused: every frame reads it
    EXPECT_EQ(manager.GetTimer(0), manager.GetFrameStopwatch());
    EXPECT_EQ(manager.GetTimer(1), owned);
    // Had a refused removal put an id on the free list, this timer would get that one instead of
    // 2.
    cTimer* added = manager.AddTimer(0.0f, false);
    EXPECT_EQ(manager.GetTimer(2), added); // no id was freed

    // The stopwatch must still run after the refused removal: the second update measures just the
    // 20 ms since the first.
    headless::AdvanceClock(20);
    manager.UpdateFrameTime();
    headless::AdvanceClock(20);
    manager.UpdateFrameTime();
    EXPECT_NEAR(manager.GetFrameTime(), 0.02f, 1e-6f);
}

TEST_F(TimerManagerTest, AddTimerStartsAtTheGivenReading) {
    cTimerManager& manager = Manager();
    for (bool highResolution : {false, true}) {
        SCOPED_TRACE(highResolution ? "performance counter" : "milliseconds");
        // Starting at 2.5, the 500 ms step must give 3.0 on either clock. The manager keeps
        // ownership, so the test deletes nothing.
        cTimer* timer = manager.AddTimer(2.5f, highResolution);
        EXPECT_FLOAT_EQ(timer->GetSeconds(), 2.5f);
        headless::AdvanceClock(500);
        EXPECT_FLOAT_EQ(timer->GetSeconds(), 3.0f);
        EXPECT_EQ(ReadsTheHighResolutionCounter(*timer), highResolution);
    }
}
