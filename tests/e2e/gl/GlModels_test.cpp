// A model instance animated to its second frame and a particle system, drawn
// through the render manager's GUI camera on the OpenGL backend (under Xvfb)
// and read back from the back buffer; then the sample data's, fetched by name.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "render/ModelTestSupport.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleResource.h"
#include "render/particle/ParticleSystem.h"
#include "resources/cResourceManager.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace gl_test;
using namespace model_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};
// Blue 0.2 * 255 = 51. Red and green stay 0 in the background, so drawn colours show up in those
// channels.
constexpr Pixel kClearPixel{0, 0, 51};
// Leaves room for rounding: a channel of 0.5 is 127.5 and is expected as 128.
constexpr int kTolerance = 2;

// A unit quad over two frames: x 0..1 in frame 0, x 1..2 in frame 1.
Bytes SlidingQuad() {
    Layout file;
    file.U32(model_file::kVertexFrames | model_file::kTriangleList).U32(2).U32(0).F32(0.0f);
    // Six indices, then four vertices per frame; both counts must match what is written below.
    file.U32(6).U32(4);
    for (const int index : {0, 1, 2, 2, 1, 3})
        file.U16(static_cast<uint16_t>(index));
    // Both frames share the one index list, so each must write its corners in the same order:
    // corners 1 and 2 are the diagonal that the two triangles share.
    for (int f = 0; f < 2; ++f) {
        const auto x = static_cast<float>(f);
        for (const auto& [dx, y] : {std::pair{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}})
            file.Floats({0, 0, 0, 0, 1, x + dx, y, 0});
    }
    // One box per frame, low corner then high, matching the x ranges 0..1 and 1..2 written above.
    file.Floats({0, 0, 0, 1, 1, 0}).Floats({1, 0, 0, 2, 1, 0});
    return file.Finish("QVMLF", 202);
}

// The tests share one application, window and camera, so render state set by one can still stand
// in the next. Each test therefore sets its own world transform before it draws.
class GlModels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Comes before the application starts, because it also sets the XDG_RUNTIME_DIR that SDL
        // reads.
        s_folder = MakeRuntimeFolder("gl-models");
        fs::copy(fs::path(GAME_DIR) / "data", s_folder / "data", fs::copy_options::recursive);
        ASSERT_TRUE(StartSdlApplication("gl models"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        s_camera = CreateGuiCamera();
        // The pack is named by a relative path, so the working directory must be the folder
        // holding the copied data first.
        fs::current_path(s_folder);
        cResourceManager::Instance()->GetPack("data");
    }
    static void TearDownTestSuite() {
        // The camera came from the render manager's camera manager and is not deleted here; the
        // pointer is dropped before the singletons go.
        s_camera = nullptr;
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(s_folder);
    }

    static void BeginFrame() {
        BeginGuiFrame();
        RenderManager::Instance()->GetCameraManager().SetActiveCamera(s_camera, false);
    }

    static CameraHolder* s_camera;
    static fs::path s_folder;
};

CameraHolder* GlModels::s_camera = nullptr;
fs::path GlModels::s_folder;

TEST_F(GlModels, AnAnimatedModelDrawsItsCurrentFrameWhereTheWorldPutsIt) {
    cMemoryStream stream = StreamOf(SlidingQuad());
    const cModelRef model(new Mesh("sliding quad", stream));
    ModelInstance instance(model, 0);
    instance.color = {1.0f, 0.5f, 0.0f, 1.0f};
    instance.animation.AddSequence("slide", Sequence{1.0f, false, 0, 1});
    instance.animation.SetSequence("slide");
    instance.animation.SetFrame(1.0f);
    instance.Update();

    BeginFrame();
    // 100 GUI units to the unit, from (100, 100): frame 1 covers x 200..300, y 100..200.
    const Matrix4 world = Matrix4::BuildScaleTranslate({100.0f, 100.0f, 0.0f}, {100.0f, 100.0f, 1.0f});
    // Scaling comes before the translation: x 1 lands at 1 * 100 + 100 = 200, not at (1 + 100) *
    // 100.
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&world);
    instance.Render();
    RenderManager::Instance()->GetRenderSystem().EndScene();
    // 0.625 pixels per unit, y up from the bottom: columns 125..187, rows 355..417.
    ExpectPixel(130, 360, {255, 128, 0}, kTolerance, "frame 1's top left");
    // Probes sit 5 pixels inside the edges, 187 - 182 and 417 - 412, so edge rounding cannot
    // decide the result.
    ExpectPixel(182, 412, {255, 128, 0}, kTolerance, "frame 1's bottom right");
    // Frame 0 would cover columns 62..125, so this pixel would be orange if the animation were
    // ignored.
    ExpectPixel(100, 385, kClearPixel, kTolerance, "where frame 0 lay");
    // Presenting waits until the pixels are read, since a swap may leave the back buffer
    // undefined.
    RenderManager::Instance()->GetRenderSystem().Present();
}

