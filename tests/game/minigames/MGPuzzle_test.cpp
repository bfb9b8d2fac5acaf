// The puzzle on a hand-written layout: places of 20 units in a 7 x 7 grid
// 22 units apart, the loose pieces in rows above it, each shadow a copy of
// its piece's box.
#include "MiniGameTestSupport.h"
#include "game/minigames/MGPuzzle.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using minigame_test::MiniGameTest;

// Side of a piece and of its place. Places are 22 apart, so neighbours have a gap of 2 between
// them and never touch.
constexpr float kSize = 20.0f;

// Pieces are numbered row by row with row 0 at the top, where y is greatest: piece 0 belongs at
// (300, 232), piece 8 at (322, 210) and piece 48 at (432, 100).
Vector3 PlaceOf(int32_t k) {
    return {300.0f + 22.0f * static_cast<float>(k % 7), 100.0f + 22.0f * static_cast<float>(6 - k / 7), 0.0f};
}

// Fixture for the puzzle. Unlike the collect game's Make, this one also shows the game and runs it
// until it works, so a test can drag at once.
class MGPuzzleTest : public MiniGameTest {
protected:
    // The layout without the named windows; piece k loose at loose[k] when given.
    MGPuzzle& Make(const std::vector<std::string>& skip = {}, const std::map<int32_t, Vector3>& loose = {}) {
        const auto keep = [&](const std::string& name) {
            return std::find(skip.begin(), skip.end(), name) == skip.end();
        };
        std::string body = "<form>";
        // The model is added even for a skipped name; only the window is left out. The order of
        // these calls is the order of the windows in the form, and so decides what lies over what
        // before any piece is moved.
        const auto add = [&](const std::string& name, const Vector3& corner, float size) {
            AddModel(name, corner, size);
            if (keep(name)) body += "<window name=\"" + name + "\" model=\"" + name + "\"/>";
        };
        add("frame_shadow", {0.0f, 0.0f, 0.0f}, 700.0f);
        add("back", {290.0f, 90.0f, 0.0f}, 170.0f);
        add("frame", {280.0f, 80.0f, 0.0f}, 190.0f);
        for (int32_t k = 0; k < 49; ++k)
            add("empty_" + Suffix(k), PlaceOf(k), kSize);
        for (int32_t k = 0; k < 49; ++k) {
            const auto given = loose.find(k);
            // The centre piece starts on its place whatever loose says. The others go to their
            // given spot or into rows of sixteen, 24 units apart: piece 17 lies at (44, 424). The
            // rows stay above the grid and inside the border.
            const Vector3 at = k == MGPuzzle::kCentre ? PlaceOf(k)
                               : given != loose.end()
                                   ? given->second
                                   : Vector3{20.0f + 24.0f * static_cast<float>(k % 16),
                                             400.0f + 24.0f * static_cast<float>(k / 16), 0.0f};
            // The shadow comes before its picture, so the piece is drawn over its own shadow.
            add("shadow_" + Suffix(k), at, kSize);
            add("picture_" + Suffix(k), at, kSize);
        }
        add("border", {0.0f, 0.0f, 0.0f}, 700.0f);
        body += BackButton() + "</form>";
        StartGame("minigames\\minigame_4\\minigame_4", body, "<form>" + CompleteText(1.0f) + "</form>");
        game = std::make_unique<MGPuzzle>();
        auto& puzzle = static_cast<MGPuzzle&>(*game);
        puzzle.Show();
        FramesUntilWorking(puzzle);
        return puzzle;
    }
    static std::string Suffix(int32_t k) { return std::to_string(k / 7) + "_" + std::to_string(k % 7); }
    static Vector3 Middle(const GUIWindow& window) {
        const Vector3 corner = ModelPlace(window);
        return {corner.x + kSize / 2.0f, corner.y + kSize / 2.0f, 0.0f};
    }
    // Piece k dragged by whole units onto its place.
    static void Fit(MGPuzzle& puzzle, int32_t k) {
        // The distance is taken from where the piece is now and covered in a single move, so it is
        // released right on its place. The piece must be loose and its middle not covered by
        // another, or the press would take something else.
        const Vector3 d = Minus(PlaceOf(k), ModelPlace(*puzzle.GetPiece(k)));
        Drag(Middle(*puzzle.GetPiece(k)), {{d.x, d.y, 0.0f}});
    }
    static size_t IndexAmongChildren(const GUIWindow& window) {
        const auto& children = window.GetParent()->GetChildren();
        return static_cast<size_t>(std::find(children.begin(), children.end(), &window) - children.begin());
    }
};

