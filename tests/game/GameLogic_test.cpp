// The game flow's roads through its modes, over fake screens.
#include "GameFlowTestSupport.h"
#include "board/Selector.h"
#include "game/minigames/MGCommon.h"
#include "game/screens/ComicsForm.h"
#include <gtest/gtest.h>

namespace {

using flow_test::GameFlowTest;
using flow_test::MakeLocation;

// One row of the entering test. The fields from furthestLocation to introDone go into the profile
// before OnEnter, and the last three are what the flow must hold after it. The location is checked
// in the flow and in the profile's current_location, because entering writes its choice back.
struct EnterCase {
    const char* what;
    int32_t furthestLocation;
    int32_t furthestStage;
    int32_t currentLocation;
    bool introDone;
    int32_t mode;
    int32_t location;
    int32_t stage;
};

TEST_F(GameFlowTest, EnteringPicksTheModeTheLocationAndTheStage) {
    // In the last row the furthest location is 2, one past the last index 1, which is how a
    // finished game looks. Location 1 then counts as an earlier one, so its stage is 0.
    const EnterCase cases[] = {
        {"new profile: its intro", 0, 0, 0, false, kModeComics, 0, 0},
        {"mid-game: the current location, its first stage", 1, 1, 0, true, kModeStageMap, 0, 0},
        {"mid-game at the furthest location: the furthest stage", 1, 1, 1, true, kModeStageMap, 1, 1},
        {"intro due: the furthest location", 1, 0, 0, false, kModeComics, 1, 0},
        {"all done: the map whatever the intro flag", 2, 0, 1, false, kModeStageMap, 1, 0},
    };
    for (const EnterCase& each : cases) {
        SCOPED_TRACE(each.what);
        Profile& ann = StartPlain();
        ann.furthest_location = each.furthestLocation;
        ann.furthest_stage = each.furthestStage;
        ann.current_location = each.currentLocation;
        ann.location_intro_done = each.introDone;
        logic->OnEnter();
        EXPECT_EQ(logic->mode, each.mode);
        EXPECT_EQ(logic->GetLocationIndex(), each.location);
        EXPECT_EQ(logic->GetStageIndex(), each.stage);
        EXPECT_EQ(ann.current_location, each.location);
        EXPECT_TRUE(logic->GetStageScreen()->IsVisible());
        // Taken down by hand so that the next row can start anew. GoogleTest calls TearDown once
        // more after the body, so the fixture's version has to bear a second call in a row.
        TearDown();
    }
}

TEST_F(GameFlowTest, EnteringWithoutProfileOrStagesGoesBackToTheMenu) {
    // The profile would enter location 0, which has a stage; one empty location elsewhere is
    // already enough to refuse the entry.
    Start({MakeLocation(0, 1), MakeLocation(1, 0)});
    logic->OnEnter();
    EXPECT_EQ(logic->mode, kModeSwitchToMenu) << "a location without stages";
    TearDown();

    StartPlain();
    profile.reset();
    logic->OnEnter();
    EXPECT_EQ(logic->mode, kModeSwitchToMenu) << "no profile";
}

TEST_F(GameFlowTest, SelectingLocationsAndStagesClampsTheirIndices) {
    Profile& ann = StartPlain();
    ann.furthest_location = 1;
    ann.furthest_stage = 1;
    logic->SelectLocation(-1);
    EXPECT_EQ(logic->GetLocationIndex(), 0) << "a negative index takes the first";
    EXPECT_EQ(logic->GetStageIndex(), 0) << "an earlier location starts at its first stage";
    logic->SelectLocation(7);
    EXPECT_EQ(logic->GetLocationIndex(), 1);
    // The call returns 2 while the index is held at 1, the last of the location's two stages, so
    // the result is no stage index; read that through GetStageIndex.
    EXPECT_EQ(logic->SelectStage(5), 2);
    EXPECT_EQ(logic->GetStageIndex(), 1);
    EXPECT_TRUE(logic->IsLastStageOfGame());
    // Moves off the furthest stage first. Selecting location 1 again would bring stage 1 back if
    // it ran the full choice, so the 0 shows that nothing is chosen anew.
    logic->SelectStage(0);
    logic->SelectLocation(1);
    EXPECT_EQ(logic->GetStageIndex(), 0) << "the current location keeps its stage";
}

TEST_F(GameFlowTest, ANewProfileSeesItsPagesThenTheStageMap) {
    Profile& ann =
        Start({MakeLocation(0, 2, {}, {"gui\\comics\\page_0", "gui\\comics\\page_1"}), MakeLocation(1, 1)});
    logic->OnEnter();
    ASSERT_EQ(logic->mode, kModeComics);
    EXPECT_EQ(logic->return_mode, kModeStageDialogue);
    ASSERT_EQ(logic->GetFormQueue().size(), 2u);
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page);
        Steps(3);
        auto* form = dynamic_cast<ComicsForm*>(logic->GetCurrentForm());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->IsReady()) << "a page without a working animation is ready at once";
        EXPECT_EQ(logic->mode, kModeComics);
        ClickFrames();
        // The next page comes only after this one has gone, so the loop waits for the current form
        // to change. The limit of 40 keeps a page that stays from hanging the test, and the old
        // pointer is only compared, not read.
        for (int i = 0; i < 40 && logic->GetCurrentForm() == form; ++i)
            Step();
    }
    StepUntilMode(kModeStageMap);
    EXPECT_TRUE(ann.location_intro_done);
    EXPECT_TRUE(logic->GetStageScreen()->IsVisible());
    EXPECT_EQ(logic->GetCurrentForm(), nullptr);
}

