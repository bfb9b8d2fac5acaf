/*
 * Checks a chip's bomb from arming to the end of its explosion: the look and sound it appears
 * with, what sets it off, and which chips each type hits. A test arms a chip by giving it a bomb
 * value, marks it and calls Explode, which queues an explosion in the chip manager and leaves the
 * dying look to the explosion manager. PlayOut then runs both to their end. The fake host supplies
 * levels and upgrade values and records sounds and shakes, so its values must be set before the
 * step that reads them.
 */
#include "app/cTimerManager.h"
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipBomb.h"
#include "board/ChipManager.h"
#include "board/ExplosionManager.h"
#include "board/ParticleManager.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include "platform/headless/HeadlessControl.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::RowLevel;
using board_test::TestBoard;

class ChipBombTest : public BoardTest {
protected:
    // The cast is to a reference, so a layer of another type throws and fails the test instead of
    // giving a null pointer.
    static ChipBomb& BombOf(const Chip& chip) { return dynamic_cast<ChipBomb&>(*chip.GetLayer(5)); }

    // Refresh has to follow the new value, as it brings the bomb layer up to date with it.
    static Chip& Arm(Chip& chip, int32_t type) {
        chip.SetItemValue(Chip::kBomb, type);
        chip.Refresh();
        return chip;
    }

    // A look without members or without a model gives an empty name, so the comparison fails with
    // a message instead of reading through null.
    static std::string LookName(const ChipBombKind& kind) {
        const auto& members = kind.GetLook().GetMembers();
        return members.empty() || members[0]->GetModel() == nullptr ? "" : members[0]->GetModel()->GetName();
    }

    std::vector<std::string> SoundNames() const {
        std::vector<std::string> names;
        for (const auto& sound : host.sounds)
            names.push_back(sound.name);
        return names;
    }

    // Steps the queued explosions until all have ended, and the explosion
    // manager on the timer manager's frames until it is empty.
    static void PlayOut() {
        // An Update that returns false marks an explosion as ended, and it is erased in the same
        // pass. The limit of 1000 rounds turns one that never ends into a failed check instead of
        // a hang.
        auto& explosions = ChipManager::Instance()->explosions;
        for (int i = 0; i < 1000 && !explosions.empty(); ++i)
            std::erase_if(explosions, [](const auto& explosion) { return !explosion->Update(); });
        // Takes a fresh baseline, so that the first step below measures its own 20 ms and not the
        // time since some earlier frame.
        cTimerManager::Instance()->UpdateFrameTime();
        for (int i = 0; i < 1000 && !ExplosionManager::Instance()->IsEmpty(); ++i) {
            platform::headless::AdvanceClock(20);
            cTimerManager::Instance()->UpdateFrameTime();
            ExplosionManager::Instance()->Update();
        }
    }
};

TEST_F(ChipBombTest, ANewBombShowsTheLookOfTheBoughtLevel) {
    const struct {
        int32_t level;
        const char* look;
    } cases[] = {
        {0, "chips\\chip_explosive_1\\i_explosive_1"}, {1, "chips\\chip_explosive_1\\i_explosive_1"},
        {2, "chips\\chip_explosive_1\\i_explosive_1"}, {3, "chips\\chip_explosive_2\\i_explosive_2"},
        {4, "chips\\chip_explosive_3\\i_explosive_3"}, {9, "chips\\chip_explosive_3\\i_explosive_3"},
    };
    TestBoard board(RowLevel(1));
    for (const auto& c : cases) {
        // Set before the chip is placed, since a new bomb takes its look from the level. Only the
        // first entry varies; kind 2 goes by its own entry, which stays 0.
        host.powerUpLevels = {c.level, 0, 0};
        Chip& chip = Arm(board.Place(0, 1), 1);
        ASSERT_NE(BombOf(chip).GetCurrentKind(), nullptr);
        EXPECT_EQ(LookName(*BombOf(chip).GetCurrentKind()), c.look) << c.level;
        EXPECT_EQ(LookName(*BombOf(chip).GetKind(2)), "chips\\chip_linear_1\\i_linear_1") << "level 0";
    }
}

TEST_F(ChipBombTest, OnlyAMarkedChipSetsItsBombOffAndToughKeepsTheChip) {
    TestBoard board(RowLevel(3));
    board.Fill({1, 1, 1});
    // The first entry belongs to bomb type 1 and comes back below as the explosion's radius.
    host.upgradeValues = {100.0f, 0.0f, 0.0f};
    Chip& chip = *board.CellAt(1).chip;
    chip.SetItemValue(Chip::kTough, 1);
    Arm(chip, 1);
    // Drops what arming may have played, so that the list holds only the sounds of the explosions.
    host.sounds.clear();
    chip.Explode();
    EXPECT_EQ(chip.GetItemValue(Chip::kBomb), 1) << "not marked";
    EXPECT_TRUE(ChipManager::Instance()->explosions.empty());
    EXPECT_EQ(host.shakes, 0);

    // The mark is the only difference from the first Explode, which left the bomb in place and
    // queued nothing.
    chip.Mark(1);
    chip.Explode();
    EXPECT_EQ(chip.GetItemValue(Chip::kBomb), 0) << "used up";
    EXPECT_EQ(chip.GetItemValue(Chip::kTough), 0) << "the tough layer took the blow too";
    ASSERT_EQ(ChipManager::Instance()->explosions.size(), 1u);
    const auto& front = dynamic_cast<const ChipExplosionSimple&>(*ChipManager::Instance()->explosions[0]);
    EXPECT_FLOAT_EQ(front.radius, 100.0f) << "the upgrade value";
    EXPECT_FLOAT_EQ(front.centre.x, board.CellAt(1).position.x);
    ASSERT_EQ(ParticleManager::Instance()->GetEmitters().size(), 1u);
    EXPECT_EQ(ParticleManager::Instance()->GetEmitters()[0]->index, 2);
    EXPECT_EQ(host.shakes, 1);
    const std::vector<std::string> sounds = SoundNames();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "audio\\game\\powerup_simple"), sounds.end());
    // The dying look plays "disappear" in the explosion manager.
    bool itemRecord = false;
    // Records without an item are skipped, and of those with one the last decides the result.
    for (const auto& explosion : ExplosionManager::Instance()->GetExplosions())
        if (explosion.item) itemRecord = explosion.item->IsDisappearing();
    EXPECT_TRUE(itemRecord);
    EXPECT_FALSE(chip.IsFree()) << "the tough layer kept the chip";
}

