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
#include "e2e/gl/GlTestSupport.h"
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

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};

class BombHost : public BoardHost {
public:
    [[nodiscard]] float GetFrameTime() const override { return 0.02f; }
    void PlaySound(const ResourceHandle<cSoundResource>& /*sound*/, bool /*loop*/) override {}
};

class GlBomb : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = MakeRuntimeFolder("gl-bomb");
        std::filesystem::current_path(GAME_DIR);
        ASSERT_TRUE(StartSdlApplication("gl bomb"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        GUISystem::Instance()->Init();
        cResourceManager::Instance()->GetPack("data");
        GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
        for (const char* name : {"chips\\chips", "chips\\chips_2", "chips\\crystals_glow"})
            m_layouts.emplace_back(name);
        m_camera = CreateGuiCamera();
        BoardHost::Register(&m_host);
    }
    void TearDown() override {
        m_camera = nullptr;
        m_layouts.clear();
        SingletoneBase::DestroyAll();
        BoardHost::Forget(&m_host);
        RemoveRuntimeFolder(m_folder);
    }

    template <class Draws> void Frame(Draws draws) {
        BeginGuiFrame();
        RenderManager::Instance()->GetCameraManager().SetActiveCamera(m_camera, false);
        draws();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }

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

    BombHost m_host;
    CameraHolder* m_camera = nullptr;
    std::vector<ResourceHandle<GUIFormResource>> m_layouts;
    std::filesystem::path m_folder;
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
