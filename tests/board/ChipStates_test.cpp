/*
 * Starts swaps, unswaps, moves, scores and reshuffles on single chips, steps Chip::Update by hand
 * and compares what comes out with worked numbers. The results are read off the chip and its cell,
 * off the shared ChipManager, Selector, Sand and explosion singletons, and off the reports and
 * sounds the fake host records. The tuning has to be set before a state starts, as the expected
 * update counts follow from it and a frame of 0.02 s. Two rules are tested without stepping a
 * chip: which bomb a match earns and which tuning brings a warning.
 */
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipManager.h"
#include "board/ChipStates.h"
#include "board/ExplosionManager.h"
#include "board/MovePath.h"
#include "board/ParticleManager.h"
#include "board/Sand.h"
#include "board/Selector.h"
#include "board/support/BoardTest.h"
#include "board/support/SandPanel.h"
#include "board/support/TestBoard.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"
#include "support/StderrCapture.h"
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::FakeBoardHost;
using board_test::RowLevel;
using board_test::SandPanel;
using board_test::TestBoard;

// Fixes the timings from which the update counts below are worked out. With frames of 0.02 s, a
// swap lasts 0.2 / 0.02 = 10 updates and the lightning 0.1 / 0.02 = 5. A test that needs other
// values overwrites them before it starts the chip.
class ChipStatesTest : public BoardTest {
protected:
    void SetUp() override {
        // The base runs first, so that the values below are written last and stand.
        BoardTest::SetUp();
        host.tuning.chip_swap_time = 0.2f;
        host.tuning.lightning_time = 0.1f;
        // 100 units a second are 2 units in a frame of 0.02 s.
        host.tuning.chip_speed = 100.0f;
        // This is the amount of sand one scored chip is expected to deposit.
        host.tuning.mass = 0.05f;
    }

    // Updates until the chip is idle; the number of updates, at most limit.
    static int UpdatesUntilIdle(Chip& chip, int limit = 1000) {
        int updates = 0;
        // The limit ends the loop for a chip that stays busy. The result is then the limit itself,
        // and the caller's expectation fails on it. A chip that is idle from the start gives 0.
        while (!chip.IsIdle() && updates < limit) {
            chip.Update(true);
            ++updates;
        }
        return updates;
    }

    // A straight path from the origin along x, so that a chip's x is the distance it has covered.
    // Swaps and unswaps take only a pointer to a path, so callers keep the result in a local that
    // lives until the chip is idle.
    static MovePath Line(float length) {
        MovePath path(false);
        path.SetLine({0.0f, 0.0f, 0.0f}, {length, 0.0f, 0.0f});
        return path;
    }

    std::vector<std::string> ReportNames() const {
        std::vector<std::string> names;
        for (const auto& report : host.reports)
            names.push_back(report.what);
        return names;
    }
};

TEST_F(ChipStatesTest, SwapsOfEveryLengthLastTheSwapTime) {
    TestBoard board(RowLevel(3));
    // Both lengths must take the same 10 updates, on average 3 units a frame for 30 and 6 for 60:
    // the time is fixed and the speed follows the path.
    for (const float length : {30.0f, 60.0f}) {
        SCOPED_TRACE(length);
        Chip& chip = board.Place(0, 1);
        const MovePath path = Line(length);
        chip.StartSwap(&path);
        EXPECT_EQ(chip.GetStateType(), ChipState::kSwap);
        EXPECT_EQ(UpdatesUntilIdle(chip), 10) << "0.2 s in frames of 0.02 s";
        EXPECT_FLOAT_EQ(chip.GetPosition().x, length);
    }
}

