// The memory game on a hand-written layout: sixteen icons in a row 50 units
// apart, two covers that open in a quarter of a second, three pictures.
#include "MiniGameTestSupport.h"
#include "core/Random.h"
#include "game/minigames/MGRememberPictures.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using minigame_test::MiniGameTest;
using State = MGRememberPictures::State;

// Each test drives the memory game through hand-made frames and clicks, then reads its state, the
// round's pictures and the pool of pictures still to be drawn. Make queues the models, starts the
// run and creates the game, so it comes first; Show and FramesUntilWorking follow before a round
// can be played. FramesUntil steps to a state, ClickIcon clicks through full frames, and PressIcon
// stops short of the update so the result of a press can be seen. WinRound joins these into a
// whole round, which leaves the game already opening the next one.
class MGRememberPicturesTest : public MiniGameTest {
protected:
    // Skipping a name leaves out the window while its model is still registered, so a test with a
    // gap differs from the full layout by that one window. Models are queued here and registered
    // inside StartGame, hence all AddModel calls come before it.
    MGRememberPictures& Make(const std::string& skip = "") {
        std::string body = "<form>";
        // Icon n covers x from 50 + 50n to 90 + 50n, so icon 3 spans 200 to 240 with a gap of 10
        // before icon 4. Its two windows share one box.
        for (int n = 0; n < 16; ++n)
            for (const char* side : {"_on", "_off"}) {
                const std::string name = "icon_" + std::to_string(n) + side;
                AddModel(name, {50.0f + 50.0f * static_cast<float>(n), 100.0f, 0.0f}, 40.0f);
                if (skip != name) body += "<window name=\"" + name + "\" model=\"" + name + "\"/>";
            }
        for (const char* cover : {"cover_top", "cover_bottom"}) {
            AddModel(cover, {300.0f, 400.0f, 0.0f}, 100.0f, 0.25f, false, "up");
            if (skip != cover)
                body += std::string("<window name=\"") + cover + "\" model=\"" + cover + "\"/>";
        }
        for (const char* picture : {"picture_0", "picture_1", "picture_2"}) {
            AddModel(picture, {300.0f, 300.0f, 0.0f}, 50.0f);
            if (skip != picture)
                body += std::string("<window name=\"") + picture + "\" model=\"" + picture + "\"/>";
        }
        body += BackButton() + "</form>";
        // CompleteText queues its model while the arguments are evaluated, which is before
        // StartGame registers the queue.
        StartGame("minigames\\minigame_2\\minigame_2", body, "<form>" + CompleteText(1.0f) + "</form>");
        game = std::make_unique<MGRememberPictures>();
        return static_cast<MGRememberPictures&>(*game);
    }
    // The cap of 200 frames turns a stuck game into a failure instead of a hang. No frame runs
    // when the state already holds, and a failed assertion leaves this helper but not the test
    // that called it.
    static void FramesUntil(MGRememberPictures& memory, int32_t state) {
        for (int i = 0; i < 200 && memory.GetState() != state; ++i)
            Frame();
        ASSERT_EQ(memory.GetState(), state);
    }
    static void ClickIcon(MGRememberPictures& memory, int32_t n) { Click(*memory.GetIcon(n).off_window); }
    // A new press on the icon read by the game's input alone, without the
    // frame's update, which would start the next round at once.
    static void PressIcon(MGRememberPictures& memory, int32_t n) {
        const Vector3 centre = memory.GetIcon(n).off_window->GetVisual().GetModel()->bounds.GetCenter();
        // A frame with the button up comes first, so the press that follows counts as new.
        MouseFrame(centre, false);
        platform::headless::SetMouseButton(0, true);
        InputManager::Instance()->Update(0.0f);
        memory.HandleInput();
        // The release is passed to the input manager too, so the next frame does not find the
        // button still held.
        platform::headless::SetMouseButton(0, false);
        InputManager::Instance()->Update(0.0f);
    }
    // A picture neither in the round nor won.
    static int32_t Wrong(const MGRememberPictures& memory) {
        // Takes the lowest number that fits. With three pictures won and three in the round, ten
        // of the sixteen qualify.
        for (int32_t n = 0; n < 16; ++n)
            if (!memory.GetIcon(n).found && IndexOf(memory.GetRoundPictures(), n) < 0) return n;
        return -1;
    }
    static void WinRound(MGRememberPictures& memory) {
        FramesUntil(memory, State::kRecall);
        // A copy, because the last right click starts the next round and the game's own list then
        // holds other pictures.
        const std::vector<int32_t> round = memory.GetRoundPictures();
        for (const int32_t n : round)
            ClickIcon(memory, n);
        for (const int32_t n : round)
            EXPECT_TRUE(memory.GetIcon(n).found) << n;
    }
};

