// Pixel checks of the OpenGL backend: the render system on a real SDL window
// and OpenGL context (under Xvfb), read back through a lock of its back buffer.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "render/FakeBuffers.h"
#include "render/VideoSettings.h"
#include "render/device/DeviceValues.h"
#include "render/device/RenderSystem_D3D7.h"
#include <gtest/gtest.h>
#include <memory>

namespace render_test {
namespace {

using namespace gpu;
using namespace gl_test;

constexpr uint32_t kWidth = 640; // SDL's size for a new window, so no resize has to land first
constexpr uint32_t kHeight = 480;

// Maps x and y in pixels (y up from the bottom) onto the whole target, z as it is.
Matrix PixelProjection() {
    Matrix projection;
    projection.m = {2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
    return projection;
}

Vertex At(float x, float y, float z, uint32_t color, float u = 0, float v = 0) {
    Vertex vertex;
    vertex.x = x;
    vertex.y = y;
    vertex.z = z;
    vertex.diffuse = color;
    vertex.u = u;
    vertex.v = v;
    return vertex;
}

// Two triangles over the rectangle from (x0, y0) to (x1, y1).
std::vector<Vertex> Quad(float x0, float y0, float x1, float y1, float z, uint32_t color) {
    return {At(x0, y0, z, color, 0, 1), At(x0, y1, z, color, 0, 0), At(x1, y0, z, color, 1, 1),
            At(x1, y1, z, color, 1, 0)};
}

class GlPixels : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        MakeRuntimeFolder("gl-pixels");
        ASSERT_TRUE(StartSdlApplication("gl pixels", false));
        Video().fullscreen = false;
        Video().vsync = false;
        Video().xSize = kWidth;
        Video().ySize = kHeight;
        s_system = new RenderSystem_D3D7;
    }
    static void TearDownTestSuite() {
        delete s_system;
        s_system = nullptr;
        SingletoneBase::DestroyAll();
    }

    void SetUp() override {
        ASSERT_NE(s_system, nullptr);
        s_system->SetDefaultStates();
        Device().SetViewport({0, 0, kWidth, kHeight, 0.0f, 1.0f});
        Device().SetTransform(ts::Projection, PixelProjection());
        Device().SetTransform(ts::View, Matrix{});
        s_system->SetClearColor({0, 0, 0, 1});
        s_system->SetClearFlags(3);
    }

    static IDevice& Device() { return *GetDeviceValues().device; }

    // Draws the quads (each with its own colours) with DrawIndexed, or with
    // DrawIndexedColored when a tint is given.
    static void Draw(const std::vector<Vertex>& quad, const Color* tint = nullptr) {
        FakeVertexBuffer vertices(quad);
        FakeIndexBuffer indices({0, 1, 2, 2, 1, 3});
        vertices.MakeCurrent();
        indices.MakeCurrent();
        if (tint != nullptr)
            s_system->DrawIndexedColored(0, 0, 0, 4, 0, 2, tint);
        else
            s_system->DrawIndexed(0, 0, 0, 4, 0, 2);
        GetDeviceValues().vertexBuffer = nullptr;
        GetDeviceValues().indexBuffer = nullptr;
    }