TEST_F(ChipStatesTest, WithoutASwapTimeSwapsArriveInTheirFirstUpdate) {
    // Has to come before StartSwap. With no time to spread the path over, the chip must reach the
    // end in one update.
    host.tuning.chip_swap_time = 0.0f;
    TestBoard board(RowLevel(3));
    Chip& chip = board.Place(0, 1);
    const MovePath path = Line(40.0f);
    chip.StartSwap(&path);
    EXPECT_EQ(UpdatesUntilIdle(chip), 1);
    EXPECT_FLOAT_EQ(chip.GetPosition().x, 40.0f);
    // No length over no time would be 0 / 0, which is NaN. NaN compares unequal even to itself,
    // hence the check with isnan below.
    const MovePath still = Line(0.0f);
    chip.StartSwap(&still);
    EXPECT_EQ(UpdatesUntilIdle(chip), 1) << "a path of no length, no division by 0";
    EXPECT_FALSE(std::isnan(chip.GetPosition().x));

    // Runs the same 40 unit path out and back, so the chip ends at the path's start, x 0, and not
    // at the far end.
    chip.StartUnswap(&path);
    EXPECT_EQ(UpdatesUntilIdle(chip), 2) << "there in the first, back in the second";
    EXPECT_FLOAT_EQ(chip.GetPosition().x, 0.0f);
}

TEST_F(ChipStatesTest, AnUnswappingHintChipHidesOnlyAfterItsReturnLeg) {
    // This chip stands on no board and has no cell: the unswap needs only the path.
    Chip hint(true);
    hint.Init({0.0f, 0.0f}, 2);
    hint.SetShown(true);
    const MovePath path = Line(40.0f);
    hint.StartUnswap(&path);
    int updates = 0;
    // Steps the outward leg alone and stops at the turning point, where the chip must still be
    // shown. The return leg then takes another 10 updates, so an unswap lasts twice the swap time.
    while (hint.GetPosition().x < 40.0f) {
        hint.Update(true);
        ++updates;
    }
    EXPECT_EQ(updates, 10);
    EXPECT_TRUE(hint.IsShown()) << "at the far end";
    EXPECT_EQ(UpdatesUntilIdle(hint), 10);
    EXPECT_FALSE(hint.IsShown());
    EXPECT_FLOAT_EQ(hint.GetPosition().x, 0.0f);
}

TEST_F(ChipStatesTest, AMoveRunsAtTheSpeedPlusTheGrowingAccelerationAndLandsOnItsCell) {
    TestBoard board(RowLevel(3));
    Chip& chip = board.Place(2, 1);
    // Hidden on purpose, so that the chip can be seen to show itself once it passes the first
    // marker.
    chip.SetShown(false);
    // Both selector fields are filled first, as otherwise the null checks after StartMove would
    // prove nothing.
    Selector::Instance()->hoverCell = &board.CellAt(0);
    Selector::Instance()->selectedItem.selectedChip = &chip;
    auto path = std::make_unique<MovePath>(false);
    path->SetLine({0.0f, 0.0f, 0.0f}, {80.0f, 0.0f, 0.0f});
    // Unlike a swap, a move takes over its path. The two points are markers on the way: passing
    // the first at x 10 shows the chip, and passing the second at x 70 is what PassedSecondMarker
    // reports.
    chip.StartMove(std::move(path), {10.0f, 0.0f}, {70.0f, 0.0f}, true);
    EXPECT_EQ(Selector::Instance()->hoverCell, nullptr);
    EXPECT_EQ(Selector::Instance()->selectedItem.selectedChip, nullptr);
    EXPECT_TRUE(Selector::Instance()->boardChanged);

    chip.Update(true);
    EXPECT_FLOAT_EQ(chip.GetPosition().x, 2.0f) << "100 units a second, acceleration 0";
    chip.Update(true);
    EXPECT_FLOAT_EQ(chip.GetPosition().x, 4.0f);
    EXPECT_FALSE(chip.IsShown()) << "not yet past the entry point";
    // Four more steps of 2 units take the chip from x 4 to x 12, beyond the first marker at 10.
    for (int i = 0; i < 4; ++i)
        chip.Update(true);
    EXPECT_TRUE(chip.IsShown()) << "past (10, 0)";
    EXPECT_FALSE(chip.PassedSecondMarker());
    while (chip.GetPosition().x < 72.0f)
        chip.Update(true);
    EXPECT_TRUE(chip.PassedSecondMarker());
    UpdatesUntilIdle(chip);
    // The path ends at x 80, but the expected place is the cell's: a landing chip takes its final
    // position from its cell.
    EXPECT_FLOAT_EQ(chip.GetPosition().x, board.CellAt(2).position.x) << "its cell's place";

    // The time that feeds the acceleration starts again at 0 with the new move and already
    // includes the current frame. The first step is therefore 0.02 x 101 = 2.02 and the second
    // 0.02 x 102 = 2.04, together 4.06.
    host.tuning.chip_acceleration = 50.0f;
    auto again = std::make_unique<MovePath>(false);
    again->SetLine({0.0f, 0.0f, 0.0f}, {80.0f, 0.0f, 0.0f});
    chip.StartMove(std::move(again), {}, {}, false);
    chip.Update(true);
    chip.Update(true);
    // 0.02 x (100 + 50 x 0.02) + 0.02 x (100 + 50 x 0.04)
    EXPECT_NEAR(chip.GetPosition().x, 4.06f, 1e-4f);
}