TEST_F(GameFlowTest, AMiniGameRunsBetweenItsDialoguesAndReturnsToItsMode) {
    Profile& ann = Start({MakeLocation(0, 1, "minigame_0", {"gui\\comics\\page_0"}), MakeLocation(1, 1)});
    logic->miniGames.insert("minigame_0");
    logic->OnEnter();
    ASSERT_EQ(logic->mode, kModeMiniGameIntro) << "the intro's mode 2 starts the location's mini-game";
    // Two returns are stacked: the mini-game ends into the comics, and the comics end into the
    // stage dialogue. When the first is used up the second moves into its place, as the last check
    // of this test shows.
    EXPECT_EQ(logic->return_mode, kModeComics);
    EXPECT_EQ(logic->second_return_mode, kModeStageDialogue);
    EXPECT_EQ(logic->GetDialogScreen()->GetProperty("dialog_id"), "dialog_b_minigame_0");
    EXPECT_EQ(logic->GetFormQueue().size(), 1u) << "the pages wait";

    // The flow notices a closed window in its next step, so each Close is followed by a Step
    // before the mode is looked at.
    Step();
    Close(logic->GetDialogScreen());
    Step();
    ASSERT_EQ(logic->mode, kModeMiniGame);
    GameForm* game = logic->GetCurrentForm();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsVisible());
    Step();
    Close(game);
    Step();
    ASSERT_EQ(logic->mode, kModeClosingDialogue);
    EXPECT_EQ(logic->GetDialogScreen()->GetProperty("dialog_id"), "dialog_minigame_0");
    EXPECT_EQ(logic->GetCurrentForm(), nullptr);
    Close(logic->GetDialogScreen());
    Step();
    EXPECT_EQ(logic->mode, kModeComics);
    EXPECT_EQ(logic->return_mode, kModeStageDialogue);
    (void)ann;
}

