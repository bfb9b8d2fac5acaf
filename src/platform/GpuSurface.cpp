/*
 * Keeps surface pixels in ordinary memory and hands blits and flips on the primary to the owning
 * GpuDirectDraw, which presents. Interface methods pass through the backend's Enter before they
 * touch the surface, and return its failure unchanged. Pixel memory is made on first use, and a
 * render target goes through ReadBack before Lock or a blit reads from it. Unlock, Blt and Restore
 * raise m_version to mark changed content. Surfaces and clippers hold a reference to the owner, so
 * it outlives them.
 */
#include "platform/GpuSurface.h"
#include "platform/GpuDirectDraw.h"
#include <algorithm>
#include <cstring>

namespace platform::gpu {
namespace {

// Right and bottom are exclusive, so 640 is a valid right edge at width 640. The sign tests come
// first, which keeps the casts to unsigned from turning a negative edge into a huge one.
bool Within(const Rect& rect, const SurfaceDesc& desc) {
    return rect.left >= 0 && rect.top >= 0 && rect.right > rect.left && rect.bottom > rect.top &&
           static_cast<uint32_t>(rect.right) <= desc.width &&
           static_cast<uint32_t>(rect.bottom) <= desc.height;
}

Rect Whole(const SurfaceDesc& desc) {
    return {0, 0, static_cast<int32_t>(desc.width), static_cast<int32_t>(desc.height)};
}

} // namespace

GpuClipper::GpuClipper(GpuDirectDraw& owner) : m_owner(owner) {
    m_owner.AddRef();
    m_owner.Backend().CountObject(+1);
}

GpuClipper::~GpuClipper() {
    // The backend is reached through the owner, so the count must drop before Release, which may
    // delete the owner.
    m_owner.Backend().CountObject(-1);
    m_owner.Release();
}

HResult GpuClipper::SetWindow(WindowHandle window) {
    if (const HResult r = m_owner.Backend().Enter({"SetClipperWindow", {window != nullptr}}); Failed(r))
        return r;
    m_window = window;
    return Ok;
}

GpuSurface::GpuSurface(GpuDirectDraw& owner, const SurfaceDesc& desc) : m_owner(owner), m_desc(desc) {
    // The stored description never carries a pixel address; Lock puts one into the caller's copy
    // only.
    m_desc.surface = nullptr;
    m_desc.pitch = static_cast<int32_t>(Pitch());
    m_owner.AddRef();
    m_owner.OnSurfaceCreated(*this);
}

GpuSurface::~GpuSurface() {
    // The renderer forgets the surface while the owner (and so the renderer) is still alive.
    m_owner.OnSurfaceDestroyed(*this);
    // Gives back the references taken in AddAttachedSurface.
    for (GpuSurface* attached : m_attached)
        attached->Release();
    if (m_clipper != nullptr) m_clipper->Release();
    m_owner.Release();
}

uint32_t GpuSurface::BytesPerPixel() const {
    const PixelFormat& format = m_desc.pixelFormat;
    const uint32_t bits = (format.flags & ddpf::ZBuffer) != 0 ? format.zBufferBitDepth : format.rgbBitCount;
    // Rounds up to whole bytes: 15 bits take 2, 24 take 3. A depth of 0 still counts as 1 byte.
    return std::max(1u, (bits + 7) / 8);
}

uint8_t* GpuSurface::Pixels() {
    // The first call allocates the memory, filled with zeros; later calls return the same block.
    if (m_pixels.empty()) m_pixels.assign(static_cast<size_t>(Pitch()) * m_desc.height, 0);
    return m_pixels.data();
}

GpuSurface* GpuSurface::AttachedWith(uint32_t caps) const {
    // An attached surface must have all the bits in caps, and the first match in order of
    // attachment wins. The result is borrowed, without a new reference.
    for (GpuSurface* attached : m_attached)
        if ((attached->m_desc.caps & caps) == caps) return attached;
    return nullptr;
}

WindowHandle GpuSurface::ClipperWindow() const {
    return m_clipper != nullptr ? m_clipper->Window() : nullptr;
}

bool GpuSurface::IsPresentTarget() const {
    return (m_desc.caps & ddscaps::PrimarySurface) != 0;
}

HResult GpuSurface::GetSurfaceDesc(SurfaceDesc& desc) {
    if (const HResult r = m_owner.Backend().Enter({"GetSurfaceDesc", {}}); Failed(r)) return r;
    desc = m_desc;
    return Ok;
}

HResult GpuSurface::Lock(const Rect* rect, SurfaceDesc& desc, uint32_t flags) {
    if (const HResult r = m_owner.Backend().Enter({"Lock", {flags}}); Failed(r)) return r;
    if (m_lost) return dderr::SurfaceLost;
    // One lock at a time for the whole surface, even when the rectangles would not overlap.
    if (m_locked) return dderr::SurfaceBusy;
    if ((m_desc.caps & (ddscaps::PrimarySurface | ddscaps::ZBuffer)) != 0) return dderr::CantLockSurface;
    const Rect area = rect != nullptr ? *rect : Whole(m_desc);
    if (!Within(area, m_desc)) return dderr::InvalidRect;
    if ((m_desc.caps & ddscaps::ThreeDDevice) != 0) m_owner.ReadBack(*this);
    desc = m_desc;
    desc.flags |= ddsd::Pitch | ddsd::LpSurface;
    // The address is that of the rectangle's top left pixel: with a pitch of 1280 and 2 bytes per
    // pixel, left 10 and top 2 give offset 2580. Rows are still a full surface pitch apart.
    desc.surface =
        Pixels() + static_cast<size_t>(area.top) * Pitch() + static_cast<size_t>(area.left) * BytesPerPixel();
    m_locked = true;
    return Ok;
}

HResult GpuSurface::Unlock(const Rect*) {
    if (const HResult r = m_owner.Backend().Enter({"Unlock", {}}); Failed(r)) return r;
    if (!m_locked) return dderr::NotLocked;
    m_locked = false;
    // Lock does not record whether the caller meant to write, so each successful Unlock counts as
    // a change.
    ++m_version;
    return Ok;
}

HResult GpuSurface::Blt(const Rect* destRect, ISurface* source, const Rect* sourceRect, uint32_t flags) {
    if (const HResult r = m_owner.Backend().Enter({"Blt", {flags, destRect != nullptr}}); Failed(r)) return r;
    GpuSurface* from = AsGpuSurface(source);
    if (from == nullptr) return dderr::InvalidParams; // colour fills are not offered
    if (m_lost || from->m_lost) return dderr::SurfaceLost;
    // On the primary both rectangles are ignored and no pixels are copied here; the owner presents
    // without a flip.
    if (IsPresentTarget()) return m_owner.Present(false, false);

    const Rect to = destRect != nullptr ? *destRect : Whole(m_desc);
    const Rect area = sourceRect != nullptr ? *sourceRect : Whole(from->m_desc);
    if (!Within(to, m_desc) || !Within(area, from->m_desc)) return dderr::InvalidRect;
    // The loop below copies raw pixel bytes, so both sides must share one format.
    if (!(from->m_desc.pixelFormat == m_desc.pixelFormat)) return dderr::UnsupportedFormat;
    if ((from->m_desc.caps & ddscaps::ThreeDDevice) != 0) m_owner.ReadBack(*from);

    // Nearest texel, so a blit between equal sizes is an exact copy.
    const uint32_t bytes = BytesPerPixel();
    const auto toW = static_cast<uint32_t>(to.Width()), toH = static_cast<uint32_t>(to.Height());
    const auto fromW = static_cast<uint32_t>(area.Width()), fromH = static_cast<uint32_t>(area.Height());
    uint8_t* target = Pixels();
    const uint8_t* pixels = from->Pixels();
    for (uint32_t y = 0; y < toH; ++y) {
        // Multiplying before dividing keeps the fraction: 2 source rows over 4 target rows give 0,
        // 0, 1, 1. As y is below toH, the result stays inside the source rectangle.
        const uint32_t sy = static_cast<uint32_t>(area.top) + y * fromH / toH;
        uint8_t* row =
            target + (static_cast<size_t>(to.top) + y) * Pitch() + static_cast<size_t>(to.left) * bytes;
        for (uint32_t x = 0; x < toW; ++x) {
            const uint32_t sx = static_cast<uint32_t>(area.left) + x * fromW / toW;
            std::memcpy(row + static_cast<size_t>(x) * bytes,
                        pixels + static_cast<size_t>(sy) * from->Pitch() + sx * bytes, bytes);
        }
    }
    ++m_version;
    return Ok;
}

HResult GpuSurface::Flip(ISurface*, uint32_t flags) {
    if (const HResult r = m_owner.Backend().Enter({"Flip", {flags}}); Failed(r)) return r;
    // Being the primary is not enough; it must also have been created with the Flip cap. The
    // surface argument is not used.
    if (!IsPresentTarget() || (m_desc.caps & ddscaps::Flip) == 0) return dderr::NotFlippable;
    if (m_lost) return dderr::SurfaceLost;
    return m_owner.Present(true, (flags & ddflip::NoVsync) != 0);
}

HResult GpuSurface::GetAttachedSurface(uint32_t caps, ISurface** attached) {
    if (attached == nullptr) return dderr::InvalidParams;
    *attached = nullptr;
    if (const HResult r = m_owner.Backend().Enter({"GetAttachedSurface", {caps}}); Failed(r)) return r;
    GpuSurface* found = AttachedWith(caps);
    if (found == nullptr) return dderr::NotFound;
    // This reference belongs to the caller, who must Release it.
    found->AddRef();
    *attached = found;
    return Ok;
}

HResult GpuSurface::AddAttachedSurface(ISurface* attached) {
    if (const HResult r = m_owner.Backend().Enter({"AddAttachedSurface", {}}); Failed(r)) return r;
    GpuSurface* surface = AsGpuSurface(attached);
    if (surface == nullptr) return dderr::InvalidParams;
    // A surface attached to itself would hold its own reference, and its count could never fall to
    // 0 by outside releases.
    if (surface == this) return dderr::CannotAttachSurface;
    if (std::find(m_attached.begin(), m_attached.end(), surface) != m_attached.end())
        return dderr::SurfaceAlreadyAttached;
    surface->AddRef();
    m_attached.push_back(surface);
    return Ok;
}

HResult GpuSurface::SetClipper(IClipper* clipper) {
    if (const HResult r = m_owner.Backend().Enter({"SetClipper", {clipper != nullptr}}); Failed(r)) return r;
    auto* next = static_cast<GpuClipper*>(clipper);
    // The new clipper gains its reference before the old one loses its own, so setting the same
    // clipper again cannot delete it in between. Null just detaches.
    if (next != nullptr) next->AddRef();
    if (m_clipper != nullptr) m_clipper->Release();
    m_clipper = next;
    return Ok;
}

HResult GpuSurface::IsLost() {
    if (const HResult r = m_owner.Backend().Enter({"IsLost", {}}); Failed(r)) return r;
    return m_lost ? dderr::SurfaceLost : Ok;
}

HResult GpuSurface::Restore() {
    if (const HResult r = m_owner.Backend().Enter({"Restore", {}}); Failed(r)) return r;
    // The surface stays lost while the cooperative level reports a failure, and the caller gets
    // that code.
    if (const HResult level = m_owner.Backend().CooperativeLevel(); Failed(level)) return level;
    m_lost = false;
    ++m_version; // the memory came back empty
    return Ok;
}

} // namespace platform::gpu
