/*
 * A sound device whose output is mixed when a test asks for it, built on the shared mixer classes.
 * Creating a device makes it the current one, and pulling sound or reading records goes through
 * that device's mixer. The backend's own mutex guards the armed failures, the lock hook and the
 * current device; it is not recursive, so it is released before a device is constructed, a hook
 * runs or a buffer is queried.
 */
#include "platform/headless/HeadlessSound.h"
#include "platform/SoundDeviceMixer.h"
#include <mutex>
#include <optional>

namespace platform::headless {
namespace {

class HeadlessDirectSound;

struct SoundState {
    std::mutex mutex;
    std::optional<HResult> failDevice;
    HResult failBuffersResult = ds::Ok;
    int failBuffers = 0;
    std::shared_ptr<std::function<void()>> lockHook; // copied out before it runs
    HeadlessDirectSound* current = nullptr;          // the device made last, while it exists
};

// Never destroyed, so that a device released at process exit can still leave it.
SoundState& State() {
    static auto* state = new SoundState;
    return *state;
}

// The hook runs with the mutex released, because it may itself call functions here that take it,
// such as SetSoundLockHook. The shared pointer keeps the function alive even if the hook replaces
// or resets itself while running.
void RunLockHook() {
    std::shared_ptr<std::function<void()>> hook;
    {
        const std::lock_guard<std::mutex> lock(State().mutex);
        hook = State().lockHook;
    }
    if (hook && *hook) (*hook)();
}

class HeadlessDirectSound final : public MixedDirectSound {
public:
    HeadlessDirectSound() : MixedDirectSound(std::make_shared<SoundMixer>(&RunLockHook)) {
        const std::lock_guard<std::mutex> lock(State().mutex);
        State().current = this;
    }
    ~HeadlessDirectSound() override {
        const std::lock_guard<std::mutex> lock(State().mutex);
        // An older device that goes after a newer one was made must not clear the newer one. With
        // A made, then B, releasing A leaves B current; releasing B leaves none, and A does not
        // become current again.
        if (State().current == this) State().current = nullptr;
    }
    HeadlessDirectSound(const HeadlessDirectSound&) = delete;
    HeadlessDirectSound& operator=(const HeadlessDirectSound&) = delete;

protected:
    // Uses up one armed failure per refused buffer: after a count of 2, two buffers are refused
    // and the third is allowed. A count of zero or less refuses nothing.
    HResult AllowBuffer() override {
        const std::lock_guard<std::mutex> lock(State().mutex);
        if (State().failBuffers <= 0) return ds::Ok;
        --State().failBuffers;
        return State().failBuffersResult;
    }
};

// The mixer of the current device, or null; the device itself may go at any
// moment after this returns, its mixer stays alive while held.
std::shared_ptr<SoundMixer> CurrentMixer() {
    const std::lock_guard<std::mutex> lock(State().mutex);
    return State().current != nullptr ? State().current->Mixer() : nullptr;
}

} // namespace

HResult CreateDirectSound(std::unique_ptr<IDirectSound>& sound) {
    {
        const std::lock_guard<std::mutex> lock(State().mutex);
        if (State().failDevice) {
            const HResult result = *State().failDevice;
            State().failDevice.reset();
            return result;
        }
    }
    // The lock above has ended by now; the device's constructor takes the same mutex and would
    // deadlock if it were still held.
    sound = std::make_unique<HeadlessDirectSound>();
    return ds::Ok;
}

std::vector<int16_t> PullSound(uint32_t frames) {
    // Each frame holds a left and a right sample, so 441 frames give 882 values. The count is
    // widened before doubling so that a large one cannot wrap in 32 bits. The zeros are the
    // silence returned when there is no device.
    std::vector<int16_t> out(size_t{frames} * 2, 0);
    if (const auto mixer = CurrentMixer()) mixer->Mix(out.data(), frames);
    return out;
}

std::vector<SoundBufferRecord> SoundBuffers() {
    std::vector<SoundBufferRecord> records;
    const auto mixer = CurrentMixer();
    if (!mixer) return records;
    // Held for the whole loop so that the buffer list cannot change under it. The mutex is
    // recursive, so a getter that takes it again on this thread does not block.
    const std::lock_guard<std::recursive_mutex> lock(mixer->Mutex());
    for (MixedSoundBuffer* buffer : mixer->Buffers()) {
        // The primary buffer is reported by SoundDevice instead.
        if (buffer->IsPrimary()) continue;
        SoundBufferRecord record;
        SoundBufferCaps caps;
        buffer->GetCaps(caps);
        record.flags = caps.flags;
        record.bytes = caps.bufferBytes;
        buffer->GetFormat(record.format);
        uint32_t status = 0;
        buffer->GetStatus(status);
        record.playing = (status & dsbstatus::Playing) != 0;
        record.looping = (status & dsbstatus::Looping) != 0;
        buffer->GetVolume(record.volume); // stays at the maximum without the volume control
        record.playCursor = buffer->PlayCursor();
        record.writes = buffer->UnlockCount();
        record.positionReads = buffer->PositionReads();
        records.push_back(record);
    }
    return records;
}

SoundDeviceRecord SoundDevice() {
    SoundDeviceRecord record;
    std::shared_ptr<ISoundBuffer> primary;
    {
        const std::lock_guard<std::mutex> lock(State().mutex);
        const HeadlessDirectSound* device = State().current;
        if (device == nullptr) return record;
        record.exists = true;
        record.window = device->CooperativeWindow();
        record.cooperativeLevel = device->CooperativeLevel();
        // The shared pointer keeps the primary buffer alive for the queries below, even if the
        // device is released once the lock ends.
        primary = device->Primary();
    }
    // Asked outside the backend's lock: a buffer's lock is never taken inside it.
    if (primary) {
        uint32_t status = 0;
        primary->GetStatus(status);
        record.primaryPlaying = (status & dsbstatus::Playing) != 0;
        record.primaryLooping = (status & dsbstatus::Looping) != 0;
    }
    return record;
}

void FailNextSoundDevice(HResult result) {
    const std::lock_guard<std::mutex> lock(State().mutex);
    State().failDevice = result;
}

void FailSoundBuffers(HResult result, int count) {
    const std::lock_guard<std::mutex> lock(State().mutex);
    State().failBuffersResult = result;
    State().failBuffers = count;
}

void SetSoundLockHook(std::function<void()> hook) {
    auto shared = std::make_shared<std::function<void()>>(std::move(hook));
    const std::lock_guard<std::mutex> lock(State().mutex);
    State().lockHook = std::move(shared);
}

// The current device stays registered, so its output can still be pulled and its records read
// after a reset.
void ResetSound() {
    const std::lock_guard<std::mutex> lock(State().mutex);
    State().failDevice.reset();
    State().failBuffers = 0;
    State().failBuffersResult = ds::Ok;
    State().lockHook.reset();
}

} // namespace platform::headless
