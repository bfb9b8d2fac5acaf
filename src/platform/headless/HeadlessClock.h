#pragma once
#include <cstdint>

// The virtual clock behind the headless backend's tick, multimedia timer and
// performance counter; the test moves it through HeadlessControl.h.
namespace platform::headless {

[[nodiscard]] uint64_t VirtualMilliseconds();
[[nodiscard]] bool TimerCapsAvailable();
// Back to 0 ms, with the timer capabilities available.
void ResetClock();
// Forgets the timer periods begun (defined with the clocks).
void ResetRaisedTimerPeriods();

} // namespace platform::headless
