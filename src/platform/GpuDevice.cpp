/*
 * Answers the Direct3D device calls out of one stored DeviceState. Setters check their arguments
 * and record the value, so a refused value leaves the old one in place. Nothing is drawn at that
 * point: Clear and DrawIndexedPrimitive hand the whole state to the renderer together with the
 * target's description. Draws need a scene opened by BeginScene and a target that is not lost. The
 * flag for the depth buffer is read again from the target before each clear and draw.
 */
#include "platform/GpuDevice.h"
#include "platform/GpuDirect3D.h"
#include "platform/GpuDirectDraw.h"
#include "platform/GpuSurface.h"

namespace platform::gpu {

// Takes its references first, then starts from the defaults with a viewport over the whole target,
// so a 640 x 480 target gives {0, 0, 640, 480, 0, 1}. UpdateDepthBuffer has to run before ZEnable
// is chosen, because that choice reads the flag it sets.
GpuDevice::GpuDevice(GpuDirect3D& owner, DeviceRecord record, GpuSurface& target)
    : m_owner(owner), m_record(std::move(record)), m_target(&target), m_state(DeviceState::Defaults()) {
    m_owner.AddRef();
    m_target->AddRef();
    m_state.viewport = {0, 0, target.Desc().width, target.Desc().height, 0.0f, 1.0f};
    UpdateDepthBuffer();
    // Direct3D turns the depth test on for a target that already has a depth buffer.
    m_state.renderStates[rs::ZEnable] = m_state.hasDepthBuffer ? 1 : 0;
    Backend().CountObject(+1);
}

GpuDevice::~GpuDevice() {
    // The backend is reached through m_owner, so the count must drop before the owner is released.
    Backend().CountObject(-1);
    // Each bound texture carries a reference taken in SetTexture, which is given back here.
    for (GpuSurface*& texture : m_state.textures) {
        if (texture != nullptr) texture->Release();
        texture = nullptr;
    }
    m_target->Release();
    m_owner.Release();
}

GpuBackend& GpuDevice::Backend() const {
    return m_owner.Owner().Backend();
}

// Dereferences without a check: GpuDirect3D::CreateDevice builds a device only after
// EnsureRenderer has succeeded.
GpuRenderer& GpuDevice::Renderer() const {
    return *m_owner.Owner().Renderer();
}

// Caches whether a depth surface is attached right now. Attachments can change without the device
// being told, so a cached answer is good only for the call that refreshed it.
void GpuDevice::UpdateDepthBuffer() {
    m_state.hasDepthBuffer = m_target->AttachedWith(ddscaps::ZBuffer) != nullptr;
}

HResult GpuDevice::GetCaps(DeviceDesc& desc) {
    if (const HResult r = Backend().Enter({"GetDeviceCaps", {}}); Failed(r)) return r;
    desc = m_record.desc;
    // The record's own description need not carry the guid, so it is filled in on the caller's
    // copy. AdjustCaps also works on that copy, which leaves m_record as enumerated.
    desc.deviceGuid = m_record.guid;
    Renderer().AdjustCaps(desc);
    return Ok;
}

HResult GpuDevice::Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                         uint32_t stencil) {
    if (const HResult r = Backend().Enter({"Clear", {count, flags, color, stencil}}); Failed(r)) return r;
    // A count and a rectangle list must come together: a count of 0 with a list is refused, and so
    // is a count of 2 with null.
    if ((count == 0) != (rects == nullptr)) return dderr::InvalidParams;
    if (m_target->Lost()) return dderr::SurfaceLost;
    UpdateDepthBuffer();
    // Without a depth buffer there is no depth to clear; the colour still is.
    if (!m_state.hasDepthBuffer) flags &= ~(clear::ZBuffer | clear::Stencil);
    Renderer().Clear(flags, color, z, stencil, m_state, m_target->Desc());
    return Ok;
}

HResult GpuDevice::BeginScene() {
    if (const HResult r = Backend().Enter({"BeginScene", {}}); Failed(r)) return r;
    // Loss is tested before the scene flag, so a lost target never opens a scene and no EndScene
    // is owed for the failed call.
    if (m_target->Lost()) return dderr::SurfaceLost;
    if (m_inScene) return dderr::Generic;
    m_inScene = true;
    return Ok;
}

