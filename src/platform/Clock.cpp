/*
 * Every time query picks its source at the moment of the call: the virtual millisecond count on
 * the headless backend, the steady clock otherwise. The tick and the multimedia time are the same
 * 64-bit milliseconds cut to 32 bits, while the counter reports nanoseconds. Begun timer periods
 * only enter a mutex-guarded list shared by the begin, end and headless functions; no clock
 * reading depends on it.
 */
#include "platform/Clock.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessControl.h"
#include <algorithm>
#include <chrono>
#include <mutex>
#include <vector>

namespace platform {
namespace {

constexpr TimerCaps kTimerCaps{1, 1000000};
constexpr int64_t kCounterFrequency = 1000000000; // the counter counts nanoseconds

bool Headless() {
    return CurrentBackend() == Backend::Headless;
}

// The steady clock's epoch is the boot on Linux, like the Win32 tick's.
uint64_t SteadyMilliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

uint64_t Milliseconds() {
    return Headless() ? headless::VirtualMilliseconds() : SteadyMilliseconds();
}

// The periods begun and not yet ended, so that an unpaired end is refused.
struct RaisedPeriods {
    std::mutex mutex;
    std::vector<uint32_t> periods;
};

RaisedPeriods& Raised() {
    static RaisedPeriods* raised =
        new RaisedPeriods; // outlives every static destructor that may end a period
    return *raised;
}

} // namespace

uint32_t GetTickCount() {
    return static_cast<uint32_t>(Milliseconds());
}

bool TimeGetDevCaps(TimerCaps& caps) {
    if (Headless() && !headless::TimerCapsAvailable()) return false;
    caps = kTimerCaps;
    return true;
}

bool TimeBeginPeriod(uint32_t periodMs) {
    TimerCaps caps;
    // Both ends of the range are accepted, so 1 passes and 0 is refused.
    if (!TimeGetDevCaps(caps) || periodMs < caps.periodMin || periodMs > caps.periodMax) return false;
    RaisedPeriods& raised = Raised();
    const std::lock_guard<std::mutex> lock(raised.mutex);
    raised.periods.push_back(periodMs);
    return true;
}

bool TimeEndPeriod(uint32_t periodMs) {
    RaisedPeriods& raised = Raised();
    const std::lock_guard<std::mutex> lock(raised.mutex);
    const auto found = std::find(raised.periods.rbegin(), raised.periods.rend(), periodMs);
    if (found == raised.periods.rend()) return false;
    // base() points one past the element its reverse iterator denotes, hence the extra step. With
    // {1, 5, 1}, ending 1 finds the last entry, erases index 2 and leaves {1, 5}.
    raised.periods.erase(std::next(found).base());
    return true;
}

uint32_t TimeGetTime() {
    return static_cast<uint32_t>(Milliseconds());
}

int64_t QueryPerformanceCounter() {
    // One virtual millisecond is 1000000 counts, so 5 ms read as 5000000.
    if (Headless()) return static_cast<int64_t>(headless::VirtualMilliseconds()) * (kCounterFrequency / 1000);
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int64_t QueryPerformanceFrequency() {
    return kCounterFrequency;
}

namespace headless {

std::vector<uint32_t> RaisedTimerPeriods() {
    RaisedPeriods& raised = Raised();
    const std::lock_guard<std::mutex> lock(raised.mutex);
    // The copy is made while the lock is still held, so later begins and ends don't alter the
    // caller's list.
    return raised.periods;
}

void ResetRaisedTimerPeriods() {
    RaisedPeriods& raised = Raised();
    const std::lock_guard<std::mutex> lock(raised.mutex);
    raised.periods.clear();
}

} // namespace headless
} // namespace platform
