/*
 * Checks the sound device and its buffers through the headless backend, which hands back the mixed
 * output in place of a sound card. A test fills a buffer through Lock and Unlock, starts it, then
 * takes frames with PullSound and compares them sample by sample. Pulling frames is what moves the
 * play cursor here, so a test decides exactly how far playback gets. The refusal tests compare
 * error codes instead, and the last test injects failures. The device made in SetUp is shared by
 * the helpers and has to exist before a buffer can be made.
 */
#include "platform/SoundDevice.h"
#include "platform/headless/HeadlessSound.h"
#include "support/HeadlessTest.h"
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using namespace platform;

namespace {

// The tests count on these defaults being 16-bit stereo, so a frame is 4 bytes and a 16-byte
// buffer holds four frames.
constexpr WaveFormat kStereo16{};

class SoundDeviceTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ASSERT_EQ(DirectSoundCreate(sound), ds::Ok);
    }
    // Releases the device before the base fixture tears down, the reverse of the order in SetUp.
    void TearDown() override {
        sound.reset();
        HeadlessTest::TearDown();
    }

    // Uses EXPECT because ASSERT cannot return from a function with a result. A failed creation is
    // therefore reported here, but the caller still goes on with whatever pointer comes back.
    std::shared_ptr<ISoundBuffer> MakeBuffer(uint32_t bytes, const WaveFormat& format = kStereo16,
                                             uint32_t flags = dsbcaps::CtrlVolume) {
        SoundBufferDesc desc;
        desc.flags = flags;
        desc.bufferBytes = bytes;
        // The description only points at the format, so the caller's object has to live until
        // CreateSoundBuffer returns.
        desc.format = &format;
        std::shared_ptr<ISoundBuffer> buffer;
        EXPECT_EQ(sound->CreateSoundBuffer(desc, buffer), ds::Ok);
        return buffer;
    }

    // Writes stereo frames (left, right) at offset through Lock and Unlock.
    static void Write(ISoundBuffer& buffer, uint32_t offset, const std::vector<int16_t>& samples) {
        void* part1 = nullptr;
        void* part2 = nullptr;
        uint32_t bytes1 = 0, bytes2 = 0;
        const auto bytes = static_cast<uint32_t>(samples.size() * 2);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(buffer.Lock(offset, bytes, &part1, &bytes1, &part2, &bytes2, 0), ds::Ok);
        std::memcpy(part1, samples.data(), bytes1);
        // The second part exists only when the region wraps. bytes1 is halved because
        // samples.data() counts 16-bit samples: after 4 bytes in the first part, copying resumes
        // at sample 2.
        if (part2 != nullptr) std::memcpy(part2, samples.data() + bytes1 / 2, bytes2);
        ASSERT_EQ(buffer.Unlock(part1, bytes1, part2, bytes2), ds::Ok);
    }

    // The play position is in bytes, not frames: three stereo frames give 12.
    static uint32_t Cursor(ISoundBuffer& buffer) {
        uint32_t play = 0;
        EXPECT_EQ(buffer.GetCurrentPosition(&play, nullptr), ds::Ok);
        return play;
    }

    std::unique_ptr<IDirectSound> sound;
};

} // namespace

TEST_F(SoundDeviceTest, LockSplitsARegionThatWrapsIntoTwoParts) {
    auto buffer = MakeBuffer(16);
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    // Bytes 12 to 19 of a 16-byte ring: 4 bytes fit before the end and the other 4 continue at the
    // start.
    ASSERT_EQ(buffer->Lock(12, 8, &part1, &bytes1, &part2, &bytes2, 0), ds::Ok);
    EXPECT_EQ(bytes1, 4u);
    EXPECT_EQ(bytes2, 4u);
    // The second part begins at the start of the ring, so the first lies 12 bytes after it.
    EXPECT_EQ(static_cast<uint8_t*>(part1) - static_cast<uint8_t*>(part2), 12);
    EXPECT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), ds::Ok);

    // The whole ring from offset 0 does not wrap. The second part's variables still hold values
    // from the lock above, so this also checks that Lock overwrites them.
    ASSERT_EQ(buffer->Lock(0, 16, &part1, &bytes1, &part2, &bytes2, 0), ds::Ok);
    EXPECT_EQ(bytes1, 16u);
    EXPECT_EQ(part2, nullptr);
    EXPECT_EQ(bytes2, 0u);
    EXPECT_EQ(buffer->Unlock(part1, bytes1, part2, bytes2), ds::Ok);
}

