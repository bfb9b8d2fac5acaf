// The stage map on the sample layout and configuration (six locations of
// 4, 6, 9, 9, 13 and 14 stages), driven through its operations as the game
// flow drives it, and on a hand-written layout for the damaged cases.
#include "core/cConfig.h"
#include "framework/ScreenTestSupport.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GameMode.h"
#include "game/profile/Profile.h"
#include "game/screens/NewspaperScreen.h"
#include "game/screens/StageScreen.h"
#include "game/screens/TrophyScreen.h"
#include "gui/GUIFont.h"
#include "gui/GUIFontResource.h"
#include "gui/GUIFontTable.h"
#include "gui/GUIStatic.h"
#include "sound/cSoundManager.h"
#include "support/StderrCapture.h"
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using screen_test::ScreenTest;

// The flow as the map sees it: the modes it asks for and a fade the test
// puts up or takes down.
class MapLogic : public GameLogic {
public:
    // Requests are recorded and not carried out, so a click can be checked without a change of
    // screen.
    void SetMode(int32_t requested) override { modes.push_back(requested); }
    [[nodiscard]] bool IsFadeShown() const override { return fade; }

    std::vector<int32_t> modes;
    bool fade = false;
};

// Holds the profile and the recording flow that a map works with. SampleMap may be called
// repeatedly in one test, but each call replaces both, so just the map from the latest call may be
// used.
class StageMapTest : public ScreenTest {
protected:
    void TearDown() override {
        // The fonts SampleMap put in the table are taken out before the base tears the screens
        // down, and the profile outlives both.
        logic.reset();
        GUISystem::Instance()->GetFontTable()->SetFont(0, {});
        GUISystem::Instance()->GetFontTable()->SetFont(1, {});
        ScreenTest::TearDown();
        profile.reset();
    }

