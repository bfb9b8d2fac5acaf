// The main menu base on the sample layouts: the mandatory first name, the
// exit question, the greeting, the sub-menus.
#include "MenuTestSupport.h"
#include "app/cApplication.h"
#include "core/TextUtils.h"
#include "framework/GameMainMenu.h"
#include "framework/GameOptions.h"
#include "framework/GameProfile.h"
#include "framework/GameSubMenus.h"
#include <gtest/gtest.h>

namespace {

using menu_test::MenuTest;

// MakeMenu only builds the menu and attaches it to menuState; ShowMenu then enters the state,
// which shows the menu. Attaching has to come before entering, as the state shows the form it was
// given.
class MainMenuTest : public MenuTest {
protected:
    GameMainMenu& MakeMenu() {
        auto* menu = new GameMainMenu(&menuState);
        menuState.Attach(menu);
        return *menu;
    }
    GameMainMenu& ShowMenu() {
        GameMainMenu& menu = MakeMenu();
        menuState.OnEnter();
        return menu;
    }
    static std::string Greeting(GameMainMenu& menu) { return menu.FindChild("profile")->GetProperty("text"); }
    static bool Quitting() { return cApplication::Instance()->IsQuitting(); }
};

struct Starts {
    void OnNewGame(GUIWindow* sender) { senders.push_back(sender); }
    std::vector<GUIWindow*> senders;
};

TEST_F(MainMenuTest, TheSampleLayoutHasItsButtonsAndTheSubMenus) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        StartMenus({u"Ann"}, language);
        // The state is not entered here, so the four sub-menu forms found below come from building
        // the menu and are hidden from the start.
        GameMainMenu& menu = MakeMenu();
        EXPECT_EQ(menu.GetName(), "MainMenu");
        EXPECT_EQ(menu.GetParent(), &User());
        for (const char* button : {"start_game_btn", "profile_btn", "options_btn", "records_btn", "help_btn",
                                   "exit_btn", "profile"})
            EXPECT_NE(menu.FindChild(button), nullptr) << button;
        EXPECT_EQ(menu.FindChild("profile_btn")->GetProperty("never_select"), "true");
        for (const char* form : {"GameProfile", "GameOptions", "GameRecords", "GameHelp"}) {
            ASSERT_NE(User().FindChild(form), nullptr) << form;
            EXPECT_FALSE(User().FindChild(form)->IsVisible()) << form;
        }
        for (const char* id : {"MAIN_START", "NEW_PROFILE_TITLE", "ENTER_YOUR_NAME", "profile_welcome"})
            EXPECT_FALSE(MenuText(id).empty()) << id;
    }
}

TEST_F(MainMenuTest, FirstStartAsksForANameAndCancelAsksToQuit) {
    StartMenus();
    GameMainMenu& menu = ShowMenu();
    ASSERT_TRUE(IsShown(NameBox())) << "the name box opens at once";
    EXPECT_EQ(NameBox()->FindChild("title_text_0")->GetProperty("text"),
              WideToString(MenuText("NEW_PROFILE_TITLE")));
    Answer(*NameBox(), "cancel_btn");
    ASSERT_TRUE(IsShown(QuestionBox())) << "cancel asks whether to quit";
    EXPECT_EQ(QuestionBox()->FindChild("title_text_0")->GetProperty("text"),
              WideToString(MenuText("EXIT_TITLE")));
    // No leads back to the name box, so without a profile the ways on are to enter a name or to
    // quit.
    Answer(*QuestionBox(), "no");
    EXPECT_TRUE(IsShown(NameBox())) << "no asks for the name again";
    EXPECT_FALSE(Quitting());
    Answer(*NameBox(), "cancel_btn");
    Answer(*QuestionBox(), "yes");
    EXPECT_TRUE(Quitting());
    // Quitting only raises the application's flag: no profile is made and the menu stays in its
    // working phase.
    EXPECT_TRUE(Profiles().profile_list.empty());
    EXPECT_EQ(menu.GetTransition(), GameForm::kWorking);
}

TEST_F(MainMenuTest, AQuickNoWhileTheNameBoxStillDisappearsStillAsksAgain) {
    StartMenus();
    ShowMenu();
    ASSERT_TRUE(IsShown(NameBox()));
    // The slowed phase keeps the box on screen while no is clicked, which is the moment when a
    // request to show it is dropped.
    SlowDisappear(*NameBox(), 1.0f);
    Answer(*NameBox(), "cancel_btn");
    ASSERT_EQ(NameBox()->GetTransition(), GameForm::kDisappear);
    Answer(*QuestionBox(), "no"); // the box is still going: its request is dropped
    ASSERT_EQ(NameBox()->GetTransition(), GameForm::kDisappear);
    // Nothing is clicked during these frames, so the name box can only come back if the menu
    // itself keeps looking for a missing profile.
    MenuFrames(30);
    ASSERT_TRUE(IsShown(NameBox())) << "asked again once the box had gone";
    EnterName(u"Ann");
    EXPECT_EQ(CurrentName(), u"Ann");
}

TEST_F(MainMenuTest, AnAcceptedNameIsCreatedSelectedAndGreeted) {
    StartMenus();
    GameMainMenu& menu = ShowMenu();
    // Typed are two blanks, Ann, a backslash, an n and a blank. The outer blanks are trimmed, the
    // backslash and the n stay two characters, and the greeting shows them unchanged.
    EnterName(u"  Ann\\n ");
    EXPECT_EQ(Names(), std::vector<std::u16string>{u"Ann\\n"});
    EXPECT_EQ(CurrentName(), u"Ann\\n");
    MenuFrame();
    EXPECT_EQ(Greeting(menu), WideToString(MenuText("profile_welcome")) + " Ann\\n !");
    EXPECT_FALSE(IsShown(NameBox()));
    MenuFrames(5);
    EXPECT_FALSE(IsShown(NameBox())) << "a profile exists: nothing asks again";
}