TEST_F(MGPuzzleTest, APieceFitsWithinEightUnitsOfItsPlaceAndNotAtEight) {
    // Piece 0 lies 207.9 units right of its place, piece 1 208.
    MGPuzzle& puzzle = Make({}, {{0, Vector3{PlaceOf(0).x + 207.9f, 600.0f, 0.0f}},
                                 {1, Vector3{PlaceOf(1).x + 208.0f, 640.0f, 0.0f}}});
    for (const int32_t k : {0, 1}) {
        const Vector3 at = Middle(*puzzle.GetPiece(k));
        // Both are dragged 200 units left and level with their place in y, leaving only the x
        // distance: 207.9 - 200 = 7.9 for piece 0 and 8 for piece 1. The limit itself is outside.
        Drag(at, {{-200.0f, PlaceOf(k).y - ModelPlace(*puzzle.GetPiece(k)).y, 0.0f}});
    }
    EXPECT_TRUE(puzzle.IsFitted(0)) << "7.9 units off";
    EXPECT_FALSE(puzzle.IsFitted(1)) << "8 units off";
    EXPECT_FLOAT_EQ(ModelPlace(*puzzle.GetPiece(0)).x, PlaceOf(0).x) << "the fitted piece sits on its place";
    EXPECT_FLOAT_EQ(ModelPlace(*puzzle.GetPiece(1)).x, PlaceOf(1).x + 8.0f)
        << "the other stays where dropped";
    EXPECT_FALSE(puzzle.GetShadow(0)->IsVisible());
    EXPECT_TRUE(puzzle.GetShadow(1)->IsVisible());
    // Full colour marks a fitted piece and 0.8 a loose one, so the colour has to change together
    // with the fit and the shadow.
    EXPECT_EQ(puzzle.GetPiece(0)->GetColor().r, 1.0f);
    EXPECT_EQ(puzzle.GetPiece(1)->GetColor().r, 0.8f);
    // The frame's parts first, then the fitted pieces beneath the loose ones.
    const auto& children = puzzle.GetChildren();
    // Checked first because the lines below index up to 3.
    ASSERT_GE(children.size(), 4u);
    EXPECT_EQ(children[0]->GetName(), "frame_shadow");
    EXPECT_EQ(children[1]->GetName(), "back");
    EXPECT_EQ(children[2]->GetName(), "frame");
    EXPECT_EQ(children[3], puzzle.GetPiece(0));
    // A fitted piece is not picked again.
    Drag(Middle(*puzzle.GetPiece(0)), {{0.0f, 100.0f, 0.0f}});
    EXPECT_FLOAT_EQ(ModelPlace(*puzzle.GetPiece(0)).y, PlaceOf(0).y);
}

TEST_F(MGPuzzleTest, OfTwoPiecesUnderTheCursorTheOneDrawnOnTopIsTaken) {
    const Vector3 spot{500.0f, 600.0f, 0.0f};
    MGPuzzle& puzzle = Make({}, {{2, spot}, {3, spot}});
    Drag(Middle(*puzzle.GetPiece(2)), {}, false);
    EXPECT_EQ(puzzle.GetDragged(), puzzle.GetPiece(3)) << "piece 3 comes later among the children";
    // Picking a piece moves it to the end of the children with its shadow directly before it, so
    // that the pair is drawn over everything else.
    const size_t last = puzzle.GetChildren().size() - 1;
    EXPECT_EQ(IndexAmongChildren(*puzzle.GetPiece(3)), last);
    EXPECT_EQ(IndexAmongChildren(*puzzle.GetShadow(3)), last - 1);
    // Released where it was picked up, far from its place, so piece 3 still covers piece 2 for the
    // second press.
    MouseFrame(Middle(*puzzle.GetPiece(3)), false);
    // Now piece 3 is drawn over 2 twice over: still the one taken.
    Drag(Middle(*puzzle.GetPiece(2)), {}, false);
    EXPECT_EQ(puzzle.GetDragged(), puzzle.GetPiece(3));
}

TEST_F(MGPuzzleTest, ThePieceCentreCannotBePickedAndADraggedPieceIsHeldByTheBorderAFrameLate) {
    MGPuzzle& puzzle = Make({}, {{5, Vector3{60.0f, 600.0f, 0.0f}}});
    Drag(Middle(*puzzle.GetPiece(MGPuzzle::kCentre)), {}, false);
    EXPECT_EQ(puzzle.GetDragged(), nullptr);
    MouseFrame(Middle(*puzzle.GetPiece(MGPuzzle::kCentre)), false);

    GUIWindow& piece = *puzzle.GetPiece(5);
    const Vector3 at = Middle(piece);
    Drag(at, {{-65.0f, 0.0f, 0.0f}}, false);
    EXPECT_FLOAT_EQ(ModelPlace(piece).x, -5.0f) << "the move that leaves the border is made";
    EXPECT_FLOAT_EQ(ModelPlace(*puzzle.GetShadow(5)).x, -5.0f) << "the shadow goes along";
    // The cursor stays where it was with the button held, so the step from -5 to 0 comes from the
    // border and not from a mouse move.
    MouseFrame({at.x - 65.0f, at.y, 0.0f}, true);
    EXPECT_FLOAT_EQ(ModelPlace(piece).x, 0.0f) << "the next frame pulls it back to the edge";
    // Ends the drag, which would otherwise still be open at the end of the test.
    MouseFrame({at.x - 65.0f, at.y, 0.0f}, false);
}

