#pragma once
#include "platform/Thread.h"
#include <atomic>

// A thread object whose body is Run. It is created suspended and started with
// Resume. It is never suspended or killed from outside: Run polls
// IsStopRequested and returns soon after it turns true, and the owner stops it
// with Stop. A derived class calls Stop in its own destructor, since Run must
// not outlive the object it belongs to.
class cThread {
public:
    cThread();
    virtual ~cThread(); // Stop, as a last resort
    cThread(const cThread&) = delete;
    cThread& operator=(const cThread&) = delete;

    // Starts Run; a second call does nothing.
    void Resume();
    // Asks Run to return and waits until it has. Nothing when never started.
    void Stop();
    [[nodiscard]] bool IsStarted() const { return m_thread.IsStarted(); }

protected:
    virtual void Run() = 0;
    // On the thread itself: whether the owner asked Run to return.
    [[nodiscard]] bool IsStopRequested() const;

private:
    const std::atomic<bool>* m_stopRequested = nullptr; // set by the thread before Run
    platform::Thread m_thread;
};
