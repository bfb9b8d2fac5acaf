// The trophy room on the sample "gui\trophy_room\trophy_room", whose cups
// and reveal scene play real animations on the headless clock, and on
// hand-written layouts for the damaged cases.
#include "framework/ScreenTestSupport.h"
#include "game/profile/Profile.h"
#include "game/screens/TrophyScreen.h"
#include "gui/GUIStatic.h"
#include "sound/cSoundManager.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;

// Starts a game, makes a profile in the test's own folder and hands out a room on top of them. The
// tests then drive the room by frames and clicks, and judge it by its windows, its queue of
// pending trophies and its reveal state.
class TrophyRoomTest : public ScreenTest {
protected:
    // The profile is destroyed before the base fixture takes down what it was made on.
    void TearDown() override {
        m_profile.reset();
        ScreenTest::TearDown();
    }

    // The current profile, with these trophy levels by index.
    Profile& MakeProfile(const std::vector<int32_t>& levels) {
        m_profile = std::make_unique<Profile>();
        m_profile->base_folder = m_folder.Path().string();
        m_profile->SetName(u"Ann");
        m_profile->LoadOrCreate();
        // Writes by index without growing the list, so levels must not be longer than what
        // LoadOrCreate leaves. A shorter list changes only the first entries: {0, 1, 2, 3} leaves
        // stands 4 to 9 as they were created.
        for (size_t i = 0; i < levels.size(); ++i)
            m_profile->trophy_levels[i] = levels[i];
        return *m_profile;
    }
    // The order matters: the sample is started first, and the profile is ready before the room is
    // made. The room is created with new and not deleted by the fixture; it hangs under User().
    TrophyScreen& SampleRoom(const std::vector<int32_t>& levels, const char* language = "en") {
        StartSample(language);
        MakeProfile(levels);
        return *new TrophyScreen;
    }
    // The trophy is handed over before Show, so the room already knows at opening which cup to
    // hold back. On a room that is already shown, the same call just adds to the queue.
    static void Open(TrophyScreen& room, const std::string& trophy) {
        room.SetProperty("add_trophy", trophy);
        room.Show();
    }
    // A missing child fails the test as well as counting as hidden, so a misspelt name cannot slip
    // through an EXPECT_FALSE.
    static bool Shown(TrophyScreen& room, const std::string& child) {
        GUIWindow* window = room.FindChild(child);
        EXPECT_NE(window, nullptr) << child;
        return window != nullptr && window->IsVisible();
    }
    // Gives the id of the text, not its translation. The child must exist and be a GUIStatic; the
    // reference cast throws for another type.
    static std::string TextIdOf(TrophyScreen& room, const char* child) {
        return dynamic_cast<GUIStatic&>(*room.FindChild(child)).GetTextId();
    }
    // A click of the left button somewhere on the room, two frames.
    static void ClickAnywhere() {
        MouseFrame({100.0f, 700.0f, 0.0f}, true);
        MouseFrame({100.0f, 700.0f, 0.0f}, false);
    }
    // A frame is 0.05 s of the headless clock, so 20 frames make one second.
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Frames until the reveal in progress is over (at most ten seconds).
    static void FramesUntilRevealEnds(TrophyScreen& room) {
        // The limit keeps a reveal that never ends from hanging the test run.
        for (int i = 0; i < 200 && room.IsRevealing(); ++i)
            Frame();
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_FALSE(room.IsRevealing());
    }

    // Declared before the profile that keeps its files there, so it is destroyed after it.
    ProcessFolder m_folder{"trophy_room_test"};
    std::unique_ptr<Profile> m_profile;
};

TEST_F(TrophyRoomTest, WithoutANewTrophyTheStandsShowTheProfileAndTheWayOutIsOfferedAtOnce) {
    // "levels" bronze, "combo" silver, "scores" gold, the others none.
    TrophyScreen& room = SampleRoom({0, 1, 2, 3});
    EXPECT_EQ(room.GetName(), "trophy");
    EXPECT_EQ(room.GetParent(), &User());
    Open(room, "");
    FramesUntilWorking(room);
    Frames(3);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const std::string n = std::to_string(i);
        // Stand 0 was given level 0 and stands 4 to 9 were given none, so these count as not won.
        // The empty stand is judged by being enabled, the cups by being visible.
        EXPECT_EQ(room.FindChild("inactive_" + n)->IsEnabled(), i == 0 || i > 3);
        EXPECT_EQ(Shown(room, "bronze_" + n), i == 1);
        EXPECT_EQ(Shown(room, "silver_" + n), i == 2);
        EXPECT_EQ(Shown(room, "gold_" + n), i == 3);
    }
    EXPECT_FALSE(room.IsRevealing());
    EXPECT_FALSE(Shown(room, "reveal_panel"));
    EXPECT_FALSE(Shown(room, "reveal_shine"));
    EXPECT_TRUE(Shown(room, "back_button"));
    EXPECT_TRUE(Shown(room, "text_back"));
    Click(*room.FindChild("back_button"));
    EXPECT_TRUE(IsLeaving(room));
}

