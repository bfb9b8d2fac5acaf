#pragma once
#include "core/cSubStream.h"
#include "sound/cSoundDecoder.h"
#include <cstdint>
#include <memory>
#include <vector>

class cStream;

// RIFF WAVE: the "fmt " chunk gives the format, the "data" chunk the PCM,
// read straight from the stream. Chunks are searched word by word from the
// form type on, so they are expected on 4-byte boundaries, as common tools
// write them.
class cWavDecoder : public cSoundDecoder {
public:
    // The factory: a decoder when the stream holds RIFF WAVE with a readable
    // "fmt " chunk of at least 16 bytes; otherwise null and the stream kept.
    static std::unique_ptr<cSoundDecoder> Create(std::unique_ptr<cStream>& stream);

    // Reads the layout from the stream's position on; Create has checked it.
    explicit cWavDecoder(std::unique_ptr<cStream> stream);

    [[nodiscard]] float GetDuration() override;
    [[nodiscard]] float GetTime() override;
    // The data chunk's size, or what of it the file really holds.
    [[nodiscard]] uint32_t GetLength() override { return m_dataLength; }
    [[nodiscard]] const platform::WaveFormat& GetFormat() const override { return m_format; }
    void ResetState(DecodeState& state) override;
    void SeekBytes(uint32_t offset) override;
    uint32_t Read(DecodeState& state, void* destination, uint32_t count) override;

    // The format bytes after the first 16 of the "fmt " chunk, as the file has them.
    [[nodiscard]] const std::vector<uint8_t>& GetExtraFormat() const { return m_extraFormat; }

private:
    [[nodiscard]] uint32_t DataEnd() const { return m_dataStart + m_dataLength; }

    std::unique_ptr<cStream> m_stream;
    cSubStream m_window; // from where the file starts to the stream's end
    platform::WaveFormat m_format;
    std::vector<uint8_t> m_extraFormat;
    uint32_t m_dataStart = 0;  // offset of the sample data in the window
    uint32_t m_dataLength = 0; // bytes of sample data
};
