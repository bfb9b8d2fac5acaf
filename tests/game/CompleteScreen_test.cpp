// The level results on the sample layout, driven as the game flow drives
// them: the figures set as properties, Show, then GUI frames and clicks.
#include "GameFlowTestSupport.h"
#include "TestProfileSupport.h"
#include "framework/ScreenTestSupport.h"
#include "framework/cUserData.h"
#include "game/GamePanel.h"
#include "game/profile/GameProfileCreator.h"
#include "game/profile/Profile.h"
#include "game/profile/ZorvatineTopScore.h"
#include "game/screens/CompleteScreen.h"
#include "sound/cSoundManager.h"
#include "support/ProcessFolder.h"
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// What the flow hands over for a won level with a new gold medal.
struct Figures {
    // All figures are strings because they travel as window properties. The times carry six
    // decimals, the form std::to_string gives a float. ShowWith({}) takes these defaults, and a
    // test changes just the fields it is about.
    std::string score = "1000";
    std::string userTime = "30.000000";
    std::string levelTime = "90.000000";
    std::string levelId = "0";
    std::string medal = "medal_gold";
    std::string coins = "40";
    std::string bonus = "true";
};

class ResultsTest : public screen_test::ScreenTest {
protected:
    // The order matters: the sample must be running before the profile is selected, and the screen
    // is made last, when the layout, the profile and the panel it works with are all there.
    void SetUp() override {
        ScreenTest::SetUp();
        StartSample();
        profile = SelectTestProfile(m_user.Path().string(), u"Tester");
        ASSERT_NE(profile, nullptr);
        panel = GamePanel::Instance();
        screen = new CompleteScreen;
    }

