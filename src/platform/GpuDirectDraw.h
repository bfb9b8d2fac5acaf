#pragma once
#include "platform/Gpu.h"
#include "platform/GpuBackend.h"
#include "platform/GpuRefCounted.h"
#include <memory>
#include <optional>

namespace platform::gpu {

class GpuSurface;

// A DirectDraw 7 object on one driver of the backend. Its surfaces, clipper,
// Direct3D interfaces and devices each hold a reference to it.
class GpuDirectDraw final : public RefCounted<IDirectDraw> {
public:
    GpuDirectDraw(GpuBackend& backend, DriverRecord driver);

    HResult GetCaps(DriverCaps* hardware, DriverCaps* emulation) override;
    HResult EnumDisplayModes(uint32_t flags, const SurfaceDesc* filter,
                             const DisplayModeCallback& callback) override;
    HResult SetCooperativeLevel(WindowHandle window, uint32_t flags) override;
    HResult GetDisplayMode(SurfaceDesc& mode) override;
    HResult SetDisplayMode(uint32_t width, uint32_t height, uint32_t bitsPerPixel, uint32_t refreshRate,
                           uint32_t flags) override;
    HResult CreateSurface(const SurfaceDesc& desc, ISurface** surface) override;
    HResult CreateClipper(uint32_t flags, IClipper** clipper) override;
    HResult TestCooperativeLevel() override;
    HResult RestoreAllSurfaces() override;
    HResult WaitForVerticalBlank(uint32_t flags) override;
    HResult QueryDirect3D(IDirect3D** direct3D) override;

    [[nodiscard]] GpuBackend& Backend() const { return m_backend; }
    [[nodiscard]] const DriverRecord& Driver() const { return m_driver; }
    [[nodiscard]] WindowHandle Window() const { return m_window; }
    // The mode set with SetDisplayMode, else the desktop's.
    [[nodiscard]] SurfaceDesc CurrentMode() const;

    // For the surfaces and devices of this object.
    [[nodiscard]] GpuRenderer* Renderer() const { return m_renderer.get(); }
    // Makes the renderer for the cooperative window; false when it cannot be made.
    bool EnsureRenderer();
    HResult Present(bool flip, bool noVsync);
    void ReadBack(GpuSurface& target);
    void OnSurfaceCreated(GpuSurface& surface);
    void OnSurfaceDestroyed(GpuSurface& surface);

private:
    ~GpuDirectDraw() override;
    HResult CreatePrimary(const SurfaceDesc& desc, GpuSurface** created);
    HResult CreatePlain(const SurfaceDesc& desc, GpuSurface** created);

    GpuBackend& m_backend;
    DriverRecord m_driver;
    WindowHandle m_window = nullptr;
    uint32_t m_cooperativeLevel = 0;
    std::optional<SurfaceDesc> m_mode;
    GpuSurface* m_primary = nullptr; // borrowed; cleared when it goes
    bool m_vsyncPending = false;     // WaitForVerticalBlank before a blit
    std::unique_ptr<GpuRenderer> m_renderer;
};

// The description of a display mode of that size and depth, with the usual
// masks for its depth (32: X8R8G8B8, 24: R8G8B8, 16: R5G6B5).
[[nodiscard]] SurfaceDesc MakeModeDesc(uint32_t width, uint32_t height, uint32_t bitsPerPixel,
                                       uint32_t refreshRate);

} // namespace platform::gpu
