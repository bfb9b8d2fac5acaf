#pragma once
#include "platform/GpuBackend.h"
#include "platform/GpuDeviceState.h"
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What a test does to the recording GPU of the headless backend: says which
// drivers, devices, modes and formats there are, makes calls fail, takes the
// surfaces away, and reads back every call, clear, draw and present.
namespace platform::headless {

// One interface call as it arrived: the method's name and its numeric arguments.
struct GpuCall {
    std::string name;
    std::vector<int64_t> args;

    friend bool operator==(const GpuCall&, const GpuCall&) = default;
};
std::ostream& operator<<(std::ostream& out, const GpuCall& call);

struct GpuClear {
    uint32_t flags = 0, color = 0, stencil = 0;
    float z = 0.0f;
};

struct GpuDraw {
    uint32_t primitive = 0;
    std::vector<gpu::Vertex> vertices;
    std::vector<uint16_t> indices;
    gpu::DeviceState state; // the device's states at the draw
};

// One primary display driver (no GUID, renders in a window) with one hardware
// transform-and-lighting device; modes from 640 x 480 to 1600 x 1200 at 16 and
// 32 bits; depth formats of 16, 24 and 32 bits; the usual texture formats.
[[nodiscard]] std::vector<gpu::DriverRecord> DefaultGpuDrivers();
// A device of that GUID; hardware devices rasterise in hardware. Capabilities
// and formats as in the default driver.
[[nodiscard]] gpu::DeviceRecord MakeGpuDevice(const gpu::Guid& guid, bool hardware);
// A display mode of that size and depth, as DirectDraw lists it.
[[nodiscard]] gpu::SurfaceDesc MakeGpuMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel);
void SetGpuDrivers(std::vector<gpu::DriverRecord> drivers);

// The next `times` calls of that name fail with result and do nothing else;
// times below 0: every call of that name until ResetGpu.
void FailGpuCall(std::string name, gpu::HResult result, int times = 1);
// Every surface loses its memory, and TestCooperativeLevel (and every restore)
// answers level until SetGpuCooperativeLevel gives Ok back.
void LoseGpuSurfaces(gpu::HResult level = gpu::dderr::NoExclusiveMode);
void SetGpuCooperativeLevel(gpu::HResult level);

[[nodiscard]] const std::vector<GpuCall>& GpuCalls();
// The calls of that name, in order.
[[nodiscard]] std::vector<GpuCall> GpuCallsNamed(std::string_view name);
void ClearGpuCalls();
[[nodiscard]] const std::vector<GpuClear>& GpuClears();
[[nodiscard]] const std::vector<GpuDraw>& GpuDraws();
// One entry per present: whether it waited for the vertical blank.
[[nodiscard]] const std::vector<bool>& GpuPresents();
// DirectDraw objects, Direct3D interfaces, devices, surfaces and clippers alive.
[[nodiscard]] int LiveGpuObjects();

// Default drivers, no failures, no loss, empty records.
void ResetGpu();

} // namespace platform::headless
