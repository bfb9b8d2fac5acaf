#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

// A thread created suspended: its body runs only after Start. A thread is never
// suspended or killed from outside, since one cut off while it holds a lock
// hangs the process; its owner asks it to stop and joins it.
class Thread {
public:
    // The body polls the flag and returns soon after it becomes true.
    using Body = std::function<void(const std::atomic<bool>& stopRequested)>;

    explicit Thread(Body body);
    ~Thread(); // RequestStop, then Join
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    void Start();       // a second call does nothing, even after Join
    void RequestStop(); // sets the flag the body polls
    void Join();        // waits for the body to return; nothing when never started
    [[nodiscard]] bool IsStarted() const { return m_started; }

private:
    Body              m_body;
    std::atomic<bool> m_stopRequested{false};
    bool              m_started = false;
    std::thread       m_thread;
};

// A re-entrant lock, in place of a critical section.
class RecursiveLock {
public:
    void Lock() { m_mutex.lock(); }
    void Unlock() { m_mutex.unlock(); }
    [[nodiscard]] bool TryLock() { return m_mutex.try_lock(); }

private:
    std::recursive_mutex m_mutex;
};

class ScopedLock {
public:
    explicit ScopedLock(RecursiveLock& lock) : m_lock(lock) { m_lock.Lock(); }
    ~ScopedLock() { m_lock.Unlock(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    RecursiveLock& m_lock;
};

// A signal one thread waits on and another sets. Auto-reset events clear
// themselves when a wait returns; manual-reset events stay set until Reset.
class Event {
public:
    explicit Event(bool manualReset = false, bool initiallySet = false);
    void Set();
    void Reset();
    void Wait();
    // False when the time ran out before the event was set.
    [[nodiscard]] bool WaitFor(uint32_t milliseconds);

private:
    std::mutex              m_mutex;
    std::condition_variable m_changed;
    bool                    m_manualReset;
    bool                    m_set;
};

} // namespace platform
