#pragma once
#include <cstdint>

// The three clocks the engine reads: the system tick, the multimedia timer and
// the high-resolution counter. On the headless backend all three are one
// virtual clock that only a test moves (headless/HeadlessControl.h).
namespace platform {

// Milliseconds since an arbitrary start; wraps at 2^32 like the Win32 tick.
[[nodiscard]] uint32_t GetTickCount();

struct TimerCaps {
    uint32_t periodMin = 0; // finest period the timer offers, milliseconds
    uint32_t periodMax = 0;
};

// False when the timer's capabilities cannot be read.
[[nodiscard]] bool TimeGetDevCaps(TimerCaps& caps);
// Raise and end a raised timer resolution; calls must pair with the same period.
// False for a period outside the capabilities, or an end without its begin.
bool TimeBeginPeriod(uint32_t periodMs);
bool TimeEndPeriod(uint32_t periodMs);
// The multimedia timer's millisecond time.
[[nodiscard]] uint32_t TimeGetTime();

[[nodiscard]] int64_t QueryPerformanceCounter();
[[nodiscard]] int64_t QueryPerformanceFrequency(); // counts per second

} // namespace platform
