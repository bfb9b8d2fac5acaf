/*
 * Brings up, rebuilds and tears down the DirectDraw and Direct3D objects. The constructor lists
 * the drivers once, chooses a device and a display mode, then creates DirectDraw, the screen
 * surfaces, Direct3D, the device and the depth buffer, sharing the interfaces through
 * GetDeviceValues(). Reset keeps the list and the chosen device but selects the mode afresh, so
 * changed video settings take effect. Its order matters: listeners give up their objects,
 * everything is released and made again, and then they restore. A failed creation step ends in a
 * fatal entry, which throws.
 */
#include "render/device/RenderSystem_D3D7.h"
#include "app/cApplication.h"
#include "core/cLog.h"
#include "render/VideoSettings.h"
#include "render/device/DeviceValues.h"
#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using namespace platform::gpu;

namespace {

constexpr const char* kFile = RenderSystem_D3D7::kSourceFile;
constexpr const char* kDots = "........................................................";
constexpr size_t kMaxText = 63;

// Macros rather than functions, so that __LINE__ is the line of the log call itself.
#define RS_MESSAGE(...) LOG_AT(cLog::Message, kFile, __LINE__, __VA_ARGS__)
#define RS_WARNING(...) LOG_AT(cLog::Warning, kFile, __LINE__, __VA_ARGS__)
#define RS_FATAL(...) LOG_AT(cLog::Fatal, kFile, __LINE__, __VA_ARGS__)

// The application window; none when the application is gone (at exit) or has none.
platform::WindowHandle AppWindow() {
    return cApplication::Exists() ? cApplication::Instance()->GetHandle() : nullptr;
}

// Tests the device's mask of render depths for the mode's own depth; any other depth, such as 8,
// is refused. 24 and 32 bits are told apart here and become one only when the mode is stored.
bool TakesMode(uint32_t bits, uint32_t renderDepths) {
    switch (bits) {
    case 32:
        return (renderDepths & ddbd::Bits32) != 0;
    case 24:
        return (renderDepths & ddbd::Bits24) != 0;
    case 16:
        return (renderDepths & ddbd::Bits16) != 0;
    default:
        return false;
    }
}

// Signed 64-bit, so that unsigned mode sizes and signed settings compare and subtract without
// wrapping.
struct WantedMode {
    int64_t width, height, bits;
};

// The differences in width and height added up, depth left out. For a wanted 1366x768, a 1280x720
// mode is 86 + 48 = 134 away and a 1280x1024 one 86 + 256 = 342.
int64_t Distance(const DisplayMode_D3D7& mode, const WantedMode& wanted) {
    return std::llabs(static_cast<int64_t>(mode.width) - wanted.width) +
           std::llabs(static_cast<int64_t>(mode.height) - wanted.height);
}

} // namespace

RenderSystem_D3D7::RenderSystem_D3D7() {
    RS_MESSAGE("\nInitialization of m_d3d subsystem...");
    DeviceValues& values = GetDeviceValues();
    values.directDraw = nullptr;
    values.direct3D = nullptr;
    values.device = nullptr;
    BuildDeviceList();
    CreateDevice(true);
    m_ready = true;
    // Has to wait for this constructor: in the base one the setters are still pure virtual, and no
    // device exists yet.
    SetDefaultStates();
    RS_MESSAGE(" ");
}

RenderSystem_D3D7::~RenderSystem_D3D7() {
    RS_WARNING("\nm_d3d Subsystem destroying:");
    // Told while the device still lives, so that the listeners can drop their references before
    // ReleaseDeviceObjects looks at the counts.
    DeviceListener::NotifyLost();
    try {
        ReleaseDeviceObjects();
    } catch (const std::exception&) {
        // A fatal entry ends the program, which is ending anyway: its text is in
        // the log, and a destructor must not throw.
    }
}

void RenderSystem_D3D7::BuildDeviceList() {
    RS_MESSAGE("...Building device list...");
    DirectDrawEnumerateEx(
        [this](const Guid* guid, const std::string& description, const std::string&) {
            AddDriver(guid, description);
            return true;
        },
        ddenum::AttachedSecondaryDevices | ddenum::DetachedSecondaryDevices | ddenum::NonDisplayDevices);
    if (m_drivers.empty() || m_drivers.front()->devices.empty())
        RS_FATAL("RenderSystem_D3D7: Failed to find any compatible m_d3d devices");
}

