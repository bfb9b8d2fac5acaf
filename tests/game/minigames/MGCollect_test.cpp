// The collect game on a hand-written layout of sixteen tiles 120 units apart.
#include "MiniGameTestSupport.h"
#include "core/Random.h"
#include "game/minigames/MGCollect.h"
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using minigame_test::MiniGameTest;

// Where each tile lands from the first generator state: the home it lies on.
constexpr const char* kFirstDeal = "14 3 11 4 8 10 9 12 7 13 0 15 6 5 2 1 ";

constexpr const char* kLayout = "minigames\\minigame_0\\minigame_0";

// Fixture for the collect game. Make builds the form text and the game but does not show it, so a
// test that needs play calls Show and FramesUntilWorking itself, while the deal tests use the game
// as constructed.
class MGCollectTest : public MiniGameTest {
protected:
    // Tile k's home: its picture's model position.
    static Vector3 HomeOf(int i, int j) {
        // Rows run downwards, so y falls as i grows: tile 0 is at (100, 500), tile 6 (i 1, j 2) at
        // (340, 380) and tile 15 at (460, 140).
        return {100.0f + 120.0f * static_cast<float>(j), 500.0f - 120.0f * static_cast<float>(i), 0.0f};
    }

    // The layout, without the tile windows named in skip.
    std::string Tiles(const std::string& skip = "") {
        std::string body;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                const std::string s = std::to_string(i) + "_" + std::to_string(j);
                // Both models are registered even when their window is skipped, so a skipped tile
                // lacks only its window.
                AddModel("m_pic_" + s, {}, 100.0f);
                AddModel("m_bor_" + s, {}, 100.0f);
                const Vector3 home = HomeOf(i, j);
                // Nine numbers of an identity rotation, then the position. This is what puts the
                // picture and the border on the home that HomeOf gives.
                const std::string matrix = " matrix=\"1 0 0 0 1 0 0 0 1 " + std::to_string(home.x) + " " +
                                           std::to_string(home.y) + " 0\"";
                for (const char* part : {"pic_", "bor_", "stone_"}) {
                    // The whole window name is compared, so "bor_2_3" drops that border alone and
                    // leaves the picture and the stone of the same tile.
                    if (skip == part + s) continue;
                    const bool border = std::string(part) == "bor_";
                    // The border is written as a button because it is the part that takes the
                    // clicks. The stone gets neither model nor matrix.
                    body += std::string("<") + (border ? "button" : "window") + " name=\"" + part + s + "\"" +
                            (std::string(part) == "stone_"
                                 ? ""
                                 : " model=\"m_" + std::string(part) + s + "\"" + matrix) +
                            "/>";
                }
            }
        return body;
    }
    // The reference points into the fixture's game, so it dies with the next Make or a reset.
    // StartGame has to come before the constructor: the tests call Deal or GetBorder right after
    // Make, so construction must already find the layout.
    MGCollect& Make(const std::string& skip = "", float completeSeconds = 1.0f) {
        const std::string body = "<form>" + Tiles(skip) + BackButton() + "</form>";
        StartGame(kLayout, body, "<form>" + CompleteText(completeSeconds) + "</form>");
        game = std::make_unique<MGCollect>();
        return static_cast<MGCollect&>(*game);
    }
    // Picture and border of the tile at that position.
    void Put(int32_t tile, const Vector3& position) {
        // Row and column come back from the tile number: tile 6 gives 1 and 2, so pic_1_2 and
        // bor_1_2. Both windows must exist, as the FindChild results are dereferenced unchecked,
        // and both are moved so that picture and border stay together.
        const int i = tile / 4;
        const int j = tile % 4;
        const std::string s = std::to_string(i) + "_" + std::to_string(j);
        MGCollect::PlaceTile(*game->FindChild("pic_" + s), position);
        MGCollect::PlaceTile(*game->FindChild("bor_" + s), position);
    }
    static Vector3 At(GUIWindow& window) { return window.GetVisual().GetModel()->bounds.GetWorldPosition(); }
};

