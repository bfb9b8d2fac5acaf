#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessControl.h"
#include <atomic>

namespace platform::headless {
namespace {
// A worker thread under test may read the clock while the test moves it.
std::atomic<uint64_t> g_milliseconds{0};
std::atomic<bool> g_capsAvailable{true};
} // namespace

uint64_t VirtualMilliseconds() {
    return g_milliseconds.load();
}
bool TimerCapsAvailable() {
    return g_capsAvailable.load();
}

void ResetClock() {
    g_milliseconds.store(0);
    g_capsAvailable.store(true);
}

void AdvanceClock(uint32_t milliseconds) {
    g_milliseconds.fetch_add(milliseconds);
}
void SetTimerCapsAvailable(bool available) {
    g_capsAvailable.store(available);
}

} // namespace platform::headless
