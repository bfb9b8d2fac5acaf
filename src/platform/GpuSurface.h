#pragma once
#include "platform/Gpu.h"
#include "platform/GpuRefCounted.h"
#include <cstdint>
#include <vector>

namespace platform::gpu {

class GpuDirectDraw;

class GpuClipper final : public RefCounted<IClipper> {
public:
    explicit GpuClipper(GpuDirectDraw& owner);
    HResult SetWindow(WindowHandle window) override;
    [[nodiscard]] WindowHandle Window() const { return m_window; }

private:
    ~GpuClipper() override;
    GpuDirectDraw& m_owner; // referenced
    WindowHandle m_window = nullptr;
};

// A DirectDraw surface: its description, its pixels in main memory (made on
// first use), the surfaces attached to it (each holding a reference) and its
// lost state. The primary surface presents what is blitted or flipped to it;
// a render target's pixels are read back from the renderer when locked.
class GpuSurface final : public RefCounted<ISurface> {
public:
    // Holds a reference to owner for as long as the surface lives.
    GpuSurface(GpuDirectDraw& owner, const SurfaceDesc& desc);

    HResult GetSurfaceDesc(SurfaceDesc& desc) override;
    HResult Lock(const Rect* rect, SurfaceDesc& desc, uint32_t flags) override;
    HResult Unlock(const Rect* rect) override;
    HResult Blt(const Rect* destRect, ISurface* source, const Rect* sourceRect, uint32_t flags) override;
    HResult Flip(ISurface* target, uint32_t flags) override;
    HResult GetAttachedSurface(uint32_t caps, ISurface** attached) override;
    HResult AddAttachedSurface(ISurface* attached) override;
    HResult SetClipper(IClipper* clipper) override;
    HResult IsLost() override;
    HResult Restore() override;

    [[nodiscard]] const SurfaceDesc& Desc() const { return m_desc; }
    [[nodiscard]] GpuDirectDraw& Owner() const { return m_owner; }
    [[nodiscard]] uint32_t BytesPerPixel() const;
    [[nodiscard]] uint32_t Pitch() const { return m_desc.width * BytesPerPixel(); }
    // The pixels, rows of Pitch() bytes from the top; allocated (zero) on first use.
    [[nodiscard]] uint8_t* Pixels();
    // Changes whenever the pixels may have been written.
    [[nodiscard]] uint64_t Version() const { return m_version; }
    [[nodiscard]] bool Lost() const { return m_lost; }
    void SetLost(bool lost) { m_lost = lost; }
    // Takes over the caller's reference.
    void Attach(GpuSurface* surface) { m_attached.push_back(surface); }
    // The first attached surface that has every bit of caps; null when none.
    [[nodiscard]] GpuSurface* AttachedWith(uint32_t caps) const;
    [[nodiscard]] WindowHandle ClipperWindow() const;

private:
    ~GpuSurface() override;
    [[nodiscard]] bool IsPresentTarget() const;

    GpuDirectDraw& m_owner;
    SurfaceDesc m_desc;
    std::vector<uint8_t> m_pixels;
    std::vector<GpuSurface*> m_attached;
    GpuClipper* m_clipper = nullptr;
    bool m_lost = false;
    bool m_locked = false;
    uint64_t m_version = 1;
};

// The surface behind an interface pointer of this platform.
[[nodiscard]] inline GpuSurface* AsGpuSurface(ISurface* surface) {
    return static_cast<GpuSurface*>(surface);
}

} // namespace platform::gpu