TEST_F(TrophyRoomTest, ANewGoldTrophyWaitsOffItsStandUntilItsRevealAndTheWayOutUntilTheClick) {
    // The profile already holds level 3 for this stand, yet the cup must stay hidden: a pending
    // reveal outweighs the saved level.
    TrophyScreen& room = SampleRoom({0, 0, 0, 3});
    Open(room, "gold_3");
    EXPECT_FALSE(Shown(room, "gold_3")) << "its reveal will show it";
    EXPECT_EQ(room.GetPending(), std::vector<std::string>{"gold_3"});
    FramesUntilWorking(room);
    // The first frame after the room starts working takes the trophy off the queue and begins its
    // reveal.
    Frame();
    ASSERT_TRUE(room.IsRevealing());
    EXPECT_TRUE(
        cSoundManager::Instance()->IsPlaying(ResourceHandle<cSoundResource>("audio\\game\\got_trophy")));
    EXPECT_TRUE(room.GetPending().empty());
    EXPECT_FALSE(Shown(room, "back_button"));
    EXPECT_FALSE(Shown(room, "text_back"));
    EXPECT_TRUE(Shown(room, "gold_3"));
    EXPECT_TRUE(Shown(room, "reveal_panel"));
    // Both ids come from the name of the stand: the title adds "_title" and the text uses the name
    // as it is.
    EXPECT_EQ(TextIdOf(room, "title_text"), "gold_3_title");
    EXPECT_EQ(TextIdOf(room, "text_0"), "gold_3");
    EXPECT_EQ(dynamic_cast<GUIStatic&>(*room.FindChild("title_text")).GetText(),
              u"New trophy: Score hunter (Gold)");
    EXPECT_EQ(room.GetRevealState(), TrophyScreen::kShowing);

    Frames(20); // "show" is over: "wait" loops until a click
    EXPECT_EQ(room.GetRevealState(), TrophyScreen::kWaiting);
    // Three more seconds change nothing, so the wait has no time limit of its own.
    Frames(60);
    EXPECT_EQ(room.GetRevealState(), TrophyScreen::kWaiting);
    EXPECT_FALSE(Shown(room, "back_button"));
    ClickAnywhere();
    EXPECT_EQ(room.GetRevealState(), TrophyScreen::kHiding);
    FramesUntilRevealEnds(room);
    // The way out is checked one frame after the reveal has ended, to let the room bring it back.
    Frame();
    EXPECT_TRUE(Shown(room, "back_button"));
    EXPECT_TRUE(Shown(room, "text_back"));
    EXPECT_TRUE(Shown(room, "gold_3")) << "the cup stays on its stand";
}

TEST_F(TrophyRoomTest, AClickWithinHalfASecondOfTheRevealDoesNotDismissIt) {
    TrophyScreen& room = SampleRoom({});
    Open(room, "bronze_7");
    FramesUntilWorking(room);
    Frame();
    ASSERT_TRUE(room.IsRevealing());
    ClickAnywhere(); // 0.1 s
    ClickAnywhere(); // 0.2 s
    Frames(2);
    ClickAnywhere(); // 0.4 s
    // Whether "show" is over by now does not matter here, only that the early clicks neither
    // started the hiding nor were saved up for later.
    EXPECT_NE(room.GetRevealState(), TrophyScreen::kHiding);
    Frames(2);
    ClickAnywhere(); // past the guard
    EXPECT_EQ(room.GetRevealState(), TrophyScreen::kHiding);
}

