#pragma once
#include "platform/Window.h"
#include <cstdint>
#include <memory>

// Sound output in the shape of DirectSound as the sound system uses it: the
// device at a cooperative level with the application window, the primary
// buffer, and secondary buffers that play as rings. A secondary buffer is
// written through Lock and Unlock (the region can wrap round the ring's end,
// so it comes in two parts), played once or looping, stopped, and read back
// for its status and play cursor. The device mixes every playing secondary
// buffer at its own volume into one 44100 Hz, 16-bit stereo output. Results
// are the DirectSound values.
namespace platform {

using HResult = int32_t;

namespace ds {
constexpr HResult Ok = 0;
} // namespace ds

namespace dserr {
// Facility 0x878, the DirectSound facility.
[[nodiscard]] constexpr HResult Make(uint32_t code) {
    return static_cast<HResult>(0x88780000u | code);
}

constexpr HResult Generic = static_cast<HResult>(0x80004005u);      // E_FAIL
constexpr HResult InvalidParam = static_cast<HResult>(0x80070057u); // E_INVALIDARG
constexpr HResult OutOfMemory = static_cast<HResult>(0x8007000Eu);  // E_OUTOFMEMORY
constexpr HResult Unsupported = static_cast<HResult>(0x80004001u);  // E_NOTIMPL
constexpr HResult Allocated = Make(10);
constexpr HResult ControlUnavail = Make(30);
constexpr HResult InvalidCall = Make(50);
constexpr HResult PrioLevelNeeded = Make(70);
constexpr HResult BadFormat = Make(100);
constexpr HResult NoDriver = Make(120);
constexpr HResult BufferLost = Make(150);
} // namespace dserr

[[nodiscard]] constexpr bool SoundFailed(HResult result) {
    return result < 0;
}

// Cooperative levels.
namespace dsscl {
constexpr uint32_t Normal = 1;
constexpr uint32_t Priority = 2;
constexpr uint32_t Exclusive = 3;
constexpr uint32_t WritePrimary = 4;
} // namespace dsscl

// Buffer capability flags.
namespace dsbcaps {
constexpr uint32_t PrimaryBuffer = 0x00000001;
constexpr uint32_t Static = 0x00000002;
constexpr uint32_t LocHardware = 0x00000004;
constexpr uint32_t LocSoftware = 0x00000008;
constexpr uint32_t CtrlFrequency = 0x00000020;
constexpr uint32_t CtrlPan = 0x00000040;
constexpr uint32_t CtrlVolume = 0x00000080;
constexpr uint32_t StickyFocus = 0x00004000;
constexpr uint32_t GlobalFocus = 0x00008000;
constexpr uint32_t GetCurrentPosition2 = 0x00010000;
} // namespace dsbcaps

namespace dsbplay {
constexpr uint32_t Looping = 0x1;
} // namespace dsbplay

namespace dsbstatus {
constexpr uint32_t Playing = 0x1;
constexpr uint32_t BufferLost = 0x2;
constexpr uint32_t Looping = 0x4;
} // namespace dsbstatus

namespace dsblock {
constexpr uint32_t FromWriteCursor = 0x1;
constexpr uint32_t EntireBuffer = 0x2;
} // namespace dsblock

// Volumes in hundredths of a decibel of attenuation.
constexpr int32_t kVolumeMin = -10000; // silence
constexpr int32_t kVolumeMax = 0;      // the data as it is

constexpr uint32_t kBufferSizeMin = 4;
constexpr uint32_t kBufferSizeMax = 0x0FFFFFFF;

constexpr uint16_t kWaveFormatPcm = 1;

// WAVEFORMATEX without its trailing extra bytes.
struct WaveFormat {
    uint16_t formatTag = kWaveFormatPcm;
    uint16_t channels = 2;
    uint32_t samplesPerSec = 44100;
    uint32_t avgBytesPerSec = 176400;
    uint16_t blockAlign = 4;
    uint16_t bitsPerSample = 16;
    uint16_t extraSize = 0;

    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// The rate, sample size and channel count every output of the device has.
constexpr WaveFormat kOutputFormat{};

struct SoundBufferDesc {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;           // 0 for the primary buffer
    const WaveFormat* format = nullptr; // null for the primary buffer
};

struct SoundBufferCaps {
    uint32_t flags = 0;
    uint32_t bufferBytes = 0;
};

class ISoundBuffer {
public:
    virtual ~ISoundBuffer() = default;

    virtual HResult GetCaps(SoundBufferCaps& caps) = 0;
    // Byte offsets in the ring; either pointer may be null. The play cursor
    // moves as the device consumes the buffer; the write cursor is the first
    // byte that is safe to write, which here is the play cursor itself.
    virtual HResult GetCurrentPosition(uint32_t* playCursor, uint32_t* writeCursor) = 0;
    virtual HResult GetFormat(WaveFormat& format) = 0;
    // dsbstatus flags.
    virtual HResult GetStatus(uint32_t& status) = 0;
    // ControlUnavail without dsbcaps::CtrlVolume.
    virtual HResult GetVolume(int32_t& volume) = 0;
    // The region of bytes from offset, wrapping at the ring's end: the first
    // part up to the end, the second from the start (null, 0 when it does not
    // wrap). The device does not mix while a region is locked; the thread that
    // locked must unlock. InvalidParam for an offset outside the ring, a count
    // of 0 or more than the ring; InvalidCall while already locked;
    // PrioLevelNeeded for the primary buffer.
    virtual HResult Lock(uint32_t offset, uint32_t bytes, void** part1, uint32_t* bytes1, void** part2,
                         uint32_t* bytes2, uint32_t flags) = 0;
    // Plays from the play cursor; once to the ring's end, or round and round
    // with dsbplay::Looping. A buffer that plays once stops at the end with
    // its cursor back at 0. The primary buffer must be played looping.
    virtual HResult Play(uint32_t flags) = 0;
    // InvalidParam for an offset outside the ring; rounded down to a whole frame.
    virtual HResult SetCurrentPosition(uint32_t offset) = 0;
    // Only the primary buffer takes a format; a secondary buffer keeps the
    // one it was created with and answers InvalidCall.
    virtual HResult SetFormat(const WaveFormat& format) = 0;
    // kVolumeMin to kVolumeMax; ControlUnavail without dsbcaps::CtrlVolume.
    virtual HResult SetVolume(int32_t volume) = 0;
    // Keeps the play cursor, so Play continues from there.
    virtual HResult Stop() = 0;
    // Gives back a region from Lock; the counts say how much was written.
    virtual HResult Unlock(void* part1, uint32_t bytes1, void* part2, uint32_t bytes2) = 0;
};

class IDirectSound {
public:
    virtual ~IDirectSound() = default;

    // InvalidParam without a window or for an unknown level.
    virtual HResult SetCooperativeLevel(WindowHandle window, uint32_t level) = 0;
    // The primary buffer (dsbcaps::PrimaryBuffer, no size, no format; always
    // the same one) or a secondary buffer of PCM data, 8 or 16 bits, one or two
    // channels, zeroed. BadFormat for other data, InvalidParam for a size out of
    // range. Buffers may outlive the device; they then play no more.
    virtual HResult CreateSoundBuffer(const SoundBufferDesc& desc, std::shared_ptr<ISoundBuffer>& buffer) = 0;
};

// DirectSound on the default device of the selected backend; NoDriver when
// the backend has no sound output.
HResult DirectSoundCreate(std::unique_ptr<IDirectSound>& sound);

} // namespace platform
