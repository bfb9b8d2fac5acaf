/*
 * Tests a stopwatch in two modes and a stoppable thread. The timer tests move the headless clock
 * by hand and compare GetSeconds with the start value plus the time passed, so no real waiting is
 * involved. The thread tests run a loop that counts its passes and notes its return.
 */
#include "core/cThread.h"
#include "core/cTimer.h"
#include "platform/headless/HeadlessControl.h"
#include "support/HeadlessTest.h"
#include <atomic>

namespace {

using TimerTest = HeadlessTest;

class CountingThread : public cThread {
public:
    // The base destructor would be too late to stop: Run uses passes and returned, which are gone
    // by then.
    ~CountingThread() override { Stop(); }
    std::atomic<int> passes{0};
    std::atomic<bool> returned{false};

protected:
    void Run() override {
        while (!IsStopRequested())
            ++passes;
        returned = true;
    }
};

} // namespace

TEST_F(TimerTest, MillisecondStopwatchReadsItsStartAtOnceAndCounts) {
    cTimer timer(2.5f, false);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), 2.5f);
    platform::headless::AdvanceClock(250);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), 2.75f);
    timer.Reset(0.0f);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), 0.0f);
}

TEST_F(TimerTest, MillisecondStopwatchCountsAcrossTheClockWrap) {
    platform::headless::AdvanceClock(0xFFFFFFFFu - 1000); // one second before the wrap
    cTimer timer(2.5f, false);
    // The 32-bit count passes zero during this step, yet the reading must still be 2.5 + 3 = 5.5.
    platform::headless::AdvanceClock(3000);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), 5.5f);
}

TEST_F(TimerTest, HighResolutionStopwatchFollowsTheCounter) {
    cTimer timer(1.0f, true);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), 1.0f);
    platform::headless::AdvanceClock(125);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), 1.125f);
    timer.Reset(-0.5f);
    EXPECT_FLOAT_EQ(timer.GetSeconds(), -0.5f);
}

TEST(Thread, RunsOnlyAfterResumeAndReturnsWhenStopped) {
    CountingThread thread;
    EXPECT_FALSE(thread.IsStarted());
    EXPECT_EQ(thread.passes.load(), 0);
    thread.Resume();
    thread.Resume(); // a second start does nothing
    EXPECT_TRUE(thread.IsStarted());
    while (thread.passes.load() == 0) {
    }
    thread.Stop();
    // Run sets this as its last act, so Stop must have waited for it.
    EXPECT_TRUE(thread.returned.load());
}

TEST(Thread, StoppingAThreadNeverStartedDoesNothing) {
    CountingThread thread;
    thread.Stop();
    EXPECT_FALSE(thread.returned.load());
}
