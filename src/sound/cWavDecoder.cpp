#include "sound/cWavDecoder.h"
#include "core/cStream.h"
#include <algorithm>
#include <array>
#include <cstring>

namespace {

struct Chunk {
    uint32_t size = 0;
    uint32_t content = 0; // offset of the content in the stream
};

bool ReadId(cStream& stream, std::array<char, 4>& id) {
    return stream.Read(id.data(), 4) == 4;
}

bool IsId(const std::array<char, 4>& id, const char* text) {
    return std::memcmp(id.data(), text, 4) == 0;
}

// Steps 4 bytes at a time from the form type until the id is read; then its
// size and the offset of its content.
bool FindChunk(cStream& stream, uint32_t formType, const char* id, Chunk& chunk) {
    stream.Seek(static_cast<int32_t>(formType), cStream::SeekBegin);
    std::array<char, 4> word{};
    while (ReadId(stream, word)) {
        if (!IsId(word, id)) continue;
        if (!ReadU32(stream, chunk.size)) return false;
        chunk.content = stream.GetPosition();
        return true;
    }
    return false;
}

struct WavLayout {
    platform::WaveFormat format;
    uint16_t extraCount = 0;
    uint32_t formType = 0; // offset of "WAVE"
};

// The RIFF header and the "fmt " chunk, read from the stream's position on.
bool ReadLayout(cStream& stream, WavLayout& layout) {
    std::array<char, 4> id{};
    uint32_t riffSize = 0;
    if (!ReadId(stream, id) || !IsId(id, "RIFF") || !ReadU32(stream, riffSize)) return false;
    layout.formType = stream.GetPosition();
    if (!ReadId(stream, id) || !IsId(id, "WAVE")) return false;

    Chunk fmt;
    if (!FindChunk(stream, layout.formType, "fmt ", fmt) || fmt.size < 16) return false;
    stream.Seek(static_cast<int32_t>(fmt.content), cStream::SeekBegin);
    platform::WaveFormat& format = layout.format;
    uint32_t rate = 0, bytesPerSecond = 0;
    if (!ReadU16(stream, format.formatTag) || !ReadU16(stream, format.channels) || !ReadU32(stream, rate) ||
        !ReadU32(stream, bytesPerSecond) || !ReadU16(stream, format.blockAlign) ||
        !ReadU16(stream, format.bitsPerSample))
        return false;
    format.samplesPerSec = rate;
    format.avgBytesPerSec = bytesPerSecond;
    layout.extraCount = 0;
    if (format.formatTag != platform::kWaveFormatPcm && !ReadU16(stream, layout.extraCount)) return false;
    format.extraSize = layout.extraCount;
    return true;
}

} // namespace

std::unique_ptr<cSoundDecoder> cWavDecoder::Create(std::unique_ptr<cStream>& stream) {
    const uint32_t start = stream->GetPosition();
    WavLayout layout;
    const bool recognised = ReadLayout(*stream, layout);
    stream->Seek(static_cast<int32_t>(start), cStream::SeekBegin);
    if (!recognised) return nullptr;
    return std::make_unique<cWavDecoder>(std::move(stream));
}

cWavDecoder::cWavDecoder(std::unique_ptr<cStream> stream)
    : m_stream(std::move(stream)),
      m_window(m_stream.get(), m_stream->GetPosition(), m_stream->GetSize() - m_stream->GetPosition()) {
    WavLayout layout;
    if (!ReadLayout(m_window, layout)) return; // Create checked the layout; nothing to play otherwise
    m_format = layout.format;
    m_extraFormat.resize(layout.extraCount);
    if (layout.extraCount > 0) {
        const uint32_t got = m_window.Read(m_extraFormat.data(), layout.extraCount);
        m_extraFormat.resize(got);
    }
    Chunk data;
    if (FindChunk(m_window, layout.formType, "data", data)) {
        m_dataStart = data.content;
        // A data chunk that claims more than the file holds ends where the file does.
        m_dataLength = std::min(data.size, m_window.GetSize() - data.content);
    } else {
        m_dataStart = m_window.GetSize(); // no sample data: every read ends at once
    }
    m_window.Seek(static_cast<int32_t>(m_dataStart), cStream::SeekBegin);
}

float cWavDecoder::GetDuration() {
    const uint32_t perSecond = uint32_t{m_format.blockAlign} * m_format.samplesPerSec;
    return perSecond == 0 ? 0.0f : static_cast<float>(m_dataLength) / static_cast<float>(perSecond);
}

float cWavDecoder::GetTime() {
    const uint32_t perSecond = uint32_t{m_format.blockAlign} * m_format.samplesPerSec;
    const uint32_t position = m_window.GetPosition();
    if (perSecond == 0 || position < m_dataStart) return 0.0f;
    return static_cast<float>(position - m_dataStart) / static_cast<float>(perSecond);
}

void cWavDecoder::ResetState(DecodeState& state) {
    state.endReached = false;
    state.position = m_dataStart;
}

void cWavDecoder::SeekBytes(uint32_t offset) {
    m_stream->Seek(static_cast<int32_t>(offset), cStream::SeekBegin);
}

uint32_t cWavDecoder::Read(DecodeState& state, void* destination, uint32_t count) {
    auto* out = static_cast<uint8_t*>(destination);
    uint64_t position = std::clamp<uint64_t>(state.position, m_dataStart, DataEnd());
    m_window.Seek(static_cast<int32_t>(position), cStream::SeekBegin);
    uint32_t total = 0;
    bool ended = false;
    bool sinceRewind = false; // a rewind happened in this read and gave no byte yet
    while (count != 0) {
        const auto available = static_cast<uint32_t>(DataEnd() - position);
        const uint32_t wanted = std::min(count, available);
        const uint32_t got = wanted != 0 ? m_window.Read(out, wanted) : 0;
        out += got;
        total += got;
        count -= got;
        position += got;
        if (got > 0) sinceRewind = false;
        if (count == 0) break;
        // Fewer bytes than asked: the end of the data, or a stream that ended early.
        if (!state.looping || sinceRewind) {
            // Data that yields nothing from its very start would otherwise be
            // rewound for ever, under the sound lock.
            ended = true;
            break;
        }
        ResetState(state);
        position = m_dataStart;
        m_window.Seek(static_cast<int32_t>(position), cStream::SeekBegin);
        sinceRewind = true;
    }
    state.position = position;
    state.endReached = ended || (!state.looping && position == DataEnd());
    return total;
}
