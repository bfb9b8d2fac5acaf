#pragma once
#include "platform/SoundDevice.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The headless sound device: nothing is heard and nothing moves by itself.
// A test pulls the output as an audio device would, which moves the play
// cursors of the playing buffers by what they gave, and reads back what the
// program made of the device and its buffers.
namespace platform::headless {

// The backend behind DirectSoundCreate.
HResult CreateDirectSound(std::unique_ptr<IDirectSound>& sound);

// Mixes that many frames (two samples each, 44100 Hz, 16 bits) out of the
// device made last; silence when it no longer exists.
[[nodiscard]] std::vector<int16_t> PullSound(uint32_t frames);

struct SoundBufferRecord {
    uint32_t flags = 0;
    uint32_t bytes = 0;
    WaveFormat format;
    bool playing = false;
    bool looping = false;
    int32_t volume = kVolumeMax;
    uint32_t playCursor = 0;
    uint32_t writes = 0;        // regions locked and given back since the buffer was made
    uint32_t positionReads = 0; // GetCurrentPosition calls since the buffer was made
};
// The secondary buffers of the device made last that still exist, in the
// order they were created.
[[nodiscard]] std::vector<SoundBufferRecord> SoundBuffers();

struct SoundDeviceRecord {
    bool exists = false; // the device made last still exists
    WindowHandle window = nullptr;
    uint32_t cooperativeLevel = 0;
    bool primaryPlaying = false;
    bool primaryLooping = false;
};
[[nodiscard]] SoundDeviceRecord SoundDevice();

// The next DirectSoundCreate fails with result.
void FailNextSoundDevice(HResult result);
// The next count buffers that would be made fail with result instead.
void FailSoundBuffers(HResult result, int count);
// Runs at the start of every Lock of a secondary buffer, on the thread that
// locks, before the device stops mixing for the lock; empty for none.
void SetSoundLockHook(std::function<void()> hook);

// No failure pending, no hook. A device that still exists stays valid.
void ResetSound();

} // namespace platform::headless
