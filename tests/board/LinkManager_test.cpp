/*
 * Lays chips on a row or a ring of cells and checks how links find runs of like chips, how the
 * search for a move tries swaps, how marking fires lightnings and how paths follow a link. A test
 * builds a TestBoard from RowLevel first and then places chips, because Links() and the other
 * managers are shared instances that work on the current board. Cells lie 40 units apart, and
 * connection i joins cells i and i + 1; a ring adds one from the last cell to cell 0.
 */
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/Link.h"
#include "board/LinkManager.h"
#include "board/MovePath.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include <vector>

namespace {

using board_test::RowLevel;
using board_test::TestBoard;

constexpr int32_t kStone = Chip::kStoneKind;

class LinkManagerTest : public board_test::BoardTest {
protected:
    static LinkManager& Links() { return *LinkManager::Instance(); }
    static Link& FirstLink() { return *Links().links.at(0); }
};

TEST_F(LinkManagerTest, RunsThroughACell) {
    const struct {
        const char* why;
        bool ring;
        std::vector<int32_t> kinds; // one chip per distinct cell
        uint32_t from;
        // Counts the connections a run spans, not its chips: three chips give 2, and a ring of six
        // like chips gives 6 because the run closes across the joint. Runs of fewer than three
        // chips give 0.
        int32_t count;
    } cases[] = {
        {"ring: a run across the joint, from before it", true, {1, 1, 1, 2, 1, 1}, 4, 4},
        {"ring: the same run from after the joint", true, {1, 1, 1, 2, 1, 1}, 2, 4},
        {"ring of one kind, from the joint", true, {3, 3, 3, 3, 3, 3}, 0, 6},
        {"ring of one kind, from the middle", true, {3, 3, 3, 3, 3, 3}, 3, 6},
        {"no ring: the end does not wrap", false, {1, 1, 2, 2, 1, 1}, 5, 0},
        {"no ring: a run at the end stops there", false, {1, 2, 2, 1, 1, 1}, 5, 2},
        {"a run of three counts 2", false, {4, 4, 4, 0, 1}, 1, 2},
        {"a run of two counts 0", false, {4, 4, 0, 1, 2}, 0, 0},
        {"stones never match", false, {kStone, kStone, kStone, 1}, 1, 0},
        {"a stone breaks a run", false, {2, 2, kStone, 2, 2}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestBoard board(RowLevel(static_cast<uint32_t>(c.kinds.size()), c.ring));
        board.Fill(c.kinds);
        EXPECT_EQ(FirstLink().IsRing(), c.ring);
        EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(c.from), false), c.count);
    }
}

TEST_F(LinkManagerTest, AMovingChipBreaksARunButNotTheRunAKindWouldMake) {
    TestBoard board(RowLevel(5));
    board.Fill({1, 1, 1, 1, 2});
    // No Update follows, so the chip stays in motion for the rest of the test, and an empty path
    // is enough for that.
    board.CellAt(1).chip->StartMove(std::make_unique<MovePath>(false), {}, {}, false);
    EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(0), false), 0);
    EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(2), false), 0) << "2 and 3 only";
    EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(1), false), 0) << "the moving chip itself";
    // Cell 4 is taken as if it held kind 1, and the moving chip in cell 1 counts too: cells 0 to
    // 4, four connections.
    EXPECT_EQ(FirstLink().FindMatchOfKind(&board.CellAt(4), 1), 4);
    EXPECT_EQ(Links().MaxRunOfKindAt(&board.CellAt(4), 1), 4);
    EXPECT_EQ(Links().MaxRunOfKindAt(&board.CellAt(4), 3), 0);
    EXPECT_EQ(Links().MatchesAt(&board.CellAt(1), false), 0) << "not idle";
}

