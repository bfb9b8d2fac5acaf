#pragma once
#include "core/Singletone.h"
#include "core/cTimer.h"
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

// The program's time base: raises the multimedia timer's resolution for the
// whole run, owns the stopwatches under reusable ids and measures, once per
// frame, the frame time that animations, effects and controls read.
class cTimerManager : public Singletone<cTimerManager> {
public:
    // Raises the timer resolution to the finest period the timer offers. The
    // frame stopwatch reads the multimedia timer then, and the
    // high-resolution counter only when the timer's capabilities cannot be read.
    cTimerManager();
    // Deletes every stopwatch and ends the raised resolution.
    ~cTimerManager() override;

    // Called once per frame, first thing in the frame update: the time since
    // the last call, limited to 0.001 .. 0.1 s. The first call measures from
    // construction.
    void UpdateFrameTime();
    // Seconds; 0 until the first UpdateFrameTime, then within 0.001 .. 0.1.
    [[nodiscard]] float GetFrameTime() const { return m_frameTime; }
    // Runs from the manager's construction; the edit box blinks its caret by it.
    [[nodiscard]] cTimer* GetFrameStopwatch() const { return m_frameTimer; }

    // A new stopwatch reading startSeconds now, owned by the manager. It takes
    // the id freed last, else a new one.
    cTimer* AddTimer(float startSeconds, bool highResolution);
    // Deletes the stopwatch and frees its id. Null or a stopwatch that is not
    // the manager's does nothing; the frame stopwatch is refused with a log entry.
    void RemoveTimer(cTimer* timer);
    // The stopwatch under that id; null at a free or unknown id.
    [[nodiscard]] cTimer* GetTimer(uint32_t id) const;

private:
    uint32_t m_timerPeriod = 0;                    // ms raised for the run; 0 when none was
    std::deque<uint32_t> m_freeIds;                // reused last-in first-out
    std::vector<uint32_t> m_activeIds;             // in order of creation
    std::vector<std::unique_ptr<cTimer>> m_timers; // indexed by id; null at a free id
    cTimer* m_frameTimer = nullptr;                // borrowed from m_timers
    float m_lastReading = 0.0f;                    // frame stopwatch at the last measurement
    float m_frameTime = 0.0f;
};
