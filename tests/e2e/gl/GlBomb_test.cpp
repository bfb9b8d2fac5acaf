// A point bomb on a chip, then its dying look and its sparks where it went
// off, drawn through the GUI camera on the OpenGL backend (under Xvfb) from
// the sample data and read back from the back buffer.
#include "app/cTimerManager.h"
#include "board/BoardHost.h"
#include "board/Chip.h"
#include "board/ExplosionManager.h"
#include "board/ParticleManager.h"
#include "core/Matrix4.h"
#include "core/Singletone.h"
#include "e2e/gl/GlChipScene.h"
#include "gui/GUIFormResource.h"
#include "gui/GUISystem.h"
#include "render/RenderManager.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace gl_test;

class GlBomb : public ChipScene {
protected:
    GlBomb() : ChipScene("gl-bomb") {}

    // Pixels within the square around (x, y) that are not the clear colour.
    static int Painted(int x, int y, int half) {
        int painted = 0;
        for (int dy = -half; dy <= half; dy += 2)
            for (int dx = -half; dx <= half; dx += 2) {
                const Pixel pixel = ReadPixel(static_cast<uint32_t>(x + dx), static_cast<uint32_t>(y + dy));
                if (pixel.r > 20 || pixel.g > 20 || pixel.b > 70) ++painted;
            }
        return painted;
    }
};

TEST_F(GlBomb, APointBombsLookAndSparksAreDrawnAtItsCell) {
    auto chip = std::make_unique<Chip>();
    chip->Init({512.0f, 384.0f}, 0);
    chip->SetItemValues({0, 0, 0, 0, 1});
    chip->SetShown(true);
    chip->Update(true);
    Frame([&] { chip->Render(); });
    EXPECT_GT(Painted(320, 240, 12), 0) << "the chip with its bomb";

    cTimerManager::Instance()->UpdateFrameTime();
    chip->Mark(1);
    chip->Explode();
    ASSERT_FALSE(ExplosionManager::Instance()->IsEmpty());
    ASSERT_EQ(ParticleManager::Instance()->GetEmitters().size(), 1u);
    // A tenth of a second of sparks, then the update that lays them out.
    ParticleSystem& sparks = *ParticleManager::Instance()->GetEmitters()[0]->system;
    for (int i = 0; i < 5; ++i)
        sparks.Step(0.02f);
    cTimerManager::Instance()->UpdateFrameTime();
    ParticleManager::Instance()->Update(0.02f);
    ParticleManager::Instance()->Update(0.02f);
    ExplosionManager::Instance()->Update(); // lays the copied look out
    Frame([] {
        RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&Matrix4::Identity);
        ExplosionManager::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&Matrix4::Identity);
        ParticleManager::Instance()->Render();
    });
    EXPECT_GT(Painted(320, 240, 16), 0) << "the dying look and the sparks at the bomb's cell";
    EXPECT_EQ(Painted(100, 100, 8), 0) << "nothing far from it";
    RenderManager::Instance()->GetRenderSystem().Present();
}

} // namespace
