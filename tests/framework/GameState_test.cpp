/*
 * Checks that a change of state leaves the old one and enters the new one, once each, and that
 * asking for the state already held does nothing. A recording state writes its calls to a log,
 * which is cleared before each step and compared whole, so an extra call fails as surely as a
 * missing one. This is done for states held by the game and for sub-states changed through their
 * owner. The last test ties a state to a form, which entering shows, leaving hides and Update asks
 * for the next state.
 */
#include "framework/GameBase.h"
#include "framework/GameForm.h"
#include "framework/GameState.h"
#include "gui/GuiTestSupport.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes "<name>+" on enter, "<name>-" on leave.
class RecordingState : public GameState {
public:
    RecordingState(const GameStateOwner& owner, std::string name, Log& log)
        : GameState(owner), m_name(std::move(name)), m_log(log) {}
    void OnEnter() override { m_log.push_back(m_name + "+"); }
    void OnLeave() override { m_log.push_back(m_name + "-"); }
    void Update(float dt) override {
        // Logged before the base call, which updates the sub-state; that gives "pu" before "xu".
        m_log.push_back(m_name + "u");
        GameState::Update(dt);
    }

private:
    std::string m_name;
    Log& m_log;
};

class GameStateTest : public gui_test::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        StartGui();
    }
};

TEST_F(GameStateTest, TheGameSwitchesStatesOnce) {
    Log log;
    GameFramework::GameBase game;
    GameStateOwner owner;
    owner.SetGame(&game);
    RecordingState a(owner, "a", log);
    RecordingState b(owner, "b", log);
    struct Step {
        GameState* state;
        Log expected;
    };
    const Step steps[] = {
        {&a, {"a+"}}, {&a, {}}, {&b, {"a-", "b+"}}, {nullptr, {"b-"}}, {nullptr, {}}, {&a, {"a+"}},
    };
    for (const Step& step : steps) {
        log.clear();
        game.SetState(step.state);
        EXPECT_EQ(log, step.expected);
        EXPECT_EQ(game.GetState(), step.state);
    }
    log.clear();
    // The last step left "a" entered, so this writes "a-"; the second clear drops it and keeps
    // only what Update might add.
    game.SetState(nullptr);
    log.clear();
    game.Update(0.1f);
    EXPECT_TRUE(log.empty()) << "no state, no update";
}

TEST_F(GameStateTest, SubStatesAndOwners) {
    Log log;
    RecordingState parent(GameStateOwner{}, "p", log);
    GameStateOwner child;
    child.SetParent(&parent);
    RecordingState x(child, "x", log);
    RecordingState y(child, "y", log);
    struct Step {
        GameState* state;
        Log expected;
        GameState* after;
    };
    // Asking for the parent itself closes the sub-state: it is left and nothing is entered, the
    // same as asking for null. Repeating either does nothing.
    const Step steps[] = {
        {&x, {"x+"}, &x},       {&x, {}, &x},           {&y, {"x-", "y+"}, &y}, {&parent, {"y-"}, nullptr},
        {&parent, {}, nullptr}, {nullptr, {}, nullptr}, {&x, {"x+"}, &x},       {nullptr, {"x-"}, nullptr},
    };
    for (const Step& step : steps) {
        log.clear();
        child.ChangeState(step.state);
        EXPECT_EQ(log, step.expected);
        EXPECT_EQ(parent.GetSubState(), step.after);
    }
    parent.SetSubState(&x);
    log.clear();
    parent.Update(0.1f);
    EXPECT_EQ(log, (Log{"pu", "xu"})) << "the sub-state is updated with its parent";

    log.clear();
    GameStateOwner none;
    none.ChangeState(&x);
    EXPECT_TRUE(log.empty()) << "no owner, no change";
    GameFramework::GameBase game;
    GameStateOwner top;
    top.SetParent(&parent);
    // The later SetGame clears the parent set just before.
    top.SetGame(&game);
    EXPECT_EQ(top.parent, nullptr) << "one owner at a time";
}

TEST_F(GameStateTest, AWindowStateFollowsItsFormOnce) {
    Log log;
    GUIWindow root("root", nullptr);
    auto* form = new GameForm("form", &root);
    RecordingState parent(GameStateOwner{}, "p", log);
    GameStateOwner owner;
    owner.SetParent(&parent);
    GameWindowState state(owner, form);
    EXPECT_FALSE(form->IsVisible()) << "made invisible at once";
    EXPECT_TRUE(state.IsReady());

    parent.SetSubState(&state);
    EXPECT_EQ(form->GetTransition(), GameForm::kAppear);
    // The request waits in the form until the state's Update passes it to the owner.
    form->RequestState(&parent); // back to the parent
    state.Update(0.1f);
    EXPECT_EQ(parent.GetSubState(), nullptr);
    EXPECT_EQ(form->GetTransition(), GameForm::kDisappear) << "hidden once, by the leave";
    EXPECT_EQ(form->GetRequestedState(), &parent) << "kept until the next Show";

    // Set by hand so that a second hide would show: the request is still kept, but the parent no
    // longer holds the state and so does not update it.
    form->SetTransition(GameForm::kWorking);
    parent.Update(0.1f);
    EXPECT_EQ(form->GetTransition(), GameForm::kWorking) << "the state no longer held does not act again";
    parent.SetSubState(&state);
    EXPECT_EQ(form->GetRequestedState(), nullptr) << "Show clears the request";

    GameWindowState empty(owner, nullptr);
    EXPECT_FALSE(empty.IsReady());
    // Entering and leaving must get by without a form; Attach then supplies one and hides it at
    // once, as the constructor does.
    empty.OnEnter();
    empty.OnLeave();
    empty.Attach(form);
    EXPECT_TRUE(empty.IsReady());
    EXPECT_FALSE(form->IsVisible());
}

} // namespace
