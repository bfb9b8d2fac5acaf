/*
 * Checks how explosions pick the chips they mark and when they end. A test builds a board, fills
 * it with chips, makes an explosion directly or through the manager's queue, steps it with Update
 * and reads the marks back from the cells. Round explosions grow a front from a point, while cross
 * explosions run heads along the links through a chip. The hit lists read here are filled before
 * the first update, so the chips must be in place before the explosion is made.
 */
#include "board/Cell.h"
#include "board/Chip.h"
#include "board/ChipExplosion.h"
#include "board/ChipManager.h"
#include "board/ChipState.h"
#include "board/CrossEmitter.h"
#include "board/MovePath.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

using board_test::BoardTest;
using board_test::RowLevel;
using board_test::TestBoard;

// A row of five cells at (40 i, 0) and a column of five through its middle
// cell (index 2): two links cross there.
LevelData CrossLevel() {
    LevelData level;
    for (uint32_t i = 0; i < 5; ++i) {
        LevelCellRecord cell;
        cell.x = 40.0f * static_cast<float>(i);
        level.cells.push_back(cell);
    }
    for (const float y : {-80.0f, -40.0f, 40.0f, 80.0f}) {
        LevelCellRecord cell;
        cell.x = 80.0f;
        cell.y = y;
        level.cells.push_back(cell);
    }
    const LevelCellList row = {0, 1, 2, 3, 4};
    // Cell 2 stands between 6 and 7 because neighbours in a link become connections: the column
    // then runs from y -80 to 80 in four steps of 40, and cell 2 belongs to both links.
    const LevelCellList column = {5, 6, 2, 7, 8};
    for (const LevelCellList& link : {row, column}) {
        for (size_t i = 1; i < link.size(); ++i)
            level.connections.push_back({link[i - 1], link[i], {}, {}, 0});
        level.links.push_back(link);
    }
    level.moveLines.push_back(row);
    return level;
}

class ChipExplosionTest : public BoardTest {
protected:
    static Vector3 At(const Cell& cell) { return {cell.position.x, cell.position.y, 0.0f}; }

    // Updates until the explosion ends; how many, at most limit.
    static int RunOut(ChipExplosion& explosion, int limit = 1000) {
        // Starts at 1 because the update that returns false runs in the loop's condition and not
        // in its body. An explosion that ends on its first update gives 1, and one still running
        // at the limit gives the limit.
        int updates = 1;
        while (explosion.Update() && updates < limit)
            ++updates;
        return updates;
    }

    static std::vector<bool> Marked(const TestBoard& board, uint32_t cells) {
        std::vector<bool> marked;
        // An empty cell reads as false, like a spared chip, so the list keeps one entry per cell.
        for (uint32_t i = 0; i < cells; ++i)
            marked.push_back(board.CellAt(i).chip != nullptr && board.CellAt(i).chip->marked);
        return marked;
    }
};

TEST_F(ChipExplosionTest, AFrontOfRadiusZeroHitsNothingAndEndsAtOnce) {
    TestBoard board(RowLevel(3));
    board.Fill({1, 1, 1});
    ChipManager::Instance()->QueuePointExplosion(At(board.CellAt(0)), 0.0f);
    // Stepped by hand through this reference: the manager's own Update drops finished explosions
    // and would leave it dangling.
    ChipExplosion& explosion = *ChipManager::Instance()->explosions.back();
    EXPECT_FALSE(explosion.Update());
    EXPECT_EQ(Marked(board, 3), (std::vector<bool>{false, false, false}));
}

TEST_F(ChipExplosionTest, TheFrontHitsEachChipStrictlyInsideTheRadiusWhenItPassesIt) {
    TestBoard board(RowLevel(4));
    board.Fill({1, 2, 3, 4});
    // Frames of 0.02 s: the front moves 20 units a frame.
    ChipExplosionSimple explosion(At(board.CellAt(0)), 80.0f);
    ASSERT_EQ(explosion.hits.size(), 2u) << "the chip exactly at the radius is left out";
    EXPECT_FLOAT_EQ(explosion.hits[1].first, 40.0f);
    EXPECT_TRUE(explosion.Update());
    EXPECT_EQ(Marked(board, 4), (std::vector<bool>{true, false, false, false}));
    // The second update moves the front from 20 to 40 and marks the chip at exactly 40. Reaching a
    // chip's distance is enough, whereas a chip at the radius itself is not in the list.
    EXPECT_TRUE(explosion.Update());
    EXPECT_EQ(Marked(board, 4), (std::vector<bool>{true, true, false, false})) << "the front at 40";
    Chip& hit = *board.CellAt(1).chip;
    EXPECT_EQ(hit.reason, 5);
    EXPECT_TRUE(hit.IsScoring());
    // Two updates are spent and the front stands at 40, so 60 and 80 take two more.
    EXPECT_EQ(RunOut(explosion), 2) << "ends when the front reaches 80";
    EXPECT_EQ(Marked(board, 4), (std::vector<bool>{true, true, false, false}));
}

