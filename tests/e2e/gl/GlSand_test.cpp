// The sand gauge's strip drawn with the panel's window tree through the GUI
// camera on the OpenGL backend (under Xvfb), textured by the sample sand
// shader, and read back from the back buffer.
#include "board/Sand.h"
#include "board/support/SandPanel.h"
#include "e2e/gl/GlChipScene.h"
#include "gui/GUIWindow.h"
#include "render/RenderManager.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace gl_test;

// A small gauge of 9 columns whose drawn heights follow at once; nothing
// slides, leaks or flattens the profile a test sets.
class SandHost : public SilentBoardHost {
public:
    SandHost() {
        m_tuning.column_count = 9;
        m_tuning.max_diff = 1.0f;
        m_tuning.leak_speed = 0.0f;
        m_tuning.mass_speed = 0.0f;
        m_tuning.col_speed = 100.0f;
    }
    [[nodiscard]] const BoardTuning& GetTuning() const override { return m_tuning; }
    [[nodiscard]] GUIWindow* GetSandAnchor() const override { return anchor; }

    GUIWindow* anchor = nullptr;

private:
    BoardTuning m_tuning;
};

class GlSand : public ChipScene {
protected:
    GlSand() : ChipScene("gl-sand") {}

    void SetUp() override {
        ChipScene::SetUp();
        // 400 x 100 units around the middle of the screen: x 312 to 712, y 334 to 434.
        m_panel = std::make_unique<board_test::SandPanel>(Vector2{512.0f, 384.0f}, Vector2{400.0f, 100.0f});
        m_sandHost.anchor = m_panel->anchor;
        BoardHost::Register(&m_sandHost);
    }
    void TearDown() override {
        m_panel.reset();
        ChipScene::TearDown();
        BoardHost::Forget(&m_sandHost);
    }

    SandHost m_sandHost;
    std::unique_ptr<board_test::SandPanel> m_panel;
};

bool IsSand(const Pixel& pixel) {
    return pixel.r > 120 && pixel.r > pixel.b + 40 && pixel.g > pixel.b;
}

TEST_F(GlSand, TheStripShowsItsHeightProfileAtTheAnchor) {
    Sand& sand = *Sand::Instance();
    ASSERT_EQ(sand.columns.size(), 9u);
    // Full on the left, half at the middle column, empty on the right.
    sand.columns = {1.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f};
    sand.level = 4.5f / 9.0f;
    sand.Update(0.02f);
    ASSERT_EQ(sand.shown[4], 0.5f);
    Frame([&] {
        m_panel->Back().ApplyTransform();
        m_panel->Back().Render();
    });
    // 0.625 pixels to the unit, rows from the top.
    const Pixel full = ReadPixel(219, 240); // x 350, y 384
    EXPECT_TRUE(IsSand(full)) << "the full left part: " << full.r << " " << full.g << " " << full.b;
    const Pixel bottomHalf = ReadPixel(320, 255); // x 512, y 360: below the middle column's top at 384
    EXPECT_TRUE(IsSand(bottomHalf)) << bottomHalf.r << " " << bottomHalf.g << " " << bottomHalf.b;
    const std::pair<uint32_t, uint32_t> clear[] = {
        {320, 230}, // x 512, y 400: above the middle column's top
        {406, 240}, // x 650: the empty right part
        {219, 204}, // x 350, y 442: above the sand
        {188, 240}, // x 300: left of the sand
    };
    for (const auto& [x, y] : clear)
        ExpectPixel(x, y, {0, 0, 51}, 2, "no sand");

    // Once full, the strip rises to the top over the whole width.
    sand.columns.assign(9, 1.0f);
    sand.level = 1.0f;
    sand.Update(0.02f);
    ASSERT_EQ(sand.state, Sand::kDraining);
    sand.Update(0.02f);
    Frame([&] {
        m_panel->Back().ApplyTransform();
        m_panel->Back().Render();
    });
    const Pixel right = ReadPixel(406, 213); // x 650, y 427
    EXPECT_TRUE(IsSand(right)) << right.r << " " << right.g << " " << right.b;
    RenderManager::Instance()->GetRenderSystem().Present();
}

} // namespace
