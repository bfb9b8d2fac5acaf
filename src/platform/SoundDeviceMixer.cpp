/*
 * Mixes the playing secondary buffers into 16-bit stereo and carries out the DirectSound calls
 * that control them. A MixedSoundBuffer is registered with the shared SoundMixer from construction
 * to destruction; Mix has each registered buffer add its samples to a float sum and clamps the
 * total once at the end. One recursive mutex in the mixer guards the buffer list and the playback
 * state. A successful Lock keeps that mutex held until Unlock, so mixing waits in between and both
 * calls must come from the same thread.
 */
#include "platform/SoundDeviceMixer.h"
#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {
namespace {

// The primary buffer holds no data of the program's, but reports a size as
// DirectSound's does: a tenth of a second of the output.
constexpr uint32_t kPrimaryBytes = kOutputFormat.avgBytesPerSec / 10;
constexpr uint32_t kRateMin = 100;
constexpr uint32_t kRateMax = 200000;
// Positions count source frames with 16 fraction bits: 1.5 frames is 98304.
constexpr uint64_t kOne = uint64_t{1} << 16; // one frame in fixed point

// blockAlign has to agree with the other fields because it later serves as the stride between
// frames and as a divisor: 16-bit stereo needs 2 * 16 / 8 = 4. avgBytesPerSec is not checked.
bool IsPlayableFormat(const WaveFormat& format) {
    return format.formatTag == kWaveFormatPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 &&
           format.samplesPerSec >= kRateMin && format.samplesPerSec <= kRateMax;
}

float Sample(const uint8_t* at, uint16_t bits) {
    // 8-bit samples are unsigned around 128; scaled to the 16-bit range, 0 becomes -32768 and 255
    // becomes 32512.
    if (bits == 8) return static_cast<float>((static_cast<int32_t>(at[0]) - 128) * 256);
    // Little-endian, whatever the host.
    const auto value = static_cast<int16_t>(static_cast<uint16_t>(at[0] | (at[1] << 8)));
    return static_cast<float>(value);
}

} // namespace

// An amplitude factor is 10^(dB / 20), and volume is in hundredths of a decibel, hence the 2000:
// -2000 gives 0.1, -600 about 0.5. At kVolumeMin the formula would still give 0.00001, so that end
// is cut to true silence.
float VolumeToGain(int32_t volume) {
    if (volume <= kVolumeMin) return 0.0f;
    if (volume >= kVolumeMax) return 1.0f;
    return static_cast<float>(std::pow(10.0, static_cast<double>(volume) / 2000.0));
}

// ---- mixer ----

void SoundMixer::Mix(int16_t* out, uint32_t frames) {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_sum.assign(size_t{frames} * 2, 0.0f);
    for (MixedSoundBuffer* buffer : m_buffers)
        buffer->MixInto(m_sum.data(), frames);
    for (size_t i = 0; i < m_sum.size(); ++i) {
        // The sum of several loud buffers can leave the 16-bit range; clamping first keeps the
        // cast in range, so peaks flatten and do not wrap round.
        const float clamped = std::clamp(m_sum[i], -32768.0f, 32767.0f);
        out[i] = static_cast<int16_t>(std::lrint(clamped));
    }
}

void SoundMixer::Add(MixedSoundBuffer* buffer) {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_buffers.push_back(buffer);
}

void SoundMixer::Remove(MixedSoundBuffer* buffer) {
    const std::lock_guard<std::recursive_mutex> lock(m_mutex);
    std::erase(m_buffers, buffer);
}

// ---- buffer ----

MixedSoundBuffer::MixedSoundBuffer(std::shared_ptr<SoundMixer> mixer, uint32_t flags, uint32_t bytes,
                                   const WaveFormat& format)
    : m_mixer(std::move(mixer)), m_flags(flags), m_format(format), m_data(bytes, 0),
      m_step(uint64_t{format.samplesPerSec} * kOne / kOutputFormat.samplesPerSec) {
    // Registered last, once the members are initialised, because a mix on another thread may reach
    // this buffer at once. m_step is the source distance per output frame: 22050 Hz gives 22050 *
    // 65536 / 44100 = 32768, half a frame.
    m_mixer->Add(this);
}

MixedSoundBuffer::~MixedSoundBuffer() {
    // Remove waits for the mutex, so a mix running on another thread is done with m_data before
    // the members are destroyed.
    m_mixer->Remove(this);
}

uint32_t MixedSoundBuffer::PlayCursor() const {
    // Dropping the fraction puts the cursor on a whole frame: position 98304 with a blockAlign of
    // 4 gives byte 4.
    return static_cast<uint32_t>(m_position >> 16) * m_format.blockAlign;
}