    // The sample's map for a new profile "Ann" at that progress; the map
    // is made hidden, as the flow makes it.
    StageScreen& SampleMap(int32_t furthestLocation = 0, int32_t furthestStage = 0,
                           const char* language = "en") {
        StartSample(language);
        // The journal's text flows over its lines by the font's measures.
        for (const uint32_t id : {0u, 1u})
            GUISystem::Instance()->GetFontTable()->SetFont(
                id, cSharedPtr<GUIFont>(new GUIFont(
                        ResourceHandle<GUIFontResource>(id == 0 ? "fonts\\regular" : "fonts\\bold"))));
        MakeProfile(furthestLocation, furthestStage);
        // The map is given a bare pointer to the flow, so the flow has to be made first and kept
        // for as long as the map is used.
        logic = std::make_unique<MapLogic>();
        return *new StageScreen(logic.get());
    }
    void MakeProfile(int32_t furthestLocation, int32_t furthestStage) {
        profile = std::make_unique<Profile>();
        profile->base_folder = m_user.Path().string();
        profile->SetName(u"Ann");
        profile->LoadOrCreate();
        // The current location starts equal to the furthest, so a test that needs another page
        // sets it afterwards.
        profile->furthest_location = furthestLocation;
        profile->current_location = furthestLocation;
        profile->furthest_stage = furthestStage;
    }
    // A missing window fails the check but does not stop the test: a shared dummy window is
    // returned, so callers need no null check and the remaining checks still run.
    static GUIWindow& Child(StageScreen& map, const std::string& name) {
        GUIWindow* child = map.FindChild(name);
        EXPECT_NE(child, nullptr) << name;
        static GUIWindow none("none", nullptr);
        return child != nullptr ? *child : none;
    }
    static bool Shown(StageScreen& map, const std::string& name) { return Child(map, name).IsVisible(); }
    static std::string TextOf(StageScreen& map, const std::string& name) {
        return Child(map, name).GetProperty("text");
    }
    static std::string TextIdOf(StageScreen& map, const std::string& name) {
        auto* text = dynamic_cast<GUIStatic*>(&Child(map, name));
        return text != nullptr ? text->GetTextId() : std::string();
    }
    // Joins the four windows of a medal's row. The first three spell the time and the fourth the
    // coins, so a gold row reads 02:00 40.
    static std::string Row(StageScreen& map, const char* medal) {
        const std::string prefix = std::string(medal) + "_";
        return TextOf(map, prefix + "0") + TextOf(map, prefix + "1") + TextOf(map, prefix + "2") + " " +
               TextOf(map, prefix + "3");
    }
    // The form is empty for the tab's own window, _in for its plain look and _out for its selected
    // one, so _in with 3 gives button_zakladka_in_3.
    static std::string Tab(const char* form, int k) {
        return std::string("button_zakladka") + form + "_" + std::to_string(k);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // Shown as the flow shows it, then worked up to its working phase.
    void ShowWorking(StageScreen& map) {
        // The flow is turned to the profile's location first, so that the two agree when the map
        // is shown.
        logic->SelectLocation(profile->current_location);
        map.Show();
        FramesUntilWorking(map);
    }

    ProcessFolder m_user{"stage_map_test_user"};
    std::unique_ptr<Profile> profile;
    std::unique_ptr<MapLogic> logic;
};

TEST_F(StageMapTest, SelectingALocationOpensTheTabsUpToTheFurthestStageAndEntersTheirMedals) {
    struct Case {
        int32_t furthestLocation, furthestStage, selected;
        int visible, enabled;
    };
    // The columns are furthest location, furthest stage, location selected, tabs visible and tabs
    // enabled. In the furthest location the tabs open up to and including the furthest stage, so
    // stage 5 of location 2 enables 6 of 9. An earlier location is open in full whatever the
    // furthest stage: {3, 0, 0} enables 4 of 4.
    const Case cases[] = {
        {0, 0, 0, 4, 1},    {0, 2, 0, 4, 3}, {2, 5, 2, 9, 6},   {2, 5, 1, 6, 6},
        {5, 13, 5, 14, 14}, {3, 0, 0, 4, 4}, {6, 0, 5, 14, 14}, // the test profile is past the last location
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.furthestLocation) + "/" + std::to_string(c.furthestStage) + " select " +
                     std::to_string(c.selected));
        StageScreen& map = SampleMap(c.furthestLocation, c.furthestStage);
        // The capture starts after the map is made, so what it holds comes from the selection
        // alone.
        StderrCapture capture;
        map.SelectLocation(c.selected);
        EXPECT_EQ(capture.Text(), "");
        EXPECT_EQ(profile->current_location, c.selected);
        EXPECT_EQ(logic->GetLocationIndex(), c.selected);
        for (int k = 0; k < 14; ++k) {
            SCOPED_TRACE(k);
            // The selected tab shows its _out window in place of _in, while the tab's own window
            // stays visible in both states.
            const bool selectedTab = k == logic->GetStageIndex();
            EXPECT_EQ(Shown(map, Tab("", k)), k < c.visible);
            EXPECT_EQ(Shown(map, Tab("_in", k)), k < c.visible && !selectedTab);
            EXPECT_EQ(Shown(map, Tab("_out", k)), selectedTab);
            if (k < c.visible) {
                EXPECT_EQ(Child(map, Tab("_in", k)).IsEnabled(), k < c.enabled);
            }
            // Medals are keyed by location * 1000 + stage, so stage 5 of location 2 is 2005.
            // Selecting a location also changes the profile: the stages it opens get an entry, and
            // the closed ones get none.
            EXPECT_EQ(profile->medals.count(c.selected * 1000 + k), k < c.enabled ? 1u : 0u)
                << "a stage looked up is entered with no medal";
        }
        // The counter windows are numbered from 1, the locations from 0. With no medal won, the
        // spirit counter equals the number of enabled stages.
        map.UpdateMedalCounts(c.selected);
        EXPECT_EQ(TextOf(map, "medal_stage_spirit_text_" + std::to_string(c.selected + 1)),
                  std::to_string(c.enabled));
    }
}

TEST_F(StageMapTest, TheCornersShowEachStagesMedalAndTheCountersCountThem) {
    StageScreen& map = SampleMap(2, 3);
    // A medal of 3 is gold, 2 silver and 1 bronze. Stages 1 and 4 of location 1 have no entry
    // until the location is selected.
    profile->medals = {{1000, 3}, {1002, 1}, {1003, 2}, {1005, 3}, {2000, 2}};
    map.SelectLocation(1);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // The index operator would add an entry for a stage it does not find. Here SelectLocation
        // has already entered all six, so the lookup leaves the counts below unchanged.
        const int32_t medal = profile->medals[1000 + k];
        EXPECT_EQ(Shown(map, "corner_gold_" + std::to_string(k)), medal == 3);
        EXPECT_EQ(Shown(map, "corner_silver_" + std::to_string(k)), medal == 2);
        EXPECT_EQ(Shown(map, "corner_bronze_" + std::to_string(k)), medal == 1);
    }
    // Showing the map fills the counters of more than the selected location: those ending in 3
    // belong to location 2.
    map.Show();
    EXPECT_EQ(TextOf(map, "medal_stage_gold_text_2"), "2");
    EXPECT_EQ(TextOf(map, "medal_stage_silver_text_2"), "1");
    EXPECT_EQ(TextOf(map, "medal_stage_bronze_text_2"), "1");
    EXPECT_EQ(TextOf(map, "medal_stage_spirit_text_2"), "2") << "stages 1 and 4, entered when looked up";
    EXPECT_EQ(TextOf(map, "medal_stage_silver_text_3"), "1");
    EXPECT_EQ(TextOf(map, "medal_stage_gold_text_3"), "") << "a count of 0 shows nothing";
}