// The profile holds no levels here, yet both cups stand at the end: it is the reveal that puts
// them there.
TEST_F(TrophyRoomTest, TrophiesGrantedBeforeTheRoomWorksAreRevealedOnceEachOldestFirst) {
    TrophyScreen& room = SampleRoom({});
    Open(room, "bronze_1");
    Open(room, "silver_2"); // the room is shown: only queued
    Open(room, "bronze_1");
    // The second "bronze_1" is dropped because it is still waiting, and the first keeps its place
    // at the front.
    EXPECT_EQ(room.GetPending(), (std::vector<std::string>{"bronze_1", "silver_2"}));
    FramesUntilWorking(room);
    std::vector<std::string> revealed;
    // Three rounds are one more than expected, so a trophy revealed twice would show up as an
    // extra entry instead of looping on.
    for (int round = 0; round < 3 && (room.IsRevealing() || !room.GetPending().empty()); ++round) {
        Frame();
        ASSERT_TRUE(room.IsRevealing());
        revealed.push_back(TextIdOf(room, "text_0"));
        EXPECT_FALSE(Shown(room, "back_button"));
        // Twelve frames are 0.6 s, enough to get past the half second in which clicks are ignored.
        Frames(12);
        ClickAnywhere();
        FramesUntilRevealEnds(room);
    }
    EXPECT_EQ(revealed, (std::vector<std::string>{"bronze_1", "silver_2"}));
    Frame();
    EXPECT_TRUE(Shown(room, "back_button"));
    EXPECT_TRUE(Shown(room, "bronze_1"));
    EXPECT_TRUE(Shown(room, "silver_2"));
}

TEST_F(TrophyRoomTest, TooltipsWaitForTheRevealAndThenShowTheStandsTexts) {
    TrophyScreen& room = SampleRoom({});
    Open(room, "gold_9");
    FramesUntilWorking(room);
    Frame();
    ASSERT_TRUE(room.IsRevealing());
    GUIWindow& stand = *room.FindChild("inactive_3");
    // The middle of the model's bounds serves as the mouse position, so the test follows the
    // layout if the stand is moved.
    const Vector3 centre = stand.GetVisual().GetModel()->bounds.GetCenter();
    // The mouse rests on the stand for 1.5 s. The same stay brings up the tooltip once the reveal
    // is over, which shows that the reveal, not a short wait, held it back.
    for (int i = 0; i < 30; ++i)
        MouseFrame(centre, false);
    GameForm& hint = *room.GetHintForm();
    EXPECT_FALSE(hint.IsVisible()) << "no tooltip while a reveal runs";

    ClickAnywhere();
    FramesUntilRevealEnds(room);
    for (int i = 0; i < 30; ++i)
        MouseFrame(centre, false);
    EXPECT_TRUE(hint.IsVisible());
    EXPECT_EQ(hint.FindChild("title_text")->GetProperty("text"), "Score hunter: Not won yet");
    EXPECT_EQ(hint.FindChild("text")->GetProperty("text"), "Score more and more points.");

    // Leaving must take the tooltip's form along, since it is still visible at this moment.
    room.OnBackClicked(nullptr);
    EXPECT_TRUE(IsLeaving(room));
    EXPECT_TRUE(IsLeaving(hint));
}

TEST_F(TrophyRoomTest, TheSampleRoomHasEveryWindowItLooksUpAndOnlyFiniteStatesButTheWait) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        TrophyScreen& room = SampleRoom({}, language);
        for (const char* kind : {"inactive", "bronze", "silver", "gold"})
            for (int i = 0; i < 10; ++i) {
                const std::string name = std::string(kind) + "_" + std::to_string(i);
                GUIWindow* stand = room.FindChild(name);
                ASSERT_NE(stand, nullptr) << name;
                ASSERT_NE(stand->GetVisual().GetModel(), nullptr) << name;
                // An empty stand is never revealed, so it needs a model but no reveal states and
                // no title.
                if (std::string(kind) == "inactive") continue;
                const auto& sequences = stand->GetVisual().GetModel()->animation.GetSequences();
                for (const char* state : {"show", "wait", "hide"})
                    EXPECT_TRUE(sequences.contains(state)) << name << " " << state;
                EXPECT_FALSE(GUISystem::Instance()->GetTextTable()->GetText(name + "_title").empty()) << name;
            }
        for (const char* child : {"back_button", "text_back", "title_text", "text_0", "reveal_panel"})
            EXPECT_NE(room.FindChild(child), nullptr) << child;
        ASSERT_NE(room.GetHintForm(), nullptr);
        for (const char* child : {"title_text", "text"})
            EXPECT_NE(room.GetHintForm()->FindChild(child), nullptr) << child;
        // One "stand" sequence anywhere among the children of the room or its tooltip form is
        // enough.
        bool stand = false;
        for (GUIForm* form : {static_cast<GUIForm*>(&room), static_cast<GUIForm*>(room.GetHintForm())})
            for (GUIWindow* child : form->GetChildren()) {
                const ModelInstance* model = child->GetVisual().GetModel();
                if (model == nullptr) continue;
                for (const auto& [name, sequence] : model->animation.GetSequences()) {
                    EXPECT_TRUE(name != "appear" && name != "working") << child->GetName() << " " << name;
                    // The reveal moves on when a state has played to its end, which a sequence
                    // looping by itself would not reach.
                    EXPECT_FALSE(sequence.loop)
                        << child->GetName() << " " << name << ": the code loops \"wait\"";
                    stand = stand || name == "stand";
                }
            }
        EXPECT_TRUE(stand) << "the room's own state";
    }
}

