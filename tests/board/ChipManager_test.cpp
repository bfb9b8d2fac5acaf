/*
 * Checks how the chip manager makes, pools, counts and reshuffles the chips of a board. A test
 * puts limits into the host's stage, calls Setup to build the pool, and then fills cells through
 * CreateChip, which takes chips from the free list and values from waiting entries or from random
 * chances. Released chips and chips that have flown off return to the free list during Update. The
 * counters for keys, ice, tough chips and stones are shared by creation, release and reshuffling,
 * so many tests compare them before and after a step. The stage has to be filled in before Setup,
 * since the limits are taken over there.
 */
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Chip.h"
#include "board/ChipLayers.h"
#include "board/ChipManager.h"
#include "board/ChipState.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include "core/Random.h"
#include "render/model/ModelInstance.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::RowLevel;
using board_test::TestBoard;

// A row of cells with the chip manager set up for it and spawning.
class ChipManagerTest : public BoardTest {
protected:
    ChipManager& Manager() { return *ChipManager::Instance(); }

    // Set up from the host's stage for the cells of the board.
    void Setup(size_t cells) {
        // Spawning is switched on after the setup because CreateChip returns null while it is off.
        Manager().SetupLevel(host.stage, cells);
        Manager().spawning = true;
    }

    // One new chip in each cell of the board, at the cell.
    std::vector<Chip*> FillAll() {
        std::vector<Chip*> chips;
        // Kind 0 is just a request: a waiting entry replaces it, and a stone chance may do so too.
        for (const auto& cell : CellManager::Instance()->cells)
            chips.push_back(Manager().CreateChip(*cell, cell->position, 0));
        return chips;
    }

    // Updates until no chip flies off, at most limit frames.
    void UpdateWhileReshuffling(int limit = 500) {
        // The first update is unconditional because a chip sent off by its own StartReshuffle does
        // not show in the reshuffling flag until the manager has updated.
        Manager().Update();
        for (int i = 0; i < limit && Manager().reshuffling; ++i)
            Manager().Update();
    }

    static Cell& CellAt(uint32_t index) { return *CellManager::Instance()->cells.at(index); }
};

TEST_F(ChipManagerTest, SpawnChanceFallsWithTheChipsOnTheBoardAndStopsAtTheLimit) {
    // The numbers fit 100 / (n x n + 2) cut to a whole number, with n chips on the board: n = 0
    // gives 100 / 2 = 50, n = 3 gives 100 / 11 = 9 and n = 10 gives 100 / 102 = 0.
    const int32_t expected[] = {50, 33, 16, 9, 5, 3, 2, 1, 1, 1, 0};
    for (int32_t onBoard = 0; onBoard <= 10; ++onBoard) {
        SCOPED_TRACE(onBoard);
        EXPECT_EQ(ChipManager::SpawnChance({onBoard, 0, 100, 0}), expected[onBoard]);
        // With n = 0 this is a limit of zero, which gives 0 where the formula alone would give 50.
        EXPECT_EQ(ChipManager::SpawnChance({onBoard, 0, onBoard, 0}), 0) << "at the limit";
    }
}

