/*
 * Runs the particle manager against the headless platform: effects are spawned by index, the clock
 * is moved on by hand, and emitters are followed until they finish. The manager keeps finished
 * emitters in its list and hands them out again for the same index, which is why several tests
 * first wait for the end and then look at pointers and list size. Clock, timer manager and manager
 * must be moved on in that order in each frame.
 */
#include "app/cTimerManager.h"
#include "board/ParticleManager.h"
#include "board/support/BoardTest.h"
#include "platform/headless/HeadlessControl.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using board_test::BoardTest;

class ParticleManagerTest : public BoardTest {
protected:
    // The board set-up comes first; the frame time is then taken once, so that the first frame of
    // a test is measured from here and not from an earlier moment.
    void SetUp() override {
        BoardTest::SetUp();
        cTimerManager::Instance()->UpdateFrameTime();
    }

    static ParticleManager& Manager() { return *ParticleManager::Instance(); }

    // Frames of 0.02 s on the timer manager, by which each system times
    // itself, until every emitter has finished; how many, at most limit.
    static int FramesUntilAllFinished(int limit = 500) {
        // Returns 0 when there are no emitters or all have finished. A result equal to limit means
        // the wait was given up, which is why callers compare with less than. The default of 500
        // frames is 10 seconds.
        int frames = 0;
        const auto running = [] {
            for (const auto& emitter : Manager().GetEmitters())
                if (!emitter->finished) return true;
            return false;
        };
        while (running() && frames < limit) {
            // The clock moves 20 ms, the same 0.02 s that Update gets. If the timer manager were
            // not updated in between, the systems would see no time pass.
            platform::headless::AdvanceClock(20);
            cTimerManager::Instance()->UpdateFrameTime();
            Manager().Update(0.02f);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ParticleManagerTest, EverySampleSystemLoadsAndItsOneShotEmitterFinishes) {
    // Declared before the first spawn, so that messages written while the systems load are caught.
    StderrCapture log;
    for (int32_t index = 0; index < ParticleManager::kSystems; ++index) {
        // Each index gets its own x, so a position taken from another emitter would show. The z of
        // 9 is given to prove that it is dropped to 0.
        const Emiter* emitter = Manager().Spawn(index, {3.0f * static_cast<float>(index), 5.0f, 9.0f});
        // Stops the test on null, since the lines below read through the pointer.
        ASSERT_NE(emitter, nullptr) << index;
        EXPECT_EQ(emitter->index, index);
        EXPECT_FALSE(emitter->finished);
        EXPECT_TRUE(emitter->system->IsValid()) << index;
        EXPECT_TRUE(emitter->system->emitting);
        EXPECT_FLOAT_EQ(emitter->system->position.x, 3.0f * static_cast<float>(index));
        EXPECT_FLOAT_EQ(emitter->system->position.z, 0.0f) << "on the board's plane";
    }
    EXPECT_EQ(log.Text().find("Error"), std::string::npos) << log.Text();
    EXPECT_LT(FramesUntilAllFinished(), 500) << "every sample emission ends and its sparks die";
}

TEST_F(ParticleManagerTest, FinishedEmittersAreReusedByIndexOnly) {
    Emiter* first = Manager().Spawn(0, {0.0f, 0.0f, 0.0f});
    // The first emitter is still running, so it can't be reused and the list grows to two.
    Emiter* second = Manager().Spawn(0, {1.0f, 0.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second) << "two effects at once, two emitters";
    FramesUntilAllFinished();
    ASSERT_TRUE(first->finished && second->finished);
    // The emission clock is back at 0 once finished, so a reused emitter starts its period from
    // the beginning.
    EXPECT_FLOAT_EQ(first->system->emissionClock, 0.0f);

    // Finished emitters are taken in list order: the first spawn gets the older one back, the next
    // gets the other, and the list stays at two.
    EXPECT_EQ(Manager().Spawn(0, {2.0f, 0.0f, 0.0f}), first);
    EXPECT_EQ(Manager().Spawn(0, {4.0f, 0.0f, 0.0f}), second);
    EXPECT_EQ(Manager().GetEmitters().size(), 2u);
    EXPECT_FALSE(first->finished);
    EXPECT_TRUE(first->system->emitting);
    EXPECT_FLOAT_EQ(first->system->position.x, 2.0f);
    // Everything must be finished before the last spawn; otherwise a new emitter could come from
    // the others being busy rather than from the different index.
    FramesUntilAllFinished();

    const Emiter* other = Manager().Spawn(2, {0.0f, 0.0f, 0.0f});
    EXPECT_NE(other, first);
    EXPECT_NE(other, second);
    EXPECT_EQ(Manager().GetEmitters().size(), 3u) << "a finished emitter of another index is not taken";
}

TEST_F(ParticleManagerTest, AFinishedEmitterIsNeitherUpdatedNorDrawn) {
    Emiter* emitter = Manager().Spawn(0, {0.0f, 0.0f, 0.0f});
    ASSERT_NE(emitter, nullptr);
    FramesUntilAllFinished();
    ASSERT_TRUE(emitter->finished);
    // Set emitting by hand: an update of a finished emitter would start a period.
    emitter->system->emitting = true;
    // A full frame is run, clock included, so that an update would have time to advance the
    // emission clock and create particles.
    platform::headless::AdvanceClock(20);
    cTimerManager::Instance()->UpdateFrameTime();
    Manager().Update(0.02f);
    EXPECT_FLOAT_EQ(emitter->system->emissionClock, 0.0f);
    EXPECT_EQ(emitter->system->liveCount, 0u);
    // Draw calls are counted before and after, because earlier frames may already have added some.
    const size_t draws = platform::headless::GpuDraws().size();
    Manager().Render();
    EXPECT_EQ(platform::headless::GpuDraws().size(), draws);
}

TEST_F(ParticleManagerTest, AnIndexWithoutTemplateGivesNoEffectAndOneErrorEntry) {
    StderrCapture log;
    // Neither an index without a template nor a negative one may leave an entry behind, so the
    // list is still empty at the end.
    EXPECT_EQ(Manager().Spawn(19, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Manager().Spawn(-1, {0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(Manager().CopySystem(19), nullptr);
    EXPECT_NE(log.Text().find("Particle system 19 not loaded"), std::string::npos) << log.Text();
    EXPECT_TRUE(Manager().GetEmitters().empty());
}

} // namespace
