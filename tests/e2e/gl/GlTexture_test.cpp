// Textures of the built sample data, fetched by resource name through their
// shaders and drawn on the OpenGL backend: a real SDL window and context
// (under Xvfb), read back through a lock of the back buffer. The data pack is
// a copy of the game's, in which one TGA and one JPEG are damaged.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "render/RenderManager.h"
#include "render/model/Mesh.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderRef.h"
#include "render/shader/ShaderResource.h"
#include "render/texture/Image.h"
#include "render/texture/TextureResource.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "support/StderrCapture.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace gpu = platform::gpu;
using namespace gl_test;

constexpr Color kClear{0.2f, 0.4f, 0.6f, 1.0f};
constexpr Pixel kClearPixel{51, 102, 153};

// The textured quad: 64 x 64 texels shown 4 x 4 pixels each in the 640 x 480
// window (0.625 pixels per GUI unit), its top left pixel at column 100, row 164.
constexpr uint32_t kTexels = 64, kScale = 4, kLeft = 100, kTop = 164;
constexpr float kUnitsPerPixel = 1.6f;

std::unique_ptr<Mesh> MakeQuad(float x0, float y0, float x1, float y1) {
    auto mesh = std::make_unique<Mesh>("quad", 4, 6, Mesh::kTriangleList);
    uint32_t start = 0, count = 4;
    auto* vertices = static_cast<gpu::Vertex*>(mesh->GetVertexBuffer()->Lock(&start, &count));
    // GUI y grows upwards; v grows down the picture.
    const float corners[4][4] = {{x0, y0, 0, 1}, {x0, y1, 0, 0}, {x1, y0, 1, 1}, {x1, y1, 1, 0}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].x = corners[i][0];
        vertices[i].y = corners[i][1];
        vertices[i].u = corners[i][2];
        vertices[i].v = corners[i][3];
        vertices[i].diffuse = 0xFFFFFFFFu; // the texture's colour unchanged
    }
    mesh->GetVertexBuffer()->Unlock();
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    mesh->GetIndexBuffer()->SetIndices(0, 6, 2, indices);
    return mesh;
}

void Damage(const fs::path& file, bool keepJpegSignature) {
    const auto size = static_cast<std::size_t>(fs::file_size(file));
    std::vector<char> bytes(size);
    std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size));
    if (keepJpegSignature) {
        // The start of image and the APP0 marker stay, so the file is still
        // taken for a JPEG; everything after them is noise.
        std::fill(bytes.begin() + 4, bytes.end(), static_cast<char>(0xA5));
    } else {
        // Cut off as an interrupted copy leaves it: the header promises more pixels.
        bytes.resize(1000);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class GlTexture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = MakeRuntimeFolder("gl-texture");
        fs::copy(fs::path(GAME_DIR) / "data", s_folder / "data", fs::copy_options::recursive);
        Damage(s_folder / "data" / "textures" / "gradient.tga", false);
        Damage(s_folder / "data" / "textures" / "backdrop.jpg", true);

        ASSERT_TRUE(StartSdlApplication("gl texture"));
        ASSERT_NO_FATAL_FAILURE(ResizeWindow(640, 480));
        Render().GetRenderSystem().SetClearColor(kClear);
        s_camera = CreateGuiCamera();
        // As the game mounts it: from the working folder, once the render
        // manager knows the texture and shader types.
        fs::current_path(s_folder);
        cResourceManager::Instance()->GetPack("data");
        WaitForWindow(640, 480, kClearPixel.b);
    }
    static void TearDownTestSuite() {
        s_camera = nullptr;
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(s_folder);
    }

    static RenderManager& Render() { return *RenderManager::Instance(); }

    // One frame: each shader's quad in turn over the clear colour, all at the
    // same place; left unpresented, so that the back buffer can be read.
    static void DrawFrame(const std::vector<const ShaderRef*>& shaders) {
        const float x0 = kLeft * kUnitsPerPixel, x1 = (kLeft + kTexels * kScale) * kUnitsPerPixel;
        const float y1 = (480.0f - kTop) * kUnitsPerPixel, y0 = y1 - kTexels * kScale * kUnitsPerPixel;
        const auto quad = MakeQuad(x0, y0, x1, y1);
        RenderManager& render = Render();
        RenderSystem& system = render.GetRenderSystem();
        BeginGuiFrame();
        for (const ShaderRef* shader : shaders) {
            render.GetCameraManager().SetActiveCamera(s_camera, false);
            (*shader)->Apply((*shader)->GetDescriptor());
            quad->GetIndexBuffer()->GetStorage().MakeCurrent();
            quad->GetVertexBuffer()->GetStorage().MakeCurrent();
            system.DrawIndexed(quad->GetPrimitiveKind(), 0, 0, 4, 0, 2);
        }
        system.EndScene();
    }

    static fs::path s_folder;
    static CameraHolder* s_camera;
};

