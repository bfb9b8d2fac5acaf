// The round game on a hand-written layout: cells 100 units apart, chips of
// 60 units, each chip's point a 20-unit square in the middle of the cell
// where the layout puts the chip.
#include "MiniGameTestSupport.h"
#include "core/Random.h"
#include "game/minigames/MGRound.h"
#include <gtest/gtest.h>

namespace {

using minigame_test::MiniGameTest;

// Cell -> the chip the layout puts there, which is that chip's own place.
constexpr int32_t kHomeGrid[9] = {8, 1, 2, 7, 0, 3, 6, 5, 4};

// The tests play the round game by clicking its turn buttons and compare which chip lies in which
// cell, where the chips stand and which symbols show. Make builds the layout with every chip on
// its own point, and Show then scrambles it by random turns. Turn plays one move to its end plus
// the frame that checks it, so the grid and symbols can be read right after. Much rests on one
// fact: a triangle turned three times is back where it was, so two turns undo one. Tests that need
// a known scramble reset Random before Show.
class MGRoundTest : public MiniGameTest {
protected:
    // Cells run along the rows and y falls from row to row: cell 5 is column 2, row 1, so its
    // corner is (300, 300).
    static Vector3 CellCorner(int32_t cell) {
        return {100.0f + 100.0f * static_cast<float>(cell % 3),
                400.0f - 100.0f * static_cast<float>(cell / 3), 0.0f};
    }
    // Nine numbers for an unrotated, unscaled 3 by 3 part, then the position.
    static std::string At(const Vector3& p) {
        return " matrix=\"1 0 0 0 1 0 0 0 1 " + std::to_string(p.x) + " " + std::to_string(p.y) + " 0\"";
    }
    // The layout, without the window named in skip, with that many turn buttons.
    MGRound& Make(const std::string& skip = "", int32_t turns = 8) {
        std::string body = "<form>";
        // Walks the cells but names windows by chip, so cell 3 gets chip_7, point_7 and symbol_7.
        for (int32_t cell = 0; cell < 9; ++cell) {
            const std::string n = std::to_string(kHomeGrid[cell]);
            const Vector3 corner = CellCorner(cell);
            // Chip and point are modelled near the origin and moved by the same matrix. The chip
            // covers 0 to 60 and the point 20 to 40, so both are centred at 30 and stay so in any
            // cell.
            AddModel("chip_" + n, {}, 60.0f);
            AddModel("point_" + n, {20.0f, 20.0f, 0.0f}, 20.0f);
            if (skip != "chip_" + n)
                body += "<window name=\"chip_" + n + "\" model=\"chip_" + n + "\"" + At(corner) + "/>";
            if (skip != "point_" + n)
                body += "<window name=\"point_" + n + "\" model=\"point_" + n + "\"" + At(corner) + "/>";
            // Symbols get no model, since the tests ask just whether they are visible.
            if (skip != "symbol_" + n) body += "<window name=\"symbol_" + n + "\"/>";
        }
        // Buttons are 15 wide and 20 apart, so they do not overlap and a click on one centre
        // cannot hit another.
        for (int32_t t = 0; t < turns; ++t) {
            const std::string name = "button_turn_" + std::to_string(t);
            AddModel(name, {20.0f * static_cast<float>(t), 700.0f, 0.0f}, 15.0f);
            body += "<button name=\"" + name + "\" model=\"" + name + "\"/>";
        }
        body += BackButton() + "</form>";
        StartGame("minigames\\minigame_1\\minigame_1", body, "<form>" + CompleteText(1.0f) + "</form>");
        game = std::make_unique<MGRound>();
        return static_cast<MGRound&>(*game);
    }
    // Which chip lies in each cell, as "8 1 2 ...".
    static std::string Grid(const MGRound& round) {
        // Chips are matched by window pointer. A cell that holds none of the nine adds nothing,
        // which makes the text shorter and the comparison fail.
        std::string text;
        for (int32_t cell = 0; cell < 9; ++cell)
            for (int32_t n = 0; n < 9; ++n)
                if (round.GetChipAt(cell) == round.GetChip(n)) text += std::to_string(n) + " ";
        return text;
    }
    static std::string Placed(const MGRound& round) {
        std::string text;
        for (int32_t n = 0; n < 9; ++n) {
            // Coordinates are cut to whole units before they are written.
            const Vector3 p = ModelPosition(*round.GetChip(n));
            text += std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + " ";
        }
        return text;
    }
    // A turn played through its button, to its end and its check.
    static void Turn(MGRound& round, int32_t triangle) {
        // The assertion right after the click catches a button that did not respond, which the
        // loop below would otherwise pass over as a turn already finished.
        Click(*round.GetTurnButton(triangle));
        ASSERT_TRUE(round.IsTurning());
        for (int i = 0; i < 20 && round.IsTurning(); ++i)
            Frame();
        ASSERT_FALSE(round.IsTurning());
        Frame(); // the check
    }
    static int32_t SymbolsShown(const MGRound& round) {
        int32_t shown = 0;
        for (int32_t n = 0; n < 9; ++n)
            shown += round.GetSymbol(n)->IsVisible() ? 1 : 0;
        return shown;
    }
};

TEST_F(MGRoundTest, EachTriangleTurnedThreeTimesRestoresTheGrid) {
    MGRound& round = Make();
    round.Show();
    FramesUntilWorking(round);
    const std::string grid = Grid(round);
    const std::string placed = Placed(round);
    for (int32_t t = 0; t < MGRound::kTriangles; ++t) {
        SCOPED_TRACE(t);
        const auto& cells = MGRound::round_triangles[static_cast<size_t>(t)];
        // Both pointers are taken before the turn, as the same cells hold other chips afterwards.
        GUIWindow* centre = round.GetChipAt(cells[0]);
        GUIWindow* first = round.GetChipAt(cells[1]);
        Turn(round, t);
        EXPECT_EQ(round.GetChipAt(cells[1]), centre) << "the centre chip goes to the first outer cell";
        EXPECT_EQ(round.GetChipAt(cells[2]), first);
        // With the first turn this makes three. Each turn moves the chips of cells[0], cells[1]
        // and cells[2] one step on, the last back to cells[0], so the third closes the cycle.
        Turn(round, t);
        Turn(round, t);
        EXPECT_EQ(Grid(round), grid);
        EXPECT_EQ(Placed(round), placed) << "each chip exactly back on its cell";
    }
}

TEST_F(MGRoundTest, TheScrambleLeavesNoChipOnItsPoint) {
    MGRound& round = Make();
    EXPECT_EQ(Grid(round), "8 1 2 7 0 3 6 5 4 ");
    for (int state = 0; state < 50; ++state) {
        // Resetting and then discarding a growing number of draws starts each scramble at another
        // place in the same sequence, so the fifty cases differ yet repeat from run to run.
        Random::Reset();
        for (int i = 0; i < state; ++i)
            (void)Random::Next();
        round.Show();
        // The discarded draws account for state, so one more means that Show itself drew.
        EXPECT_GE(Random::GetDrawCount(), static_cast<uint64_t>(state + 1)) << "at least one turn";
        for (int32_t n = 0; n < 9; ++n)
            ASSERT_FALSE(round.IsChipOnPoint(n)) << "state " << state << ", chip " << n;
        EXPECT_EQ(SymbolsShown(round), 0);
    }
}

TEST_F(MGRoundTest, ASymbolShowsWhileItsChipLiesOnItsPoint) {
    MGRound& round = Make();
    Random::Reset();
    round.Show();
    FramesUntilWorking(round);
    // A triangle whose turn brings some chip home.
    int32_t triangle = -1;
    int32_t chip = -1;
    // A turn takes the chip in cells[k] to cells[(k + 1) % 3], and kHomeGrid names the chip that
    // belongs there. For k = 2 the target wraps round to cells[0].
    for (int32_t t = 0; t < MGRound::kTriangles && triangle < 0; ++t) {
        const auto& cells = MGRound::round_triangles[static_cast<size_t>(t)];
        for (size_t k = 0; k < 3; ++k)
            if (round.GetChipAt(cells[k]) == round.GetChip(kHomeGrid[cells[(k + 1) % 3]])) {
                triangle = t;
                chip = kHomeGrid[cells[(k + 1) % 3]];
            }
    }
    ASSERT_GE(triangle, 0);
    Turn(round, triangle);
    EXPECT_TRUE(round.GetSymbol(chip)->IsVisible());
    // The second turn carries the chip one cell further, off its point.
    Turn(round, triangle);
    EXPECT_FALSE(round.GetSymbol(chip)->IsVisible()) << "hidden again when its chip moves on";
}

TEST_F(MGRoundTest, UndoingTheScrambleWinsAndTheGameEndsAfterTheCompleteText) {
    MGRound& round = Make();
    Random::Reset();
    round.Show();
    // The scramble takes one draw per turn, so the draw count is also the number of turns to
    // replay.
    const auto attempts = static_cast<int>(Random::GetDrawCount());
    Random::Reset();
    std::vector<int32_t> scramble;
    // Replays the same sequence from its start. The low three bits choose the triangle, so a draw
    // of 13 gives triangle 5.
    for (int i = 0; i < attempts; ++i)
        scramble.push_back(static_cast<int32_t>(Random::Next() & 7u));
    FramesUntilWorking(round);
    // Two turns of a triangle undo one.
    for (auto t = scramble.rbegin(); t != scramble.rend(); ++t) {
        // Triangles share cells, so the turns are undone last first: a scramble of 5 then 2 is
        // undone by 2, 2, 5, 5. The check before each pair shows that the win does not come early.
        ASSERT_FALSE(round.IsComplete());
        Turn(round, *t);
        Turn(round, *t);
    }
    EXPECT_EQ(Grid(round), "8 1 2 7 0 3 6 5 4 ");
    ASSERT_TRUE(round.IsComplete());
    EXPECT_EQ(SymbolsShown(round), 9);
    round.OnTurnClick(round.GetTurnButton(0));
    EXPECT_FALSE(round.IsTurning()) << "no turns after the win";
    EXPECT_TRUE(round.IsCompleteTextShown());
    // The game counts as played once it has left, not at the winning turn, so the flag is read on
    // both sides of the wait.
    EXPECT_FALSE(Current().played_minigames["minigame_1"]);
    ASSERT_TRUE(FramesUntilHidden(round, 120));
    EXPECT_TRUE(Current().played_minigames["minigame_1"]);
    EXPECT_EQ(round.GetProperty("to_main_menu"), "false");
}

TEST_F(MGRoundTest, AClickDuringATurnDoesNothing) {
    MGRound& round = Make();
    round.Show();
    FramesUntilWorking(round);
    const std::string grid = Grid(round);
    Click(*round.GetTurnButton(2));
    ASSERT_TRUE(round.IsTurning());
    // Calls the handler directly, so the refusal must come from the game and not from a click that
    // missed.
    round.OnTurnClick(round.GetTurnButton(5));
    for (int i = 0; i < 20 && round.IsTurning(); ++i)
        Frame();
    // Two more turns of triangle 2 complete its cycle. Had triangle 5 moved as well, the grid
    // would not match.
    Turn(round, 2);
    Turn(round, 2);
    EXPECT_EQ(Grid(round), grid) << "only triangle 2 turned, three times";
}

TEST_F(MGRoundTest, ATurnButtonPastTheEighthIsIgnored) {
    MGRound& round = Make("", 9);
    round.Show();
    FramesUntilWorking(round);
    // Buttons count from 0, so this is the ninth, one beyond the last triangle.
    round.OnTurnClick(round.FindChild("button_turn_8"));
    EXPECT_FALSE(round.IsTurning());
}

TEST_F(MGRoundTest, TheBackButtonLeavesUnplayed) {
    MGRound& round = Make();
    LeaveByTheBackButton(round);
}

class MGRoundMissingTest : public MGRoundTest, public testing::WithParamInterface<const char*> {};

TEST_P(MGRoundMissingTest, ALayoutLackingAWindowTakesNoMovesButLeavesByItsBackButton) {
    MGRound& round = Make(GetParam());
    round.Show();
    FramesUntilWorking(round);
    round.OnTurnClick(round.GetTurnButton(0));
    EXPECT_FALSE(round.IsTurning());
    Click(*round.FindChild("back_button"));
    EXPECT_EQ(round.GetProperty("to_main_menu"), "true");
}

// One window of each kind that belongs to a chip: point, chip and symbol.
INSTANTIATE_TEST_SUITE_P(Windows, MGRoundMissingTest, testing::Values("point_3", "chip_0", "symbol_8"));

// One button short of the number of triangles disables play altogether, even for button 0, which
// is present.
TEST_F(MGRoundTest, SevenTurnButtonsAreTooFew) {
    MGRound& round = Make("", 7);
    round.Show();
    FramesUntilWorking(round);
    round.OnTurnClick(round.GetTurnButton(0));
    EXPECT_FALSE(round.IsTurning());
}

} // namespace
