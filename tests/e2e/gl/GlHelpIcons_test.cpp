// The sample help window drawn through the GUI system on the OpenGL backend
// (under Xvfb): each icon window draws its own model at its place, the chip
// icon one cell of the chip atlas, and turning the page puts the next page's
// icons there.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "game/HelpWindow.h"
#include "game/IconObject.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindowFactory.h"
#include "resources/cResourceManager.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};
// The middles of the two icon places of a page, in GUI units.
constexpr float kLeftX = 418.0f, kRightX = 578.0f, kIconY = 332.0f;

class GlHelpIcons : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = MakeRuntimeFolder("gl-help");
        std::filesystem::current_path(GAME_DIR);
        ASSERT_TRUE(StartSdlApplication("gl help"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        GUISystem::Instance()->Init();
        GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
        GUIWindowFactory::Instance()->Register("icon", &CreateIconObject);
        cResourceManager::Instance()->GetPack("data");
        WaitForWindow(640, 480, 51);
    }
    void TearDown() override {
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(m_folder);
    }
    // The tree drawn, then the pixel at a GUI point (0.625 pixels a unit, rows from the top).
    static Pixel DrawAndRead(float x) {
        BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
        const Pixel pixel =
            ReadPixel(static_cast<uint32_t>(x * 0.625f), static_cast<uint32_t>(480.0f - kIconY * 0.625f));
        RenderManager::Instance()->GetRenderSystem().Present();
        return pixel;
    }

    std::filesystem::path m_folder;
};

TEST_F(GlHelpIcons, EveryIconDrawsItsOwnModelAndThePagesTurn) {
    auto* help = new HelpWindow;
    help->Show();
    const Pixel chip = DrawAndRead(kLeftX), ice = DrawAndRead(kRightX);
    help->ShowPage(1);
    const Pixel key = DrawAndRead(kLeftX), gem = DrawAndRead(kRightX);
    for (const char* name : {"icon_key", "icon_gem"})
        help->FindChild(name)->SetVisible(false);
    const Pixel panelLeft = DrawAndRead(kLeftX), panelRight = DrawAndRead(kRightX);

    EXPECT_GT(PixelDistance(chip, panelLeft), 60)
        << "chip " << PixelText(chip) << " over " << PixelText(panelLeft);
    EXPECT_GT(PixelDistance(ice, panelRight), 30)
        << "ice " << PixelText(ice) << " over " << PixelText(panelRight);
    EXPECT_GT(PixelDistance(key, panelLeft), 60) << "key " << PixelText(key);
    EXPECT_GT(PixelDistance(gem, panelRight), 60) << "gem " << PixelText(gem);
    EXPECT_GT(PixelDistance(chip, key), 60) << "the second page in the first one's place";
    EXPECT_GT(std::max({chip.r, chip.g, chip.b}) - std::min({chip.r, chip.g, chip.b}), 80)
        << "one coloured cell of the atlas, not the whole atlas: " << PixelText(chip);
}

} // namespace