TEST_F(MainMenuTest, TheGreetingFollowsRenamesAndOutlivesTheLastDelete) {
    StartMenus({u"Ann"});
    GameMainMenu& menu = ShowMenu();
    EXPECT_FALSE(IsShown(NameBox()));
    MenuFrame();
    EXPECT_EQ(menu.GetGreetedName(), u"Ann");
    // The profile list is changed directly and the menu is not told, so the new greeting can only
    // come from the menu looking at the current name in its frame.
    ASSERT_TRUE(Profiles().Rename(u"Ann", u"Cid"));
    MenuFrame();
    EXPECT_EQ(Greeting(menu), WideToString(MenuText("profile_welcome")) + " Cid !");
    // With the last profile gone there is no name to greet, so the next frame leaves the old text
    // in place and opens the name box.
    ASSERT_TRUE(Profiles().Delete(u"Cid"));
    MenuFrame();
    EXPECT_EQ(Greeting(menu), WideToString(MenuText("profile_welcome")) + " Cid !")
        << "kept until a new profile";
    EXPECT_TRUE(IsShown(NameBox())) << "no profile left: the menu asks for one";
    EnterName(u"Bob");
    MenuFrame();
    EXPECT_EQ(Greeting(menu), WideToString(MenuText("profile_welcome")) + " Bob !");
}

TEST_F(MainMenuTest, ExitNoChangesNothingAndAClickDuringTheQuestionIsDropped) {
    StartMenus({u"Ann"});
    GameMainMenu& menu = ShowMenu();
    Answer(menu, "exit_btn");
    ASSERT_TRUE(IsShown(QuestionBox()));
    SlowDisappear(*QuestionBox(), 1.0f);
    Answer(*QuestionBox(), "no");
    ASSERT_EQ(QuestionBox()->GetTransition(), GameForm::kDisappear);
    // The handler is called directly to place the request while the box is disappearing. It must
    // be dropped and not kept for later: after thirty frames the question is still closed.
    menu.OnExit(nullptr); // a second click while the box still goes
    EXPECT_EQ(QuestionBox()->GetTransition(), GameForm::kDisappear);
    MenuFrames(30);
    EXPECT_FALSE(IsShown(QuestionBox()));
    EXPECT_FALSE(Quitting());
    EXPECT_EQ(User().GetActiveChild(), &menu) << "the menu keeps the focus";
}

TEST_F(MainMenuTest, SubMenusOpenOneAtATimeAndReturn) {
    StartMenus({u"Ann"});
    GameMainMenu& menu = ShowMenu();
    Starts starts;
    menu.Subscribe("on_new_game", MakeDelegate(&starts, &Starts::OnNewGame));
    const struct {
        const char* button;
        GameState* state;
        const char* form;
        const char* back;
    } cases[] = {
        {"profile_btn", menu.GetProfileState(), "GameProfile", "back_to_game"},
        {"options_btn", menu.GetOptionsState(), "GameOptions", "cancel_btn"},
        {"records_btn", menu.GetRecordsState(), "GameRecords", "ok"},
        {"help_btn", menu.GetHelpState(), "GameHelp", "return_btn"},
    };
    // Each row is one round trip: the button makes its state the sub-state of menuState and shows
    // the form, and the back button clears the sub-state again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // A menu item is hit through its drawn text, and these runs load no fonts.
        if (std::string(c.button) == "profile_btn")
            menu.OnProfile(nullptr);
        else
            Answer(menu, c.button);
        EXPECT_EQ(menuState.GetSubState(), c.state);
        auto& form = *dynamic_cast<GameForm*>(User().FindChild(c.form));
        EXPECT_TRUE(form.IsVisible());
        EXPECT_TRUE(menu.IsVisible()) << "beneath the sub-menu";
        Answer(form, c.back);
        EXPECT_EQ(menuState.GetSubState(), nullptr);
        // The sub-state is cleared at once, but the form may still be disappearing, so it gets
        // some frames before it is checked.
        MenuFrames(10);
        EXPECT_FALSE(form.IsVisible());
    }
    menu.OnRecords(nullptr);
    menu.OnHelp(nullptr);
    EXPECT_EQ(menuState.GetSubState(), menu.GetHelpState());
    EXPECT_TRUE(IsLeaving(*menu.GetRecordsForm())) << "another sub-menu closes the one open";
    // Passing the menu's own state closes the open sub-menu, so the options below start from the
    // bare menu.
    menuState.SetSubState(&menuState);
    MenuFrames(10);

    menu.OnOptions(nullptr);
    MenuFrames(10);
    ASSERT_EQ(menu.GetOptionsForm()->GetTransition(), GameForm::kWorking);
    // The options form is fully working by now, so its leaving comes from the start and not from
    // an earlier phase. The event names the menu, not the button, as its sender and arrives once.
    menu.OnStartGame(nullptr);
    EXPECT_TRUE(IsLeaving(*menu.GetOptionsForm())) << "start hides the options menu";
    EXPECT_EQ(starts.senders, std::vector<GUIWindow*>{&menu});
    EXPECT_EQ(menu.GetTransition(), GameForm::kWorking) << "the menu itself stays";
}

} // namespace