// Probes one driver with DirectDraw and Direct3D objects that live only for this call; a driver
// that cannot give both is passed over. The record is kept even when none of its devices
// qualifies, so its device list may be empty.
void RenderSystem_D3D7::AddDriver(const Guid* guid, const std::string& description) {
    IDirectDraw* directDraw = nullptr;
    if (Failed(DirectDrawCreateEx(guid, &directDraw))) return;
    IDirect3D* direct3D = nullptr;
    if (Failed(directDraw->QueryDirect3D(&direct3D))) {
        directDraw->Release();
        return;
    }

    auto driver = std::make_unique<DriverInfo_D3D7>();
    driver->description = description.substr(0, kMaxText);
    if (guid != nullptr) {
        // The pointer aims at the record's own copy of the guid. The record sits behind a
        // unique_ptr, so that address holds when m_drivers grows.
        driver->guid = *guid;
        driver->guidPointer = &driver->guid;
    }
    directDraw->GetCaps(&driver->hardwareCaps, &driver->emulationCaps);
    // Only the driver with the null guid can pass, and ChooseDevice skips every driver that does
    // not.
    driver->canRenderWindowed =
        guid == nullptr && (driver->hardwareCaps.caps2 & ddcaps2::CanRenderWindowed) != 0;
    driver->desktopMode = platform::Windows().GetDesktopMode();

    directDraw->EnumDisplayModes(0, nullptr, [&driver](const SurfaceDesc& mode) {
        // 640x400 is kept; 640x350 and 512x384 are dropped.
        if (mode.width >= 640 && mode.height >= 400) driver->displayModes.push_back(mode);
        return true;
    });
    // Stable, so modes of equal size and depth, which may differ in refresh rate, stay in the
    // driver's order and SelectDisplayMode's exact match meets the first of them first.
    std::stable_sort(driver->displayModes.begin(), driver->displayModes.end(),
                     [](const SurfaceDesc& a, const SurfaceDesc& b) {
                         if (a.width != b.width) return a.width > b.width;
                         if (a.height != b.height) return a.height > b.height;
                         return a.pixelFormat.rgbBitCount > b.pixelFormat.rgbBitCount;
                     });

    direct3D->EnumDevices(
        [&driver](const std::string& deviceDescription, const std::string& name, const DeviceDesc& desc) {
            auto device = std::make_unique<DeviceInfo_D3D7>();
            device->name = name.substr(0, kMaxText);
            device->description = deviceDescription.substr(0, kMaxText);
            device->capabilities = desc;
            device->guid = desc.deviceGuid;
            device->hardware = (desc.devCaps & devcaps::HwRasterization) != 0;
            // A secondary adapter offers its hardware devices only.
            if (driver->guidPointer != nullptr && !device->hardware) return true;
            // By reference, because the address stored below must be that of the element in
            // displayModes and not of a loop copy.
            for (const SurfaceDesc& mode : driver->displayModes) {
                const uint32_t bits = mode.pixelFormat.rgbBitCount;
                if (!TakesMode(bits, desc.deviceRenderBitDepth)) continue;
                // A 24-bit mode is stored as 32 to match the setting, while its description keeps
                // the real depth for SetDisplayMode.
                device->modes.push_back(std::make_unique<DisplayMode_D3D7>(
                    DisplayMode_D3D7{mode.width, mode.height, bits == 16 ? 16u : 32u, &mode}));
            }
            // A device in the list therefore has at least one mode.
            if (!device->modes.empty()) driver->devices.push_back(std::move(device));
            return true;
        });

    direct3D->Release();
    directDraw->Release();
    m_drivers.push_back(std::move(driver));
}

// Fills one place per kind, then takes the first filled one. With a Hardware and a Software device
// found, false picks the Hardware one and true the Software one; true can still fall through to
// Reference.
void RenderSystem_D3D7::ChooseDevice(bool softwareOnly) {
    // The last device met of each kind, in the order of preference.
    enum Kind { TnLHal, Hardware, Software, Reference, KindCount };
    DeviceInfo_D3D7* devices[KindCount] = {};
    DriverInfo_D3D7* drivers[KindCount] = {};
    for (const auto& driver : m_drivers) {
        if (!driver->canRenderWindowed) continue;
        for (const auto& device : driver->devices) {
            const Kind kind = device->hardware ? (device->guid == kTnLHalDevice ? TnLHal : Hardware)
                                               : (device->guid == kRefDevice ? Reference : Software);
            // Both entries are replaced together, so a device stays paired with the driver it
            // belongs to.
            devices[kind] = device.get();
            drivers[kind] = driver.get();
        }
    }
    for (int kind = softwareOnly ? Software : TnLHal; kind < KindCount; ++kind) {
        if (devices[kind] == nullptr) continue;
        m_selectedDriver = drivers[kind];
        m_selectedDriver->selectedDevice = devices[kind];
        return;
    }
    RS_FATAL("RenderSystem_D3D7: Failed to find any compatible m_d3d devices");
}