TEST_F(ChipStatesTest, AnExplodedChipScoresOnItsNextUpdateAMatchedOneAfterTheLightning) {
    TestBoard board(RowLevel(3));
    Chip& hit = board.Place(0, 1);
    // The argument is the reason for the score. Reason 0 is a matched run, which waits for the
    // lightning; with reason 2 the chip scores in its next update.
    hit.Mark(2);
    hit.StartScore();
    hit.Update(true);
    EXPECT_TRUE(hit.IsFree()) << "released at once";
    EXPECT_EQ(board.CellAt(0).chip, nullptr);

    Chip& matched = board.Place(1, 1);
    matched.Mark(0);
    matched.StartScore();
    int updates = 0;
    while (!matched.IsFree() && updates < 100) {
        matched.Update(true);
        ++updates;
    }
    EXPECT_EQ(updates, 5) << "0.1 s of lightning";
}

TEST_F(ChipStatesTest, AScoredKeyChipReportsScoreKeyAndTwiceMana) {
    TestBoard board(RowLevel(3));
    const Vector2 cellPosition{board.CellAt(1).position.x, board.CellAt(1).position.y};
    // The panel lies 300 units under the cell, so that the chip stands above sand when it scores
    // and a deposit can be expected.
    const SandPanel sandPanel({cellPosition.x, cellPosition.y - 300.0f}, {400.0f, 60.0f});
    host.sandAnchor = sandPanel.anchor;
    Chip& chip = board.Place(1, 3);
    chip.SetItemValue(Chip::kKey, 1);
    chip.Refresh();
    Selector::Instance()->selectedItem.selectedChip = &chip;
    // Cleared after Refresh, which sets this flag itself. Only then does finding it true at the
    // end show that the score set it.
    Selector::Instance()->boardChanged = false;
    chip.Mark(5);
    chip.StartScore();
    chip.Update(true);
    // The order is part of the expectation, and the entries are read by index below, so a wrong
    // list has to stop the test here.
    ASSERT_EQ(ReportNames(), (std::vector<std::string>{"score", "key", "mana", "mana"}));
    EXPECT_FLOAT_EQ(host.reports[0].value, 100.0f);
    EXPECT_FLOAT_EQ(host.reports[0].position.x, board.CellAt(1).position.x);
    EXPECT_FLOAT_EQ(host.reports[1].value, 3.0f) << "the key's colour";
    EXPECT_FLOAT_EQ(host.reports[2].value, 1.0f);
    EXPECT_TRUE(chip.IsFree());
    EXPECT_EQ(ChipManager::Instance()->keyCounter.onBoard, 0);
    EXPECT_EQ(Selector::Instance()->selectedItem.selectedChip, nullptr);
    EXPECT_TRUE(Selector::Instance()->boardChanged);

    ASSERT_EQ(ParticleManager::Instance()->GetEmitters().size(), 1u);
    EXPECT_EQ(ParticleManager::Instance()->GetEmitters()[0]->index, 0);
    ASSERT_EQ(ExplosionManager::Instance()->GetExplosions().size(), 1u);
    const ModelInstance& sprite = *ExplosionManager::Instance()->GetExplosions()[0].model;
    ASSERT_NE(sprite.GetModel(), nullptr);
    EXPECT_EQ(sprite.GetModel()->GetName(), "chips\\chips_simple_explosive\\i_chip01");
    EXPECT_FLOAT_EQ(sprite.frame, 3.0f) << "the chip's kind";
    ASSERT_EQ(Sand::Instance()->deposits.size(), 1u) << "the sand lies below the chip";
    EXPECT_FLOAT_EQ(Sand::Instance()->deposits[0].amount, 0.05f);
    EXPECT_TRUE(host.sounds.empty()) << "no score sound for an explosion's chip";
}

