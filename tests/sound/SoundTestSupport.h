#pragma once
#include "core/Directory.h"
#include "platform/headless/HeadlessSound.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include "support/HeadlessTest.h"
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class cMemoryStream;

using Samples = std::vector<int16_t>;
using SoundRef = ResourceHandle<cSoundResource>;

// Bytes laid out by hand, field by field, little-endian.
class Bytes {
public:
    Bytes& U16(uint16_t value);
    Bytes& U32(uint32_t value);
    Bytes& Id(const char (&id)[5]) { return Raw(std::string(id, 4)); }
    Bytes& Raw(const std::string& bytes) {
        m_bytes += bytes;
        return *this;
    }
    Bytes& PcmSamples(const Samples& samples);
    [[nodiscard]] uint32_t Size() const { return static_cast<uint32_t>(m_bytes.size()); }
    [[nodiscard]] const std::string& Get() const { return m_bytes; }

private:
    std::string m_bytes;
};

// A RIFF WAVE file as the format describes it: "RIFF", size, "WAVE", then a
// "fmt " chunk of 16 bytes and a "data" chunk, 44100 Hz, 16-bit stereo.
[[nodiscard]] std::string Wav(const Samples& samples);
// A recognisable stereo signal of that many frames, no two neighbours alike.
[[nodiscard]] Samples Signal(uint32_t frames, int seed = 1);
// The samples as the device plays them at a volume in hundredths of a decibel.
[[nodiscard]] Samples AtVolume(const Samples& samples, int32_t volume);
// Ogg Vorbis of the stereo samples at 44100 Hz, through libvorbisenc.
[[nodiscard]] std::string EncodeOgg(const Samples& samples);
// What vorbisfile itself decodes from the bytes, as 16-bit samples.
[[nodiscard]] Samples DecodeOgg(const std::string& bytes);
[[nodiscard]] std::unique_ptr<cMemoryStream> MemoryStream(const std::string& bytes);

// What one Read of the decoder gives for a request of that many bytes.
[[nodiscard]] Samples ReadSamples(cSoundDecoder& decoder, DecodeState& state, uint32_t bytes);

// Samples from the 44100 Hz output, for that many milliseconds.
[[nodiscard]] Samples Pull(uint32_t milliseconds);
// The headless buffers whose sound plays.
[[nodiscard]] std::vector<platform::headless::SoundBufferRecord> PlayingBuffers();
// The writes into the first playing buffer; 0 when none plays.
[[nodiscard]] uint32_t WritesOfPlaying();
// Waits until the worker has made that many whole passes from now on; some
// channel must be in a state that refills (created, playing, fading).
[[nodiscard]] bool WorkerPasses(uint32_t passes = 2);
// Polls the condition, as a frame loop would, until it holds or 5 s passed.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
// One frame of the sound system and the game's sound table.
void Frame();

// A headless test in a fresh working folder that holds the pack "data".
class SoundTest : public HeadlessTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the pack "data", making its folders.
    void WriteData(const std::string& relative, const std::string& bytes) const;
    // The sound system, then the pack as it is on disk.
    void Mount();
    [[nodiscard]] const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::string m_previous;
};