// Runs at each device creation and answers through selectedMode and fullscreen. Full screen tries
// an exact match, then the nearest mode of the same depth, then a window. For a window the mode
// stays null, meaning the configured size, unless the wanted size reaches the desktop's.
void RenderSystem_D3D7::SelectDisplayMode() {
    DeviceInfo_D3D7& device = *m_selectedDriver->selectedDevice;
    // Cleared first, or the mode of the last selection would pass for a match below.
    device.selectedMode = nullptr;
    const platform::DisplayMode desktop = platform::Windows().GetDesktopMode();
    const VideoSettings& video = Video();
    const DesktopInfo& start = Desktop();
    const WantedMode wanted = start.wide && video.fullscreen
                                  ? WantedMode{start.width, start.height, start.bitDepth}
                                  : WantedMode{video.xSize, video.ySize, video.bpp};
    bool fullscreen = video.fullscreen;
    if (fullscreen) {
        for (const auto& mode : device.modes) {
            if (mode->width == wanted.width && mode->height == wanted.height &&
                mode->bitDepth == wanted.bits) {
                device.selectedMode = mode.get();
                break;
            }
        }
        // On a tie the strict comparison keeps the earlier mode, and the list runs from the widest
        // down.
        if (device.selectedMode == nullptr) {
            // No listed mode is exactly the one asked for: the nearest one of that
            // depth, and a window when the device has none of that depth.
            for (const auto& mode : device.modes)
                if (mode->bitDepth == wanted.bits &&
                    (device.selectedMode == nullptr ||
                     Distance(*mode, wanted) < Distance(*device.selectedMode, wanted)))
                    device.selectedMode = mode.get();
            if (device.selectedMode != nullptr) {
                RS_WARNING("RenderSystem_D3D7: no display mode of %lldx%lld, %lld bits: taking %ux%u instead",
                           static_cast<long long>(wanted.width), static_cast<long long>(wanted.height),
                           static_cast<long long>(wanted.bits), device.selectedMode->width,
                           device.selectedMode->height);
            } else {
                RS_WARNING("RenderSystem_D3D7: no display mode of %lldx%lld, %lld bits: running in a window",
                           static_cast<long long>(wanted.width), static_cast<long long>(wanted.height),
                           static_cast<long long>(wanted.bits));
                fullscreen = false;
            }
        }
    }
    // One side is enough: a wanted 1280x1024 on a 1920x1024 desktop comes in here. So does a
    // full-screen wish that has just fallen back to a window.
    if (!fullscreen && (wanted.width >= desktop.width || wanted.height >= desktop.height)) {
        // A window as large as the desktop: the largest 4:3 mode below the
        // desktop's size and above 640 x 480.
        uint32_t bestWidth = 640, bestHeight = 480;
        // If no mode passes, selectedMode stays null and the window keeps the configured size.
        // 640x480 itself does not pass, since both sides must be greater.
        for (const auto& mode : device.modes) {
            const bool fits = static_cast<int64_t>(mode->width) < desktop.width &&
                              static_cast<int64_t>(mode->height) < desktop.height;
            if (mode->width % 4 == 0 && mode->height % 3 == 0 && fits && mode->width > bestWidth &&
                mode->height > bestHeight) {
                device.selectedMode = mode.get();
                bestWidth = mode->width;
                bestHeight = mode->height;
            }
        }
    }
    device.fullscreen = fullscreen;
}

// The device is chosen once; a reset finds m_selectedDriver set and returns to the same device.
void RenderSystem_D3D7::CreateDevice(bool logCapabilities) {
    if (m_selectedDriver == nullptr) ChooseDevice(false);
    InitDevice(logCapabilities);
}