TEST_F(GameFlowTest, AMiniGameLeftByItsBackButtonGoesToTheMainMenu) {
    Profile& ann = StartPlain();
    logic->miniGames.insert("minigame_2");
    ann.location_intro_done = true;
    ann.is_test_profile = true;
    ann.played_minigames["minigame_2"] = true;
    logic->OnEnter();
    ASSERT_EQ(logic->mode, kModeStageMap);
    // Key 3 stands for minigame_2, as key 1 does for minigame_0 in the sample test below. It is
    // down for a single step, so it starts the game once.
    platform::headless::SetKey(platform::dik::Key3, true);
    Step();
    platform::headless::SetKey(platform::dik::Key3, false);
    ASSERT_EQ(logic->mode, kModeMiniGameIntro) << "the test key replays a played mini-game";
    EXPECT_EQ(logic->return_mode, kModeStageMap);
    Close(logic->GetDialogScreen());
    Step();
    ASSERT_EQ(logic->mode, kModeMiniGame);
    // Set before the step that sees the game closed: there the flow chooses between the closing
    // dialogue, as in the test above, and the exit.
    logic->GetCurrentForm()->SetProperty("to_main_menu", "true");
    Close(logic->GetCurrentForm());
    Step();
    EXPECT_EQ(logic->mode, kModeExitToMenu);
    EXPECT_EQ(logic->GetCurrentForm(), nullptr);
    StepUntilMode(kModeSwitchToMenu);
    // The fade may still be seen on its way out, so the check only rules out that it is visible
    // and working at once.
    EXPECT_FALSE(logic->GetFadeForm()->IsVisible() &&
                 logic->GetFadeForm()->GetTransition() == GameForm::kWorking);
}

// Plays the current stage of a profile in mode 9 and wins it with that much
// of the 90 s used, through the results to the stage map's medal.
class WinTest : public GameFlowTest {
protected:
    // Puts the profile at the given progress and the flow at the given stage. It reads the
    // fixture's profile, so Start or StartPlain has to come first, and the profile is filled
    // before OnEnter, which picks the mode from it.
    void EnterAt(int32_t location, int32_t stage, int32_t furthestLocation, int32_t furthestStage) {
        Profile& ann = *profile;
        ann.location_intro_done = true;
        ann.furthest_location = furthestLocation;
        ann.furthest_stage = furthestStage;
        ann.current_location = location;
        logic->OnEnter();
        // OnEnter picks a stage by its own rules, such as the first one of an earlier location, so
        // the wanted place is selected again by hand.
        logic->SelectLocation(location);
        logic->SelectStage(stage);
        Step();
    }
    // Goes from the shop to the level, fakes its outcome on the panel and stops at the results
    // screen. The last two modes are set in this order because the first works out the medal,
    // coins and trophies from the panel's values.
    void Win(float usedSeconds) {
        logic->SetMode(kModeShop);
        StepUntilMode(kModeLevel);
        GamePanel& panel = *GamePanel::Instance();
        panel.level_time = 90.0f;
        panel.user_time = usedSeconds;
        panel.score = profile->score + 500;
        logic->SetMode(kModeLevelResults);
        logic->SetMode(kModeResultsScreen);
    }
    // From the results to the stage map's medal and on; a trophy the
    // results granted is looked at first.
    void ToTheMap() {
        // Expects the results screen to be open. Once it is closed, the flow either shows the
        // trophy room that the results led to or goes on to kModeLevelEnd by itself.
        Step();
        Close(logic->GetCompleteScreen());
        Step();
        if (logic->mode == kModeTrophyRoomResumed) {
            logic->fakeStage->trophyShown = false;
            Step();
        }
        // An ASSERT inside a helper leaves only the helper, so after a failure here the calling
        // test still runs its own checks.
        ASSERT_EQ(logic->mode, kModeLevelEnd);
        logic->SetMode(kModeFadeToStageMap);
        StepUntilMode(kModeMedalGrant);
        Step();
    }
};

