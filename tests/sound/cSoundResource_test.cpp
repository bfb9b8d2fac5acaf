#include "SoundTestSupport.h"
#include "core/cFileStream.h"
#include "resources/cResourceManager.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"

namespace {

class SoundResourceTest : public SoundTest {};

// Plays the sound once through the game's table and returns what the device
// mixed of it at full volume.
Samples PlayOnce(const SoundRef& sound, uint32_t milliseconds) {
    cSoundManager::Instance()->Play(sound, false);
    return Pull(milliseconds);
}

} // namespace

TEST_F(SoundResourceTest, ContentDecidesTheDecoderNotTheExtension) {
    const Samples wavData = Signal(4410);
    const std::string ogg = EncodeOgg(Signal(4410, 2));
    WriteData("audio/ogg_named_wav.wav", ogg);
    WriteData("audio/wav_named_ogg.ogg", Wav(wavData));
    WriteData("audio/neither.wav", "RIFF? no, just text");
    Mount();

    const SoundRef oggAsWav("audio\\ogg_named_wav");
    ASSERT_TRUE(oggAsWav);
    ASSERT_NE(oggAsWav->GetDecoder(), nullptr);
    const Samples decoded = DecodeOgg(ogg);
    EXPECT_EQ(PlayOnce(oggAsWav, 100), decoded);
    ASSERT_TRUE(Eventually([] {
        Frame();
        return PlayingBuffers().empty();
    }));

    const SoundRef wavAsOgg("audio\\wav_named_ogg");
    ASSERT_TRUE(wavAsOgg);
    ASSERT_NE(wavAsOgg->GetDecoder(), nullptr);
    EXPECT_EQ(PlayOnce(wavAsOgg, 100), wavData);

    const SoundRef neither("audio\\neither");
    ASSERT_TRUE(neither); // found and counted, though it did not load
    EXPECT_EQ(neither->GetDecoder(), nullptr);
    EXPECT_EQ(cSoundSystem::Instance()->PlayChannel(nullptr, neither->GetDecoder(), false), nullptr);
}

TEST_F(SoundResourceTest, SmallMeansStoredDataBelow500000Bytes) {
    WriteData("small.wav", std::string(499999, 'x'));
    WriteData("large.wav", std::string(500000, 'x'));
    Mount();
    auto& sounds = ResourceRegistry<cSoundResource>::GetMap();
    ASSERT_EQ(sounds.count("\\small"), 1u);
    ASSERT_EQ(sounds.count("\\large"), 1u);
    EXPECT_TRUE(sounds.at("\\small")->IsSmall());
    EXPECT_FALSE(sounds.at("\\large")->IsSmall());
}

TEST_F(SoundResourceTest, SoundsPlayAlikeFromAnArchiveCompressedOrInPlace) {
    const Samples shortData = Signal(4410, 3);  // 17 KB: compressed, decoded from memory
    const Samples longData = Signal(200000, 4); // 800 KB: stored, read in place
    WriteData("audio/short.wav", Wav(shortData));
    WriteData("audio/long.wav", Wav(longData));
    Mount();
    {
        cFileStream out("my_data", cFileStream::CreateAlways,
                        cFileStream::AccessRead | cFileStream::AccessWrite, cFileStream::ShareRead);
        ASSERT_TRUE(cResourceManager::Instance()->BuildPack("data", out, 0));
    }
    SingletoneBase::DestroyAll();
    std::filesystem::remove_all(Root() / "data");
    std::filesystem::rename(Root() / "my_data", Root() / "data"); // mounted as an archive now
    Mount();

    const SoundRef shortSound("audio\\short");
    const SoundRef longSound("audio\\long");
    ASSERT_TRUE(shortSound && longSound);
    EXPECT_FALSE(shortSound->GetDataSource().method.empty());
    EXPECT_TRUE(longSound->GetDataSource().method.empty());
    EXPECT_EQ(PlayOnce(shortSound, 100), shortData);
    ASSERT_TRUE(Eventually([] {
        Frame();
        return PlayingBuffers().empty();
    }));
    // The long sound is longer than the ring: the worker refills it as it plays.
    cSoundManager::Instance()->Play(longSound, false);
    Samples heard;
    while (heard.size() < longData.size()) {
        const uint32_t writes = WritesOfPlaying();
        const Samples piece = Pull(500); // a sixth of the ring
        heard.insert(heard.end(), piece.begin(), piece.end());
        // The worker decodes what was played again before the next piece.
        if (heard.size() < longData.size()) {
            ASSERT_TRUE(Eventually([&] { return WritesOfPlaying() > writes; }));
        }
    }
    heard.resize(longData.size());
    EXPECT_EQ(heard, longData);
}
