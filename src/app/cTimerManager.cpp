/*
 * Keeps stopwatches in a vector indexed by id and derives a clamped frame time from one of them.
 * AddTimer and RemoveTimer keep m_timers, m_freeIds and m_activeIds in step: an id is either
 * active or free, and the vector does not shrink, so ids stay valid indexes.
 */
#include "app/cTimerManager.h"
#include "core/cLog.h"
#include "platform/Clock.h"
#include <algorithm>

namespace {
constexpr float kMinFrameTime = 0.001f;
constexpr float kMaxFrameTime = 0.1f;
} // namespace

cTimerManager::cTimerManager() {
    platform::TimerCaps caps;
    if (platform::TimeGetDevCaps(caps)) {
        m_timerPeriod = caps.periodMin;
        platform::TimeBeginPeriod(m_timerPeriod);
    }
    // Must follow the capability query, whose outcome selects the clock.
    m_frameTimer = AddTimer(0.0f, m_timerPeriod == 0);
}

cTimerManager::~cTimerManager() {
    m_frameTimer = nullptr;
    m_freeIds.clear();
    m_timers.clear();
    m_activeIds.clear();
    if (m_timerPeriod != 0) platform::TimeEndPeriod(m_timerPeriod);
}

cTimer* cTimerManager::AddTimer(float startSeconds, bool highResolution) {
    auto timer = std::make_unique<cTimer>(startSeconds, highResolution);
    uint32_t id = static_cast<uint32_t>(m_timers.size());
    // With ids 0 to 2 in use, removing 1 and then 2 makes the next timers take 2, then 1; after
    // that the id is 3, the vector's size, and a slot is appended.
    if (!m_freeIds.empty()) {
        id = m_freeIds.back();
        m_freeIds.pop_back();
    }
    m_activeIds.push_back(id);
    if (id == m_timers.size()) m_timers.emplace_back();
    m_timers[id] = std::move(timer);
    return m_timers[id].get();
}

void cTimerManager::RemoveTimer(cTimer* timer) {
    if (timer == nullptr) return;
    if (timer == m_frameTimer) {
        // Every frame reads it; only the destructor deletes it.
        LOG_ERROR("The frame stopwatch cannot be removed");
        return;
    }
    const auto active = std::find_if(m_activeIds.begin(), m_activeIds.end(),
                                     [&](uint32_t id) { return m_timers[id].get() == timer; });
    if (active == m_activeIds.end()) return;
    const uint32_t id = *active;
    m_timers[id].reset();
    m_freeIds.push_back(id);
    m_activeIds.erase(active);
}

cTimer* cTimerManager::GetTimer(uint32_t id) const {
    return id < m_timers.size() ? m_timers[id].get() : nullptr;
}

void cTimerManager::UpdateFrameTime() {
    const float raw = m_frameTimer->GetSeconds() - m_lastReading;
    m_lastReading = m_frameTimer->GetSeconds();
    // The reading is stored unclamped, so a 2 s stall yields one 0.1 s frame and no backlog.
    m_frameTime = std::min(std::max(raw, kMinFrameTime), kMaxFrameTime);
}
