// The mini-games on the sample packs: their layouts hold every window the
// play needs, and the games can be won there, frames drawn as the game
// draws them (which is when the windows' boxes follow their matrices).
#include "framework/ScreenTestSupport.h"
#include "framework/cProfileManager.h"
#include "framework/cUserData.h"
#include "game/minigames/MGCollect.h"
#include "game/minigames/MGLock.h"
#include "game/minigames/MGPuzzle.h"
#include "game/minigames/MGRememberPictures.h"
#include "game/minigames/MGRound.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"
#include "support/ProcessFolder.h"
#include <gtest/gtest.h>

namespace {

// These tests open the real layouts of the sample packs and play them with mouse input, checking
// that the windows exist and that the games respond or can be won. Open starts a run, selects a
// profile and creates the named game; the test then shows it and runs frames until it is working.
// Boxes follow the windows' matrices when UpdateWorldMatrix runs, so the Drawn helpers call it
// after each frame and tests that send mouse frames themselves must do so before they next read a
// box. A finished game is given time to leave, and then its played flag is read from the current
// profile.
class MiniGameSampleTest : public screen_test::ScreenTest {
protected:
    void TearDown() override {
        // The game's windows have to go while the systems that the base class shuts down are still
        // there.
        game.reset();
        ScreenTest::TearDown();
    }
    MGCommon& Open(const char* name) {
        StartSample();
        cUserData::Instance()->SetCreator(
            std::make_unique<GameProfileCreator>((m_user.Path() / "user").string()));
        cProfileManager& profiles = *cUserData::Instance()->profiles;
        // Selecting fails on the first call in a test, when the profile has yet to be made. Later
        // calls find it in the same folder.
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
        // Read once before the three frames, so the whole click stays at one point even if the
        // window starts to move when pressed.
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

TEST_F(MiniGameSampleTest, EveryGameFindsEveryWindowItsPlayNeeds) {
    for (int32_t number = 0; number < 5; ++number) {
        const std::string name = MiniGameName(number);
        SCOPED_TRACE(name);
        MGCommon& made = Open(name.c_str());
        EXPECT_EQ(made.GetName(), name);
        EXPECT_TRUE(made.IsPlayable());
        EXPECT_NE(made.FindChild("back_button"), nullptr);
        EXPECT_EQ(made.FindChild("working"), nullptr);
        // Dropped before the next Open starts another run, so that no game outlives the run it was
        // made in.
        game.reset();
    }
    // The puzzle plays without a missing piece, which would count as fitted: the sample has all.
    auto& puzzle = static_cast<MGPuzzle&>(Open("minigame_4"));
    for (int32_t k = 0; k < MGPuzzle::kPieces; ++k) {
        EXPECT_NE(puzzle.GetPiece(k), nullptr) << k;
        EXPECT_NE(puzzle.GetPiece(k)->GetVisual().GetModel(), nullptr) << k;
    }
}

// Board 0 wins when its position equals duration x frame rate exactly, and the
// model holds it at the last frame of "main": the two must be the same number.
TEST_F(MiniGameSampleTest, EachLockBoardsTrackEndsWhereItsDurationTimesItsRateSays) {
    auto& lock = static_cast<MGLock&>(Open("minigame_3"));
    // The boards are read after Show, when their animations are expected to be on "main".
    lock.Show();
    ASSERT_GE(lock.GetBoardCount(), 2u);
    for (size_t n = 0; n < lock.GetBoardCount(); ++n) {
        SCOPED_TRACE(n);
        const ModelAnimation& animation = lock.GetBoard(n)->GetVisual().GetModel()->animation;
        // Checked first because at() below throws when there is no such sequence.
        ASSERT_EQ(animation.GetSequenceName(), "main");
        const Sequence& main = animation.GetSequences().at("main");
        EXPECT_EQ(main.duration, 1.0f);
        // Exact equality is meant. The right side counts steps, not frames: a sequence from frame
        // 0 to 9 holds ten frames but gives 9.
        EXPECT_EQ(animation.GetDuration() * animation.GetRate(), static_cast<float>(main.last - main.first));
    }
}

TEST_F(MiniGameSampleTest, TheLockIsWonByDraggingTheTwoBoardsAsideAndTheKeyBoardOut) {
    auto& lock = static_cast<MGLock&>(Open("minigame_3"));
    lock.Show();
    // Twelve frames let the form finish appearing. The assertion after them guards the drags,
    // which a form not yet working would not take.
    DrawnFrames(12);
    ASSERT_EQ(lock.GetTransition(), GameForm::kWorking);
    // Grabs the board at its centre and moves in ten equal steps, one per frame: a drag of 200
    // goes 20 at a time, so the board meets what bars it on the way.
    const auto drag = [&](size_t board, const Vector3& by) {
        Vector3 at = lock.GetBoard(board)->GetVisual().GetModel()->bounds.GetCenter();
        MouseFrame(at, false);
        MouseFrame(at, true);
        for (int step = 0; step < 10; ++step) {
            at = {at.x + by.x / 10.0f, at.y + by.y / 10.0f, 0.0f};
            MouseFrame(at, true);
        }
        MouseFrame(at, false);
        // Places the boards as drawn, so the next drag reads its centre from the box where the
        // board now lies.
        DrawnFrame();
    };
    // The order is the solution. Boards 0 and 1 are each stopped at 1 although dragged further;
    // moving board 2 to 0 frees board 1, which then reaches 2 and frees board 0.
    drag(0, {200.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(lock.GetPosition(0), 1.0f) << "board 1 bars the way out";
    drag(1, {0.0f, -200.0f, 0.0f});
    EXPECT_FLOAT_EQ(lock.GetPosition(1), 1.0f) << "board 2 bars board 1";
    drag(2, {-100.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(lock.GetPosition(2), 0.0f);
    drag(1, {0.0f, -100.0f, 0.0f});
    EXPECT_FLOAT_EQ(lock.GetPosition(1), 2.0f);
    drag(0, {100.0f, 0.0f, 0.0f});
    EXPECT_TRUE(lock.IsComplete());
    // Enough frames for the complete text to run out and the form to disappear.
    DrawnFrames(80);
    EXPECT_FALSE(lock.IsVisible());
    EXPECT_TRUE(Profile::GetCurrent()->played_minigames["minigame_3"]);
}

TEST_F(MiniGameSampleTest, ThePuzzleIsWonByDraggingEachPieceOntoItsPlaceAndTheLastFitPlaysBothSounds) {
    auto& puzzle = static_cast<MGPuzzle&>(Open("minigame_4"));
    cSoundManager& sounds = *cSoundManager::Instance();
    puzzle.Show();
    DrawnFrames(12);
    ASSERT_EQ(puzzle.GetTransition(), GameForm::kWorking);
    for (int32_t k = 0; k < MGPuzzle::kPieces; ++k) {
        // The centre piece is not dragged, yet the count below still reaches kPieces, so it counts
        // as fitted from the start.
        if (k == MGPuzzle::kCentre) continue;
        GUIWindow& piece = *puzzle.GetPiece(k);
        // The offset between the two models, not the place itself, is added to the grab point.
        // With a piece at (300, 200) and its place at (420, 150), the mouse moves by (120, -50)
        // wherever on the piece it holds.
        const Vector3 d = Minus(ModelPlace(*puzzle.GetPlace(k)), ModelPlace(piece));
        Vector3 at = piece.GetVisual().GetModel()->bounds.GetCenter();
        MouseFrame(at, false);
        MouseFrame(at, true);
        at = {at.x + d.x, at.y + d.y, 0.0f};
        MouseFrame(at, true);
        MouseFrame(at, false);
        // The mouse frames above do not place the windows, so it is done here before the next
        // piece's box is read.
        GUISystem::Instance()->GetRoot()->UpdateWorldMatrix();
        ASSERT_TRUE(puzzle.IsFitted(k)) << k;
    }
    EXPECT_EQ(puzzle.GetDone(), MGPuzzle::kPieces);
    // Asked right after the last release, before more frames can let either sound run out.
    EXPECT_TRUE(sounds.IsPlaying(ResourceHandle<cSoundResource>("audio\\game\\minigame_complete")));
    EXPECT_TRUE(sounds.IsPlaying(ResourceHandle<cSoundResource>("audio\\game\\minigame_4_fit")));
    DrawnFrames(80);
    EXPECT_FALSE(puzzle.IsVisible());
    EXPECT_TRUE(Profile::GetCurrent()->played_minigames["minigame_4"]);
}

TEST_F(MiniGameSampleTest, TheCollectGameIsWonByPuttingEachTileHome) {
    auto& collect = static_cast<MGCollect&>(Open("minigame_0"));
    collect.Show();
    DrawnFrames(12);
    ASSERT_EQ(collect.GetTransition(), GameForm::kWorking);
    ASSERT_EQ(collect.GetRemaining(), 16) << "no tile home after the deal";
    // A swap brings at least the chosen tile home, so sixteen rounds are enough for sixteen tiles.
    // The phase check ends the loop sooner when one swap settles two.
    for (int round = 0; round < 16 && collect.GetPhase() < MGCollect::kComplete; ++round) {
        // The first tile still out, and the tile lying on its home.
        int32_t out = -1;
        int32_t onHome = -1;
        // The search stops at the first visible tile that is not home.
        for (int32_t k = 0; k < MGCollect::kTiles && out < 0; ++k)
            if (collect.GetBorder(k)->IsVisible() && !collect.IsTileHome(k)) out = k;
        ASSERT_GE(out, 0);
        for (int32_t k = 0; k < MGCollect::kTiles; ++k) {
            const Vector3 at = ModelPosition(*collect.GetBorder(k));
            // Positions are compared exactly, which works because a tile at rest takes the very
            // coordinates of a home.
            if (at.x == collect.GetHome(out).x && at.y == collect.GetHome(out).y) onHome = k;
        }
        ASSERT_GE(onHome, 0);
        // The two clicks make the tiles change places, which puts the first on its home. The
        // frames after them let the move end before positions are read again.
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
    // The click is aimed at the box as last drawn, so it fails if the button's box and its matrix
    // disagree.
    DrawnClick(*round.GetTurnButton(0));
    EXPECT_TRUE(round.IsTurning()) << "a turn button takes a click at its drawn place";
}

TEST_F(MiniGameSampleTest, TheMemoryGameOpensItsCoversAndTakesARightClick) {
    auto& memory = static_cast<MGRememberPictures&>(Open("minigame_2"));
    memory.Show();
    // The wait is bounded, so covers that do not finish their cycle fail the assertion below
    // instead of hanging the test.
    for (int i = 0; i < 200 && memory.GetState() != MGRememberPictures::kRecall; ++i)
        DrawnFrame();
    ASSERT_EQ(memory.GetState(), MGRememberPictures::kRecall) << "the covers opened and closed";
    const int32_t n = memory.GetRoundPictures()[0];
    // The first picture of the round is a right answer, and one right click is enough to make its
    // icon stop taking clicks.
    DrawnClick(*memory.GetIcon(n).off_window);
    EXPECT_FALSE(memory.GetIcon(n).clickable);
}

} // namespace