HResult GpuDevice::EndScene() {
    if (const HResult r = Backend().Enter({"EndScene", {}}); Failed(r)) return r;
    if (!m_inScene) return dderr::Generic;
    // The scene is closed even when the target was lost in the middle of it. The caller gets
    // SurfaceLost, yet BeginScene works again once the surface is restored.
    m_inScene = false;
    return m_target->Lost() ? dderr::SurfaceLost : Ok;
}

HResult GpuDevice::SetRenderState(uint32_t state, uint32_t value) {
    if (const HResult r = Backend().Enter({"SetRenderState", {state, value}}); Failed(r)) return r;
    // The number indexes a fixed array, so it must stay below rs::Count. The value itself is
    // stored as given, without a check.
    if (state >= rs::Count) return dderr::InvalidParams;
    m_state.renderStates[state] = value;
    return Ok;
}

HResult GpuDevice::GetRenderState(uint32_t state, uint32_t& value) {
    if (const HResult r = Backend().Enter({"GetRenderState", {state}}); Failed(r)) return r;
    if (state >= rs::Count) return dderr::InvalidParams;
    value = m_state.renderStates[state];
    return Ok;
}

HResult GpuDevice::SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value) {
    if (const HResult r = Backend().Enter({"SetTextureStageState", {stage, state, value}}); Failed(r))
        return r;
    // Both numbers are array indices and both are bounded before the nested lookup.
    if (stage >= kMaxTextureStages || state >= tss::Count) return dderr::InvalidParams;
    m_state.stageStates[stage][state] = value;
    return Ok;
}

HResult GpuDevice::GetTextureStageState(uint32_t stage, uint32_t state, uint32_t& value) {
    if (const HResult r = Backend().Enter({"GetTextureStageState", {stage, state}}); Failed(r)) return r;
    if (stage >= kMaxTextureStages || state >= tss::Count) return dderr::InvalidParams;
    value = m_state.stageStates[stage][state];
    return Ok;
}

// Accepts the three named matrices and one texture matrix for each stage. SetTransform and
// GetTransform index the array with the number directly, so this test has to come first.
bool GpuDevice::ValidTransform(uint32_t state) const {
    return state == ts::World || state == ts::View || state == ts::Projection ||
           (state >= ts::Texture0 && state < ts::Texture0 + kMaxTextureStages);
}

HResult GpuDevice::SetTransform(uint32_t state, const Matrix& matrix) {
    if (const HResult r = Backend().Enter({"SetTransform", {state}}); Failed(r)) return r;
    if (!ValidTransform(state)) return dderr::InvalidParams;
    m_state.transforms[state] = matrix;
    return Ok;
}

HResult GpuDevice::GetTransform(uint32_t state, Matrix& matrix) {
    if (const HResult r = Backend().Enter({"GetTransform", {state}}); Failed(r)) return r;
    if (!ValidTransform(state)) return dderr::InvalidParams;
    matrix = m_state.transforms[state];
    return Ok;
}

HResult GpuDevice::SetViewport(const Viewport& viewport) {
    if (const HResult r =
            Backend().Enter({"SetViewport", {viewport.x, viewport.y, viewport.width, viewport.height}});
        Failed(r))
        return r;
    const SurfaceDesc& target = m_target->Desc();
    // The rectangle must have an area and end within the target. On a target 640 wide, x 600 with
    // width 40 fits exactly, while width 41 is refused.
    const bool inside = viewport.width > 0 && viewport.height > 0 &&
                        viewport.x + viewport.width <= target.width &&
                        viewport.y + viewport.height <= target.height;
    // The depth range must lie within 0 to 1 and not run backwards; equal ends are allowed.
    if (!inside || viewport.minZ < 0.0f || viewport.maxZ > 1.0f || viewport.minZ > viewport.maxZ)
        return dderr::InvalidParams;
    m_state.viewport = viewport;
    return Ok;
}

HResult GpuDevice::GetViewport(Viewport& viewport) {
    if (const HResult r = Backend().Enter({"GetViewport", {}}); Failed(r)) return r;
    viewport = m_state.viewport;
    return Ok;
}

HResult GpuDevice::SetMaterial(const Material& material) {
    if (const HResult r = Backend().Enter({"SetMaterial", {}}); Failed(r)) return r;
    m_state.material = material;
    return Ok;
}

HResult GpuDevice::GetMaterial(Material& material) {
    if (const HResult r = Backend().Enter({"GetMaterial", {}}); Failed(r)) return r;
    material = m_state.material;
    return Ok;
}