TEST_F(ChipStatesTest, ScorePointsFollowWhatTheChipCarries) {
    // The values stand in the order kind, key, tough, ice, bomb.
    struct Case {
        ChipItemValues values;
        float points;
    };
    // A plain chip gives 10 points and one with a key 100. A stone (kind 9), ice, and a tough
    // value of 1 give 1000 each, while a tough value of 2 counts like a plain chip.
    const std::vector<Case> cases{{{1, 0, 0, 0, 0}, 10.0f},   {{1, 1, 0, 0, 0}, 100.0f},
                                  {{9, 0, 0, 0, 0}, 1000.0f}, {{1, 0, 0, 1, 0}, 1000.0f},
                                  {{1, 0, 1, 0, 0}, 1000.0f}, {{1, 0, 2, 0, 0}, 10.0f}};
    for (const Case& c : cases) {
        host.reports.clear();
        Chip chip;
        chip.Init({}, 1);
        chip.SetItemValues(c.values);
        chip.Mark(5);
        // No update follows: the score is already reported within StartScore, even for a chip
        // without a cell.
        chip.StartScore();
        ASSERT_FALSE(host.reports.empty());
        EXPECT_FLOAT_EQ(host.reports[0].value, c.points)
            << c.values[0] << c.values[1] << c.values[2] << c.values[3];
    }
}

TEST_F(ChipStatesTest, RunsEarnTheBombTheOwnedPowerUpsAllow) {
    // The sum is one less than the length of a single run: a run of four has the sum 3, as the
    // next test sets it up.
    struct Case {
        int32_t sum;
        size_t runs;
        std::array<int32_t, 3> levels;
        int32_t bomb;
    };
    // Level 1 is not enough for bomb 1, level 2 is. At the sum 4 the number of runs decides: one
    // run asks the third level and earns bomb 3, two runs ask the second and earn bomb 2, and
    // three earn nothing even with all levels at 2. The sums 2 and 7 earn nothing either.
    const std::vector<Case> cases{
        {3, 1, {2, 0, 0}, 1}, {3, 1, {1, 0, 0}, 0}, {3, 2, {2, 2, 2}, 1}, {4, 1, {0, 0, 2}, 3},
        {4, 1, {0, 2, 0}, 0}, {4, 2, {0, 2, 0}, 2}, {4, 2, {0, 0, 2}, 0}, {4, 3, {2, 2, 2}, 0},
        {5, 1, {0, 2, 0}, 2}, {6, 3, {0, 2, 0}, 2}, {7, 1, {2, 2, 2}, 0}, {2, 1, {2, 2, 2}, 0},
    };
    for (const Case& c : cases) {
        host.powerUpLevels = c.levels;
        EXPECT_EQ(ChipScore::PowerUpFor(c.sum, c.runs), c.bomb)
            << c.sum << " over " << c.runs << " runs with " << c.levels[0] << c.levels[1] << c.levels[2];
    }
}