TEST_F(StageMapTest, TheMedalHeldHidesTheRowsItBeatsAndPlaysItsAnimation) {
    struct Case {
        int32_t medal;
        bool bronze, silver, gold;
        const char* animation;
    };
    // A medal hides the rows of lesser medals but leaves its own: silver removes the bronze row
    // and keeps silver and gold. The held medal's animation plays, and with none held no medal is
    // animated.
    for (const Case& c : {Case{0, true, true, true, nullptr}, Case{1, true, true, true, "bronze"},
                          Case{2, false, true, true, "silver"}, Case{3, false, false, true, "gold"}}) {
        SCOPED_TRACE(c.medal);
        StageScreen& map = SampleMap(0, 3);
        // Key 1 is stage 1 of location 0, from 0 * 1000 + 1.
        profile->medals[1] = c.medal;
        ShowWorking(map);
        Click(Child(map, Tab("_in", 1)));
        ASSERT_EQ(logic->GetStageIndex(), 1);
        for (int e = 0; e < 4; ++e) {
            EXPECT_EQ(Shown(map, "bronze_" + std::to_string(e)), c.bronze);
            EXPECT_EQ(Shown(map, "silver_" + std::to_string(e)), c.silver);
            EXPECT_EQ(Shown(map, "gold_" + std::to_string(e)), c.gold);
        }
        for (const char* medal : {"bronze", "silver", "gold"})
            EXPECT_EQ(map.IsAnimationPlaying(medal),
                      c.animation != nullptr && std::string(c.animation) == medal)
                << medal;
    }
}