TEST_F(WinTest, AWonStageGoesThroughResultsAndMapToTheNextStage) {
    Profile& ann = StartPlain();
    EnterAt(0, 0, 0, 0);
    Win(20.0f);
    EXPECT_EQ(logic->mode, kModeResultsScreen);
    EXPECT_TRUE(Called("StartLevel s0_0"));
    CompleteScreen* results = logic->GetCompleteScreen();
    EXPECT_EQ(results->GetProperty("medal"), "medal_gold");
    EXPECT_EQ(results->GetProperty("coins"), "40");
    EXPECT_EQ(results->GetProperty("bonus"), "true");
    EXPECT_EQ(results->GetProperty("score"), "500");
    EXPECT_EQ(results->GetProperty("level_id"), "0");
    EXPECT_EQ(results->GetProperty("user_time"), "20.000000");
    ToTheMap();
    EXPECT_TRUE(Called("SetPhase 11"));
    EXPECT_EQ(logic->GetStageScreen()->GetProperty("medal_grant"), "medal_gold");
    EXPECT_EQ(logic->mode, kModeStageMap) << "the next stage has no dialogue";
    EXPECT_EQ(logic->GetStageIndex(), 1);
    EXPECT_EQ(ann.furthest_stage, 1);
    EXPECT_EQ(ann.medals[0], 3);
    EXPECT_FALSE(ann.replaying);
}

TEST_F(WinTest, TheLastStageOfTheFurthestLocationOpensTheNextOne) {
    Profile& ann = Start({MakeLocation(0, 1), MakeLocation(1, 1, {}, {"gui\\comics\\page_1"})});
    EnterAt(0, 0, 0, 0);
    // Medals end at two thirds, 60 s, and the luck trophy starts at 15 s left, 75 s used; 70 s
    // falls between them.
    Win(70.0f); // no medal and no trophy, so no trophy room
    EXPECT_EQ(logic->GetCompleteScreen()->GetProperty("medal"), "");
    EXPECT_EQ(logic->GetCompleteScreen()->GetProperty("bonus"), "false");
    ToTheMap();
    // The location's only stage was won, so the furthest location goes from 0 to 1 and its stage
    // back to 0. The intro flag is cleared with them, and that is what makes the new location's
    // page come next.
    EXPECT_EQ(ann.furthest_location, 1);
    EXPECT_EQ(ann.current_location, 1);
    EXPECT_EQ(ann.furthest_stage, 0);
    EXPECT_FALSE(ann.location_intro_done);
    EXPECT_EQ(logic->mode, kModeComics) << "the new location's pages";
    EXPECT_EQ(logic->return_mode, kModeStageDialogue);
    EXPECT_EQ(logic->GetFormQueue().size(), 1u);
}

TEST_F(WinTest, TheLastStageOfAnEarlierLocationGoesOnWithoutProgress) {
    Profile& ann = Start({MakeLocation(0, 1), MakeLocation(1, 2), MakeLocation(2, 1)});
    // The furthest location is 2, so the win at location 0 must leave both furthest marks as they
    // are and only move the current location on by one.
    EnterAt(0, 0, 2, 0);
    Win(40.0f);
    ToTheMap();
    EXPECT_EQ(ann.furthest_location, 2);
    EXPECT_EQ(ann.furthest_stage, 0);
    EXPECT_EQ(ann.current_location, 1);
    EXPECT_TRUE(ann.replaying);
    EXPECT_EQ(logic->GetLocationIndex(), 1);
    EXPECT_EQ(logic->GetStageIndex(), 0);
    EXPECT_TRUE(Called("play stage_2"));
    EXPECT_EQ(logic->mode, kModeStageMap);
}

