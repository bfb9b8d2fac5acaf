/*
 * Drives the main menu of a running sample game and checks what a player can set off there: the
 * credits opened by a path of the pointer, the blinking eyes, the records list with its
 * announcement, and the help behind the options. The fixture brings the game to a working menu
 * before each test, and its helpers turn single steps into simulated frames of mouse and keyboard.
 * Time advances only by frames, so a test lets enough of them pass for a transition to end before
 * it clicks. The menu, the test and the game share the current profile and the current score
 * table.
 */
#include "GameTestSupport.h"
#include "framework/GameLogoWindow.h"
#include "framework/GameMenuBase.h"
#include "framework/GameOptions.h"
#include "framework/GameState.h"
#include "framework/GameSubMenus.h"
#include "framework/MessageBoxes.h"
#include "game/HelpWindow.h"
#include "game/MainMenu.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "game/screens/ComicsForm.h"
#include "platform/InputDevice.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The sample game with Ann current, its logo over, the main menu working.
class MainMenuTest : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartSample();
        MakeGame({u"Ann"});
        // Runs until the logo is gone and the menu works; the limit of 200 frames turns a menu
        // that gets stuck into a failed assertion and not an endless loop.
        for (int i = 0; i < 200 && (game->GetLogoWindow()->IsVisible() || Menu().GetTransition() != GameForm::kWorking);
             ++i)
            GameFrame();
        ASSERT_EQ(Menu().GetTransition(), GameForm::kWorking);
    }
    MainMenu& Menu() { return *game->GetMainMenu(); }
    // The pointer on a word of the menu ('S', 'O', 'R', 'E') or off them all ('-'), for one frame.
    void Hover(char word) {
        // A letter and the window name at the same index belong together. A character that matches
        // none, such as '-', leaves the point at its starting place off the words.
        const char* names = "SORE";
        const char* names_of[] = {"start_game", "options", "records", "exit"};
        Vector3 point{100.0f, 700.0f, 0.0f};
        for (int i = 0; i < 4; ++i)
            if (names[i] == word) point = Menu().FindChild(names_of[i])->GetVisual().GetModel()->bounds.GetCenter();
        MouseFrame(point, false);
    }
    void PressAnyKey() {
        // Down for one frame and up for the next, so that a later call is seen as a new press.
        platform::headless::SetKey(platform::dik::Space, true);
        Frame();
        platform::headless::SetKey(platform::dik::Space, false);
        Frame();
    }
    // The menu hidden for a game and shown again as the game returns.
    void BackFromAGame() {
        Menu().Hide();
        // Gives the hiding time to finish before the menu is shown again. No frame follows Show,
        // so the message box that the record test expects right after this call is opened within
        // Show itself.
        GameFrames(20);
        Menu().Show();
    }
    static std::string TextOf(GameForm& form, const std::string& child) {
        return form.FindChild(child)->GetProperty("text");
    }
};

