// The board's screens as the game makes them: a GameForm under "user" with
// the sample layout, shown by the board and hiding by itself.
#include "app/cTimerManager.h"
#include "core/Directory.h"
#include "core/Singletone.h"
#include "framework/GameForm.h"
#include "game/GameBoardHost.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindowManager.h"
#include "platform/headless/HeadlessControl.h"
#include "render/RenderManagerTestSupport.h"
#include "resources/cResourceManager.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Runs forms made by GameBoardHost on the sample data, with a headless window and a clock moved by
// hand. Each test creates a form by its handle, finds the window of the same name under "user",
// and checks how the two lifetimes meet: dropping the handle removes the window, and deleting the
// window leaves a handle that still answers calls. TearDown destroys the singletons while the game
// folder is still current and only then goes back.
class GameBoardHostTest : public render_test::RenderManagerTest {
protected:
    void SetUp() override {
        RenderManagerTest::SetUp();
        // The working directory belongs to the whole process, so it is noted before the change for
        // TearDown to restore.
        m_previous = GetWorkingDirectory();
        ASSERT_TRUE(SetWorkingDirectory(GAME_DIR));
        StartWindowed(1024, 768);
        GUISystem::Instance()->Init();
        cResourceManager::Instance()->GetPack("data");
        cTimerManager::Instance()->UpdateFrameTime();
    }
    void TearDown() override {
        SingletoneBase::DestroyAll();
        SetWorkingDirectory(m_previous);
        RenderManagerTest::TearDown();
    }

    static GUIWindow* User() { return GUIWindowManager::Instance()->GetWindow("user"); }
    // 50 ms pass, then the form's update.
    static void Step(GUIWindow& form) {
        platform::headless::AdvanceClock(50);
        cTimerManager::Instance()->UpdateFrameTime();
        form.Update();
    }

private:
    std::string m_previous;
};

TEST_F(GameBoardHostTest, TheNoMoreMovesTextShowsAndHidesItselfAfterItsAnimation) {
    std::unique_ptr<BoardForm> form =
        GameBoardHost::Instance()->CreateForm("no more moves", "gui\\windows\\no_more_moves_text", BoardForm::Kind::kPlain);
    GUIWindow* window = User()->FindChild("no more moves");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->FindChild("label"), nullptr) << "built from the layout";
    EXPECT_FALSE(form->IsVisible());
    form->Show();
    EXPECT_TRUE(form->IsVisible());
    int steps = 0;
    // The cap of 100 steps, 5 s of clock time, ends the loop even if the form stays visible.
    while (form->IsVisible() && steps < 100) {
        Step(*window);
        ++steps;
    }
    EXPECT_FALSE(form->IsVisible()) << "appear, working and disappear are finite";
    // The phases add up to 2 s, or 40 steps of 50 ms; the bounds allow four steps either way.
    EXPECT_GE(steps, 36) << "0.25 + 1.5 + 0.25 s at 50 ms a step, less the phases' first updates";
    EXPECT_LE(steps, 44);
    form.reset();
    EXPECT_EQ(User()->FindChild("no more moves"), nullptr) << "the form went with the board's handle";
}

TEST_F(GameBoardHostTest, AHandleWhoseFormWentWithTheTreeIsHarmless) {
    std::unique_ptr<BoardForm> form =
        GameBoardHost::Instance()->CreateForm("no more moves", "no such layout", BoardForm::Kind::kPlain);
    delete User()->FindChild("no more moves");
    form->Show();
    EXPECT_FALSE(form->IsVisible());
}

} // namespace
