#pragma once
#include "platform/SoundDevice.h"
#include "sound/cSoundDecoder.h"
#include <atomic>
#include <cstdint>

class cDirectSound;
class cResource;

// Volume 0 to 1 as DirectSound's attenuation: 1 - volume times -5000
// hundredths of a decibel, truncated, and silence below 3 %.
[[nodiscard]] int32_t ToDirectSoundVolume(float volume);

// One playing sound: a buffer of the pool used as a ring, refilled from the
// decoder with what has been played since the last pass. The ring always
// plays looping; a sound that ends fills it with silence until its last byte
// has been heard, and then stops.
//
// The state is read by the main thread and changed by the worker, so it is
// atomic; everything else the worker touches is changed only under the
// device's lock.
class cSoundChannel {
public:
    enum State : uint32_t { Created = 0, FadingIn = 1, Playing = 2, FadingOut = 4, Finished = 5 };
    static constexpr float kFadeSeconds = 1.5f;

    // Takes a buffer from the pool for the decoder's format; without one the
    // channel cannot play (HasBuffer false). id is what music is recognised
    // by; null for effects.
    cSoundChannel(cDirectSound& device, const void* id, cSoundDecoder* decoder);
    // Releases the resource kept with KeepResource. The buffer must have been
    // given back with ReleaseBuffer.
    ~cSoundChannel();
    cSoundChannel(const cSoundChannel&) = delete;
    cSoundChannel& operator=(const cSoundChannel&) = delete;

    [[nodiscard]] bool HasBuffer() const { return m_buffer != nullptr; }
    // Gives the buffer back to the pool, stopped.
    void ReleaseBuffer();
    // Holds a reference to the resource the decoder belongs to while the
    // channel exists, so that the decoder cannot be unloaded under it.
    void KeepResource(cResource* resource);

    // From the start: the ring filled at once, then played; with fade, a
    // looping channel fades in over kFadeSeconds.
    void Play(bool fade);
    // Back to the start of the data, stopped, the ring empty.
    void Rewind();
    void SetLooping(bool looping);
    // Stores the full volume and applies it at once.
    void SetVolume(float volume);
    void FadeOut();
    void Pause();
    // A channel that finished meanwhile (a fade that ended while paused) stays stopped.
    void Resume();
    // The worker's pass (and the first fill, with dt 0): fades and refill.
    void Update(float dt);
    // Ends the channel at once: state Finished, buffer stopped.
    void Finish();

    [[nodiscard]] State GetState() const { return static_cast<State>(m_state.load()); }
    [[nodiscard]] bool IsFinished() const { return GetState() == Finished; }
    [[nodiscard]] bool IsPlaying() const { return GetState() == Playing && IsBufferPlaying(); }
    [[nodiscard]] bool IsBufferPlaying() const;
    [[nodiscard]] bool IsPaused() const { return m_paused; }
    [[nodiscard]] const void* GetId() const { return m_id; }

private:
    void ApplyVolume(float volume);
    void Refill();
    // Zeroes room bytes of the ring from offset.
    void FillSilence(uint32_t offset, uint32_t room);

    cDirectSound& m_device;
    cSoundDecoder* m_decoder; // the resource's; not owned
    DecodeState m_decodeState;
    std::atomic<uint32_t> m_state{Created};
    platform::ISoundBuffer* m_buffer = nullptr; // the pool's
    const void* m_id;
    bool m_paused = false;
    std::atomic<float> m_volume{1.0f}; // set by the main thread, read by fades on the worker
    float m_fadeTimer = 0.0f;
    uint32_t m_bufferSize = 0;
    uint32_t m_bytesAhead = 0;       // decoded into the ring and not yet played
    uint32_t m_writePosition = 0;    // where the next refill starts
    uint32_t m_bytesPlayed = 0;      // since the ring was last filled whole
    cResource* m_resource = nullptr; // a reference held, see KeepResource
};