// Makes what ReleaseDeviceObjects gives back, each step building on those before it. FailCreation
// does not return, so after a check the object can be used without another test.
void RenderSystem_D3D7::InitDevice(bool logCapabilities) {
    SelectDisplayMode();
    DeviceInfo_D3D7& device = *m_selectedDriver->selectedDevice;
    const DisplayMode_D3D7* mode = device.selectedMode;
    const VideoSettings& video = Video();
    // Both tests are needed: a window may have a selected mode too, and SetDisplayMode below reads
    // through mode.
    const bool fullscreen = device.fullscreen && mode != nullptr;
    // Without a mode the configured size is held to at least 1, since a negative one would turn
    // into a huge unsigned width.
    uint32_t width = mode != nullptr ? mode->width : static_cast<uint32_t>(std::max(video.xSize, 1));
    uint32_t height = mode != nullptr ? mode->height : static_cast<uint32_t>(std::max(video.ySize, 1));
    DeviceValues& values = GetDeviceValues();

    RS_MESSAGE("...Creating DirectDraw...");
    if (Failed(DirectDrawCreateEx(m_selectedDriver->guidPointer, &values.directDraw)))
        FailCreation("Failed to create DirectDraw\n", __LINE__);

    RS_MESSAGE("......Setting cooperative level...");
    // DirectDraw lets an application change the display mode only with exclusive access.
    // FpuPreserve asks Direct3D to leave the caller's floating-point state as it was, so double
    // arithmetic keeps its precision.
    const uint32_t level =
        (device.fullscreen && video.fullscreen ? ddscl::FullScreen | ddscl::AllowReboot | ddscl::Exclusive
                                               : ddscl::Normal) |
        ddscl::FpuPreserve;
    if (Failed(values.directDraw->SetCooperativeLevel(AppWindow(), level)))
        FailCreation("Failed to set DirectDraw cooperative level", __LINE__);

    SurfaceDesc current;
    // Refuses palette displays of 8 bits or less, judged by the mode in force before
    // SetDisplayMode.
    if (Failed(values.directDraw->GetDisplayMode(current)) || current.pixelFormat.rgbBitCount <= 8)
        FailCreation("Invalid DirectDraw display mode", __LINE__);

    RS_MESSAGE("......Creating screen buffers...");
    const platform::DisplayMode& desktop = m_selectedDriver->desktopMode;
    const auto w = static_cast<int32_t>(width), h = static_cast<int32_t>(height);
    // Centres the picture on the desktop size read when the driver was listed: 800x600 on
    // 1920x1080 lands at (560, 240).
    if (cApplication::Exists())
        cApplication::Instance()->SetWindowMode((desktop.width - w) / 2, (desktop.height - h) / 2, w, h,
                                                fullscreen);
    // Comes before the surfaces, because the primary surface takes its size and format from the
    // display mode in force.
    if (fullscreen && Failed(values.directDraw->SetDisplayMode(mode->desc->width, mode->desc->height,
                                                               mode->desc->pixelFormat.rgbBitCount,
                                                               mode->desc->refreshRate, 0)))
        FailCreation("Failed to set display mode", __LINE__);
    CreateScreenBuffers(width, height, fullscreen);

    RS_MESSAGE("...Creating m_d3d...");
    if (Failed(values.directDraw->QueryDirect3D(&values.direct3D)))
        FailCreation("Failed to create m_d3d", __LINE__);

    RS_MESSAGE("...Creating m_d3d device...");
    // The device renders into m_backBuffer, which is why the screen surfaces come first.
    if (Failed(values.direct3D->CreateDevice(device.guid, m_backBuffer, &values.device)))
        FailCreation("Failed to create m_d3d device", __LINE__);

    RS_MESSAGE("......Setting viewport...");
    if (Failed(values.device->SetViewport({0, 0, width, height, 0.0f, 1.0f})))
        FailCreation("Failed to set viewport", __LINE__);

    RS_MESSAGE("......Creating Z Buffer...");
    CreateDepthBuffer(device);

    // If the query fails, the capabilities from the device list serve, so loops over texture
    // stages still have a bound.
    if (Failed(values.device->GetCaps(values.caps))) values.caps = device.capabilities;
    if (logCapabilities) LogCapabilities();
}