TEST_F(ChipStatesTest, ARunOfFourOnAFrozenChipBreaksTheIceAndGivesAPointBomb) {
    host.powerUpLevels = {2, 0, 0};
    TestBoard board(RowLevel(4));
    Chip& chip = board.Place(0, 2);
    chip.SetItemValue(Chip::kIce, 1);
    chip.Refresh();
    chip.Mark(0);
    // A sum of 3 in one run is a run of four, which earns bomb 1 at level 2. The number of runs is
    // what PowerUpFor takes, so a null entry is enough here.
    chip.matchSum = 3;
    chip.matchRuns.push_back(nullptr);
    chip.StartScore();
    UpdatesUntilIdle(chip);
    EXPECT_FALSE(chip.IsFree()) << "the ice kept it";
    EXPECT_EQ(chip.GetItemValue(Chip::kIce), 0);
    EXPECT_EQ(chip.GetItemValue(Chip::kBomb), 1);
    // The match data must be gone from a chip that survives, or its next score would start from
    // the old sum.
    EXPECT_EQ(chip.matchSum, 0);
    EXPECT_FALSE(chip.marked);
    ASSERT_EQ(ExplosionManager::Instance()->GetExplosions().size(), 1u);
    const ModelInstance& sprite = *ExplosionManager::Instance()->GetExplosions()[0].model;
    ASSERT_NE(sprite.GetModel(), nullptr);
    EXPECT_EQ(sprite.GetModel()->GetName(), "chips\\chips_ice_explosive\\i_ice") << "the ice's sprite";
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_EQ(host.sounds[0].name, "audio\\game\\chip_ice_destroy");
    EXPECT_EQ(host.sounds[1].name, "audio\\game\\appear_simple") << "the new point bomb shows";
}

