/*
 * Builds input for the sound tests, computes the samples they expect and watches the headless
 * device. Signal makes samples, Wav or EncodeOgg turns them into file bytes, and WriteData or
 * MemoryStream hands those to the code under test; Pull and ReadSamples bring samples back for
 * comparison with AtVolume or DecodeOgg. A worker thread refills and stops buffers at its own
 * pace, so its effects are waited for with Eventually or WorkerPasses.
 */
#include "SoundTestSupport.h"
#include "OggVorbis.h"
#include "core/cMemoryStream.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

Bytes& Bytes::U16(uint16_t value) {
    m_bytes.push_back(static_cast<char>(value & 0xFF));
    m_bytes.push_back(static_cast<char>(value >> 8));
    return *this;
}

// Shifting fixes the byte order whatever the host uses: 176400, or 0x0002B110, is stored as 10 B1
// 02 00.
Bytes& Bytes::U32(uint32_t value) {
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return *this;
}

Bytes& Bytes::PcmSamples(const Samples& samples) {
    for (int16_t sample : samples)
        U16(static_cast<uint16_t>(sample));
    return *this;
}

std::string Wav(const Samples& samples) {
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36, plus the samples. Four stereo frames are 16 data bytes, so the size is
    // 52.
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    return Bytes()
        .Id("RIFF")
        .U32(36 + dataBytes)
        .Id("WAVE")
        .Id("fmt ")
        .U32(16)
        .U16(1)      // PCM
        .U16(2)      // channels
        .U32(44100)  // samples per second
        .U32(176400) // bytes per second
        .U16(4)      // block align
        .U16(16)     // bits per sample
        .Id("data")
        .U32(dataBytes)
        .PcmSamples(samples)
        .Get();
}

// The request is in bytes, the result in samples, cut to what the decoder delivered. The count
// must be even, or the decoder is offered one byte more than the vector holds.
Samples ReadSamples(cSoundDecoder& decoder, DecodeState& state, uint32_t bytes) {
    Samples out(bytes / 2);
    const uint32_t got = decoder.Read(state, out.data(), bytes);
    out.resize(got / 2);
    return out;
}

// Values run from -20000 to 19999 and the seed shifts where the sequence starts. With seed 1 the
// first three samples are 4729, 12648 and -19433, so a shifted or swapped sample shows up in a
// comparison.
Samples Signal(uint32_t frames, int seed) {
    Samples samples(size_t{frames} * 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(
            static_cast<int>((i * 7919 + static_cast<size_t>(seed) * 104729) % 40000) - 20000);
    return samples;
}

// 2000 hundredths are 20 dB, a factor of ten: at -2000 a sample of 1000 becomes 100. From -10000
// down the result is true silence, not a gain of 0.00001.
Samples AtVolume(const Samples& samples, int32_t volume) {
    const float gain = volume <= -10000 ? 0.0f : static_cast<float>(std::pow(10.0, volume / 2000.0));
    Samples out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        out[i] = static_cast<int16_t>(std::lrint(static_cast<float>(samples[i]) * gain));
    return out;
}

std::string EncodeOgg(const Samples& samples) {
    return EncodeOggVorbis(samples, 44100, 0.5f).value();
}

namespace {

// Borrows the string, which must outlive the decoding. Reading and seeking keep position within 0
// and the size, so the subtraction in MemoryRead cannot wrap.
struct MemoryFile {
    const std::string* bytes;
    size_t position = 0;
};

size_t MemoryRead(void* target, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    const size_t bytes = std::min(size * count, file->bytes->size() - file->position);
    std::memcpy(target, file->bytes->data() + file->position, bytes);
    file->position += bytes;
    return bytes;
}

// A target outside the data is clamped and still reported as success: in 100 bytes, -30 from the
// end gives 70, and +30 from the end stays at 100.
int MemorySeek(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    const auto size = static_cast<ogg_int64_t>(file->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(file->position);
    if (whence == SEEK_END) base = size;
    const ogg_int64_t target = std::clamp<ogg_int64_t>(base + offset, 0, size);
    file->position = static_cast<size_t>(target);
    return 0;
}

long MemoryTell(void* source) {
    return static_cast<long>(static_cast<MemoryFile*>(source)->position);
}

} // namespace

Samples DecodeOgg(const std::string& bytes) {
    MemoryFile file{&bytes};
    OggVorbis_File vorbis;
    const ov_callbacks callbacks{&MemoryRead, &MemorySeek, nullptr, &MemoryTell};
    Samples out;
    if (ov_open_callbacks(&file, &vorbis, nullptr, 0, callbacks) < 0) return out;
    char buffer[4096];
    int bitstream = 0;
    long got = 0;
    // The arguments ask for little-endian, 16-bit, signed samples. One call may return less than
    // the buffer holds, so it is repeated until 0 at the end or a negative error; after an error
    // the samples decoded so far are returned.
    while ((got = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &bitstream)) > 0) {
        const size_t first = out.size();
        out.resize(first + static_cast<size_t>(got) / 2);
        std::memcpy(out.data() + first, buffer, static_cast<size_t>(got));
    }
    ov_clear(&vorbis);
    return out;
}

std::unique_ptr<cMemoryStream> MemoryStream(const std::string& bytes) {
    auto stream = std::make_unique<cMemoryStream>();
    stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    stream->Seek(0, cStream::SeekBegin);
    return stream;
}

// Multiplying before dividing keeps the frame count exact for steps of 10 ms: 10 ms are 441
// frames, 100 ms are 4410.
Samples Pull(uint32_t milliseconds) {
    return platform::headless::PullSound(milliseconds * 441 / 10);
}

std::vector<platform::headless::SoundBufferRecord> PlayingBuffers() {
    std::vector<platform::headless::SoundBufferRecord> playing;
    for (const auto& buffer : platform::headless::SoundBuffers())
        if (buffer.playing) playing.push_back(buffer);
    return playing;
}

uint32_t WritesOfPlaying() {
    const auto playing = PlayingBuffers();
    return playing.empty() ? 0 : playing.front().writes;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // One last look after the deadline, since the condition may have come true during the final
    // sleep.
    return condition();
}

namespace {

uint32_t PositionReads() {
    uint32_t reads = 0;
    for (const auto& buffer : platform::headless::SoundBuffers())
        reads += buffer.positionReads;
    return reads;
}

} // namespace

bool WorkerPasses(uint32_t passes) {
    // A pass that read the clock before now may be reading cursors still, so
    // one more pass than asked is waited for.
    const uint32_t start = PositionReads();
    return Eventually([&] { return PositionReads() >= start + passes + 1; });
}

void Frame() {
    cSoundSystem::Instance()->Update(0.016f);
    cSoundManager::Instance()->Update();
}

void SoundTest::SetUp() {
    HeadlessTest::SetUp();
    // The process id keeps test programs running side by side apart, the counter the tests within
    // one. A folder left behind under a reused id is cleared first.
    static int counter = 0;
    m_root = std::filesystem::temp_directory_path() /
             ("sound_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::remove_all(m_root);
    std::filesystem::create_directories(m_root / "data");
    m_previous = GetWorkingDirectory();
    SetWorkingDirectory(m_root.string());
}

void SoundTest::TearDown() {
    HeadlessTest::TearDown(); // the worker ends and the packs close before the folder goes
    SetWorkingDirectory(m_previous);
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void SoundTest::WriteData(const std::string& relative, const std::string& bytes) const {
    const auto path = m_root / "data" / relative;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

void SoundTest::Mount() {
    cSoundSystem::Instance();
    cResourceManager::Instance()->GetPack("data");
}
