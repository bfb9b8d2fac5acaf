#pragma once
#include "platform/GpuFlags.h"
#include "platform/GpuResults.h"
#include "platform/GpuStates.h"
#include "platform/GpuTypes.h"
#include "platform/Window.h"
#include <cstdint>
#include <functional>
#include <string>

// The GPU in the shape of DirectDraw 7 and Direct3D 7: objects are reference
// counted, made through out-parameters that hold the caller's one reference,
// and every call answers with a result code (GpuResults.h). Enumeration
// callbacks return true to go on, false to stop.
namespace platform::gpu {

// The IUnknown part. Release returns the count left; at 0 the object is gone.
class Object {
public:
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

protected:
    virtual ~Object() = default; // only Release deletes
};

class IClipper : public Object {
public:
    // The window whose client area clips blits to the surface it is attached to.
    virtual HResult SetWindow(WindowHandle window) = 0;
};

class ISurface : public Object {
public:
    virtual HResult GetSurfaceDesc(SurfaceDesc& desc) = 0;
    // desc receives the description with surface and pitch set; rect null is
    // the whole surface. A surface stays locked until Unlock.
    virtual HResult Lock(const Rect* rect, SurfaceDesc& desc, uint32_t flags) = 0;
    virtual HResult Unlock(const Rect* rect) = 0;
    // Copies source (the whole of it when sourceRect is null) into destRect
    // (null: the whole surface). A blit to the primary surface presents.
    virtual HResult Blt(const Rect* destRect, ISurface* source, const Rect* sourceRect, uint32_t flags) = 0;
    // Presents the back buffer of a flipping primary surface; ddflip flags.
    virtual HResult Flip(ISurface* target, uint32_t flags) = 0;
    // The first attached surface whose caps hold every bit of caps; adds a reference.
    virtual HResult GetAttachedSurface(uint32_t caps, ISurface** attached) = 0;
    virtual HResult AddAttachedSurface(ISurface* attached) = 0;
    virtual HResult SetClipper(IClipper* clipper) = 0;
    // SurfaceLost while the surface's memory is gone.
    virtual HResult IsLost() = 0;
    virtual HResult Restore() = 0;
};

class IDirect3D;

using DisplayModeCallback = std::function<bool(const SurfaceDesc& mode)>;

class IDirectDraw : public Object {
public:
    virtual HResult GetCaps(DriverCaps* hardware, DriverCaps* emulation) = 0;
    // Every display mode of the driver; filter and flags are accepted and ignored.
    virtual HResult EnumDisplayModes(uint32_t flags, const SurfaceDesc* filter,
                                     const DisplayModeCallback& callback) = 0;
    // ddscl flags; full screen needs exclusive together with it.
    virtual HResult SetCooperativeLevel(WindowHandle window, uint32_t flags) = 0;
    virtual HResult GetDisplayMode(SurfaceDesc& mode) = 0;
    // Needs the exclusive level. The mode must be one of the driver's.
    virtual HResult SetDisplayMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                                   uint32_t refreshRate, uint32_t flags) = 0;
    virtual HResult CreateSurface(const SurfaceDesc& desc, ISurface** surface) = 0;
    virtual HResult CreateClipper(uint32_t flags, IClipper** clipper) = 0;
    // Ok while the surfaces can be used; a failure (for example NoExclusiveMode
    // or WrongMode) while they cannot.
    virtual HResult TestCooperativeLevel() = 0;
    virtual HResult RestoreAllSurfaces() = 0;
    virtual HResult WaitForVerticalBlank(uint32_t flags) = 0;
    // The Direct3D 7 interface of this DirectDraw object (QueryInterface).
    virtual HResult QueryDirect3D(IDirect3D** direct3D) = 0;
};

class IDevice;

// description, name, capabilities (the device's GUID in deviceGuid).
using DeviceCallback =
    std::function<bool(const std::string& description, const std::string& name, const DeviceDesc& desc)>;
using PixelFormatCallback = std::function<bool(const PixelFormat& format)>;

class IDirect3D : public Object {
public:
    virtual HResult EnumDevices(const DeviceCallback& callback) = 0;
    // The device draws into target, which must carry ddscaps::ThreeDDevice.
    virtual HResult CreateDevice(const Guid& device, ISurface* target, IDevice** created) = 0;
    virtual HResult EnumZBufferFormats(const Guid& device, const PixelFormatCallback& callback) = 0;
};

class IDevice : public Object {
public:
    virtual HResult GetCaps(DeviceDesc& desc) = 0;
    // rects null and count 0: the whole render target. color is 0xAARRGGBB.
    virtual HResult Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                          uint32_t stencil) = 0;
    virtual HResult BeginScene() = 0;
    virtual HResult EndScene() = 0;
    virtual HResult SetRenderState(uint32_t state, uint32_t value) = 0;
    virtual HResult GetRenderState(uint32_t state, uint32_t& value) = 0;
    virtual HResult SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value) = 0;
    virtual HResult GetTextureStageState(uint32_t stage, uint32_t state, uint32_t& value) = 0;
    virtual HResult SetTransform(uint32_t state, const Matrix& matrix) = 0;
    virtual HResult GetTransform(uint32_t state, Matrix& matrix) = 0;
    virtual HResult SetViewport(const Viewport& viewport) = 0;
    virtual HResult GetViewport(Viewport& viewport) = 0;
    virtual HResult SetMaterial(const Material& material) = 0;
    virtual HResult GetMaterial(Material& material) = 0;
    // A texture surface, or null for none; the device keeps a reference.
    virtual HResult SetTexture(uint32_t stage, ISurface* texture) = 0;
    virtual HResult SetRenderTarget(ISurface* target, uint32_t flags) = 0;
    // Adds a reference. Locking the target reads back what was drawn.
    virtual HResult GetRenderTarget(ISurface** target) = 0;
    // Inside a scene only. vertices: vertexCount vertices of vertexFormat
    // (fvf::kVertex); indices: 16-bit, each below vertexCount.
    virtual HResult DrawIndexedPrimitive(uint32_t primitive, uint32_t vertexFormat, const void* vertices,
                                         uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                                         uint32_t flags) = 0;
    virtual HResult EnumTextureFormats(const PixelFormatCallback& callback) = 0;
};

// guid null for the primary display driver.
using DriverCallback =
    std::function<bool(const Guid* guid, const std::string& description, const std::string& name)>;

// The drivers of the selected backend; ddenum flags.
HResult DirectDrawEnumerateEx(const DriverCallback& callback, uint32_t flags);
// A DirectDraw object on a driver; guid null for the primary display driver.
HResult DirectDrawCreateEx(const Guid* guid, IDirectDraw** directDraw);

} // namespace platform::gpu
