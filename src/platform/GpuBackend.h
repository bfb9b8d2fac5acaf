#pragma once
#include "platform/Gpu.h"
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What stands behind the DirectDraw and Direct3D objects of GpuDirectDraw.cpp,
// GpuSurface.cpp and GpuDevice.cpp: the object model (references, surfaces,
// attachments, loss, device states) is the same on every backend; a backend
// says what hardware there is and turns clears, draws and presents into
// pixels. The renderer and the backend are for src/platform only; the
// records are also what the headless GPU's test controls take.
namespace platform::gpu {

class GpuDirectDraw;
class GpuSurface;
struct DeviceState;

struct DeviceRecord {
    Guid guid;
    std::string name;
    std::string description;
    DeviceDesc desc; // desc.deviceGuid is set from guid when enumerated
    std::vector<PixelFormat> zBufferFormats;
    std::vector<PixelFormat> textureFormats;
};

struct DriverRecord {
    std::optional<Guid> guid; // none: the primary display driver
    std::string description;
    std::string name;
    DriverCaps hardware;
    DriverCaps emulation;
    std::vector<SurfaceDesc> displayModes;
    std::vector<DeviceRecord> devices;
};

// Draws into the window of one DirectDraw object. Made for its first device.
class GpuRenderer {
public:
    virtual ~GpuRenderer() = default;
    // Fills the device's capabilities that only the renderer knows.
    virtual void AdjustCaps(DeviceDesc& desc) = 0;
    virtual void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const DeviceState& state,
                       const SurfaceDesc& target) = 0;
    // Vertices in fvf::kVertex, indices checked against the vertex count.
    virtual HResult Draw(uint32_t primitive, const uint8_t* vertices, uint32_t vertexCount,
                         const uint16_t* indices, uint32_t indexCount, const DeviceState& state,
                         const SurfaceDesc& target) = 0;
    // Shows the frame; with vsync, at the next vertical blank.
    virtual void Present(bool vsync) = 0;
    // Copies the drawn picture into the render target's memory before it is locked.
    virtual void ReadBack(GpuSurface& target) = 0;
    // The surface is being destroyed: drop whatever was made from it.
    virtual void Forget(const GpuSurface& surface) = 0;
};

// One call as it reaches the interface: its name and its numeric arguments.
struct CallInfo {
    std::string_view name;
    std::initializer_list<int64_t> args;
};

class GpuBackend {
public:
    virtual ~GpuBackend() = default;

    // Every interface call passes here first; a failure returned here is the
    // call's result and the call does nothing else.
    virtual HResult Enter(const CallInfo& call) {
        (void)call;
        return Ok;
    }
    [[nodiscard]] virtual std::vector<DriverRecord> Drivers() = 0;
    // The answer of TestCooperativeLevel and what Restore and RestoreAllSurfaces meet.
    [[nodiscard]] virtual HResult CooperativeLevel() { return Ok; }
    // Null when no renderer can be made for the window.
    [[nodiscard]] virtual std::unique_ptr<GpuRenderer> CreateRenderer(WindowHandle window) = 0;
    // The surfaces of every DirectDraw object lose their memory.
    void LoseAllSurfaces();
    void RestoreSurfacesOf(const GpuDirectDraw& owner);

    // Bookkeeping of the living objects, for the loss above and for tests.
    void Track(GpuSurface* surface);
    void Untrack(GpuSurface* surface);
    void CountObject(int delta) { m_objects += delta; }
    [[nodiscard]] int LiveObjects() const { return m_objects; }
    [[nodiscard]] int LiveSurfaces() const { return static_cast<int>(m_surfaces.size()); }
    // Forgets the living objects without touching them (a test's reset).
    void ForgetObjects();

private:
    std::vector<GpuSurface*> m_surfaces;
    int m_objects = 0;
};

// The backend of the selected platform backend.
[[nodiscard]] GpuBackend& CurrentGpuBackend();

} // namespace platform::gpu