    // The panel as a won level leaves it: the level's points on top of the
    // profile's score.
    void Level(float levelTime, float userTime, float mana, float manaNeed, int32_t points = 1000) {
        // Builds on the profile's score at the time of the call, so a test that sets
        // profile->score has to do it first. With 20000 in the profile and the default points the
        // panel holds 21000.
        panel->level_time = levelTime;
        panel->user_time = userTime;
        panel->mana = mana;
        panel->mana_need = manaNeed;
        panel->score = profile->score + points;
        panel->coins = 7;
    }
    // The properties go in before Show, because Show itself settles the score, the coins and the
    // record from the figures; a property set later would miss that.
    void ShowWith(const Figures& figures) {
        screen->SetProperty("score", figures.score);
        screen->SetProperty("user_time", figures.userTime);
        screen->SetProperty("level_time", figures.levelTime);
        screen->SetProperty("level_id", figures.levelId);
        screen->SetProperty("medal", figures.medal);
        screen->SetProperty("coins", figures.coins);
        screen->SetProperty("bonus", figures.bonus);
        screen->MoveToFront(false);
        screen->Show();
    }
    // Frames until the reveal has ended (at most fifteen seconds).
    void RunToEnd() {
        // Both conditions are needed: the way back becomes visible only a frame after the last
        // step is reached when the reveal runs by itself.
        for (int i = 0; i < 300 && !(screen->GetStep() == CompleteScreen::kLastStep && Back().IsVisible());
             ++i)
            Frame();
        ASSERT_EQ(screen->GetStep(), CompleteScreen::kLastStep);
        ASSERT_TRUE(Back().IsVisible());
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    // The flask shows the panel's mana, as it does when a level ends.
    void FillFlask() {
        // A drain of 0 takes nothing and serves to read the amount shown. The flask fills over
        // several frames, so this belongs after Level, which sets the mana, and before ShowWith.
        float shown = 0.0f;
        for (int i = 0; i < 200 && shown < panel->mana - 0.01f; ++i) {
            Frame();
            shown = panel->DrainMana(0.0f);
        }
        ASSERT_NEAR(shown, panel->mana, 0.01f);
    }
    // A reveal that jumps past the wanted step ends the loop too, but then fails the check for the
    // exact step.
    void FramesUntilStep(int32_t step) {
        for (int i = 0; i < 300 && screen->GetStep() < step; ++i)
            Frame();
        ASSERT_EQ(screen->GetStep(), step);
    }
    // A missing window fails the test by its name and the screen itself stands in for it, so the
    // caller gets a valid reference and the test can run on.
    GUIWindow& Child(const std::string& name) const {
        GUIWindow* child = screen->FindChild(name);
        EXPECT_NE(child, nullptr) << name;
        return child != nullptr ? *child : *screen;
    }
    std::string Text(const std::string& name) const { return Child(name).GetProperty("text"); }
    // A time is spread over three windows numbered 0 to 2; their texts joined read like "01:15".
    std::string Time(const std::string& prefix) const {
        return Text(prefix + "0") + Text(prefix + "1") + Text(prefix + "2");
    }
    GUIWindow& Back() const { return Child("back_to_game"); }
    // The game forgets the playbacks that ended once a frame, after the GUI.
    static bool Playing(const char* sound) {
        cSoundManager::Instance()->Update();
        return cSoundManager::Instance()->IsPlaying(ResourceHandle<cSoundResource>(sound));
    }
    // The profile as its file holds it.
    ProfileProgress Saved() const {
        // Reads the file into a profile of its own, so the tests compare what was written and not
        // what the running profile has in memory. The cast keeps just the progress part in the
        // returned copy.
        Profile saved;
        saved.base_folder = m_user.Path().string();
        saved.name = u"Tester";
        EXPECT_TRUE(saved.Load());
        return static_cast<const ProfileProgress&>(saved);
    }

    Profile* profile = nullptr;
    GamePanel* panel = nullptr;
    CompleteScreen* screen = nullptr; // a window of the tree

private:
    // Members are destroyed after TearDown, so the folder object is still there while the engine
    // and its profile are taken down.
    ProcessFolder m_user{"results_user"};
};

// The expected bonuses follow from the four inputs: 5000 times the share of the level time left,
// and 5000 times the share of the needed mana collected, each cut to a whole number. With 15 of 60
// seconds used, 5000 * 45 / 60 gives 3750.
struct BonusCase {
    const char* what;
    float levelTime, userTime, mana, manaNeed;
    int32_t timeBonus, manaBonus;
};

TEST_F(ResultsTest, ShowAddsEachTruncatedBonusToTheScoreAndSavesIt) {
    const BonusCase cases[] = {
        {"the full time left and a full flask", 90.0f, 0.0f, 100.0f, 100.0f, 5000, 5000},
        {"ended at the level time, no mana", 90.0f, 90.0f, 0.0f, 100.0f, 0, 0},
        {"each bonus cut on its own: 3333.3 and 1666.7", 90.0f, 30.0f, 1.0f, 3.0f, 3333, 1666},
        {"a level without a time", 0.0f, 0.0f, 50.0f, 100.0f, 0, 2500},
        {"a level without a mana need", 60.0f, 15.0f, 0.0f, 0.0f, 3750, 0},
    };
    for (const BonusCase& each : cases) {
        SCOPED_TRACE(each.what);
        // Set anew for each case, since Show has written the last case's total into the profile
        // and Level adds its points to whatever is there.
        profile->score = 20000;
        Level(each.levelTime, each.userTime, each.mana, each.manaNeed);
        ShowWith({});
        // The 20000 of the profile and the level's 1000 points, plus the bonuses. In the third
        // case that makes 21000 + 3333 + 1666 = 25999; cutting the sum instead of each bonus would
        // give 26000.
        const int32_t settled = 21000 + each.timeBonus + each.manaBonus;
        // No frame has run since ShowWith, so this holds only if Show settles the score at once
        // and doesn't leave it to the reveal.
        EXPECT_EQ(panel->score, settled);
        EXPECT_EQ(profile->score, settled);
        EXPECT_EQ(Saved().score, settled) << "saved as the screen shows";
        RunToEnd();
        EXPECT_EQ(Text("time_bonus"), std::to_string(each.timeBonus));
        EXPECT_EQ(Text("mana_bonus"), std::to_string(each.manaBonus));
        EXPECT_EQ(panel->score, settled) << "the reveal adds nothing";
        Click(Back());
        EXPECT_TRUE(IsLeaving(*screen));
        // Lets the screen finish closing, so that the next case shows it from the hidden state.
        for (int i = 0; i < 10 && screen->IsVisible(); ++i)
            Frame();
    }
}

// Two sums are kept apart here. The money grows by the panel's 7 coins and the bonus coins, 7 + 40
// = 47, while the coins total counts the bonus coins alone, with 1 as the least it grows by.
TEST_F(ResultsTest, BonusCoinsRaiseTheCoinsTotalAndTheMoney) {
    struct CoinCase {
        const char* coins;
        int32_t total, money;
    };
    // The panel collected 7 coins during the level.
    const CoinCase cases[] = {{"0", 1, 7}, {"40", 40, 47}};
    for (const CoinCase& each : cases) {
        SCOPED_TRACE(each.coins);
        // Both start from 0 in each case, so the expected values are what one level adds.
        profile->coins_total = 0;
        profile->money = 0;
        Level(90.0f, 45.0f, 0.0f, 100.0f);
        Figures figures;
        figures.coins = each.coins;
        ShowWith(figures);
        EXPECT_EQ(profile->coins_total, each.total) << "a level without bonus coins still counts one";
        EXPECT_EQ(profile->money, each.money);
        EXPECT_EQ(Saved().money, each.money);
        RunToEnd();
        EXPECT_EQ(Text("bonus_coins"), each.coins);
        Click(Back());
        for (int i = 0; i < 10 && screen->IsVisible(); ++i)
            Frame();
    }
}

// The medal window follows the medal's name alone, so a bronze without a bonus is still visible.
// The bonus text needs both a medal and "true"; with either missing it is the one for no new
// medal.
TEST_F(ResultsTest, TheMedalShowsWithItsBonusTextOnlyWhenNewlyWon) {
    struct MedalCase {
        const char* medal;
        const char* bonus;
        const char* textId;
        const char* text;
    };
    const MedalCase cases[] = {
        {"medal_silver", "true", "silver_bonus", "Silver medal! Bonus coins for you."},
        {"medal_gold", "true", "gold_bonus", "Gold medal! Bonus coins for you."},
        {"medal_bronze", "false", "no_bonus", "No new medal this time."},
        {"", "true", "no_bonus", "No new medal this time."},
    };
    for (const MedalCase& each : cases) {
        SCOPED_TRACE(each.textId);
        Level(90.0f, 45.0f, 0.0f, 100.0f);
        Figures figures;
        figures.medal = each.medal;
        figures.bonus = each.bonus;
        // The screen is shown again without having been closed, so Show also has to hide the medal
        // of the case before: silver must be gone when gold appears.
        ShowWith(figures);
        EXPECT_EQ(Child("medal_bonus_text").GetProperty("text_id"), each.textId);
        EXPECT_EQ(Text("medal_bonus_text"), each.text);
        for (const char* name : {"medal_bronze", "medal_silver", "medal_gold"})
            EXPECT_EQ(Child(name).IsVisible(), std::string(name) == each.medal) << name;
    }
}

TEST_F(ResultsTest, TheStageRecordIsUpdatedBeforeItIsShown) {
    ZorvatineTopScore& table = *ZorvatineTopScore::GetCurrent();
    struct RecordCase {
        const char* what;
        int32_t bestScore;
        float bestTime;
        const char* scoreShown;
        const char* scoreHolder;
        const char* timeShown;
        const char* timeHolder;
    };
    // The player scores 1000 in 75.9 s.
    const RecordCase cases[] = {
        {"both beaten", 500, 100.0f, "1000", "Tester", "01:15", "Tester"},
        {"neither beaten", 2000, 60.0f, "2000", "expert", "01:00", "expert"},
    };
    for (const RecordCase& each : cases) {
        SCOPED_TRACE(each.what);
        // The fields are the best time and its holder, then the best score and its holder. A
        // smaller time beats the record, a higher score does, and the two are judged apart from
        // each other.
        table.stage_records[2003] = StageRecord{each.bestTime, u"expert", each.bestScore, u"expert"};
        Level(90.0f, 75.9f, 0.0f, 100.0f);
        Figures figures;
        figures.userTime = "75.900000";
        figures.levelId = "2003";
        ShowWith(figures);
        EXPECT_EQ(Text("level_score"), "1000");
        // These windows show the time the player used and not the level's limit: 75.9 s is cut to
        // 75, giving 01:15, where the limit of 90 s would read 01:30.
        EXPECT_EQ(Time("level_time_"), "01:15");
        EXPECT_EQ(Time("user_time_"), "--:--") << "left as the layout has it";
        EXPECT_EQ(Text("best_score"), each.scoreShown);
        EXPECT_EQ(Text("best_score_user"), each.scoreHolder);
        EXPECT_EQ(Time("best_time_"), each.timeShown);
        EXPECT_EQ(Text("best_time_user"), each.timeHolder);
    }
}

// Frame by frame at 50 ms: the rows one after the other, the clock running
// out in about a second while the time bonus counts up, the flask draining
// while the mana bonus counts up, and the coins held at 0 for half a second.
TEST_F(ResultsTest, TheRevealCountsEachBonusUpInTurn) {
    // These inputs give a time bonus of 5000 * 60 / 90 = 3333 and a mana bonus of 5000 * 60 / 120
    // = 2500, the end values checked below.
    Level(90.0f, 30.0f, 60.0f, 120.0f);
    // Without this the flask would still be filling when the reveal starts to drain it.
    FillFlask();
    ShowWith({});
    EXPECT_TRUE(screen->IsVisible());
    EXPECT_EQ(Text("time_bonus"), "0");
    EXPECT_FALSE(Back().IsVisible());
    std::map<int32_t, int> frames;
    std::vector<int> timeShown, manaShown, coinsShown;
    int countedWithSound = 0;
    for (int i = 0; i < 300 && screen->GetStep() != CompleteScreen::kLastStep; ++i) {
        const int32_t before = screen->GetStep();
        Frame();
        // A frame is counted under the step it began in, also when that step ended during it.
        ++frames[before];
        // The time and mana texts are sampled only in frames that begin and end in the same step,
        // so a frame that enters or leaves the step doesn't blur the count.
        if (before == 2 && screen->GetStep() == 2) {
            timeShown.push_back(std::stoi(Text("time_bonus")));
            if (Playing("audio\\game\\score_count")) ++countedWithSound;
        }
        if (before == 3 && screen->GetStep() == 3) manaShown.push_back(std::stoi(Text("mana_bonus")));
        // Here the frame that leaves the step counts too, so that the final 40 is among the
        // samples.
        if (before == 6) coinsShown.push_back(std::stoi(Text("bonus_coins")));
    }
    ASSERT_EQ(screen->GetStep(), CompleteScreen::kLastStep);
    for (int32_t step = 0; step < CompleteScreen::kLastStep; ++step)
        EXPECT_GT(frames[step], 0) << "step " << step;
    // At 50 ms a frame the 0.3 s row takes 6 frames and a second of counting 20; the tolerance of
    // 3 allows for the frames at either end.
    EXPECT_NEAR(frames[2] - 6, 20, 3) << "a second of counting after the 0.3 s row";
    EXPECT_GE(countedWithSound, 18) << "the count sound loops while the time counts";
    EXPECT_FALSE(Playing("audio\\game\\score_count"));
    // The panel's clock runs from the 30 seconds used up to the level's 90, as though the time
    // left were being spent.
    EXPECT_EQ(panel->user_time, 90.0f);
    EXPECT_TRUE(std::is_sorted(timeShown.begin(), timeShown.end()));
    ASSERT_FALSE(manaShown.empty());
    EXPECT_TRUE(std::is_sorted(manaShown.begin(), manaShown.end()));
    // The first sample must lie below the full bonus, otherwise the text would have jumped to its
    // end value and the sorted check would pass all the same.
    EXPECT_LT(manaShown.front(), 2500);
    EXPECT_EQ(Text("mana_bonus"), "2500");
    EXPECT_EQ(Text("time_bonus"), "3333");
    EXPECT_LE(panel->DrainMana(0.0f), 0.0001f) << "the flask was drained";
    ASSERT_GE(coinsShown.size(), 40u) << "two seconds of coins";
    // Half a second is ten frames; checking nine leaves one frame of play at the moment the coins
    // start to count.
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(coinsShown[i], 0) << "frame " << i;
    EXPECT_TRUE(std::is_sorted(coinsShown.begin(), coinsShown.end()));
    EXPECT_EQ(coinsShown.back(), 40);
    Frame();
    EXPECT_TRUE(Back().IsVisible());
}

// With nothing in the flask there is no drained share to measure progress by. The text must read 0
// in each frame of the step, and the step must still end by itself within two seconds.
TEST_F(ResultsTest, WithNoManaCollectedTheManaCountShowsZero) {
    Level(90.0f, 30.0f, 0.0f, 120.0f);
    ShowWith({});
    FramesUntilStep(3);
    for (int i = 0; i < 40 && screen->GetStep() == 3; ++i) {
        Frame();
        EXPECT_EQ(Text("mana_bonus"), "0");
    }
    EXPECT_GT(screen->GetStep(), 3);
}

TEST_F(ResultsTest, AClickWhileTheTimeCountsShowsTheEndAtOnce) {
    Level(90.0f, 30.0f, 60.0f, 120.0f);
    ShowWith({});
    FramesUntilStep(2);
    // Ten frames go past the 0.3 s row, which takes six, so the click lands in the middle of the
    // counting with its sound playing.
    Frames(10);
    ASSERT_EQ(screen->GetStep(), 2);
    ASSERT_TRUE(Playing("audio\\game\\score_count"));
    // Kept to show that the skip only changes what is displayed: Show has already added both
    // bonuses, and adding them again would raise this value.
    const int32_t settled = panel->score;
    MouseFrame({100.0f, 100.0f, 0.0f}, true);
    EXPECT_EQ(screen->GetStep(), CompleteScreen::kLastStep);
    EXPECT_EQ(Text("time_bonus"), "3333");
    EXPECT_EQ(Text("mana_bonus"), "2500");
    EXPECT_EQ(Text("bonus_coins"), "40");
    EXPECT_TRUE(Back().IsVisible());
    EXPECT_FALSE(Playing("audio\\game\\score_count"));
    // The button is released before the way back is clicked, so that click begins with a press of
    // its own.
    MouseFrame({100.0f, 100.0f, 0.0f}, false);
    Frames(5);
    EXPECT_EQ(panel->user_time, 90.0f) << "the clock ran out within a few frames";
    EXPECT_EQ(panel->score, settled);
    Click(Back());
    EXPECT_TRUE(IsLeaving(*screen));
}

// Unlike a skipped reveal with 30 seconds used, where the clock ends at 90, a used time of 0 must
// not be run up to the level time. The bonus is the full 5000, as the whole time was left.
TEST_F(ResultsTest, AUsedTimeOfZeroStaysZeroAfterASkip) {
    Level(90.0f, 0.0f, 0.0f, 120.0f);
    ShowWith({});
    MouseFrame({100.0f, 100.0f, 0.0f}, true);
    MouseFrame({100.0f, 100.0f, 0.0f}, false);
    Frames(5);
    EXPECT_EQ(screen->GetStep(), CompleteScreen::kLastStep);
    EXPECT_EQ(panel->user_time, 0.0f);
    EXPECT_EQ(Text("time_bonus"), "5000");
}

// One screen object serves level after level, so the button made visible by the first reveal must
// be hidden again by the second Show.
TEST_F(ResultsTest, TheWayBackHidesAgainForTheNextLevel) {
    Level(90.0f, 30.0f, 0.0f, 120.0f);
    ShowWith({});
    RunToEnd();
    Click(Back());
    for (int i = 0; i < 10 && screen->IsVisible(); ++i)
        Frame();
    ASSERT_FALSE(screen->IsVisible());
    Level(90.0f, 30.0f, 0.0f, 120.0f);
    ShowWith({});
    EXPECT_FALSE(Back().IsVisible()) << "a click on it would leave with the count sound looping";
    FramesUntilStep(2);
    EXPECT_FALSE(Back().IsVisible());
}

// Every window and step the screen reads, and every text the layout names,
// in both languages; the reveal ends by itself, so no state loops and no
// "working" keeps the screen from waiting for its way back.
class ResultsSampleTest : public screen_test::ScreenTest {};

TEST_F(ResultsSampleTest, TheLayoutHoldsEveryWindowStepAndTextInBothLanguages) {
    for (const char* language : {"en", "ru"}) {
        SCOPED_TRACE(language);
        StartSample(language);
        // The screen is not deleted here; as a window of the tree it belongs to the engine that
        // StartSample set up.
        auto* screen = new CompleteScreen;
        std::vector<std::string> names = {"medal_bronze",   "medal_silver",     "medal_gold",
                                          "level_score",    "time_bonus",       "mana_bonus",
                                          "bonus_coins",    "best_score",       "best_score_user",
                                          "best_time_user", "medal_bonus_text", "back_to_game"};
        for (const char* row : {"user_time_", "level_time_", "best_time_"})
            for (int i = 0; i < 3; ++i)
                names.push_back(row + std::to_string(i));
        for (const std::string& name : names)
            EXPECT_NE(screen->FindChild(name), nullptr) << name;
        std::map<std::string, int> states;
        // This list grows while it is walked, which visits the whole window tree without
        // recursion.
        std::vector<GUIWindow*> windows(screen->GetChildren().begin(), screen->GetChildren().end());
        // The loop goes by index and copies each pointer out first, because the insert below may
        // move the vector's storage and would invalidate iterators and references into it.
        for (size_t i = 0; i < windows.size(); ++i) {
            GUIWindow* window = windows[i];
            windows.insert(windows.end(), window->GetChildren().begin(), window->GetChildren().end());
            if (const std::string id = window->GetProperty("text_id"); !id.empty()) {
                EXPECT_FALSE(GUISystem::Instance()->GetTextTable()->GetText(id).empty()) << id;
            }
            if (const ModelInstance* model = window->GetVisual().GetModel(); model != nullptr)
                for (const auto& [name, sequence] : model->animation.GetSequences()) {
                    // Counts how many windows have a state of this name; the checks after the walk
                    // need at least one for each step of the reveal.
                    ++states[name];
                    EXPECT_FALSE(sequence.loop) << window->GetName() << " " << name;
                }
        }
        for (int n = 1; n <= 8; ++n)
            EXPECT_GT(states["appear_" + std::to_string(n)], 0) << n;
        EXPECT_GT(states["complete"], 0);
        // Asked with count, since operator[] would add the missing name to the map.
        EXPECT_EQ(states.count("working"), 0u);
        // The screen puts these ids on the medal text itself, so the walk over the layout's own
        // text ids can't be relied on to meet them.
        for (const char* id : {"gold_bonus", "silver_bonus", "bronze_bonus", "no_bonus"})
            EXPECT_FALSE(GUISystem::Instance()->GetTextTable()->GetText(id).empty()) << id;
        for (const char* sound :
             {"audio\\game\\score_count", "audio\\game\\score_show", "audio\\game\\medal_complete"})
            EXPECT_TRUE(ResourceHandle<cSoundResource>(sound)) << sound;
    }
}

// Without its layout the screen logs the missing windows, settles the level
// and runs its steps all the same.
class BareResultsTest : public screen_test::ScreenTest {};

// The panel gets only times and a score, so the result is easy to follow: half of the 90 seconds
// is left, 5000 * 45 / 90 = 2500, and with the 100 points that makes 2600. The money is the 5
// bonus coins alone.
TEST_F(BareResultsTest, WithoutTheLayoutTheLevelIsStillSettled) {
    StartWith({});
    Profile ann;
    ProcessFolder user{"bare_results_user"};
    ann.base_folder = user.Path().string();
    ann.SetName(u"Ann");
    ann.LoadOrCreate();
    GamePanel& panel = *GamePanel::Instance();
    panel.level_time = 90.0f;
    panel.user_time = 45.0f;
    panel.score = 100;
    auto* screen = new CompleteScreen;
    screen->SetProperty("coins", "5");
    screen->Show();
    for (int i = 0; i < 200 && screen->GetStep() != CompleteScreen::kLastStep; ++i)
        Frame();
    EXPECT_EQ(screen->GetStep(), CompleteScreen::kLastStep);
    EXPECT_EQ(ann.score, 2600);
    EXPECT_EQ(ann.money, 5);
    // The profile is a local of this test and is gone before TearDown runs, so the screen is
    // removed while the profile still exists.
    delete screen;
}

// The last stage of the game grants "complete" at the lowest medal of the
// profile's stages, none when a stage was won without one.
class ResultsFlowTest : public flow_test::GameFlowTest {};

// The seeded medals cover the other stages and the flow itself adds gold for the stage played. In
// the second case 3, 1, 2 and the new 3 give a lowest medal of 1; a single 0 among them means no
// trophy.
TEST_F(ResultsFlowTest, TheLastStageGrantsCompleteAtTheLowestMedal) {
    struct FinalCase {
        const char* what;
        std::map<int32_t, int32_t> medals;
        int32_t stage;
        int32_t trophy;
    };
    // The stage is won with gold (20 s of 90).
    const FinalCase cases[] = {
        {"gold everywhere", {{0, 3}, {1, 3}, {1000, 3}}, 1, 3},
        {"one bronze", {{0, 3}, {1, 1}, {1000, 2}}, 1, 1},
        {"a stage without a medal", {{0, 0}, {1, 3}, {1000, 3}}, 1, 0},
        {"not the last stage", {{0, 3}, {1, 3}, {1000, 3}}, 0, 0},
    };
    for (const FinalCase& each : cases) {
        SCOPED_TRACE(each.what);
        Profile& ann = Start({flow_test::MakeLocation(0, 2), flow_test::MakeLocation(1, 2)}, true);
        ann.location_intro_done = true;
        ann.medals = each.medals;
        logic->OnEnter();
        logic->SelectLocation(1);
        // Stage 1 of location 1 is the last of the game. The case with stage 0 has gold everywhere
        // and still expects 0, so the medals alone don't grant the trophy.
        logic->SelectStage(each.stage);
        GamePanel& panel = *GamePanel::Instance();
        panel.logic = logic.get();
        // The times must be on the panel before the mode changes, as the medal is worked out from
        // them: 20 of 90 seconds earns gold.
        panel.level_time = 90.0f;
        panel.user_time = 20.0f;
        logic->SetMode(kModeLevelResults);
        logic->SetMode(kModeResultsScreen);
        EXPECT_EQ(ann.trophy_levels[8], each.trophy);
        // Each case starts its own game, so the flow and the profile of this one are taken down
        // first.
        TearDown();
    }
}

// The flow shows the results of a won stage; the player waits for the way
// back and clicks it, and the flow moves on to the level's end.
TEST_F(ResultsFlowTest, TheWayBackLeadsTheFlowOnToTheLevelsEnd) {
    Profile& ann = Start({flow_test::MakeLocation(0, 2)}, true);
    ann.location_intro_done = true;
    logic->OnEnter();
    logic->SelectStage(0);
    GamePanel& panel = *GamePanel::Instance();
    panel.logic = logic.get();
    panel.level_time = 90.0f;
    panel.user_time = 20.0f;
    panel.score = 700;
    logic->SetMode(kModeLevelResults);
    logic->SetMode(kModeResultsScreen);
    CompleteScreen& results = *logic->GetCompleteScreen();
    GUIWindow* back = results.FindChild("back_to_game");
    ASSERT_NE(back, nullptr);
    // Step drives the flow along with the GUI, where Frame in the screen tests runs the GUI alone,
    // so a flow that moved on by itself would be noticed.
    for (int i = 0; i < 300 && !back->IsVisible(); ++i)
        Step();
    ASSERT_TRUE(back->IsVisible());
    // The whole reveal has run by now and the flow must still be waiting; only the click below may
    // move it on.
    EXPECT_EQ(logic->mode, kModeResultsScreen);
    Click(*back);
    Steps(2);
    EXPECT_FALSE(results.IsVisible());
    EXPECT_EQ(logic->mode, kModeLevelEnd);
    // The bonus is 5000 * 70 / 90 = 3888.9, cut to 3888. No mana was collected, so nothing else is
    // added to the 700 points.
    EXPECT_EQ(ann.score, 700 + 3888) << "70 s of 90 left";
    EXPECT_EQ(ann.medals[0], 3);
    EXPECT_EQ(results.GetProperty("bonus"), "true") << "kept for the stage map's medal";
}

} // namespace
