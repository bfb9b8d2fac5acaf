// The sample trophy room and a newspaper page drawn through the GUI system on
// the OpenGL backend (under Xvfb): each cup stands on its pedestal in its
// metal's colour, an empty pedestal shows the wall above it, and the page
// covers the screen with its paper.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "game/profile/Profile.h"
#include "game/screens/NewspaperScreen.h"
#include "game/screens/TrophyScreen.h"
#include "gui/GUISystem.h"
#include "resources/cResourceManager.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};

class GlTrophyRoom : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = MakeRuntimeFolder("gl-trophy");
        std::filesystem::current_path(GAME_DIR);
        ASSERT_TRUE(StartSdlApplication("gl trophy room"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        GUISystem::Instance()->Init();
        GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
        cResourceManager::Instance()->GetPack("data");
        WaitForWindow(640, 480, 51);
    }
    void TearDown() override {
        m_profile.reset();
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(m_folder);
    }
    // The tree drawn, then the pixel at a GUI point (0.625 pixels a unit, rows from the top).
    static Pixel DrawAndRead(float x, float y) {
        BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
        const Pixel pixel =
            ReadPixel(static_cast<uint32_t>(x * 0.625f), static_cast<uint32_t>(480.0f - y * 0.625f));
        RenderManager::Instance()->GetRenderSystem().Present();
        return pixel;
    }
    // The middle of the cup of trophy i, on its pedestal in the layout's two rows of five.
    static Pixel CupOf(int i) {
        return DrawAndRead(92.0f + 176.0f * static_cast<float>(i % 5) + 70.0f,
                           400.0f - 230.0f * static_cast<float>(i / 5) + 154.0f);
    }
    // Shown, and opaque at once: the fade-in runs on the game's clock.
    static void ShowOpaque(GameForm& form) {
        form.Show();
        form.SetColor(Color{1.0f, 1.0f, 1.0f, 1.0f}, true);
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Profile> m_profile;
};

TEST_F(GlTrophyRoom, CupsStandInTheirMetalsColoursAndAPageCoversTheRoom) {
    m_profile = std::make_unique<Profile>();
    m_profile->base_folder = m_folder.string();
    m_profile->SetName(u"Ann");
    m_profile->LoadOrCreate();
    m_profile->trophy_levels[1] = 1; // bronze
    m_profile->trophy_levels[3] = 3; // gold
    m_profile->trophy_levels[6] = 2; // silver
    auto* room = new TrophyScreen;
    ShowOpaque(*room);
    const Pixel empty = CupOf(0), bronze = CupOf(1), gold = CupOf(3), silver = CupOf(6), emptyLow = CupOf(5);

    EXPECT_GT(PixelDistance(bronze, empty), 60)
        << "bronze " << PixelText(bronze) << " over the wall " << PixelText(empty);
    EXPECT_GT(PixelDistance(gold, empty), 60) << "gold " << PixelText(gold);
    EXPECT_GT(PixelDistance(silver, emptyLow), 60)
        << "silver " << PixelText(silver) << " over " << PixelText(emptyLow);
    EXPECT_GT(gold.g, bronze.g + 30) << "gold " << PixelText(gold) << ", bronze " << PixelText(bronze);
    EXPECT_GT(silver.b, gold.b + 60) << "silver " << PixelText(silver) << ", gold " << PixelText(gold);

    auto* page = new NewspaperScreen("gui\\newspaper\\newspaper_5");
    page->MoveToFront(false);
    ShowOpaque(*page);
    const Pixel paper = DrawAndRead(300.0f, 300.0f);
    EXPECT_GT(paper.r, 150) << PixelText(paper);
    EXPECT_GT(paper.g, 150) << PixelText(paper);
    EXPECT_GT(PixelDistance(paper, DrawAndRead(950.0f, 300.0f)), 100) << "the room beside the page";
}

} // namespace
