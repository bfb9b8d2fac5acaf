#pragma once
#include "platform/SoundDevice.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Only the sound backends include this header.
namespace platform {

class MixedSoundBuffer;

// What both backends share: the buffers with their rings, cursors and
// volumes, and the mixing of the playing ones into the output. A backend
// decides only when the output is pulled: SDL's audio callback, or a test.
class SoundMixer {
public:
    // beforeLock runs at the start of every Lock of a secondary buffer, on the
    // locking thread and before the mixer's lock is taken; null for none.
    explicit SoundMixer(std::function<void()> beforeLock = {}) : m_beforeLock(std::move(beforeLock)) {}

    // Mixes frames of kOutputFormat (two samples each) into out, replacing what
    // it held, and moves the play cursors of the buffers by what they gave.
    void Mix(int16_t* out, uint32_t frames);

    // Held while the mix runs and from a buffer's Lock to its Unlock.
    [[nodiscard]] std::recursive_mutex& Mutex() { return m_mutex; }
    // The live buffers, in creation order; call with Mutex() held.
    [[nodiscard]] const std::vector<MixedSoundBuffer*>& Buffers() const { return m_buffers; }

private:
    friend class MixedSoundBuffer;
    void Add(MixedSoundBuffer* buffer);
    void Remove(MixedSoundBuffer* buffer);
    void BeforeLock() const {
        if (m_beforeLock) m_beforeLock();
    }

    std::recursive_mutex m_mutex;
    std::vector<MixedSoundBuffer*> m_buffers; // borrowed: each leaves in its destructor
    std::vector<float> m_sum;                 // the mix before it is clamped
    std::function<void()> m_beforeLock;
};

class MixedSoundBuffer final : public ISoundBuffer {
public:
    MixedSoundBuffer(std::shared_ptr<SoundMixer> mixer, uint32_t flags, uint32_t bytes,
                     const WaveFormat& format);
    ~MixedSoundBuffer() override;
    MixedSoundBuffer(const MixedSoundBuffer&) = delete;
    MixedSoundBuffer& operator=(const MixedSoundBuffer&) = delete;

    HResult GetCaps(SoundBufferCaps& caps) override;
    HResult GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) override;
    HResult GetFormat(WaveFormat& format) override;
    HResult GetStatus(uint32_t& status) override;
    HResult GetVolume(int32_t& volume) override;
    HResult Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                 uint32_t* bytes2, uint32_t flags) override;
    HResult Play(uint32_t flags) override;
    HResult SetCurrentPosition(uint32_t offset) override;
    HResult SetFormat(const WaveFormat& format) override;
    HResult SetVolume(int32_t volume) override;
    HResult Stop() override;
    HResult Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) override;

    [[nodiscard]] bool IsPrimary() const { return (m_flags & dsbcaps::PrimaryBuffer) != 0; }
    // For the headless backend's records; call with the mixer's lock held.
    // How many regions were given back with Unlock, how often the cursors
    // were asked for, and the play cursor without counting that.
    [[nodiscard]] uint32_t UnlockCount() const { return m_unlocks; }
    [[nodiscard]] uint32_t PositionReads() const { return m_positionReads; }
    [[nodiscard]] uint32_t PlayCursor() const;

private:
    friend class SoundMixer;
    // Adds this buffer's frames to sum (two floats a frame); mixer lock held.
    void MixInto(float* sum, uint32_t frames);
    [[nodiscard]] uint32_t FrameCount() const {
        return static_cast<uint32_t>(m_data.size()) / m_format.blockAlign;
    }

    std::shared_ptr<SoundMixer> m_mixer;
    const uint32_t m_flags;
    WaveFormat m_format;
    std::vector<uint8_t> m_data;
    uint64_t m_position = 0; // in frames of the buffer, 16 bits of fraction
    uint64_t m_step;         // source frames per output frame, 16 bits of fraction
    bool m_playing = false;
    bool m_looping = false;
    int32_t m_volume = kVolumeMax;
    float m_gain = 1.0f;
    bool m_locked = false;
    void* m_lockedPart1 = nullptr;
    void* m_lockedPart2 = nullptr;
    uint32_t m_unlocks = 0;
    uint32_t m_positionReads = 0;
};

// DirectSound over a mixer: cooperative level and buffer creation.
class MixedDirectSound : public IDirectSound {
public:
    explicit MixedDirectSound(std::shared_ptr<SoundMixer> mixer) : m_mixer(std::move(mixer)) {}

    HResult SetCooperativeLevel(WindowHandle window, uint32_t level) override;
    HResult CreateSoundBuffer(const SoundBufferDesc& desc, std::shared_ptr<ISoundBuffer>& buffer) override;

    [[nodiscard]] const std::shared_ptr<SoundMixer>& Mixer() const { return m_mixer; }
    [[nodiscard]] WindowHandle CooperativeWindow() const { return m_window; }
    [[nodiscard]] uint32_t CooperativeLevel() const { return m_level; }
    // Null until the primary buffer is asked for.
    [[nodiscard]] const std::shared_ptr<ISoundBuffer>& Primary() const { return m_primary; }

protected:
    // A backend's veto of a buffer that would be valid: ds::Ok to make it.
    virtual HResult AllowBuffer() { return ds::Ok; }

private:
    std::shared_ptr<SoundMixer> m_mixer;
    std::shared_ptr<ISoundBuffer> m_primary;
    WindowHandle m_window = nullptr;
    uint32_t m_level = 0;
};

// The attenuation in hundredths of a decibel as a factor on the samples.
[[nodiscard]] float VolumeToGain(int32_t volume);

} // namespace platform
