// The frame operations, the draw calls and the state setters of the render system.
#include "app/cApplication.h"
#include "core/cLog.h"
#include "render/VideoSettings.h"
#include "render/buffer/IndexBufferBase.h"
#include "render/buffer/VertexBufferBase.h"
#include "render/device/CheckResult.h"
#include "render/device/DeviceValues.h"
#include "render/device/RenderSystem_D3D7.h"
#include "render/device/StateTables.h"
#include <algorithm>
#include <cassert>

using namespace platform::gpu;

namespace {

// Drives one frame on the current device: BeginFrame tests whether the display can be used, Clear
// wipes the targets and opens the scene, the draw calls and setters run, EndScene closes it and
// Present shows the back buffer. Device, DirectDraw object and current buffers are read from the
// shared DeviceValues on each call, and a missing device makes a setter or draw do nothing.
// m_ready links the frames: BeginFrame sets and clears it, and Present skips its work while it is
// false. m_lighting and m_alphaBlend mirror two device switches so that DrawIndexedColored can put
// them back.
constexpr const char* kFile = RenderSystem_D3D7::kSourceFile;

IDevice* TheDevice() {
    return GetDeviceValues().device;
}

// Takes the smaller of the device's limit and kMaxTextureStages, so an index below it respects
// both. With a count of 2, stages 0 and 1 are valid.
uint32_t StageCount() {
    return std::min<uint32_t>(GetDeviceValues().caps.maxSimultaneousTextures, kMaxTextureStages);
}

// Copies the elements in their stored order, without transposing, so both matrix types must share
// one layout.
Matrix ToMatrix(const Matrix4& matrix) {
    Matrix out;
    std::copy(std::begin(matrix.m), std::end(matrix.m), out.m.begin());
    return out;
}

ColorValue ToColorValue(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

} // namespace

// The setters' common path to the device. The expression and line only identify the call when
// CheckResult reports a failure. Without a device the value is dropped, not kept for later.
void RenderSystem_D3D7::SetRenderState(uint32_t state, uint32_t value, const char* expression, int line) {
    if (IDevice* device = TheDevice())
        CheckResult(device->SetRenderState(state, value), expression, kFile, line);
}

// The per-stage counterpart of SetRenderState. The stage goes to the device as given, so callers
// choose a valid one.
void RenderSystem_D3D7::SetStageState(uint32_t stage, uint32_t state, uint32_t value, const char* expression,
                                      int line) {
    if (IDevice* device = TheDevice())
        CheckResult(device->SetTextureStageState(stage, state, value), expression, kFile, line);
}

// Decides whether this frame can be drawn, and returns a failure code when it can't. It moves
// m_ready both ways, and asks for a rebuild through m_resetNeeded and m_notify instead of calling
// Reset itself.
HResult RenderSystem_D3D7::BeginFrame() {
    IDirectDraw* directDraw = GetDeviceValues().directDraw;
    if (directDraw == nullptr) return dderr::NotInitialized;
    HResult result = directDraw->TestCooperativeLevel();
    if (Succeeded(result)) {
        // The usual path: the display is available and the surfaces were not lost since the last
        // frame.
        if (m_ready) return result;
        // The display is available again after a loss, so the surfaces need their memory back
        // before anything is drawn. m_ready turns true only if that works.
        result = directDraw->RestoreAllSurfaces();
        if (Succeeded(result)) {
            m_ready = true;
        } else {
            // Surfaces that can't be restored have to be created again. m_notify makes the reset
            // tell the listeners first.
            m_resetNeeded = true;
            m_notify = true;
        }
        return result;
    }
    // From here Present returns early, until a later BeginFrame has restored the surfaces.
    m_ready = false;
    // The desktop's mode changed under a window: only a reset brings the device back.
    if (result == dderr::WrongMode && !Video().fullscreen) {
        m_resetNeeded = true;
        m_notify = true;
    }
    return result;
}

// Clears, then opens the scene that EndScene must close. The scene is opened even when
// m_clearFlags is 0 and nothing is cleared. The returned code is that of BeginScene; a failed
// clear is only reported.
HResult RenderSystem_D3D7::Clear() {
    DeviceValues& values = GetDeviceValues();
    if (values.device == nullptr) return dderr::NotInitialized;
    HResult result = Ok;
    if (m_clearFlags != 0) {
        // No rectangles means the whole viewport. Depth 1.0 is the far end of the range, so the
        // first geometry at a pixel passes a less-or-equal depth test; stencil becomes 0.
        result = values.device->Clear(0, nullptr, GetClearFlagsD3D(m_clearFlags), ToD3DColor(m_clearColor),
                                      1.0f, 0);
        CheckResult(
            result,
            "m_device->Clear( 0, NULL, d3d_clear_flags, D3DRGBA(clear_color.x, clear_color.y, clear_color.z, "
            "clear_color.w), 1.0f, 0 )",
            kFile, __LINE__);
    }
    result = values.device->BeginScene();
    // Surfaces can be lost between BeginFrame and here. One restore and one retry follow, and a
    // second failure goes to the caller.
    if (result == dderr::SurfaceLost) {
        values.directDraw->RestoreAllSurfaces();
        result = values.device->BeginScene();
    }
    return result;
}

HResult RenderSystem_D3D7::EndScene() {
    DeviceValues& values = GetDeviceValues();
    if (values.device == nullptr) return dderr::NotInitialized;
    const HResult result = values.device->EndScene();
    // The surfaces are restored for later frames, but the caller still receives SurfaceLost for
    // this one.
    if (result == dderr::SurfaceLost) values.directDraw->RestoreAllSurfaces();
    return result;
}

// Shows the back buffer, by a flip in fullscreen and by a copy in a window. A lost surface is
// restored without repeating the operation, so that frame is not shown.
void RenderSystem_D3D7::Present() {
    IDirectDraw* directDraw = GetDeviceValues().directDraw;
    if (!m_ready || directDraw == nullptr || m_primary == nullptr || m_backBuffer == nullptr) return;
    const bool vsync = Video().vsync;
    HResult result = Ok;
    if (cApplication::Exists() && cApplication::Instance()->IsFullscreen()) {
        // Wait keeps trying while the hardware is busy instead of failing. The flip is
        // synchronised to the vertical blank unless NoVsync is added.
        result = m_primary->Flip(nullptr, ddflip::Wait | (vsync ? 0u : ddflip::NoVsync));
    } else {
        // The primary surface of a windowed device is the window's client
        // area on this platform, so the client rectangle is its own place.
        const platform::WindowHandle window =
            cApplication::Exists() ? cApplication::Instance()->GetHandle() : nullptr;
        const platform::Rect client = platform::Windows().GetClientRect(window);
        // The copy is not synchronised by itself, so with vsync on it starts only once the
        // vertical blank begins.
        if (vsync) directDraw->WaitForVerticalBlank(ddwaitvb::BlockBegin);
        // A null source rectangle means the whole back buffer, which is stretched if the client
        // area has another size.
        result = m_primary->Blt(&client, m_backBuffer, nullptr, 0);
    }
    if (result == dderr::SurfaceLost) directDraw->RestoreAllSurfaces();
}

void RenderSystem_D3D7::Draw(uint32_t primitiveKind, uint32_t firstVertex, uint32_t vertexCount,
                             uint32_t firstIndex, uint32_t primitiveCount) {
    DeviceValues& values = GetDeviceValues();
    VertexBufferBase* vertexBuffer = values.vertexBuffer;
    IndexBufferBase* indexBuffer = values.indexBuffer;
    if (values.device == nullptr) return;
    // A strip shares two indices between neighbouring triangles, a list shares none: 4 primitives
    // need 6 indices as a strip and 12 as a list.
    const uint32_t indexCount = primitiveKind != 0 ? primitiveCount + 2 : primitiveCount * 3;
    // The device reads the vertices and indices by pointer: a range outside the
    // buffers would read memory that is not theirs.
    if (vertexBuffer == nullptr || indexBuffer == nullptr ||
        uint64_t{firstVertex} + vertexCount > vertexBuffer->GetCount() ||
        uint64_t{firstIndex} + indexCount > indexBuffer->GetCount()) {
        // The sums in the test are made in 64 bits. A start of 4294967295 with a count of 2 gives
        // 4294967297 and is refused, where 32 bits would wrap to 1 and pass.
        LOG_AT(cLog::Error, kFile, __LINE__,
               "Draw call refused: vertices %u to %u and indices %u to %u lie outside the current buffers",
               firstVertex, firstVertex + vertexCount, firstIndex, firstIndex + indexCount);
        return;
    }
    // Lock receives its range through pointers, so it gets copies and the draw keeps the counts
    // checked above.
    uint32_t vertexStart = firstVertex, vertexLocked = vertexCount;
    uint32_t indexStart = firstIndex, indexLocked = indexCount;
    const void* vertices = vertexBuffer->Lock(&vertexStart, &vertexLocked);
    const void* indices = indexBuffer->Lock(&indexStart, &indexLocked);
    if (vertices != nullptr && indices != nullptr)
        values.device->DrawIndexedPrimitive(primitiveKind != 0 ? pt::TriangleStrip : pt::TriangleList,
                                            vertexBuffer->GetFormat(), vertices, vertexCount,
                                            static_cast<const uint16_t*>(indices), indexCount, 0);
    if (indices != nullptr) indexBuffer->Unlock();
    vertexBuffer->Unlock();
}

// Draws unlit, with texture times vertex colour. It sets lighting and the whole stage 0 combine
// each time, because DrawIndexedColored can leave another alpha operation there.
void RenderSystem_D3D7::DrawIndexed(uint32_t primitiveKind, uint32_t baseVertex, uint32_t firstVertex,
                                    uint32_t vertexCount, uint32_t firstIndex, uint32_t primitiveCount) {
    IDevice* device = TheDevice();
    if (device == nullptr) return;
    // Vertex colours feed the lighting equation.
    device->SetRenderState(rs::DiffuseMaterialSource, mcs::Color1);
    EnableLighting(false);
    device->SetTextureStageState(0, tss::ColorOp, top::Modulate);
    device->SetTextureStageState(0, tss::ColorArg1, ta::Texture);
    device->SetTextureStageState(0, tss::ColorArg2, ta::Diffuse);
    device->SetTextureStageState(0, tss::AlphaOp, top::Modulate);
    device->SetTextureStageState(0, tss::AlphaArg1, ta::Texture);
    device->SetTextureStageState(0, tss::AlphaArg2, ta::Diffuse);
    // The vertex pointer starts at the sum, so indices count from there: with baseVertex 100 and
    // firstVertex 20, index 0 is vertex 120.
    Draw(primitiveKind, baseVertex + firstVertex, vertexCount, firstIndex, primitiveCount);
}

// Draws the geometry in one colour times the texture, by lighting it with a material made from
// that colour. Lighting and blending are switched on for the draw if they were off.
void RenderSystem_D3D7::DrawIndexedColored(uint32_t primitiveKind, uint32_t baseVertex, uint32_t firstVertex,
                                           uint32_t vertexCount, uint32_t firstIndex, uint32_t primitiveCount,
                                           const Color* color) {
    assert(color != nullptr);
    IDevice* device = TheDevice();
    if (device == nullptr) return;
    // Where asserts are compiled out, a null colour falls back to a default Color.
    const Color tint = color != nullptr ? *color : Color{};
    // Both flags are copied first because the Enable calls below overwrite the members.
    const bool lighting = m_lighting;
    const bool blending = m_alphaBlend;
    if (!lighting) EnableLighting(true);
    if (!blending) {
        EnableAlphaBlend(true);
        SetBlend(4, 5);
    }
    // With no light and a black ambient, the lit colour is the emissive one.
    const ColorValue value = ToColorValue(tint);
    // The diffuse entry carries the colour too, because the alpha of a lit vertex comes from the
    // diffuse material.
    device->SetMaterial({value, value, ColorValue{0.0f, 0.0f, 0.0f, 0.0f}, value, 0.0f});
    // The initial value is what gets written back if the query fails without storing anything.
    uint32_t source = mcs::Color1;
    device->GetRenderState(rs::DiffuseMaterialSource, source);
    device->SetRenderState(rs::DiffuseMaterialSource, mcs::Material);
    device->SetTextureStageState(0, tss::ColorOp, top::Modulate);
    device->SetTextureStageState(0, tss::ColorArg1, ta::Texture);
    device->SetTextureStageState(0, tss::ColorArg2, ta::Diffuse);
    if (blending) {
        device->SetTextureStageState(0, tss::AlphaOp, top::Modulate);
        device->SetTextureStageState(0, tss::AlphaArg1, ta::Texture);
        device->SetTextureStageState(0, tss::AlphaArg2, ta::Diffuse);
    } else {
        // Blending was off: the colour's alpha alone, whatever the texture holds.
        device->SetTextureStageState(0, tss::AlphaOp, top::SelectArg1);
        device->SetTextureStageState(0, tss::AlphaArg1, ta::Diffuse);
    }
    Draw(primitiveKind, baseVertex + firstVertex, vertexCount, firstIndex, primitiveCount);
    device->SetRenderState(rs::DiffuseMaterialSource, source);
    if (!lighting) EnableLighting(false);
    // Only the diffuse source and the two switches go back. The material, the blend factors and
    // the stage 0 combine stay as set here.
    if (!blending) EnableAlphaBlend(false);
}

void RenderSystem_D3D7::SetWorldTransform(const Matrix4* matrix) {
    assert(matrix != nullptr);
    if (matrix == nullptr) return;
    if (IDevice* device = TheDevice())
        CheckResult(device->SetTransform(ts::World, ToMatrix(*matrix)),
                    "m_device->SetTransform(D3DTRANSFORMSTATE_WORLD, const_cast<D3DMATRIX*>(pm))", kFile,
                    __LINE__);
}

void RenderSystem_D3D7::SetAmbient(const Color* color) {
    assert(color != nullptr);
    if (color == nullptr) return;
    if (IDevice* device = TheDevice()) device->SetRenderState(rs::Ambient, ToD3DColor(*color));
}

void RenderSystem_D3D7::SetBlend(uint32_t source, uint32_t destination) {
    SetRenderState(rs::SrcBlend, GetBlendD3D(source),
                   "m_device->SetRenderState(D3DRENDERSTATE_SRCBLEND, GetBlendD3D(_src ) )", __LINE__);
    SetRenderState(rs::DestBlend, GetBlendD3D(destination),
                   "m_device->SetRenderState(D3DRENDERSTATE_DESTBLEND, GetBlendD3D(_dst))", __LINE__);
}

void RenderSystem_D3D7::SetAnisotropy(uint32_t stage, uint32_t value) {
    SetStageState(stage, tss::MaxAnisotropy, value,
                  "m_device->SetTextureStageState( _index, D3DTSS_MAXANISOTROPY, _anisotropy )", __LINE__);
}

void RenderSystem_D3D7::SetFilter(uint32_t stage, uint32_t mode) {
    // The anisotropy setting is read at this moment, so a change to it reaches a stage only at its
    // next SetFilter. A mode without settings leaves the stage as it was.
    const auto settings = GetFilterD3D(mode, Video().textureAnisotropy);
    if (!settings) return;
    for (const StageSetting& setting : *settings)
        SetStageState(stage, setting.state, setting.value, setting.expression, __LINE__);
}

void RenderSystem_D3D7::SetTransform(uint32_t stage, const Matrix4* matrix) {
    assert(matrix != nullptr);
    if (matrix == nullptr) return;
    if (IDevice* device = TheDevice())
        CheckResult(device->SetTransform(ts::Texture0 + stage, ToMatrix(*matrix)),
                    "m_device->SetTransform( state, const_cast<D3DMATRIX*>( pm ) )", kFile, __LINE__);
}

void RenderSystem_D3D7::SetCullMode(uint32_t mode) {
    SetRenderState(rs::CullMode, GetCullModeD3D(mode),
                   "m_device->SetRenderState(D3DRENDERSTATE_CULLMODE, GetCullModeD3D( _mode ))", __LINE__);
}

void RenderSystem_D3D7::SetAddressU(uint32_t stage, bool wrap) {
    SetStageState(stage, tss::AddressU, GetTextureAdressD3D(wrap),
                  "m_device->SetTextureStageState( _index, D3DTSS_ADDRESSU, GetTextureAdressD3D(_adress ) )",
                  __LINE__);
}

void RenderSystem_D3D7::SetAddressV(uint32_t stage, bool wrap) {
    SetStageState(stage, tss::AddressV, GetTextureAdressD3D(wrap),
                  "m_device->SetTextureStageState( _index, D3DTSS_ADDRESSV, GetTextureAdressD3D(_adress ) )",
                  __LINE__);
}

void RenderSystem_D3D7::EnableAlphaBlend(bool enable) {
    // Recorded before the device is looked up, so the flag holds the last request even when no
    // device exists.
    m_alphaBlend = enable;
    SetRenderState(rs::AlphaBlendEnable, enable ? 1u : 0u,
                   "m_device->SetRenderState( D3DRENDERSTATE_ALPHABLENDENABLE, _enable )", __LINE__);
}

void RenderSystem_D3D7::EnableLighting(bool enable) {
    m_lighting = enable;
    SetRenderState(rs::Lighting, enable ? 1u : 0u,
                   "m_device->SetRenderState(D3DRENDERSTATE_LIGHTING, _enable )", __LINE__);
}

// Matters when the world matrix scales: transformed normals change length, and lit colours with
// them, unless they are normalised again.
void RenderSystem_D3D7::EnableNormalizeNormals(bool enable) {
    SetRenderState(rs::NormalizeNormals, enable ? 1u : 0u,
                   "m_device->SetRenderState( D3DRENDERSTATE_NORMALIZENORMALS, _enable )", __LINE__);
}

void RenderSystem_D3D7::EnableZ(bool enable) {
    SetRenderState(rs::ZEnable, enable ? 1u : 0u,
                   "m_device->SetRenderState(D3DRENDERSTATE_ZENABLE, _enable )", __LINE__);
}

void RenderSystem_D3D7::EnableZWrite(bool enable) {
    SetRenderState(rs::ZWriteEnable, enable ? 1u : 0u,
                   "m_device->SetRenderState( D3DRENDERSTATE_ZWRITEENABLE, _enable )", __LINE__);
}

void RenderSystem_D3D7::ResetTexture(int32_t stage) {
    IDevice* device = TheDevice();
    // The sign is tested before the cast, which would turn -1 into a huge unsigned value.
    if (device == nullptr || stage < 0 || static_cast<uint32_t>(stage) >= StageCount()) return;
    // The record is cleared before the device call, so it reads null even if that call fails.
    GetDeviceValues().stageTextures[static_cast<size_t>(stage)] = nullptr;
    CheckResult(device->SetTexture(static_cast<uint32_t>(stage), nullptr), "m_device->SetTexture( stage, 0 )",
                kFile, __LINE__);
}

void RenderSystem_D3D7::SetDefaultStates() {
    // The base runs even without a device, and comes first so that the values below win wherever
    // both set the same state.
    RenderSystem::SetDefaultStates();
    IDevice* device = TheDevice();
    if (device == nullptr) return;
    DeviceValues& values = GetDeviceValues();
    for (uint32_t i = 0; i < StageCount(); ++i) {
        // The stage is bound to nothing, so its record says so too.
        values.stageTextures[i] = nullptr;
        CheckResult(device->SetTexture(i, nullptr), "m_device->SetTexture(i, NULL)", kFile, __LINE__);
        SetAnisotropy(i, 1);
        SetFilter(i, 1);
        SetAddressU(i, true);
        SetAddressV(i, true);
        SetTransform(i, &Matrix4::Identity);
        // Two coordinates come out of the texture matrix, which suits ordinary 2D textures.
        SetStageState(i, tss::TextureTransformFlags, ttff::Count2,
                      "m_device->SetTextureStageState(i, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2)",
                      __LINE__);
        // Every stage reads the first coordinate set, so vertices with a single set are enough.
        SetStageState(i, tss::TexCoordIndex, 0, "m_device->SetTextureStageState(i, D3DTSS_TEXCOORDINDEX, 0)",
                      __LINE__);
        SetStageState(i, tss::ColorOp, top::Modulate,
                      "m_device->SetTextureStageState(i, D3DTSS_COLOROP, D3DTOP_MODULATE)", __LINE__);
        SetStageState(i, tss::AlphaArg1, ta::Texture,
                      "m_device->SetTextureStageState(i, D3DTSS_ALPHAARG1, D3DTA_TEXTURE)", __LINE__);
        SetStageState(i, tss::AlphaArg2, ta::Diffuse,
                      "m_device->SetTextureStageState(i, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE)", __LINE__);
        SetStageState(
            i, tss::AlphaOp, i == 0 ? top::Modulate : top::Disable,
            "m_device->SetTextureStageState(i, D3DTSS_ALPHAOP, i == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE )",
            __LINE__);
    }
    device->SetMaterial({ColorValue{1.0f, 1.0f, 1.0f, 1.0f}, ColorValue{0.6f, 0.6f, 0.6f, 1.0f},
                         ColorValue{0.0f, 0.0f, 0.0f, 0.0f}, ColorValue{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f});
    SetRenderState(rs::ColorVertex, 0, "m_device->SetRenderState(D3DRENDERSTATE_COLORVERTEX, FALSE)",
                   __LINE__);
}
