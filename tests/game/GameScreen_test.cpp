// The play screen on the sample's first level, driven by the real game flow
// over a fake stage map: the board's calls are watched through a spy driver.
#include "GameFlowTestSupport.h"
#include "board/CellManager.h"
#include "board/ChipManager.h"
#include "board/LinkManager.h"
#include "board/MoveLineManager.h"
#include "board/Selector.h"
#include "framework/GameOptions.h"
#include "framework/MessageBoxes.h"
#include "game/GameBoardHost.h"
#include "game/screens/BoardDriver.h"
#include "gui/GUIStatic.h"
#include "render/particle/ParticleSystem.h"
#include "sound/cSoundManager.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>

namespace {

using namespace flow_test;
namespace headless = platform::headless;

// Records each board call by name, then makes it.
class SpyBoard : public BoardDriver {
public:
    // The list is kept by reference, so whoever passes it in must keep it alive for as long as
    // this driver exists.
    explicit SpyBoard(Calls& calls) : m_calls(calls) {}

    // Here and in the overrides below the name goes into the list before the real work starts. The
    // list therefore follows the order in which calls begin, and a call whose real work goes wrong
    // has still left its name.
    void SetupChips(const BoardStage& stage, size_t count) override {
        Note("SetupChips");
        BoardDriver::SetupChips(stage, count);
    }
    void BuildCells(const std::vector<LevelCellRecord>& cells, const BoardStage& stage) override {
        Note("BuildCells");
        BoardDriver::BuildCells(cells, stage);
    }
    void BuildConnections(const std::vector<LevelConnectionRecord>& connections) override {
        Note("BuildConnections");
        BoardDriver::BuildConnections(connections);
    }
    void BuildMoveLines(const std::vector<LevelCellList>& lines) override {
        Note("BuildMoveLines");
        BoardDriver::BuildMoveLines(lines);
    }
    void BuildLinks(const std::vector<LevelCellList>& links) override {
        Note("BuildLinks");
        BoardDriver::BuildLinks(links);
    }
    void LinkNeighbours() override {
        Note("LinkNeighbours");
        BoardDriver::LinkNeighbours();
    }
    void ClearExplosions() override {
        Note("ClearExplosions");
        BoardDriver::ClearExplosions();
    }
    void ResetSelector() override {
        Note("ResetSelector");
        BoardDriver::ResetSelector();
    }
    void StartPanel(const StageInfo& stage) override {
        Note("StartPanel");
        BoardDriver::StartPanel(stage);
    }
    void ResetSand() override {
        Note("ResetSand");
        BoardDriver::ResetSand();
    }
    void UpdateRefill() override {
        Note("UpdateRefill");
        BoardDriver::UpdateRefill();
    }
    void UpdateParticles(float dt) override {
        Note("UpdateParticles");
        BoardDriver::UpdateParticles(dt);
    }
    void UpdatePanel(float dt) override {
        Note("UpdatePanel");
        BoardDriver::UpdatePanel(dt);
    }
    void UpdateCellFlags() override {
        Note("UpdateCellFlags");
        BoardDriver::UpdateCellFlags();
    }
    void UpdateChips() override {
        Note("UpdateChips");
        BoardDriver::UpdateChips();
    }
    void UpdateSelector() override {
        Note("UpdateSelector");
        BoardDriver::UpdateSelector();
    }
    void UpdateTotems() override {
        Note("UpdateTotems");
        BoardDriver::UpdateTotems();
    }
    void UpdateExplosions() override {
        Note("UpdateExplosions");
        BoardDriver::UpdateExplosions();
    }
    void UpdateLightnings() override {
        Note("UpdateLightnings");
        BoardDriver::UpdateLightnings();
    }
    void UpdateSand(float dt) override {
        Note("UpdateSand");
        BoardDriver::UpdateSand(dt);
    }
    void RenderLightnings() override {
        Note("RenderLightnings");
        BoardDriver::RenderLightnings();
    }
    void RenderSand() override {
        Note("RenderSand");
        BoardDriver::RenderSand();
    }
    void RenderParticles() override {
        Note("RenderParticles");
        BoardDriver::RenderParticles();
    }
    void RenderChips() override {
        Note("RenderChips");
        BoardDriver::RenderChips();
    }
    void RenderHintChips() override {
        Note("RenderHintChips");
        BoardDriver::RenderHintChips();
    }
    void RenderSelection() override {
        Note("RenderSelection");
        BoardDriver::RenderSelection();
    }
    void RenderExplosions() override {
        Note("RenderExplosions");
        BoardDriver::RenderExplosions();
    }

private:
    // The names are compared as text with the expected lists, so renaming a driver method means
    // changing its literal here and in the tests' lists.
    void Note(const char* call) { m_calls.emplace_back(call); }
    Calls& m_calls;
};

// The screen takes ownership of the spy driver, while the list it writes to stays with the test.
// That lets a test read the calls without reaching into the screen.
class SpyScreen : public GameScreen {
public:
    SpyScreen(GameLogic* flow, Calls& calls) : GameScreen(flow, std::make_unique<SpyBoard>(calls)) {}
};

// Keeps two records apart: the flow's calls go to the base class, the board's calls to a second
// list handed on to the screen's driver.
class PlayLogic : public TestLogic {
public:
    PlayLogic(Calls& calls, Calls& board) : TestLogic(calls), m_board(board) {}

protected:
    // This is the hook that brings the spy in: the flow asks here for its play screen and works
    // with the result as with a plain GameScreen.
    GameScreen* MakeGameScreen() override { return new SpyScreen(this, m_board); }

private:
    Calls& m_board;
};

// The updates of one undisturbed frame of play, compared as an exact sequence. UpdatePanel must
// stay second, because a test below removes the entry at index 1 to get the frame without it.
const Calls kPlayFrame = {"UpdateParticles",  "UpdatePanel",      "UpdateCellFlags",
                          "UpdateChips",      "UpdateSelector",   "UpdateTotems",
                          "UpdateExplosions", "UpdateLightnings", "UpdateSand"};

// The sample's first stage: its level has two key chips, a stone and a path picture.
StageInfo SampleStage() {
    StageInfo stage;
    stage.name = "level_01";
    stage.back = "shore";
    stage.text_id = "STAGE_01";
    stage.time = 30.0f;
    stage.mana = 40.0f;
    stage.music = "shore";
    stage.coins_0 = 5;
    stage.coins_1 = 10;
    stage.coins_2 = 20;
    stage.coins_3 = 40;
    return stage;
}

// Has the signature the resource manager expects of a type's factory, and is registered by pointer
// in the fixture below.
cResource* CreateLevel(const std::string& name, const ResourceDataSource& source) {
    return new LevelResource(name, source);
}

class GameScreenTest : public GameFlowTest {
protected:
    void RegisterResourceTypes() override {
        // The first call ties the type name to the factory, the second ties the file extension to
        // that type. Without both the manager has no link from a level file to LevelResource.
        cResourceManager::Instance()->RegisterType("blf", &CreateLevel);
        cResourceManager::Instance()->RegisterExtension("blf", "blf");
    }
    // The flow on the map of a profile that has seen every hint, then the level started.
    void StartPlay(const StageInfo& stage = SampleStage()) {
        // Some tests call this once per table row. The flow of the previous row is destroyed
        // first, before Start sets up new locations and a new profile.
        logic.reset();
        LocationInfo first = MakeLocation(0, 2);
        // Only the first stage of the first location is replaced, so a test can pass its own stage
        // and leave the rest of the map as it is.
        first.stages[0] = stage;
        Profile& ann = Start({first, MakeLocation(1, 2)}, true);
        BoardHost::Register(GameBoardHost::Instance());
        // The profile is prepared before the flow is entered. An intro still to be seen or an
        // unseen hint could otherwise come between the test and the level.
        ann.location_intro_done = true;
        ann.hint_flags.assign(Profile::kHints, true);
        logic = std::make_unique<PlayLogic>(calls, board);
        logic->OnEnter();
        // A failed ASSERT leaves this helper only, not the test that called it, so a test goes on
        // after a failure here and may report further errors.
        ASSERT_EQ(logic->mode, kModeStageMap);
        // The level is already built when this call returns: the first test reads the complete
        // list of building calls without stepping a frame.
        logic->SetMode(9);
    }
    // Dereferences without a check, so it may be used only once the flow has made its play screen,
    // as it has after StartPlay.
    GameScreen& Screen() { return *logic->GetGameScreen(); }
    // A whole frame: the GUI's pass and the flow, then the window tree drawn
    // (chips finish their animations as they are drawn).
    void Step() {
        // Hides the base class's Step, which does not draw. A test that must keep draw calls out
        // of the board list calls GameFlowTest::Step by its full name instead.
        GameFlowTest::Step();
        render_test::BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }
    GamePanel& Panel() { return *GamePanel::Instance(); }