// A room of hand-written stands: four of each kind but only three gold.
std::string SmallRoom(const std::string& extra) {
    // The windows name no object, so the stands have no models. The extra markup goes in as a
    // further child of the form.
    std::string body = "<form>";
    for (const char* kind : {"inactive", "bronze", "silver", "gold"})
        for (int i = 0; i < (std::string(kind) == "gold" ? 3 : 4); ++i)
            body += std::string("<window name=\"") + kind + "_" + std::to_string(i) + "\"/>";
    return body + "<button name=\"back_button\"/>" + extra + "</form>";
}

TEST_F(TrophyRoomTest, DamagedRoomsLogTheirFaultsAndStillOpen) {
    StartWith({{"gui/trophy_room/trophy_room.resource",
                Form("gui\\trophy_room\\trophy_room",
                     SmallRoom("<window name=\"reveal_scene\" object=\"trophy\"/>"))}});
    Profile& profile = MakeProfile({});
    // Replaces the whole list with two entries, fewer than the three stands that exist in every
    // kind.
    profile.trophy_levels = {3, 2};
    // Capturing starts before the room is made, so faults logged while it is built or opened are
    // both caught.
    StderrCapture capture;
    auto* room = new TrophyScreen;
    Open(*room, "gold_7"); // the "trophy" setting is text: no such stand
    const std::string log = capture.Text();
    EXPECT_NE(log.find("reveal window \"reveal_scene\" has no model"), std::string::npos) << log;
    EXPECT_NE(log.find("no stand \"gold_7\""), std::string::npos) << log;
    EXPECT_TRUE(room->GetPending().empty());
    // The smallest kind, gold with three, sets the length; the added entry is 0, which is why
    // "inactive_2" is enabled below.
    EXPECT_EQ(profile.trophy_levels, (std::vector<int32_t>{3, 2, 0})) << "extended to the stands there are";
    EXPECT_TRUE(room->FindChild("gold_0")->IsVisible());
    EXPECT_TRUE(room->FindChild("silver_1")->IsVisible());
    EXPECT_FALSE(room->FindChild("inactive_0")->IsEnabled());
    EXPECT_TRUE(room->FindChild("inactive_2")->IsEnabled());
    EXPECT_TRUE(room->FindChild("bronze_3")->IsVisible())
        << "past the smallest kind: left as the layout made it";
    FramesUntilWorking(*room);
    Frame();
    // The unknown trophy was dropped at opening, so nothing is revealed and the way out is there
    // at once.
    EXPECT_FALSE(room->IsRevealing());
    EXPECT_TRUE(room->FindChild("back_button")->IsVisible());
}

TEST_F(TrophyRoomTest, AStandWithoutAModelIsRevealedWithTheSceneAloneAndNoProfileShowsEmptyStands) {
    // MakeProfile is not called in this test, so the room opens without a profile and treats every
    // stand as not won.
    StartWith(
        {{"gui/trophy_room/trophy_room.resource", Form("gui\\trophy_room\\trophy_room", SmallRoom(""))}});
    auto* room = new TrophyScreen;
    StderrCapture capture;
    Open(*room, "silver_1");
    EXPECT_FALSE(room->FindChild("silver_1")->IsVisible());
    EXPECT_TRUE(room->FindChild("inactive_1")->IsEnabled());
    FramesUntilWorking(*room);
    Frames(2);
    // The log is read only after the frames have run, so a message written when the reveal begins
    // is included.
    EXPECT_NE(capture.Text().find("stand \"silver_1\" has no model"), std::string::npos);
    EXPECT_FALSE(room->IsRevealing()) << "nothing to play: the reveal is over at once";
    EXPECT_TRUE(room->GetPending().empty());
    EXPECT_TRUE(room->FindChild("silver_1")->IsVisible()) << "the trophy is on its stand all the same";
    EXPECT_TRUE(room->FindChild("back_button")->IsVisible());
}

} // namespace