TEST_F(StageMapTest, TheMedalTimesAreThirdsOfTheStageTimeByTheBoughtClock) {
    struct Case {
        std::vector<float> factors;
        int32_t bought;
        const char* gold;
        const char* silver;
        const char* bronze;
        bool logged;
    };
    // The stage time of 180 s is multiplied by the factor at the bought level, then gold gets a
    // third of it, silver a half and bronze two thirds. Factor 2 makes 360 s and so 120, 180 and
    // 240 s; factor 1 gives 60, 90 and 120 s. A level past the end of the list is logged and
    // counts as factor 1, while a factor of 0 counts as 1 without a message.
    const Case cases[] = {
        {{1.0f, 2.0f}, 1, "02:00 40", "03:00 20", "04:00 10", false},
        {{1.0f, 0.0f}, 1, "01:00 40", "01:30 20", "02:00 10", false}, // 0 stands for no factor
        {{}, 0, "01:00 40", "01:30 20", "02:00 10", true},
        {{1.0f, 2.0f}, 4, "01:00 40", "01:30 20", "02:00 10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        StageScreen& map = SampleMap();
        GameLogicConfig& config = *GameLogicConfig::Instance();
        config.time_upgrades = c.factors;
        StageInfo& stage = config.locations.at(0).stages.at(0);
        stage.time = 180.0f;
        // The first coins belong to bronze and the third to gold, so the reward grows from 10 to
        // 40 as the time gets shorter.
        stage.coins_1 = 10;
        stage.coins_2 = 20;
        stage.coins_3 = 40;
        // The clock is general upgrade 1, and its bought level is the index into time_upgrades.
        profile->general_upgrades.at(1).bought = c.bought;
        logic->SelectLocation(0);
        StderrCapture capture;
        // The tab is selected after the configuration and the profile were changed, so that the
        // rows are worked out from the new values.
        map.SelectStageTab(map.FindChild(Tab("_in", 0)));
        EXPECT_EQ(capture.Text().find("no time factor") != std::string::npos, c.logged);
        EXPECT_EQ(Row(map, "gold"), c.gold);
        EXPECT_EQ(Row(map, "silver"), c.silver);
        EXPECT_EQ(Row(map, "bronze"), c.bronze);
    }
}

TEST_F(StageMapTest, ATabClickShowsThatStagesPageTimesAndCoins) {
    StageScreen& map = SampleMap(1, 4);
    const ResourceHandle<cSoundResource> page("audio\\game\\journal_page");
    ShowWorking(map);
    EXPECT_FALSE(cSoundManager::Instance()->IsPlaying(page))
        << "the stage selected while appearing is silent";
    const StageInfo& third = GameLogicConfig::Instance()->locations.at(1).stages.at(2);
    // Rules out equal times first, since the row checked below could otherwise still be the one of
    // the stage shown before.
    ASSERT_NE(third.time, GameLogicConfig::Instance()->locations.at(1).stages.at(4).time);
    Click(Child(map, Tab("_in", 2)));
    EXPECT_TRUE(cSoundManager::Instance()->IsPlaying(page));
    EXPECT_EQ(logic->GetStageIndex(), 2);
    EXPECT_EQ(map.GetSelectedTab(), 2);
    EXPECT_TRUE(Shown(map, Tab("_out", 2)));
    EXPECT_FALSE(Shown(map, Tab("_in", 2)));
    EXPECT_TRUE(Shown(map, Tab("_in", 4))) << "the tab selected before is plain again";
    EXPECT_FALSE(Shown(map, Tab("_out", 4)));
    EXPECT_TRUE(Shown(map, "arrow_level_4")) << "the arrow stays at the furthest stage";
    // A new profile's clock leaves the stage time as it is, so gold is a plain third. The cast
    // drops the fraction: 100 s would give 33.
    const int seconds = static_cast<int>(third.time / 3.0f);
    char gold[16];
    std::snprintf(gold, sizeof gold, "%02d:%02d %d", seconds / 60, seconds % 60, third.coins_3);
    EXPECT_EQ(Row(map, "gold"), gold);
    EXPECT_EQ(TextIdOf(map, "journal_text"), third.text_id + "_desc");
    EXPECT_EQ(TextIdOf(map, "journal_date"), third.text_id + "_date");
    for (const char* level : {"level_01", "level_02", "level_03", "level_04"})
        EXPECT_EQ(Shown(map, level), third.name == level) << level;
    Frame();
    // Joins the three journal lines, each closed by a bar, so that empty lines still count: a text
    // on the first line alone ends in three bars.
    const auto lines = [&map] {
        std::u16string text;
        for (const char* line : {"journal_text", "journal_text_line_1", "journal_text_line_2"})
            text += dynamic_cast<GUIStatic&>(Child(map, line)).GetText() + u"|";
        return text;
    };
    const std::u16string longer = lines();
    EXPECT_NE(longer.find(u"||"), 0u) << "the text shows";
    // Text ids number the stages from 1 across the locations: location 0 has four, so stage 1 of
    // location 1 is the sixth. Its text is made short enough for one line before the tab is
    // clicked.
    GUISystem::Instance()->GetTextTable()->GetResource()->GetTexts()["stage_06_desc"] = u"Short.";
    Click(Child(map, Tab("_in", 1)));
    Frame();
    EXPECT_EQ(lines(), u"Short.|||") << "no line keeps the end of the longer text";
}

TEST_F(StageMapTest, ACardClickTurnsToThatLocationAndTheDrawingIsTheFurthest) {
    StageScreen& map = SampleMap(3, 2);
    ShowWorking(map);
    // The locations before the furthest show their cards, the furthest one shows its drawing
    // instead, and the temple after it has no drawing yet.
    for (const char* card : {"plane_card", "damba_card", "tree_card"})
        EXPECT_TRUE(Shown(map, card)) << card;
    EXPECT_FALSE(Shown(map, "gate_card"));
    EXPECT_TRUE(Shown(map, "gate_draw"));
    EXPECT_FALSE(Shown(map, "temple_draw"));
    EXPECT_FALSE(Shown(map, "arrow_stage_3")) << "the map shows the furthest location";
    // An earlier location opens on its first stage. The furthest one, reached through its drawing
    // below, opens on the furthest stage, 2, with the next tab still disabled.
    Click(Child(map, "damba_card"));
    EXPECT_EQ(profile->current_location, 1);
    EXPECT_EQ(logic->GetLocationIndex(), 1);
    EXPECT_EQ(logic->GetStageIndex(), 0);
    EXPECT_TRUE(Shown(map, Tab("_in", 5)));
    EXPECT_FALSE(Shown(map, Tab("", 6)));
    EXPECT_TRUE(Shown(map, "arrow_stage_3")) << "an arrow at the newest location";
    Click(Child(map, "gate_draw"));
    EXPECT_EQ(logic->GetLocationIndex(), 3);
    EXPECT_EQ(logic->GetStageIndex(), 2);
    EXPECT_FALSE(Child(map, Tab("_in", 3)).IsEnabled());
}

TEST_F(StageMapTest, TheFirstLocationsDrawingIsAlwaysShownOthersFollowLastLocation) {
    for (int32_t furthest : {0, 2}) {
        SCOPED_TRACE(furthest);
        StageScreen& map = SampleMap(furthest);
        const std::string draw = furthest == 0 ? "plane_draw" : "tree_draw";
        ShowWorking(map);
        // The property hides or shows the drawing of the furthest location, except that false has
        // no effect when this is location 0. RefreshLocations has to keep whichever state holds.
        map.SetProperty("last_location", "false");
        EXPECT_EQ(Shown(map, draw), furthest == 0);
        EXPECT_EQ(map.IsLastLocationShown(), furthest == 0);
        map.RefreshLocations();
        EXPECT_EQ(Shown(map, draw), furthest == 0);
        map.SetProperty("last_location", "true");
        EXPECT_TRUE(Shown(map, draw));
    }
}

// The grant runs through kGiving, held while the flow's fade is up, then kGiveAnimating,
// kGrantWaiting until ReleaseMedal is called, kDiaryFadingOut and kDiaryFadingIn, after which it
// is over and input works again.
TEST_F(StageMapTest, AMedalGrantGivesTheMedalWaitsForTheFlowAndFadesTheDiaryAroundTheTurn) {
    StageScreen& map = SampleMap(1, 3);
    profile->current_location = 1;
    logic->SelectLocation(1);
    logic->SelectStage(2);
    logic->fade = true;
    // Show takes the medal from this property and empties it, so the same medal is not granted by
    // the next Show. The value medal_silver leads to the animation give_silver.
    map.SetProperty("medal_grant", "medal_silver");
    map.Show();
    EXPECT_EQ(map.GetProperty("medal_grant"), "");
    EXPECT_EQ(map.GetGiveAnimation(), "give_silver");
    EXPECT_TRUE(map.IsGrantingMedal());
    FramesUntilWorking(map);
    Frames(10);
    EXPECT_EQ(map.GetGrantState(), StageScreen::kGiving) << "held while the flow's fade is up";
    EXPECT_FALSE(map.IsAnimationPlaying("give_silver"));

    const ResourceHandle<cSoundResource> medal("audio\\game\\medal_stage_screen");
    EXPECT_FALSE(cSoundManager::Instance()->IsPlaying(medal));
    // Lowering the fade is what starts the giving: sound and animation both begin within the next
    // frame.
    logic->fade = false;
    Frame();
    EXPECT_EQ(map.GetGrantState(), StageScreen::kGiveAnimating);
    EXPECT_TRUE(cSoundManager::Instance()->IsPlaying(medal));
    EXPECT_TRUE(map.IsAnimationPlaying("give_silver"));
    GUIWindow& tab = Child(map, Tab("_in", 0));
    EXPECT_FALSE(map.HandleInput()) << "no input while the medal is given";
    // The less-than relies on the order of the states' values, with kGrantWaiting after the two
    // giving states.
    for (int i = 0; i < 60 && map.GetGrantState() < StageScreen::kGrantWaiting; ++i)
        Frame();
    EXPECT_EQ(map.GetGrantState(), StageScreen::kGrantWaiting);
    Frames(20);
    EXPECT_EQ(map.GetGrantState(), StageScreen::kGrantWaiting) << "until the flow releases it";
    EXPECT_TRUE(map.IsGrantingMedal());

    map.ReleaseMedal();
    EXPECT_EQ(map.GetGrantState(), StageScreen::kDiaryFadingOut);
    GUIWindow& text = Child(map, "journal_text");
    Frames(8);
    // The fade works on the colour of the visual and leaves the window's own colour alone, so the
    // two are read separately.
    const float faded = text.GetVisual().GetColor().a;
    EXPECT_LT(faded, 0.75f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 1.0f) << "the window's own colour stays";
    for (int i = 0; i < 40 && map.GetGrantState() == StageScreen::kDiaryFadingOut; ++i)
        Frame();
    EXPECT_EQ(map.GetGrantState(), StageScreen::kDiaryFadingIn);
    for (int i = 0; i < 40 && map.IsGrantingMedal(); ++i)
        Frame();
    EXPECT_FALSE(map.IsGrantingMedal());
    EXPECT_FLOAT_EQ(text.GetVisual().GetColor().a, 1.0f);
    Click(tab);
    EXPECT_EQ(logic->GetStageIndex(), 0) << "the journal takes clicks again";
}

TEST_F(StageMapTest, AGrantWithoutAMedalWaitsAtOnceAndAReleaseBeforeItDoesNothing) {
    StageScreen& map = SampleMap();
    // No grant has begun yet, so this release must have no effect and must not be saved up for the
    // grant below.
    map.ReleaseMedal();
    // The star asks for a grant with no medal to show: there is no give animation and no sound,
    // and the state is kGrantWaiting as soon as Show returns.
    map.SetProperty("medal_grant", "*");
    map.Show();
    EXPECT_EQ(map.GetGiveAnimation(), "");
    EXPECT_EQ(map.GetGrantState(), StageScreen::kGrantWaiting);
    FramesUntilWorking(map);
    Frames(20);
    EXPECT_FALSE(cSoundManager::Instance()->IsPlaying(
        ResourceHandle<cSoundResource>("audio\\game\\medal_stage_screen")));
    EXPECT_EQ(map.GetGrantState(), StageScreen::kGrantWaiting);
    EXPECT_TRUE(map.IsGrantingMedal());
    map.ReleaseMedal();
    for (int i = 0; i < 80 && map.IsGrantingMedal(); ++i)
        Frame();
    EXPECT_FALSE(map.IsGrantingMedal());
    EXPECT_EQ(map.GetTransition(), GameForm::kWorking);
}

TEST_F(StageMapTest, TheTestProfileOpensTheLastPageAndItsDate) {
    StageScreen& map = SampleMap(6, 0);
    // MakeProfile has set the current location to 6, one past the last index, so it is put back to
    // 5, a location that has a page.
    profile->current_location = 5;
    ShowWorking(map);
    EXPECT_EQ(TextIdOf(map, "newspaper_date"), "newspaper_date_5");
    ASSERT_EQ(map.GetNewspapers().size(), 6u);
    Click(Child(map, "whitepaper"));
    // The page that opens is the one at the current location's index, 5 of 0 to 5.
    NewspaperScreen& page = *map.GetNewspapers()[5];
    EXPECT_TRUE(page.IsVisible());
    EXPECT_EQ(User().GetChildren().back(), &page);
    for (int n = 0; n < 5; ++n)
        EXPECT_FALSE(map.GetNewspapers()[static_cast<size_t>(n)]->IsVisible()) << n;
    // With the furthest location at 6, all six locations lie before it and so show their cards.
    for (const char* card :
         {"plane_card", "damba_card", "tree_card", "gate_card", "temple_card", "center_card"})
        EXPECT_TRUE(Shown(map, card)) << card;
}

TEST_F(StageMapTest, ANewLocationsArrivalShowsTheLocationBeforeIt) {
    struct Case {
        int32_t furthest, location, tab;
    };
    // A new profile whose first location has a mini-game arrives at location 0.
    for (const Case& c : {Case{0, 0, 3}, Case{2, 1, 5}, Case{5, 4, 12}}) {
        SCOPED_TRACE(c.furthest);
        StageScreen& map = SampleMap(c.furthest);
        StderrCapture capture;
        // Turns to the location before the furthest, but not below 0, and selects its last stage:
        // furthest 2 gives location 1, whose 6 stages end at tab 5. No location arrow is shown
        // there.
        map.PrepareNewLocation();
        EXPECT_EQ(capture.Text(), "");
        EXPECT_EQ(profile->current_location, c.location);
        EXPECT_EQ(logic->GetLocationIndex(), c.location);
        EXPECT_EQ(map.GetSelectedTab(), c.tab);
        EXPECT_EQ(logic->GetStageIndex(), c.tab);
        for (int i = 0; i < 6; ++i)
            EXPECT_FALSE(Shown(map, "arrow_stage_" + std::to_string(i)));
    }
}

TEST_F(StageMapTest, ThePlayAndBackButtonsBlockTheMapAndAskTheFlow) {
    for (const char* button : {"play_button", "back_button"}) {
        SCOPED_TRACE(button);
        // SampleMap makes a new recording flow for each button, so exactly one request is expected
        // in its list.
        StageScreen& map = SampleMap();
        ShowWorking(map);
        Click(Child(map, button));
        EXPECT_TRUE(map.IsInputBlocked());
        EXPECT_EQ(logic->modes,
                  std::vector<int32_t>{std::string(button) == "play_button" ? kModeShop : kModeExitToMenu});
    }
}

TEST_F(StageMapTest, TheTrophyRoomOpensOverTheMapAndIsSetAsideAndBack) {
    StageScreen& map = SampleMap();
    ShowWorking(map);
    TrophyScreen& room = *map.GetTrophyRoom();
    Click(Child(map, "trophy"));
    EXPECT_TRUE(map.IsTrophyRoomShown());
    EXPECT_EQ(User().GetChildren().back(), &room);
    EXPECT_TRUE(room.GetPending().empty());
    FramesUntilWorking(room);

    // A room set aside is neither shown nor forgotten: its own flag marks it, and resuming brings
    // it back in its working phase without making it appear anew.
    map.SuspendTrophyRoom();
    EXPECT_FALSE(map.IsTrophyRoomShown());
    EXPECT_TRUE(map.IsTrophyRoomSuspended());
    map.ResumeTrophyRoom();
    EXPECT_TRUE(map.IsTrophyRoomShown());
    EXPECT_FALSE(map.IsTrophyRoomSuspended());
    EXPECT_EQ(room.GetTransition(), GameForm::kWorking);

    // The latest trophy is handed over through the configuration. The room is open already, so
    // ShowTrophyRoom has to start the reveal there.
    cConfig::Instance()->SetProperty("trophy", "gold_3");
    map.ShowTrophyRoom();
    EXPECT_TRUE(room.IsRevealing()) << "the latest trophy is revealed in the room shown";
}

// The journal's loops end with every turn, so the flow's wait for a still
// map ends, and the map goes on working.
TEST_F(StageMapTest, TheSampleLayoutHoldsEveryWindowAndEveryTurnEndsTheJournalsLoops) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        StageScreen& map = SampleMap(0, 0, language);
        StderrCapture capture;
        std::vector<std::string> names = {"journal_text", "journal_date", "newspaper_date",
                                          "play_button",  "back_button",  "trophy",
                                          "whitepaper",   "skip_button",  "text_backa"};
        // The loops from here on spell out the names that are built from a location, a medal or a
        // number, so a window the layout lacks is reported by its full name.
        for (const char* location : {"plane", "damba", "tree", "gate", "temple", "center"})
            for (const char* form : {"_card", "_draw"})
                names.push_back(std::string(location) + form);
        for (int k = 0; k < 14; ++k)
            for (const char* prefix : {"button_zakladka_", "button_zakladka_in_", "button_zakladka_out_",
                                       "corner_bronze_", "corner_silver_", "corner_gold_", "arrow_level_"})
                names.push_back(prefix + std::to_string(k));
        for (int i = 0; i < 6; ++i) {
            names.push_back("arrow_stage_" + std::to_string(i));
            for (const char* medal : {"spirit", "bronze", "silver", "gold"})
                names.push_back("medal_stage_" + std::string(medal) + "_text_" + std::to_string(i + 1));
        }
        for (int i = 0; i < 5; ++i)
            names.push_back("draw_arrow_" + std::to_string(i));
        for (const char* medal : {"bronze", "silver", "gold"})
            for (int e = 0; e < 4; ++e)
                names.push_back(std::string(medal) + "_" + std::to_string(e));
        for (const std::string& name : names)
            EXPECT_NE(map.FindChild(name), nullptr) << name;
        EXPECT_EQ(map.FindChild(Tab("_in", 14)), nullptr) << "exactly fourteen tabs";
        for (const LocationInfo& location : GameLogicConfig::Instance()->locations)
            for (const StageInfo& stage : location.stages) {
                ASSERT_NE(map.FindChild(stage.name), nullptr) << stage.name;
                EXPECT_EQ(map.FindChild(stage.name)->GetProperty("level_pic"), "true");
                for (const char* part : {"_title", "_date", "_desc"})
                    EXPECT_FALSE(GUISystem::Instance()->GetTextTable()->GetText(stage.text_id + part).empty())
                        << stage.text_id << part;
            }

        // Goes through the children that have a model. None may have an appear sequence, and just
        // working and shake may loop. A child that loops also needs the sequences stage_0 to
        // stage_5 and their _play forms, because a turn is what ends its loop. The flag keeps the
        // test from passing when no looping child is found.
        bool journal = false;
        for (GUIWindow* child : map.GetChildren()) {
            const ModelInstance* model = child->GetVisual().GetModel();
            if (model == nullptr) continue;
            const auto& sequences = model->animation.GetSequences();
            bool loops = false;
            for (const auto& [name, sequence] : sequences) {
                EXPECT_NE(name, "appear") << child->GetName();
                if (sequence.loop) {
                    EXPECT_TRUE(name == "working" || name == "shake") << child->GetName() << " " << name;
                    loops = true;
                }
            }
            if (!loops) continue;
            journal = true;
            for (int n = 0; n < 6; ++n)
                for (const std::string& turn :
                     {"stage_" + std::to_string(n), "stage_" + std::to_string(n) + "_play"})
                    EXPECT_TRUE(sequences.contains(turn)) << child->GetName() << " " << turn;
        }
        EXPECT_TRUE(journal) << "the journal loops";

        logic->SelectLocation(0);
        map.Show();
        EXPECT_TRUE(map.IsAnimationPlaying("stage_0")) << map.FindChild("journal")->IsAnimating();
        for (const char* turn : {"stage_0", "stage_2_play"}) {
            map.SetAnimation(turn);
            // Sixty frames, 3 s, bound each turn; a loop left running would keep IsAnimating true
            // and fail the check after it.
            for (int i = 0; i < 60 && map.IsAnimating(); ++i)
                Frame();
            EXPECT_FALSE(map.IsAnimating()) << turn;
            Frames(5);
            EXPECT_EQ(map.GetTransition(), GameForm::kWorking) << turn;
        }
        EXPECT_EQ(capture.Text(), "");
    }
}

