// The render manager's camera and a mesh on the OpenGL backend: a real SDL
// window and context (under Xvfb), read back through a lock of the back
// buffer, in a 4:3 and in a 16:9 window.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "render/RenderManager.h"
#include "render/model/Mesh.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

namespace gpu = platform::gpu;
using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f}; // the pillar boxes: blue 51
constexpr uint32_t kPicture = 0xFF404040u;      // the whole 4:3 picture: grey 64
constexpr uint32_t kQuad = 0xFFFF8000u;         // a quad inside it: orange
constexpr Pixel kClearPixel{0, 0, 51}, kPicturePixel{64, 64, 64}, kQuadPixel{255, 128, 0};

// A quad in GUI units from (x0, y0) to (x1, y1), in one colour.
std::unique_ptr<Mesh> MakeQuad(float x0, float y0, float x1, float y1, uint32_t color) {
    auto mesh = std::make_unique<Mesh>("quad", 4, 6, Mesh::kTriangleList);
    uint32_t start = 0, count = 4;
    auto* vertices = static_cast<gpu::Vertex*>(mesh->GetVertexBuffer()->Lock(&start, &count));
    const float corners[4][2] = {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].x = corners[i][0];
        vertices[i].y = corners[i][1];
        vertices[i].diffuse = color;
    }
    mesh->GetVertexBuffer()->Unlock();
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    mesh->GetIndexBuffer()->SetIndices(0, 6, 2, indices);
    return mesh;
}

class GlCamera : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MakeRuntimeFolder("gl-camera");
        ASSERT_TRUE(StartSdlApplication("gl camera"));
        Render().GetRenderSystem().SetClearColor(kClear);
        s_camera = CreateGuiCamera();
    }
    static void TearDownTestSuite() {
        s_camera = nullptr;
        SingletoneBase::DestroyAll();
    }

    static RenderManager& Render() { return *RenderManager::Instance(); }

    // The window's client area becomes width x height; returns once the
    // window has that size.
    static void UseWindow(int32_t width, int32_t height) {
        ASSERT_NO_FATAL_FAILURE(ResizeWindow(width, height));
        WaitForWindow(width, height, kClearPixel.b);
    }

    // A frame as the render callback draws it, the picture and the quad as
    // the window tree; left unpresented, so that the back buffer can be read.
    static void DrawFrame() {
        const auto picture = MakeQuad(0.0f, 0.0f, 1024.0f, 768.0f, kPicture);
        const auto quad = MakeQuad(256.0f, 192.0f, 512.0f, 384.0f, kQuad);
        RenderManager& render = Render();
        RenderSystem& system = render.GetRenderSystem();
        BeginGuiFrame();
        for (const Mesh* mesh : {picture.get(), quad.get()}) {
            render.GetCameraManager().SetActiveCamera(s_camera, false);
            mesh->GetIndexBuffer()->GetStorage().MakeCurrent();
            mesh->GetVertexBuffer()->GetStorage().MakeCurrent();
            system.DrawIndexed(mesh->GetPrimitiveKind(), 0, 0, 4, 0, 2);
        }
        system.EndScene();
    }

    static CameraHolder* s_camera;
};

CameraHolder* GlCamera::s_camera = nullptr;

TEST_F(GlCamera, In4By3ThePictureFillsTheWindow) {
    UseWindow(640, 480);
    DrawFrame();
    // 0.625 pixels per GUI unit: the quad covers columns 160..320 and, GUI y
    // growing upwards, rows 240..360 from the top.
    ExpectPixel(2, 2, kPicturePixel, "the picture's top left");
    ExpectPixel(637, 477, kPicturePixel, "the picture's bottom right");
    ExpectPixel(163, 243, kQuadPixel, "the quad's top left");
    ExpectPixel(317, 357, kQuadPixel, "the quad's bottom right");
    ExpectPixel(156, 300, kPicturePixel, "left of the quad");
    ExpectPixel(324, 300, kPicturePixel, "right of the quad");
    ExpectPixel(240, 236, kPicturePixel, "above the quad");
    ExpectPixel(240, 364, kPicturePixel, "below the quad");
    Render().GetRenderSystem().Present();
}

TEST_F(GlCamera, In16By9ThePictureIsPillarBoxed) {
    UseWindow(960, 540);
    DrawFrame();
    // A 720 x 540 picture from column 120 on, 0.703125 pixels per GUI unit:
    // the quad covers columns 300..480 and rows 270..405.
    ExpectPixel(60, 270, kClearPixel, "the left pillar box");
    ExpectPixel(117, 270, kClearPixel, "the left pillar box's inner edge");
    ExpectPixel(123, 270, kPicturePixel, "the picture's left edge");
    ExpectPixel(836, 270, kPicturePixel, "the picture's right edge");
    ExpectPixel(843, 270, kClearPixel, "the right pillar box's inner edge");
    ExpectPixel(900, 270, kClearPixel, "the right pillar box");
    ExpectPixel(303, 273, kQuadPixel, "the quad's top left");
    ExpectPixel(477, 402, kQuadPixel, "the quad's bottom right");
    ExpectPixel(296, 330, kPicturePixel, "left of the quad");
    ExpectPixel(484, 330, kPicturePixel, "right of the quad");
    ExpectPixel(390, 266, kPicturePixel, "above the quad");
    ExpectPixel(390, 409, kPicturePixel, "below the quad");
    Render().GetRenderSystem().Present();
}

} // namespace