TEST_F(MGCollectTest, ADealLeavesNoTileHomeWhateverTheGeneratorState) {
    MGCollect& collect = Make();
    for (int state = 0; state < 1000; ++state) {
        Random::Reset();
        // A generator state is reached by drawing that many numbers after the reset, so state 3
        // means the deal starts with the fourth number.
        for (int i = 0; i < state; ++i)
            (void)Random::Next();
        collect.Deal();
        // The count includes the draws made to reach the state, hence state + 16. A deal that drew
        // again whenever a tile landed at home would satisfy the loop below but fail here.
        ASSERT_EQ(Random::GetDrawCount(), static_cast<uint64_t>(state + 16)) << "one draw per tile";
        for (int32_t k = 0; k < MGCollect::kTiles; ++k)
            ASSERT_FALSE(collect.IsTileHome(k)) << "state " << state << ", tile " << k;
    }
}

TEST_F(MGCollectTest, TheDealFromTheFirstStateIsFixed) {
    MGCollect& collect = Make();
    Random::Reset();
    collect.Deal();
    std::string places;
    // For tile k the number of the home it lies on is added, so the expected text starting with 14
    // means tile 0 lies on home 14. A tile lying on no home adds nothing and makes the texts
    // differ.
    for (int32_t k = 0; k < MGCollect::kTiles; ++k)
        for (int32_t h = 0; h < MGCollect::kTiles; ++h)
            if (At(*collect.GetBorder(k)).x == collect.GetHome(h).x &&
                At(*collect.GetBorder(k)).y == collect.GetHome(h).y)
                places += std::to_string(h) + " ";
    EXPECT_EQ(places, kFirstDeal);
}

TEST_F(MGCollectTest, TwoTilesTwoHundredUnitsApartSwapInAFifthOfASecondExactly) {
    MGCollect& collect = Make();
    collect.Show();
    FramesUntilWorking(collect);
    const Vector3 a{100.0f, 100.0f, 0.0f};
    const Vector3 b{220.0f, 260.0f, 0.0f}; // 120 x 160: 200 units
    Put(0, a);
    Put(5, b);
    // The handler is called directly, without going through HandleInput. The first click only
    // selects; the second, on another tile, starts the swap.
    collect.OnTileClick(collect.GetBorder(0));
    EXPECT_EQ(collect.GetSelected(), 0);
    collect.OnTileClick(collect.GetBorder(5));
    EXPECT_EQ(collect.GetPhase(), MGCollect::kSwapping);
    // The time follows from the distance: the square root of 120 * 120 + 160 * 160 is 200 units,
    // and 200 units in 0.2 s is a speed of 1000 units a second.
    EXPECT_FLOAT_EQ(collect.GetSwapDuration(), 0.2f);
    EXPECT_FALSE(collect.HandleInput()) << "no clicks during a swap";
    // A frame is 0.05 s, so three of them use 0.15 s of the 0.2 s and the swap must still be
    // running.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(collect.GetPhase(), MGCollect::kSwapping);
    // The fourth frame brings the time to 0 give or take the rounding of the
    // steps; the swap ends by the fifth with both tiles clamped onto their targets.
    Frame();
    Frame();
    EXPECT_NE(collect.GetPhase(), MGCollect::kSwapping);
    // Compared exactly, not nearly: a tile left a rounding error away from its target would not
    // count as having arrived.
    EXPECT_EQ(At(*collect.GetBorder(0)).x, b.x);
    EXPECT_EQ(At(*collect.GetBorder(0)).y, b.y);
    EXPECT_EQ(At(*collect.GetBorder(5)).x, a.x);
    EXPECT_EQ(At(*collect.GetBorder(5)).y, a.y);
    EXPECT_EQ(collect.GetSelected(), -1);
}

TEST_F(MGCollectTest, ClickingTheSelectedTileAgainUnselectsIt) {
    MGCollect& collect = Make();
    collect.Show();
    FramesUntilWorking(collect);
    collect.OnTileClick(collect.GetBorder(3));
    // The second click on the same tile must not start a swap of the tile with itself, so the
    // phase is checked along with the selection.
    collect.OnTileClick(collect.GetBorder(3));
    EXPECT_EQ(collect.GetSelected(), -1);
    EXPECT_EQ(collect.GetPhase(), MGCollect::kWaiting);
    collect.OnTileClick(collect.GetBorder(4));
    EXPECT_EQ(collect.GetSelected(), 4) << "a fresh selection";
}