    // Frames until the phase is reached.
    void StepUntilPhase(int32_t wanted, int limit = 200) {
        for (int i = 0; i < limit && Screen().phase != wanted; ++i)
            Step();
        ASSERT_EQ(Screen().phase, wanted);
    }
    // The intro over and the board filled and at rest.
    void StartPlaying() {
        StartPlay();
        StepUntilPhase(GameScreen::kPlay);
        // Reaching the play phase is not enough, since chips may still be moving in. The loop
        // gives them up to 200 further frames and stops at the first one where all is at rest.
        for (int i = 0; i < 200; ++i) {
            Step();
            // All four conditions must hold in the same frame: a board can be idle for a moment
            // while a cell still waits for its chip.
            if (Selector::Instance()->IsIdle() && ChipManager::Instance()->allIdle &&
                CellManager::Instance()->allChipsIdle && !CellManager::Instance()->lacksChip)
                break;
        }
        // The loop above ends silently when its frames run out, so the state is checked again
        // here.
        ASSERT_FALSE(CellManager::Instance()->lacksChip);
        // The result of the move search that follows is dropped. The tests of the tips go on to
        // require that LinkManager has a hintConnection.
        ASSERT_TRUE(ChipManager::Instance()->allIdle);
        (void)LinkManager::Instance()->FindMove();
    }
    // The counterpart of StepUntilPhase for the flow's mode. The default limit is twice as high,
    // as the ways back to the map pass through several phases.
    void StepUntilMode(int32_t wanted, int limit = 400) {
        for (int i = 0; i < limit && logic->mode != wanted; ++i)
            Step();
        ASSERT_EQ(logic->mode, wanted);
    }
    // Marks all hints as seen before clearing the listed ones, so calls do not add up: after {0,
    // 2} exactly hints 0 and 2 are unseen, whatever was set before. The numbers index the flags
    // directly and must lie below Profile::kHints.
    void SeeHintsExcept(std::initializer_list<int32_t> fresh) {
        profile->hint_flags.assign(Profile::kHints, true);
        for (int32_t hint : fresh)
            profile->hint_flags[static_cast<size_t>(hint)] = false;
    }

