/*
 * Checks playback end to end on the headless sound device: WAV files are written to disk, mounted,
 * found as resources and started through the sound manager or the sound system, and the device's
 * buffers show the result. The test's thread advances a fake clock and pulls mixed samples, a
 * worker thread refills the rings and steps the fades, and Frame drops channels that have
 * finished. Checks that depend on the worker therefore wait with Eventually or WorkerPasses. A
 * test that needs sounds calls Mount, then Find, before it touches a decoder.
 */
#include "SoundTestSupport.h"
#include "app/cApplication.h"
#include "core/cConfig.h"
#include "platform/headless/HeadlessControl.h"
#include "sound/cSoundManager.h"
#include "sound/cSoundSystem.h"
#include <atomic>
#include <thread>

using platform::headless::AdvanceClock;

namespace {

const Samples kBeep = Signal(22050, 1); // half a second
// One second each, so a whole track fits into one three-second ring.
const Samples kMusicA = Signal(44100, 2);
const Samples kMusicB = Signal(44100, 3);

class SoundSystemTest : public SoundTest {
protected:
    // The files have to exist before Mount. Mount is left to each test, because some first create
    // the application or arm a device failure that must be in place when the sound system starts.
    void SetUp() override {
        SoundTest::SetUp();
        WriteData("audio/beep.wav", Wav(kBeep));
        WriteData("music/a.wav", Wav(kMusicA));
        WriteData("music/b.wav", Wav(kMusicB));
    }

    // Asks for the instance at each call: a kept reference would dangle after a DestroyAll in the
    // middle of a test.
    cSoundSystem& System() { return *cSoundSystem::Instance(); }
    // Needs Find first; until then beep refers to no resource that could supply a decoder.
    cSoundDecoder* BeepDecoder() { return beep->GetDecoder(); }

    // After Mount.
    void Find() {
        beep.SetByName("audio\\beep");
        musicA.SetByName("music\\a");
        musicB.SetByName("music\\b");
        // A failed ASSERT_TRUE returns from Find only, not from the test body that called it.
        ASSERT_TRUE(beep && musicA && musicB);
    }

    // Fixture members are destroyed after TearDown, so these handles keep the decoders loaded
    // through the test body and its cleanup.
    SoundRef beep, musicA, musicB;
};

// Also false while an old channel still fades beside a new one, so waiting for it waits for the
// end of a cross-fade.
bool OnlyOnePlayingAt(int32_t volume) {
    const auto playing = PlayingBuffers();
    return playing.size() == 1 && playing.front().volume == volume;
}

} // namespace

TEST_F(SoundSystemTest, DeviceAtPriorityLevelWithFiftyRingsOfThreeSeconds) {
    // Comes before Mount so that the window exists when the device is set up; the device must
    // carry this window's handle.
    ASSERT_TRUE(cApplication::Instance()->Create(cApplication::CreateInfo{}, "sound", "sound"));
    Mount();
    const auto device = platform::headless::SoundDevice();
    EXPECT_EQ(device.window, cApplication::Instance()->GetHandle());
    EXPECT_EQ(device.cooperativeLevel, platform::dsscl::Priority);
    EXPECT_TRUE(device.primaryPlaying && device.primaryLooping);
    const auto buffers = platform::headless::SoundBuffers();
    ASSERT_EQ(buffers.size(), 50u);
    for (const auto& buffer : buffers) {
        // Three seconds of 16-bit stereo at 44100 Hz: 3 * 44100 * 4 = 529200 bytes.
        EXPECT_EQ(buffer.bytes, 529200u);
        EXPECT_EQ(buffer.format, platform::kOutputFormat);
        // Fades and volume settings reach a buffer only with CtrlVolume. The flags are compared as
        // a whole, so an extra one fails too.
        EXPECT_EQ(buffer.flags, platform::dsbcaps::CtrlVolume | platform::dsbcaps::GlobalFocus |
                                    platform::dsbcaps::GetCurrentPosition2);
    }
}