// A new profile whose first location has a mini-game enters the flow
// through the arrival at a new location: the map turns to location 0 and
// the map logs no error.
TEST_F(StageMapTest, TheRealFlowArrivesAtAFirstLocationWithAMiniGameWithoutErrors) {
    StartSample();
    MakeProfile(0, 0);
    // Set before the flow is entered, because the mini-game is what makes it begin with the
    // arrival at a new location.
    GameLogicConfig::Instance()->locations.at(0).minigame = "minigame_0";
    StderrCapture capture;
    {
        // The inner scope ends the flow before the log is read, so messages from its destruction
        // are checked as well.
        GameLogic flow;
        flow.OnEnter();
        StageScreen& map = *flow.GetStageScreen();
        EXPECT_EQ(profile->current_location, 0);
        // Frame moves the windows and Update the flow, so both are driven here, for 40 * 0.05 s =
        // 2 s.
        for (int i = 0; i < 40; ++i) {
            Frame();
            flow.Update(0.05f);
        }
        EXPECT_TRUE(map.IsVisible());
        EXPECT_EQ(flow.GetLocationIndex(), 0);
    }
    // The play screen's windows are the top object's, which this test has not made.
    const std::string log = capture.Text();
    // Messages from other sources are let through; the search is for the map's own file name.
    EXPECT_EQ(log.find("StageScreen.cpp"), std::string::npos) << log;
}

