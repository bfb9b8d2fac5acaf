/*
 * Checks the rules of the board's cells: where they are centred, what they give their first chip,
 * how keys and idle chips are counted, and how neighbours, exchanges and swaps behave. Each case
 * is a function in one table that alters a row level, builds a board from it and reads the cells
 * or the managers. The tuning is read while the board is built, so a case must set it first, and
 * the loop puts it back to its defaults before each case.
 */
#include "board/Cell.h"
#include "board/CellManager.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "board/MovePath.h"
#include "board/support/BoardTest.h"
#include "board/support/TestBoard.h"
#include <functional>

namespace {

using board_test::RowLevel;
using board_test::TestBoard;

class CellManagerTest : public board_test::BoardTest {};

// Builds a row with one cell per key, the i-th key going into cell i, so the list's length sets
// the board's size.
LevelData WithKeys(std::initializer_list<uint32_t> keys) {
    LevelData level = RowLevel(static_cast<uint32_t>(keys.size()));
    uint32_t i = 0;
    for (const uint32_t key : keys)
        level.cells[i++].key = key;
    return level;
}

TEST_F(CellManagerTest, TheBoardFollowsItsRules) {
    const struct {
        const char* why;
        // The host comes in as a parameter because these functions capture nothing and could not
        // reach the fixture's member.
        std::function<void(board_test::FakeBoardHost&)> check;
    } cases[] = {
        {"cells all right of the level position: the box from it to the last cell is centred on it",
         [](board_test::FakeBoardHost& fake) {
             // The box takes in the level position as well as the cells: in x it runs from 100 to
             // 300 with its centre at 200. Everything moves by 100 - 200 = -100, so 200 becomes
             // 100 and 300 becomes 200. The y of 25 fits a row at 0: the box from 0 to 50 has its
             // centre at 25 and moves by +25.
             fake.tuning.level_position = {100.0f, 50.0f};
             LevelData level = RowLevel(2);
             level.cells[0].x = 200.0f;
             level.cells[1].x = 300.0f;
             TestBoard board(level);
             EXPECT_FLOAT_EQ(board.CellAt(0).position.x, 100.0f);
             EXPECT_FLOAT_EQ(board.CellAt(1).position.x, 200.0f);
             EXPECT_FLOAT_EQ(board.CellAt(0).position.y, 25.0f);
         }},
        {"cells around the level position are centred on it, blocked ones moved but not counted",
         [](board_test::FakeBoardHost& fake) {
             // The level position lies inside the cells here, so the box is 460 to 560, its centre
             // 510 and the shift -10. Counting the blocked cell at 900 would move the centre to
             // 680; it is left out of the box but still shifted, to 890.
             fake.tuning.level_position = {500.0f, 400.0f};
             LevelData level = RowLevel(3);
             level.cells[0].x = 460.0f;
             level.cells[1].x = 560.0f;
             level.cells[2].x = 900.0f;
             level.cells[2].type = 1;
             TestBoard board(level);
             EXPECT_FLOAT_EQ(board.CellAt(0).position.x, 450.0f);
             EXPECT_FLOAT_EQ(board.CellAt(1).position.x, 550.0f);
             EXPECT_FLOAT_EQ(board.CellAt(2).position.x, 890.0f);
             EXPECT_FLOAT_EQ(board.CellAt(1).position.y, 200.0f);
             EXPECT_TRUE(board.CellAt(1).Contains({550.0f + 19.0f, 200.0f + 19.0f})) << "bounds moved too";
         }},
        {"kind 0 keeps the chip's kind, kind 3 sets it, once",
         [](board_test::FakeBoardHost&) {
             LevelData level = RowLevel(2);
             level.cells[1].chipKind = 3;
             TestBoard board(level);
             // Asked for kind 2, a cell with kind 0 gives 2. Cell 1 turns the requested 1 into its
             // own 3, and that value is then used up, so the next request for 4 stays 4.
             EXPECT_EQ(board.Place(0, 2).GetKind(), 2);
             EXPECT_EQ(board.Place(1, 1).GetKind(), 3);
             EXPECT_EQ(board.Place(1, 4).GetKind(), 4) << "later chips keep their kinds";
         }},
        {"every first-chip value reaches the first chip only",
         [](board_test::FakeBoardHost&) {
             LevelData level = RowLevel(1);
             // The 2 and the 3 tell the targets apart: they arrive in the last item and the one
             // before it, so the record's order is not that of the items. The second chip still
             // has a 1 in its first item, which therefore does not depend on the record.
             level.cells[0] = {0, 0, 0, 0, 1, 2, 1, 3};
             TestBoard board(level);
             const Chip& first = board.Place(0, 1);
             EXPECT_EQ(first.items, (std::array<int32_t, 5>{1, 1, 1, 3, 2}));
             EXPECT_EQ(board.Place(0, 1).items, (std::array<int32_t, 5>{1, 0, 0, 0, 0}));
         }},
        {"keys_count 5 with three key cells: 5 keys, no first chip with a key",
         [](board_test::FakeBoardHost&) {
             // The stage's count replaces the one taken from the cells, and the cells' keys are
             // then withheld: cell 0 has key 1, yet its chip gets none.
             TestBoard board(WithKeys({1, 1, 0, 1}), BoardStage{.keys_count = 5});
             EXPECT_EQ(CellManager::Instance()->keyCount, 5u);
             EXPECT_EQ(board.Place(0, 1).GetItemValue(Chip::kKey), 0);
         }},
        {"without keys_count only key value 1 counts; a 2 still reaches the chip",
         [](board_test::FakeBoardHost&) {
             // Cells 0 and 3 make the count 2. Counting every non-zero key would give 3, and
             // adding the values 4.
             TestBoard board(WithKeys({1, 2, 0, 1}));
             EXPECT_EQ(CellManager::Instance()->keyCount, 2u);
             EXPECT_EQ(board.Place(1, 1).GetItemValue(Chip::kKey), 2);
         }},
        {"an empty playable cell and idle chips: all idle, one lacks a chip",
         [](board_test::FakeBoardHost&) {
             LevelData level = RowLevel(4);
             level.cells[3].type = 1;
             TestBoard board(level);
             board.Place(0, 1);
             board.Place(2, 1);
             // The flags are as of the last UpdateFlags, so it must be called again after the
             // board changes.
             CellManager::Instance()->UpdateFlags();
             EXPECT_TRUE(CellManager::Instance()->allChipsIdle);
             EXPECT_TRUE(CellManager::Instance()->lacksChip);
             // One step turns both flags: the new chip fills the last playable gap, and its move
             // ends the idleness.
             board.Place(1, 1).StartMove(std::make_unique<MovePath>(false), {}, {}, false);
             CellManager::Instance()->UpdateFlags();
             EXPECT_FALSE(CellManager::Instance()->allChipsIdle);
             EXPECT_FALSE(CellManager::Instance()->lacksChip) << "the blocked cell lacks nothing";
         }},
        {"neighbours: disabled 2 joins, disabled 1 and blocked cells do not",
         [](board_test::FakeBoardHost&) {
             LevelData level = RowLevel(4);
             // Connection 0 joins cells 0 and 1 in both directions. Cell 2 is cut off on both
             // sides, by the disabled connection to cell 1 and by the blocked cell 3.
             level.connections[0].disabled = 2;
             level.connections[1].disabled = 1;
             level.cells[3].type = 1;
             TestBoard board(level);
             EXPECT_EQ(board.CellAt(0).neighbours, (std::vector<Cell*>{&board.CellAt(1)}));
             EXPECT_EQ(board.CellAt(1).neighbours, (std::vector<Cell*>{&board.CellAt(0)}));
             EXPECT_TRUE(board.CellAt(2).neighbours.empty());
         }},
        {"exchanging with an empty cell changes nothing",
         [](board_test::FakeBoardHost&) {
             TestBoard board(RowLevel(2));
             Chip& chip = board.Place(0, 1);
             EXPECT_FALSE(board.CellAt(0).ExchangeChips(board.CellAt(1)));
             EXPECT_EQ(board.CellAt(0).chip, &chip);
             EXPECT_EQ(board.CellAt(1).chip, nullptr);
         }},
        {"exchanging two chips swaps the cells' pointers both ways",
         [](board_test::FakeBoardHost&) {
             TestBoard board(RowLevel(2));
             Chip& a = board.Place(0, 1);
             Chip& b = board.Place(1, 2);
             EXPECT_TRUE(board.CellAt(0).ExchangeChips(board.CellAt(1)));
             // One check on each side of the link: the cell's pointer to its chip and the chip's
             // pointer back to its cell must change together.
             EXPECT_EQ(board.CellAt(0).chip, &b);
             EXPECT_EQ(a.cell, &board.CellAt(1));
         }},
        {"a point on the edge of the bounds, 19 units off, lies inside",
         [](board_test::FakeBoardHost&) {
             TestBoard board(RowLevel(1));
             const Vector2 at = board.CellAt(0).position;
             EXPECT_TRUE(board.CellAt(0).Contains({at.x + 19.0f, at.y - 19.0f}));
             EXPECT_FALSE(board.CellAt(0).Contains({at.x + 19.01f, at.y}));
         }},
        {"a swap marks both cells moved; each chip takes the path into its new cell",
         [](board_test::FakeBoardHost&) {
             TestBoard board(RowLevel(2));
             const Connection& joint = *ConnectionManager::Instance()->connections[0];
             // No chip was placed, so the marks do not depend on there being anything to move.
             board.CellAt(1).SwapAlong(joint);
             EXPECT_TRUE(board.CellAt(0).moved && board.CellAt(1).moved);
             // A path is chosen by the cell it leads into: pathAB ends in cell 1, pathBA in cell
             // 0. A cell at neither end gets null.
             EXPECT_EQ(joint.PathInto(&board.CellAt(1)), joint.pathAB.get());
             EXPECT_EQ(joint.PathInto(&board.CellAt(0)), joint.pathBA.get());
             Cell stranger(LevelCellRecord{});
             EXPECT_EQ(joint.PathInto(&stranger), nullptr);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Without this the level position set by the first two cases would shift the boards of the
        // later ones.
        host.tuning = {};
        c.check(host);
    }
}

} // namespace
