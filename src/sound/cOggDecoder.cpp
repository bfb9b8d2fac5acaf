#include "sound/cOggDecoder.h"
#include "core/cLog.h"
#include "core/cStream.h"
#include "platform/ArithmeticFault.h"
#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
#include <thread>
#include <vorbis/vorbisfile.h>

namespace {

size_t ReadCallback(void* buffer, size_t size, size_t count, void* source) {
    const size_t bytes = std::min<size_t>(size * count, std::numeric_limits<uint32_t>::max());
    return static_cast<cStream*>(source)->Read(buffer, static_cast<uint32_t>(bytes));
}

// vorbisfile reads -1 as failure and anything else as success.
int SeekCallback(void* source, ogg_int64_t offset, int whence) {
    auto* stream = static_cast<cStream*>(source);
    uint32_t origin = cStream::SeekBegin;
    switch (whence) {
    case SEEK_SET:
        origin = cStream::SeekBegin;
        break;
    case SEEK_CUR:
        origin = cStream::SeekCurrent;
        break;
    case SEEK_END:
        origin = cStream::SeekEnd;
        break;
    default:
        return -1;
    }
    if (offset < INT32_MIN || offset > INT32_MAX) return -1;
    stream->Seek(static_cast<int32_t>(offset), origin);
    return 0;
}

// The decoder owns the stream; vorbisfile must not close it.
int CloseCallback(void* /*source*/) {
    return 0;
}

long TellCallback(void* source) {
    return static_cast<long>(static_cast<cStream*>(source)->GetPosition());
}

constexpr ov_callbacks kCallbacks{&ReadCallback, &SeekCallback, &CloseCallback, &TellCallback};

// libvorbis (1.3.7) divides by a codebook's dimension in its residue decoder
// without checking it, and a damaged setup header can make that 0: the
// division then faults inside ov_read or a seek, which decodes too. Both run
// under the guard, and the first fault ends the sound's decoding for good.
struct DecodeCall {
    OggVorbis_File* file = nullptr;
    char* out = nullptr;
    int wanted = 0;
    ogg_int64_t seekTo = -1; // a seek when not negative, else a read
    long got = 0;
};

void RunDecodeCall(void* context) {
    auto& call = *static_cast<DecodeCall*>(context);
    if (call.seekTo >= 0) {
        call.got = ov_pcm_seek(call.file, call.seekTo);
        return;
    }
    int bitstream = 0;
    call.got = ov_read(call.file, call.out, call.wanted, 0, 2, 1, &bitstream);
}

} // namespace

struct cOggDecoder::Vorbis {
    OggVorbis_File file{};
    bool open = false;
    bool faulted = false; // libvorbis failed on the data; nothing more is decoded

    // The call's result; false (and faulted) once libvorbis has faulted.
    bool Decode(DecodeCall& call) {
        if (faulted) return false;
        call.file = &file;
        if (platform::CallCatchingArithmeticFault(&RunDecodeCall, &call)) return true;
        faulted = true;
        LOG_ERROR("Ogg Vorbis sound: the decoder failed on damaged data; the sound ends here");
        return false;
    }
    void Seek(ogg_int64_t position) {
        DecodeCall call;
        call.seekTo = position;
        (void)Decode(call);
    }
};

std::unique_ptr<cSoundDecoder> cOggDecoder::Create(std::unique_ptr<cStream>& stream) {
    const uint32_t start = stream->GetPosition();
    OggVorbis_File trial{};
    // A failed open has cleared the state itself.
    if (ov_open_callbacks(stream.get(), &trial, nullptr, 0, kCallbacks) < 0) return nullptr;
    ov_clear(&trial);
    stream->Seek(static_cast<int32_t>(start), cStream::SeekBegin);
    return std::make_unique<cOggDecoder>(std::move(stream));
}