TEST_F(MainMenuTest, ThreePassesOverTheWordsInTurnOpenTheCredits) {
    // A pass is options, records, exit, and start_game links one pass to the next. In
    // "ORESRORESORE" the R straight after S drops the first pass, so only two count; four more
    // words, "SORE", complete the third. A key press drops what was counted too, which leaves one
    // pass in "ORESORES*ORE".
    const struct {
        const char* why;
        const char* path; // words in turn; '-' off every word, '*' any key pressed
        bool credits;
    } cases[] = {
        {"three passes", "ORESORESORE", true},
        {"two passes and a half", "ORESORESOR", false},
        {"gaps between the words", "O-R-E-S-O-R-E-S-O-R-E", true},
        {"records right after start_game begins again", "ORESRORESORE", false},
        {"and then three passes more", "ORESRORESORESORE", true},
        {"a key between", "ORESORES*ORE", false},
        {"the first word is not start_game", "SORESORESORE", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Takes the pointer off the word on which the case before ended.
        Hover('-');
        PressAnyKey(); // the counters start again
        for (const char* step = c.path; *step != '\0'; ++step) {
            if (*step == '*')
                PressAnyKey();
            else
                Hover(*step);
        }
        EXPECT_EQ(Menu().GetCredits() != nullptr, c.credits);
        if (Menu().GetCredits() != nullptr) {
            EXPECT_TRUE(Menu().GetCredits()->IsVisible());
            EXPECT_EQ(User().GetChildren().back(), Menu().GetCredits()) << "drawn over the menu";
            // The button is down on even frames and up on odd ones, which gives up to 200 separate
            // clicks. The pointer is fetched anew each time because the menu drops it once the
            // credits are deleted.
            for (int i = 0; i < 400 && Menu().GetCredits() != nullptr; ++i)
                MouseFrame({512.0f, 384.0f, 0.0f}, i % 2 == 0); // clicks skip and end them
            EXPECT_EQ(Menu().GetCredits(), nullptr) << "deleted once hidden";
        }
    }
}

TEST_F(MainMenuTest, WhileStartingTheMenuTakesNoClicksAndTheCreditsDoNotCount) {
    Menu().BeginStartGame();
    EXPECT_TRUE(Menu().IsInputBlocked());
    // The same path opens the credits in the first case of the test above, so only the started
    // game can be what stops it here.
    for (const char* step = "ORESORESORE"; *step != '\0'; ++step)
        Hover(*step);
    EXPECT_EQ(Menu().GetCredits(), nullptr);
    Click(*Menu().FindChild("options_btn"));
    EXPECT_EQ(game->GetMenuState()->GetSubState(), nullptr);
}

TEST_F(MainMenuTest, TheEyesHideFiveToNineWholeSecondsAndShowForAMoment) {
    GUIWindow* eyes = Menu().FindChild("eyes");
    ASSERT_NE(eyes, nullptr);
    int hiddenRuns = 0;
    int shownRuns = 0;
    bool visible = eyes->IsVisible();
    int frames = 0;
    // 1200 frames of 0.05 s make 60 s. Frames are counted until the visibility flips, and the run
    // that just ended is then judged by its length.
    for (int i = 0; i < 1200; ++i) { // a minute
        Frame();
        ++frames;
        if (eyes->IsVisible() == visible) continue;
        const double seconds = frames * 0.05;
        if (visible) {
            ++shownRuns;
            // Six frames, with a tolerance just over one frame for where the flip falls.
            EXPECT_NEAR(seconds, 0.3, 0.051);
        } else if (hiddenRuns++ > 0) { // the first run began with the game
            EXPECT_GE(seconds, 5.0 - 0.051);
            EXPECT_LE(seconds, 9.0 + 0.051);
            const double whole = std::round(seconds);
            EXPECT_NEAR(seconds, whole, 0.101) << "whole seconds";
        }
        visible = eyes->IsVisible();
        frames = 0;
    }
    // Even the longest cycle, 9 s hidden and 0.3 s shown, fits six times into the minute, so five
    // runs are reached whatever lengths come up.
    EXPECT_GE(shownRuns, 5);
    EXPECT_GE(hiddenRuns, 5);
}

TEST_F(MainMenuTest, RecordsListTheBestFirstAndAmongEqualScoresTheLatest) {
    ZorvatineTopScore& table = *ZorvatineTopScore::GetCurrent();
    EXPECT_FALSE(Menu().UpdateRecords()) << "nothing new since the start";
    // The default table ends at 1000000, so these three take the top places. Equal scores stay in
    // the order they were added, and the list reads the table from its end, which puts Bob before
    // Ann.
    table.Add(u"Ann", 2000000);
    table.Add(u"Bob", 2000000);
    table.Add(u"Cid", 1500000);
    EXPECT_TRUE(Menu().UpdateRecords());
    GameRecords& records = *Menu().GetRecordsForm();
    EXPECT_EQ(TextOf(records, "record_0"), "Bob");
    EXPECT_EQ(TextOf(records, "record_1"), "Ann");
    EXPECT_EQ(TextOf(records, "record_2"), "Cid");
    EXPECT_EQ(TextOf(records, "score_0"), "2000000");
    EXPECT_EQ(TextOf(records, "score_2"), "1500000");
    EXPECT_FALSE(Menu().UpdateRecords()) << "the same table again";
}

TEST_F(MainMenuTest, ANewRecordIsAnnouncedOnceWithTheTrophyAndTheProfileSaved) {
    std::string folder = cConfig::Instance()->GetUserFolder();
    // Backslashes are turned so that the path also splits into folders on platforms where they are
    // ordinary characters.
    std::replace(folder.begin(), folder.end(), '\\', '/');
    // The file name is the player's name as decimal code units: A is 65 and n is 110, so "Ann"
    // gives 65110110.
    const std::filesystem::path file = std::filesystem::path(folder) / "usersdata" / "profiles" / "65110110.prf";
    BackFromAGame();
    EXPECT_FALSE(IsMessageBoxOpen()) << "no record without a new score";

    ZorvatineTopScore::GetCurrent()->Add(u"Ann", 2000000);
    // With the old file gone, finding one afterwards proves that the profile was written again.
    std::filesystem::remove(file);
    BackFromAGame();
    ASSERT_TRUE(IsMessageBoxOpen());
    EXPECT_TRUE(std::filesystem::exists(file)) << "the profile was stored";
    EXPECT_EQ(Profile::GetCurrent()->trophy_levels[4], 3) << "first place: the gold \"records\" trophy";

    // Its ok opens the records menu with the new list.
    GameMenuBase* box = nullptr;
    for (GUIWindow* child : User().GetChildren())
        if (child->GetName() == "message_box" && child->IsVisible()) box = dynamic_cast<GameMenuBase*>(child);
    ASSERT_NE(box, nullptr);
    // The box has to finish appearing before its button is clicked.
    for (int i = 0; i < 40 && box->GetTransition() != GameForm::kWorking; ++i)
        GameFrame();
    Click(*box->FindChild("ok"));
    GameFrames(2);
    EXPECT_EQ(game->GetMenuState()->GetSubState(), Menu().GetRecordsState());
    EXPECT_EQ(TextOf(*Menu().GetRecordsForm(), "record_0"), "Ann");
}

TEST_F(MainMenuTest, TheOptionsHelpButtonShowsThePagedHelp) {
    // Called directly in place of a click, then given 20 frames for the options form to appear.
    Menu().OnOptions(nullptr);
    GameFrames(20);
    GUIWindow* help = Menu().GetOptionsForm()->FindChild("help_button");
    ASSERT_NE(help, nullptr);
    Click(*help);
    EXPECT_TRUE(Menu().GetHelpWindow()->IsVisible());
}

} // namespace