TEST_F(SoundDeviceTest, RefusesCallsOutsideTheBuffersRules) {
    auto buffer = MakeBuffer(16);
    auto plain = MakeBuffer(16, kStereo16, 0);
    void* part1 = nullptr;
    void* part2 = nullptr;
    uint32_t bytes1 = 0, bytes2 = 0;
    int32_t volume = 0;
    WaveFormat mono = kStereo16;
    mono.channels = 1;
    // Kept in step with the channel count, one channel of 2 bytes, so that the refusal below is
    // about the kind of buffer and not about a broken frame size.
    mono.blockAlign = 2;
    // The calls run while this table is being built, from top to bottom, and the loop only
    // compares the stored results. The order matters: "unlock without lock" needs the locks before
    // it to have been refused.
    const struct {
        const char* why;
        HResult got;
        HResult expected;
    } cases[] = {
        {"lock past the end", buffer->Lock(16, 4, &part1, &bytes1, &part2, &bytes2, 0), dserr::InvalidParam},
        {"lock of nothing", buffer->Lock(0, 0, &part1, &bytes1, &part2, &bytes2, 0), dserr::InvalidParam},
        {"lock of more than the ring", buffer->Lock(0, 20, &part1, &bytes1, &part2, &bytes2, 0),
         dserr::InvalidParam},
        {"unlock without lock", buffer->Unlock(nullptr, 0, nullptr, 0), dserr::InvalidCall},
        {"position past the end", buffer->SetCurrentPosition(16), dserr::InvalidParam},
        {"volume above 0", buffer->SetVolume(1), dserr::InvalidParam},
        {"volume below silence", buffer->SetVolume(-10001), dserr::InvalidParam},
        {"volume without the control", plain->SetVolume(-100), dserr::ControlUnavail},
        {"reading it without the control", plain->GetVolume(volume), dserr::ControlUnavail},
        {"format of a secondary buffer", buffer->SetFormat(mono), dserr::InvalidCall},
        {"cooperative level without window", sound->SetCooperativeLevel(nullptr, dsscl::Priority),
         dserr::InvalidParam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST_F(SoundDeviceTest, RefusesBuffersItCannotPlay) {
    WaveFormat floats = kStereo16;
    floats.formatTag = 3;
    WaveFormat wide = kStereo16;
    wide.bitsPerSample = 24;
    // Two channels of 3 bytes make 6, and the 18 bytes used below are three whole frames, so only
    // the sample width is at fault.
    wide.blockAlign = 6;
    WaveFormat misaligned = kStereo16;
    // A 16-bit stereo frame takes 4 bytes, so 2 contradicts the other fields.
    misaligned.blockAlign = 2;
    // The descriptions list flags, size in bytes and format. In "too small", 2 bytes are less than
    // one 4-byte frame.
    const struct {
        const char* why;
        SoundBufferDesc desc;
        HResult expected;
    } cases[] = {
        {"no format", {0, 16, nullptr}, dserr::BadFormat},
        {"not PCM", {0, 16, &floats}, dserr::BadFormat},
        {"24 bits", {0, 18, &wide}, dserr::BadFormat},
        {"block align not the frame", {0, 16, &misaligned}, dserr::BadFormat},
        {"too small", {0, 2, &kStereo16}, dserr::InvalidParam},
        {"primary with a size", {dsbcaps::PrimaryBuffer, 16, nullptr}, dserr::InvalidParam},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new pointer for each case, so that the null check speaks for this call alone.
        std::shared_ptr<ISoundBuffer> buffer;
        EXPECT_EQ(sound->CreateSoundBuffer(c.desc, buffer), c.expected);
        EXPECT_EQ(buffer, nullptr);
    }
}

TEST_F(SoundDeviceTest, PrimaryBufferIsOneAndPlaysOnlyLooping) {
    SoundBufferDesc desc;
    // Size and format stay at their defaults, since a primary buffer with a size is refused.
    desc.flags = dsbcaps::PrimaryBuffer;
    std::shared_ptr<ISoundBuffer> first, second;
    ASSERT_EQ(sound->CreateSoundBuffer(desc, first), ds::Ok);
    ASSERT_EQ(sound->CreateSoundBuffer(desc, second), ds::Ok);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Play(0), dserr::InvalidParam);
    EXPECT_EQ(first->Play(dsbplay::Looping), ds::Ok);
    EXPECT_TRUE(headless::SoundDevice().primaryPlaying);
    void* part = nullptr;
    uint32_t bytes = 0;
    // Nothing in this test raises the cooperative level, so direct access to the primary buffer is
    // denied even while it plays.
    EXPECT_EQ(first->Lock(0, 4, &part, &bytes, nullptr, nullptr, 0), dserr::PrioLevelNeeded);
}

TEST_F(SoundDeviceTest, PlayingOnceStopsAtTheEndWithTheCursorBackAtZero) {
    auto buffer = MakeBuffer(16); // four frames
    Write(*buffer, 0, {1, -1, 2, -2, 3, -3, 4, -4});
    ASSERT_EQ(buffer->Play(0), ds::Ok);
    EXPECT_EQ(headless::PullSound(3), (std::vector<int16_t>{1, -1, 2, -2, 3, -3}));
    EXPECT_EQ(Cursor(*buffer), 12u);
    // One frame was left; the two after it are silence. Reaching the end also clears the status
    // and rewinds the cursor.
    EXPECT_EQ(headless::PullSound(3), (std::vector<int16_t>{4, -4, 0, 0, 0, 0}));
    uint32_t status = 0;
    buffer->GetStatus(status);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(Cursor(*buffer), 0u);
}

TEST_F(SoundDeviceTest, LoopingGoesRoundTheRingAndStopKeepsTheCursor) {
    auto buffer = MakeBuffer(8); // two frames
    Write(*buffer, 0, {5, 6, 7, 8});
    ASSERT_EQ(buffer->Play(dsbplay::Looping), ds::Ok);
    uint32_t status = 0;
    buffer->GetStatus(status);
    EXPECT_EQ(status, dsbstatus::Playing | dsbstatus::Looping);
    // Three frames from a ring of two: both frames, then the first again. The cursor ends one
    // frame in, at byte 4.
    EXPECT_EQ(headless::PullSound(3), (std::vector<int16_t>{5, 6, 7, 8, 5, 6}));
    EXPECT_EQ(Cursor(*buffer), 4u);
    buffer->Stop();
    EXPECT_EQ(headless::PullSound(1), (std::vector<int16_t>{0, 0}));
    buffer->Play(dsbplay::Looping);
    // Playback resumes from the kept cursor at byte 4, so the second frame comes first.
    EXPECT_EQ(headless::PullSound(1), (std::vector<int16_t>{7, 8}));
}

TEST_F(SoundDeviceTest, MixesPlayingBuffersAtTheirVolumesAndClampsTheSum) {
    auto loud = MakeBuffer(4);
    auto quiet = MakeBuffer(4);
    Write(*loud, 0, {30000, -30000});
    Write(*quiet, 0, {10000, 10000});
    loud->Play(dsbplay::Looping);
    quiet->Play(dsbplay::Looping);
    // On the left 30000 + 10000 = 40000 is clamped to 32767; on the right -30000 + 10000 = -20000
    // fits and stays as it is.
    EXPECT_EQ(headless::PullSound(1), (std::vector<int16_t>{32767, -20000}));

    quiet->SetVolume(-600); // -6 dB
    // Volume counts hundredths of a decibel, so the gain is 10^(-600 / 2000) = 10^-0.3, about
    // 0.501, and 10000 becomes 5012. The float arithmetic and lrint matter because the comparison
    // is exact.
    const float gain = static_cast<float>(std::pow(10.0, -0.3));
    const auto expected = static_cast<int16_t>(std::lrint(10000.0f * gain));
    loud->Stop();
    EXPECT_EQ(headless::PullSound(1), (std::vector<int16_t>{expected, expected}));
    quiet->SetVolume(kVolumeMin);
    EXPECT_EQ(headless::PullSound(1), (std::vector<int16_t>{0, 0}));
}

TEST_F(SoundDeviceTest, MonoAndSlowerBuffersPlayAtTheirOwnRate) {
    // The byte rate has to agree with the rest: 22050 frames of 2 bytes are 44100 bytes a second.
    WaveFormat mono{kWaveFormatPcm, 1, 22050, 44100, 2, 16, 0};
    auto buffer = MakeBuffer(4, mono); // two frames, each heard twice
    void* part = nullptr;
    uint32_t bytes = 0;
    ASSERT_EQ(buffer->Lock(0, 4, &part, &bytes, nullptr, nullptr, 0), ds::Ok);
    const int16_t frames[] = {100, -100};
    std::memcpy(part, frames, sizeof frames);
    buffer->Unlock(part, bytes, nullptr, 0);
    buffer->Play(0);
    // Each mono sample goes to both channels and lasts two output frames, so 100 fills four
    // values. Four frames use up the buffer and the fifth is silent.
    EXPECT_EQ(headless::PullSound(5),
              (std::vector<int16_t>{100, 100, 100, 100, -100, -100, -100, -100, 0, 0}));
}

TEST_F(SoundDeviceTest, FailuresTheTestAsksForComeBackOnce) {
    headless::FailSoundBuffers(dserr::OutOfMemory, 1);
    SoundBufferDesc desc{0, 16, &kStereo16};
    std::shared_ptr<ISoundBuffer> buffer;
    EXPECT_EQ(sound->CreateSoundBuffer(desc, buffer), dserr::OutOfMemory);
    // The injected failure was limited to one creation, so the same description now succeeds.
    EXPECT_EQ(sound->CreateSoundBuffer(desc, buffer), ds::Ok);

    headless::FailNextSoundDevice(dserr::NoDriver);
    std::unique_ptr<IDirectSound> other;
    EXPECT_EQ(DirectSoundCreate(other), dserr::NoDriver);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(DirectSoundCreate(other), ds::Ok);
}
