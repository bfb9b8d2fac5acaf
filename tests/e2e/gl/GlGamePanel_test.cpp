// The sample game panel drawn through the GUI system on the OpenGL backend
// (under Xvfb): started for a level, its clock shade and its flask grow as
// time and mana are counted, and the in-game menu opens over the board.
#include "app/cTimerManager.h"
#include "board/CellManager.h"
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "framework/GameForm.h"
#include "framework/GameOptions.h"
#include "game/GameLogic.h"
#include "game/GameLogicConfig.h"
#include "game/GamePanel.h"
#include "game/profile/Profile.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include "resources/cResourceManager.h"
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>

namespace {

using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};

struct Point {
    float x, y; // GUI units
};
// Inside the clock shade's first third, the flask's lower half, the menu's panel.
constexpr Point kShade{50.0f, 538.0f}, kFlask{130.0f, 330.0f}, kMenu{512.0f, 300.0f};

class GlGamePanel : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = MakeRuntimeFolder("gl-panel");
        std::filesystem::current_path(GAME_DIR);
        ASSERT_TRUE(StartSdlApplication("gl panel"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        GUISystem::Instance()->Init();
        GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
        cResourceManager::Instance()->GetPack("data");
        cResourceManager::Instance()->GetPack("localization");
        WaitForWindow(640, 480, 51);
        GUIWindowManager& windows = *GUIWindowManager::Instance();
        windows.Register(new GUIWindow("game_panel_window", windows.GetWindow("user")));
        m_profile = std::make_unique<Profile>();
        m_profile->base_folder = m_folder.string();
        m_profile->SetName(u"Ann");
        m_profile->LoadOrCreate();
        CellManager::Instance()->keyCount = 3;
    }
    void TearDown() override {
        m_profile.reset();
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(m_folder);
    }
    // GUI passes with the real clock for about the given seconds.
    static void Run(float seconds) {
        for (float passed = 0.0f; passed < seconds;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            cTimerManager::Instance()->UpdateFrameTime();
            GUISystem::Instance()->Update();
            passed += cTimerManager::Instance()->GetFrameTime();
        }
    }
    // The tree drawn, then the pixel at a GUI point (0.625 pixels a unit, rows from the top).
    static Pixel DrawAndRead(Point point) {
        BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
        const Pixel pixel = ReadPixel(static_cast<uint32_t>(point.x * 0.625f),
                                      static_cast<uint32_t>(480.0f - point.y * 0.625f));
        RenderManager::Instance()->GetRenderSystem().Present();
        return pixel;
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Profile> m_profile;
};

TEST_F(GlGamePanel, AStartedPanelCountsTimeAndManaAndItsMenuOpensOverIt) {
    GameLogic logic;
    GamePanel& panel = *GamePanel::Instance();
    panel.logic = &logic;
    StageInfo stage = GameLogicConfig::Instance()->locations.at(0).stages.at(0);
    panel.Start(stage);
    panel.Show();
    Run(0.6f);
    ASSERT_EQ(panel.panel_form->GetTransition(), GameForm::kWorking);
    panel.Update(0.0f);
    const Pixel shadeBefore = DrawAndRead(kShade), flaskBefore = DrawAndRead(kFlask);
    const Pixel menuBefore = DrawAndRead(kMenu);
    EXPECT_EQ(panel.keys_needed, 3);

    panel.Update(panel.level_time * 0.4f);
    panel.AddMana(panel.mana_need);
    for (int i = 0; i < 10; ++i) {
        Run(0.05f);
        panel.DrainMana(0.0f);
    }
    const Pixel shadeAfter = DrawAndRead(kShade), flaskAfter = DrawAndRead(kFlask);
    EXPECT_EQ(panel.medal_stage, 1) << "gold has passed";
    EXPECT_EQ(panel.mana_fills, 1);
    EXPECT_GT(PixelDistance(shadeBefore, shadeAfter), 30)
        << PixelText(shadeBefore) << " then " << PixelText(shadeAfter);
    EXPECT_GT(PixelDistance(flaskBefore, flaskAfter), 30)
        << PixelText(flaskBefore) << " then " << PixelText(flaskAfter);
    EXPECT_GT(std::max({flaskAfter.r, flaskAfter.g, flaskAfter.b}) -
                  std::min({flaskAfter.r, flaskAfter.g, flaskAfter.b}),
              80)
        << "the coloured fill: " << PixelText(flaskAfter);

    // As the menu button and Escape open it.
    panel.game_menu->MoveToFront(false);
    panel.game_menu->Show();
    Run(0.5f);
    ASSERT_TRUE(panel.IsMenuOpen());
    const Pixel menuOpen = DrawAndRead(kMenu);
    EXPECT_GT(PixelDistance(menuBefore, menuOpen), 30)
        << PixelText(menuBefore) << " then " << PixelText(menuOpen);
    EXPECT_LT(PixelDistance(DrawAndRead(kFlask), flaskAfter), 10) << "the panel stays drawn beside the menu";
}

} // namespace