TEST_F(ChipExplosionTest, AChipBusyWhenTheFrontPassesIsSparedEvenWhenIdleLater) {
    TestBoard board(RowLevel(3));
    board.Fill({1, 1, 1});
    Chip& swapping = *board.CellAt(1).chip;
    // Handed to the chip by pointer, so it has to live until the swap is over.
    MovePath path(false);
    path.SetLine(At(board.CellAt(1)), At(board.CellAt(2)));
    swapping.StartSwap(&path);
    ASSERT_EQ(swapping.GetStateType(), ChipState::kSwap);
    ChipExplosionSimple explosion(At(board.CellAt(0)), 200.0f);
    explosion.Update();
    explosion.Update(); // the front passes 40
    // The swap is finished after the front has gone by. The chip is idle for the rest of the
    // explosion, so a second look at it would mark it.
    while (!swapping.IsIdle())
        swapping.Update(true);
    RunOut(explosion);
    EXPECT_FALSE(swapping.marked);
    EXPECT_TRUE(board.CellAt(2).chip->marked) << "the chip behind it is hit";
}

TEST_F(ChipExplosionTest, AColourFrontSparesOtherColoursStonesAndEmptyCells) {
    TestBoard board(RowLevel(5));
    // Four kinds for five cells leave the last one empty, and the front starts there. The farthest
    // chip is 160 away, well within the radius of 1000, so distance spares none of them.
    board.Fill({2, 1, 2, Chip::kStoneKind});
    ChipManager::Instance()->QueueColourExplosion(2, At(board.CellAt(4)), 1000.0f);
    RunOut(*ChipManager::Instance()->explosions.back());
    EXPECT_EQ(Marked(board, 5), (std::vector<bool>{true, false, true, false, false}));
    EXPECT_EQ(board.CellAt(0).chip->reason, 6);
}

TEST_F(ChipExplosionTest, ACrossSendsTwoHeadsAlongEachLinkThroughTheChip) {
    TestBoard board(CrossLevel());
    board.Fill({1, 1, 1, 1, 1, 1, 1, 1, 1});
    ChipManager::Instance()->QueueCrossExplosion(*board.CellAt(2).chip, 200.0f);
    // A cast to a reference throws when the queued explosion has another type, which fails the
    // test here.
    auto& explosion = dynamic_cast<ChipExplosionCross&>(*ChipManager::Instance()->explosions.back());
    ASSERT_EQ(explosion.emitters.size(), 2u);
    ASSERT_EQ(explosion.emitterHits.size(), 2u);
    for (const auto& emitter : explosion.emitters) {
        EXPECT_FLOAT_EQ(emitter->paths[0]->length, 80.0f) << "forward to the link's end";
        EXPECT_FLOAT_EQ(emitter->paths[1]->length, 80.0f);
        for (const auto& system : emitter->systems) {
            ASSERT_NE(system, nullptr);
            EXPECT_TRUE(system->emitting);
            EXPECT_FALSE(system->loop);
            EXPECT_FLOAT_EQ(system->emissionDuration, 0.08f) << "min(80, 200) x 0.001";
        }
    }
    // The exploding chip counts as one of the five hits on its link.
    EXPECT_EQ(explosion.emitterHits[0].size(), 5u);
    RunOut(explosion);
    for (uint32_t i = 0; i < 9; ++i) {
        EXPECT_TRUE(board.CellAt(i).chip->marked) << i;
        EXPECT_EQ(board.CellAt(i).chip->reason, 2) << i;
    }
}

TEST_F(ChipExplosionTest, CrossHeadsStopAfterHalfTheRadiusAndSpareWhatLiesBeyond) {
    TestBoard board(RowLevel(9));
    board.Fill({1, 1, 1, 1, 1, 1, 1, 1, 1});
    ChipExplosionCross explosion(*board.CellAt(0).chip, 240.0f);
    ASSERT_EQ(explosion.emitters.size(), 1u);
    EXPECT_EQ(explosion.emitterHits[0].size(), 6u) << "0 to 200 of 240";
    // 240 / 1000 s are 12 frames of 0.02 s. A head moves 10 units in each and stops at 120, so the
    // hit list, which goes up to 200, holds chips that are not reached.
    EXPECT_EQ(RunOut(explosion), 12);
    const MovePath& forward = *explosion.emitters[0]->paths[0];
    EXPECT_NEAR(forward.travelled, 120.0f, 0.01f) << "500 u/s for 240 / 1000 s";
    EXPECT_FLOAT_EQ(explosion.emitters[0]->systems[0]->emissionDuration, 0.24f)
        << "min(320, 240) x 0.001: the sparks last as long as the explosion";
    // The head reached 120: the chip there is touched, 160 and 200 are not.
    EXPECT_EQ(Marked(board, 9), (std::vector<bool>{true, true, true, true, false, false, false, false, false}));
}

TEST_F(ChipExplosionTest, TheLastChipOfAShortLinkIsHitByAHeadThatArrivesInOneLongFrame) {
    // The link is 80 long: a head stands at 50 after one frame and would be at 100 after two, so
    // it stops at the end. The last chip has to be hit on that arrival.
    host.frameTime = 0.1f; // heads move 50 units a frame
    TestBoard board(RowLevel(3));
    board.Fill({1, 1, 1});
    ChipExplosionCross explosion(*board.CellAt(0).chip, 1000.0f);
    RunOut(explosion);
    EXPECT_TRUE(explosion.emitters[0]->paths[0]->arrived);
    EXPECT_EQ(Marked(board, 3), (std::vector<bool>{true, true, true}));
}

} // namespace