// Makes a location with that many stages left at their defaults, since just the counts matter to
// the test below.
LocationInfo Location(int stages) {
    LocationInfo location;
    location.stages.resize(static_cast<size_t>(stages));
    return location;
}

// A layout of two tabs and no cards, and a configuration of other counts.
TEST_F(StageMapTest, IndicesPastTheLayoutAreLoggedAndSkipped) {
    std::string body = "<form>";
    // The prefix is compared as a std::string, because comparing two const char pointers would
    // compare addresses and not text.
    for (const char* prefix : {"button_zakladka_in_", "button_zakladka_out_", "button_zakladka_"})
        for (int k = 0; k < 2; ++k)
            body += std::string(prefix == std::string("button_zakladka_in_") ? "<button" : "<window") +
                    " name=\"" + prefix + std::to_string(k) + "\"/>";
    body += "<window name=\"stray\"/></form>";
    StartWith({{"gui/stage_screen/stage_screen.resource", Form("gui\\stage_screen\\stage_screen", body)}});
    MakeProfile(0, 1);
    GameLogicConfig::Instance()->locations = {Location(2), Location(3)};
    logic = std::make_unique<MapLogic>();
    StageScreen* map = nullptr;
    {
        // The constructor itself reports the differing counts, so this capture surrounds it and
        // ends before the cases below open their own.
        StderrCapture capture;
        map = new StageScreen(logic.get());
        EXPECT_NE(capture.Text().find("differ from the stage map's"), std::string::npos);
    }
    struct Case {
        const char* what;
        std::function<void()> action;
        const char* logged;
    };
    // The actions are lambdas so that each runs inside its own capture and a message is tied to
    // the call that caused it. They share one map and run in order, so the later ones meet the
    // state that selecting location 0 has left.
    const Case cases[] = {
        {"a location past the last", [&] { map->SelectLocation(6); }, "no location 6"},
        {"tabs past the layout's", [&] { map->SelectLocation(0); }, "no stage tab 2"},
        {"a window that is no tab", [&] { map->SelectStageTab(map->FindChild("stray")); }, "not one of"},
        {"no medal counter", [&] { map->UpdateMedalCounts(0); }, "no no-medal counter 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StderrCapture capture;
        c.action();
        EXPECT_NE(capture.Text().find(c.logged), std::string::npos) << capture.Text();
    }
    // The failed calls leave nothing half done: location 6 has not reached the profile.
    EXPECT_EQ(profile->current_location, 0);
    EXPECT_TRUE(map->FindChild(Tab("_out", 1))->IsVisible()) << "the furthest stage is still selected";
}

} // namespace
