// A chip with tough, ice and a key, drawn by the chip through the GUI camera
// on the OpenGL backend (under Xvfb) from the sample data's chip layouts, and
// read back from the back buffer.
#include "board/BoardHost.h"
#include "board/Chip.h"
#include "board/ChipLayers.h"
#include "core/Singletone.h"
#include "e2e/gl/GlChipScene.h"
#include "gui/GUIFormResource.h"
#include "gui/GUISystem.h"
#include "render/RenderManager.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using namespace gl_test;

class GlChips : public ChipScene {
protected:
    GlChips() : ChipScene("gl-chips") {}

    // A chip of colour 0 in use at the point, its key (when it has one) past
    // its start delay and updated once.
    static std::unique_ptr<Chip> MakeChip(const Vector2& at, const ChipItemValues& values) {
        auto chip = std::make_unique<Chip>();
        chip->Init(at, 0);
        chip->SetItemValues(values);
        chip->SetShown(true);
        for (int i = 0; i < 30; ++i)
            chip->Update(true);
        return chip;
    }

    void Draw(const std::vector<Chip*>& chips) {
        Frame([&] {
            for (Chip* chip : chips)
                chip->Render();
        });
    }
};

bool IsWhite(const Pixel& pixel) {
    return pixel.r > 200 && pixel.g > 200 && pixel.b > 200;
}

TEST_F(GlChips, AToughFrozenKeyChipShowsItsKeyOnTop) {
    ASSERT_TRUE(m_layouts.front());
    const auto keyed = MakeChip({512.0f, 384.0f}, {0, 1, 1, 1, 0});
    const auto plain = MakeChip({312.0f, 384.0f}, {0, 0, 1, 1, 0});
    Draw({keyed.get(), plain.get()});
    // 0.625 pixels to the unit, rows from the top: the chips' middles at
    // (320, 240) and (195, 240).
    const Pixel key = ReadPixel(320, 240);
    EXPECT_TRUE(IsWhite(key)) << "the crystal over tough and ice: " << key.r << " " << key.g << " " << key.b;
    const Pixel under = ReadPixel(195, 240);
    EXPECT_FALSE(IsWhite(under)) << "without a key the chip shows through its ice";
    EXPECT_GT(under.r, under.b - 60) << "the red chip under the frost: " << under.r << " " << under.g << " "
                                     << under.b;
    const Pixel clear = ReadPixel(320, 200);
    EXPECT_NEAR(clear.b, 51, 2) << "beside the chip";
    RenderManager::Instance()->GetRenderSystem().Present();
}

} // namespace
