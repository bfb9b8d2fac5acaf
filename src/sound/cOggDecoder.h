#pragma once
#include "sound/cSoundDecoder.h"
#include <atomic>
#include <cstdint>
#include <memory>

class cStream;

// Ogg Vorbis through vorbisfile, over the stream by our own callbacks.
// Decodes to signed 16-bit little-endian PCM with the file's own channel
// count and rate.
class cOggDecoder : public cSoundDecoder {
public:
    // The factory: a decoder when vorbisfile opens the stream; otherwise
    // null and the stream kept.
    static std::unique_ptr<cSoundDecoder> Create(std::unique_ptr<cStream>& stream);

    explicit cOggDecoder(std::unique_ptr<cStream> stream);
    ~cOggDecoder() override;

    [[nodiscard]] bool IsBusy() const override { return m_busy.load(); }
    [[nodiscard]] float GetDuration() override;
    [[nodiscard]] float GetTime() override;
    [[nodiscard]] uint32_t GetLength() override;
    [[nodiscard]] const platform::WaveFormat& GetFormat() const override { return m_format; }
    void ResetState(DecodeState& state) override;
    void SeekBytes(uint32_t offset) override;
    uint32_t Read(DecodeState& state, void* destination, uint32_t count) override;

private:
    struct Vorbis; // keeps vorbisfile's header inside this module

    std::unique_ptr<cStream> m_stream;
    std::unique_ptr<Vorbis> m_vorbis;
    std::atomic<bool> m_busy{false};
    platform::WaveFormat m_format;
};