HResult MixedSoundBuffer::GetCaps(SoundBufferCaps& caps) {
    caps.flags = m_flags;
    caps.bufferBytes = static_cast<uint32_t>(m_data.size());
    return ds::Ok;
}

HResult MixedSoundBuffer::GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) {
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    ++m_positionReads;
    const uint32_t cursor = IsPrimary() ? 0 : PlayCursor();
    if (playCursor != nullptr) *playCursor = cursor;
    if (writeCursor != nullptr) *writeCursor = cursor;
    return ds::Ok;
}

HResult MixedSoundBuffer::GetFormat(WaveFormat& format) {
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    format = m_format;
    return ds::Ok;
}

HResult MixedSoundBuffer::GetStatus(uint32_t& status) {
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    status = 0;
    if (m_playing) status |= dsbstatus::Playing;
    if (m_playing && m_looping) status |= dsbstatus::Looping;
    return ds::Ok;
}

HResult MixedSoundBuffer::GetVolume(int32_t& volume) {
    if ((m_flags & dsbcaps::CtrlVolume) == 0) return dserr::ControlUnavail;
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    volume = m_volume;
    return ds::Ok;
}

HResult MixedSoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                               uint32_t* bytes2, uint32_t flags) {
    if (IsPrimary()) return dserr::PrioLevelNeeded;
    if (part1 == nullptr || bytes1 == nullptr) return dserr::InvalidParam;
    m_mixer->BeforeLock();
    // Locked by hand, not with a guard, because success returns with the mutex held. A second Lock
    // from the same thread gets through the recursive mutex and meets the m_locked check; another
    // thread waits here.
    m_mixer->Mutex().lock();
    const auto size = static_cast<uint32_t>(m_data.size());
    if ((flags & dsblock::FromWriteCursor) != 0) offset = PlayCursor();
    if ((flags & dsblock::EntireBuffer) != 0) bytes = size;
    HResult result = ds::Ok;
    if (m_locked)
        result = dserr::InvalidCall;
    else if (offset >= size || bytes == 0 || bytes > size)
        result = dserr::InvalidParam;
    else if (bytes > size - offset && (part2 == nullptr || bytes2 == nullptr))
        result = dserr::InvalidParam; // a region that wraps needs both parts
    if (SoundFailed(result)) {
        m_mixer->Mutex().unlock();
        return result;
    }
    // The offset is below size by now, so the subtraction cannot underflow. In a 1000-byte ring,
    // offset 900 with 300 bytes gives a first part of 100 and a second of 200 from the start.
    const uint32_t first = std::min(bytes, size - offset);
    *part1 = m_data.data() + offset;
    *bytes1 = first;
    if (part2 != nullptr) *part2 = bytes > first ? m_data.data() : nullptr;
    if (bytes2 != nullptr) *bytes2 = bytes - first;
    m_locked = true;
    m_lockedPart1 = *part1;
    m_lockedPart2 = part2 != nullptr ? *part2 : nullptr;
    return ds::Ok; // the mixer stays locked until Unlock
}

HResult MixedSoundBuffer::Unlock(void* part1, uint32_t /*bytes1*/, void* part2, uint32_t /*bytes2*/) {
    // On the locking thread this is a second hold on the recursive mutex: the explicit unlock
    // below gives back the one from Lock, and the guard its own on return.
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    if (!m_locked) return dserr::InvalidCall;
    const bool matches = part1 == m_lockedPart1 && (part2 == nullptr || part2 == m_lockedPart2);
    // The region is given up even when the pointers do not match; otherwise the mixer would stay
    // blocked after InvalidParam.
    m_locked = false;
    m_lockedPart1 = m_lockedPart2 = nullptr;
    ++m_unlocks;
    m_mixer->Mutex().unlock(); // the hold Lock took
    return matches ? ds::Ok : dserr::InvalidParam;
}

HResult MixedSoundBuffer::Play(uint32_t flags) {
    if (IsPrimary() && (flags & dsbplay::Looping) == 0) return dserr::InvalidParam;
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    // The position is left alone, so a stopped buffer resumes where it was, and a call on a
    // playing buffer changes only its looping mode.
    m_playing = true;
    m_looping = (flags & dsbplay::Looping) != 0;
    return ds::Ok;
}

