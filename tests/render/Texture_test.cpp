/*
 * Follows images from named resources or memory to surfaces on the null device, and checks the
 * pixels that arrive there. The cache cases ask TextureCache for a diffuse and opacity pair, while
 * many upload cases call CreateSurface on a texture of their own with an image in hand. Both
 * suites are aliases of TextureTest, so a render system is made anew for each test. Results are
 * judged by surface contents, recorded device calls and log text, so a test clears the calls or
 * starts its StderrCapture before the step it examines.
 */
#include "TextureTestSupport.h"
#include <stdexcept>

namespace render_test {
namespace {

using headless::GpuCall;

// The texture surfaces made (temporary upload surfaces live in system memory on a hardware device).
size_t TextureSurfacesMade() {
    // The count runs from the last ClearGpuCalls. The first recorded argument holds the capability
    // flags, where SystemMemory marks an upload surface.
    size_t made = 0;
    for (const GpuCall& call : headless::GpuCallsNamed("CreateSurface"))
        if ((static_cast<uint32_t>(call.args.at(0)) & gpu::ddscaps::SystemMemory) == 0) ++made;
    return made;
}

// Left half red, right half blue.
Image HalfAndHalf(uint32_t width, uint32_t height) {
    Image image;
    image.SetSize(width, height, 24);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            uint8_t* pixel = image.GetRow(y) + x * 3;
            // Bytes are red, green, blue. Green is left as SetSize made it, and the expected
            // colours need it to be zero. At width 100, columns 0 to 49 are red and 50 to 99 blue.
            pixel[0] = x < width / 2 ? 255 : 0;
            pixel[2] = x < width / 2 ? 0 : 255;
        }
    return image;
}

// Values as read from a 32-bit surface without alpha; in another format the same colours would
// give other numbers.
constexpr uint32_t kRed = 0x00FF0000, kBlue = 0x000000FF;

using TextureCacheTest = TextureTest;

TEST_F(TextureCacheTest, BuildsEachImagePairAndMipFlagOnce) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    AddTexture("tex\\mask", UniformImage(4, 4, 8, {200}));
    TextureCache& cache = *TextureCache::Instance();
    headless::ClearGpuCalls();

    cSharedPtr<TextureRef> first = cache.Get("tex\\gem", "tex\\mask", true);
    cSharedPtr<TextureRef> second = cache.Get("tex\\gem", "tex\\mask", true);
    cSharedPtr<TextureRef> flat = cache.Get("tex\\gem", "tex\\mask", false);
    ASSERT_TRUE(first && flat);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_NE(first.Get(), flat.Get());
    // Three requests make two surfaces: the repeated one is served from the cache, and a texture
    // with mip-maps takes a single CreateSurface for its whole chain.
    EXPECT_EQ(TextureSurfacesMade(), 2u);
    // The cache key is the mip flag (\"mm\" or \"0\"), the diffuse name and the opacity name
    // joined by underscores, whereas the texture's own name joins the two names without a
    // separator.
    EXPECT_TRUE(cache.Contains("mm_tex\\gem_tex\\mask"));
    EXPECT_TRUE(cache.Contains("0_tex\\gem_tex\\mask"));
    EXPECT_EQ(first->GetTexture()->GetName(), "tex\\gemtex\\mask");
    EXPECT_TRUE(first->GetTexture()->IsMipMapped());
    EXPECT_FALSE(flat->GetTexture()->IsMipMapped());

    // Nothing leaves the cache when its users let go.
    TextureRef* kept = first.Get();
    // With both users gone, the cache's own reference must keep the object alive. The equal
    // address alone could come from reused memory, so the surface count is checked again: a
    // rebuild would raise it to 3.
    first.Release();
    second.Release();
    EXPECT_EQ(cache.Get("tex\\gem", "tex\\mask", true).Get(), kept);
    EXPECT_EQ(TextureSurfacesMade(), 2u);
}

TEST_F(TextureCacheTest, TwoEmptyNamesGiveNoTextureAndStoreNothing) {
    headless::ClearGpuCalls();
    // This holds when both names are empty. An empty opacity beside a diffuse name is an ordinary
    // request, as the cases below use it.
    EXPECT_FALSE(TextureCache::Instance()->Get("", "", true));
    EXPECT_EQ(TextureCache::Instance()->GetSize(), 0u);
    EXPECT_TRUE(headless::GpuCallsNamed("CreateSurface").empty());
}

