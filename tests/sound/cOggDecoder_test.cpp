/*
 * Checks the Ogg decoder sample by sample against vorbisfile, on streams encoded in memory.
 * Position, looping and the end of the data are tracked in a DecodeState and not in the decoder,
 * so one decoder serves several readers; each state goes through ResetState before its first Read.
 */
#include "SoundTestSupport.h"
#include "core/cMemoryStream.h"
#include "sound/cOggDecoder.h"

namespace {

std::unique_ptr<cSoundDecoder> Open(const std::string& bytes) {
    std::unique_ptr<cStream> stream = MemoryStream(bytes);
    return cOggDecoder::Create(stream);
}

} // namespace

TEST(OggDecoder, DecodesWhatVorbisfileDecodes) {
    const std::string file = EncodeOgg(Signal(11025));
    // Vorbis is lossy, so the reference is another decoding of the same bytes and not the signal
    // itself.
    const Samples reference = DecodeOgg(file);
    ASSERT_EQ(reference.size(), 11025u * 2);
    auto decoder = Open(file);
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->GetFormat(), (platform::WaveFormat{1, 2, 44100, 176400, 4, 16, 0}));
    EXPECT_EQ(decoder->GetLength(), 11025u * 4);
    EXPECT_NEAR(decoder->GetDuration(), 0.25f, 0.001f);

    DecodeState state;
    decoder->ResetState(state);
    Samples got;
    while (!state.endReached) {
        // 44100 bytes make six full reads of 7000 and a last one of 2100, so the short read at the
        // end is covered too.
        const Samples piece = ReadSamples(*decoder, state, 7000);
        got.insert(got.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(got, reference);
}

TEST(OggDecoder, StatesReadFromTheirOwnPositionsAndLoopWithoutAGap) {
    const std::string file = EncodeOgg(Signal(3000));
    const Samples reference = DecodeOgg(file);
    auto decoder = Open(file);
    ASSERT_NE(decoder, nullptr);
    DecodeState first, second;
    decoder->ResetState(first);
    decoder->ResetState(second);
    first.looping = true;
    EXPECT_EQ(ReadSamples(*decoder, first, 8000), Samples(reference.begin(), reference.begin() + 4000));
    EXPECT_EQ(ReadSamples(*decoder, second, 4000), Samples(reference.begin(), reference.begin() + 2000));
    // 3000 frames are 12000 bytes: the looping state wraps inside this read.
    Samples expected(reference.begin() + 4000, reference.end());
    // Of 6000 samples the first read took 4000; this one gets the remaining 2000 and then 2000
    // from the start.
    expected.insert(expected.end(), reference.begin(), reference.begin() + 2000);
    EXPECT_EQ(ReadSamples(*decoder, first, 8000), expected);
    EXPECT_FALSE(first.endReached);
    EXPECT_EQ(ReadSamples(*decoder, second, 4000), Samples(reference.begin() + 2000, reference.begin() + 4000));
}

TEST(OggDecoder, AStreamWithoutSamplesEndsEvenWhenLooping) {
    auto decoder = Open(EncodeOgg({}));
    ASSERT_NE(decoder, nullptr);
    EXPECT_EQ(decoder->GetLength(), 0u);
    DecodeState state;
    decoder->ResetState(state);
    state.looping = true;
    char buffer[64];
    // Going back to the start yields nothing here either, so Read has to set the end despite
    // looping or it would never return.
    EXPECT_EQ(decoder->Read(state, buffer, sizeof buffer), 0u);
    EXPECT_TRUE(state.endReached);
}

TEST(OggDecoder, RefusesAnythingElseAndLeavesTheStreamWhereItWas) {
    for (const std::string& bytes : {Wav(Signal(4)), std::string("OggS but not really"), std::string()}) {
        std::unique_ptr<cStream> stream = MemoryStream(bytes);
        EXPECT_EQ(cOggDecoder::Create(stream), nullptr);
        // A refused stream stays with the caller, who can offer it to another decoder.
        ASSERT_NE(stream, nullptr);
    }
}
