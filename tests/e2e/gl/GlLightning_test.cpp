// A fired lightning along a curved connection, drawn by the connection
// manager through the GUI camera on the OpenGL backend (under Xvfb) and read
// back from the back buffer.
#include "board/BoardHost.h"
#include "board/CellManager.h"
#include "board/Connection.h"
#include "board/ConnectionManager.h"
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "render/RenderManager.h"
#include <gtest/gtest.h>

namespace {

using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};
constexpr Pixel kClearPixel{0, 0, 51};
constexpr Pixel kWhite{255, 255, 255};
constexpr int kTolerance = 2;

// A ribbon 24 units wide that shows for a second, the board centred on the
// middle of the GUI screen.
class LightningHost : public BoardHost {
public:
    LightningHost() {
        m_tuning.lightning_height = 24.0f;
        m_tuning.lightning_time = 1.0f;
        m_tuning.level_position = {512.0f, 384.0f};
    }
    [[nodiscard]] const BoardTuning& GetTuning() const override { return m_tuning; }
    [[nodiscard]] float GetFrameTime() const override { return 0.02f; }
    void PlaySound(const ResourceHandle<cSoundResource>& /*sound*/, bool /*loop*/) override {}

private:
    BoardTuning m_tuning;
};

class GlLightning : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = MakeRuntimeFolder("gl-lightning");
        std::filesystem::current_path(m_folder);
        ASSERT_TRUE(StartSdlApplication("gl lightning"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        m_camera = CreateGuiCamera();
        BoardHost::Register(&m_host);
    }
    void TearDown() override {
        m_camera = nullptr;
        SingletoneBase::DestroyAll();
        BoardHost::Forget(&m_host);
        RemoveRuntimeFolder(m_folder);
    }

    void DrawLightnings() {
        BeginGuiFrame();
        RenderManager::Instance()->GetCameraManager().SetActiveCamera(m_camera, false);
        ConnectionManager::Instance()->RenderLightnings();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }

    LightningHost m_host;
    CameraHolder* m_camera = nullptr;
    std::filesystem::path m_folder;
};

TEST_F(GlLightning, AFiredLightningShowsAlongTheCurveOfItsConnection) {
    // Two cells 200 units apart, the curve arched 100 units above them: its
    // middle lies 75 units above the cells' line.
    CellManager::Instance()->Build({{412, 384, 0, 0, 0, 0, 0, 0}, {612, 384, 0, 0, 0, 0, 0, 0}},
                                   BoardStage{});
    ConnectionManager::Instance()->BuildFromLevel({{0, 1, {0, 100}, {0, 100}, 0}});
    Connection& arch = *ConnectionManager::Instance()->connections.at(0);

    DrawLightnings();
    ExpectPixel(320, 193, kClearPixel, kTolerance, "nothing shows before it is fired");

    arch.FireLightning();
    ConnectionManager::Instance()->UpdateLightnings();
    DrawLightnings();
    // 0.625 pixels to the unit, rows from the top: the arch's middle (512, 459)
    // at (320, 193), the cells at rows 240, the line between them below the arch.
    ExpectPixel(320, 193, kWhite, kTolerance, "the middle of the arch");
    ExpectPixel(258, 236, kWhite, kTolerance, "near the first cell");
    ExpectPixel(320, 240, kClearPixel, kTolerance, "the straight line under the arch");
    ExpectPixel(320, 170, kClearPixel, kTolerance, "above the ribbon");
    RenderManager::Instance()->GetRenderSystem().Present();
}

} // namespace