TEST_F(ChipBombTest, ABombTypeShowsItsKindAloneWithTheAppearSoundWhenNotPlaying) {
    for (const bool playing : {false, true}) {
        host.sounds.clear();
        host.playing.clear();
        // Must be in place before the bomb is armed, because whether the sound plays is decided as
        // the kind appears.
        if (playing) host.playing.insert("audio\\game\\appear_linear");
        TestBoard board(RowLevel(1));
        Chip& chip = Arm(board.Place(0, 1), 2);
        ChipBomb& bomb = BombOf(chip);
        EXPECT_EQ(bomb.GetCurrentKind(), bomb.GetKind(2));
        EXPECT_TRUE(bomb.GetKind(2)->IsVisible());
        EXPECT_TRUE(bomb.GetKind(2)->IsAppearing());
        EXPECT_FALSE(bomb.GetKind(1)->IsVisible());
        EXPECT_FALSE(bomb.GetKind(3)->IsVisible());
        EXPECT_EQ(SoundNames(), playing ? std::vector<std::string>{}
                                        : std::vector<std::string>{"audio\\game\\appear_linear"})
            << playing;
    }
}

TEST_F(ChipBombTest, AReArmedCrossBombShowsAtOnceAndAnotherKindAppears) {
    TestBoard board(RowLevel(3));
    board.Fill({1, 1, 1});
    Chip& chip = Arm(*board.CellAt(1).chip, 2);
    cTimerManager::Instance()->UpdateFrameTime();
    // Runs the first appearance to its end. Otherwise the check after re-arming could not tell a
    // new appearance from the old one still going on.
    for (int i = 0; i < 1000 && BombOf(chip).GetKind(2)->IsAppearing(); ++i) {
        platform::headless::AdvanceClock(20);
        cTimerManager::Instance()->UpdateFrameTime();
        chip.Update(true);
    }
    ASSERT_FALSE(BombOf(chip).GetKind(2)->IsAppearing()) << "working";
    chip.Mark(1);
    chip.Explode();
    chip.Refresh();
    // Clears the mark left from the explosion, so that the chip is armed again as an unmarked one.
    chip.marked = false;
    host.sounds.clear();
    Arm(chip, 2);
    EXPECT_FALSE(BombOf(chip).GetKind(2)->IsAppearing()) << "it stayed visible while the layer was hidden";
    EXPECT_TRUE(host.sounds.empty());
    // Kind 3 was not showing before, so changing to it plays the full appearance with its sound,
    // unlike the repeated kind 2.
    Arm(chip, 3);
    EXPECT_TRUE(BombOf(chip).GetKind(3)->IsAppearing());
    EXPECT_EQ(SoundNames(), std::vector<std::string>{"audio\\game\\appear_discard"});
}

TEST_F(ChipBombTest, EachBombExplodesWithTheHitsOfItsKindAndTheSpritesPlayOut) {
    // A row of five, the bomb in the middle at 80; radius 100.
    const struct {
        // The chips stand 40 apart, at 0 to 160. Type 1 with radius 100 reaches both ends, 80
        // away. Type 3 goes by kind instead of distance: the bomb is of kind 1, so cells 0, 2 and
        // 3 are hit and the nearer cell 1, of kind 2, is not.
        int32_t type;
        std::vector<int32_t> kinds;
        std::vector<bool> hit;
    } cases[] = {
        {1, {1, 2, 1, 2, 3}, {true, true, true, true, true}},
        // The heads fly half the radius: 50 units reach the chips at 40 only.
        {2, {1, 2, 1, 2, 3}, {false, true, true, true, false}},
        {3, {1, 2, 1, 1, 3}, {true, false, true, true, false}},
    };
    for (const auto& c : cases) {
        host.upgradeValues = {100.0f, 100.0f, 100.0f};
        TestBoard board(RowLevel(5));
        board.Fill(c.kinds);
        Chip& bomb = Arm(*board.CellAt(2).chip, c.type);
        // This mark alone already makes the middle entry of the result true; the other four come
        // from the explosion.
        bomb.Mark(1);
        bomb.Explode();
        // The marks are read only after this, since hits may come while an explosion is still
        // running, as with the flying heads of type 2.
        PlayOut();
        std::vector<bool> hit;
        for (uint32_t i = 0; i < 5; ++i)
            hit.push_back(board.CellAt(i).chip->marked);
        EXPECT_EQ(hit, c.hit) << c.type;
        EXPECT_TRUE(ChipManager::Instance()->explosions.empty());
        EXPECT_TRUE(ExplosionManager::Instance()->IsEmpty()) << "the dying look hid itself";
    }
}

} // namespace