fs::path GlTexture::s_folder;
CameraHolder* GlTexture::s_camera = nullptr;

// The glow's colour with the round mask as alpha. Both pictures are
// symmetric about their centre, so which way up the texture lies does not
// change what is expected.
struct Texel {
    double r, g, b, a;
};

class GlowPicture {
public:
    GlowPicture() : m_colour("textures\\glow"), m_mask("textures\\gem_mask") {}

    [[nodiscard]] bool IsComplete() const {
        return m_colour && m_mask && m_colour->GetImage() != nullptr && m_mask->GetImage() != nullptr &&
               m_colour->GetImage()->GetWidth() == kTexels && m_colour->GetImage()->GetBitsPerPixel() == 24 &&
               m_mask->GetImage()->GetWidth() == kTexels && m_mask->GetImage()->GetBitsPerPixel() == 8;
    }

    [[nodiscard]] Texel At(uint32_t x, uint32_t y) const {
        const uint8_t* colour = m_colour->GetImage()->GetRow(y) + std::size_t{x} * 3;
        const uint8_t alpha = m_mask->GetImage()->GetRow(y)[x];
        return {double(colour[0]), double(colour[1]), double(colour[2]), double(alpha)};
    }

    // What the window shows at that pixel: the texture filtered linearly at
    // the pixel's centre (repeating at its edges), then blended over the
    // clear colour by its alpha.
    [[nodiscard]] Pixel Expected(uint32_t column, uint32_t row) const {
        const double u = (column + 0.5 - kLeft) / kScale - 0.5, v = (row + 0.5 - kTop) / kScale - 0.5;
        const double fu = std::floor(u), fv = std::floor(v);
        const auto wrap = [](double t) { return static_cast<uint32_t>((static_cast<int>(t) + 64) % 64); };
        const uint32_t x0 = wrap(fu), x1 = wrap(fu + 1), y0 = wrap(fv), y1 = wrap(fv + 1);
        const double wu = u - fu, wv = v - fv;
        const auto mix = [&](double Texel::*channel) {
            return (At(x0, y0).*channel * (1 - wu) + At(x1, y0).*channel * wu) * (1 - wv) +
                   (At(x0, y1).*channel * (1 - wu) + At(x1, y1).*channel * wu) * wv;
        };
        const double a = mix(&Texel::a) / 255.0;
        const auto over = [&](double texel, int clear) {
            return static_cast<int>(std::lround(texel * a + clear * (1.0 - a)));
        };
        return {over(mix(&Texel::r), kClearPixel.r), over(mix(&Texel::g), kClearPixel.g),
                over(mix(&Texel::b), kClearPixel.b)};
    }

private:
    ResourceHandle<TextureResource> m_colour;
    ResourceHandle<TextureResource> m_mask;
};

// The screen pixel in the middle of a texel.
constexpr uint32_t Column(uint32_t texel) {
    return kLeft + texel * kScale + kScale / 2;
}
constexpr uint32_t Row(uint32_t texel) {
    return kTop + texel * kScale + kScale / 2;
}