TEST_F(WinTest, TheGamesEndPlaysTheFinalDialogueComicsAndCreditsThenTheMenu) {
    Profile& ann = StartPlain();
    EnterAt(1, 1, 1, 1);
    Win(40.0f);
    EXPECT_EQ(ann.trophy_levels[8], 2) << "the last stage won with silver";
    ToTheMap();
    ASSERT_EQ(logic->mode, kModeFinalDialogue);
    EXPECT_EQ(logic->GetDialogScreen()->GetProperty("dialog_id"), "dialog_66");
    Close(logic->GetDialogScreen());
    Step();
    ASSERT_EQ(logic->mode, kModeComics);
    EXPECT_EQ(logic->return_mode, kModeExitToMenu);
    // Clicks through at most three pages and leaves early when the mode changes. Between pages
    // there may be no current form, so it is tested before its transition is read.
    for (int page = 0; page < 3 && logic->mode == kModeComics; ++page) {
        Steps(2);
        ClickFrames();
        for (int i = 0; i < 40 && logic->mode == kModeComics && logic->GetCurrentForm() != nullptr &&
                        logic->GetCurrentForm()->GetTransition() != GameForm::kHidden;
             ++i)
            Step();
    }
    StepUntilMode(kModeSwitchToMenu);
    EXPECT_EQ(ann.score, 500 + 2777) << "the level's points and the time bonus of 50 s left";
}

TEST_F(GameFlowTest, ALostLevelReturnsToTheStageMap) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    logic->OnEnter();
    logic->SetMode(kModeLevel);
    logic->SetMode(kModeLevelLost);
    EXPECT_TRUE(Called("SetPhase 3"));
    logic->SetMode(kModeStageMap);
    EXPECT_EQ(logic->mode, kModeStageMap);
    EXPECT_TRUE(logic->GetStageScreen()->IsVisible());
    EXPECT_TRUE(logic->level_played);
}

// One row of the results test. used is the seconds spent of 90 and storedMedal is the profile's
// medal for the stage beforehand; the rest is what must come out. trophies is compared as a whole,
// so a trophy granted by mistake fails the row too.
struct ResultCase {
    const char* what;
    float used;
    int32_t storedMedal;
    const char* medal;
    const char* coins;
    const char* bonus;
    std::vector<int32_t> trophies; // "no_spells", "levels", ..., "mana"
};