TEST_F(MGPuzzleTest, FortyEightFitsWinAndTheGameEndsAfterTheText) {
    MGPuzzle& puzzle = Make();
    for (int32_t k = 0; k < 49; ++k) {
        if (k == MGPuzzle::kCentre) continue;
        // The value does not count along: it stays 0 through all the earlier fits and only changes
        // once the last piece is in.
        EXPECT_EQ(puzzle.GetDone(), 0);
        Fit(puzzle, k);
        ASSERT_TRUE(puzzle.IsFitted(k)) << k;
    }
    EXPECT_EQ(puzzle.GetDone(), MGPuzzle::kPieces);
    EXPECT_TRUE(puzzle.IsCompleteTextShown());
    EndsAfterTheCompleteText(puzzle);
}

TEST_F(MGPuzzleTest, ShowPutsEveryLoosePieceBackDarkWithItsShadow) {
    MGPuzzle& puzzle = Make();
    const Vector3 start = ModelPlace(*puzzle.GetPiece(7));
    Fit(puzzle, 6);
    // The move leaves piece 7 at (218, 380), away from both its start and its place at (300, 210),
    // so it is loose but displaced, while piece 6 is fitted.
    Drag(Middle(*puzzle.GetPiece(7)), {{30.0f, -20.0f, 0.0f}});
    ASSERT_NE(ModelPlace(*puzzle.GetPiece(7)).x, start.x);
    // Show on a game already in play starts it afresh. It has to undo both a fitted piece and one
    // merely moved.
    puzzle.Show();
    for (const int32_t k : {6, 7}) {
        EXPECT_FALSE(puzzle.IsFitted(k)) << k;
        EXPECT_TRUE(puzzle.GetShadow(k)->IsVisible()) << k;
        EXPECT_EQ(puzzle.GetPiece(k)->GetColor().r, 0.8f) << k;
    }
    EXPECT_FLOAT_EQ(ModelPlace(*puzzle.GetPiece(7)).x, start.x);
    // The centre is the exception: it comes out of Show fitted and in full colour, since it cannot
    // be picked and so could never be fitted by the player.
    EXPECT_TRUE(puzzle.IsFitted(MGPuzzle::kCentre));
    EXPECT_EQ(puzzle.GetPiece(MGPuzzle::kCentre)->GetColor().r, 1.0f);
}

TEST_F(MGPuzzleTest, AMissingPieceCountsAsFitted) {
    // Picture, shadow and place are all left out together. Without its piece the place is not
    // needed either, so the game stays playable and is won with one fit fewer.
    MGPuzzle& puzzle = Make({"picture_0_0", "shadow_0_0", "empty_0_0"});
    EXPECT_TRUE(puzzle.IsPlayable());
    EXPECT_TRUE(puzzle.IsFitted(0));
    for (int32_t k = 1; k < 49; ++k)
        if (k != MGPuzzle::kCentre) Fit(puzzle, k);
    EXPECT_EQ(puzzle.GetDone(), MGPuzzle::kPieces);
}

TEST_F(MGPuzzleTest, ALayoutWithoutAPartThePlayNeedsTakesNoMovesAndLeavesByBack) {
    // The place empty_1_1 belongs to piece 8, whose picture is still there. A piece with nowhere
    // to go could never be fitted, so the game refuses play, unlike the case where the piece is
    // missing too.
    for (const char* missing : {"border", "frame", "back", "frame_shadow", "empty_1_1"}) {
        SCOPED_TRACE(missing);
        MGPuzzle& puzzle = Make({missing});
        EXPECT_FALSE(puzzle.IsPlayable());
        const Vector3 before = ModelPlace(*puzzle.GetPiece(8));
        Drag(Middle(*puzzle.GetPiece(8)), {{40.0f, 0.0f, 0.0f}});
        EXPECT_FLOAT_EQ(ModelPlace(*puzzle.GetPiece(8)).x, before.x);
        Click(*puzzle.FindChild("back_button"));
        EXPECT_TRUE(FramesUntilHidden(puzzle, 20));
        EXPECT_EQ(puzzle.GetProperty("to_main_menu"), "true");
        game.reset();
    }
}

TEST_F(MGPuzzleTest, TheBackButtonLeavesWithoutMarkingThePlay) {
    MGPuzzle& puzzle = Make();
    // Make has already shown the game, so it is hidden first; the shared back-button check is
    // handed a game that is off the screen, as in the other games' tests.
    puzzle.Hide();
    EXPECT_TRUE(FramesUntilHidden(puzzle, 20));
    LeaveByTheBackButton(puzzle);
}

} // namespace
