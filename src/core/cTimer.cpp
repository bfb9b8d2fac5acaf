/*
 * Measures time by storing the clock reading that stands for zero and subtracting it from the
 * current one.
 */
#include "core/cTimer.h"
#include "platform/Clock.h"

cTimer::cTimer(float startSeconds, bool highResolution) : m_highResolution(highResolution) {
    // Needed before Reset, which multiplies startSeconds by it.
    if (m_highResolution) m_frequency = platform::QueryPerformanceFrequency();
    Reset(startSeconds);
}

void cTimer::Reset(float seconds) {
    if (m_highResolution) {
        // With 1000 counts per second, a counter at 5000 and seconds 2, the start becomes 3000, so
        // GetSeconds reads 2 at once.
        m_startCount = platform::QueryPerformanceCounter() -
                       static_cast<int64_t>(static_cast<double>(m_frequency) * static_cast<double>(seconds));
    } else {
        // Modulo 2^32, like the clock itself: a start before the clock's zero wraps.
        const auto offset = static_cast<int64_t>(static_cast<double>(seconds) * 1000.0);
        m_startMilliseconds = platform::TimeGetTime() - static_cast<uint32_t>(offset);
    }
}

float cTimer::GetSeconds() const {
    if (m_highResolution) {
        // Without a usable frequency the division has no meaning, so time stays at 0.
        if (m_frequency <= 0) return 0.0f;
        return static_cast<float>(static_cast<double>(platform::QueryPerformanceCounter() - m_startCount) /
                                  static_cast<double>(m_frequency));
    }
    const uint32_t elapsed = platform::TimeGetTime() - m_startMilliseconds;
    return static_cast<float>(static_cast<double>(elapsed) * 0.001);
}