// The list {4, 7, 7} shows that a duplicate yields the lower index, and the empty list yields -1
// even for 0.
TEST(IndexOfTest, TheFirstEqualEntryOrMinusOne) {
    EXPECT_EQ(IndexOf({4, 7, 7}, 7), 1);
    EXPECT_EQ(IndexOf({4, 7, 7}, 4), 0);
    EXPECT_EQ(IndexOf({4, 7, 7}, 5), -1);
    EXPECT_EQ(IndexOf({}, 0), -1);
}

TEST_F(MGRememberPicturesTest, AWonRoundTakesItsPicturesOutOfThePoolAndALostOnePutsThemBack) {
    MGRememberPictures& memory = Make();
    memory.Show();
    FramesUntilWorking(memory);
    // Counted from here, so draws made while starting and showing the game do not disturb the
    // three of the round.
    const uint64_t before = Random::GetDrawCount();
    FramesUntil(memory, State::kOpening);
    EXPECT_EQ(Random::GetDrawCount() - before, 3u) << "three draws a round";
    ASSERT_EQ(memory.GetRoundPictures().size(), 3u);
    EXPECT_EQ(memory.GetPool().size(), 13u);
    WinRound(memory);
    EXPECT_EQ(memory.GetState(), State::kOpening) << "the next round starts at once";

    FramesUntil(memory, State::kRecall);
    const std::vector<int32_t> round = memory.GetRoundPictures();
    for (const int32_t n : round)
        EXPECT_EQ(IndexOf(memory.GetPool(), n), -1);
    // Sixteen pictures less two rounds of three. The loss below returns the current three, giving
    // 13, while the three already won stay out.
    EXPECT_EQ(memory.GetPool().size(), 10u);
    PressIcon(memory, Wrong(memory));
    EXPECT_EQ(memory.GetState(), State::kWaiting);
    // Must stop the test on failure, since the next check steps back three entries from the end of
    // the pool.
    ASSERT_EQ(memory.GetPool().size(), 13u);
    EXPECT_TRUE(std::equal(round.begin(), round.end(), memory.GetPool().end() - 3))
        << "appended in their order";
}

TEST_F(MGRememberPicturesTest, AWrongClickAfterTwoRightOnesLosesTheRound) {
    MGRememberPictures& memory = Make();
    memory.Show();
    FramesUntilWorking(memory);
    FramesUntil(memory, State::kRecall);
    const std::vector<int32_t> round = memory.GetRoundPictures();
    ClickIcon(memory, round[0]);
    // The repeat matters: if it counted as a hit, the click on round[1] would be the third and
    // would end the round.
    ClickIcon(memory, round[0]);
    ClickIcon(memory, round[1]);
    EXPECT_FALSE(memory.GetIcon(round[0]).clickable);
    EXPECT_EQ(memory.GetState(), State::kRecall) << "a second click on a right icon does nothing";
    PressIcon(memory, Wrong(memory));
    EXPECT_EQ(memory.GetState(), State::kWaiting);
    // A right click alone does not mark a picture as found; that takes a won round, and this one
    // was lost.
    EXPECT_FALSE(memory.GetIcon(round[0]).found);
    FramesUntil(memory, State::kOpening);
    EXPECT_TRUE(memory.GetIcon(round[0]).clickable) << "fades back at the next round";
    EXPECT_TRUE(memory.GetIcon(round[1]).clickable);
}

