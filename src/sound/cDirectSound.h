#pragma once
#include "core/cDelegate.h"
#include "core/cThread.h"
#include "platform/SoundDevice.h"
#include "platform/Thread.h"
#include "platform/Window.h"
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The sound device as the sound system holds it: DirectSound at priority
// level, the primary buffer playing, a fixed pool of secondary buffers, the
// worker thread and the re-entrant lock that guards the channels.
class cDirectSound : public cThread {
public:
    static constexpr uint32_t kBufferCount = 50;
    static constexpr uint32_t kBufferBytes = 529200; // three seconds of 44100 Hz 16-bit stereo

    // Without a device (no sound output) the pool stays empty and nothing
    // plays; the rest of the program runs on.
    explicit cDirectSound(platform::WindowHandle window);
    ~cDirectSound() override; // StopWorker, then the buffers

    // Run calls the body when one is set.
    void SetThreadBody(const DelegatePtr<cDirectSound*>& body) { m_body = body; }
    // Ends the worker: a flag it sees at its next wait, which it is woken
    // from, then the join. Never cuts it off while it holds the lock.
    void StopWorker();
    // The worker's wait between passes; false once it is to end.
    [[nodiscard]] bool Sleep(uint32_t milliseconds);

    // A free buffer, rewound, searched round-robin from the one after the
    // buffer taken last; null when all are in use.
    [[nodiscard]] platform::ISoundBuffer* TakeBuffer(const platform::WaveFormat& format);
    // Stops the buffer and puts it back into the pool.
    void ReturnBuffer(platform::ISoundBuffer* buffer);

    [[nodiscard]] platform::RecursiveLock& GetLock() { return m_lock; }

protected:
    void Run() override;

private:
    std::unique_ptr<platform::IDirectSound> m_sound;
    std::shared_ptr<platform::ISoundBuffer> m_primary;
    std::vector<std::shared_ptr<platform::ISoundBuffer>> m_buffers; // creation order
    uint32_t m_index = 0;                                           // the pool entry taken last
    std::vector<platform::ISoundBuffer*> m_pool;                    // null where a buffer is in use
    DelegatePtr<cDirectSound*> m_body;
    platform::RecursiveLock m_lock;
    std::atomic<bool> m_quit{false};
    platform::Event m_wake;
};