// Of 90 s a third is 30, a half 45 and two thirds 60, and each bound still earns its medal. Luck
// starts at 15 s left, so 75 s used gives level 1 and 74.5 s nothing. A sixteenth is 5.625 s and
// an eighth 11.25 s, so 5 s gives levels 3 and 10 s gives levels 1.
TEST_F(GameFlowTest, LevelResultsGrantTrophiesAndMedals) {
    // Trophy indices: 0 no_spells, 1 levels, 5 luck, 6 wins.
    const ResultCase cases[] = {
        {"gold at exactly a third", 30.0f, 0, "medal_gold", "40", "true", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"silver at exactly a half", 45.0f, 0, "medal_silver", "30", "true", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"bronze", 60.0f, 1, "medal_bronze", "10", "false", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"none, luck 1 at exactly 15 s left", 75.0f, 0, "", "10", "false", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {"luck 3 at 4 s left", 86.0f, 0, "", "10", "false", {0, 0, 0, 0, 0, 3, 0, 0, 0, 0}},
        {"no luck at 15.5 s left", 74.5f, 0, "", "10", "false", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"levels 3 within a sixteenth", 5.0f, 0, "medal_gold", "40", "true", {0, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"levels 1 within an eighth", 10.0f, 0, "medal_gold", "40", "true", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const ResultCase& each : cases) {
        SCOPED_TRACE(each.what);
        Profile& ann = StartPlain();
        ann.location_intro_done = true;
        logic->OnEnter();
        ann.medals[0] = each.storedMedal;
        GamePanel& panel = *GamePanel::Instance();
        panel.level_time = 90.0f;
        panel.user_time = each.used;
        logic->SetMode(kModeLevelResults);
        EXPECT_EQ(logic->GetCompleteScreen()->GetProperty("medal"), each.medal);
        EXPECT_EQ(logic->GetCompleteScreen()->GetProperty("coins"), each.coins);
        EXPECT_EQ(logic->GetCompleteScreen()->GetProperty("bonus"), each.bonus);
        EXPECT_EQ(ann.trophy_levels, each.trophies);
        TearDown();
    }
}

TEST_F(GameFlowTest, NoSpellAndWinsTrophiesCountLevels) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    logic->OnEnter();
    ann.chosen_totems = {1};
    ann.no_spell_levels = 6;
    ann.won_levels = {1000, 1001, 2000, 2001};
    GamePanel::Instance()->level_time = 90.0f;
    GamePanel::Instance()->user_time = 70.0f;
    logic->SetMode(kModeLevelResults);
    EXPECT_EQ(ann.trophy_levels[0], 2) << "no_spells";
    EXPECT_EQ(ann.trophy_levels[6], 1) << "the fifth won level";
    EXPECT_EQ(ann.won_levels.size(), 5u);
    // Leaving and coming back makes the results run again for the same stage; its entry is in
    // won_levels already, so the size stays 5.
    logic->SetMode(kModeStageMap);
    logic->SetMode(kModeLevelResults);
    EXPECT_EQ(ann.won_levels.size(), 5u) << "a level already won does not count again";
}

TEST_F(GameFlowTest, LeavingTheMapOrTheShopForSomeModesKeepsThemShown) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    logic->OnEnter();
    for (const int32_t next : {kModeComics, kModeStageDialogue, kModeNewLocation, kModeHint}) {
        SCOPED_TRACE(next);
        // The mode is written straight into the field so that each pass starts from the map
        // without running SetMode's actions for getting there.
        logic->mode = kModeStageMap;
        logic->SetMode(next);
        Step();
        EXPECT_TRUE(logic->GetStageScreen()->IsVisible());
    }
    logic->mode = kModeStageMap;
    logic->SetMode(kModeExitToMenu);
    Steps(2);
    EXPECT_FALSE(logic->GetStageScreen()->IsVisible());
}

TEST_F(GameFlowTest, TheFirstShopVisitShowsItsDialogueOnce) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    logic->OnEnter();
    logic->shopHasGoods = true;
    logic->SetMode(kModeShop);
    EXPECT_EQ(logic->mode, kModeClosingDialogue);
    EXPECT_EQ(logic->return_mode, kModeShop);
    EXPECT_EQ(logic->GetDialogScreen()->GetProperty("dialog_id"), "dialog_shop");
    Close(logic->GetDialogScreen());
    Step();
    EXPECT_EQ(logic->mode, kModeShop);
    logic->SetMode(kModeStageMap);
    logic->SetMode(kModeShop);
    EXPECT_EQ(logic->mode, kModeShop) << "seen once";
}

TEST_F(GameFlowTest, AHintStaysASecondAndIgnoresAHeldKey) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    logic->OnEnter();
    logic->SetMode(kModeLevel);
    platform::headless::SetKey(platform::dik::Space, true);
    Step();
    logic->ShowHint(6, Vector3{}, 0);
    ASSERT_EQ(logic->mode, kModeHint);
    EXPECT_EQ(logic->return_mode, kModeLevel);
    EXPECT_TRUE(ann.hint_flags[6]);
    Steps(25);
    EXPECT_EQ(logic->mode, kModeHint) << "past the second, but the key was down before";
    // Letting go alone closes nothing. It is needed so that the next press counts as a new one.
    platform::headless::SetKey(platform::dik::Space, false);
    Step();
    EXPECT_EQ(logic->mode, kModeHint);
    platform::headless::SetKey(platform::dik::Space, true);
    Step();
    EXPECT_EQ(logic->mode, kModeLevel) << "a new press closes it";
    EXPECT_FALSE(logic->GetHelpForm()->IsVisible() &&
                 logic->GetHelpForm()->GetTransition() == GameForm::kWorking);
    platform::headless::SetKey(platform::dik::Space, false);
}

