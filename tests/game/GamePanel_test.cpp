// The game panel on the sample layout: level start, clock and medals, score,
// coin and mana thresholds, totems, combos, trophies, the menu, keys, and a
// layout that lacks its windows.
#include "board/CellManager.h"
#include "core/cConfig.h"
#include "framework/GameOptions.h"
#include "framework/ScreenTestSupport.h"
#include "game/GameBoardHost.h"
#include "game/GameItems.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/HelpWindow.h"
#include "game/profile/Profile.h"
#include "gui/GUIStatic.h"
#include "render/model/ModelAnimation.h"
#include "sound/cSoundManager.h"
#include "support/StderrCapture.h"
#include <string>
#include <vector>

namespace {

// Gives the label's text, or a marker text when the window is missing or no static: dynamic_cast
// yields null for both. A check on a lost window then fails with readable text and does not crash.
std::u16string TextOf(GUIWindow* window) {
    auto* label = dynamic_cast<GUIStatic*>(window);
    return label != nullptr ? label->GetText() : u"<no static>";
}

// The flow as the panel sees it: every mode the panel asks for is kept and
// becomes the mode, without the flow's own actions.
class RecordingLogic : public GameLogic {
public:
    // Takes the request as the mode and does nothing else, so no room, hint or menu really opens.
    // The tests have to clear modeRequests between their parts and set mode back by hand, because
    // both outlast the panel's calls.
    void SetMode(int32_t requested) override {
        mode = requested;
        modeRequests.push_back(requested);
    }
    std::vector<int32_t> modeRequests; // oldest first
};

class GamePanelTest : public screen_test::ScreenTest {
protected:
    void TearDown() override {
        ScreenTest::TearDown();
        profile.reset();
    }

    // The sample panel with a fresh profile, the flow stand-in set, no key
    // cells; not started.
    GamePanel& Sample(const char* language = "en") {
        StartSample(language);
        return Made();
    }

    // Builds the panel's surroundings on whatever layout the caller has started, which is why it
    // is split from Sample: a test with a layout of its own calls StartWith and then this. The
    // profile gets its folder before LoadOrCreate, so its files stay in the test's own folder.
    GamePanel& Made() {
        GUIWindowManager::Instance()->Register(new GUIWindow("game_panel_window", &User()));
        profile = std::make_unique<Profile>();
        profile->base_folder = m_user.Path().string();
        profile->SetName(u"Ann");
        profile->LoadOrCreate();
        CellManager::Instance()->keyCount = 0;
        GamePanel& panel = *GamePanel::Instance();
        panel.logic = &logic;
        return panel;
    }

    // Started and shown on a stage of 120 s and 50 mana.
    GamePanel& Playing() {
        // Starts everything anew, so a test that calls it twice gets a new profile and has to go
        // on with the reference from the last call.
        GamePanel& panel = Sample();
        panel.Start(stage);
        panel.Show();
        return panel;
    }

    [[nodiscard]] static bool Playing(const ResourceHandle<cSoundResource>& sound) {
        return cSoundManager::Instance()->IsPlaying(sound);
    }