TEST_F(ChipStatesTest, LayersReactToAScoreByWhatTheChipCarries) {
    struct Case {
        const char* name;
        ChipItemValues values;
        int32_t reason;
        bool destroyed;
        int32_t keyAfter;
        size_t keysCollected;
    };
    // A matched run takes off one layer at a time: ice or toughness goes first and shields the
    // key, and a double key loses one of its two. Reason 4 destroys the chip through ice or
    // toughness at once.
    const std::vector<Case> cases{
        {"ice in a run survives", {1, 0, 0, 1, 0}, 0, false, 0, 0},
        {"ice under the bomb spell goes", {1, 0, 0, 1, 0}, 4, true, 0, 0},
        {"tough in a run survives", {1, 0, 1, 0, 0}, 0, false, 0, 0},
        {"tough under the bomb spell goes", {1, 0, 1, 0, 0}, 4, true, 0, 0},
        {"a double key gives one and stays", {1, 2, 0, 0, 0}, 0, false, 1, 1},
        {"a single key is collected", {1, 1, 0, 0, 0}, 0, true, 0, 1},
        {"ice keeps its key", {1, 1, 0, 1, 0}, 0, false, 1, 0},
        {"tough keeps its key", {1, 1, 1, 0, 0}, 0, false, 1, 0},
    };
    TestBoard board(RowLevel(2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.reports.clear();
        Chip& chip = board.Place(0, 1);
        chip.SetItemValues(c.values);
        chip.Mark(c.reason);
        chip.StartScore();
        UpdatesUntilIdle(chip);
        EXPECT_EQ(chip.IsFree(), c.destroyed);
        EXPECT_EQ(chip.IsFree() ? 0 : chip.GetItemValue(Chip::kKey), c.keyAfter);
        size_t keys = 0;
        for (const auto& report : host.reports)
            keys += report.what == "key" ? 1u : 0u;
        EXPECT_EQ(keys, c.keysCollected);
        // The cases share cell 0, so a chip that survived is released to leave the cell empty for
        // the next one.
        if (!chip.IsFree()) chip.Release();
    }
}

TEST_F(ChipStatesTest, ScoreSoundsPlayOncePerPanelUpdateCrossedOver) {
    TestBoard board(RowLevel(5));
    // Starts the scores of four chips before any of them is updated, so that they compete for the
    // sounds of one panel update. The first carries a key, the others are plain.
    const auto scoreAll = [&] {
        for (uint32_t i = 0; i < 4; ++i) {
            Chip& chip = board.Place(i, 1);
            if (i == 0) chip.SetItemValue(Chip::kKey, 1);
            chip.Mark(0);
            chip.StartScore();
        }
        for (uint32_t i = 0; i < 4; ++i)
            UpdatesUntilIdle(*board.CellAt(i).chip);
    };
    // Three plain chips share one sound and the key chip adds the other, so four scores make two
    // sounds.
    scoreAll();
    // Kept as the game sounds: the key chip takes the plain sound.
    ASSERT_EQ(host.sounds.size(), 2u);
    EXPECT_EQ(host.sounds[0].name, "audio\\game\\chip_score");
    EXPECT_EQ(host.sounds[1].name, "audio\\game\\chip_score_key");
    scoreAll();
    EXPECT_EQ(host.sounds.size(), 2u) << "the panel has not updated";
    // A new update count lets both sounds play again: 2 + 2 = 4.
    host.panelUpdates = 1;
    scoreAll();
    EXPECT_EQ(host.sounds.size(), 4u);
}

TEST_F(ChipStatesTest, AScoredStoneLeavesTheCountsSoAnotherCanComeUnderTheLimit) {
    // Two stones fill this limit. Scoring one lowers onBoard to 1, below the limit, while created
    // keeps the total of 2.
    ChipManager::Instance()->stoneCounter.limit = 2;
    TestBoard board(RowLevel(3));
    board.Place(0, 9);
    Chip& stone = board.Place(1, 9);
    EXPECT_EQ(ChipManager::Instance()->stoneCounter.onBoard, 2);
    stone.Mark(5);
    stone.StartScore();
    UpdatesUntilIdle(stone);
    EXPECT_EQ(ChipManager::Instance()->stoneCounter.onBoard, 1);
    EXPECT_EQ(ChipManager::Instance()->stoneCounter.created, 2);
}

TEST_F(ChipStatesTest, AReshuffledChipFliesOffAndIsReleasedStillCounted) {
    TestBoard board(RowLevel(3));
    Chip& chip = board.Place(1, 2);
    chip.SetItemValue(Chip::kIce, 1);
    // Looks up the side in advance. Resetting again makes StartReshuffle draw the same value, and
    // also returns the draw count to 0, so that the 1 expected below is the chip's own draw.
    Random::Reset();
    const float side = Random::NextBool() ? 100.0f : -100.0f;
    Random::Reset();
    chip.StartReshuffle();
    EXPECT_EQ(Random::GetDrawCount(), 1u) << "the side";
    int updates = 0;
    while (!chip.IsFree() && updates < 1000) {
        chip.Update(true);
        ++updates;
    }
    EXPECT_TRUE(chip.IsFree());
    EXPECT_TRUE(chip.IsIdle());
    EXPECT_EQ(board.CellAt(1).chip, nullptr);
    EXPECT_FLOAT_EQ(chip.GetPosition().x, board.CellAt(1).position.x + side);
    EXPECT_FLOAT_EQ(chip.GetPosition().y, -100.0f);
    EXPECT_EQ(ChipManager::Instance()->iceCounter.onBoard, 1) << "its ice comes back through the entry";
}

TEST_F(ChipStatesTest, TuningThatStallsEveryMoveIsWarnedAboutOnceAndKept) {
    struct Case {
        float speed;
        float acceleration;
        bool warned;
    };
    // A warning is due when neither value can set a chip in motion. Speed 0 with acceleration 10
    // gets going after all, and speed 100 with acceleration -5 at least starts, so both stay
    // silent.
    for (const Case c : {Case{0.0f, 0.0f, true}, Case{-1.0f, 0.0f, true}, Case{0.0f, 10.0f, false},
                         Case{100.0f, -5.0f, false}}) {
        BoardTuning tuning;
        tuning.chip_speed = c.speed;
        tuning.chip_acceleration = c.acceleration;
        // Opened before the call, and anew for each case, so that the text holds the output of
        // this tuning alone.
        StderrCapture log;
        WarnAboutStalledMoves(tuning);
        const std::string text = log.Text();
        EXPECT_EQ(text.find("no chip will move") != std::string::npos, c.warned)
            << c.speed << " " << c.acceleration;
    }
}

} // namespace