TEST_F(LinkManagerTest, TheRunAKindWouldMakeIgnoresTheCellAndBlockedCells) {
    LevelData level = RowLevel(5);
    level.cells[1].type = 1;
    TestBoard board(level);
    board.Place(0, 2);
    // The blocked cell gets a matching chip on purpose. If kind alone decided, the run asked for
    // at cell 2 would reach from 0 to 4 and give 4 instead of 2.
    board.Place(1, 2);
    board.Place(3, 2);
    board.Place(4, 2);
    EXPECT_EQ(FirstLink().FindMatchOfKind(&board.CellAt(2), 2), 2) << "the empty cell between 3 and 4";
    EXPECT_EQ(FirstLink().FindMatchOfKind(&board.CellAt(0), 2), 0) << "blocked 1 stops the run";
}

TEST_F(LinkManagerTest, TheMoveSearchSkipsSwapsItMayNotMake) {
    const struct {
        const char* why;
        std::vector<int32_t> kinds;
        uint32_t ice;      // cell whose chip is frozen, or 99
        uint32_t disabled; // value of the connection between cells 2 and 3
        // The value FindMove must return: true when no permitted swap makes a run. The hint index
        // is read only where this is false.
        bool noMove;
        uint32_t hint; // index of the hint connection
    } cases[] = {
        {"a swap of 2 and 3 makes a run", {1, 1, 2, 1, 3}, 99, 0, false, 2},
        {"the only swap moves an iced chip", {1, 1, 2, 1, 3}, 3, 0, true, 0},
        {"the only swap lies on a disabled-2 connection", {1, 1, 2, 1, 3}, 99, 2, true, 0},
        {"a stone cannot be swapped", {1, 1, kStone, 1, 3}, 99, 0, true, 0},
        {"no swap makes a run", {1, 2, 3, 4, 1}, 99, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        LevelData level = RowLevel(5);
        level.connections[2].disabled = c.disabled;
        TestBoard board(level);
        board.Fill(c.kinds);
        if (c.ice != 99) board.CellAt(c.ice).chip->SetItemValue(Chip::kIce, 1);
        // The search tries a swap by exchanging the chips on the board, so both the cell's chip
        // and the chip's cell pointer must be restored before it returns.
        Chip* before = board.CellAt(2).chip;
        EXPECT_EQ(Links().FindMove(), c.noMove);
        EXPECT_EQ(board.CellAt(2).chip, before) << "the chips are exchanged back";
        EXPECT_EQ(before->cell, &board.CellAt(2));
        if (c.noMove)
            EXPECT_EQ(Links().hintConnection, nullptr);
        else
            EXPECT_EQ(Links().hintConnection, ConnectionManager::Instance()->connections[c.hint].get());
    }
    EXPECT_EQ(CellManager::Instance()->cells[2]->neighbours.size(), 2u) << "disabled 2 still neighbours";
}

TEST_F(LinkManagerTest, TheHintIsTheFirstConnectionInLevelOrder) {
    TestBoard board(RowLevel(7));
    // Swapping cells 0 and 1 gives 2, 1, 1, 1, a run in cells 1 to 3, so connection 0 becomes the
    // hint.
    board.Fill({1, 2, 1, 1, 3, 3, 4});
    EXPECT_FALSE(Links().FindMove());
    EXPECT_EQ(Links().hintConnection, ConnectionManager::Instance()->connections[0].get());
    Links().BuildFromLevel(RowLevel(7).links);
    EXPECT_EQ(Links().hintConnection, nullptr) << "cleared with new links";
}

TEST_F(LinkManagerTest, MarkingAFourRunHandsTheMatchToTheMovedCellOnly) {
    TestBoard board(RowLevel(6));
    board.Fill({2, 1, 1, 1, 1, 3});
    // A marked chip starts no further run unless its cell has moved. Cell 1 finds the run of four
    // and gives 3, cell 2 finds it again and gives 3, and cells 3 and 4 give 0.
    board.CellAt(2).moved = true;
    const int32_t sum = Links().CountMatches(true);
    EXPECT_EQ(sum, 6) << "from cell 1 and from the moved cell 2; the marked others give 0";
    for (uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const Chip& chip = *board.CellAt(i).chip;
        EXPECT_EQ(chip.marked, i >= 1 && i <= 4);
        EXPECT_EQ(chip.reason, 0);
        EXPECT_EQ(chip.matchSum, i == 2 ? 3 : 0);
        EXPECT_FALSE(board.CellAt(i).counted) << "cleared after the pass";
    }
    EXPECT_EQ(board.CellAt(2).chip->matchRuns, (std::vector<Link*>{&FirstLink()}));
    const auto& lightnings = ConnectionManager::Instance()->lightnings;
    const auto& connections = ConnectionManager::Instance()->connections;
    // The run is found twice, yet each of its three connections is listed once, in the order of
    // the link.
    EXPECT_EQ(lightnings,
              (std::vector<Connection*>{connections[1].get(), connections[2].get(), connections[3].get()}));
    EXPECT_EQ(host.sounds.size(), 3u);
}

TEST_F(LinkManagerTest, AWrappedRunFiresTheLightningAcrossTheJoint) {
    TestBoard board(RowLevel(6, true));
    board.Fill({1, 1, 2, 3, 1, 1}); // entries 4, 5, 6 (= 0) and 1
    EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(4), true), 3);
    const auto& connections = ConnectionManager::Instance()->connections;
    // Connection 5 joins cell 5 to cell 0. The list follows the run, so connection 0, beyond the
    // joint, comes last although its index is the lowest.
    EXPECT_EQ(ConnectionManager::Instance()->lightnings,
              (std::vector<Connection*>{connections[4].get(), connections[5].get(), connections[0].get()}));
}