// A null texture unbinds the stage. When a check fails, the earlier binding and its reference stay
// untouched.
HResult GpuDevice::SetTexture(uint32_t stage, ISurface* texture) {
    if (const HResult r = Backend().Enter({"SetTexture", {stage, texture != nullptr}}); Failed(r)) return r;
    GpuSurface* surface = AsGpuSurface(texture);
    // The first limit protects the texture array, the second is what the device record says it can
    // use at once.
    if (stage >= kMaxTextureStages || stage >= m_record.desc.maxSimultaneousTextures)
        return dderr::InvalidParams;
    if (surface != nullptr && (surface->Desc().caps & ddscaps::Texture) == 0)
        return dderr::InvalidSurfaceType;
    // The new reference is taken before the old one is dropped, so binding the same surface again
    // cannot destroy it in between.
    if (surface != nullptr) surface->AddRef();
    if (m_state.textures[stage] != nullptr) m_state.textures[stage]->Release();
    m_state.textures[stage] = surface;
    return Ok;
}

// Moves the device's reference to another surface that was made with the ThreeDDevice cap.
// Viewport and render states stay as they were; of the state, only the depth buffer flag follows
// the new target.
HResult GpuDevice::SetRenderTarget(ISurface* target, uint32_t flags) {
    if (const HResult r = Backend().Enter({"SetRenderTarget", {flags}}); Failed(r)) return r;
    GpuSurface* surface = AsGpuSurface(target);
    if (surface == nullptr) return dderr::InvalidParams;
    if ((surface->Desc().caps & ddscaps::ThreeDDevice) == 0) return dderr::InvalidCaps;
    // Referenced before the old target is released, since both may be the same surface.
    surface->AddRef();
    m_target->Release();
    m_target = surface;
    UpdateDepthBuffer();
    return Ok;
}

HResult GpuDevice::GetRenderTarget(ISurface** target) {
    if (target == nullptr) return dderr::InvalidParams;
    *target = nullptr;
    if (const HResult r = Backend().Enter({"GetRenderTarget", {}}); Failed(r)) return r;
    // The caller receives a reference of its own and must release it.
    m_target->AddRef();
    *target = m_target;
    return Ok;
}

// Checks everything the renderer relies on before passing the raw pointers on: an open scene, a
// present target, the one supported vertex layout, a supported primitive and indices within range.
HResult GpuDevice::DrawIndexedPrimitive(uint32_t primitive, uint32_t vertexFormat, const void* vertices,
                                        uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                                        uint32_t flags) {
    if (const HResult r = Backend().Enter(
            {"DrawIndexedPrimitive", {primitive, vertexFormat, vertexCount, indexCount, flags}});
        Failed(r))
        return r;
    if (!m_inScene) return dderr::Generic;
    if (m_target->Lost()) return dderr::SurfaceLost;
    if (vertexFormat != fvf::kVertex) return dderr::InvalidParams;
    if (primitive != pt::TriangleList && primitive != pt::TriangleStrip) return dderr::InvalidParams;
    // A list uses three indices per triangle, so 6 pass and 7 are refused. A strip of 7 is fine
    // and gives 5 triangles.
    if (indexCount < 3 || (primitive == pt::TriangleList && indexCount % 3 != 0)) return dderr::InvalidParams;
    if (vertices == nullptr || indices == nullptr || vertexCount == 0) return dderr::InvalidParams;
    // With 4 vertices the highest valid index is 3. One index beyond that refuses the whole draw,
    // so the renderer never reads past the vertices.
    for (uint32_t i = 0; i < indexCount; ++i)
        if (indices[i] >= vertexCount) return dderr::InvalidParams;
    UpdateDepthBuffer();
    return Renderer().Draw(primitive, static_cast<const uint8_t*>(vertices), vertexCount, indices, indexCount,
                           m_state, m_target->Desc());
}

HResult GpuDevice::EnumTextureFormats(const PixelFormatCallback& callback) {
    if (const HResult r = Backend().Enter({"EnumTextureFormats", {}}); Failed(r)) return r;
    // A callback that returns false ends the listing early, which still counts as success.
    for (const PixelFormat& format : m_record.textureFormats)
        if (!callback(format)) break;
    return Ok;
}

} // namespace platform::gpu