TEST_F(SoundSystemTest, OneShotEffectPlaysToItsEndAndFreesItsBuffer) {
    Mount();
    Find();
    cSoundManager::Instance()->Play(beep, false);
    ASSERT_EQ(PlayingBuffers().size(), 1u);
    EXPECT_TRUE(PlayingBuffers().front().looping); // the ring always loops; the channel stops it
    EXPECT_EQ(Pull(500), kBeep);
    // 100 ms are 4410 frames, in stereo 8820 values. The ring goes on looping, so whatever follows
    // the data in it must be zeros or noise would be heard.
    EXPECT_EQ(Pull(100), Samples(8820, 0)); // silence behind the end, until the worker stops it
    // The worker stops the channel and Frame lets the manager notice, so Frame has to run inside
    // the wait.
    ASSERT_TRUE(Eventually([&] {
        Frame();
        return !cSoundManager::Instance()->IsPlaying(beep);
    }));
    EXPECT_TRUE(PlayingBuffers().empty());
    // Its buffer is back in the pool: all 50 can be had again.
    for (int i = 0; i < 50; ++i)
        ASSERT_NE(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr) << i;
}

TEST_F(SoundSystemTest, TheChannelAfterTheLastBufferIsRefused) {
    Mount();
    Find();
    std::vector<cSoundChannel*> channels;
    for (int i = 0; i < 50; ++i) {
        channels.push_back(System().PlayChannel(nullptr, BeepDecoder(), false));
        ASSERT_NE(channels.back(), nullptr) << i;
    }
    EXPECT_EQ(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
    // Music has no buffer in reserve: with all 50 taken it is refused just like an effect.
    EXPECT_EQ(System().PlayChannel(musicA->GetDecoder(), musicA->GetDecoder(), true), nullptr);
    // The buffer is free as soon as StopChannel returns; no Frame is needed before the next
    // PlayChannel.
    System().StopChannel(channels[17]);
    EXPECT_NE(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
    EXPECT_EQ(System().PlayChannel(nullptr, nullptr, false), nullptr);
}

TEST_F(SoundSystemTest, MusicCrossFadesAndTheOldChannelIsRemoved) {
    Mount();
    Find();
    System().PlayMusic(musicA);
    ASSERT_TRUE(OnlyOnePlayingAt(platform::kVolumeMin)); // fades in from silence
    EXPECT_TRUE(PlayingBuffers().front().looping);
    ASSERT_TRUE(WorkerPasses()); // the worker has its start time before the clock moves

    AdvanceClock(600); // 0.6 of 1.5 s: 40 % of the volume, 60 % attenuation
    // One percent is 50 units, so 60 % attenuation is -3000; one unit either way allows for
    // rounding.
    ASSERT_TRUE(Eventually([] {
        const auto playing = PlayingBuffers();
        return playing.size() == 1 && playing.front().volume >= -3001 && playing.front().volume <= -2999;
    }));
    AdvanceClock(1000); // past the end of the fade: the full volume, not the last step's
    ASSERT_TRUE(Eventually([] { return OnlyOnePlayingAt(platform::kVolumeMax); }));

    // A restart would show as a second buffer or as a fall back to kVolumeMin.
    System().PlayMusic(musicA); // playing already: untouched
    EXPECT_TRUE(OnlyOnePlayingAt(platform::kVolumeMax));

    System().PlayMusic(musicB);
    ASSERT_EQ(PlayingBuffers().size(), 2u);
    AdvanceClock(750); // half way: the old music at half volume
    // 750 of 1500 ms is exactly one half, so -2500 needs no tolerance. The old music holds the
    // earlier buffer and is listed first.
    ASSERT_TRUE(Eventually([] {
        const auto playing = PlayingBuffers();
        return playing.size() == 2 && playing[0].volume == -2500;
    }));
    AdvanceClock(1000);
    ASSERT_TRUE(Eventually([] {
        Frame();
        return OnlyOnePlayingAt(platform::kVolumeMax);
    }));
    // The old channel is gone, its buffer free: 49 effects and no more.
    for (int i = 0; i < 49; ++i)
        ASSERT_NE(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr) << i;
    EXPECT_EQ(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
}

TEST_F(SoundSystemTest, MusicOutlivesTheHandleOfTheScreenThatStartedIt) {
    Mount();
    Find();
    System().PlayMusic(musicA);
    musicA.Release(); // the only handle: the channel keeps the resource loaded
    ASSERT_TRUE(WorkerPasses());
    // 1600 ms is past the 1500 ms fade, and the pass after it lets the worker complete the fade-in
    // before the cross-fade begins.
    AdvanceClock(1600);
    ASSERT_TRUE(WorkerPasses());
    System().PlayMusic(musicB);
    AdvanceClock(1600);
    ASSERT_TRUE(Eventually([] {
        Frame();
        return PlayingBuffers().size() == 1;
    }));
    // The registry keeps its entry when the last reference goes and only the decoder is unloaded,
    // so the sound can still be looked up here.
    const auto& sounds = ResourceRegistry<cSoundResource>::GetMap();
    EXPECT_EQ(sounds.at("music\\a")->GetRefCount(), 0); // released with its channel
    EXPECT_EQ(sounds.at("music\\a")->GetDecoder(), nullptr);
}

TEST_F(SoundSystemTest, VolumesInHundredthsOfADecibel) {
    Mount();
    Find();
    cSoundChannel* effect = System().PlayChannel(nullptr, BeepDecoder(), false);
    cSoundChannel* music = System().PlayChannel(musicA->GetDecoder(), musicA->GetDecoder(), true);
    ASSERT_TRUE(effect != nullptr && music != nullptr);
    effect->Play(false);
    music->Play(false);
    // From 3 % up the volume is (percent - 100) * 50: 3 gives -97 * 50 = -4850 and 50 gives -2500.
    // At 2 % and below it drops to the minimum of -10000.
    const struct {
        int32_t percent;
        int32_t volume;
    } cases[] = {{2, -10000}, {3, -4850}, {50, -2500}, {100, 0}, {0, -10000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        System().SetEffectVolume(c.percent);
        // Music gets the opposite percentage, so mixing up the two groups shows in every case but
        // 50.
        System().SetMusicVolume(100 - c.percent);
        const auto playing = PlayingBuffers();
        ASSERT_EQ(playing.size(), 2u);
        EXPECT_EQ(playing[0].volume, c.volume); // the effect took the first buffer
        EXPECT_EQ(playing[1].volume, ToDirectSoundVolume(static_cast<float>(100 - c.percent) / 100.0f));
    }
}

TEST_F(SoundSystemTest, StoredVolumesApplyAsWholePercents) {
    // 0.555 is cut to 55 %, not rounded to 56: (55 - 100) * 50 = -2250. 7 counts as 100 % and -1
    // as 0 %.
    const struct {
        const char* music;
        const char* sound;
        int32_t musicVolume;
        int32_t soundVolume;
    } cases[] = {
        {"0.555", "0.02", -2250, -10000}, // 55 % and 2 %
        {"7", "-1", 0, -10000},           // a damaged file: the nearest volume there is
    };
    std::string storedMusicVolume;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.music);
        // Each case starts without singletons and sets the properties before Mount, so that a new
        // sound system takes its volumes from them.
        SingletoneBase::DestroyAll();
        cConfig::Instance()->SetProperty("music_volume", c.music);
        cConfig::Instance()->SetProperty("sound_volume", c.sound);
        Mount();
        Find();
        ASSERT_NE(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
        ASSERT_NE(System().PlayChannel(musicA->GetDecoder(), musicA->GetDecoder(), true), nullptr);
        // Looks at all rings, not just the playing ones: Play was not called on these channels,
        // and their volume must be right before it is.
        const auto buffers = platform::headless::SoundBuffers();
        EXPECT_EQ(buffers[1].volume, c.soundVolume);
        EXPECT_EQ(buffers[2].volume, c.musicVolume);
        storedMusicVolume = cConfig::Instance()->GetProperty("music_volume");
        // The channels read the decoders directly: stop the worker before the
        // resources that own them go.
        SingletoneBase::DestroyAll();
        beep.Release();
        musicA.Release();
        musicB.Release();
    }
    // The last case stored 7; reading 1 shows that the limited volume was written back to the
    // configuration.
    EXPECT_EQ(std::stof(storedMusicVolume), 1.0f);
}

TEST_F(SoundSystemTest, DeactivationPausesEveryChannelAndActivationResumesThem) {
    ASSERT_TRUE(cApplication::Instance()->Create(cApplication::CreateInfo{}, "sound", "sound"));
    Mount();
    Find();
    System().PlayMusic(musicA);
    cSoundManager::Instance()->Play(beep, true);
    ASSERT_EQ(PlayingBuffers().size(), 2u);

    // No count of 50 rings can be 99, so a 0 afterwards also proves that the idle hook ran.
    size_t playingWhileInactive = 99;
    platform::headless::PostMessage(platform::msg::ActivateApp, 0);
    platform::headless::SetIdleHook([&] {
        playingWhileInactive = PlayingBuffers().size();
        // Reactivates the application once the count is taken; the frame callback then returns
        // false, which ends Run.
        platform::headless::PostMessage(platform::msg::ActivateApp, 1);
    });
    cApplication::Instance()->Run([](float) { return false; }, [] {});
    EXPECT_EQ(playingWhileInactive, 0u);
    const auto playing = PlayingBuffers();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_TRUE(playing[0].looping && playing[1].looping);
}

TEST_F(SoundSystemTest, MusicThatFadedOutWhilePausedIsNotResumed) {
    Mount();
    Find();
    System().PlayMusic(musicA);
    cSoundManager::Instance()->Play(beep, true); // keeps the worker refilling while music is paused
    ASSERT_TRUE(WorkerPasses());
    AdvanceClock(1600);
    // Waits for the full volume so that the fade-out starts from a completed fade-in. The music
    // was started first and is at index 0.
    ASSERT_TRUE(Eventually([] { return PlayingBuffers().size() == 2 && PlayingBuffers()[0].volume == 0; }));
    System().FadeOutMusic();
    // False pauses the channels, true resumes them. The fade runs on by the clock while they are
    // paused.
    System().PauseAll(false);
    AdvanceClock(1600);
    ASSERT_TRUE(WorkerPasses()); // the fade has ended, the music is finished
    System().PauseAll(true);
    const auto playing = PlayingBuffers();
    ASSERT_EQ(playing.size(), 1u); // only the effect
    Frame();
    // The finished music is gone with its buffer: 49 more effects and no more.
    for (int i = 0; i < 49; ++i)
        ASSERT_NE(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr) << i;
    EXPECT_EQ(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
}

TEST_F(SoundSystemTest, ShuttingDownWhileTheWorkerIsInsideAPassWaitsForIt) {
    Mount();
    Find();
    cSoundManager::Instance()->Play(musicA, true);
    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> inside{false};
    std::atomic<bool> left{false};
    // The main thread passes straight through without setting inside. exchange returns the old
    // value, so just the worker's first lock sleeps and later ones go on at once.
    platform::headless::SetSoundLockHook([&] {
        if (std::this_thread::get_id() == mainThread || inside.exchange(true)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // holding the sound lock
        left = true;
    });
    (void)Pull(500); // room for the worker to refill
    ASSERT_TRUE(Eventually([&] { return inside.load(); }));
    // Called during the worker's sleep, this must not return before the pass is over; otherwise
    // left would still be false below.
    SingletoneBase::DestroyAll();
    EXPECT_TRUE(left.load());
    EXPECT_FALSE(platform::headless::SoundDevice().exists);
}

TEST_F(SoundSystemTest, WithoutADeviceNothingPlaysAndNothingBreaks) {
    platform::headless::FailNextSoundDevice(platform::dserr::NoDriver);
    Mount();
    Find();
    EXPECT_FALSE(platform::headless::SoundDevice().exists);
    EXPECT_EQ(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
    System().PlayMusic(musicA);
    System().FadeOutMusic();
    cSoundManager::Instance()->Play(beep, true);
    // Without a channel the manager still lists the sound until the next Frame finds that nothing
    // plays.
    EXPECT_TRUE(cSoundManager::Instance()->IsPlaying(beep));
    Frame();
    EXPECT_FALSE(cSoundManager::Instance()->IsPlaying(beep));
    System().PauseAll(false);
    System().PauseAll(true);
}

TEST_F(SoundSystemTest, BuffersThatCannotBeMadeShrinkThePool) {
    // Failures are used up in order of creation: one by the primary buffer, ten by rings, which
    // leaves 50 - 10 = 40.
    platform::headless::FailSoundBuffers(platform::dserr::OutOfMemory, 11); // the primary and ten rings
    Mount();
    Find();
    EXPECT_FALSE(platform::headless::SoundDevice().primaryPlaying);
    EXPECT_EQ(platform::headless::SoundBuffers().size(), 40u);
    for (int i = 0; i < 40; ++i)
        ASSERT_NE(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr) << i;
    EXPECT_EQ(System().PlayChannel(nullptr, BeepDecoder(), false), nullptr);
}