TEST_F(MGRememberPicturesTest, AClickOnTheEdgeOfAnIconDoesNotCount) {
    MGRememberPictures& memory = Make();
    memory.Show();
    FramesUntilWorking(memory);
    FramesUntil(memory, State::kRecall);
    const int32_t n = memory.GetRoundPictures()[0];
    // A point on the left border of the box at half its height: icon 2 gives (150, 120), where the
    // box starts at x 150 and runs from y 100 to 140.
    const Vector3 edge{50.0f + 50.0f * static_cast<float>(n), 120.0f, 0.0f};
    MouseFrame(edge, false);
    MouseFrame(edge, true);
    MouseFrame(edge, false);
    EXPECT_TRUE(memory.GetIcon(n).clickable);
}

TEST_F(MGRememberPicturesTest, AfterFiveWonRoundsTheLastPictureIsGrantedAndTheGameLeavesAFrameLater) {
    MGRememberPictures& memory = Make();
    memory.Show();
    FramesUntilWorking(memory);
    // Four rounds take twelve pictures and leave four. The fifth takes three more, so one remains
    // in the pool.
    for (int round = 0; round < 4; ++round)
        WinRound(memory);
    FramesUntil(memory, State::kRecall);
    const std::vector<int32_t> round = memory.GetRoundPictures();
    ClickIcon(memory, round[0]);
    ClickIcon(memory, round[1]);
    // The last hit skips the update, which leaves the pool readable before the next frame grants
    // the remaining picture.
    PressIcon(memory, round[2]);
    ASSERT_EQ(memory.GetPool().size(), 1u);
    const int32_t last = memory.GetPool()[0];
    const uint64_t draws = Random::GetDrawCount();
    Frame();
    ASSERT_EQ(memory.GetState(), State::kComplete);
    EXPECT_EQ(Random::GetDrawCount(), draws) << "no draw for the last picture";
    EXPECT_FALSE(memory.GetIcon(last).clickable) << "its icon fades in";
    EXPECT_TRUE(memory.IsCompleteTextShown());
    EXPECT_EQ(memory.GetTransition(), GameForm::kWorking);
    // The winning frame still reports kWorking, so the start of leaving is looked for exactly one
    // frame on, with the complete text still showing beforehand.
    Frame();
    EXPECT_EQ(memory.GetTransition(), GameForm::kDisappear) << "one frame after the win";
    EXPECT_TRUE(Current().played_minigames["minigame_2"]);
    EXPECT_EQ(memory.GetProperty("to_main_menu"), "false");
}

TEST_F(MGRememberPicturesTest, TheBackButtonLeavesUnplayed) {
    MGRememberPictures& memory = Make();
    LeaveByTheBackButton(memory);
}

// Inherits Make and the frame helpers, and passes the parameter as the name of the window to leave
// out.
class MGRememberMissingTest : public MGRememberPicturesTest,
                              public testing::WithParamInterface<const char*> {};

TEST_P(MGRememberMissingTest, ALayoutLackingAWindowTakesNoMovesButLeavesByItsBackButton) {
    MGRememberPictures& memory = Make(GetParam());
    memory.Show();
    FramesUntilWorking(memory);
    // The frames give a round the chance to start, so the state below proves a refusal and not
    // just an early look.
    for (int i = 0; i < 40; ++i)
        Frame();
    EXPECT_EQ(memory.GetState(), State::kWaiting);
    Click(*memory.FindChild("back_button"));
    EXPECT_EQ(memory.GetProperty("to_main_menu"), "true");
}

// One cover, one picture, and both kinds of icon window, including the last icon, so a search that
// stops early would be caught.
INSTANTIATE_TEST_SUITE_P(Windows, MGRememberMissingTest,
                         testing::Values("cover_top", "picture_2", "icon_15_off", "icon_3_on"));

} // namespace
