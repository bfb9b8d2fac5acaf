/*
 * Plays the part of a graphics driver without touching a pixel: interface calls, clears, draws and
 * presents are appended to lists held by one process-wide NullGpu. Code under test reaches that
 * object as a GpuBackend through NullGpuBackend; the free functions at the end reach the same
 * object to plan drivers, failures and the cooperative level, and to read the lists. Enter records
 * a call and decides its result, while the NullRenderer from CreateRenderer writes clears, draws
 * and presents back into the NullGpu that made it. Everything lasts until it is cleared, so
 * independent runs need ResetGpu between them.
 */
#include "platform/headless/NullGpuBackend.h"
#include "platform/GpuDirectDraw.h"
#include "platform/GpuSurface.h"
#include "platform/headless/NullGpuControl.h"
#include <cstring>
#include <map>

namespace platform::headless {
namespace {

using namespace gpu;

// The planned answer for one call name. times is how many more calls get it: 2 means two failing
// calls and then Ok, and 0 means the plan is spent.
struct Failure {
    HResult result = Ok;
    int times = 0; // below 0: for ever
};

class NullGpu;

// Records what reaches the pixels instead of drawing them.
class NullRenderer final : public GpuRenderer {
public:
    explicit NullRenderer(NullGpu& gpu) : m_gpu(gpu) {}
    void AdjustCaps(DeviceDesc&) override {}
    void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const DeviceState&,
               const SurfaceDesc&) override;
    HResult Draw(uint32_t primitive, const uint8_t* vertices, uint32_t vertexCount, const uint16_t* indices,
                 uint32_t indexCount, const DeviceState& state, const SurfaceDesc&) override;
    void Present(bool vsync) override;
    void ReadBack(GpuSurface&) override {}
    void Forget(const GpuSurface&) override {}

private:
    NullGpu& m_gpu;
};

class NullGpu final : public GpuBackend {
public:
    // The call is recorded before its failure is looked up, so a call that is made to fail still
    // shows up in GpuCalls.
    HResult Enter(const CallInfo& call) override {
        m_calls.push_back({std::string(call.name), std::vector<int64_t>(call.args)});
        const auto found = m_failures.find(call.name);
        if (found == m_failures.end() || found->second.times == 0) return Ok;
        // A spent entry stays in the map with times 0, which the test above treats as no failure.
        // With times 1 the first call lowers it to 0 and returns result, and the second gets Ok; a
        // negative count is never lowered.
        if (found->second.times > 0) --found->second.times;
        return found->second.result;
    }
    std::vector<DriverRecord> Drivers() override { return m_drivers; }
    HResult CooperativeLevel() override { return m_level; }
    std::unique_ptr<GpuRenderer> CreateRenderer(WindowHandle) override {
        return std::make_unique<NullRenderer>(*this);
    }

    // The lists are emptied in place, so a reference obtained earlier from GpuCalls or GpuDraws
    // stays valid and simply sees an empty list.
    void Reset() {
        m_drivers = DefaultGpuDrivers();
        m_failures.clear();
        m_level = Ok;
        m_calls.clear();
        m_clears.clear();
        m_draws.clear();
        m_presents.clear();
        ForgetObjects();
    }

    std::vector<DriverRecord> m_drivers = DefaultGpuDrivers();
    // The transparent comparator lets Enter and its find work on the name in the type it arrives
    // in, without building a std::string key first.
    std::map<std::string, Failure, std::less<>> m_failures;
    HResult m_level = Ok;
    std::vector<GpuCall> m_calls;
    std::vector<GpuClear> m_clears;
    std::vector<GpuDraw> m_draws;
    std::vector<bool> m_presents;
};

// Created on first use and held through a plain pointer, so there is no destructor to run at exit.
// All the control functions below go through here, which is why they and the backend see the same
// state.
NullGpu& Gpu() {
    static auto* gpu = new NullGpu;
    return *gpu;
}

void NullRenderer::Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const DeviceState&,
                         const SurfaceDesc&) {
    // The order follows the fields of GpuClear, where stencil comes before z, and not the order of
    // the parameters.
    m_gpu.m_clears.push_back({flags, color, stencil, z});
}

// Copies vertices, indices and state, so the record still holds after the caller reuses its
// buffers or changes the device. vertices must hold vertexCount * fvf::kStride bytes.
HResult NullRenderer::Draw(uint32_t primitive, const uint8_t* vertices, uint32_t vertexCount,
                           const uint16_t* indices, uint32_t indexCount, const DeviceState& state,
                           const SurfaceDesc&) {
    GpuDraw draw;
    draw.primitive = primitive;
    draw.vertices.resize(vertexCount);
    // The source advances by fvf::kStride and the target by sizeof(Vertex), so the two need not be
    // equal, but a Vertex must have room for kStride bytes. The cast keeps the byte offset from
    // wrapping at 32 bits.
    for (uint32_t i = 0; i < vertexCount; ++i)
        std::memcpy(&draw.vertices[i], vertices + static_cast<size_t>(i) * fvf::kStride, fvf::kStride);
    draw.indices.assign(indices, indices + indexCount);
    draw.state = state;
    m_gpu.m_draws.push_back(std::move(draw));
    return Ok;
}