    // Filled by the spy driver and not emptied by StartPlay. A test that measures a single frame
    // has to clear it first, or it compares the building calls too.
    Calls board;
};

TEST_F(GameScreenTest, StartingALevelBuildsTheBoardInOrderThenRefillsOnce) {
    StartPlay();
    // The last two names are updates made by the start itself, as the test has not stepped a frame
    // yet. The comparison is exact, so an extra or repeated call fails as well.
    EXPECT_EQ(board, (Calls{"SetupChips", "BuildCells", "BuildConnections", "BuildMoveLines", "BuildLinks",
                            "LinkNeighbours", "ClearExplosions", "ResetSelector", "StartPanel", "ResetSand",
                            "UpdateRefill", "UpdateLightnings"}));
    GameScreen& screen = Screen();
    EXPECT_TRUE(screen.IsVisible());
    EXPECT_FALSE(screen.IsLevelMissing());
    EXPECT_EQ(screen.rune_name, "rune_0");
    ASSERT_NE(screen.path_window, nullptr) << "the level names its path picture";
    EXPECT_FALSE(screen.path_window->IsVisible()) << "the path shows from the reveal on";
    EXPECT_EQ(CellManager::Instance()->keyCount, 2u) << "the level's key cells give the count";
    // The cast gives both sides the same pointer type for the comparison. The text has to be the
    // last child, the screen itself the first child of its parent.
    EXPECT_EQ(screen.GetChildren().back(), static_cast<GUIWindow*>(screen.press_key_text));
    EXPECT_EQ(User().GetChildren().front(), &screen);
    EXPECT_EQ(screen.tip_timer, GameScreen::kTipDelay);
    EXPECT_EQ(screen.rune_trails.size(), MoveLineManager::Instance()->linePaths.size());
    // Two empty lists would also have equal sizes, so this keeps the check above from passing on
    // nothing.
    EXPECT_FALSE(screen.rune_trails.empty());
}

TEST_F(GameScreenTest, StartingTheLevelAgainReplacesItsWindows) {
    StartPlay();
    GameScreen& screen = Screen();
    // Counted after the first start, then compared after two more. A window left behind by each
    // start would show as a growth of two.
    const size_t children = screen.GetChildren().size();
    const size_t screens = User().GetChildren().size();
    screen.StartLevel(logic->GetStage());
    screen.StartLevel(logic->GetStage());
    EXPECT_EQ(screen.GetChildren().size(), children);
    EXPECT_EQ(User().GetChildren().size(), screens);
    ASSERT_NE(screen.background_window, nullptr);
    EXPECT_EQ(screen.background_window->GetParent(), &screen);
}

TEST_F(GameScreenTest, TheTrailsRunForASecondThenTheRevealTakesTwoSecondsAndShowsTheBoard) {
    StartPlay();
    GameScreen& screen = Screen();
    constexpr uint32_t kMs = 17;
    constexpr float kDt = static_cast<float>(kMs) / 1000.0f;
    // Times are measured from the start, and -1 means not reached yet. If a phase never comes, its
    // -1 stays and the checks on the times below fail.
    float elapsed = 0.0f, reveal = -1.0f, play = -1.0f;
    bool soundBefore = false;
    // 300 frames of 17 ms are 5.1 seconds, enough for the expected three with room to spare, so a
    // stuck phase ends the loop instead of hanging it.
    for (int i = 0; i < 300 && play < 0.0f; ++i) {
        // The frame and the flow's update are given the same length, so the sum in elapsed matches
        // what the screen was told.
        Frame(kMs);
        logic->Update(kDt);
        elapsed += kDt;
        if (reveal < 0.0f && screen.phase == GameScreen::kReveal) reveal = elapsed;
        // The sound is sampled in the frames before play only. The frame that enters play is left
        // out, since that is where it is expected to start.
        if (screen.phase == GameScreen::kPlay)
            play = elapsed;
        else
            soundBefore = soundBefore || cSoundManager::Instance()->IsPlaying(screen.show_sound);
    }
    // A phase can change only on a whole frame, hence the tolerance of 1.5 frames, about 0.026
    // seconds. One second takes 59 frames of 17 ms, which is 1.003.
    EXPECT_NEAR(reveal, 1.0f, 1.5f * kDt);
    EXPECT_NEAR(play - reveal, 2.0f, 1.5f * kDt);
    EXPECT_FALSE(soundBefore);
    EXPECT_TRUE(cSoundManager::Instance()->IsPlaying(screen.show_sound));
    // The reveal leaves the background's red at a half. The test of a won level expects it back at
    // 1 after the end runes.
    EXPECT_FLOAT_EQ(screen.background_color.r, 0.5f);
    EXPECT_FLOAT_EQ(screen.path_color.a, 1.0f);
    ASSERT_NE(screen.path_window, nullptr);
    EXPECT_TRUE(screen.path_window->IsVisible());
    for (const auto& trail : screen.rune_trails)
        EXPECT_FALSE(trail->emitting);
}

TEST_F(GameScreenTest, PlayRunsTheBoardInItsOrderUnlessSomethingHoldsIt) {
    struct Case {
        const char* name;
        void (*hold)(TestLogic&);
        Calls expected;
    };
    // The totem hint stops the panel alone: the other eight updates run on in their usual order.
    Calls withoutPanel = kPlayFrame;
    withoutPanel.erase(withoutPanel.begin() + 1);
    const Case cases[] = {
        {"nothing", [](TestLogic&) {}, kPlayFrame},
        {"the in-game menu", [](TestLogic&) { GamePanel::Instance()->game_menu->SetVisible(true); }, {}},
        {"the trophy room", [](TestLogic& t) { t.fakeStage->trophyShown = true; }, {}},
        {"a message box", [](TestLogic&) { ShowOkMessage(u"title", u"text"); }, {}},
        {"the panel's totem hint", [](TestLogic& t) { t.mode = kModeTotemHint; }, withoutPanel},
        {"the exit to the menu", [](TestLogic& t) { t.mode = kModeExitToMenu; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh level, because a menu left open, a message box or a changed mode
        // would hold the next row too.
        StartPlaying();
        ASSERT_NE(Panel().game_menu, nullptr);
        c.hold(*logic);
        const float clock = Panel().user_time;
        board.clear();
        // One frame without drawing. The expected lists hold updates only, and a Render call would
        // break the exact match.
        Frame();
        EXPECT_EQ(board, c.expected);
        // The clock may advance only in the row where nothing holds the board. Under the totem
        // hint the board runs, but without UpdatePanel, so the clock must stand still there too.
        EXPECT_EQ(Panel().user_time > clock, c.expected == kPlayFrame);
        EXPECT_EQ(Screen().phase, GameScreen::kPlay);
    }
}

TEST_F(GameScreenTest, EachPhaseDrawsItsPartOfTheBoard) {
    StartPlay();
    // Both lists end with UpdateTotems, so the totems are updated during drawing as well as in the
    // frame's update. The shorter list below lacks the lightnings, the sand and the selection.
    const Calls withSelection = {"RenderLightnings", "RenderSand",      "RenderParticles",  "RenderChips",
                                 "RenderHintChips",  "RenderSelection", "RenderExplosions", "UpdateTotems"};
    const Calls common = {"RenderParticles", "RenderChips", "RenderHintChips", "RenderExplosions",
                          "UpdateTotems"};
    const std::vector<std::pair<int32_t, Calls>> cases = {{0, {}},
                                                          {1, {}},
                                                          {2, withSelection},
                                                          {7, withSelection},
                                                          {8, withSelection},
                                                          {9, withSelection},
                                                          {3, common},
                                                          {4, common},
                                                          {5, common},
                                                          {10, common},
                                                          {11, common},
                                                          {12, common},
                                                          {14, {}}};
    for (const auto& [phase, expected] : cases) {
        SCOPED_TRACE(phase);
        // The phase is set by hand and drawn at once. No update runs in between that could move it
        // on.
        Screen().phase = phase;
        board.clear();
        // Render reports true also in the phases that draw nothing of the board, such as 0, 1 and
        // 14.
        EXPECT_TRUE(Screen().Render());
        EXPECT_EQ(board, expected);
    }
}

TEST_F(GameScreenTest, TheLevelEndsWonLostOrByTheTestProfilesPageDownRelease) {
    struct Case {
        const char* name;
        bool won, lost, tester;
        std::vector<bool> pageDown; // the key in the frames before the last
        int32_t phase;
    };
    // The row with both flags fixes the order of the checks: won counts before lost. The key rows
    // show that pressing and holding do nothing and that the frame after the release ends the
    // level, for a test profile only.
    const Case cases[] = {
        {"won", true, false, false, {}, GameScreen::kWon},
        {"lost", false, true, false, {}, GameScreen::kLost},
        {"both", true, true, false, {}, GameScreen::kWon},
        {"page down pressed", false, false, true, {true}, GameScreen::kPlay},
        {"page down held", false, false, true, {true, true}, GameScreen::kPlay},
        {"page down released", false, false, true, {true, false}, GameScreen::kWon},
        {"released by a plain profile", false, false, false, {true, false}, GameScreen::kPlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlaying();
        profile->is_test_profile = c.tester;
        // One frame per entry, so {true, false} is a press seen in one frame and a release seen in
        // the next.
        for (bool down : c.pageDown) {
            headless::SetKey(platform::dik::Next, down);
            Frame();
        }
        Panel().won = c.won;
        Panel().lost = c.lost;
        // The flags on the panel take effect in the next frame. The key rows have had their frames
        // already and get no extra one.
        if (c.pageDown.empty()) Frame();
        EXPECT_EQ(Screen().phase, c.phase);
        EXPECT_EQ(Screen().complete_text->IsVisible(), c.phase == GameScreen::kWon);
        EXPECT_EQ(Screen().failed_text->IsVisible(), c.phase == GameScreen::kLost);
        // The headless key state outlives the row, so a key left down would carry over into the
        // next one.
        headless::SetKey(platform::dik::Next, false);
    }
}

TEST_F(GameScreenTest, AWonLevelGoesThroughTheResultsAndTheEndRunesBackToTheMap) {
    StartPlaying();
    GameScreen& screen = Screen();
    // The win is set directly on the panel, so the test needs no moves to reach the level's end.
    Panel().won = true;
    Step();
    ASSERT_EQ(screen.phase, GameScreen::kWon);
    // The won phase lasts a single step. The next one settles the board and stops new chips from
    // appearing.
    Step();
    EXPECT_EQ(screen.phase, GameScreen::kSettle);
    EXPECT_FALSE(ChipManager::Instance()->spawning);
    StepUntilPhase(GameScreen::kFinish);
    // The chips fly off the board; the results wait for them and for the text.
    for (int i = 0; i < 300 && screen.phase == GameScreen::kFinish; ++i) {
        // Checked before each step, so the flow must stay in the level for the whole finish and
        // may not show the results early.
        EXPECT_EQ(logic->mode, kModeLevel);
        Step();
    }
    EXPECT_FALSE(screen.complete_text->IsVisible());
    EXPECT_EQ(screen.phase, GameScreen::kDone);
    ASSERT_EQ(logic->mode, kModeResultsScreen) << "results computed, then shown";
    ASSERT_NE(logic->GetCompleteScreen(), nullptr);
    EXPECT_TRUE(logic->GetCompleteScreen()->IsVisible());
    Close(logic->GetCompleteScreen());
    // The trophies the level earned show in the room; the player closes it.
    for (int i = 0; i < 100 && screen.phase != GameScreen::kEndRunes; ++i) {
        // The fake room never closes by itself. Clearing the flag before each step plays the part
        // of the player, without which the flow would stay held.
        logic->fakeStage->trophyShown = false;
        Step();
    }
    ASSERT_EQ(screen.phase, GameScreen::kEndRunes);
    EXPECT_EQ(screen.rune_name, "rune_0_play");
    EXPECT_EQ(screen.next_rune_loop, "rune_1_loop");
    // Held down from the start: nothing until the runes have played, then
    // the held button leaves at once.
    headless::SetMouseButton(0, true);
    bool played = false;
    // The text is checked before each step and must stay hidden until the flow leaves. After the
    // loop it is expected to be visible.
    for (int i = 0; i < 200 && logic->mode != kModeFadeToStageMap; ++i) {
        EXPECT_FALSE(screen.press_key_text->IsVisible());
        Step();
        // Remembers whether the animation ran in at least one frame, because it has stopped again
        // by the time the loop ends.
        played = played || screen.IsRunePlaying();
    }
    EXPECT_TRUE(played) << "the won rune plays its animation first";
    // The button state is shared by the headless platform, so it is let go before the test goes
    // on.
    headless::SetMouseButton(0, false);
    ASSERT_EQ(logic->mode, kModeFadeToStageMap);
    EXPECT_TRUE(screen.press_key_text->IsVisible());
    EXPECT_FALSE(screen.IsRunePlaying());
    EXPECT_FLOAT_EQ(screen.background_color.r, 1.0f);
    StepUntilMode(kModeStageMap);
    EXPECT_FALSE(screen.IsVisible());
    EXPECT_EQ(profile->furthest_stage, 1);
}

TEST_F(GameScreenTest, ALevelWhoseClockRunsOutShowsTimeIsUpAndReturnsToTheMap) {
    StartPlaying();
    GameScreen& screen = Screen();
    // Nothing is played here and the clock has to run down frame by frame, which needs far more
    // than the default 200 frames.
    StepUntilPhase(GameScreen::kLost, 700);
    EXPECT_TRUE(screen.failed_text->IsVisible());
    Step();
    // One step is enough for a loss to reach the flow and settle the board. The flow then keeps
    // this mode through the whole finish.
    EXPECT_EQ(logic->mode, kModeLevelLost);
    EXPECT_EQ(screen.phase, GameScreen::kSettle);
    StepUntilPhase(GameScreen::kFinish);
    for (int i = 0; i < 300 && screen.phase == GameScreen::kFinish; ++i) {
        EXPECT_EQ(logic->mode, kModeLevelLost);
        Step();
    }
    EXPECT_FALSE(screen.failed_text->IsVisible());
    EXPECT_EQ(screen.phase, GameScreen::kDone);
    // Unlike a win, a loss goes straight to the map, with no results and no end runes, and leaves
    // the furthest stage at 0.
    EXPECT_EQ(logic->mode, kModeStageMap);
    ASSERT_NE(screen.path_window, nullptr);
    EXPECT_FALSE(screen.path_window->IsVisible());
    EXPECT_EQ(profile->furthest_stage, 0);
}

TEST_F(GameScreenTest, AMissingLevelIsLoggedLeavesAnEmptyBoardAndIsLostInItsFirstFrameOfPlay) {
    StageInfo stage = SampleStage();
    stage.name = "no_such_level";
    // The capture has to begin before the level is started, since the message is written while the
    // level is loaded.
    StderrCapture capture;
    StartPlay(stage);
    const std::string log = capture.Text();
    // The text searched for contains a single backslash. The whole log is printed if it is not
    // found.
    EXPECT_NE(log.find("levels\\no_such_level"), std::string::npos) << log;
    GameScreen& screen = Screen();
    EXPECT_TRUE(screen.IsLevelMissing());
    EXPECT_TRUE(CellManager::Instance()->cells.empty());
    // The path picture is named by the level's data, so without a level there is no window to hide
    // or show.
    EXPECT_EQ(screen.path_window, nullptr);
    StepUntilPhase(GameScreen::kPlay);
    // The start and the reveal run as usual even on an empty board. The loss comes with the first
    // step after play begins.
    Step();
    EXPECT_EQ(screen.phase, GameScreen::kLost);
    StepUntilMode(kModeStageMap);
}

// A board at rest on the sample level; each row sets what the tips read
// and runs the tips once.
TEST_F(GameScreenTest, TheTipsTeachInTheirOrder) {
    // In each row the named hints are unseen, the function prepares the board, and the timer is
    // set last. The remaining fields are what one call of UpdateTutorialTips must leave behind.
    struct Case {
        const char* name;
        std::initializer_list<int32_t> fresh; // hints not yet seen
        void (*board)(TestLogic&);
        float timer;
        int32_t hint; // -1 none
        int32_t phase;
        float timerAfter;
        bool inputEnabled;
    };
    const auto none = [](TestLogic&) {};
    // The first rows fix the order: with 0, 1 and 2 unseen, 1 comes first, then 0, and neither
    // waits for the timer. A timer still at 0.5 is left alone, while one at -0.1 goes back to 10
    // even when no tip is due, as in the row without chosen totems.
    const Case cases[] = {
        {"the key first", {0, 1, 2}, none, 5.0f, 1, GameScreen::kTip, 10.0f, true},
        {"then the guided move", {0, 2}, none, 5.0f, 0, GameScreen::kGuideFirst, 10.0f, true},
        {"the clock when the timer has run out", {2, 3}, none, -0.1f, 2, GameScreen::kTip, 10.0f, true},
        {"nothing before", {2, 3}, none, 0.5f, -1, GameScreen::kPlay, 0.5f, true},
        {"the panel after the clock", {3}, none, -0.1f, 3, GameScreen::kTip, 10.0f, true},
        {"a failed swap at once",
         {4},
         [](TestLogic&) { Selector::Instance()->failedSwap = true; },
         5.0f,
         4,
         GameScreen::kTip,
         10.0f,
         true},
        {"the totems once chosen",
         {5},
         [](TestLogic&) { GamePanel::Instance()->totems_chosen = true; },
         -0.1f,
         5,
         GameScreen::kTip,
         10.0f,
         true},
        {"no totems chosen", {5}, none, -0.1f, -1, GameScreen::kPlay, 10.0f, true},
        {"a spell's tip at once",
         {6},
         [](TestLogic&) { Selector::Instance()->tip = 6; },
         5.0f,
         6,
         GameScreen::kTip,
         10.0f,
         true},
        {"the stone when due", {9}, none, -0.1f, 9, GameScreen::kTip, 10.0f, true},
        {"no ice on the board", {8}, none, -0.1f, -1, GameScreen::kPlay, 10.0f, true},
        {"the trophy room stops play",
         {},
         [](TestLogic& t) { t.mode = kModeTrophyRoom; },
         5.0f,
         -1,
         GameScreen::kTip,
         5.0f,
         true},
        {"a hint window stops play",
         {},
         [](TestLogic& t) { t.ShowHelpText("hint_20", Vector3{}); },
         5.0f,
         -1,
         GameScreen::kTip,
         5.0f,
         true},
        {"but not the panel's totem hint",
         {},
         [](TestLogic& t) {
             // The window is opened first and the mode is set last, so the tips find the totem
             // hint's mode. The row above opens the same window without changing the mode, and
             // there play stops.
             t.ShowHelpText("hint_20", Vector3{});
             t.mode = kModeTotemHint;
         },
         5.0f,
         -1,
         GameScreen::kPlay,
         5.0f,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartPlaying();
        ASSERT_NE(LinkManager::Instance()->hintConnection, nullptr);
        // The hints are set after the start, because StartPlaying works on a new profile with all
        // of them seen.
        SeeHintsExcept(c.fresh);
        c.board(*logic);
        GameScreen& screen = Screen();
        // Set right before the call, with no frame in between to count it down, so the value
        // afterwards is the work of the tips alone.
        screen.tip_timer = c.timer;
        screen.UpdateTutorialTips();
        // Goes through all hints, so one marked by mistake is noticed. With {0, 2} unseen and 0
        // expected, 0 must now be seen, 2 must still be unseen and the rest must be unchanged.
        for (int32_t hint = 0; hint < static_cast<int32_t>(Profile::kHints); ++hint)
            EXPECT_EQ(profile->IsHintShown(hint),
                      hint == c.hint || std::find(c.fresh.begin(), c.fresh.end(), hint) == c.fresh.end())
                << "hint " << hint;
        EXPECT_EQ(screen.phase, c.phase);
        EXPECT_FLOAT_EQ(screen.tip_timer, c.timerAfter);
        EXPECT_EQ(Selector::Instance()->inputEnabled, c.inputEnabled);
    }
}

TEST_F(GameScreenTest, TheKeyTipHoldsTheBoardOnlyWhileAKeyChipIsOnIt) {
    struct Case {
        const char* name;
        const char* level;
        bool inputEnabled;
    };
    for (const Case& c :
         {Case{"key chips moving in", "level_01", false}, Case{"a level without keys", "level_03", true}}) {
        SCOPED_TRACE(c.name);
        StageInfo stage = SampleStage();
        stage.name = c.level;
        StartPlay(stage);
        // Stops at the first frame of play instead of using StartPlaying, since the key chips must
        // still be on their way in.
        StepUntilPhase(GameScreen::kPlay);
        SeeHintsExcept({0, 1});
        Step();
        // With key chips coming, input is locked until the key tip can be shown. Without keys
        // there is nothing to wait for, so input stays on. In neither case is hint 1 used up.
        EXPECT_EQ(Selector::Instance()->inputEnabled, c.inputEnabled);
        EXPECT_EQ(Screen().phase, GameScreen::kPlay);
        EXPECT_FALSE(profile->IsHintShown(1));
    }
}

TEST_F(GameScreenTest, TheGuidedMoveFollowsTheTwoClicks) {
    StartPlaying();
    SeeHintsExcept({0});
    GameScreen& screen = Screen();
    screen.UpdateTutorialTips();
    ASSERT_EQ(screen.phase, GameScreen::kGuideFirst);
    const Connection* hint = LinkManager::Instance()->hintConnection;
    ASSERT_NE(hint, nullptr);
    const float clock = Panel().user_time;
    // Stands for the first click. The cell stays owned by CellManager, the selector gets a plain
    // pointer to it.
    Selector::Instance()->selectedItem.selectedCell = CellManager::Instance()->cells.front().get();
    Frame();
    EXPECT_EQ(screen.phase, GameScreen::kGuideSecond);
    // While the second click is awaited the selector is tied to one cell. It must be released once
    // the move is done, or later moves would stay bound to it.
    EXPECT_NE(Selector::Instance()->forcedCell, nullptr);
    // An empty selection is what the guide takes as the end of the second click.
    Selector::Instance()->selectedItem.selectedCell = nullptr;
    Frame();
    EXPECT_EQ(screen.phase, GameScreen::kPlay);
    EXPECT_EQ(Selector::Instance()->forcedCell, nullptr);
    EXPECT_FALSE(logic->IsHintShown() && logic->mode == kModeHint);
    // Compared exactly, because the clock must not be touched at all, not merely advance little.
    EXPECT_EQ(Panel().user_time, clock) << "the clock stands still while the move is guided";
}

TEST_F(GameScreenTest, ATipHoldsTheBoardUntilItsWindowHasGone) {
    StartPlaying();
    SeeHintsExcept({2});
    GameScreen& screen = Screen();
    // A timer below zero makes the clock's tip, hint 2, due in the next step.
    screen.tip_timer = -1.0f;
    Step();
    ASSERT_EQ(screen.phase, GameScreen::kTip);
    ASSERT_EQ(logic->mode, kModeHint);
    board.clear();
    // The step without drawing, because draw calls would also land in the list that has to stay
    // empty.
    GameFlowTest::Step();
    EXPECT_TRUE(board.empty()) << "nothing of the board runs under a tip";
    logic->CloseHint();
    // Closing the hint does not free the board at once: the window needs some frames to go, and
    // the phase stays at the tip until then.
    for (int i = 0; i < 40 && screen.phase == GameScreen::kTip; ++i)
        Step();
    EXPECT_EQ(screen.phase, GameScreen::kPlay);
    EXPECT_EQ(logic->mode, kModeLevel);
}

TEST_F(GameScreenTest, ShakeStartsTheBackgroundsShakeOnce) {
    StartPlaying();
    GameScreen& screen = Screen();
    EXPECT_FALSE(screen.IsAnimationPlaying("shake"));
    // Asked of the flow, not of the screen, so the way from one to the other is tested too.
    logic->ShakeScreen();
    EXPECT_TRUE(screen.IsAnimationPlaying("shake"));
}

// The end texts come from a private pack: one whose layout has no
// "working" would hold the level's end for ever.
class EndTextTest : public screen_test::ScreenTest {};

TEST_F(EndTextTest, AnEndTextWithoutWorkingLeavesTheFrameAfterItShowsWithAWarning) {
    // Replaces the layout of one end text with a bare panel that has no animations.
    StartWith({{"gui/windows/time_is_up_text.resource",
                Form("gui\\windows\\time_is_up_text", "<form><window name=\"panel\"/></form>")}});
    // Begins before the screen is built, so a warning is caught whether it comes at loading or at
    // showing.
    StderrCapture capture;
    // There is no flow behind this screen. The test therefore works with the end text alone and
    // starts no level.
    GameScreen screen(nullptr);
    screen.failed_text->Show();
    // Appear, working, disappear: one frame each.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_FALSE(screen.failed_text->IsVisible());
    const std::string log = capture.Text();
    EXPECT_NE(log.find("gui\\windows\\time_is_up_text has no \"working\""), std::string::npos) << log;
}

} // namespace
