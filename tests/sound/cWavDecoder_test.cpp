/*
 * Checks the WAV decoder on files laid out byte by byte in memory, so that each header field can
 * be made right, odd or missing. Create either takes the stream and returns a decoder or returns
 * null and leaves the stream alone. The decoder holds the format and the data, while the position,
 * the looping flag and the end flag live in a DecodeState. A state therefore goes through
 * ResetState before its first Read, and several states can share one decoder.
 */
#include "SoundTestSupport.h"
#include "core/cMemoryStream.h"
#include "sound/cWavDecoder.h"
#include <cstring>

namespace {

// The fmt chunk of 44100 Hz 16-bit stereo PCM, 16 bytes.
Bytes& Fmt(Bytes& bytes) {
    // In order: format tag 1 for PCM, 2 channels, the rate, 44100 * 4 = 176400 bytes a second, 4
    // bytes a frame, 16 bits a sample. Returns the same builder, so the next chunk can be chained
    // on.
    return bytes.Id("fmt ").U32(16).U16(1).U16(2).U32(44100).U32(176400).U16(4).U16(16);
}

// The local stream pointer ends with this function, so the decoder can read on only because Create
// took the stream over.
std::unique_ptr<cSoundDecoder> Open(const std::string& bytes) {
    std::unique_ptr<cStream> stream = MemoryStream(bytes);
    return cWavDecoder::Create(stream);
}

} // namespace

