// The mini-games on the sample packs: their layouts hold every window the
// play needs, and the games can be won there, frames drawn as the game
// draws them (which is when the windows' boxes follow their matrices).
#include "framework/ScreenTestSupport.h"
#include "framework/cProfileManager.h"
#include "framework/cUserData.h"
#include "game/minigames/MGCollect.h"
#include "game/minigames/MGRememberPictures.h"
#include "game/minigames/MGRound.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "support/ProcessFolder.h"
#include <gtest/gtest.h>

namespace {

class MiniGameSampleTest : public screen_test::ScreenTest {
protected:
    void TearDown() override {
        game.reset();
        ScreenTest::TearDown();
    }
    MGCommon& Open(const char* name) {
        StartSample();
        cUserData::Instance()->SetCreator(
            std::make_unique<GameProfileCreator>((m_user.Path() / "user").string()));
        cProfileManager& profiles = *cUserData::Instance()->profiles;
        if (!profiles.Select(u"Ann")) {
            EXPECT_NE(profiles.Create(u"Ann"), nullptr);
            EXPECT_TRUE(profiles.Select(u"Ann"));
        }
        game = CreateMiniGame(name);
        EXPECT_NE(game, nullptr);
        return *game;
    }
    // A frame as the program runs it: input and updates, then the drawing's
    // placing of every visible window.
    static void DrawnFrame() {
        Frame();
        GUISystem::Instance()->GetRoot()->UpdateWorldMatrix();
    }
    // A click in the middle of the window, each frame drawn.
    static void DrawnClick(GUIWindow& window) {
        const Vector3 centre = window.GetVisual().GetModel()->bounds.GetCenter();
        for (const bool down : {false, true, false}) {
            MouseFrame(centre, down);
            GUISystem::Instance()->GetRoot()->UpdateWorldMatrix();
        }
    }
    static void DrawnFrames(int count) {
        for (int i = 0; i < count; ++i)
            DrawnFrame();
    }

    std::unique_ptr<MGCommon> game;

private:
    ProcessFolder m_user{"minigame_sample_user"};
};

TEST_F(MiniGameSampleTest, EveryGameBuiltSoFarFindsItsWindows) {
    for (const char* name : {"minigame_0", "minigame_1", "minigame_2"}) {
        SCOPED_TRACE(name);
        MGCommon& made = Open(name);
        EXPECT_TRUE(made.IsPlayable());
        EXPECT_NE(made.FindChild("back_button"), nullptr);
        game.reset();
    }
}

TEST_F(MiniGameSampleTest, TheCollectGameIsWonByPuttingEachTileHome) {
    auto& collect = static_cast<MGCollect&>(Open("minigame_0"));
    collect.Show();
    DrawnFrames(12);
    ASSERT_EQ(collect.GetTransition(), GameForm::kWorking);
    ASSERT_EQ(collect.GetRemaining(), 16) << "no tile home after the deal";
    for (int round = 0; round < 16 && collect.GetPhase() < MGCollect::kComplete; ++round) {
        // The first tile still out, and the tile lying on its home.
        int32_t out = -1;
        int32_t onHome = -1;
        for (int32_t k = 0; k < MGCollect::kTiles && out < 0; ++k)
            if (collect.GetBorder(k)->IsVisible() && !collect.IsTileHome(k)) out = k;
        ASSERT_GE(out, 0);
        for (int32_t k = 0; k < MGCollect::kTiles; ++k) {
            const Vector3 at = ModelPosition(*collect.GetBorder(k));
            if (at.x == collect.GetHome(out).x && at.y == collect.GetHome(out).y) onHome = k;
        }
        ASSERT_GE(onHome, 0);
        DrawnClick(*collect.GetBorder(out));
        DrawnClick(*collect.GetBorder(onHome));
        DrawnFrames(30);
    }
    ASSERT_GE(collect.GetPhase(), MGCollect::kComplete);
    DrawnFrames(80);
    EXPECT_FALSE(collect.IsVisible());
    EXPECT_TRUE(Profile::GetCurrent()->played_minigames["minigame_0"]);
}

TEST_F(MiniGameSampleTest, TheRoundGameScramblesItsChipsOffTheirPoints) {
    auto& round = static_cast<MGRound&>(Open("minigame_1"));
    round.Show();
    DrawnFrames(12);
    for (int32_t n = 0; n < MGRound::kChips; ++n)
        EXPECT_FALSE(round.IsChipOnPoint(n)) << n;
    DrawnClick(*round.GetTurnButton(0));
    EXPECT_TRUE(round.IsTurning()) << "a turn button takes a click at its drawn place";
}

TEST_F(MiniGameSampleTest, TheMemoryGameOpensItsCoversAndTakesARightClick) {
    auto& memory = static_cast<MGRememberPictures&>(Open("minigame_2"));
    memory.Show();
    for (int i = 0; i < 200 && memory.GetState() != MGRememberPictures::kRecall; ++i)
        DrawnFrame();
    ASSERT_EQ(memory.GetState(), MGRememberPictures::kRecall) << "the covers opened and closed";
    const int32_t n = memory.GetRoundPictures()[0];
    DrawnClick(*memory.GetIcon(n).off_window);
    EXPECT_FALSE(memory.GetIcon(n).clickable);
}

} // namespace