    static RenderSystem_D3D7* s_system;
};

RenderSystem_D3D7* GlPixels::s_system = nullptr;

TEST_F(GlPixels, FourByteDisplayModesCountAsThirtyTwoBits) {
    // Xvfb's 24-bit screen keeps its pixels in 4 bytes, which SDL reports as 24 bits.
    bool thirtyTwo = false;
    for (const auto& mode : s_system->GetDrivers().front()->displayModes) {
        EXPECT_NE(mode.pixelFormat.rgbBitCount, 24u) << mode.width << " x " << mode.height;
        thirtyTwo = thirtyTwo || mode.pixelFormat.rgbBitCount == 32;
    }
    EXPECT_TRUE(thirtyTwo);
}

TEST_F(GlPixels, ClearFillsTheWholeTargetWithTheClearColour) {
    // A viewport smaller than the target does not limit the clear.
    Device().SetViewport({10, 10, 100, 100, 0.0f, 1.0f});
    s_system->SetClearColor({0.2f, 0.4f, 0.6f, 1.0f});
    ASSERT_EQ(s_system->Clear(), Ok);
    ASSERT_EQ(s_system->EndScene(), Ok);
    for (const auto& [x, y] : {std::pair{0u, 0u},
                               {kWidth - 1, 0u},
                               {kWidth / 2, kHeight / 2},
                               {0u, kHeight - 1},
                               {kWidth - 1, kHeight - 1}})
        ExpectPixel(x, y, {51, 102, 153});
    s_system->Present();
}

TEST_F(GlPixels, ATriangleLandsWhereTheTransformsPutItInItsVertexColour) {
    s_system->Clear();
    // 0xAARRGGBB: red 0x33, green 0x66, blue 0xCC. The world moves it 100 right.
    Matrix4 world = Matrix4::Translation(100.0f, 0.0f, 0.0f);
    s_system->SetWorldTransform(&world);
    Draw(Quad(0.0f, 300.0f, 100.0f, 400.0f, 0.5f, 0xFF3366CCu));
    s_system->EndScene();
    // y 300..400 up from the bottom is rows 80..180 from the top.
    ExpectPixel(150, 130, {0x33, 0x66, 0xCC});
    ExpectPixel(50, 130, {0, 0, 0});
    ExpectPixel(150, 250, {0, 0, 0});
    ExpectPixel(150, 60, {0, 0, 0});
}

TEST_F(GlPixels, PixelCentresLieOnIntegerCoordinates) {
    s_system->Clear();
    // Edges at half pixels cover the pixels whose integer centres they enclose.
    Draw(Quad(10.5f, 10.5f, 20.5f, 20.5f, 0.5f, 0xFFFFFFFFu));
    s_system->EndScene();
    const uint32_t row = kHeight - 15; // inside, vertically
    ExpectPixel(10, row, {0, 0, 0});
    ExpectPixel(11, row, {255, 255, 255});
    ExpectPixel(20, row, {255, 255, 255});
    ExpectPixel(21, row, {0, 0, 0});
    // y 10.5 .. 20.5 up from the bottom: rows kHeight - 20 .. kHeight - 11 from the top.
    ExpectPixel(15, kHeight - 21, {0, 0, 0});
    ExpectPixel(15, kHeight - 20, {255, 255, 255});
    ExpectPixel(15, kHeight - 11, {255, 255, 255});
    ExpectPixel(15, kHeight - 10, {0, 0, 0});
}

TEST_F(GlPixels, TheViewportCountsFromTheTop) {
    s_system->Clear();
    Device().SetViewport({0, 0, kWidth / 2, kHeight / 2, 0.0f, 1.0f});
    Draw(Quad(0.0f, 0.0f, kWidth, kHeight, 0.5f, 0xFF00FF00u)); // fills the viewport
    s_system->EndScene();
    ExpectPixel(10, 10, {0, 255, 0});
    ExpectPixel(kWidth / 2 - 10, kHeight / 2 - 10, {0, 255, 0});
    ExpectPixel(kWidth / 2 + 10, 10, {0, 0, 0});
    ExpectPixel(10, kHeight / 2 + 10, {0, 0, 0});
}

TEST_F(GlPixels, CullingGoesByTheWindingOnScreen) {
    // The quads' triangles run clockwise on the screen, Direct3D's front.
    const struct {
        uint32_t mode;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        s_system->Clear();
        s_system->SetCullMode(c.mode);
        Draw(Quad(0.0f, 0.0f, 100.0f, 100.0f, 0.5f, 0xFFFFFFFFu));
        s_system->EndScene();
        const int level = c.shown ? 255 : 0;
        ExpectPixel(50, kHeight - 50, {level, level, level});
    }
}

TEST_F(GlPixels, OverlappingTrianglesBlendByTheirAlpha) {
    s_system->Clear();
    Draw(Quad(100.0f, 100.0f, 300.0f, 300.0f, 0.5f, 0xFFFF0000u)); // opaque red
    // Blending off before the colored draw: half-transparent blue over it.
    const Color blue{0.0f, 0.0f, 1.0f, 0.5f};
    Draw(Quad(200.0f, 200.0f, 400.0f, 400.0f, 0.5f, 0xFFFFFFFFu), &blue);
    s_system->EndScene();
    ExpectPixel(150, kHeight - 150, {255, 0, 0});      // red alone
    ExpectPixel(250, kHeight - 250, {128, 0, 127}, 2); // half red, half blue
    ExpectPixel(350, kHeight - 350, {0, 0, 127}, 2);   // half blue over black
    ExpectPixel(450, kHeight - 450, {0, 0, 0});
}

TEST_F(GlPixels, ClearResetsTheDepthBufferEvenWithDepthWritesOff) {
    s_system->EnableZ(true);
    s_system->Clear();
    Draw(Quad(0.0f, 0.0f, 100.0f, 100.0f, 0.2f, 0xFFFF0000u)); // writes depth 0.2
    s_system->EnableZWrite(false);
    Draw(Quad(200.0f, 0.0f, 300.0f, 100.0f, 0.2f, 0xFFFF0000u)); // a draw with depth writes off
    s_system->EndScene();
    s_system->Clear();
    Draw(Quad(0.0f, 0.0f, 100.0f, 100.0f, 0.5f, 0xFF00FF00u)); // behind 0.2, in front of a cleared 1.0
    s_system->EndScene();
    ExpectPixel(50, kHeight - 50, {0, 255, 0});
}

TEST_F(GlPixels, DepthIsClippedToTheRangeFromZeroToOne) {
    s_system->Clear();
    Draw(Quad(0.0f, 0.0f, 100.0f, 100.0f, -0.25f, 0xFFFF0000u)); // in front of the near plane
    Draw(Quad(200.0f, 0.0f, 300.0f, 100.0f, 0.0f, 0xFF00FF00u)); // on it
    s_system->EndScene();
    ExpectPixel(50, kHeight - 50, {0, 0, 0});
    ExpectPixel(250, kHeight - 50, {0, 255, 0});
}

TEST_F(GlPixels, TextureOffsetsComeFromTheMatrixThirdRowAndEmptyStagesReadWhite) {
    // Two texels: red on the left, green on the right.
    SurfaceDesc desc;
    desc.flags = ddsd::Caps | ddsd::Width | ddsd::Height | ddsd::PixelFormat;
    desc.caps = ddscaps::Texture;
    desc.width = 2;
    desc.height = 1;
    desc.pixelFormat = {ddpf::Rgb | ddpf::AlphaPixels, 0, 32, 0, 0xFF0000, 0xFF00, 0xFF, 0xFF000000u};
    ISurface* texture = nullptr;
    ASSERT_EQ(GetDeviceValues().directDraw->CreateSurface(desc, &texture), Ok);
    SurfaceDesc locked;
    ASSERT_EQ(texture->Lock(nullptr, locked, 0), Ok);
    auto* texels = static_cast<uint32_t*>(locked.surface);
    texels[0] = 0xFFFF0000u;
    texels[1] = 0xFF00FF00u;
    texture->Unlock(nullptr);
    s_system->SetFilter(0, 0);
    s_system->SetAddressU(0, false);
    s_system->Clear();

    // Stage 0 holds no texture: it reads white, so the texture alone is white.
    const std::vector<Vertex> grey = Quad(0.0f, 0.0f, 100.0f, 100.0f, 0.5f, 0xFF808080u);
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    Device().SetTextureStageState(0, tss::ColorOp, top::SelectArg1);
    Device().SetTextureStageState(0, tss::ColorArg1, ta::Texture);
    ASSERT_EQ(Device().DrawIndexedPrimitive(pt::TriangleList, fvf::kVertex, grey.data(), 4, indices, 6, 0),
              Ok);

    // u 0..1 across the quad: both texels; then with u + 0.5 from the matrix,
    // where Direct3D takes the offset of two coordinates: the third row.
    ASSERT_EQ(Device().SetTexture(0, texture), Ok);
    Draw(Quad(200.0f, 0.0f, 300.0f, 100.0f, 0.5f, 0xFFFFFFFFu));
    Matrix4 offset;
    offset.m[8] = 0.5f;
    s_system->SetTransform(0, &offset);
    Draw(Quad(400.0f, 0.0f, 500.0f, 100.0f, 0.5f, 0xFFFFFFFFu));
    s_system->EndScene();
    ExpectPixel(50, kHeight - 50, {255, 255, 255});
    ExpectPixel(225, kHeight - 50, {255, 0, 0});
    ExpectPixel(275, kHeight - 50, {0, 255, 0});
    ExpectPixel(425, kHeight - 50, {0, 255, 0}); // u 0.25 + 0.5
    s_system->ResetTexture(0);
    texture->Release();
}

} // namespace
} // namespace render_test