TEST_F(GlModels, AParticleDrawsAsACameraFacingQuadAtItsPlace) {
    ParticleFields fields;
    fields.capacity = 2;
    fields.rate = {1, 0, 0, 0, 0, 0};
    // Every entry gets the same colour, and below the same size, so the expected pixels do not
    // depend on the particle's age.
    fields.color.fill({0.0f, 1.0f, 0.0f, 1.0f});
    fields.size.fill(40.0f);
    cMemoryStream stream = StreamOf(ParticleFile(fields));
    const ParticleSystem loaded("particle", stream);
    ParticleSystem running(loaded);
    running.position = {512.0f, 384.0f, 0.0f};
    running.emitting = true;

    BeginFrame(); // the camera that the batch faces
    for (int update = 0; update < 3; ++update)
        running.Update();
    // The position is already in GUI units, so the world must add nothing.
    const Matrix4 world = Matrix4::Identity;
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&world);
    running.Render();
    RenderManager::Instance()->GetRenderSystem().EndScene();
    // A square of 80 units about the centre: columns 295..345, rows 215..265.
    ExpectPixel(320, 240, {0, 255, 0}, kTolerance, "the particle's centre");
    ExpectPixel(300, 220, {0, 255, 0}, kTolerance, "inside its corner");
    // The size of 40 reaches out to each side: 512 - 40 = 472 units, times 0.625, puts the left
    // edge at column 295.
    ExpectPixel(290, 240, kClearPixel, kTolerance, "left of it");
    ExpectPixel(320, 270, kClearPixel, kTolerance, "below it");
    RenderManager::Instance()->GetRenderSystem().Present();
}

TEST_F(GlModels, TheSampleModelAndParticleSystemDrawByTheirNames) {
    const ResourceHandle<ModelResource> flag("Models\\flag");
    ASSERT_TRUE(flag);
    ModelInstance instance{cModelRef(flag), 0};
    ASSERT_EQ(instance.GetPrimitiveCount(), 4u);
    instance.color = {1.0f, 1.0f, 0.0f, 1.0f};
    instance.animation.AddSequence("wave", Sequence{1.0f, true, 0, 3});
    instance.animation.SetSequence("wave");
    instance.animation.SetFrame(1.0f); // the level frame
    instance.Update();

    const ResourceHandle<ParticlesResource> sparkle("particle systems\\sparkle");
    ASSERT_TRUE(sparkle);
    // An ASSERT ends the test here, before the next line dereferences the template.
    ASSERT_NE(sparkle->GetTemplate(), nullptr);
    ParticleSystem running(*sparkle->GetTemplate());
    running.position = {700.0f, 300.0f, 0.0f};
    running.loop = true;
    running.emitting = true;

    BeginFrame();
    // Fixed steps advance the system by 10 * 0.05 = 0.5 in all, whatever the real frame time.
    for (int step = 0; step < 10; ++step) {
        running.GetBatch()->Update();
        running.Step(0.05f);
    }
    running.GetBatch()->Update();
    running.GetBatch()->Update();
    // Tells a system that emitted nothing apart from one whose sparks were not drawn.
    EXPECT_GT(running.liveCount, 0u);
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    // The flag at 200 units to the unit from (100, 100): x 100..300, y 100..300.
    const Matrix4 flagWorld = Matrix4::BuildScaleTranslate({100.0f, 100.0f, 0.0f}, {200.0f, 200.0f, 1.0f});
    system.SetWorldTransform(&flagWorld);
    instance.Render();
    const Matrix4 identity = Matrix4::Identity;
    // Under flagWorld the emitter's x would become 700 * 200 + 100 = 140100, far off the screen.
    system.SetWorldTransform(&identity);
    running.Render();
    system.EndScene();
    // 0.625 pixels per unit: the flag covers columns 62..187 and rows 292..417.
    ExpectPixel(125, 355, {255, 255, 0}, kTolerance, "the flag's middle");
    ExpectPixel(40, 355, kClearPixel, kTolerance, "left of the flag");
    // The sparks about (700, 300): columns near 437, rows near 292.
    std::vector<std::pair<uint32_t, uint32_t>> area;
    // Every second pixel each way gives 40 * 50 = 2000 points; a lit block of 2 x 2 pixels inside
    // the area cannot slip between them.
    for (uint32_t y = 250; y < 330; y += 2)
        for (uint32_t x = 390; x < 490; x += 2)
            area.emplace_back(x, y);
    int lit = 0;
    // One call reads all points under a single lock. Blue is not tested because the background has
    // it, and the flag ends at column 187, so its yellow cannot count as a spark.
    for (const Pixel& seen : ReadPixels(area))
        lit += seen.r > 60 || seen.g > 60 ? 1 : 0;
    EXPECT_GT(lit, 0) << "no spark drawn near the emitter";
    system.Present();
}

} // namespace