// Full screen makes the primary surface and one back buffer as a flipping chain in one call. A
// window shares the desktop's primary surface, which cannot flip, so it gets a separate off-screen
// back buffer of the given size.
void RenderSystem_D3D7::CreateScreenBuffers(uint32_t width, uint32_t height, bool fullscreen) {
    IDirectDraw* directDraw = GetDeviceValues().directDraw;
    SurfaceDesc primary;
    primary.flags = ddsd::Caps;
    primary.caps = ddscaps::PrimarySurface;
    if (fullscreen) {
        primary.flags |= ddsd::BackBufferCount;
        primary.caps |= ddscaps::Flip | ddscaps::Complex | ddscaps::ThreeDDevice;
        primary.backBufferCount = 1;
    }
    if (Failed(directDraw->CreateSurface(primary, &m_primary)))
        FailCreation("Failed to create primary surface", __LINE__);

    if (fullscreen) {
        // This adds a reference, so m_backBuffer is released like a surface created here.
        if (Failed(m_primary->GetAttachedSurface(ddscaps::BackBuffer, &m_backBuffer)))
            FailCreation("Failed to create back buffer", __LINE__);
    } else {
        IClipper* clipper = nullptr;
        if (Failed(directDraw->CreateClipper(0, &clipper)))
            FailCreation("Failed to create clipper", __LINE__);
        // The clipper confines copies onto the shared primary surface to the visible part of the
        // window.
        clipper->SetWindow(AppWindow());
        m_primary->SetClipper(clipper);
        clipper->Release(); // the primary surface keeps it
        SurfaceDesc back;
        back.flags = ddsd::Caps | ddsd::Width | ddsd::Height;
        back.caps = ddscaps::OffscreenPlain | ddscaps::ThreeDDevice;
        back.width = width;
        back.height = height;
        if (Failed(directDraw->CreateSurface(back, &m_backBuffer)))
            FailCreation("Failed to create back buffer", __LINE__);
    }
    // CreateDepthBuffer takes its size and first choice of depth from this description.
    m_backBuffer->GetSurfaceDesc(m_backBufferDesc);
}

// Looks for a depth format as deep as the back buffer's pixels, then for 16 bits: with a 32-bit
// picture and a device that offers only 16, the second search finds it.
void RenderSystem_D3D7::CreateDepthBuffer(const DeviceInfo_D3D7& device) {
    // Such hardware removes hidden surfaces without a depth buffer, so m_depthBuffer stays null,
    // which the releasing loops allow for.
    if ((device.capabilities.triCaps.rasterCaps & rastercaps::ZBufferLessHsr) != 0) return;
    DeviceValues& values = GetDeviceValues();
    const auto find = [&](uint32_t depth, PixelFormat& format) {
        bool found = false;
        // Returning true goes on to the next format and false stops, so the first one of that
        // depth wins.
        values.direct3D->EnumZBufferFormats(device.guid, [&](const PixelFormat& candidate) {
            if (candidate.zBufferBitDepth != depth) return true;
            format = candidate;
            found = true;
            return false;
        });
        return found;
    };
    PixelFormat format;
    if (!find(m_backBufferDesc.pixelFormat.rgbBitCount, format) && !find(16, format))
        FailCreation("Failed to create Z Buffer", __LINE__);

    SurfaceDesc depth;
    depth.flags = ddsd::Caps | ddsd::Width | ddsd::Height | ddsd::PixelFormat;
    // The buffer must lie where the device can reach it: video memory for the two hardware kinds,
    // system memory for the rest.
    const bool hal = device.guid == kHalDevice || device.guid == kTnLHalDevice;
    depth.caps = ddscaps::ZBuffer | (hal ? ddscaps::VideoMemory : ddscaps::SystemMemory);
    depth.width = m_backBufferDesc.width;
    depth.height = m_backBufferDesc.height;
    depth.pixelFormat = format;
    if (Failed(values.directDraw->CreateSurface(depth, &m_depthBuffer)) ||
        Failed(m_backBuffer->AddAttachedSurface(m_depthBuffer)))
        FailCreation("Failed to create Z Buffer", __LINE__);
    // The device was made before the depth buffer was attached; setting the same target again
    // makes it take the buffer up.
    if (Failed(values.device->SetRenderTarget(m_backBuffer, 0)))
        FailCreation("Failed to set render target", __LINE__);
}