TEST_F(GameFlowTest, AnUnknownHintShowsNothing) {
    StartPlain();
    // One number is too high and one is below zero. No help form is made for either, so its
    // pointer stays null, and the mode is still the one from before OnEnter.
    logic->ShowHint(28, Vector3{}, 0);
    logic->ShowHint(-1, Vector3{}, 0);
    EXPECT_EQ(logic->GetHelpForm(), nullptr);
    EXPECT_EQ(logic->mode, kModeNone);
}

// One row of the trophy room test: the mode it opens from, the return mode held at that time and
// the mode expected after it closes. A returnMode of 0 leaves the flow's own return_mode alone.
struct TrophyCase {
    const char* what;
    int32_t from;
    int32_t returnMode;
    int32_t after;
};

TEST_F(GameFlowTest, ATrophyRoomClosesIntoTheModeItInterrupted) {
    const TrophyCase cases[] = {
        {"from play", kModeLevel, 0, kModeLevel},
        {"from a hint", kModeHint, kModeLevel, kModeLevel},
        {"from the totem hint", kModeTotemHint, kModeLevel, kModeLevel},
        {"from the resumed room", kModeTrophyRoomResumed, kModeLevel, kModeLevel},
    };
    for (const TrophyCase& each : cases) {
        SCOPED_TRACE(each.what);
        Profile& ann = StartPlain();
        ann.location_intro_done = true;
        logic->OnEnter();
        logic->SetMode(kModeLevel);
        if (each.from == kModeHint || each.from == kModeTotemHint) logic->ShowHint(6, Vector3{}, 0);
        logic->mode = each.from;
        // A hint or a resumed room is not what the flow comes back to: these rows hold kModeLevel
        // below the interrupted mode, and the closed room must lead there.
        if (each.returnMode != 0) logic->return_mode = each.returnMode;
        // Any address that is not null serves as a mark here. It is no cell, so it may only be
        // compared and has to be cleared before something reads it.
        Selector::Instance()->forcedCell = reinterpret_cast<Cell*>(&ann);
        logic->SetMode(kModeTrophyRoom);
        EXPECT_EQ(logic->mode, kModeTrophyRoom);
        EXPECT_TRUE(logic->IsTrophyRoomShown());
        if (each.from == kModeTotemHint) {
            EXPECT_EQ(Selector::Instance()->forcedCell, nullptr);
        }
        Selector::Instance()->forcedCell = nullptr;
        logic->fakeStage->trophyShown = false;
        Step();
        EXPECT_EQ(logic->mode, each.after);
        TearDown();
    }
}

TEST_F(GameFlowTest, ResultsWithASuspendedRoomResumeItBeforeTheProgression) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    logic->OnEnter();
    logic->SetMode(kModeLevel);
    logic->SetMode(kModeTrophyRoom);
    logic->SetMode(kModeTrophyRoomAside);
    EXPECT_TRUE(logic->IsTrophyRoomSuspended());
    logic->SetMode(kModeLevelResults);
    logic->SetMode(kModeResultsScreen);
    EXPECT_EQ(logic->mode, kModeResultsScreen);
    Step();
    Close(logic->GetCompleteScreen());
    Step();
    EXPECT_EQ(logic->mode, kModeTrophyRoomResumed);
    // The resumed room returns to kModeLevelWon, which leads on to kModeLevelEnd in the same step,
    // so the progression waits until the room is closed.
    EXPECT_EQ(logic->return_mode, kModeLevelWon);
    logic->fakeStage->trophyShown = false;
    Step();
    EXPECT_EQ(logic->mode, kModeLevelEnd);
}

TEST_F(GameFlowTest, AFirstWonStageShowsTheMapHintOnce) {
    Profile& ann = StartPlain();
    ann.location_intro_done = true;
    ann.furthest_stage = 1;
    logic->OnEnter();
    Step();
    EXPECT_EQ(logic->mode, kModeHint);
    EXPECT_TRUE(ann.hint_flags[24]);
    EXPECT_EQ(logic->return_mode, kModeStageMap);
}

} // namespace