void NullRenderer::Present(bool vsync) {
    m_gpu.m_presents.push_back(vsync);
}

// An alpha mask of 0 means the format has no alpha, and then the AlphaPixels flag stays off too;
// flag and mask must agree.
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

} // namespace

GpuBackend& NullGpuBackend() {
    return Gpu();
}

// A call named Foo with the arguments 7 and 1 prints as Foo(7, 1), and one without arguments as
// Foo().
std::ostream& operator<<(std::ostream& out, const GpuCall& call) {
    out << call.name << '(';
    for (size_t i = 0; i < call.args.size(); ++i)
        out << (i > 0 ? ", " : "") << call.args[i];
    return out << ')';
}

DeviceRecord MakeGpuDevice(const Guid& guid, bool hardware) {
    DeviceRecord device;
    device.guid = guid;
    device.name = hardware ? "Null hardware device" : "Null software device";
    device.description = device.name;
    DeviceDesc& desc = device.desc;
    desc.devCaps = hardware ? devcaps::HwRasterization : 0u;
    // Needs both conditions: a software device stays without the transform flag even if it is
    // given kTnLHalDevice.
    if (hardware && guid == kTnLHalDevice) desc.devCaps |= devcaps::HwTransformAndLight;
    desc.triCaps.rasterCaps = rastercaps::Anisotropy;
    desc.deviceRenderBitDepth = ddbd::Bits16 | ddbd::Bits32;
    desc.deviceZBufferBitDepth = ddbd::Bits16 | ddbd::Bits24 | ddbd::Bits32;
    desc.maxTextureWidth = 2048;
    desc.maxTextureHeight = 2048;
    desc.maxAnisotropy = 16;
    desc.maxTextureBlendStages = 8;
    desc.maxSimultaneousTextures = 8;
    desc.deviceGuid = guid;
    // Kept in step with the 16, 24 and 32 bits announced in deviceZBufferBitDepth above.
    device.zBufferFormats = {DepthFormat(16), DepthFormat(24), DepthFormat(32)};
    device.textureFormats = {RgbFormat(32, 0xFF000000u, 0xFF0000, 0xFF00, 0xFF),
                             RgbFormat(32, 0, 0xFF0000, 0xFF00, 0xFF), RgbFormat(16, 0, 0xF800, 0x07E0, 0x1F),
                             RgbFormat(16, 0x8000, 0x7C00, 0x03E0, 0x1F),
                             RgbFormat(16, 0xF000, 0x0F00, 0x00F0, 0x0F)};
    return device;
}

SurfaceDesc MakeGpuMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
    return MakeModeDesc(width, height, bitsPerPixel, 60);
}

// Seven sizes at two depths make 14 modes, each size listed at 16 bits and then at 32.
std::vector<DriverRecord> DefaultGpuDrivers() {
    DriverRecord driver;
    driver.description = "Null display driver";
    driver.name = "display";
    driver.hardware.caps2 = ddcaps2::CanRenderWindowed;
    const uint32_t sizes[][2] = {{640, 480},  {800, 600},   {1024, 768}, {1152, 864},
                                 {1280, 960}, {1280, 1024}, {1600, 1200}};
    for (const auto& size : sizes)
        for (const uint32_t bits : {16u, 32u})
            driver.displayModes.push_back(MakeGpuMode(size[0], size[1], bits));
    driver.devices.push_back(MakeGpuDevice(kTnLHalDevice, true));
    return {driver};
}

void SetGpuDrivers(std::vector<DriverRecord> drivers) {
    Gpu().m_drivers = std::move(drivers);
}

// Planning a name again replaces its earlier plan instead of adding to it, so times 0 cancels a
// failure.
void FailGpuCall(std::string name, HResult result, int times) {
    Gpu().m_failures[std::move(name)] = {result, times};
}

// The level outlasts the loss itself; besides SetGpuCooperativeLevel, ResetGpu also puts it back
// to Ok.
void LoseGpuSurfaces(HResult level) {
    Gpu().m_level = level;
    Gpu().LoseAllSurfaces();
}

void SetGpuCooperativeLevel(HResult level) {
    Gpu().m_level = level;
}

// This is the live list: it grows with later calls, and growth can invalidate iterators and
// element references taken from it.
const std::vector<GpuCall>& GpuCalls() {
    return Gpu().m_calls;
}

// Returns copies, which stay as they are when more calls arrive or ClearGpuCalls runs.
std::vector<GpuCall> GpuCallsNamed(std::string_view name) {
    std::vector<GpuCall> named;
    for (const GpuCall& call : Gpu().m_calls)
        if (call.name == name) named.push_back(call);
    return named;
}

// Drops only the calls; clears, draws, presents and planned failures remain.
void ClearGpuCalls() {
    Gpu().m_calls.clear();
}

const std::vector<GpuClear>& GpuClears() {
    return Gpu().m_clears;
}

const std::vector<GpuDraw>& GpuDraws() {
    return Gpu().m_draws;
}

const std::vector<bool>& GpuPresents() {
    return Gpu().m_presents;
}

int LiveGpuObjects() {
    return Gpu().LiveObjects();
}

void ResetGpu() {
    Gpu().Reset();
}

} // namespace platform::headless
