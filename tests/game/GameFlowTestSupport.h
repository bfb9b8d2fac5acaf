#pragma once
// The game flow over fake screens: each records what the flow asks of it
// and keeps its visible flag and phase where the test puts them. The
// configuration's locations and the current profile are the test's own.
#include "framework/ScreenTestSupport.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "game/screens/CompleteScreen.h"
#include "game/screens/DialogScreen.h"
#include "game/screens/GameScreen.h"
#include "game/screens/StageScreen.h"
#include "game/shop/ZorvatineShop.h"
#include "support/ProcessFolder.h"
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace flow_test {

using Calls = std::vector<std::string>;

class FakeStage : public StageScreen {
public:
    FakeStage(GameLogic* logic, Calls& calls) : StageScreen(logic, false), m_calls(calls) {}
    // Shown as a plain form: what the flow set for the map stays there to read.
    void Show() override { GameForm::Show(); }
    void ReleaseMedal() override { m_calls.push_back("ReleaseMedal"); }
    void PrepareNewLocation() override { m_calls.push_back("PrepareNewLocation"); }
    void RefreshLocations() override { m_calls.push_back("RefreshLocations"); }
    void ShowTrophyRoom() override {
        m_calls.push_back("ShowTrophyRoom");
        trophyShown = true;
        trophySuspended = false;
    }
    void SuspendTrophyRoom() override {
        m_calls.push_back("SuspendTrophyRoom");
        trophyShown = false;
        trophySuspended = true;
    }
    void ResumeTrophyRoom() override {
        m_calls.push_back("ResumeTrophyRoom");
        trophyShown = true;
        trophySuspended = false;
    }
    bool SetAnimation(const std::string& name) override {
        m_calls.push_back("play " + name);
        return false;
    }
    [[nodiscard]] bool IsTrophyRoomShown() const override { return trophyShown; }
    [[nodiscard]] bool IsTrophyRoomSuspended() const override { return trophySuspended; }
    [[nodiscard]] int32_t GetGrantState() const override { return grantState; }
    [[nodiscard]] bool IsGrantingMedal() const override { return granting; }

    bool trophyShown = false;
    bool trophySuspended = false;
    bool granting = false;
    int32_t grantState = 3;

private:
    Calls& m_calls;
};

// A play screen that builds no level and runs no phase: it keeps the stage
// and the phase the flow hands it.
class FakeGameScreen : public GameScreen {
public:
    FakeGameScreen(GameLogic* flow, Calls& calls) : GameScreen(flow), m_calls(calls) {}
    void StartLevel(const StageInfo* next) override {
        stage = next;
        m_calls.push_back("StartLevel " + (next != nullptr ? next->name : std::string("none")));
    }
    void SetPhase(int32_t next) override {
        phase = next;
        m_calls.push_back("SetPhase " + std::to_string(next));
    }
    void Show() override { GameForm::Show(); }
    void Hide() override { GameForm::Hide(); }
    bool Render() override { return GameForm::Render(); }
    [[nodiscard]] bool IsWorkingDone(float dt) override { return GameForm::IsWorkingDone(dt); }

private:
    Calls& m_calls;
};

// A dialogue that stays until the test hides it.
class FakeDialog : public DialogScreen {
public:
    explicit FakeDialog(GUIWindow* stage) : DialogScreen(stage) {}
    void Show() override { GameForm::Show(); }
};

class TestLogic : public GameLogic {
public:
    explicit TestLogic(Calls& calls) : m_calls(calls) {}
    FakeStage* fakeStage = nullptr;
    FakeGameScreen* fakeGame = nullptr;
    bool shopHasGoods = false;
    // Names answered by a plain form standing for the mini-game.
    std::set<std::string> miniGames;

protected:
    GameScreen* MakeGameScreen() override { return fakeGame = new FakeGameScreen(this, m_calls); }
    StageScreen* MakeStageScreen() override { return fakeStage = new FakeStage(this, m_calls); }
    bool ShopHasGoods() const override { return shopHasGoods; }
    GameForm* MakeMiniGame(const std::string& name) override {
        return miniGames.count(name) != 0 ? new GameForm(name, nullptr) : nullptr;
    }
    DialogScreen* MakeDialogScreen(StageScreen* map) override { return new FakeDialog(map); }

private:
    Calls& m_calls;
};

// A location of that many stages named "s<location>_<stage>", each of 90 s
// with coins 10, 20, 30, 40 for no medal to gold.
inline LocationInfo MakeLocation(int index, int stages, std::string minigame = {},
                                 std::vector<std::string> start = {}) {
    LocationInfo location;
    location.minigame = std::move(minigame);
    location.start = std::move(start);
    for (int i = 0; i < stages; ++i) {
        StageInfo stage;
        stage.name = "s" + std::to_string(index) + "_" + std::to_string(i);
        stage.text_id = stage.name;
        stage.time = 90.0f;
        stage.coins_0 = 10;
        stage.coins_1 = 20;
        stage.coins_2 = 30;
        stage.coins_3 = 40;
        location.stages.push_back(stage);
    }
    return location;
}

class GameFlowTest : public screen_test::ScreenTest {
protected:
    // The state lets go of its sound before the resource manager goes.
    void TearDown() override {
        logic.reset();
        ScreenTest::TearDown();
        profile.reset();
    }

    // The GUI on an empty pack (or the sample's), these locations and a new
    // profile "Ann".
    Profile& Start(std::vector<LocationInfo> locations, bool sample = false) {
        if (sample)
            StartSample();
        else
            StartWith({});
        GameLogicConfig::Instance()->locations = std::move(locations);
        profile = std::make_unique<Profile>();
        profile->base_folder = m_user.Path().string();
        profile->SetName(u"Ann");
        profile->LoadOrCreate();
        logic = std::make_unique<TestLogic>(calls);
        return *profile;
    }
    // Two locations of two stages each, without mini-games or pages.
    Profile& StartPlain() { return Start({MakeLocation(0, 2), MakeLocation(1, 2)}); }

    // One frame of the GUI, then the flow's update.
    void Step() {
        Frame();
        logic->Update(static_cast<float>(kFrameMs) / 1000.0f);
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            Step();
    }
    // Frames until the mode is reached (at most five seconds).
    void StepUntilMode(int32_t wanted) {
        for (int i = 0; i < 100 && logic->mode != wanted; ++i)
            Step();
        ASSERT_EQ(logic->mode, wanted);
    }
    // The screen as a player leaves it: hidden at once.
    static void Close(GameForm* form) {
        ASSERT_NE(form, nullptr);
        form->SetTransition(GameForm::kHidden);
        form->SetVisible(false);
    }
    // A left click: down for a frame, then up.
    void ClickFrames() {
        platform::headless::SetMouseButton(0, true);
        Step();
        platform::headless::SetMouseButton(0, false);
        Step();
    }
    [[nodiscard]] bool Called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    Calls calls;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<TestLogic> logic;
    ProcessFolder m_user{"flow_test_user"};
};

} // namespace flow_test