TEST_F(LinkManagerTest, AMarkedChipInACellThatDidNotMoveStartsNoSecondRun) {
    TestBoard board(RowLevel(4));
    board.Fill({1, 1, 1, 2});
    // The mark alone hides a run of three that is otherwise there; setting moved further down
    // brings its count of 2 back.
    board.CellAt(0).chip->marked = true;
    EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(0), false), 0);
    board.CellAt(0).moved = true;
    EXPECT_EQ(FirstLink().FindMatch(&board.CellAt(0), false), 2);
}

TEST_F(LinkManagerTest, APathAlongALinkJoinsItsConnections) {
    TestBoard board(RowLevel(4));
    const auto forward = Links().BuildPathAlong(FirstLink(), 1, +1);
    ASSERT_FALSE(forward->points.empty());
    EXPECT_FLOAT_EQ(forward->points.front().x, board.CellAt(1).position.x);
    EXPECT_FLOAT_EQ(forward->points.back().x, board.CellAt(3).position.x);
    EXPECT_FLOAT_EQ(forward->length, 80.0f);
    EXPECT_TRUE(forward->recordTrail);
    EXPECT_EQ(forward->points.size(), 5u) << "two curves of three points, the joint once";

    const auto backward = Links().BuildPathAlong(FirstLink(), 1, -1);
    EXPECT_FLOAT_EQ(backward->points.back().x, board.CellAt(0).position.x);
    EXPECT_FLOAT_EQ(backward->length, 40.0f);

    // From the last entry there is no connection to follow, yet the path still holds two points,
    // both at cell 3, so its front and back exist.
    const auto atTheEnd = Links().BuildPathAlong(FirstLink(), 3, +1);
    ASSERT_EQ(atTheEnd->points.size(), 2u);
    EXPECT_FLOAT_EQ(atTheEnd->points[1].x, board.CellAt(3).position.x);
    EXPECT_FLOAT_EQ(atTheEnd->length, 0.0f);
}

TEST_F(LinkManagerTest, ThePathAlongARingStopsAtTheJoint) {
    TestBoard board(RowLevel(4, true));
    // From entry 2 the path passes 3 and ends at 4, the repeat of cell 0, instead of going round
    // again to cell 1.
    const auto path = Links().BuildPathAlong(FirstLink(), 2, +1);
    EXPECT_FLOAT_EQ(path->points.back().x, board.CellAt(0).position.x) << "entry 4 is cell 0";
    EXPECT_FLOAT_EQ(path->points.front().x, board.CellAt(2).position.x);
}

} // namespace