TEST_F(TextureCacheTest, AMissingOrUndecodableImageLeavesATextureWithoutSurface) {
    auto* junk = new cMemoryStream;
    // The 12 bytes leave out the terminating zero and are fewer than the 18 of a TGA header.
    junk->Write("not an image", 12);
    AddTextureFile("tex\\junk", cSharedPtr<cStream>(junk));
    const struct {
        const char* why;
        const char* diffuse;
        const char* expected;
    } cases[] = {
        {"missing", "tex\\missing", "Resource:tex\\missing not found"},
        {"undecodable", "tex\\junk", "Texture Manager: \"tex\\junk\" image cannot be decoded"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StderrCapture log;
        cSharedPtr<TextureRef> ref = TextureCache::Instance()->Get(c.diffuse, "", false);
        const std::string text = log.Text();
        ASSERT_TRUE(ref);
        EXPECT_EQ(TextureOf(ref).GetSurface(), nullptr);
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // Besides its own cause, each case also logs the surface that could not be made.
        EXPECT_NE(
            text.find("Direct3D Subsystem (m_directdraw->CreateSurface(&surface_description, &m_pSurface, "
                      "NULL))"),
            std::string::npos)
            << text;

        headless::ClearGpuCalls();
        // Binding a texture without a surface must still reach the device, with a null texture for
        // stage 0, so that the stage does not go on showing what was bound before. The texture is
        // recorded as the stage's current one all the same.
        ref->GetTexture()->SetTexture(0);
        EXPECT_EQ(headless::GpuCallsNamed("SetTexture"), (std::vector<GpuCall>{{"SetTexture", {0, 0}}}));
        EXPECT_EQ(GetDeviceValues().stageTextures[0], ref->GetTexture());
    }
}

// The diffuse bytes 10, 20, 30 are 0x0A, 0x14, 0x1E, so a merged mask of 0x40 gives 0x400A141E. A
// 32-bit diffuse image keeps its own alpha, 99 or 0x63, and the mask is ignored. When the mask
// does not fit, the texture is built without alpha and the top byte reads 0.
TEST_F(TextureCacheTest, OpacityBecomesAlphaOnlyForA24BitImageOfTheSameSize) {
    AddTexture("tex\\rgb", UniformImage(64, 64, 24, {10, 20, 30}));
    AddTexture("tex\\rgba", UniformImage(64, 64, 32, {10, 20, 30, 99}));
    AddTexture("tex\\mask", UniformImage(64, 64, 8, {0x40}));
    AddTexture("tex\\small", UniformImage(32, 32, 8, {0x40}));
    AddTexture("tex\\odd", UniformImage(48, 48, 8, {0x40}));
    const struct {
        const char* why;
        const char* diffuse;
        const char* opacity;
        gpu::PixelFormat format;
        uint32_t pixel;
        const char* warning; // null: none
    } cases[] = {
        {"merged", "tex\\rgb", "tex\\mask", kArgb8888, 0x400A141E, nullptr},
        {"32-bit diffuse", "tex\\rgba", "tex\\mask", kArgb8888, 0x630A141E,
         "Texture Manager: \"tex\\rgbatex\\mask\" image color depth should be 24 bit"},
        {"opacity of another size", "tex\\rgb", "tex\\small", kXrgb8888, 0x000A141E,
         "Texture Manager: \"\" image size should be the same as \"\""},
        {"opacity not a power of two", "tex\\rgb", "tex\\odd", kXrgb8888, 0x000A141E,
         "Texture Manager: \"tex\\rgbtex\\odd\" image size should be power of two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        StderrCapture log;
        cSharedPtr<TextureRef> ref = TextureCache::Instance()->Get(c.diffuse, c.opacity, false);
        const std::string text = log.Text();
        ASSERT_NE(TextureOf(ref).GetSurface(), nullptr);
        const SurfacePixels pixels = ReadSurface(*TextureOf(ref).GetSurface());
        EXPECT_EQ(pixels.format, c.format);
        // The images are uniform, so one pixel away from the edges speaks for the whole surface.
        EXPECT_EQ(pixels.At(5, 7), c.pixel);
        if (c.warning != nullptr)
            EXPECT_NE(text.find(c.warning), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("Texture Manager"), std::string::npos) << text;
    }
}

using TextureUpload = TextureTest;

// Each side is fitted by itself. 100 lies 28 below 128 and 36 above 64, so it grows; 90 lies 26
// above 64 and 38 below 128, so it shrinks. With a limit of 32, 128 by 64 becomes 32 by 32 and the
// proportions are lost.
TEST_F(TextureUpload, FitsTheImageToAPowerOfTwoSurfaceWithinTheDeviceLimit) {
    const struct {
        const char* why;
        uint32_t maxSide; // the device's largest texture side
        uint32_t width, height;
        uint32_t surfaceWidth, surfaceHeight;
    } cases[] = {
        {"100 grows to 128", 2048, 100, 100, 128, 128},
        {"90 shrinks to 64, the nearest", 2048, 90, 90, 64, 64},
        {"a power of two stays", 2048, 64, 32, 64, 32},
        {"beyond the device's maximum", 32, 128, 64, 32, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        UseMaxTextureSize(c.maxSide, c.maxSide);
        const Image image = HalfAndHalf(c.width, c.height);
        // The texture lives inside the loop body, so its surface is gone before the next case
        // destroys the render system.
        Texture2D_D3D7 texture("test", "", "", false);
        texture.CreateSurface(&image);
        ASSERT_NE(texture.GetSurface(), nullptr);
        EXPECT_EQ(texture.GetWidth(), c.surfaceWidth);
        EXPECT_EQ(texture.GetHeight(), c.surfaceHeight);
        const SurfacePixels pixels = ReadSurface(*texture.GetSurface());
        ASSERT_EQ(pixels.width, c.surfaceWidth);
        ASSERT_EQ(pixels.height, c.surfaceHeight);
        // Every row holds one row of the picture, stretched over the whole width.
        for (uint32_t y = 0; y < pixels.height; ++y) {
            // The samples keep clear of the seam in the middle, where stretching may mix the
            // colours. At width 128 they are columns 0, 32, 96 and 127.
            EXPECT_EQ(pixels.At(0, y), kRed) << "row " << y;
            EXPECT_EQ(pixels.At(pixels.width / 4, y), kRed) << "row " << y;
            EXPECT_EQ(pixels.At(pixels.width * 3 / 4, y), kBlue) << "row " << y;
            EXPECT_EQ(pixels.At(pixels.width - 1, y), kBlue) << "row " << y;
        }
    }
}

// The width alone breaks the rule here. The warning does not stop the build: 100 becomes 128 and
// 64 stays.
TEST_F(TextureUpload, ANonPowerOfTwoDiffuseImageIsWarnedAbout) {
    AddTexture("tex\\wide", HalfAndHalf(100, 64));
    StderrCapture log;
    cSharedPtr<TextureRef> ref = TextureCache::Instance()->Get("tex\\wide", "", false);
    EXPECT_NE(log.Text().find("Texture Manager: \"tex\\wide\" image size should be power of two"),
              std::string::npos);
    EXPECT_EQ(ref->GetTexture()->GetWidth(), 128u);
    EXPECT_EQ(ref->GetTexture()->GetHeight(), 64u);
}

// Each grey byte is repeated in red, green and blue, so 0x10 becomes 0x101010. The 4 by 2 size
// needs no stretching, which lets the bytes be compared one for one.
TEST_F(TextureUpload, An8BitImageIsUploadedAsGrey) {
    Image image;
    image.SetSize(4, 2, 8);
    for (uint8_t i = 0; i < 8; ++i)
        image.GetData()[i] = static_cast<uint8_t>(0x10 * (i + 1));
    Texture2D_D3D7 texture("grey", "", "", false);
    texture.CreateSurface(&image);
    ASSERT_NE(texture.GetSurface(), nullptr);
    const SurfacePixels pixels = ReadSurface(*texture.GetSurface());
    EXPECT_EQ(pixels.format, kXrgb8888);
    // Row 0 of the image goes to row 0 of the surface.
    EXPECT_EQ(pixels.values, (std::vector<uint32_t>{0x101010, 0x202020, 0x303030, 0x404040, 0x505050,
                                                    0x606060, 0x707070, 0x808080}));
}

// In 5-6-5 the bytes FF, 80, 10 become 0x1F << 11, 0x20 << 5 and 0x02, together 0xFC02. In 1-5-5-5
// green keeps five bits, 0x10 << 5, and the alpha keeps its top bit: 0xC0 sets bit 15 and gives
// 0xFE02, while 0x7F leaves it clear and gives 0x7E02.
TEST_F(TextureUpload, PacksPixelsIntoTheFirstFittingFormat) {
    // The first two cases list the unwanted format first, so taking the head of the list would
    // fail them. In the third, a 24-bit image passes over both formats with alpha, even the 32-bit
    // one.
    const struct {
        const char* why;
        std::vector<gpu::PixelFormat> offered;
        uint32_t bits;
        std::vector<uint8_t> pixel;
        gpu::PixelFormat chosen;
        uint32_t value;
    } cases[] = {
        {"alpha wanted", {kXrgb8888, kArgb8888}, 32, {0xFF, 0x80, 0x10, 0x40}, kArgb8888, 0x40FF8010},
        {"no alpha wanted", {kArgb8888, kXrgb8888}, 24, {0xFF, 0x80, 0x10}, kXrgb8888, 0x00FF8010},
        {"no 32-bit format without alpha: 5-6-5",
         {kArgb8888, kArgb1555, kRgb565},
         24,
         {0xFF, 0x80, 0x10},
         kRgb565,
         0xFC02},
        {"no 32-bit format: 1-5-5-5, never 4-4-4-4",
         {kArgb4444, kArgb1555},
         32,
         {0xFF, 0x80, 0x10, 0xC0},
         kArgb1555,
         0xFE02},
        {"1-5-5-5 with a low alpha", {kArgb1555}, 32, {0xFF, 0x80, 0x10, 0x7F}, kArgb1555, 0x7E02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The render system is remade for each case, so the new list is in place before the
        // texture chooses from it.
        UseTextureFormats(c.offered);
        const Image image = UniformImage(2, 2, c.bits, c.pixel);
        Texture2D_D3D7 texture("packed", "", "", false);
        texture.CreateSurface(&image);
        ASSERT_NE(texture.GetSurface(), nullptr);
        const SurfacePixels pixels = ReadSurface(*texture.GetSurface());
        EXPECT_EQ(pixels.format, c.chosen);
        EXPECT_EQ(pixels.values, std::vector<uint32_t>(4, c.value));
    }
}

// 4-4-4-4 is the one format offered and is not accepted, even for an image with alpha. The failure
// must both throw and leave a log entry.
TEST_F(TextureUpload, NoUsableFormatIsFatal) {
    UseTextureFormats({kArgb4444});
    const Image image = UniformImage(2, 2, 32, {1, 2, 3, 4});
    Texture2D_D3D7 texture("unusable", "", "", false);
    StderrCapture log;
    EXPECT_THROW(texture.CreateSurface(&image), std::runtime_error);
    EXPECT_NE(
        log.Text().find("Direct3D Subsystem (Texture2D_D3D7::CreateSurface): Failed to find texture format"),
        std::string::npos);
}

// Each level halves both sides, and a side that has reached 1 stays there: 8 by 2 is followed by 4
// by 1 and 2 by 1. The longer side therefore sets the count, so 256 by 64 and 256 by 256 both have
// 9 levels.
TEST_F(TextureUpload, MipMapsGoDownToOneByOne) {
    const Image image = UniformImage(256, 64, 24, {0, 0x80, 0});
    const struct {
        bool showMipMaps;
        uint32_t belowLevel0; // the colour of every level after the first
    } cases[] = {{false, 0x008000}, {true, kRed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.showMipMaps ? "mip levels shown in red" : "plain");
        // The setting has to be in place before CreateSurface, which fills the levels.
        Video().showMipMaps = c.showMipMaps;
        Texture2D_D3D7 texture("mipped", "", "", true);
        texture.CreateSurface(&image);
        ASSERT_NE(texture.GetSurface(), nullptr);
        const std::vector<gpu::ISurface*> levels = MipChain(texture.GetSurface());
        const std::vector<std::pair<uint32_t, uint32_t>> sizes = {
            {256, 64}, {128, 32}, {64, 16}, {32, 8}, {16, 4}, {8, 2}, {4, 1}, {2, 1}, {1, 1}};
        // This must stop the test on a mismatch, because the loop uses the same index for both
        // lists.
        ASSERT_EQ(levels.size(), sizes.size());
        for (size_t i = 0; i < levels.size(); ++i) {
            const SurfacePixels pixels = ReadSurface(*levels[i]);
            EXPECT_EQ(std::make_pair(pixels.width, pixels.height), sizes[i]) << "level " << i;
            const uint32_t expected = i == 0 ? 0x008000 : c.belowLevel0;
            EXPECT_EQ(pixels.values, std::vector<uint32_t>(pixels.values.size(), expected)) << "level " << i;
        }
    }
    EXPECT_EQ(MipLevelCount(256, 64), 9u);
    EXPECT_EQ(MipLevelCount(256, 256), 9u);
    EXPECT_EQ(MipLevelCount(1, 1), 1u);
}

// Passes every call to the real object, but fails the chosen CreateSurface.
class FailingDirectDraw final : public gpu::IDirectDraw {
public:
    // failingCall counts from 1. With 0 no call fails, because the counter is raised before it is
    // compared. The inner object is borrowed and must outlive this one.
    FailingDirectDraw(gpu::IDirectDraw& inner, int failingCall)
        : m_inner(inner), m_failingCall(failingCall) {}
    ~FailingDirectDraw() override = default;
    // The object lives on the test's stack, so references are not counted and the inner object's
    // count is left alone.
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
    gpu::HResult GetCaps(gpu::DriverCaps* hardware, gpu::DriverCaps* emulation) override {
        return m_inner.GetCaps(hardware, emulation);
    }
    gpu::HResult EnumDisplayModes(uint32_t flags, const gpu::SurfaceDesc* filter,
                                  const gpu::DisplayModeCallback& callback) override {
        return m_inner.EnumDisplayModes(flags, filter, callback);
    }
    gpu::HResult SetCooperativeLevel(platform::WindowHandle window, uint32_t flags) override {
        return m_inner.SetCooperativeLevel(window, flags);
    }
    gpu::HResult GetDisplayMode(gpu::SurfaceDesc& mode) override { return m_inner.GetDisplayMode(mode); }
    gpu::HResult SetDisplayMode(uint32_t width, uint32_t height, uint32_t bits, uint32_t refresh,
                                uint32_t flags) override {
        return m_inner.SetDisplayMode(width, height, bits, refresh, flags);
    }
    gpu::HResult CreateSurface(const gpu::SurfaceDesc& desc, gpu::ISurface** surface) override {
        // Temporary upload surfaces count as well as the texture. Exactly one call fails; the ones
        // after it go through again, which lets the later mip levels succeed.
        if (++m_calls == m_failingCall) {
            *surface = nullptr;
            return gpu::dderr::OutOfMemory;
        }
        return m_inner.CreateSurface(desc, surface);
    }
    gpu::HResult CreateClipper(uint32_t flags, gpu::IClipper** clipper) override {
        return m_inner.CreateClipper(flags, clipper);
    }
    gpu::HResult TestCooperativeLevel() override { return m_inner.TestCooperativeLevel(); }
    gpu::HResult RestoreAllSurfaces() override { return m_inner.RestoreAllSurfaces(); }
    gpu::HResult WaitForVerticalBlank(uint32_t flags) override { return m_inner.WaitForVerticalBlank(flags); }
    gpu::HResult QueryDirect3D(gpu::IDirect3D** direct3D) override { return m_inner.QueryDirect3D(direct3D); }

private:
    gpu::IDirectDraw& m_inner;
    int m_failingCall;
    int m_calls = 0;
};

// A 4 by 4 texture has three levels. The first CreateSurface makes the texture and the second the
// temporary surface of level 0, so failing call 2 leaves that level at 0 while the smaller ones
// turn blue. SurfaceBusy gives the level up after one refusal, but WasStillDrawing is tried again:
// three refusals cost nothing and log nothing.
TEST_F(TextureUpload, ALevelWhoseUploadFailsIsSkippedWithAnErrorEntry) {
    const Image image = UniformImage(4, 4, 24, {0, 0, 0xFF});
    const struct {
        const char* why;
        int failingCreate; // which CreateSurface fails (the first makes the texture); 0: none
        gpu::HResult lock; // what the first lock answers
        int lockFailures;
        const char* expression; // in the error entry; null: none
        bool level0;            // whether level 0 holds the picture
    } cases[] = {
        {"no temporary surface for level 0", 2, gpu::Ok, 0,
         "Direct3D Subsystem (m_directdraw->CreateSurface(&surface_description, &temp_surface, NULL))",
         false},
        {"level 0 cannot be locked", 0, gpu::dderr::SurfaceBusy, 1,
         "Direct3D Subsystem (temp_surface->Lock(NULL, &surface_description, 0, NULL))", false},
        {"the lock waits while the device is still drawing", 0, gpu::dderr::WasStillDrawing, 3, nullptr,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        gpu::IDirectDraw* real = GetDeviceValues().directDraw;
        FailingDirectDraw failing(*real, c.failingCreate);
        // The device values now point to an object on the stack. The real one is put back before
        // the first ASSERT, since an early return would leave the pointer dangling.
        GetDeviceValues().directDraw = &failing;
        // Reading a surface back locks it too. The upload must use up these failures, or the rest
        // would hit ReadSurface further down.
        if (c.lockFailures > 0) headless::FailGpuCall("Lock", c.lock, c.lockFailures);
        Texture2D_D3D7 texture("failing", "", "", true);
        StderrCapture log;
        texture.CreateSurface(&image);
        const std::string text = log.Text();
        GetDeviceValues().directDraw = real;

        ASSERT_NE(texture.GetSurface(), nullptr);
        if (c.expression != nullptr)
            EXPECT_NE(text.find(c.expression), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("Direct3D Subsystem"), std::string::npos) << text;
        const std::vector<gpu::ISurface*> levels = MipChain(texture.GetSurface());
        ASSERT_EQ(levels.size(), 3u);
        // A skipped level keeps the zeros it was created with.
        EXPECT_EQ(ReadSurface(*levels[0]).At(0, 0), c.level0 ? kBlue : 0u);
        // The levels after the failed one are uploaded all the same.
        EXPECT_EQ(ReadSurface(*levels[1]).At(1, 1), kBlue);
        EXPECT_EQ(ReadSurface(*levels[2]).At(0, 0), kBlue);
    }
}

TEST_F(TextureUpload, ADeviceResetRebuildsTheSurfaceWithTheSameContent) {
    Image picture;
    picture.SetSize(8, 4, 24);
    // The pattern wraps at 256 (byte 37 is 259 - 256 = 3) and differs from pixel to pixel, so a
    // flipped or shifted rebuild would show.
    for (size_t i = 0; i < picture.GetPixels().size(); ++i)
        picture.GetData()[i] = static_cast<uint8_t>(i * 7);
    AddTexture("tex\\picture", picture);
    AddTexture("tex\\mask", UniformImage(8, 4, 8, {0x90}));
    cSharedPtr<TextureRef> ref = TextureCache::Instance()->Get("tex\\picture", "tex\\mask", true);
    Texture2D_D3D7& texture = TextureOf(ref);
    ASSERT_NE(texture.GetSurface(), nullptr);
    // The pixels are copied out because the surfaces themselves do not survive the reset.
    std::vector<SurfacePixels> before;
    for (gpu::ISurface* level : MipChain(texture.GetSurface()))
        before.push_back(ReadSurface(*level));
    ASSERT_EQ(before.size(), 4u);

    texture.SetTexture(0); // the device holds a reference of its own while bound
    m_system->CheckDisplayMode();
    m_system->Reset(3); // fatal, and throws, when a surface kept DirectDraw referenced

    ASSERT_NE(texture.GetSurface(), nullptr);
    // The texture object is the same as before, but its surfaces are new, so the chain has to be
    // walked again.
    const std::vector<gpu::ISurface*> levels = MipChain(texture.GetSurface());
    ASSERT_EQ(levels.size(), before.size());
    for (size_t i = 0; i < levels.size(); ++i) {
        const SurfacePixels after = ReadSurface(*levels[i]);
        EXPECT_EQ(after.format, before[i].format) << "level " << i;
        EXPECT_EQ(after.width, before[i].width) << "level " << i;
        EXPECT_EQ(after.values, before[i].values) << "level " << i;
    }
    EXPECT_EQ(texture.GetWidth(), 8u);
    EXPECT_EQ(texture.GetHeight(), 4u);
    // The files were loaded for the rebuild and let go again.
    for (const auto& resource : m_textures)
        EXPECT_EQ(resource->GetRefCount(), 0) << resource->GetName();
}

TEST_F(TextureUpload, ALostDeviceTakesTheSurfaceAway) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    cSharedPtr<TextureRef> ref = TextureCache::Instance()->Get("tex\\gem", "", false);
    Texture2D_D3D7& texture = TextureOf(ref);
    texture.OnDeviceLost();
    EXPECT_EQ(texture.GetSurface(), nullptr);
    // ref still holds the texture here, so a count of 0 shows that the texture itself keeps no
    // device object.
    m_system.reset(); // no surface of the texture keeps DirectDraw alive
    EXPECT_EQ(headless::LiveGpuObjects(), 0);
}

} // namespace
} // namespace render_test