TEST_F(MGCollectTest, ASwapBringingTwoTilesHomeFadesBothTogether) {
    MGCollect& collect = Make();
    collect.Show();
    FramesUntilWorking(collect);
    // The two tiles lie on one another's homes, so a single swap brings both home. They are 120
    // units apart, which takes 0.12 s, or three frames.
    Put(0, collect.GetHome(1));
    Put(1, collect.GetHome(0));
    collect.OnTileClick(collect.GetBorder(0));
    collect.OnTileClick(collect.GetBorder(1));
    for (int i = 0; i < 3 && collect.GetPhase() == MGCollect::kSwapping; ++i)
        Frame();
    Frame(); // the check after the swap, and the first step of the fade
    ASSERT_EQ(collect.GetPhase(), MGCollect::kFading);
    EXPECT_EQ(collect.GetFadingCount(), 2u) << "one fade for both";
    EXPECT_FALSE(collect.HandleInput()) << "no clicks during a fade";
    // The fade lasts 0.5 s. One step is already done, and eight more leave 0.5 - 9 * 0.05 = 0.05
    // s, so alpha is 2 * 0.05 = 0.1. The next frame uses up the rest and hides both tiles.
    for (int i = 0; i < 8; ++i)
        Frame();
    EXPECT_TRUE(collect.GetBorder(0)->IsVisible());
    EXPECT_NEAR(collect.GetBorder(0)->GetAlpha(), 0.1f, 1e-4f) << "alpha twice the time left";
    Frame();
    EXPECT_FALSE(collect.GetBorder(0)->IsVisible());
    EXPECT_FALSE(collect.GetBorder(1)->IsVisible());
    EXPECT_EQ(collect.GetRemaining(), 14);
    EXPECT_EQ(collect.GetPhase(), MGCollect::kWaiting);
}

TEST_F(MGCollectTest, AWinEndsAfterTheCompleteTextAndMarksTheGamePlayed) {
    MGCollect& collect = Make();
    collect.Show();
    // Fourteen tiles are put home by hand after Show, leaving only 0 and 1 exchanged. The game has
    // to find them home without any swap having moved them.
    for (int32_t k = 2; k < MGCollect::kTiles; ++k)
        Put(k, collect.GetHome(k));
    Put(0, collect.GetHome(1));
    Put(1, collect.GetHome(0));
    FramesUntilWorking(collect);
    // Ten frames cover the half-second fade of the fourteen; the other two are slack for the check
    // that starts it.
    for (int i = 0; i < 12; ++i)
        Frame();
    ASSERT_EQ(collect.GetRemaining(), 2);
    Click(*collect.GetBorder(0));
    Click(*collect.GetBorder(1));
    // The swap takes about three frames and the fade ten, so twenty is enough. The bound makes a
    // game that never completes fail at the assertion instead of looping for ever.
    for (int i = 0; i < 20 && collect.GetPhase() != MGCollect::kComplete; ++i)
        Frame();
    ASSERT_EQ(collect.GetPhase(), MGCollect::kComplete);
    EXPECT_TRUE(collect.IsCompleteTextShown());
    // Ten frames are half of the one second the complete text works for, so the game must still be
    // up and must not yet be marked as played.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_TRUE(collect.IsVisible()) << "stays while the text shows";
    EXPECT_EQ(collect.GetTransition(), GameForm::kWorking);
    EXPECT_FALSE(Current().played_minigames["minigame_0"]);
    ASSERT_TRUE(FramesUntilHidden(collect, 80));
    EXPECT_FALSE(collect.IsCompleteTextShown());
    EXPECT_EQ(collect.GetPhase(), MGCollect::kEnded);
    EXPECT_TRUE(Current().played_minigames["minigame_0"]);
    // This property tells the two ways out apart: it is "false" after a win and "true" after the
    // back button.
    EXPECT_EQ(collect.GetProperty("to_main_menu"), "false");
}

TEST_F(MGCollectTest, TheBackButtonLeavesForTheMainMenuUnplayed) {
    MGCollect& collect = Make();
    LeaveByTheBackButton(collect);
}

TEST_F(MGCollectTest, ALayoutWithoutATileTakesNoMovesButItsBackButtonLeaves) {
    MGCollect& collect = Make("bor_2_3");
    collect.Show();
    FramesUntilWorking(collect);
    // Tile 0 is whole; the missing border belongs to tile 11. One incomplete tile therefore stops
    // clicks on the others too.
    collect.OnTileClick(collect.GetBorder(0));
    EXPECT_EQ(collect.GetSelected(), -1);
    Click(*collect.FindChild("back_button"));
    EXPECT_EQ(collect.GetProperty("to_main_menu"), "true");
    EXPECT_TRUE(FramesUntilHidden(collect, 20));
}

} // namespace
