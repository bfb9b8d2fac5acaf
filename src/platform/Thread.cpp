#include "platform/Thread.h"
#include "platform/Crash.h"
#include "platform/System.h"
#include <chrono>
#include <system_error>
#include <utility>

namespace platform {

Thread::Thread(Body body) : m_body(std::move(body)) {}

Thread::~Thread() {
    RequestStop();
    Join();
    if (m_thread.joinable()) m_thread.detach(); // destroyed by its own body: nothing left to wait for
}

void Thread::Start() {
    if (m_started) return;
    m_started = true;
    if (!m_body) return;
    try {
        m_thread = std::thread([this] {
            const CrashSignalStack crashStack; // so that a stack overflow on this thread is reported too
            m_body(m_stopRequested);
        });
    } catch (const std::system_error& failure) {
        // The owner's later calls find no thread and do nothing.
        OutputDebugString(std::string("Thread could not be created: ") + failure.what());
    }
}

void Thread::RequestStop() {
    m_stopRequested.store(true);
}

void Thread::Join() {
    // A body that joins its own thread would wait for itself.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id()) m_thread.join();
}

Event::Event(bool manualReset, bool initiallySet) : m_manualReset(manualReset), m_set(initiallySet) {}

void Event::Set() {
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_set = true;
    }
    // An auto-reset event lets one waiter through; a manual one all of them.
    if (m_manualReset)
        m_changed.notify_all();
    else
        m_changed.notify_one();
}

void Event::Reset() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_set = false;
}

void Event::Wait() {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_set; });
    if (!m_manualReset) m_set = false;
}

bool Event::WaitFor(uint32_t milliseconds) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // No time to wait: the flag alone answers. A timed wait costs a system
    // call even when its time is 0, and the input manager asks every frame.
    if (milliseconds == 0) return std::exchange(m_set, m_manualReset && m_set);
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_set; }))
        return false;
    if (!m_manualReset) m_set = false;
    return true;
}

} // namespace platform
