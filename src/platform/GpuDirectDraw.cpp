/*
 * Acts as the DirectDraw object: it reports the driver's caps and modes, keeps the cooperative
 * level and display mode, and makes surfaces, clippers and the Direct3D interface. Some calls need
 * earlier ones. The exclusive level must be set before SetDisplayMode or a flipping primary
 * surface, and the window given with it is the one the renderer is made for. Until a device is
 * created there is no renderer, and presents and read-backs draw nothing. The two surface
 * notifications keep the backend's list, the object count and the primary pointer in step.
 */
#include "platform/GpuDirectDraw.h"
#include "platform/GpuDirect3D.h"
#include "platform/GpuSurface.h"
#include <algorithm>

namespace platform::gpu {
namespace {

constexpr uint32_t kMaxSurfaceSide = 16384;

// Compares size and colour depth only; the refresh rate plays no part in the match.
bool Listed(const DriverRecord& driver, uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
    return std::any_of(driver.displayModes.begin(), driver.displayModes.end(), [&](const SurfaceDesc& mode) {
        return mode.width == width && mode.height == height && mode.pixelFormat.rgbBitCount == bitsPerPixel;
    });
}

// Levels from width x height down to 1 x 1.
uint32_t FullMipCount(uint32_t width, uint32_t height) {
    // Starts at 1 for the full-size level and adds one per halving of the longer side: 256 x 64
    // halves 8 times, which gives 9 levels.
    uint32_t levels = 1;
    for (uint32_t side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

// Looks at the bit count alone; masks and flags are not examined.
bool ValidRgbFormat(const PixelFormat& format) {
    const uint32_t bits = format.rgbBitCount;
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

SurfaceDesc MakeModeDesc(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t refreshRate) {
    SurfaceDesc desc;
    desc.flags = ddsd::Width | ddsd::Height | ddsd::PixelFormat | ddsd::RefreshRate | ddsd::Pitch;
    desc.width = width;
    desc.height = height;
    desc.refreshRate = refreshRate;
    // Bytes per row: 640 pixels at 16 bits give 1280. The lower bound of 1 keeps the pitch from
    // becoming 0 for depths under 8 bits.
    desc.pitch = static_cast<int32_t>(width * std::max(1u, bitsPerPixel / 8));
    PixelFormat& format = desc.pixelFormat;
    format.flags = ddpf::Rgb;
    format.rgbBitCount = bitsPerPixel;
    // 16 bits are laid out as 5-6-5, and 24 and 32 bits as 8-8-8. For other depths the masks keep
    // their initial values.
    if (bitsPerPixel == 16) {
        format.rBitMask = 0xF800, format.gBitMask = 0x07E0, format.bBitMask = 0x001F;
    } else if (bitsPerPixel >= 24) {
        format.rBitMask = 0xFF0000, format.gBitMask = 0x00FF00, format.bBitMask = 0x0000FF;
    }
    return desc;
}

GpuDirectDraw::GpuDirectDraw(GpuBackend& backend, DriverRecord driver)
    : m_backend(backend), m_driver(std::move(driver)) {
    m_backend.CountObject(+1);
}

GpuDirectDraw::~GpuDirectDraw() {
    // The renderer goes first, while the rest of the object is still intact and counted.
    m_renderer.reset();
    m_backend.CountObject(-1);
}

HResult GpuDirectDraw::GetCaps(DriverCaps* hardware, DriverCaps* emulation) {
    if (const HResult r = m_backend.Enter({"GetCaps", {}}); Failed(r)) return r;
    // Either pointer may be null when the caller wants only the other set.
    if (hardware != nullptr) *hardware = m_driver.hardware;
    if (emulation != nullptr) *emulation = m_driver.emulation;
    return Ok;
}

HResult GpuDirectDraw::EnumDisplayModes(uint32_t flags, const SurfaceDesc*,
                                        const DisplayModeCallback& callback) {
    if (const HResult r = m_backend.Enter({"EnumDisplayModes", {flags}}); Failed(r)) return r;
    for (const SurfaceDesc& mode : m_driver.displayModes)
        if (!callback(mode)) break;
    return Ok;
}

// Full screen and exclusive must be asked for together, and without them Normal is required. Full
// screen also needs a window. Nothing is stored until all of these checks pass.
HResult GpuDirectDraw::SetCooperativeLevel(WindowHandle window, uint32_t flags) {
    if (const HResult r = m_backend.Enter({"SetCooperativeLevel", {flags}}); Failed(r)) return r;
    const bool fullScreen = (flags & ddscl::FullScreen) != 0;
    const bool exclusive = (flags & ddscl::Exclusive) != 0;
    if (fullScreen != exclusive) return dderr::InvalidParams;
    if (!fullScreen && (flags & ddscl::Normal) == 0) return dderr::InvalidParams;
    if (fullScreen && window == nullptr) return dderr::NoHwnd;
    // Leaving the exclusive level gives the desktop its own mode back.
    if (!exclusive) m_mode.reset();
    m_window = window;
    m_cooperativeLevel = flags;
    return Ok;
}

// The mode chosen with SetDisplayMode wins; without one the desktop's mode is asked for anew on
// each call, so a change of the desktop is noticed.
SurfaceDesc GpuDirectDraw::CurrentMode() const {
    if (m_mode) return *m_mode;
    const DisplayMode desktop = Windows().GetDesktopMode();
    return MakeModeDesc(static_cast<uint32_t>(desktop.width), static_cast<uint32_t>(desktop.height),
                        static_cast<uint32_t>(desktop.bitsPerPixel),
                        static_cast<uint32_t>(desktop.refreshRate));
}

HResult GpuDirectDraw::GetDisplayMode(SurfaceDesc& mode) {
    if (const HResult r = m_backend.Enter({"GetDisplayMode", {}}); Failed(r)) return r;
    mode = CurrentMode();
    return Ok;
}

HResult GpuDirectDraw::SetDisplayMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                                      uint32_t refreshRate, uint32_t flags) {
    if (const HResult r =
            m_backend.Enter({"SetDisplayMode", {width, height, bitsPerPixel, refreshRate, flags}});
        Failed(r))
        return r;
    if ((m_cooperativeLevel & ddscl::Exclusive) == 0) return dderr::NoExclusiveMode;
    if (!Listed(m_driver, width, height, bitsPerPixel)) return dderr::InvalidMode;
    // The mode is only remembered here. It then decides what GetDisplayMode reports, the size and
    // format of a primary surface, and the format of plain surfaces that name none.
    m_mode = MakeModeDesc(width, height, bitsPerPixel, refreshRate);
    return Ok;
}

HResult GpuDirectDraw::CreateSurface(const SurfaceDesc& desc, ISurface** surface) {
    if (surface == nullptr) return dderr::InvalidParams;
    *surface = nullptr;
    if (const HResult r = m_backend.Enter({"CreateSurface", {desc.caps, desc.width, desc.height}}); Failed(r))
        return r;
    if ((desc.flags & ddsd::Caps) == 0) return dderr::InvalidParams;
    // Both helpers write this only on success, so after a failure the caller's pointer is null.
    GpuSurface* created = nullptr;
    const HResult result = (desc.caps & ddscaps::PrimarySurface) != 0 ? CreatePrimary(desc, &created)
                                                                      : CreatePlain(desc, &created);
    *surface = created;
    return result;
}

// Makes the one primary surface, and with the Flip cap a back buffer attached to it. Size and
// format come from the current mode, whatever the caller put in those fields.
HResult GpuDirectDraw::CreatePrimary(const SurfaceDesc& in, GpuSurface** created) {
    if (m_primary != nullptr) return dderr::PrimarySurfaceAlreadyExists;
    const bool flipping = (in.caps & ddscaps::Flip) != 0;
    if (flipping) {
        if ((m_cooperativeLevel & ddscl::Exclusive) == 0) return dderr::NoExclusiveMode;
        if ((in.caps & ddscaps::Complex) == 0) return dderr::DdsCapsComplexRequired;
        // Exactly one back buffer is supported; a count of 0 or 2 is refused.
        if ((in.flags & ddsd::BackBufferCount) == 0 || in.backBufferCount != 1) return dderr::InvalidParams;
    }
    const SurfaceDesc mode = CurrentMode();
    SurfaceDesc desc = in;
    desc.flags |= ddsd::Width | ddsd::Height | ddsd::PixelFormat;
    desc.width = mode.width;
    desc.height = mode.height;
    desc.pixelFormat = mode.pixelFormat;
    if (flipping) desc.caps |= ddscaps::FrontBuffer;
    auto* primary = new GpuSurface(*this, desc);
    if (flipping) {
        SurfaceDesc back = desc;
        back.flags &= ~ddsd::BackBufferCount;
        back.backBufferCount = 0;
        // The back buffer keeps the caller's other caps, such as ThreeDDevice, but must not pass
        // for the primary or front surface.
        back.caps = (desc.caps & ~(ddscaps::PrimarySurface | ddscaps::FrontBuffer)) | ddscaps::BackBuffer;
        primary->Attach(new GpuSurface(*this, back));
    }
    // Held without taking a reference; OnSurfaceDestroyed clears it, after which a new primary can
    // be made.
    m_primary = primary;
    *created = primary;
    return Ok;
}

// Makes an off-screen surface, texture or depth buffer. All checks come before the first
// allocation, so a refused request leaves no surface behind.
HResult GpuDirectDraw::CreatePlain(const SurfaceDesc& in, GpuSurface** created) {
    if ((in.flags & (ddsd::Width | ddsd::Height)) != (ddsd::Width | ddsd::Height) || in.width == 0 ||
        in.height == 0)
        return dderr::InvalidParams;
    if (in.width > kMaxSurfaceSide || in.height > kMaxSurfaceSide) return dderr::TooBigSize;
    SurfaceDesc desc = in;
    // A depth buffer must state its own depth format, since there is no default to fall back on.
    // Other surfaces may leave the format out and then take that of the current mode.
    if ((in.caps & ddscaps::ZBuffer) != 0) {
        const PixelFormat& format = in.pixelFormat;
        if ((in.flags & ddsd::PixelFormat) == 0 || (format.flags & ddpf::ZBuffer) == 0 ||
            format.zBufferBitDepth == 0)
            return dderr::InvalidPixelFormat;
    } else if ((in.flags & ddsd::PixelFormat) != 0) {
        if (!ValidRgbFormat(in.pixelFormat)) return dderr::InvalidPixelFormat;
    } else {
        desc.flags |= ddsd::PixelFormat;
        desc.pixelFormat = CurrentMode().pixelFormat;
    }

    uint32_t levels = 1;
    // A missing count, or a count of 0 or 1, leaves a single level even with the MipMap cap.
    if ((in.caps & ddscaps::MipMap) != 0 && (in.flags & ddsd::MipMapCount) != 0 && in.mipMapCount > 1) {
        if ((in.caps & ddscaps::Complex) == 0) return dderr::DdsCapsComplexRequired;
        // More levels than the halving down to 1 x 1 yields are refused: 64 x 16 allows 7.
        if (in.mipMapCount > FullMipCount(in.width, in.height)) return dderr::InvalidParams;
        levels = in.mipMapCount;
    }
    auto* top = new GpuSurface(*this, desc);
    GpuSurface* parent = top;
    // Each level is attached to the one before it and not to the top, so the chain is walked one
    // step at a time.
    for (uint32_t level = 1; level < levels; ++level) {
        SurfaceDesc next = desc;
        // The shorter side reaches 1 first and stays there. With 64 x 16 and 7 levels, level 5 is
        // 2 x 1 because 16 >> 5 would be 0.
        next.width = std::max(1u, desc.width >> level);
        next.height = std::max(1u, desc.height >> level);
        // Counts the levels from this one down: with 7 in all, level 5 says 2.
        next.mipMapCount = levels - level;
        auto* surface = new GpuSurface(*this, next);
        parent->Attach(surface);
        parent = surface;
    }
    *created = top;
    return Ok;
}

HResult GpuDirectDraw::CreateClipper(uint32_t flags, IClipper** clipper) {
    if (clipper == nullptr) return dderr::InvalidParams;
    *clipper = nullptr;
    if (const HResult r = m_backend.Enter({"CreateClipper", {flags}}); Failed(r)) return r;
    *clipper = new GpuClipper(*this);
    return Ok;
}

HResult GpuDirectDraw::TestCooperativeLevel() {
    if (const HResult r = m_backend.Enter({"TestCooperativeLevel", {}}); Failed(r)) return r;
    return m_backend.CooperativeLevel();
}

HResult GpuDirectDraw::RestoreAllSurfaces() {
    if (const HResult r = m_backend.Enter({"RestoreAllSurfaces", {}}); Failed(r)) return r;
    // While the cooperative level reports a failure, no surface is restored and the caller gets
    // that failure.
    if (const HResult level = m_backend.CooperativeLevel(); Failed(level)) return level;
    m_backend.RestoreSurfacesOf(*this);
    return Ok;
}

// Returns at once. The wait is left to the next blit that presents, which reads the flag.
HResult GpuDirectDraw::WaitForVerticalBlank(uint32_t flags) {
    if (const HResult r = m_backend.Enter({"WaitForVerticalBlank", {flags}}); Failed(r)) return r;
    m_vsyncPending = true;
    return Ok;
}

HResult GpuDirectDraw::QueryDirect3D(IDirect3D** direct3D) {
    if (direct3D == nullptr) return dderr::InvalidParams;
    *direct3D = nullptr;
    if (const HResult r = m_backend.Enter({"QueryDirect3D", {}}); Failed(r)) return r;
    *direct3D = new GpuDirect3D(*this);
    return Ok;
}

// Makes the renderer on first use and keeps it, so a window set later does not replace it. A
// failed attempt stores null, and the next call tries again.
bool GpuDirectDraw::EnsureRenderer() {
    if (!m_renderer) m_renderer = m_backend.CreateRenderer(m_window);
    return m_renderer != nullptr;
}

HResult GpuDirectDraw::Present(bool flip, bool noVsync) {
    // A blit presents at the blank when WaitForVerticalBlank came first; a flip
    // waits unless told not to.
    const bool vsync = flip ? !noVsync : m_vsyncPending;
    // One wait covers one present. A flip uses up the request as well, though it does not look at
    // it.
    m_vsyncPending = false;
    if (m_renderer) m_renderer->Present(vsync);
    return Ok;
}

void GpuDirectDraw::ReadBack(GpuSurface& target) {
    if (m_renderer) m_renderer->ReadBack(target);
}

void GpuDirectDraw::OnSurfaceCreated(GpuSurface& surface) {
    m_backend.Track(&surface);
    m_backend.CountObject(+1);
}

void GpuDirectDraw::OnSurfaceDestroyed(GpuSurface& surface) {
    // The renderer must drop what it made from the surface before the address can be reused by
    // another one.
    if (m_renderer) m_renderer->Forget(surface);
    if (m_primary == &surface) m_primary = nullptr;
    m_backend.Untrack(&surface);
    m_backend.CountObject(-1);
}

} // namespace platform::gpu