TEST_F(GlTexture, AShaderWithAnOpacityImageBlendsItsTextureOverTheFrame) {
    ShaderRef glow(ResourceHandle<ShaderResource>("shaders\\glow"));
    ASSERT_TRUE(glow) << "the sample data have no shader \"shaders\\glow\"";
    ASSERT_NE(glow->GetDescriptor().GetFlags() & ShaderDescriptor::kAlphaBlend, 0u);
    const GlowPicture picture;
    ASSERT_TRUE(picture.IsComplete()) << "the glow's images are not the 64 x 64 samples";

    DrawFrame({&glow});
    // The mask is opaque around the centre, fades out between 19 and 29
    // texels from it, and is clear in the corners.
    const Texel middle = picture.At(31, 31), ring = picture.At(31, 6), corner = picture.At(2, 2);
    ASSERT_EQ(middle.a, 255.0);
    ASSERT_GT(ring.a, 60.0);
    ASSERT_LT(ring.a, 200.0);
    ASSERT_EQ(corner.a, 0.0);
    ExpectPixel(Column(31), Row(31), picture.Expected(Column(31), Row(31)), 3, "an opaque texel");
    ExpectPixel(Column(40), Row(26), picture.Expected(Column(40), Row(26)), 3, "an opaque texel off centre");
    ExpectPixel(Column(31), Row(6), picture.Expected(Column(31), Row(6)), 4, "a blended texel");
    ExpectPixel(Column(55), Row(45), picture.Expected(Column(55), Row(45)), 4, "a blended texel");
    ExpectPixel(Column(2), Row(2), kClearPixel, 1, "a clear texel");
    ExpectPixel(Column(61), Row(60), kClearPixel, 1, "a clear texel");
    ExpectPixel(kLeft - 4, Row(31), kClearPixel, 1, "left of the quad");
    Render().GetRenderSystem().Present();
}

TEST_F(GlTexture, AShaderWithoutBlendingCoversTheFrameWithItsTexture) {
    // The gem's own alpha is not used: its shader has no opacity image.
    ShaderRef gem(ResourceHandle<ShaderResource>("shaders\\gem"));
    ASSERT_TRUE(gem);
    ASSERT_EQ(gem->GetDescriptor().GetFlags() & ShaderDescriptor::kAlphaBlend, 0u);
    const ResourceHandle<TextureResource> image("textures\\gem");
    ASSERT_TRUE(image && image->GetImage() != nullptr && image->GetImage()->GetBitsPerPixel() == 32);

    DrawFrame({&gem});
    // A corner of the gem's picture is transparent body colour; the clear
    // colour must not show through it. Image row 0 (the picture's bottom)
    // lies at v = 0, the quad's top edge: the upload copies it into the
    // surface's first row.
    const uint8_t* texel = image->GetImage()->GetRow(1) + 4;
    ASSERT_EQ(texel[3], 0);
    ExpectPixel(Column(1), Row(1), {texel[0], texel[1], texel[2]}, 3,
                "a transparent gem texel, drawn opaque");
    Render().GetRenderSystem().Present();
}

TEST_F(GlTexture, DamagedImagesAreLoggedAndDrawingGoesOn) {
    StderrCapture log;
    ShaderRef gradient(ResourceHandle<ShaderResource>("shaders\\gradient"));
    ShaderRef backdrop(ResourceHandle<ShaderResource>("shaders\\backdrop"));
    const std::string text = log.Text();
    EXPECT_NE(text.find("TGA image:"), std::string::npos) << text;
    EXPECT_NE(text.find("\"textures\\gradient\" image cannot be decoded"), std::string::npos) << text;
    EXPECT_NE(text.find("JPEG image:"), std::string::npos) << text;
    EXPECT_NE(text.find("\"textures\\backdrop\" image cannot be decoded"), std::string::npos) << text;
    ASSERT_TRUE(gradient);
    ASSERT_TRUE(backdrop);

    // The shaders of the damaged images still draw, and what is drawn after
    // them is right.
    ShaderRef glow(ResourceHandle<ShaderResource>("shaders\\glow"));
    ASSERT_TRUE(glow);
    const GlowPicture picture;
    ASSERT_TRUE(picture.IsComplete());
    DrawFrame({&gradient, &backdrop, &glow});
    Render().GetRenderSystem().Present();
    DrawFrame({&gradient, &backdrop});
    DrawFrame({&backdrop, &gradient, &glow});
    ExpectPixel(Column(31), Row(31), picture.Expected(Column(31), Row(31)), 3, "the glow's opaque middle");
    Render().GetRenderSystem().Present();
}

} // namespace