void RenderSystem_D3D7::LogCapabilities() {
    const DeviceDesc& caps = GetDeviceValues().caps;
    RS_MESSAGE("%s", kDots);
    RS_MESSAGE("......Capabilities:");
    RS_MESSAGE(".........Maximal texture units: %u", static_cast<unsigned>(caps.maxSimultaneousTextures));
    RS_MESSAGE(".........Maximal texture size: %ux%u", caps.maxTextureWidth, caps.maxTextureHeight);
    RS_MESSAGE(".........Maximal texture anisotropy: %u", caps.maxAnisotropy);
}

// Undoes a half-finished InitDevice, where steps not reached have left null pointers. During
// construction no destructor would follow the throw, so the release has to happen here. The line
// passed in is that of the failed step.
void RenderSystem_D3D7::FailCreation(const char* message, int line) {
    // The objects made so far go first, so that nothing outlives the fatal entry's exception.
    DeviceValues& values = GetDeviceValues();
    for (ISurface** surface : {&m_backBuffer, &m_depthBuffer, &m_primary}) {
        if (*surface != nullptr) (*surface)->Release();
        *surface = nullptr;
    }
    if (values.device != nullptr) values.device->Release();
    if (values.direct3D != nullptr) values.direct3D->Release();
    if (values.directDraw != nullptr) values.directDraw->Release();
    values.device = nullptr;
    values.direct3D = nullptr;
    values.directDraw = nullptr;
    LOG_AT(cLog::Fatal, kFile, line, "%s", message);
    throw std::runtime_error(message); // not reached: the fatal entry throws
}

// Releases everything, then judges the counts that Release returned: above zero, something such as
// a listener's texture still holds the object. The fatal entries wait until the end because they
// throw, and by then the rest is released and the pointers are null.
void RenderSystem_D3D7::ReleaseDeviceObjects() {
    DeviceValues& values = GetDeviceValues();
    // Gives up exclusive access while there is still a DirectDraw object to ask.
    if (values.directDraw != nullptr) values.directDraw->SetCooperativeLevel(AppWindow(), ddscl::Normal);

    RS_WARNING("...Releasing device...");
    const uint32_t deviceLeft = values.device != nullptr ? values.device->Release() : 0;
    values.device = nullptr;

    RS_WARNING("...Releasing surfaces...");
    // Goes through the addresses of the members, so that each can be set to null and a second call
    // finds nothing to release.
    for (ISurface** surface : {&m_backBuffer, &m_depthBuffer, &m_primary}) {
        if (*surface != nullptr) (*surface)->Release();
        *surface = nullptr;
    }

    RS_WARNING("...Releasing m_d3d...");
    if (values.direct3D != nullptr) values.direct3D->Release();
    values.direct3D = nullptr;

    RS_WARNING("...Releasing DirectDraw...");
    const uint32_t directDrawLeft = values.directDraw != nullptr ? values.directDraw->Release() : 0;
    values.directDraw = nullptr;

    if (deviceLeft > 0)
        RS_FATAL("RenderSystem_D3D7: device object is still referenced");
    else if (directDrawLeft > 0)
        RS_FATAL("RenderSystem_D3D7: DirectDraw object is still referenced");
}

// Sets m_notify on each check, whether or not the mode differs, so that the next Reset tells the
// listeners.
void RenderSystem_D3D7::CheckDisplayMode() {
    RenderSystem::CheckDisplayMode();
    m_notify = true;
}

// Both halves may come in one call, flags 3, or in two, flags 1 and then 2. In between, m_notify
// stays set, since the base clears it on bit 1 only.
void RenderSystem_D3D7::Reset(uint32_t flags) {
    if ((flags & 1u) != 0) {
        RS_WARNING("\nReseting m_d3d device:");
        // Must precede the release: references still held by listeners would leave a count above
        // zero and end in a fatal entry.
        if (m_notify) DeviceListener::NotifyLost();
        RS_WARNING("%s", kDots);
        ReleaseDeviceObjects();
        RS_WARNING("%s", kDots);
        CreateDevice(false);
        RS_WARNING("%s", kDots);
        // The new device knows nothing of the old one's states, so they are set again before any
        // listener restores.
        SetDefaultStates();
    }
    if ((flags & 2u) != 0 && m_notify) DeviceListener::NotifyRestore();
    // Comes last because it clears m_notify, which the line above reads. If the rebuild throws,
    // this is not reached and the reset-needed flag stands.
    RenderSystem::Reset(flags);
    // Windows repaints the whole screen here; the platform's windows repaint with the next frame.
}
