/*
 * Tests the table of playing sounds on the headless device. Play enters a sound, and it stays
 * listed until an Update after its channel has stopped, so IsPlaying can be true while the device
 * is already silent. Pull moves the device's playback forward, the worker stops channels that have
 * run out, and Frame lets the table notice.
 */
#include "SoundTestSupport.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"
#include <algorithm>

namespace {

const Samples kBeep = Signal(4410, 7); // a tenth of a second

class SoundManagerTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        WriteData("audio/beep.wav", Wav(kBeep));
        Mount();
        beep.SetByName("audio\\beep");
        ASSERT_TRUE(beep);
    }

    cSoundManager& Table() { return *cSoundManager::Instance(); }

    SoundRef beep;
};

} // namespace

TEST_F(SoundManagerTest, MixedSamplesOfAPlayingWavAreItsDataAtTheSetVolume) {
    // From 100 down to 50 each percent takes off 50 hundredths of a decibel, so 75 gives -1250. At
    // 2 that slope would give -4900, but the sound is expected to be silent, at -10000.
    const struct {
        int32_t percent;
        int32_t volume;
    } cases[] = {{100, 0}, {75, -1250}, {50, -2500}, {2, -10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        cSoundSystem::Instance()->SetEffectVolume(c.percent);
        Table().Play(beep, false);
        EXPECT_EQ(Pull(100), AtVolume(kBeep, c.volume));
        // The beep has to leave the table before the next volume is tried, so that each round
        // starts with nothing else playing.
        ASSERT_TRUE(Eventually([&] {
            Frame();
            return !Table().IsPlaying(beep);
        }));
    }
}

TEST_F(SoundManagerTest, PlayingTwiceInOneFrameMakesTwoPlaybacksFromTheStart) {
    Table().Play(beep, false);
    Table().Play(beep, false);
    ASSERT_EQ(PlayingBuffers().size(), 2u);
    Samples doubled(kBeep.size());
    // Two equal playbacks add up and saturate: 19999 twice is 39998, which becomes 32767 instead
    // of wrapping to a negative value.
    std::transform(kBeep.begin(), kBeep.end(), doubled.begin(),
                   [](int16_t s) { return static_cast<int16_t>(std::clamp(2 * s, -32768, 32767)); });
    EXPECT_EQ(Pull(100), doubled);
}

TEST_F(SoundManagerTest, IsPlayingUntilTheUpdateAfterItsChannelStopped) {
    Table().Play(beep, false);
    EXPECT_TRUE(Table().IsPlaying(beep));
    Frame();
    EXPECT_TRUE(Table().IsPlaying(beep));
    (void)Pull(200);
    ASSERT_TRUE(Eventually([] { return PlayingBuffers().empty(); })); // the worker stopped it
    EXPECT_TRUE(Table().IsPlaying(beep));
    Table().Update();
    EXPECT_FALSE(Table().IsPlaying(beep));
}

TEST_F(SoundManagerTest, StopResourceSilencesALoopAtOnce) {
    Table().Play(beep, true);
    Table().Play(beep, true);
    // 300 ms are three lengths of the beep, so two buffers still playing afterwards prove that
    // both loop.
    EXPECT_EQ(Pull(300).size(), 2u * 13230);
    ASSERT_EQ(PlayingBuffers().size(), 2u);
    Table().StopResource(beep);
    EXPECT_TRUE(PlayingBuffers().empty());
    EXPECT_EQ(Pull(10), Samples(882, 0));
    EXPECT_TRUE(Table().IsPlaying(beep)); // still in the table until the next update
    Frame();
    EXPECT_FALSE(Table().IsPlaying(beep));
}

TEST_F(SoundManagerTest, ASoundWithoutAFreeBufferLeavesAtTheNextUpdate) {
    // Fifty channels use up the buffers. They are created but not started, so PlayingBuffers stays
    // empty, and the beep is listed without a channel to play on.
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(cSoundSystem::Instance()->PlayChannel(nullptr, beep->GetDecoder(), false), nullptr);
    Table().Play(beep, false);
    EXPECT_TRUE(Table().IsPlaying(beep));
    EXPECT_TRUE(PlayingBuffers().empty());
    Frame();
    EXPECT_FALSE(Table().IsPlaying(beep));
}

TEST_F(SoundManagerTest, AnEmptyHandleDoesNothing) {
    const SoundRef none;
    Table().Play(none, true);
    Table().StopResource(none);
    EXPECT_FALSE(Table().IsPlaying(none));
    EXPECT_TRUE(PlayingBuffers().empty());
}

TEST_F(SoundManagerTest, ALoopingSoundWhoseDataYieldsNothingEnds) {
    Bytes fmt;
    fmt.Id("fmt ").U32(16).U16(1).U16(2).U32(44100).U32(176400).U16(4).U16(16);
    const std::string header = Bytes().Id("RIFF").U32(0).Id("WAVE").Raw(fmt.Get()).Get();
    WriteData("audio/empty.wav", Bytes().Raw(header).Id("data").U32(0).Get());
    WriteData("audio/nodata.wav", header);
    WriteData("audio/silent.ogg", EncodeOgg({}));
    // SetUp mounted the pack before these files existed, so everything is taken down and mounted
    // again. beep still refers to the old pack and is emptied before the new one is mounted.
    SingletoneBase::DestroyAll();
    beep.Release();
    Mount();
    for (const char* name : {"audio\\empty", "audio\\nodata", "audio\\silent"}) {
        SCOPED_TRACE(name);
        const SoundRef sound(name);
        ASSERT_TRUE(sound);
        ASSERT_NE(sound->GetDecoder(), nullptr);
        Table().Play(sound, true); // returns: nothing spins under the sound lock
        ASSERT_TRUE(Eventually([&] {
            Frame();
            return !Table().IsPlaying(sound);
        }));
    }
}