    StageInfo stage = [] {
        StageInfo info;
        info.name = "level_01";
        info.title = u"Shore";
        info.time = 120.0f;
        info.mana = 50.0f;
        return info;
    }();
    std::unique_ptr<Profile> profile;
    RecordingLogic logic;
    ProcessFolder m_user{"panel_test_user"};
};

TEST_F(GamePanelTest, StartAppliesTheUpgradeFactorsAndANoKeyLevelNeedsAHundredKeys) {
    struct Case {
        int32_t level;
        float factor; // the lists' entry at that level
        float time, mana;
    };
    // A factor of 0 means no upgrade and leaves 120 s and 50 mana. A factor of 1.5 multiplies the
    // time, 120 x 1.5 = 180, and divides the mana needed, 50 / 1.5 = 33.3. Level 4 is the last of
    // the five entries.
    for (const Case c : {Case{2, 0.0f, 120.0f, 50.0f}, Case{2, 1.5f, 180.0f, 50.0f / 1.5f},
                         Case{4, 1.5f, 180.0f, 50.0f / 1.5f}}) {
        GamePanel& panel = Sample();
        GameLogicConfig& config = *GameLogicConfig::Instance();
        config.time_upgrades.assign(5, 0.0f);
        config.mana_upgrades.assign(5, 0.0f);
        config.time_upgrades[static_cast<size_t>(c.level)] = c.factor;
        config.mana_upgrades[static_cast<size_t>(c.level)] = c.factor;
        profile->general_upgrades[1].bought = c.level;
        profile->general_upgrades[2].bought = c.level;
        profile->score = 700;
        profile->money = 33;
        panel.Start(stage);
        EXPECT_FLOAT_EQ(panel.level_time, c.time) << c.factor;
        EXPECT_FLOAT_EQ(panel.mana_need, c.mana) << c.factor;
        // The fixture leaves the board with no key cells, and such a level takes 100 as its goal.
        EXPECT_EQ(panel.keys_needed, 100);
        EXPECT_EQ(TextOf(panel.keys_left), u"0");
        EXPECT_EQ(TextOf(panel.keys_center), u"/");
        EXPECT_EQ(TextOf(panel.keys_right), u"100");
        EXPECT_EQ(TextOf(panel.score_text), u"700");
        EXPECT_EQ(TextOf(panel.coins_text), u"33");
        EXPECT_EQ(TextOf(panel.level_name_text), u"Shore");
        EXPECT_EQ(panel.medal_stage, -1);
        EXPECT_FALSE(panel.won || panel.lost);
    }
}

TEST_F(GamePanelTest, AnUpgradeLevelPastItsListCountsAsNoUpgradeAndIsLogged) {
    GamePanel& panel = Sample();
    GameLogicConfig::Instance()->time_upgrades = {0.0f, 0.0f, 2.0f};
    // The list has entries 0 to 2. Level 4 must not be read from it, so the time stays at 120 s;
    // the log is captured before Start, which does the lookup.
    profile->general_upgrades[1].bought = 4;
    StderrCapture capture;
    panel.Start(stage);
    EXPECT_FLOAT_EQ(panel.level_time, 120.0f);
    EXPECT_NE(capture.Text().find("time upgrade level 4 is beyond its list"), std::string::npos);
}

TEST_F(GamePanelTest, MedalStagesPassStrictlyAboveTheirBoundsOneStagePerUpdate) {
    GamePanel& panel = Playing();
    // At 12 s the bounds fall on whole seconds: a third is 4, a half 6, two thirds 8 and eleven
    // twelfths 11. A time exactly at a bound still keeps the better stage, as in the level
    // results, while 4.001 s already loses gold.
    panel.level_time = 12.0f;
    panel.Update(0.0f);
    ASSERT_EQ(panel.medal_stage, 0) << "gold from the first update";
    struct Step {
        float time; // user time before the update, which adds no time
        int32_t stage;
    };
    // 12 x the single-precision bounds: 4, 6, 8 and 11 are exactly at them.
    for (const Step s : {Step{4.0f, 0}, Step{4.001f, 1}, Step{6.0f, 1}, Step{6.001f, 2}, Step{8.0f, 2},
                         Step{8.001f, 3}, Step{11.0f, 3}, Step{11.001f, 4}}) {
        panel.user_time = s.time;
        panel.Update(0.0f);
        EXPECT_EQ(panel.medal_stage, s.stage) << s.time;
    }
    // The last stage, past 11 of 12 s, starts the alarm, but the level is lost only when the whole
    // time is used.
    EXPECT_TRUE(panel.alarm_started);
    EXPECT_TRUE(Playing(panel.time_ending_sound));
    EXPECT_FALSE(panel.lost);

    GamePanel& again = Playing();
    again.Update(0.0f);
    // 500 s overrun the 120 s level, so the user time is cut to 120 and the level is lost at once.
    // The medal stage moves by one per update, from 0 to 1 here, and takes three further updates
    // to reach 4.
    again.Update(500.0f);
    EXPECT_EQ(again.medal_stage, 1) << "a long frame passes one stage";
    EXPECT_TRUE(again.lost);
    EXPECT_FLOAT_EQ(again.user_time, again.level_time);
    EXPECT_FLOAT_EQ(again.clock_arrow->GetPosition(),
                    again.clock_arrow->GetDuration() * again.clock_arrow->GetRate());
    again.Update(0.0f);
    again.Update(0.0f);
    again.Update(0.0f);
    EXPECT_EQ(again.medal_stage, 4);
}

TEST_F(GamePanelTest, ScoreAndCoinTrophiesComeFromTheHighestThresholdCrossed) {
    GamePanel& panel = Playing();
    panel.AddScore(10, Vector3{});
    EXPECT_TRUE(panel.fly_bonuses.empty()) << "no text at the origin";
    panel.AddScore(10, Vector3{0.0f, 0.0f, 1.0f});
    EXPECT_EQ(panel.fly_bonuses.size(), 1u);
    // 20 points stand already, so this brings 1000020 and crosses two thresholds in one call. Only
    // the highest counts: the trophy goes to level 2 at once. The same amount again reaches
    // 2000020 and level 3.
    panel.AddScore(1000000, Vector3{});
    EXPECT_EQ(profile->trophy_levels[3], 2) << "across 500000 and 1000000";
    EXPECT_EQ(TextOf(panel.score_text), u"1000020");
    panel.AddScore(1000000, Vector3{});
    EXPECT_EQ(profile->trophy_levels[3], 3);

    // coins_total grows at the call, while coins counts what has arrived at the counter. So 400 +
    // 700 = 1100 brings trophy level 2 though coins stays 0, and 500 more make 1600 and level 3.
    profile->coins_total = 400;
    panel.AddCoins(Vector2{-1000.0f, 0.0f}, 700, 0.0f, false);
    EXPECT_EQ(profile->trophy_levels[7], 2) << "across 500 and 1000";
    EXPECT_EQ(panel.coins, 0) << "nothing flies";
    EXPECT_TRUE(panel.items->GetItems().empty());
    panel.AddCoins(Vector2{-1000.0f, 0.0f}, 500, 0.0f, false);
    EXPECT_EQ(profile->trophy_levels[7], 3) << "level 3 can still be granted";
    EXPECT_EQ(profile->coins_total, 1600);
}

TEST_F(GamePanelTest, FiveCoinsLeaveOneTwentiethOfASecondApartAndCountOnArrival) {
    GamePanel& panel = Playing();
    FramesUntilWorking(*panel.panel_form);
    panel.AddCoins(Vector2{500.0f, 400.0f}, 5, 0.5f, true);
    EXPECT_TRUE(Playing(panel.coin_start_sound));
    const auto& flying = panel.items->GetItems();
    ASSERT_EQ(flying.size(), 5u);
    // The first coin waits the given 0.5 s and each next one 0.05 s more, so the fifth leaves
    // after 0.7 s.
    for (size_t k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(flying[k]->delay, 0.5f + 0.05f * static_cast<float>(k));
        EXPECT_EQ(flying[k]->kind, GamePanel::kCoinArrival);
    }
    for (int i = 0; i < 80 && panel.coins < 5; ++i)
        Frame();
    EXPECT_EQ(panel.coins, 5);
    EXPECT_EQ(TextOf(panel.coins_text), u"5");
}

TEST_F(GamePanelTest, AScoredKeyFliesToTheCrystalAndTheLastKeyWins) {
    GamePanel& panel = Playing();
    // Set after Start, which has put in 100. The key counts when its flight ends, so
    // keys_collected and the win come some frames after UpdateKeys.
    panel.keys_needed = 1;
    panel.UpdateKeys(1, Vector2{500.0f, 300.0f});
    ASSERT_EQ(panel.items->GetItems().size(), 3u);
    for (int i = 0; i < 80 && !panel.won; ++i)
        Frame();
    EXPECT_EQ(panel.keys_collected, 1);
    EXPECT_TRUE(panel.won);
    EXPECT_EQ(TextOf(panel.keys_left), u"1");
    StderrCapture capture;
    panel.UpdateKeys(99, Vector2{500.0f, 300.0f});
    EXPECT_NE(capture.Text().find("no key colour 99"), std::string::npos);
}

TEST_F(GamePanelTest, TheSecondFillOfALevelGrantsTheManaTrophyAndAFullFlaskTakesNoMore) {
    GamePanel& panel = Playing();
    panel.mana_need = 10.0f;
    const int32_t before = panel.score;
    // 12 mana on a need of 10 is cut to 10 and counts as one fill worth 1500 points. The 5 that
    // follow meet a full flask and change nothing; only draining it makes a second fill possible.
    panel.AddMana(12.0f);
    EXPECT_EQ(panel.mana_fills, 1);
    EXPECT_FLOAT_EQ(panel.mana, 10.0f);
    EXPECT_EQ(panel.score, before + 1500);
    EXPECT_TRUE(Playing(panel.mana_sound));
    panel.AddMana(5.0f);
    EXPECT_EQ(panel.mana_fills, 1) << "already full";
    EXPECT_EQ(panel.score, before + 1500);
    EXPECT_EQ(profile->trophy_levels[9], 0);
    panel.DrainMana(10.0f);
    EXPECT_FLOAT_EQ(panel.mana, 0.0f);
    panel.AddMana(10.0f);
    EXPECT_EQ(panel.mana_fills, 2);
    EXPECT_EQ(profile->trophy_levels[9], 1);
}

TEST_F(GamePanelTest, TheFlaskFollowsTheManaAtTwelveFramesASecondAndWithoutManaNeedShowsNothing) {
    GamePanel& panel = Playing();
    ModelAnimation& fill = *panel.flask;
    const float span = fill.GetDuration() * fill.GetRate();
    ASSERT_GT(span, 0.0f);
    panel.mana = 25.0f;
    // One frame of 50 ms moves the fill by at most 12 x 0.05 = 0.6 of a model frame toward its
    // goal, here half the span for 25 of 50 mana. DrainMana(0) takes nothing; it moves the fill
    // and returns the mana the flask shows, not the mana held.
    Frame(50);
    const float shown = panel.DrainMana(0.0f);
    EXPECT_FLOAT_EQ(fill.GetPosition(), std::min(12.0f * 0.05f, 0.5f * span));
    EXPECT_FLOAT_EQ(shown, panel.mana_need * fill.GetPosition() / span);
    panel.RestartFlask();
    EXPECT_FLOAT_EQ(fill.GetPosition(), 0.0f) << "the flask shows empty at once";
    // The negative drain is not cut at mana_need, as AddMana's sum is, so 25 becomes 1000025. The
    // fill still moves by one frame's share only.
    panel.DrainMana(-1000000.0f);
    EXPECT_FLOAT_EQ(panel.mana, 1000025.0f) << "a negative drain adds, as the results screen expects";
    EXPECT_FLOAT_EQ(fill.GetPosition(), std::min(12.0f * 0.05f, span)) << "and fills from empty";
    // The shown mana is a share of mana_need; with none needed the result must be 0 and no totem
    // may wake.
    panel.mana_need = 0.0f;
    panel.mana = 3.0f;
    EXPECT_FLOAT_EQ(panel.DrainMana(0.0f), 0.0f);
    panel.UpdateTotems();
    EXPECT_EQ(panel.active_totems, 0);
}

// Chosen totems in slots 1 and 3 (spells 3 and 4).
TEST_F(GamePanelTest, TotemsWakeByFifthsOfTheFlaskAndEmptySlotsPayCoinsOfTheHighestOnly) {
    struct Case {
        int32_t coinsLevel;
        float fill; // of mana_need, reached in one step
        int32_t slots;
        int32_t coins; // paid by that step
    };
    // Slot n, counted from 1, wakes at n fifths. The highest slot woken in the step pays its
    // number times one less than the coins level: level 3 gives 3 x 2 = 6 at 0.6 and 5 x 2 = 10 at
    // 1.0, where paying all three empty slots would give 18. Levels 0 and 1 pay nothing.
    const Case cases[] = {{3, 0.19f, 0, 0}, {3, 0.2f, 1, 2}, {2, 0.2f, 1, 1}, {4, 0.2f, 1, 3},
                          {3, 1.0f, 5, 10}, {0, 1.0f, 5, 0}, {1, 1.0f, 5, 0}, {2, 1.0f, 5, 5},
                          {4, 1.0f, 5, 15}, {3, 0.6f, 3, 6}};
    for (const Case c : cases) {
        SCOPED_TRACE(testing::Message() << "coins level " << c.coinsLevel << ", fill " << c.fill);
        GamePanel& panel = Sample();
        profile->chosen_totems = {3, 4};
        profile->general_upgrades[0].bought = c.coinsLevel;
        profile->hint_flags[25] = true;
        panel.Start(stage);
        panel.Show();
        FramesUntilWorking(*panel.panel_form);
        for (size_t i = 0; i < GamePanel::kSlots; ++i)
            EXPECT_EQ(panel.totem_coins[i]->IsVisible(), c.coinsLevel >= 2 && i != 1 && i != 3) << i;
        const int32_t total = profile->coins_total;
        panel.mana = c.fill * panel.mana_need;
        panel.UpdateTotems();
        EXPECT_EQ(panel.active_totems, c.slots);
        EXPECT_EQ(profile->coins_total - total, c.coins);
        EXPECT_EQ(panel.items->GetItems().size(), static_cast<size_t>(c.coins));
        EXPECT_EQ(panel.totem_buttons[1]->IsVisible(), c.slots >= 2);
        EXPECT_EQ(panel.totem_buttons[3]->IsVisible(), c.slots >= 4);
        EXPECT_EQ(Playing(panel.totem_ready_sounds[0]), c.slots >= 2) << "slot 1 is the first chosen";
        EXPECT_EQ(Playing(panel.totem_ready_sounds[1]), c.slots >= 4) << "slot 3 the second";
        EXPECT_FALSE(Playing(panel.totem_ready_sounds[2]));
        EXPECT_EQ(panel.totem_effects.size(), static_cast<size_t>((c.slots >= 2) + (c.slots >= 4)));
        for (size_t i = 0; i < GamePanel::kSlots; ++i)
            if (i != 1 && i != 3) {
                EXPECT_EQ(panel.totem_coins[i]->IsVisible(),
                          c.coinsLevel >= 2 && static_cast<int32_t>(i) >= c.slots)
                    << i;
            }
    }
}

TEST_F(GamePanelTest, AReadyTotemShowsItsHintOnceAndClicksSelectItsSpell) {
    GamePanel& panel = Playing();
    profile->chosen_totems = {2, 1};
    // Started again because the totems were chosen after the first start. The slot belongs to the
    // spell and not to the order of choice: spells 2 and 1 take slots 0 and 2.
    panel.Start(stage);
    panel.Show();
    panel.mana = panel.mana_need;
    panel.UpdateTotems();
    // The first totem's hint 25 (mode 28, then 30) marks the hint as shown,
    // so the second totem asks for nothing.
    EXPECT_EQ(logic.modeRequests, (std::vector<int32_t>{kModeHint, kModeTotemHint})) << "hint 25";
    logic.modeRequests.clear();
    profile->hint_flags[25] = true;
    // An empty flask puts the totems to sleep, so filling it wakes them a second time; without
    // this step nothing would wake and the test would prove nothing.
    panel.mana = 0.0f;
    panel.UpdateTotems();
    panel.mana = panel.mana_need;
    panel.UpdateTotems();
    EXPECT_TRUE(logic.modeRequests.empty()) << "hint 25 shown before";
    GUIWindow& bomb = *panel.totem_buttons[0];
    GUIWindow& explosion = *panel.totem_buttons[2];
    logic.mode = kModeNone;
    // The test sets the property before the call because the handler reads it to tell selecting
    // from letting go.
    bomb.SetProperty("checked", "true");
    panel.OnTotemClicked(&bomb);
    EXPECT_EQ(panel.selected_spell, 2);
    explosion.SetProperty("checked", "true");
    panel.OnTotemClicked(&explosion);
    EXPECT_EQ(panel.selected_spell, 1);
    EXPECT_EQ(bomb.GetProperty("checked"), "false") << "one totem at a time";
    explosion.SetProperty("checked", "false");
    panel.OnTotemClicked(&explosion);
    EXPECT_EQ(panel.selected_spell, -1);
    explosion.SetProperty("checked", "true");
    panel.OnTotemClicked(&explosion);
    panel.DeselectTotem();
    EXPECT_EQ(panel.selected_spell, -1);
    EXPECT_EQ(panel.checked_totem, nullptr);
    EXPECT_EQ(explosion.GetProperty("checked"), "false");
    explosion.SetProperty("checked", "true");
    panel.OnTotemClicked(&explosion);
    // Where DeselectTotem only drops the choice, this counts the spell as cast, so the mana goes
    // with the selection.
    panel.UncheckTotems();
    EXPECT_FLOAT_EQ(panel.mana, 0.0f) << "the spell used the flask";

    logic.mode = kModeTotemHint;
    StderrCapture capture;
    bomb.SetProperty("checked", "true");
    panel.OnTotemClicked(&bomb);
    EXPECT_NE(capture.Text().find("No idle chip for the totem hint"), std::string::npos);
    EXPECT_EQ(panel.selected_spell, 2) << "the click selects as usual";
}

TEST_F(GamePanelTest, ComboPopUpsByChainLength) {
    struct Case {
        int32_t chain;
        size_t popUp;
        std::u16string text;
        std::u16string points;
        int32_t trophy;
    };
    // Chain 6 takes the second pop-up and 8 the third. The points are 200 a link, so 4 gives 800
    // and 15 gives 3000. The trophy goes by other bounds: in these rows 5, 10 and 15 are the
    // chains that bring a higher level, while 4 brings none.
    const Case cases[] = {
        {4, 0, u"Good combo x4", u"+800", 0},       {5, 0, u"Good combo x5", u"+1000", 1},
        {6, 1, u"Excellent combo x6", u"+1200", 1}, {8, 2, u"Perfect combo x8", u"+1600", 1},
        {10, 2, u"Perfect combo x10", u"+2000", 2}, {15, 2, u"Perfect combo x15", u"+3000", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chain);
        GamePanel& panel = Playing();
        panel.ShowCombo(c.chain);
        ASSERT_EQ(panel.combo_form, panel.combo_forms[c.popUp]);
        EXPECT_TRUE(panel.combo_form->IsVisible());
        EXPECT_EQ(TextOf(panel.combo_form->FindChild("combo")), c.text);
        EXPECT_EQ(TextOf(panel.combo_form->FindChild("combo_score")), c.points);
        EXPECT_TRUE(Playing(panel.combo_sounds[c.popUp]));
        EXPECT_EQ(profile->trophy_levels[2], c.trophy);
        // The grant opens the trophy room and puts it aside in the same call, because the pop-up
        // is showing; a chain without a trophy asks for no mode.
        const std::vector<int32_t> modes = c.trophy > 0
                                               ? std::vector<int32_t>{kModeTrophyRoom, kModeTrophyRoomAside}
                                               : std::vector<int32_t>{};
        EXPECT_EQ(logic.modeRequests, modes);
        logic.modeRequests.clear();
    }
}

TEST_F(GamePanelTest, TheSampleComboPopUpClosesItselfAndReleasesTheHeldTrophyRoom) {
    GamePanel& panel = Playing();
    panel.ShowCombo(5);
    for (int i = 0; i < 80 && panel.combo_form->GetTransition() != GameForm::kHidden; ++i)
        Frame();
    ASSERT_EQ(panel.combo_form->GetTransition(), GameForm::kHidden);
    // The pop-up only hides itself. It is the panel's next update that finds it hidden and asks
    // for the room put aside earlier.
    panel.Update(0.0f);
    EXPECT_EQ(logic.GetMode(), kModeTrophyRoomResumed);
}

TEST_F(GamePanelTest, GrantTrophyNamesTheMedalAndHoldsTheRoomOnlyBehindAShowingPopUp) {
    GamePanel& panel = Playing();
    panel.GrantTrophy("luck", 1);
    // The name joins the medal for levels 1 to 3, bronze, silver and gold, with the trophy's
    // index: luck is 5, scores 3, wins 6.
    EXPECT_EQ(cConfig::Instance()->GetProperty("trophy"), "bronze_5");
    EXPECT_EQ(logic.modeRequests, std::vector<int32_t>{kModeTrophyRoom});
    panel.GrantTrophy("luck", 1);
    panel.GrantTrophy("luck", 0);
    EXPECT_EQ(logic.modeRequests, std::vector<int32_t>{kModeTrophyRoom}) << "not higher: nothing";
    panel.GrantTrophy("scores", 3);
    EXPECT_EQ(cConfig::Instance()->GetProperty("trophy"), "gold_3");
    panel.GrantTrophy("wins", 2);
    EXPECT_EQ(cConfig::Instance()->GetProperty("trophy"), "silver_6");

    logic.modeRequests.clear();
    panel.ShowCombo(4);
    panel.GrantTrophy("levels", 1);
    EXPECT_EQ(logic.modeRequests, (std::vector<int32_t>{kModeTrophyRoom, kModeTrophyRoomAside}))
        << "the pop-up shows";
    panel.CloseCombo();
    for (int i = 0; i < 40 && panel.combo_form->GetTransition() != GameForm::kHidden; ++i)
        Frame();
    logic.modeRequests.clear();
    // Closing it again while hidden must not make it count as showing, or the next room would be
    // held back.
    panel.CloseCombo();
    panel.GrantTrophy("levels", 2);
    EXPECT_EQ(logic.modeRequests, std::vector<int32_t>{kModeTrophyRoom})
        << "a closed pop-up holds nothing back";
}

TEST_F(GamePanelTest, ClosingAPopUpThatNeverShowedHoldsNoLaterTrophyBack) {
    GamePanel& panel = Playing();
    panel.CloseCombo();
    panel.Update(0.0f);
    panel.GrantTrophy("wins", 1);
    EXPECT_EQ(logic.modeRequests, std::vector<int32_t>{kModeTrophyRoom});
    EXPECT_EQ(panel.combo_form->GetTransition(), GameForm::kHidden);
}

TEST_F(GamePanelTest, WithoutAFlowOrAProfileThePanelAsksNothing) {
    GamePanel& panel = Playing();
    panel.logic = nullptr;
    // The trophy is still written to the profile; only the request to the flow is left out.
    panel.GrantTrophy("wins", 1);
    EXPECT_EQ(profile->trophy_levels[6], 1);
    panel.ShowCombo(5);
    panel.CloseTotemHint();
    EXPECT_FALSE(panel.IsFinalStage());
    profile.reset();
    panel.GrantTrophy("wins", 2);
    panel.AddCoins(Vector2{0.0f, 0.0f}, 3, 0.0f, false);
    const uint32_t updates = panel.update_count;
    panel.Update(1.0f);
    EXPECT_EQ(panel.update_count, updates) << "no profile: no update";
    EXPECT_TRUE(logic.modeRequests.empty());
}

TEST_F(GamePanelTest, EscapeHeldDownOpensTheMenuOnceAndItsButtonsWork) {
    GamePanel& panel = Playing();
    FramesUntilWorking(*panel.panel_form);
    platform::headless::SetKey(1, true);
    Frame();
    panel.Update(0.05f);
    ASSERT_TRUE(panel.IsMenuOpen());
    FramesUntilWorking(*panel.game_menu);
    // The menu is closed while Escape is still down. The five updates that follow would open it
    // again if the panel looked at the key's state and not at a new press.
    panel.game_menu->Hide();
    Frame();
    ASSERT_FALSE(panel.IsMenuOpen());
    for (int i = 0; i < 5; ++i) {
        Frame();
        panel.Update(0.05f);
    }
    EXPECT_FALSE(panel.IsMenuOpen()) << "held, not pressed again";
    platform::headless::SetKey(1, false);
    Frame();

    Click(*panel.panel_form->FindChild("menu_button"));
    ASSERT_TRUE(panel.IsMenuOpen());
    FramesUntilWorking(*panel.game_menu);
    Click(*panel.game_menu->FindChild("help_button"));
    EXPECT_TRUE(panel.help_window->IsVisible());
    panel.help_window->Hide();
    Frame();
    Click(*panel.game_menu->FindChild("back_to_game"));
    Frame();
    EXPECT_FALSE(panel.IsMenuOpen());

    panel.ShowCombo(4);
    Click(*panel.panel_form->FindChild("menu_button"));
    FramesUntilWorking(*panel.game_menu);
    Click(*panel.game_menu->FindChild("exit_to_menu"));
    EXPECT_EQ(logic.modeRequests.back(), kModeExitToMenu);
    // Leaving also closes the combo pop-up. How far it has got depends on the frames spent since,
    // so both closing and hidden will do.
    EXPECT_TRUE(GameForm::kDisappear == panel.combo_form->GetTransition() ||
                GameForm::kHidden == panel.combo_form->GetTransition());
}

TEST_F(GamePanelTest, TheTotemTooltipStartsHiddenAndShowsTheSlotsText) {
    GamePanel& panel = Playing();
    EXPECT_FALSE(panel.hint_form->IsVisible()) << "no layout: hidden until a hint";
    ASSERT_NE(panel.hint_form->FindChild("icons_popup_text"), nullptr) << "moved into the tooltip";
    profile->chosen_totems = {0};
    panel.Start(stage);
    panel.Show();
    FramesUntilWorking(*panel.panel_form);
    GUIWindow& discard = *panel.totem_inactive[4];
    // The mouse is put on the middle of the icon's model. The tooltip may take some frames to
    // come, so the loop gives it up to 20 x 0.05 = 1 s.
    const Vector3 centre = discard.GetVisual().GetModel()->bounds.GetCenter();
    for (int i = 0; i < 20 && !panel.hint_form->IsVisible(); ++i) {
        MouseFrame(centre, false);
        panel.hints.Update(0.05f);
    }
    ASSERT_TRUE(panel.hint_form->IsVisible());
    EXPECT_EQ(panel.hint_form->FindChild("icons_popup_text")->GetProperty("text_id"), "icon_discard_popup");
}

TEST_F(GamePanelTest, ALayoutWithoutItsWindowsIsLoggedAndThePanelStillCounts) {
    StderrCapture capture;
    // The form holds a single window named back, so the lookups for the windows listed below fail.
    // Each leaves a gap that the later calls of the test have to bear.
    StartWith({{"gui/game_panel/game_panel.resource",
                Form("gui\\game_panel\\game_panel", "<models/><form><window name=\"back\"/></form>")}});
    GamePanel& panel = Made();
    const std::string log = capture.Text();
    for (const char* name : {"totem_0", "coin4", "crystal", "keys_left", "clock_arrow", "score", "sand_back",
                             "menu_button", "icons_popup_text"})
        EXPECT_NE(log.find("no window \"" + std::string(name) + "\""), std::string::npos) << name;
    EXPECT_NE(log.find("no layout \"gui\\windows\\combo_1\""), std::string::npos);
    EXPECT_NE(log.find("0 of the 5 windows \"level_2_N\""), std::string::npos);
    EXPECT_NE(log.find("no model \"chips\\chips_2\\i_coin\""), std::string::npos);
    panel.Start(stage);
    panel.Show();
    for (int i = 0; i < 5; ++i) {
        Frame();
        panel.Update(1.0f);
        panel.UpdateTotems();
    }
    panel.AddScore(100, Vector3{1.0f, 1.0f, 0.0f});
    panel.AddMana(100.0f);
    panel.UpdateTotems();
    panel.UpdateKeys(0, Vector2{});
    panel.ShowCombo(9);
    panel.SandBonus();
    panel.CloseCombo();
    // 100 points, 1500 for the filled flask and 1500 for the sand make 3100. ShowCombo(9) adds
    // nothing, since it only shows the points.
    EXPECT_EQ(panel.score, 1600 + 1500);
    EXPECT_EQ(panel.mana_fills, 1);
    EXPECT_EQ(panel.GetSandAnchor(), nullptr);
    EXPECT_EQ(panel.medal_stage, 0);
}

TEST_F(GamePanelTest, TheBoardHostForwardsReportsToThePanelAndReadsTheCurrentProfile) {
    GamePanel& panel = Playing();
    BoardHost& host = *GameBoardHost::Instance();
    host.AddScore(40, Vector3{});
    EXPECT_EQ(panel.score, 40);
    panel.mana_need = 10.0f;
    host.AddMana(4.0f);
    EXPECT_FLOAT_EQ(panel.mana, 4.0f);
    host.UpdateKeys(0, Vector2{300.0f, 300.0f});
    EXPECT_EQ(panel.items->GetItems().size(), 3u);
    panel.Update(0.0f);
    panel.Update(0.0f);
    EXPECT_EQ(host.GetPanelUpdateCount(), panel.update_count);
    EXPECT_EQ(host.GetPanelUpdateCount(), 2u);
    ASSERT_NE(host.GetSandAnchor(), nullptr);
    EXPECT_EQ(host.GetSandAnchor(), panel.GetSandAnchor());
    EXPECT_EQ(host.GetSandAnchor()->GetParent(), panel.panel_form->FindChild("sand_back"));
    host.SandBonus();
    EXPECT_EQ(panel.score, 40 + 1500);
    host.AddCoins(Vector2{-1000.0f, 0.0f}, 7, 0.0f, false);
    EXPECT_EQ(profile->coins_total, 7);

    profile->powerup_upgrades[1].bought = 3;
    profile->general_upgrades[4].bought = 2;
    // The host takes the level, 3, from the profile and the value from that entry of the list,
    // 2.5.
    GameLogicConfig::Instance()->upgrades[1] = {0.0f, 0.0f, 1.5f, 2.5f, 3.5f};
    EXPECT_EQ(host.GetPowerUpLevel(1), 3);
    EXPECT_EQ(host.GetGeneralUpgradeLevel(4), 2);
    EXPECT_FLOAT_EQ(host.GetUpgradeValue(1), 2.5f);
    // Indices outside the upgrades give level 0, the same answer as without a profile.
    for (const int32_t index : {-1, 5}) {
        EXPECT_EQ(host.GetPowerUpLevel(index), 0) << index;
        EXPECT_EQ(host.GetGeneralUpgradeLevel(index), 0) << index;
    }
    profile.reset();
    EXPECT_EQ(host.GetPowerUpLevel(1), 0) << "no profile";
    EXPECT_EQ(host.GetGeneralUpgradeLevel(4), 0);
    EXPECT_FLOAT_EQ(host.GetUpgradeValue(1), 0.0f);
}

TEST_F(GamePanelTest, TheBoardHostForwardsTheMoveCyclesCallsToThePanelAndTheProfile) {
    GamePanel& panel = Playing();
    BoardHost& host = *GameBoardHost::Instance();
    host.ShowCombo(5);
    ASSERT_NE(panel.combo_form, nullptr);
    EXPECT_TRUE(panel.combo_form->IsVisible());
    host.GrantTrophy("wins", 2);
    EXPECT_EQ(profile->trophy_levels[6], 2);

    panel.selected_spell = 3;
    panel.keys_needed = 7;
    panel.keys_collected = 4;
    EXPECT_EQ(host.GetSelectedSpell(), 3);
    EXPECT_EQ(host.GetKeysNeeded(), 7);
    EXPECT_EQ(host.GetKeysCollected(), 4);
    panel.mana = 5.0f;
    host.UncheckTotems();
    EXPECT_EQ(host.GetSelectedSpell(), -1);
    EXPECT_FLOAT_EQ(panel.mana, 0.0f) << "a chosen spell's mana goes";

    profile->totem_upgrades[2].bought = 3;
    EXPECT_EQ(host.GetTotemUpgradeLevel(2), 3);
    EXPECT_EQ(host.GetTotemUpgradeLevel(9), 0);
    EXPECT_FALSE(host.IsTestProfile());
    profile->is_test_profile = true;
    EXPECT_TRUE(host.IsTestProfile());
    // Sets the level outright and may lower it, from 2 to 0 here, while GrantTrophy takes only a
    // higher one. The indices run from 0 to 9, so -1 and 10 must neither write nor grow the list.
    host.SetTrophyLevel(6, 0);
    EXPECT_EQ(profile->trophy_levels[6], 0);
    host.SetTrophyLevel(-1, 3);
    host.SetTrophyLevel(10, 3);
    EXPECT_EQ(profile->trophy_levels.size(), 10u) << "an index past the trophies is ignored";

    profile.reset();
    EXPECT_FALSE(host.IsTestProfile()) << "no profile";
    EXPECT_EQ(host.GetTotemUpgradeLevel(2), 0);
    host.SetTrophyLevel(0, 1);
}

} // namespace