TEST_F(ChipManagerTest, KeyChanceIsCappedAt99AndEndsWhenTheLevelHasMadeItsKeys) {
    struct Case {
        ChipCounter counter;
        int32_t chance;
    };
    // A counter lists the number on the board, the number created, the limit and the bonus. The
    // bonus is added to 500 and the sum divided by one more than the count, so the row with -200
    // gives 300 / 4 = 75. A level that has created as many keys as its limit gets 0 whatever is on
    // the board, and a limit of 0 is reached from the start.
    const Case cases[] = {
        {{0, 0, 5, 0}, 99},                       // 500
        {{5, 5, 10, 0}, 83},                      // 500 / 6
        {{1, 1, 5, 100}, 99},                     // 600 / 2, capped
        {{3, 3, 5, -200}, 75}, {{0, 5, 5, 0}, 0}, // made them all, though none is left on the board
        {{0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        EXPECT_EQ(ChipManager::KeyChance(c.counter), c.chance);
    }
}

TEST_F(ChipManagerTest, CreateChipDrawsOnlyWhereAChanceAboveZeroIsTested) {
    struct Case {
        const char* name;
        BoardStage stage;
        int32_t stonesOnBoard;
        bool spawning;
        size_t entries;
        uint64_t draws;
    };
    // The stage lists the limits for keys, ice, tough chips and stones in that order. A waiting
    // entry costs a single draw although all four limits are above zero, so the chances are not
    // rolled on top of it. Two stones at a limit of 2 make the chance 0, and no draw is spent on
    // it.
    const Case cases[] = {
        {"spawning off", {1, 1, 1, 1}, 0, false, 0, 0},
        {"an entry waiting", {1, 1, 1, 1}, 0, true, 2, 1},
        {"zero limits", {0, 0, 0, 0}, 0, true, 0, 0},
        {"stone limit 2 with two on the board", {0, 0, 0, 2}, 2, true, 0, 0},
        {"stone limit 1, none on the board", {0, 0, 0, 1}, 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestBoard board(RowLevel(3));
        host.stage = c.stage;
        Setup(3);
        Manager().spawning = c.spawning;
        // Set after Setup, which prepares the counters for the level, and before the chip is made,
        // because the stone chance reads the count.
        Manager().stoneCounter.onBoard = c.stonesOnBoard;
        Manager().freeItems.assign(c.entries, ChipItemValues{3, 0, 0, 0, 0});
        const std::vector<int32_t> freeBefore = Manager().freeList;
        // Puts the draw count back to zero, so the count after CreateChip can be compared with the
        // expected draws directly.
        Random::Reset();
        Chip* chip = Manager().CreateChip(CellAt(1), CellAt(1).position, 2);
        EXPECT_EQ(Random::GetDrawCount(), c.draws);
        EXPECT_EQ(chip != nullptr, c.spawning);
        if (chip == nullptr) {
            // A refused chip must not be taken from the free list first, or it would be lost to
            // the pool.
            EXPECT_EQ(Manager().freeList, freeBefore) << "the pool is untouched";
            EXPECT_EQ(CellAt(1).chip, nullptr);
            continue;
        }
        EXPECT_EQ(CellAt(1).chip, chip);
        EXPECT_TRUE(chip->IsShown());
        // Making a chip uses up exactly one waiting entry, and the other stays for the next cell.
        EXPECT_EQ(Manager().freeItems.size(), c.entries == 0 ? 0 : c.entries - 1);
        if (c.entries != 0) {
            EXPECT_EQ(chip->GetKind(), 3) << "the entry's kind replaces the one given";
        }
    }
}

// The stone chance draws even for a chip that cannot become a stone, so the
// draws do not hang on the cell's values.
TEST_F(ChipManagerTest, TheStoneChanceDrawsBeforeTheChipsOwnValuesAreLookedAt) {
    LevelData level = RowLevel(3);
    level.cells[1].ice = 1;
    TestBoard board(level);
    host.stage = {0, 0, 0, 2};
    Setup(3);
    // Each round skips one draw more, so the stone chance of 50 meets different random numbers,
    // and the result does not rest on one lucky roll.
    for (int i = 0; i < 20; ++i) {
        Random::Reset();
        for (int skip = 0; skip < i; ++skip)
            (void)Random::Next();
        // Set again in every round so that the next chip takes the cell's ice too. Without it, a
        // later chip could come out unfrozen and be allowed to become a stone.
        CellAt(1).valuesPending = true;
        // The skipped draws are counted as well, so the test takes the difference.
        const uint64_t before = Random::GetDrawCount();
        Chip* chip = Manager().CreateChip(CellAt(1), CellAt(1).position, 2);
        EXPECT_EQ(Random::GetDrawCount() - before, 1u);
        EXPECT_EQ(chip->GetKind(), 2) << "a frozen chip is never a stone";
        EXPECT_EQ(chip->GetItemValue(Chip::kIce), 1);
    }
}

TEST_F(ChipManagerTest, StonesStayWithinTheirLimitAndKeysEndOnceTheLevelMadeThem) {
    struct Case {
        BoardStage stage;
        int32_t most;
    };
    for (const Case& c : {Case{{0, 0, 0, 0}, 0}, Case{{0, 0, 0, 2}, 2}}) {
        SCOPED_TRACE(c.most);
        TestBoard board(RowLevel(3));
        host.stage = c.stage;
        Setup(3);
        int32_t most = 0;
        // The loop releases none of the chips it makes, so the stone count can climb to 2 although
        // a single cell is used. The limit has to stop it there for the remaining chips.
        for (int i = 0; i < 200; ++i) {
            (void)Manager().CreateChip(CellAt(0), CellAt(0).position, 1);
            most = std::max(most, Manager().stoneCounter.onBoard);
        }
        EXPECT_EQ(most, c.most);
    }

    TestBoard board(RowLevel(3));
    host.stage = {2, 0, 0, 0};
    Setup(3);
    int keys = 0;
    for (int i = 0; i < 200; ++i) {
        Chip* chip = Manager().CreateChip(CellAt(0), CellAt(0).position, 1);
        if (chip->GetItemValue(Chip::kKey) == 0) continue;
        ++keys;
        // Releasing the key brings the number on the board back to 0, and the key chance returns
        // to 99. What ends the keys is the created count, which release leaves alone: after two
        // keys it equals the limit, and the rest of the 200 chips get none.
        chip->Release(); // the key leaves the board
        EXPECT_EQ(Manager().keyCounter.onBoard, 0);
    }
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(Manager().keyCounter.created, 2);
}

TEST_F(ChipManagerTest, SetupLevelTakesTheStagesLimitsAndTheKeyBonusOfTheBoughtCrystals) {
    TestBoard board(RowLevel(3));
    host.stage = {4, 1, 2, 3};
    host.generalUpgradeLevels[4] = 3;
    // The bonus is read from list 3 at the bought level, 3, which holds 20.9. The empty lists in
    // front fill up the indexes 0 to 2.
    host.upgradeLists = {{}, {}, {}, {0.0f, 0.0f, 10.0f, 20.9f, 30.0f}};
    Setup(3);
    EXPECT_EQ(Manager().keyCounter.limit, 4);
    EXPECT_EQ(Manager().keyCounter.bonus, 20) << "truncated";
    EXPECT_EQ(Manager().iceCounter.limit, 1);
    EXPECT_EQ(Manager().toughCounter.limit, 2);
    EXPECT_EQ(Manager().stoneCounter.limit, 3);
    EXPECT_EQ(Manager().pool.size(), 3u);
    EXPECT_EQ(Manager().freeList, (std::vector<int32_t>{0, 1, 2}));
    ASSERT_NE(Manager().GetHintChip(0), nullptr);
    EXPECT_TRUE(Manager().GetHintChip(1)->IsHint());

    struct Case {
        std::vector<float> list;
        const char* warning;
    };
    // The first list has two values and so no index 3. The second has one, but it is too large to
    // use as a bonus. Both must warn and leave the bonus at 0 instead of keeping the 20 from the
    // setup before.
    const Case cases[] = {
        {{0.0f, 0.0f}, "Upgrade list 3 has no value for level 3 of \"crystals\"; the key bonus is 0"},
        {{0.0f, 0.0f, 1.0f, 1e9f, 3.0f},
         "Key bonus 1e+09 of \"crystals\" level 3 is out of range; 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        host.upgradeLists = {{}, {}, {}, c.list};
        // Made before Setup so that it catches the warning written there, and made anew for each
        // case so that an earlier warning cannot satisfy a later check.
        StderrCapture capture;
        Setup(3);
        EXPECT_EQ(Manager().keyCounter.bonus, 0);
        EXPECT_NE(capture.Text().find(c.warning), std::string::npos);
    }
}

TEST_F(ChipManagerTest, TakeChipHandsOutTheLastFreeChipAndGrowsThePoolWhenNoneIsFree) {
    TestBoard board(RowLevel(2));
    Setup(2);
    // The free list starts as 0, 1 and is taken from its end, so index 1 comes first. Other tests
    // lean on this: in a fresh pool the first cell filled gets the last chip.
    EXPECT_EQ(Manager().TakeChip(), Manager().pool[1].get());
    EXPECT_EQ(Manager().TakeChip(), Manager().pool[0].get());
    Chip* grown = Manager().TakeChip();
    ASSERT_EQ(Manager().pool.size(), 3u);
    EXPECT_EQ(grown, Manager().pool[2].get());
    EXPECT_FALSE(grown->IsHint());
}

// Several chips of each sort, with their values set as the board had them.
class ReshuffleTest : public ChipManagerTest {
protected:
    static constexpr uint32_t kCells = 8;
    // kind, key, tough, ice, bomb
    const std::vector<ChipItemValues> placed{{0, 1, 0, 0, 0}, {1, 0, 1, 0, 0}, {2, 0, 0, 1, 0},
                                             {9, 0, 0, 0, 0}, {3, 2, 0, 0, 1}, {4, 0, 0, 0, 3},
                                             {9, 0, 0, 0, 0}, {1, 0, 0, 0, 0}};

    void SetUp() override {
        // The base SetUp has to run before the board is built, and the board before the filling,
        // because FillAll walks the cells of the CellManager. This is why the board is a pointer
        // made here and not a plain member.
        ChipManagerTest::SetUp();
        board = std::make_unique<TestBoard>(RowLevel(kCells));
        Setup(kCells);
        const std::vector<Chip*> chips = FillAll();
        // All five values are overwritten, so whatever the chances gave the chips while filling
        // does not matter. The two chips of kind 9 are the stones.
        for (size_t i = 0; i < chips.size(); ++i)
            for (int slot = 0; slot < 5; ++slot)
                chips[i]->SetItemValue(slot, placed[i][static_cast<size_t>(slot)]);
    }

    // The values of the chips the refill brings back, sorted.
    std::vector<ChipItemValues> BringBack() {
        std::vector<ChipItemValues> back;
        for (const Chip* chip : FillAll())
            back.push_back(chip->items);
        // Sorted because entries need not come back in the cells they left; what counts is that
        // none is lost, doubled or changed.
        std::sort(back.begin(), back.end());
        return back;
    }

    std::vector<ChipItemValues> Sorted(std::vector<ChipItemValues> values) {
        std::sort(values.begin(), values.end());
        return values;
    }

    std::unique_ptr<TestBoard> board;
};

TEST_F(ReshuffleTest, Mode1BringsBackEverySavedEntryWithKeysIceToughAndStones) {
    const ChipCounter stones = Manager().stoneCounter;
    const ChipCounter keys = Manager().keyCounter;
    Manager().Reshuffle(1);
    EXPECT_TRUE(Manager().reshuffling);
    // The values are saved at once, while the chips are still on the board and about to fly.
    EXPECT_EQ(Sorted(Manager().freeItems), Sorted(placed));
    UpdateWhileReshuffling();
    for (const auto& cell : CellManager::Instance()->cells)
        EXPECT_EQ(cell->chip, nullptr) << "flown off";
    // Eight chips are free and eight entries wait for eight cells, so the refill needs no new chip
    // and uses the entries up.
    EXPECT_EQ(Manager().freeList.size(), kCells);
    EXPECT_EQ(BringBack(), Sorted(placed));
    EXPECT_TRUE(Manager().freeItems.empty());
    EXPECT_EQ(Manager().stoneCounter.onBoard, stones.onBoard) << "the stones went and came back";
    EXPECT_EQ(Manager().keyCounter.onBoard, keys.onBoard) << "the keys travelled in the entries";
}

TEST_F(ReshuffleTest, Mode2TurnsStonesIntoColoursAndTakesToughAndIceOffTheCounts) {
    Manager().Reshuffle(2);
    for (const ChipItemValues& entry : Manager().freeItems) {
        EXPECT_LT(entry[Chip::kKind], 5);
        EXPECT_EQ(entry[Chip::kTough], 0);
        EXPECT_EQ(entry[Chip::kIce], 0);
    }
    EXPECT_EQ(Manager().stoneCounter.onBoard, 0);
    // The stones are taken off the created count as well as off the board, as if they had not been
    // made.
    EXPECT_EQ(Manager().stoneCounter.created, 0);
    EXPECT_EQ(Manager().toughCounter.onBoard, 0);
    EXPECT_EQ(Manager().iceCounter.onBoard, 0);
    int keys = 0;
    for (const ChipItemValues& entry : Manager().freeItems)
        keys += entry[Chip::kKey] != 0 ? 1 : 0;
    // Counts entries with a key and not the values: the placed keys are 1 and 2, which would add
    // up to 3.
    EXPECT_EQ(keys, 2) << "keys are kept";
}

TEST_F(ReshuffleTest, Mode3WithoutOwnedPowerUpsDrawsOnlyTheFlightsAndTheStonesColours) {
    const uint64_t before = Random::GetDrawCount();
    Manager().Reshuffle(3);
    // One draw for the flight of each of the eight chips and one for the new colour of each of the
    // two stones, 10 in all. With no power-up owned, no draw goes to bombs.
    EXPECT_EQ(Random::GetDrawCount() - before, kCells + 2u);
    std::multiset<int32_t> bombs;
    for (const ChipItemValues& entry : Manager().freeItems)
        bombs.insert(entry[Chip::kBomb]);
    // The bombs 1 and 3 were placed in SetUp and pass through the reshuffle unchanged.
    EXPECT_EQ(bombs, (std::multiset<int32_t>{0, 0, 0, 0, 0, 0, 1, 3}));
}

TEST_F(ReshuffleTest, Mode3GivesOnlyTheOwnedBombTypes) {
    struct Case {
        std::array<int32_t, 3> levels;
        std::set<int32_t> types;
    };
    // Level i belongs to bomb type i + 1, and a type counts as owned from level 2: {3, 0, 2}
    // allows 1 and 3, while {1, 1, 1} allows none.
    const Case cases[] = {{{0, 2, 0}, {2}}, {{3, 0, 2}, {1, 3}}, {{2, 2, 2}, {1, 2, 3}}, {{1, 1, 1}, {}}};
    for (const Case& c : cases) {
        host.powerUpLevels = c.levels;
        // Bombs survive a reshuffle, so those from SetUp or from the case before would turn up in
        // the set of types seen.
        for (const auto& chip : Manager().pool)
            chip->SetItemValue(Chip::kBomb, 0);
        std::set<int32_t> seen;
        for (int round = 0; round < 30; ++round) {
            // The entries are read before the refill uses them up. Thirty rounds give each owned
            // type many chances to appear.
            Manager().Reshuffle(3);
            for (const ChipItemValues& entry : Manager().freeItems)
                if (entry[Chip::kBomb] != 0) seen.insert(entry[Chip::kBomb]);
            UpdateWhileReshuffling();
            (void)FillAll();
        }
        EXPECT_EQ(seen, c.types);
    }
}

TEST_F(ReshuffleTest, AChipAlreadyFlyingOffIsNotSavedTwice) {
    Manager().Reshuffle(1);
    // One update leaves the chips in mid-flight. Their values are already waiting, and saving them
    // again would bring back sixteen chips for eight cells.
    Manager().Update();
    Manager().Reshuffle(1);
    EXPECT_EQ(Sorted(Manager().freeItems), Sorted(placed));
}

TEST_F(ChipManagerTest, UpdateFreesReleasedChipsOnceAndReadsTheIdleAndReshuffleFlags) {
    TestBoard board(RowLevel(3));
    Setup(3);
    const std::vector<Chip*> chips = FillAll();
    EXPECT_TRUE(Manager().freeList.empty());
    chips[1]->Release();
    chips[1]->Release();
    Manager().Update();
    chips[1]->Release();
    Manager().Update();
    // The middle cell got the middle chip of the pool, index 1. A second listing would let two
    // cells receive the same chip.
    EXPECT_EQ(Manager().freeList, (std::vector<int32_t>{1})) << "listed once, however often released";
    EXPECT_TRUE(Manager().allIdle);
    EXPECT_FALSE(Manager().reshuffling);

    chips[0]->StartReshuffle();
    Manager().Update();
    EXPECT_FALSE(Manager().allIdle);
    EXPECT_TRUE(Manager().reshuffling);
    // Reads the flags again without stepping the chips; the flying chip still counts as busy.
    Manager().UpdateIdleFlags();
    EXPECT_FALSE(Manager().allIdle);
}

TEST_F(ChipManagerTest, QueuedExplosionsAreSteppedAndDroppedWhenDone) {
    TestBoard board(RowLevel(3));
    Setup(3);
    Manager().QueuePointExplosion({0.0f, 0.0f, 0.0f}, 0.0f);
    Manager().QueuePointExplosion({0.0f, 0.0f, 0.0f}, 10000.0f);
    Manager().Update();
    EXPECT_EQ(Manager().explosions.size(), 1u) << "the one of radius 0 ends at once";
    // At 20 units a frame the front needs 500 frames for a radius of 10000, so 1000 leave ample
    // room.
    for (int i = 0; i < 1000 && !Manager().explosions.empty(); ++i)
        Manager().Update();
    EXPECT_TRUE(Manager().explosions.empty());
}

// Two levels one after the other, with the end of play between them: the
// pool and its free list start again, no chip sits in two cells and none
// is handed out twice (the sanitizers watch the deleted chips).
TEST_F(ChipManagerTest, TwoLevelsInARowWithTheChipsClearedBetween) {
    // In the second round nobody clears the chips, so SetupLevel has to take the old ones off the
    // cells itself. The first board is still alive then, and its cells would otherwise point to
    // deleted chips.
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        TestBoard first(RowLevel(6));
        Setup(6);
        const std::vector<Chip*> chips = FillAll();
        chips[2]->Release();
        chips[4]->StartReshuffle();
        UpdateWhileReshuffling();
        EXPECT_EQ(Manager().freeList.size(), 2u);
        if (clear) {
            Manager().ClearChips();
            EXPECT_TRUE(Manager().pool.empty());
            EXPECT_TRUE(Manager().freeList.empty());
            EXPECT_EQ(Manager().GetHintChip(0), nullptr);
            for (const auto& cell : CellManager::Instance()->cells)
                EXPECT_EQ(cell->chip, nullptr);
        }
        Setup(5);
        EXPECT_EQ(Manager().freeList, (std::vector<int32_t>{0, 1, 2, 3, 4}));
        for (const auto& cell : CellManager::Instance()->cells)
            EXPECT_EQ(cell->chip, nullptr);

        TestBoard second(RowLevel(5));
        std::set<const Chip*> seen;
        for (const Chip* chip : FillAll())
            EXPECT_TRUE(seen.insert(chip).second) << "a chip in two cells";
        // Still five after filling five cells: the free list held the right chips and TakeChip did
        // not have to grow the pool.
        EXPECT_EQ(Manager().pool.size(), 5u);
        Manager().Update();
        // A leftover from the first level, such as the released chip, must not reach the new free
        // list in the update.
        EXPECT_TRUE(Manager().freeList.empty());
        Manager().ClearChips();
    }
}

// Hint chip 0 sits on the first cell, chip 1 on the second.
TEST_F(ChipManagerTest, HintChipsShowTheSwapThereAndBackWithoutCountingAStone) {
    host.tuning.chip_swap_time = 0.2f;
    TestBoard board(RowLevel(2));
    Setup(2);
    Chip& stone = board.Place(0, Chip::kStoneKind);
    board.Place(1, 3);
    // Taken after the real stone is in place, so a change further down can come from its ghost
    // alone.
    const ChipCounter stones = Manager().stoneCounter;
    const Connection& connection = *ConnectionManager::Instance()->connections.at(0);
    Chip* second = board.CellAt(1).chip;
    // Takes the chip out of the cell without releasing it, so that the same chip can be put back
    // below.
    board.CellAt(1).SetChip(nullptr);
    Manager().PlaceHintChips(connection);
    EXPECT_FALSE(Manager().GetHintChip(0)->IsShown()) << "no swap to show without both chips";
    board.CellAt(1).SetChip(second);
    Manager().PlaceHintChips(connection);
    Chip& ghost0 = *Manager().GetHintChip(0);
    Chip& ghost1 = *Manager().GetHintChip(1);
    EXPECT_EQ(ghost0.GetKind(), Chip::kStoneKind);
    EXPECT_EQ(ghost1.GetKind(), 3);
    EXPECT_FLOAT_EQ(ghost0.GetPosition().x, stone.GetPosition().x);
    EXPECT_TRUE(ghost0.IsShown());
    EXPECT_EQ(ghost0.GetStateType(), ChipState::kUnswap);
    EXPECT_EQ(ghost1.GetStateType(), ChipState::kUnswap);
    EXPECT_EQ(Manager().stoneCounter.onBoard, stones.onBoard);
    EXPECT_EQ(Manager().stoneCounter.created, stones.created);
    // The ghosts are stepped by the manager's Update although they are no part of the pool. The
    // bound of 100 frames keeps a ghost that does not come back from hanging the test.
    for (int i = 0; i < 100 && !ghost0.IsIdle(); ++i)
        Manager().Update();
    EXPECT_TRUE(ghost0.IsIdle());
    EXPECT_FALSE(ghost0.IsShown()) << "hidden once back";
    EXPECT_FLOAT_EQ(ghost0.GetPosition().x, stone.GetPosition().x);
}

TEST_F(ChipManagerTest, MarkForBombTakesOnlyShownIdleUnmarkedChips) {
    TestBoard board(RowLevel(3));
    Setup(3);
    const std::vector<Chip*> chips = FillAll();
    chips[2]->SetShown(false);
    EXPECT_TRUE(Manager().MarkForBomb(*chips[0]));
    EXPECT_TRUE(chips[0]->marked);
    EXPECT_EQ(chips[0]->reason, 4);
    EXPECT_EQ(chips[0]->GetStateType(), ChipState::kScore);
    EXPECT_FALSE(Manager().MarkForBomb(*chips[0]));
    EXPECT_FALSE(Manager().MarkForBomb(*chips[2]));
    // In pool order, hidden or not: the last cell filled took the first pool chip.
    EXPECT_EQ(Manager().FindIdleChip(Chip::kKind, 0, true), chips[2]);
    // The chip in the second cell is idle, shown and made with kind 0, yet the search finds
    // nothing, so false does not mean shown chips only. The result fits a search for a kind other
    // than 0.
    EXPECT_EQ(Manager().FindIdleChip(Chip::kKind, 0, false), nullptr);
}

// The ring runs out from the left edge: the highlight is 0 on it, 1 at 150
// units outside and 0 again at 300.
TEST_F(ChipManagerTest, TheRippleHighlightsARingAndEndsWhenItHasCrossedTheScreen) {
    TestBoard board(RowLevel(3));
    Setup(3);
    const std::vector<Chip*> chips = FillAll();
    Manager().StartRipple();
    const Vector3 centre = Manager().GetRippleCentre();
    EXPECT_EQ(centre.x, 0.0f);
    EXPECT_LT(centre.y, 768.0f);
    // The centre's height is drawn at the start of a ripple, so an unchanged draw count shows that
    // the second call did nothing.
    const uint64_t draws = Random::GetDrawCount();
    Manager().StartRipple();
    EXPECT_EQ(Random::GetDrawCount(), draws) << "a running ripple is not restarted";

    for (int frame = 0; frame < 30; ++frame)
        Manager().Update();
    // After 30 frames 0.6 s of 1.5 s have passed, so the band's middle is at 1280 x 0.4 = 512 and
    // its inner edge at 362. The chips go to 362, 512 and 662 from the centre.
    const float ring = 1280.0f * (30 * 0.02f / 1.5f) - 150.0f;
    const float offsets[] = {0.0f, 150.0f, 300.0f};
    for (size_t i = 0; i < chips.size(); ++i)
        chips[i]->PlaceAt({centre.x + ring + offsets[i], centre.y, 0.0f});
    // The highlight is worked out in the drawing, so the chips must be placed before it and the
    // layers read after it.
    Manager().Render();
    const float expected[] = {0.0f, 1.0f, 0.0f};
    for (size_t i = 0; i < chips.size(); ++i) {
        const auto& main = dynamic_cast<const ChipMain&>(*chips[i]->GetLayer(1));
        EXPECT_NEAR(main.GetHighlight().color.a, expected[i], 0.001f) << offsets[i];
    }
    EXPECT_TRUE(Manager().IsRippleRunning());
    // Together with the first 30 these make 80 frames or 1.6 s, just past the end. The updates
    // alone do not stop the ripple; the Render below does.
    for (int frame = 0; frame < 50; ++frame)
        Manager().Update();
    Manager().Render();
    EXPECT_FALSE(Manager().IsRippleRunning()) << "ends in the drawing after 1.5 s";
}

} // namespace