cOggDecoder::cOggDecoder(std::unique_ptr<cStream> stream)
    : m_stream(std::move(stream)), m_vorbis(std::make_unique<Vorbis>()) {
    m_vorbis->open = ov_open_callbacks(m_stream.get(), &m_vorbis->file, nullptr, 0, kCallbacks) >= 0;
    if (!m_vorbis->open) return; // Create opened it before; nothing to play otherwise
    const vorbis_info* info = ov_info(&m_vorbis->file, -1);
    if (info == nullptr) return;
    m_format.formatTag = platform::kWaveFormatPcm;
    m_format.channels = static_cast<uint16_t>(std::clamp(info->channels, 0, 0xFFFF / 2));
    m_format.samplesPerSec = static_cast<uint32_t>(std::max(info->rate, 0L));
    m_format.bitsPerSample = 16;
    m_format.blockAlign = static_cast<uint16_t>(m_format.channels * 2);
    m_format.avgBytesPerSec = m_format.blockAlign * m_format.samplesPerSec;
    m_format.extraSize = 0;
}

cOggDecoder::~cOggDecoder() {
    if (m_vorbis->open) ov_clear(&m_vorbis->file);
}

float cOggDecoder::GetDuration() {
    if (!m_vorbis->open) return 0.0f;
    return static_cast<float>(std::max(ov_time_total(&m_vorbis->file, -1), 0.0));
}

float cOggDecoder::GetTime() {
    if (!m_vorbis->open) return 0.0f;
    return static_cast<float>(std::max(ov_time_tell(&m_vorbis->file), 0.0));
}

uint32_t cOggDecoder::GetLength() {
    if (!m_vorbis->open) return 0;
    const ogg_int64_t frames = ov_pcm_total(&m_vorbis->file, -1); // negative when unknown
    if (frames <= 0) return 0;
    const uint64_t bytes = static_cast<uint64_t>(frames) * m_format.blockAlign;
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, std::numeric_limits<uint32_t>::max()));
}

void cOggDecoder::ResetState(DecodeState& state) {
    state.endReached = false;
    state.position = 0;
}

void cOggDecoder::SeekBytes(uint32_t offset) {
    m_stream->Seek(static_cast<int32_t>(offset), cStream::SeekBegin);
}

uint32_t cOggDecoder::Read(DecodeState& state, void* destination, uint32_t count) {
    bool expected = false;
    while (!m_busy.compare_exchange_weak(expected, true)) {
        expected = false;
        std::this_thread::yield();
    }
    uint32_t total = 0;
    if (!m_vorbis->open) {
        state.endReached = true;
        m_busy.store(false);
        return 0;
    }
    OggVorbis_File* file = &m_vorbis->file;
    // Sequential reads of one channel are already in place; a seek would
    // only decode the same page again.
    const auto position = static_cast<ogg_int64_t>(std::min<uint64_t>(state.position, INT64_MAX));
    if (ov_pcm_tell(file) != position) m_vorbis->Seek(position);
    auto* out = static_cast<char*>(destination);
    bool sinceRewind = false; // a rewind happened in this read and gave no byte yet
    while (count != 0 && !state.endReached) {
        DecodeCall call;
        call.out = out;
        call.wanted = static_cast<int>(std::min<uint32_t>(count, INT_MAX));
        if (!m_vorbis->Decode(call)) {
            state.endReached = true;
            break;
        }
        const long got = call.got;
        if (got > 0) {
            const auto bytes = static_cast<uint32_t>(got);
            out += bytes;
            total += bytes;
            count -= bytes;
            sinceRewind = false;
            continue;
        }
        // The end, or data that cannot be decoded: both end the pass through the data.
        if (!state.looping || sinceRewind) {
            // A looping sound whose data yields nothing from its start ends
            // rather than being rewound for ever under the sound lock.
            state.endReached = true;
            break;
        }
        ResetState(state);
        m_vorbis->Seek(0);
        sinceRewind = true;
    }
    const ogg_int64_t reached = ov_pcm_tell(file);
    state.position = reached > 0 ? static_cast<uint64_t>(reached) : 0;
    m_busy.store(false);
    return total;
}
