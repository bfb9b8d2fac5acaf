/*
 * Checks how ExplosionManager shows short effects over the board, both sprites picked by a type
 * number and chip layers handed to it, and when it drops them. The sprite lifetime test drives
 * time through Frame, which moves the headless clock, lets the timer manager read it and then
 * updates the manager. The item test hands over a FadingItem, which hides itself after a set
 * number of updates, and reads the manager's calls from its counters. The manager is one shared
 * instance, so the first test clears it before each case.
 */
#include "app/cTimerManager.h"
#include "board/ChipItem.h"
#include "board/ExplosionManager.h"
#include "board/support/BoardTest.h"
#include "platform/headless/HeadlessControl.h"
#include "render/model/ModelInstance.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using board_test::BoardTest;

// A layer that hides itself after a number of its updates and counts what
// it was asked.
class FadingItem : public ChipItem {
public:
    explicit FadingItem(int updatesShown) : ChipItem(nullptr), left(updatesShown) {}

    void Update() override {
        ++updates;
        // The count drops before it is tested, so FadingItem(2) is still shown after its first
        // update (left is 1) and hides in its second (left is 0).
        if (--left <= 0) SetVisible(false);
    }
    void Render(int layerSlot) override {
        ++renders;
        lastSlot = layerSlot;
    }
    void Disappear() override { disappearing = true; }
    void SetColor(float /*red*/, float /*green*/, float /*blue*/, float /*alpha*/) override {}
    [[nodiscard]] std::unique_ptr<ChipItem> Clone(const ChipItemValues* /*values*/) const override {
        return std::make_unique<FadingItem>(left);
    }

    int left;
    int updates = 0;
    int renders = 0;
    int lastSlot = 0;
    bool disappearing = false;
};

class ExplosionManagerTest : public BoardTest {
protected:
    static ExplosionManager& Manager() { return *ExplosionManager::Instance(); }

    // One frame of 0.02 s on the timer manager, which the models' animations read.
    static void Frame() {
        // The clock has to move before the timer manager reads it, and the explosions update last
        // so that their animations see the new frame time.
        platform::headless::AdvanceClock(20);
        cTimerManager::Instance()->UpdateFrameTime();
        Manager().Update();
    }
};

TEST_F(ExplosionManagerTest, EachSpriteTypeShowsItsModelTurnedOntoTheBoardAtThePlace) {
    const struct {
        int32_t type;
        const char* model;
    } cases[] = {
        {0, "chips\\chips_simple_explosive\\i_chip01"},
        {1, "chips\\chips_ice_explosive\\i_ice"},
        {2, "chips\\chips_tough_explosive\\i_tough"},
        {3, "chips\\chips_key_double_explosive\\i_key_double"},
    };
    for (const auto& c : cases) {
        Manager().Clear();
        Manager().AddExplosion({40.0f, -16.0f, 7.0f}, c.type, 2);
        ASSERT_EQ(Manager().GetExplosions().size(), 1u) << c.type;
        const ExplosionManager::Explosion& explosion = Manager().GetExplosions()[0];
        ASSERT_NE(explosion.model->GetModel(), nullptr) << c.type;
        EXPECT_EQ(explosion.model->GetModel()->GetName(), c.model);
        EXPECT_FLOAT_EQ(explosion.model->frame, 2.0f) << "the chip's kind";
        EXPECT_EQ(explosion.model->animation.GetSequenceName(), "main");
        EXPECT_TRUE(explosion.model->animation.IsPlaying());
        EXPECT_EQ(explosion.item, nullptr);
        // A quarter turn about x: y goes onto z; then the place, on the board's plane.
        Vector3 up;
        // The result includes the move as well as the turn, so (0, 1, 0) lands at the effect's
        // place, one unit off the board's plane.
        explosion.transform.TransformVector({0.0f, 1.0f, 0.0f}, up);
        EXPECT_NEAR(up.x, 40.0f, 1e-5f);
        EXPECT_NEAR(up.y, -16.0f, 1e-5f);
        // The absolute value accepts a quarter turn in either direction.
        EXPECT_NEAR(std::fabs(up.z), 1.0f, 1e-5f);
        EXPECT_FLOAT_EQ(explosion.transform[14], 0.0f) << "z is dropped";
    }
    // Types just outside 0 to 3 must add nothing.
    for (const int32_t type : {-1, 4, 5}) {
        Manager().Clear();
        Manager().AddExplosion({0.0f, 0.0f, 0.0f}, type, 0);
        EXPECT_TRUE(Manager().IsEmpty()) << type;
    }
}

