#pragma once
#include "platform/SoundDevice.h"
#include <cstdint>
#include <memory>

class cStream;

// One channel's place in a decoder. Every read starts from the state's own
// position, so several channels can play one decoder at once.
struct DecodeState {
    bool endReached = false;
    bool looping = false;
    uint64_t position = 0; // a byte offset for WAV, a PCM frame number for Ogg Vorbis
};

// Turns a sound's stored bytes into PCM, piece by piece. Decoders deliver
// the PCM in the format the file has; nothing is resampled or remixed.
class cSoundDecoder {
public:
    cSoundDecoder() = default;
    cSoundDecoder(const cSoundDecoder&) = delete;
    cSoundDecoder& operator=(const cSoundDecoder&) = delete;
    virtual ~cSoundDecoder() = default;

    // True while a read is in progress.
    [[nodiscard]] virtual bool IsBusy() const { return false; }
    // Seconds of sound.
    [[nodiscard]] virtual float GetDuration() = 0;
    // Seconds from the start of the data to the decoder's last read position.
    [[nodiscard]] virtual float GetTime() = 0;
    // Bytes of decoded PCM.
    [[nodiscard]] virtual uint32_t GetLength() = 0;
    [[nodiscard]] virtual const platform::WaveFormat& GetFormat() const = 0;
    // End not reached, position at the start of the data.
    virtual void ResetState(DecodeState& state) = 0;
    // Moves the decoder's stream to offset from its start.
    virtual void SeekBytes(uint32_t offset) = 0;
    // Writes up to count bytes of PCM from the state's position into
    // destination and moves the state on; returns the bytes written. A
    // looping state wraps to the start of the data; a state that is not
    // looping, or data that yields nothing even from its start, ends with
    // endReached set.
    virtual uint32_t Read(DecodeState& state, void* destination, uint32_t count) = 0;
};

// Given the stream of a sound, positioned where its data begins: a decoder
// that has taken the stream over, or null with the stream left to the caller
// (its position may have moved).
using DecoderFactory = std::unique_ptr<cSoundDecoder> (*)(std::unique_ptr<cStream>& stream);

// Appends a factory to the one process-wide list, unless it is there already.
void AddDecoderFactory(DecoderFactory factory);
// Tries the factories in the order they were added, each from the stream's
// starting position. Null, with the stream deleted, when none accepts it.
[[nodiscard]] std::unique_ptr<cSoundDecoder> CreateDecoder(std::unique_ptr<cStream> stream);
