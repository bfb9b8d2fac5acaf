/*
 * Checks the thread wrapper, which starts suspended and stops by request, and the event in its
 * auto-reset and manual-reset forms. The thread tests use events to learn that a body is running,
 * and atomics to see what it did. Short waits show that something does not happen; long ones only
 * bound a failure.
 */
#include "platform/Thread.h"
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace platform;

namespace {

// Long enough that a body which would run on its own has run.
constexpr uint32_t kSettleMs = 50;
// Long enough never to be reached by a thread that does run.
constexpr uint32_t kPatienceMs = 10000;

TEST(Thread, BodyRunsOnlyAfterStartAndOnlyOnce) {
    Event ran;
    std::atomic<int> runs{0};
    Thread thread([&](const std::atomic<bool>&) {
        ++runs;
        ran.Set();
    });
    EXPECT_FALSE(thread.IsStarted());
    EXPECT_FALSE(ran.WaitFor(kSettleMs)) << "the thread was created suspended";

    thread.Start();
    // A second Start has no effect, and neither does one after Join, so the count stays at 1.
    thread.Start();
    EXPECT_TRUE(thread.IsStarted());
    EXPECT_TRUE(ran.WaitFor(kPatienceMs));
    thread.Join();
    thread.Start(); // after Join too
    thread.Join();
    EXPECT_EQ(runs.load(), 1);
}

TEST(Thread, StopRequestEndsAPollingBodyAndJoinWaitsForIt) {
    Event started;
    std::atomic<bool> returned{false};
    Thread thread([&](const std::atomic<bool>& stop) {
        started.Set();
        while (!stop.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        returned = true;
    });
    thread.Start();
    // Waits until the body is in its loop, so that the stop request meets a running body and not
    // one yet to begin.
    ASSERT_TRUE(started.WaitFor(kPatienceMs));
    EXPECT_FALSE(returned.load());
    thread.RequestStop();
    thread.Join();
    EXPECT_TRUE(returned.load());
}

TEST(Thread, DestructorStopsAndJoinsARunningBody) {
    std::atomic<bool> returned{false};
    {
        // Declared before the thread and so destroyed after it: the thread's destructor joins the
        // body while the event it uses still exists. The flag lives outside the block to be read
        // afterwards.
        Event started;
        Thread thread([&](const std::atomic<bool>& stop) {
            started.Set();
            while (!stop.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            returned = true;
        });
        thread.Start();
        ASSERT_TRUE(started.WaitFor(kPatienceMs));
    }
    EXPECT_TRUE(returned.load());
}

TEST(Thread, ABodyThatNeverStartedNeverRuns) {
    std::atomic<bool> ran{false};
    {
        Thread thread([&](const std::atomic<bool>&) { ran = true; });
        thread.RequestStop();
        thread.Join(); // nothing to wait for
    }
    EXPECT_FALSE(ran.load());
}

TEST(Event, AutoResetLetsOneWaitThroughPerSet) {
    // The first argument selects manual reset, the second the initial state.
    Event event(false, true);
    EXPECT_TRUE(event.WaitFor(0)) << "initially set";
    EXPECT_FALSE(event.WaitFor(0)) << "the wait cleared it";

    event.Set();
    event.Set(); // a set event stays set once; sets do not count up
    // Returns at once and uses up the set state. Had the two sets been counted, the next check
    // would get through as well.
    event.Wait();
    EXPECT_FALSE(event.WaitFor(0));

    event.Set();
    event.Reset();
    EXPECT_FALSE(event.WaitFor(0));
}

TEST(Event, ManualResetStaysSetUntilReset) {
    Event event(true, false);
    EXPECT_FALSE(event.WaitFor(0));
    event.Set();
    EXPECT_TRUE(event.WaitFor(0));
    EXPECT_TRUE(event.WaitFor(0));
    // Would block forever if the waits above had cleared the event.
    event.Wait();
    event.Reset();
    EXPECT_FALSE(event.WaitFor(0));
}

TEST(Event, SetWakesWaitersOnOtherThreads) {
    const struct {
        const char* why;
        bool manualReset;
        int woken; // of three waiters
    } cases[] = {{"auto reset wakes one", false, 1}, {"manual reset wakes all", true, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Event event(c.manualReset);
        std::atomic<int> woken{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < 3; ++i)
            waiters.emplace_back([&] {
                // The timeout lets the waiters that are not woken finish, so the joins below
                // return in the auto-reset case too.
                if (event.WaitFor(300)) ++woken;
            });
        // Waiters need not be waiting yet, since the event stays set until a wait takes it. With
        // auto reset one waiter gets through and two time out; with manual reset even a late one
        // passes.
        event.Set();
        for (std::thread& waiter : waiters)
            waiter.join();
        EXPECT_EQ(woken.load(), c.woken);
    }
}

} // namespace
