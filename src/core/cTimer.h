#pragma once
#include <cstdint>

// A stopwatch reading float seconds, from the high-resolution counter or from
// the multimedia timer's milliseconds. The millisecond clock is read as an
// unsigned difference, so its wrap after 49.7 days is harmless.
class cTimer {
public:
    // Reads startSeconds now.
    explicit cTimer(float startSeconds = 0.0f, bool highResolution = false);
    virtual ~cTimer() = default;

    // Sets the clock so that it reads seconds now.
    void Reset(float seconds);
    [[nodiscard]] float GetSeconds() const;

private:
    bool m_highResolution;
    int64_t m_frequency = 0;  // counts per second, high resolution only
    int64_t m_startCount = 0; // counter value at time 0
    uint32_t m_startMilliseconds = 0;
};