TEST_F(ExplosionManagerTest, ASpriteIsDroppedWhenItsMainEndsAndALoopingOneStaysUntilClear) {
    cTimerManager::Instance()->UpdateFrameTime();
    Manager().AddExplosion({0.0f, 0.0f, 0.0f}, 0, 0);
    Manager().AddExplosion({0.0f, 0.0f, 0.0f}, 1, 0);
    Manager().GetExplosions()[1].model->animation.SetLoop("main", true);
    int frames = 0;
    // The limit of 200 frames, 4 s at 0.02 s each, ends the loop when no sprite is dropped.
    while (Manager().GetExplosions().size() == 2 && frames < 200) {
        Frame();
        ++frames;
    }
    ASSERT_EQ(Manager().GetExplosions().size(), 1u) << "the one-shot sprite ended";
    EXPECT_GT(frames, 1);
    EXPECT_EQ(Manager().GetExplosions()[0].model->GetModel()->GetName(), "chips\\chips_ice_explosive\\i_ice");
    // Another 500 frames make 10 s.
    for (int i = 0; i < 500; ++i)
        Frame();
    EXPECT_EQ(Manager().GetExplosions().size(), 1u) << "a looping sprite runs on";
    Manager().Clear();
    EXPECT_TRUE(Manager().IsEmpty());
}

TEST_F(ExplosionManagerTest, AnItemIsShownToldToDisappearAndDroppedInTheUpdateAfterItHid) {
    auto owned = std::make_unique<FadingItem>(2);
    // The reference is taken before ownership moves to the manager and may be used only while the
    // manager holds the item, so nothing after the third Update reads it.
    FadingItem& item = *owned;
    Manager().AddItemExplosion({10.0f, 20.0f, 5.0f}, std::move(owned));
    ASSERT_EQ(Manager().GetExplosions().size(), 1u);
    EXPECT_TRUE(item.IsVisible());
    EXPECT_TRUE(item.disappearing);
    EXPECT_FLOAT_EQ(Manager().GetExplosions()[0].transform[12], 10.0f);
    EXPECT_FLOAT_EQ(Manager().GetExplosions()[0].transform[13], 20.0f);
    EXPECT_FLOAT_EQ(Manager().GetExplosions()[0].transform[14], 0.0f);
    EXPECT_FLOAT_EQ(Manager().GetExplosions()[0].transform[5], 1.0f) << "no turn";

    Manager().Render();
    EXPECT_EQ(item.renders, 1);
    EXPECT_EQ(item.lastSlot, 1);
    Manager().Update();
    Manager().Update(); // the item hides itself here
    EXPECT_EQ(item.updates, 2);
    EXPECT_FALSE(item.IsVisible());
    Manager().Render();
    EXPECT_EQ(item.renders, 1) << "never drawn hidden";
    ASSERT_FALSE(Manager().IsEmpty());
    // The second update left the item hidden but still held; this third one finds it hidden and
    // drops it.
    Manager().Update();
    EXPECT_TRUE(Manager().IsEmpty()) << "dropped in the first update after it hid";

    Manager().AddItemExplosion({0.0f, 0.0f, 0.0f}, nullptr);
    EXPECT_TRUE(Manager().IsEmpty()) << "nothing to show";
}

} // namespace
