/*
 * Presents OpenGL in an SDL window as one display driver with a single hardware device. Drivers
 * builds its record afresh on each call, taking the modes from DisplayModes and the capabilities
 * from OpenGlDevice, which needs no OpenGL context. CreateRenderer comes later with a window, and
 * only then is a context made.
 */
#include "platform/sdl/GlBackend.h"
#include "platform/GpuDirectDraw.h"
#include "platform/sdl/GlRenderer.h"
#include <SDL.h>
#include <algorithm>

namespace platform::sdl {
namespace {

using namespace gpu;

// A zero alpha mask leaves the AlphaPixels flag off: 16 bits with mask 0x8000 has one alpha bit,
// while 16 bits with mask 0 is opaque.
PixelFormat RgbFormat(uint32_t bits, uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    PixelFormat format;
    format.flags = ddpf::Rgb | (alpha != 0 ? ddpf::AlphaPixels : 0u);
    format.rgbBitCount = bits;
    format.alphaBitMask = alpha;
    format.rBitMask = red;
    format.gBitMask = green;
    format.bBitMask = blue;
    return format;
}

PixelFormat DepthFormat(uint32_t bits) {
    PixelFormat format;
    format.flags = ddpf::ZBuffer;
    format.zBufferBitDepth = bits;
    return format;
}

// The limits the renderer's context can lower once it exists (GlRenderer::AdjustCaps).
DeviceRecord OpenGlDevice() {
    DeviceRecord device;
    device.guid = kTnLHalDevice;
    device.name = "OpenGL hardware device";
    device.description = "OpenGL 2.1 fixed function";
    DeviceDesc& desc = device.desc;
    desc.devCaps = devcaps::HwRasterization | devcaps::HwTransformAndLight;
    desc.triCaps.rasterCaps = rastercaps::Anisotropy;
    desc.deviceRenderBitDepth = ddbd::Bits16 | ddbd::Bits24 | ddbd::Bits32;
    desc.deviceZBufferBitDepth = ddbd::Bits16 | ddbd::Bits24 | ddbd::Bits32;
    desc.maxTextureWidth = 4096;
    desc.maxTextureHeight = 4096;
    desc.maxAnisotropy = 16;
    // GlRenderer clamps its unit count to this same constant, so its adjustment can lower these
    // two values but has no reason to raise them.
    desc.maxTextureBlendStages = kMaxTextureStages;
    desc.maxSimultaneousTextures = kMaxTextureStages;
    desc.deviceGuid = kTnLHalDevice;
    device.zBufferFormats = {DepthFormat(16), DepthFormat(24), DepthFormat(32)};
    device.textureFormats = {RgbFormat(32, 0xFF000000u, 0xFF0000, 0xFF00, 0xFF),
                             RgbFormat(32, 0, 0xFF0000, 0xFF00, 0xFF), RgbFormat(16, 0, 0xF800, 0x07E0, 0x1F),
                             RgbFormat(16, 0x8000, 0x7C00, 0x03E0, 0x1F),
                             RgbFormat(16, 0xF000, 0x0F00, 0x00F0, 0x0F)};
    return device;
}

// Lists the modes of display 0. The list is never empty: with no video subsystem, or with no
// usable mode from SDL, the desktop's mode is the single entry.
std::vector<SurfaceDesc> DisplayModes() {
    std::vector<SurfaceDesc> modes;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        const int count = SDL_GetNumDisplayModes(0);
        for (int i = 0; i < count; ++i) {
            SDL_DisplayMode mode{};
            // An unreadable or zero-sized mode is passed over without ending the search, so the
            // modes after it still count.
            if (SDL_GetDisplayMode(0, i, &mode) != 0 || mode.w <= 0 || mode.h <= 0) continue;
            // Bytes, not bits: SDL counts the padding byte of a 4-byte format
            // out and reports 24 bits, which would refuse every 32-bit mode.
            const auto bits = static_cast<uint32_t>(SDL_BYTESPERPIXEL(mode.format)) * 8;
            const auto width = static_cast<uint32_t>(mode.w);
            const auto height = static_cast<uint32_t>(mode.h);
            // SDL lists a size once per refresh rate, highest first: keep the first.
            const bool known = std::any_of(modes.begin(), modes.end(), [&](const SurfaceDesc& listed) {
                return listed.width == width && listed.height == height &&
                       listed.pixelFormat.rgbBitCount == bits;
            });
            // The refresh rate is not part of the comparison. 1920 x 1080 at 32 bits listed at 144
            // and then 60 Hz gives one entry with 144, while the same size at 16 bits gets an
            // entry of its own.
            if (!known)
                modes.push_back(MakeModeDesc(width, height, bits, static_cast<uint32_t>(mode.refresh_rate)));
        }
    }
    if (modes.empty()) {
        // A video driver without a mode list still has the desktop.
        const DisplayMode desktop = Windows().GetDesktopMode();
        modes.push_back(MakeModeDesc(
            static_cast<uint32_t>(desktop.width), static_cast<uint32_t>(desktop.height),
            static_cast<uint32_t>(desktop.bitsPerPixel), static_cast<uint32_t>(desktop.refreshRate)));
    }
    return modes;
}

class GlBackend final : public GpuBackend {
public:
    std::vector<DriverRecord> Drivers() override {
        DriverRecord driver;
        driver.description = "OpenGL display";
        driver.name = "display";
        driver.hardware.caps2 = ddcaps2::CanRenderWindowed;
        // Asked for at each call, so modes that appear once SDL's video is initialised are picked
        // up by the next call.
        driver.displayModes = DisplayModes();
        driver.devices.push_back(OpenGlDevice());
        return {driver};
    }

    // Hands on the null that GlRenderer::Create returns when there is no window or no context, so
    // the caller has to check the result.
    std::unique_ptr<GpuRenderer> CreateRenderer(WindowHandle window) override {
        return GlRenderer::Create(window);
    }
};

} // namespace

// One backend for the whole process. GlBackend adds no fields of its own; what belongs to a window
// lives in its renderer.
GpuBackend& GlGpuBackend() {
    static auto* backend = new GlBackend;
    return *backend;
}

} // namespace platform::sdl