namespace {

// The real screens on the sample: the stage map's play button, clicked in
// the GUI's input pass, reorders the screens under "user" while that pass
// walks them, and the road goes on through the fade to the level.
class SampleFlowTest : public GameFlowTest {};

TEST_F(SampleFlowTest, ThePlayButtonLeadsThroughTheFadeToTheLevel) {
    Start({MakeLocation(0, 2), MakeLocation(1, 2)}, true);
    profile->location_intro_done = true;
    GameLogic flow;
    flow.OnEnter();
    ASSERT_EQ(flow.mode, kModeStageMap);
    StageScreen& map = *flow.GetStageScreen();
    FramesUntilWorking(map);
    GUIWindow* play = map.FindChild("play_button");
    ASSERT_NE(play, nullptr);
    Click(*play);
    EXPECT_TRUE(map.IsInputBlocked());
    EXPECT_EQ(flow.mode, kModeToLevelFade) << "no goods: the shop is passed by";
    EXPECT_TRUE(flow.IsFadeShown());
    // Each pass runs the GUI frame first and then the flow by 0.05 s, so 100 passes give the fade
    // up to 5 s before the check fails.
    for (int i = 0; i < 100 && flow.mode != kModeLevel; ++i) {
        Frame();
        flow.Update(0.05f);
    }
    EXPECT_EQ(flow.mode, kModeLevel);
    EXPECT_TRUE(flow.GetGameScreen()->IsVisible());
    EXPECT_EQ(flow.GetGameScreen()->GetStage(), flow.GetStage());
    EXPECT_EQ(GamePanel::Instance()->logic, &flow);
    EXPECT_FALSE(map.IsVisible());
}

TEST_F(SampleFlowTest, TheBackButtonFadesToTheMainMenu) {
    Start({MakeLocation(0, 2), MakeLocation(1, 2)}, true);
    profile->location_intro_done = true;
    GameLogic flow;
    flow.OnEnter();
    FramesUntilWorking(*flow.GetStageScreen());
    Click(*flow.GetStageScreen()->FindChild("back_button"));
    EXPECT_EQ(flow.mode, kModeExitToMenu);
    for (int i = 0; i < 100 && flow.mode != kModeSwitchToMenu; ++i) {
        Frame();
        flow.Update(0.05f);
    }
    EXPECT_EQ(flow.mode, kModeSwitchToMenu);
}

TEST_F(SampleFlowTest, ATestKeyStartsTheRealMiniGameWhichShowsItsHintThroughTheFlow) {
    Start({MakeLocation(0, 2), MakeLocation(1, 2)}, true);
    profile->location_intro_done = true;
    profile->is_test_profile = true;
    GameLogic flow;
    flow.OnEnter();
    ASSERT_EQ(flow.mode, kModeStageMap);
    platform::headless::SetKey(platform::dik::Key1, true);
    Frame();
    flow.Update(0.05f);
    platform::headless::SetKey(platform::dik::Key1, false);
    ASSERT_EQ(flow.mode, kModeMiniGameIntro);
    auto* game = dynamic_cast<MGCommon*>(flow.GetCurrentForm());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->GetName(), "minigame_0");
    // The player clicks the opening dialogue through, a click a second.
    for (int i = 0; i < 200 && flow.mode == kModeMiniGameIntro; ++i) {
        // Down in pass 19, 39 and so on, one frame in twenty: 20 passes of 0.05 s make a second.
        // The passes between release the button, so each click is a new press; 200 passes allow
        // ten of them.
        platform::headless::SetMouseButton(0, i % 20 == 19);
        Frame();
        flow.Update(0.05f);
    }
    platform::headless::SetMouseButton(0, false);
    EXPECT_EQ(flow.mode, kModeMiniGame);
    EXPECT_TRUE(game->IsVisible());
    EXPECT_TRUE(flow.IsHintShown()) << "the game asks its owner for its hint";
    EXPECT_TRUE(profile->hint_flags.at(19));
}

} // namespace
