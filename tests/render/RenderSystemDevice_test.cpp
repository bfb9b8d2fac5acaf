/*
 * Builds, resets and destroys the Direct3D 7 render system on a headless GPU, and checks which
 * driver, device, display mode and depth buffer it settles on. Desktop, drivers and settings have
 * to be in place before MakeSystem, since the choices are made during construction; the outcome is
 * read from the window, the log and the recorded GPU calls. Tables of cases drop m_system after a
 * successful start so that the next row begins without a device. For a reset, CheckDisplayMode
 * compares the mode with the settings and switches notifying on, and Reset then rebuilds the
 * device and tells the listeners.
 */
#include "RenderTestSupport.h"
#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace render_test {
namespace {

using headless::GpuCall;

struct Mode {
    uint32_t width, height, bits;
};

// Starts from the backend's first default driver and swaps only its modes and devices, so the rest
// of the primary adapter, such as its lack of a guid, stays as the backend defines it. A test that
// wants a secondary adapter sets the guid on the result.
gpu::DriverRecord PrimaryDriver(const std::vector<Mode>& modes, std::vector<gpu::DeviceRecord> devices) {
    gpu::DriverRecord driver = headless::DefaultGpuDrivers().front();
    driver.displayModes.clear();
    for (const Mode& mode : modes)
        driver.displayModes.push_back(headless::MakeGpuMode(mode.width, mode.height, mode.bits));
    driver.devices = std::move(devices);
    return driver;
}

gpu::DeviceRecord TnL() {
    return headless::MakeGpuDevice(gpu::kTnLHalDevice, true);
}

class RenderDevice : public RenderTest {};

// What the mode choice decided, as the platform saw it.
struct Placement {
    bool fullscreen;
    int32_t x, y, width, height;
    int64_t displayWidth, displayHeight, displayBits; // SetDisplayMode; 0 when none
};

// Reads the first window and the last SetDisplayMode call. The window must exist already, and the
// call log must have been cleared before the system was made, or a windowed start would report the
// display mode of an earlier one.
Placement Observe() {
    const headless::WindowRecord window = headless::Windows().front();
    Placement placement{
        cApplication::Instance()->IsFullscreen(), window.x, window.y, window.width, window.height, 0, 0, 0};
    const auto set = headless::GpuCallsNamed("SetDisplayMode");
    if (!set.empty()) {
        placement.displayWidth = set.back().args[0];
        placement.displayHeight = set.back().args[1];
        placement.displayBits = set.back().args[2];
    }
    return placement;
}

// Each row checks the window, the display mode, the back buffer and the cooperative level
// together. Full screen puts the window at 0, 0 with the size of the chosen mode; a window is
// centred on the desktop and makes no SetDisplayMode call.
TEST_F(RenderDevice, ChoosesTheDisplayModeFromTheDesktopTheModesAndTheSettings) {
    const std::vector<Mode> usual = {{640, 480, 32},  {800, 600, 32},   {1024, 768, 32},
                                     {1024, 768, 16}, {1280, 1024, 32}, {1600, 1200, 32}};
    // Holds the wide desktop's own size, 1400 x 1000, as a mode, so the full-screen row can tell
    // it from the configured 1024 x 768.
    const std::vector<Mode> withWide = {{1024, 768, 32}, {1400, 1000, 32}, {1280, 1024, 32}};
    const struct {
        const char* why;
        int32_t desktopWidth, desktopHeight, desktopBits;
        std::vector<Mode> modes;
        bool fullscreen;
        int32_t xSize, ySize, bpp;
        // A window's corner is half the difference between desktop and window: (1280 - 1024) / 2 =
        // 128 across and (1024 - 768) / 2 = 128 down, or (1400 - 1024) / 2 = 188 and (1000 - 768)
        // / 2 = 116. A window larger than the desktop gets a negative corner: (800 - 1024) / 2 =
        // -112 and (600 - 768) / 2 = -84.
        Placement expected;
    } cases[] = {
        {"full screen at the configured mode",
         1280,
         1024,
         32,
         usual,
         true,
         1024,
         768,
         32,
         {true, 0, 0, 1024, 768, 1024, 768, 32}},
        {"full screen at 16 bits",
         1280,
         1024,
         32,
         usual,
         true,
         1024,
         768,
         16,
         {true, 0, 0, 1024, 768, 1024, 768, 16}},
        {"a wide desktop in full screen takes its own mode",
         1400,
         1000,
         32,
         withWide,
         true,
         1024,
         768,
         32,
         {true, 0, 0, 1400, 1000, 1400, 1000, 32}},
        {"1280 x 1024 is not wide",
         1280,
         1024,
         32,
         withWide,
         true,
         1024,
         768,
         32,
         {true, 0, 0, 1024, 768, 1024, 768, 32}},
        {"a window smaller than the desktop keeps its size, centred",
         1280,
         1024,
         32,
         usual,
         false,
         1024,
         768,
         32,
         {false, 128, 128, 1024, 768, 0, 0, 0}},
        {"a wide desktop does not count in a window",
         1400,
         1000,
         32,
         withWide,
         false,
         1024,
         768,
         32,
         {false, 188, 116, 1024, 768, 0, 0, 0}},
        {"a window as large as the desktop takes the largest 4:3 mode below it",
         1024,
         768,
         32,
         usual,
         false,
         1024,
         768,
         32,
         {false, 112, 84, 800, 600, 0, 0, 0}},
        {"no 4:3 mode below the desktop: the configured size",
         800,
         600,
         32,
         {{640, 480, 32}, {800, 600, 32}},
         false,
         1024,
         768,
         32,
         {false, -112, -84, 1024, 768, 0, 0, 0}},
        {"no exact mode: the nearest of that depth",
         1280,
         1024,
         32,
         usual,
         true,
         1000,
         700,
         32,
         {true, 0, 0, 1024, 768, 1024, 768, 32}},
        {"no mode of that depth: a window",
         1280,
         1024,
         32,
         usual,
         true,
         1024,
         768,
         24,
         {false, 128, 128, 1024, 768, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        SetDesktop(c.desktopWidth, c.desktopHeight, c.desktopBits);
        headless::SetGpuDrivers({PrimaryDriver(c.modes, {TnL()})});
        Video().fullscreen = c.fullscreen;
        Video().xSize = c.xSize;
        Video().ySize = c.ySize;
        Video().bpp = c.bpp;
        headless::ClearGpuCalls();

        const RenderSystem_D3D7& system = MakeSystem();
        const Placement seen = Observe();
        EXPECT_EQ(seen.fullscreen, c.expected.fullscreen);
        EXPECT_EQ(seen.x, c.expected.x);
        EXPECT_EQ(seen.y, c.expected.y);
        EXPECT_EQ(seen.width, c.expected.width);
        EXPECT_EQ(seen.height, c.expected.height);
        EXPECT_EQ(seen.displayWidth, c.expected.displayWidth);
        EXPECT_EQ(seen.displayHeight, c.expected.displayHeight);
        EXPECT_EQ(seen.displayBits, c.expected.displayBits);
        EXPECT_EQ(system.GetBackBufferDesc().width, static_cast<uint32_t>(c.expected.width));
        EXPECT_EQ(system.GetBackBufferDesc().height, static_cast<uint32_t>(c.expected.height));
        // The level depends on where the system ended up, so the 24-bit row, which asks for full
        // screen and gets a window, expects the windowed level.
        const uint32_t level = c.expected.fullscreen ? 0x813u : 0x808u;
        EXPECT_EQ(headless::GpuCallsNamed("SetCooperativeLevel").back(),
                  (GpuCall{"SetCooperativeLevel", {level}}));
        m_system.reset();
    }
}

TEST_F(RenderDevice, AModeWithoutAnExactMatchIsAWarningNotAHang) {
    Video().xSize = 1000;
    Video().ySize = 700;
    StderrCapture log;
    MakeSystem();
    EXPECT_NE(
        log.Text().find("Warning: RenderSystem_D3D7: no display mode of 1000x700, 32 bits: taking 1024x768"),
        std::string::npos);
}

TEST_F(RenderDevice, ListsTwentyFourBitModesAsThirtyTwoAfterTheRealOnes) {
    gpu::DeviceRecord device = TnL();
    // A mode counts for a device only if the device renders at its depth, so the three depths of
    // the list below are switched on.
    device.desc.deviceRenderBitDepth = gpu::ddbd::Bits16 | gpu::ddbd::Bits24 | gpu::ddbd::Bits32;
    headless::SetGpuDrivers(
        {PrimaryDriver({{1024, 768, 24}, {512, 384, 32}, {1024, 768, 32}, {1280, 720, 16}}, {device})});
    const RenderSystem_D3D7& system = MakeSystem();

    const DeviceInfo_D3D7& listed = *system.GetDrivers().front()->devices.front();
    std::vector<std::vector<uint32_t>> modes;
    for (const auto& mode : listed.modes)
        modes.push_back({mode->width, mode->height, mode->bitDepth});
    // Widest first; the mode below 640 x 400 is not listed; the 24-bit mode follows the 32-bit one.
    EXPECT_EQ(modes, (std::vector<std::vector<uint32_t>>{{1280, 720, 16}, {1024, 768, 32}, {1024, 768, 32}}));
    // bitDepth is 32 for both 1024 x 768 entries; the pixel format still tells the 24-bit mode
    // from the real one.
    EXPECT_EQ(listed.modes[1]->desc->pixelFormat.rgbBitCount, 32u);
    EXPECT_EQ(listed.modes[2]->desc->pixelFormat.rgbBitCount, 24u);
    // The search for 1024 x 768 at 32 bits has to settle on the real mode, which is why that one
    // is listed first; the other entry would send 24 to the display.
    EXPECT_EQ(headless::GpuCallsNamed("SetDisplayMode").back().args[2], 32);
}

TEST_F(RenderDevice, PrefersTransformAndLightingThenHardwareThenSoftwareThenTheReference) {
    const gpu::Guid kOtherHardware{0x51, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8}};
    const auto hardware = [](const gpu::Guid& guid) { return headless::MakeGpuDevice(guid, true); };
    const auto software = [](const gpu::Guid& guid) { return headless::MakeGpuDevice(guid, false); };
    const auto primary = [](std::vector<gpu::DeviceRecord> devices) {
        return PrimaryDriver({{1024, 768, 32}}, std::move(devices));
    };
    // Has the best kind of device and stands first in its row's list, and still has to lose: its
    // guid makes it a secondary adapter, which can't render in a window.
    gpu::DriverRecord secondary = primary({hardware(gpu::kTnLHalDevice), software(gpu::kRgbDevice)});
    secondary.guid = gpu::Guid{0x99, 2, 2, {9, 9, 9, 9, 9, 9, 9, 9}};

    const struct {
        const char* why;
        std::vector<gpu::DriverRecord> drivers;
        gpu::Guid chosen;
    } cases[] = {
        {"transform and lighting first",
         {primary({software(gpu::kRefDevice), software(gpu::kRgbDevice), hardware(gpu::kHalDevice),
                   hardware(gpu::kTnLHalDevice)})},
         gpu::kTnLHalDevice},
        {"then any other hardware device",
         {primary({software(gpu::kRefDevice), software(gpu::kRgbDevice), hardware(gpu::kHalDevice)})},
         gpu::kHalDevice},
        {"the last of a kind",
         {primary({hardware(gpu::kHalDevice), hardware(kOtherHardware)})},
         kOtherHardware},
        {"then software", {primary({software(gpu::kRefDevice), software(gpu::kRgbDevice)})}, gpu::kRgbDevice},
        {"the reference rasterizer last", {primary({software(gpu::kRefDevice)})}, gpu::kRefDevice},
        {"only the primary driver renders in a window",
         {secondary, primary({hardware(gpu::kHalDevice)})},
         gpu::kHalDevice},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        headless::SetGpuDrivers(c.drivers);
        const RenderSystem_D3D7& system = MakeSystem();
        ASSERT_NE(system.GetSelectedDriver(), nullptr);
        EXPECT_EQ(system.GetSelectedDriver()->guidPointer, nullptr);
        // Within a kind a later device replaces an earlier one: with the HAL device listed first
        // and kOtherHardware second, kOtherHardware is chosen.
        EXPECT_EQ(system.GetSelectedDriver()->selectedDevice->guid, c.chosen);
        m_system.reset();
    }
}

TEST_F(RenderDevice, ASecondaryAdapterListsItsHardwareDevicesOnly) {
    gpu::DriverRecord secondary =
        PrimaryDriver({{1024, 768, 32}}, {headless::MakeGpuDevice(gpu::kRgbDevice, false),
                                          headless::MakeGpuDevice(gpu::kHalDevice, true)});
    secondary.guid = gpu::Guid{0x99, 2, 2, {9, 9, 9, 9, 9, 9, 9, 9}};
    headless::SetGpuDrivers({PrimaryDriver({{1024, 768, 32}}, {TnL()}), secondary});
    const RenderSystem_D3D7& system = MakeSystem();

    ASSERT_EQ(system.GetDrivers().size(), 2u);
    const DriverInfo_D3D7& listed = *system.GetDrivers()[1];
    EXPECT_FALSE(listed.canRenderWindowed);
    // guidPointer is null for the primary adapter and set for a secondary one. The guid behind it
    // is compared, not the address, since the test's record is a separate object.
    ASSERT_NE(listed.guidPointer, nullptr);
    EXPECT_EQ(*listed.guidPointer, *secondary.guid);
    ASSERT_EQ(listed.devices.size(), 1u);
    EXPECT_EQ(listed.devices.front()->guid, gpu::kHalDevice);
}

TEST_F(RenderDevice, NoUsableDeviceIsFatal) {
    // Renders at 8 bits only, while the driver's single mode has 32, so no mode is left for it and
    // the device drops out. Both rows then fail with the same message.
    gpu::DeviceRecord eightBitOnly = TnL();
    eightBitOnly.desc.deviceRenderBitDepth = gpu::ddbd::Bits8;
    const struct {
        const char* why;
        std::vector<gpu::DriverRecord> drivers;
    } cases[] = {
        {"no driver", {}},
        {"no device renders into any mode", {PrimaryDriver({{1024, 768, 32}}, {eightBitOnly})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        headless::SetGpuDrivers(c.drivers);
        StderrCapture log;
        EXPECT_THROW(MakeSystem(), std::runtime_error);
        EXPECT_NE(log.Text().find(
                      "PROGRAM ABORTING! RenderSystem_D3D7: Failed to find any compatible m_d3d devices"),
                  std::string::npos);
    }
}

// Makes one call fail per row and expects construction to stop with that step's message. The
// SetDisplayMode row relies on full screen, the default setting, since a window makes no such
// call. Finding a depth format and attaching the surface share a message, as both belong to the
// depth buffer.
TEST_F(RenderDevice, AFailedStepOfTheCreationIsFatalWithItsMessage) {
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"SetCooperativeLevel", "Failed to set DirectDraw cooperative level"},
        {"SetDisplayMode", "Failed to set display mode"},
        {"CreateDevice", "Failed to create m_d3d device"},
        {"SetViewport", "Failed to set viewport"},
        {"EnumZBufferFormats", "Failed to create Z Buffer"},
        {"AddAttachedSurface", "Failed to create Z Buffer"},
        {"SetRenderTarget", "Failed to set render target"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        headless::ResetGpu();
        // Skip the calls the device list makes: fail from the creation on.
        headless::FailGpuCall(c.call, gpu::dderr::Generic, -1);
        StderrCapture log;
        EXPECT_THROW(MakeSystem(), std::runtime_error);
        EXPECT_NE(log.Text().find(std::string("PROGRAM ABORTING! ") + c.message), std::string::npos);
        // A constructor that throws gets no destructor run, so whatever it had stored in the
        // global device values is emptied by hand before the next row.
        GetDeviceValues() = DeviceValues{};
    }
}

TEST_F(RenderDevice, TheDepthBufferMatchesTheBackBufferOrFallsBackToSixteenBits) {
    gpu::DeviceRecord noThirtyTwo = TnL();
    // Takes out the 32-bit format, which has to be the third in the list that MakeGpuDevice
    // builds; with another order the 16-bit row would no longer test the fallback.
    noThirtyTwo.zBufferFormats.erase(noThirtyTwo.zBufferFormats.begin() + 2);
    gpu::DeviceRecord hsr = TnL();
    // A device with this flag removes hidden surfaces without a depth buffer, so the render system
    // makes none for it.
    hsr.desc.triCaps.rasterCaps |= gpu::rastercaps::ZBufferLessHsr;
    gpu::DeviceRecord software = headless::MakeGpuDevice(gpu::kRgbDevice, false);
    const struct {
        const char* why;
        gpu::DeviceRecord device;
        int64_t depthBits; // 0: no depth surface
        int64_t caps;
    } cases[] = {
        {"the back buffer's depth", TnL(), 32, gpu::ddscaps::ZBuffer | gpu::ddscaps::VideoMemory},
        {"none of that depth: 16 bits", noThirtyTwo, 16, gpu::ddscaps::ZBuffer | gpu::ddscaps::VideoMemory},
        {"a software device's in system memory", software, 32,
         gpu::ddscaps::ZBuffer | gpu::ddscaps::SystemMemory},
        {"none for a device without depth buffer", hsr, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        headless::SetGpuDrivers({PrimaryDriver({{1024, 768, 32}}, {c.device})});
        headless::ClearGpuCalls();
        MakeSystem();
        std::vector<GpuCall> depthSurfaces;
        for (const GpuCall& call : headless::GpuCallsNamed("CreateSurface"))
            if ((call.args[0] & gpu::ddscaps::ZBuffer) != 0) depthSurfaces.push_back(call);
        if (c.depthBits == 0) {
            EXPECT_TRUE(depthSurfaces.empty());
            EXPECT_TRUE(headless::GpuCallsNamed("SetRenderTarget").empty());
        } else {
            ASSERT_EQ(depthSurfaces.size(), 1u);
            EXPECT_EQ(depthSurfaces[0], (GpuCall{"CreateSurface", {c.caps, 1024, 768}}));
            EXPECT_EQ(headless::GpuCallsNamed("SetRenderTarget").size(), 1u);
        }
        // The depth states still reach the device.
        headless::ClearGpuCalls();
        m_system->EnableZ(true);
        EXPECT_EQ(headless::GpuCalls().back(), (GpuCall{"SetRenderState", {gpu::rs::ZEnable, 1}}));
        m_system.reset();
    }
}

// Reset builds the device anew, which would print the same lines again if they were tied to the
// device and not to the construction of the system.
TEST_F(RenderDevice, LogsTheCapabilitiesAtConstructionOnly) {
    StderrCapture construction;
    RenderSystem_D3D7& system = MakeSystem();
    const std::string made = construction.Text();
    EXPECT_NE(
        made.find("......Capabilities:\n.........Maximal texture units: 8\n"
                  ".........Maximal texture size: 2048x2048\n.........Maximal texture anisotropy: 16\n"),
        std::string::npos)
        << made;

    StderrCapture reset;
    system.CheckDisplayMode();
    system.Reset(3);
    EXPECT_EQ(reset.Text().find("Capabilities"), std::string::npos);
}

TEST_F(RenderDevice, DestructionReleasesEveryObjectOfTheDevice) {
    MakeSystem();
    // The zero below means a release only if something was alive before it.
    EXPECT_GT(headless::LiveGpuObjects(), 0);
    m_system.reset();
    EXPECT_EQ(headless::LiveGpuObjects(), 0);
    EXPECT_EQ(GetDeviceValues().device, nullptr);
    EXPECT_EQ(GetDeviceValues().directDraw, nullptr);
}

// Records the order in which the render system tells it, with what the device
// had been told by then.
class RecordingListener final : public DeviceListener {
public:
    // The base class lists the object, so declaring it is enough to be told. events is held by
    // reference and has to outlive the listener.
    explicit RecordingListener(std::vector<std::string>& events) : m_events(events) {}
    void OnDeviceLost() override { m_events.push_back("lost after " + LastCall()); }
    void OnDeviceRestore() override { m_events.push_back("restore after " + LastCall()); }

private:
    static std::string LastCall() {
        const auto& calls = headless::GpuCalls();
        if (calls.empty()) return "nothing";
        std::ostringstream text;
        text << calls.back();
        return text.str();
    }
    std::vector<std::string>& m_events;
};

TEST_F(RenderDevice, ResetTellsTheListenersAroundTheRebuildWhenNotified) {
    RenderSystem_D3D7& system = MakeSystem();
    std::vector<std::string> events;
    RecordingListener first(events), second(events);

    headless::ClearGpuCalls();
    // Nothing in the settings changed, but CheckDisplayMode switches notifying on in any case, and
    // without that Reset would leave the listeners alone.
    system.CheckDisplayMode();
    EXPECT_TRUE(system.IsNotifying());
    system.Reset(3);

    // Lost before anything is released (nothing called since the clear), in
    // list order; restored after the defaults, whose last call turns vertex colours off.
    EXPECT_EQ(events, (std::vector<std::string>{"lost after nothing", "lost after nothing",
                                                "restore after SetRenderState(141, 0)",
                                                "restore after SetRenderState(141, 0)"}));
    const auto creates = headless::GpuCallsNamed("DirectDrawCreateEx");
    EXPECT_EQ(creates.size(), 1u); // the same driver: no new device list
    EXPECT_EQ(headless::GpuCalls().front(), (GpuCall{"SetCooperativeLevel", {0x8}}));
    EXPECT_TRUE(system.IsReady());
    EXPECT_FALSE(system.IsResetNeeded());
    EXPECT_FALSE(system.IsNotifying());
}

// The argument picks the halves of a reset: 1 rebuilds and reports the loss, 2 reports the
// restore, 3 does both. Reset(1) leaves one event and notifying on; Reset(2) adds the second event
// and switches it off. Without a CheckDisplayMode before it, even Reset(3) tells nobody.
TEST_F(RenderDevice, ResetWithoutNotifyingLeavesTheListenersAlone) {
    RenderSystem_D3D7& system = MakeSystem();
    std::vector<std::string> events;
    RecordingListener listener(events);
    system.Reset(3);
    EXPECT_TRUE(events.empty());

    system.CheckDisplayMode();
    system.Reset(1); // rebuilt, listeners told they are lost, but not yet to restore
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(system.IsNotifying());
    system.Reset(2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FALSE(system.IsNotifying());
}

// Goes from full screen to a window on a living system. On the 1280 x 1024 desktop the default
// 1024 x 768 window is centred at (1280 - 1024) / 2 = 128.
TEST_F(RenderDevice, ResetPicksTheModeAgainFromTheSettings) {
    SetDesktop(1280, 1024, 32);
    RenderSystem_D3D7& system = MakeSystem();
    ASSERT_TRUE(cApplication::Instance()->IsFullscreen());
    Video().fullscreen = false;
    system.CheckDisplayMode();
    EXPECT_TRUE(system.IsResetNeeded());
    system.Reset(3);
    EXPECT_FALSE(cApplication::Instance()->IsFullscreen());
    EXPECT_EQ(AppWindow().x, 128);
    // The last call is the one that counts, since Reset opens with a cooperative level of its own
    // before it sets the one for the new mode.
    EXPECT_EQ(headless::GpuCallsNamed("SetCooperativeLevel").back(),
              (GpuCall{"SetCooperativeLevel", {0x808}}));
    EXPECT_FALSE(system.GetSelectedDriver()->selectedDevice->fullscreen);
}

// Each change is made after the system exists, because the comparison is between the mode picked
// at construction and the settings as they are now. In a window there is no mode to compare with,
// so a reset is asked for even with nothing changed.
TEST_F(RenderDevice, CheckDisplayModeComparesTheModeWithTheSettings) {
    const struct {
        const char* why;
        bool fullscreen;
        void (*change)();
        bool resetNeeded;
    } cases[] = {
        {"the same full-screen mode", true, [] {}, false},
        {"another width", true, [] { Video().xSize = 800; }, true},
        {"another height", true, [] { Video().ySize = 600; }, true},
        {"another depth", true, [] { Video().bpp = 16; }, true},
        {"full screen switched off", true, [] { Video().fullscreen = false; }, true},
        {"a window of the configured size has no mode", false, [] {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Video() = VideoSettings{};
        Video().fullscreen = c.fullscreen;
        SetDesktop(1280, 1024, 32);
        RenderSystem_D3D7& system = MakeSystem();
        c.change();
        system.CheckDisplayMode();
        EXPECT_EQ(system.IsResetNeeded(), c.resetNeeded);
        EXPECT_TRUE(system.IsNotifying());
        m_system.reset();
    }
}

// Holds a texture surface of the device, and gives it up only when told to.
class SurfaceHolder final : public DeviceListener {
public:
    explicit SurfaceHolder(bool releasesOnLoss) : m_releases(releasesOnLoss) { Make(); }
    ~SurfaceHolder() override {
        if (m_surface != nullptr) m_surface->Release();
    }
    void OnDeviceLost() override {
        // Holding on to the surface keeps a reference on the DirectDraw object, which is what the
        // reset checks for.
        if (!m_releases || m_surface == nullptr) return;
        m_surface->Release();
        m_surface = nullptr;
    }
    void OnDeviceRestore() override { Make(); }
    [[nodiscard]] bool Holds() const { return m_surface != nullptr; }

private:
    // ASSERT_EQ returns from the function it stands in and so needs one that returns void; it
    // could not stand in the constructor itself. A restore comes here after the loss has set
    // m_surface to null.
    void Make() {
        gpu::SurfaceDesc desc;
        desc.flags = gpu::ddsd::Caps | gpu::ddsd::Width | gpu::ddsd::Height;
        desc.caps = gpu::ddscaps::Texture;
        desc.width = 4;
        desc.height = 4;
        ASSERT_EQ(GetDeviceValues().directDraw->CreateSurface(desc, &m_surface), gpu::Ok);
    }
    bool m_releases;
    gpu::ISurface* m_surface = nullptr;
};

// The polite holder lives in its own block, so that it is gone before the stubborn one is tried
// and the failure can only come from that one.
TEST_F(RenderDevice, AListenerThatKeepsItsSurfaceThroughAResetIsFatal) {
    RenderSystem_D3D7& system = MakeSystem();
    {
        SurfaceHolder polite(true);
        system.CheckDisplayMode();
        system.Reset(3);
        EXPECT_TRUE(polite.Holds()); // given up, then made again on the new device
    }
    SurfaceHolder stubborn(false);
    system.CheckDisplayMode();
    StderrCapture log;
    EXPECT_THROW(system.Reset(3), std::runtime_error);
    EXPECT_NE(log.Text().find("PROGRAM ABORTING! RenderSystem_D3D7: DirectDraw object is still referenced"),
              std::string::npos);
}

} // namespace
} // namespace render_test