TEST(WavDecoder, ReadsTheDataChunkOfHandLaidFiles) {
    // Six 16-bit values: three stereo frames, 12 bytes, which is the size given in the data chunks
    // below.
    const Samples data = {1, 2, 3, 4, -5, -6};
    const std::string pcm = Bytes().PcmSamples(data).Get();
    Bytes plain;
    // The RIFF size stays 0 in these files, so the decoder must get by without it.
    Fmt(plain.Id("RIFF").U32(0).Id("WAVE")).Id("data").U32(12).Raw(pcm);
    Bytes trailing;
    Fmt(trailing.Id("RIFF").U32(0).Id("WAVE")).Id("data").U32(12).Raw(pcm).Id("LIST").U32(4).Raw("INFO");
    // A format tag other than PCM carries a count of extra bytes; the file
    // still plays as whatever PCM it holds.
    Bytes extended;
    // The chunk size of 20 is the 16 basic bytes, 2 for the count and the 2 extra bytes it
    // announces.
    extended.Id("RIFF")
        .U32(0)
        .Id("WAVE")
        .Id("fmt ")
        .U32(20)
        .U16(0xFFFE)
        .U16(2)
        .U32(44100)
        .U32(176400)
        .U16(4)
        .U16(16);
    extended.U16(2).Raw(std::string("\x07\x08", 2)).Id("data").U32(12).Raw(pcm);
    Bytes afterOtherChunk;
    afterOtherChunk.Id("RIFF").U32(0).Id("WAVE").Id("junk").U32(4).Raw("abcd");
    Fmt(afterOtherChunk).Id("data").U32(12).Raw(pcm);

    const struct {
        const char* why;
        std::string file;
        size_t extra;
    } cases[] = {
        {"fmt then data", plain.Get(), 0},
        {"a chunk after the data", trailing.Get(), 0},
        {"an extended fmt chunk", extended.Get(), 2},
        {"a chunk before fmt", afterOtherChunk.Get(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto decoder = Open(c.file);
        ASSERT_NE(decoder, nullptr);
        EXPECT_EQ(decoder->GetFormat().samplesPerSec, 44100u);
        EXPECT_EQ(decoder->GetFormat().channels, 2u);
        EXPECT_EQ(static_cast<cWavDecoder&>(*decoder).GetExtraFormat().size(), c.extra);
        EXPECT_EQ(decoder->GetLength(), 12u);
        DecodeState state;
        decoder->ResetState(state);
        // Asks for 64 bytes where 12 exist: the read comes back short and sets endReached.
        EXPECT_EQ(ReadSamples(*decoder, state, 64), data);
        EXPECT_TRUE(state.endReached);
    }
}

TEST(WavDecoder, RefusesWhatIsNotRiffWaveWithAFormat) {
    // All fields but the bits per sample, hence 14 bytes.
    Bytes shortFmt;
    shortFmt.Id("RIFF").U32(0).Id("WAVE").Id("fmt ").U32(14).U16(1).U16(2).U32(44100).U32(176400).U16(4);
    // The chunk claims 16 bytes, but the file ends after 2 + 2 + 4 = 8 of them.
    Bytes cutFmt;
    cutFmt.Id("RIFF").U32(0).Id("WAVE").Id("fmt ").U32(16).U16(1).U16(2).U32(44100);
    Bytes noFmt;
    noFmt.Id("RIFF").U32(0).Id("WAVE").Id("data").U32(4).U32(0);
    Bytes notWave;
    // The fmt chunk is valid here and in the next file, so only the wrong identifier can cause the
    // refusal.
    Fmt(notWave.Id("RIFF").U32(0).Id("AVI "));
    Bytes notRiff;
    Fmt(notRiff.Id("RIFX").U32(0).Id("WAVE"));
    const struct {
        const char* why;
        std::string file;
    } cases[] = {
        {"fmt shorter than 16 bytes", shortFmt.Get()},
        {"fmt cut by the end of the file", cutFmt.Get()},
        {"no fmt chunk", noFmt.Get()},
        {"another RIFF form", notWave.Get()},
        {"not RIFF", notRiff.Get()},
        {"nothing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::unique_ptr<cStream> stream = MemoryStream(c.file);
        EXPECT_EQ(cWavDecoder::Create(stream), nullptr);
        ASSERT_NE(stream, nullptr); // left to the caller
        // A refused stream is back at its start, so the caller can offer it to another decoder.
        EXPECT_EQ(stream->GetPosition(), 0u);
    }
}

TEST(WavDecoder, LoopingReadsOnFromTheFirstSampleWithoutAGap) {
    const Samples data = Signal(5);
    auto decoder = Open(Wav(data));
    ASSERT_NE(decoder, nullptr);
    DecodeState state;
    decoder->ResetState(state);
    state.looping = true;
    Samples expected;
    for (int round = 0; round < 3; ++round)
        expected.insert(expected.end(), data.begin(), data.end());
    // 52 bytes are 13 frames or 26 values: two full rounds of 5 frames and 3 frames of the third.
    expected.resize(26);
    EXPECT_EQ(ReadSamples(*decoder, state, 52), expected);
    EXPECT_FALSE(state.endReached);
    // The next read goes on where the last one stopped: frame 3 of the data.
    EXPECT_EQ(ReadSamples(*decoder, state, 4), (Samples{data[6], data[7]}));
}

TEST(WavDecoder, EachStateKeepsItsOwnPosition) {
    const Samples data = Signal(8);
    auto decoder = Open(Wav(data));
    DecodeState first, second;
    decoder->ResetState(first);
    decoder->ResetState(second);
    // 8 bytes are two frames, 4 values. The reads alternate, so a position kept in the decoder
    // would make one state skip what the other had read.
    EXPECT_EQ(ReadSamples(*decoder, first, 8), Samples(data.begin(), data.begin() + 4));
    EXPECT_EQ(ReadSamples(*decoder, second, 4), Samples(data.begin(), data.begin() + 2));
    EXPECT_EQ(ReadSamples(*decoder, first, 8), Samples(data.begin() + 4, data.begin() + 8));
    EXPECT_EQ(ReadSamples(*decoder, second, 4), Samples(data.begin() + 2, data.begin() + 4));
}

TEST(WavDecoder, DataThatYieldsNothingEndsEvenWhenLooping) {
    Bytes empty;
    Fmt(empty.Id("RIFF").U32(0).Id("WAVE")).Id("data").U32(0);
    Bytes noData;
    Fmt(noData.Id("RIFF").U32(0).Id("WAVE"));
    const struct {
        const char* why;
        std::string file;
    } cases[] = {{"an empty data chunk", empty.Get()}, {"no data chunk", noData.Get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto decoder = Open(c.file);
        // A file with a format but no samples still opens; it is just 0 bytes long.
        ASSERT_NE(decoder, nullptr);
        EXPECT_EQ(decoder->GetLength(), 0u);
        DecodeState state;
        decoder->ResetState(state);
        // Looping would start over at the end of the data, and with no data that would never fill
        // the buffer.
        state.looping = true;
        char buffer[16];
        EXPECT_EQ(decoder->Read(state, buffer, sizeof buffer), 0u); // returns rather than spinning
        EXPECT_TRUE(state.endReached);
    }
}

TEST(WavDecoder, ADataChunkLongerThanTheFileEndsWhereTheFileDoes) {
    const Samples data = Signal(3);
    Bytes file;
    Fmt(file.Id("RIFF").U32(0).Id("WAVE")).Id("data").U32(1000000).PcmSamples(data);
    auto decoder = Open(file.Get());
    ASSERT_NE(decoder, nullptr);
    // The length comes from the 12 bytes present, not from the 1000000 claimed.
    EXPECT_EQ(decoder->GetLength(), 12u);
    DecodeState state;
    decoder->ResetState(state);
    EXPECT_EQ(ReadSamples(*decoder, state, 100), data);
    EXPECT_TRUE(state.endReached);
    state.looping = true;
    // Resetting rewinds the state but keeps looping, as the next read shows: 16 bytes are 8
    // values, all 6 of the data and the first 2 again.
    decoder->ResetState(state);
    EXPECT_EQ(ReadSamples(*decoder, state, 16),
              (Samples{data[0], data[1], data[2], data[3], data[4], data[5], data[0], data[1]}));
}