HResult MixedSoundBuffer::SetCurrentPosition(uint32_t offset) {
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    if (offset >= m_data.size()) return dserr::InvalidParam;
    // With 4-byte frames, offset 10 becomes frame 2 and reads back as byte 8; the fraction
    // restarts at 0.
    m_position = uint64_t{offset / m_format.blockAlign} * kOne;
    return ds::Ok;
}

HResult MixedSoundBuffer::SetFormat(const WaveFormat& format) {
    if (!IsPrimary()) return dserr::InvalidCall;
    if (!IsPlayableFormat(format)) return dserr::BadFormat;
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    m_format = format; // the output keeps its own format; the primary buffer only reports this one
    return ds::Ok;
}

HResult MixedSoundBuffer::SetVolume(int32_t volume) {
    if ((m_flags & dsbcaps::CtrlVolume) == 0) return dserr::ControlUnavail;
    if (volume < kVolumeMin || volume > kVolumeMax) return dserr::InvalidParam;
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    m_volume = volume;
    // Kept beside the volume so that mixing only multiplies and needs no pow.
    m_gain = VolumeToGain(volume);
    return ds::Ok;
}

HResult MixedSoundBuffer::Stop() {
    const std::lock_guard<std::recursive_mutex> lock(m_mixer->Mutex());
    m_playing = false;
    return ds::Ok;
}

// Runs under the mutex that Mix holds. Resamples by repeating or skipping source frames, without
// interpolation: at a step of 32768 each frame is used twice.
void MixedSoundBuffer::MixInto(float* sum, uint32_t frames) {
    if (!m_playing || IsPrimary() || m_data.empty()) return;
    const uint64_t end = uint64_t{FrameCount()} * kOne;
    if (end == 0) return;
    const uint16_t bits = m_format.bitsPerSample;
    const uint32_t sampleBytes = bits / 8u;
    const bool stereo = m_format.channels == 2;
    for (uint32_t i = 0; i < frames; ++i) {
        const uint8_t* frame = m_data.data() + (m_position >> 16) * m_format.blockAlign;
        const float left = Sample(frame, bits);
        const float right = stereo ? Sample(frame + sampleBytes, bits) : left;
        sum[2 * i] += left * m_gain;
        sum[2 * i + 1] += right * m_gain;
        m_position += m_step;
        if (m_position >= end) {
            if (!m_looping) {
                m_playing = false;
                m_position = 0;
                return;
            }
            // A step can pass the end by more than a whole ring: one frame at 200000 Hz advances
            // about 4.5 frames at a time, so a single subtraction would not do. The remainder
            // keeps the fraction, so the loop stays in time.
            m_position %= end;
        }
    }
}

// ---- device ----

HResult MixedDirectSound::SetCooperativeLevel(WindowHandle window, uint32_t level) {
    if (window == nullptr || level < dsscl::Normal || level > dsscl::WritePrimary) return dserr::InvalidParam;
    m_window = window;
    m_level = level;
    return ds::Ok;
}

HResult MixedDirectSound::CreateSoundBuffer(const SoundBufferDesc& desc,
                                            std::shared_ptr<ISoundBuffer>& buffer) {
    buffer.reset();
    if ((desc.flags & dsbcaps::PrimaryBuffer) != 0) {
        if (desc.bufferBytes != 0 || desc.format != nullptr) return dserr::InvalidParam;
        // Made on the first request and shared afterwards; the flags of later requests are not
        // applied.
        if (!m_primary) {
            const HResult allowed = AllowBuffer();
            if (SoundFailed(allowed)) return allowed;
            m_primary = std::make_shared<MixedSoundBuffer>(m_mixer, desc.flags, kPrimaryBytes, kOutputFormat);
        }
        buffer = m_primary;
        return ds::Ok;
    }
    // Checked before the size is rounded, as the division below needs a blockAlign that is not
    // zero.
    if (desc.format == nullptr || !IsPlayableFormat(*desc.format)) return dserr::BadFormat;
    if (desc.bufferBytes < kBufferSizeMin || desc.bufferBytes > kBufferSizeMax) return dserr::InvalidParam;
    const HResult allowed = AllowBuffer();
    if (SoundFailed(allowed)) return allowed;
    // Whole frames only, as DirectSound rounds a ring's size.
    const uint32_t bytes = desc.bufferBytes / desc.format->blockAlign * desc.format->blockAlign;
    if (bytes == 0) return dserr::InvalidParam;
    // The buffer shares ownership of the mixer, so its mutex remains valid if the buffer outlives
    // this device.
    buffer = std::make_shared<MixedSoundBuffer>(m_mixer, desc.flags, bytes, *desc.format);
    return ds::Ok;
}

} // namespace platform
