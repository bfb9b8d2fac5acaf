/*
 * Binds one Direct3D interface, one render target and one DeviceState together behind IDevice.
 * Callers change the state through the overrides, and the private helpers lead from the device
 * through its owner to the backend and renderer. Code outside the class can read the state through
 * State() but not alter it.
 */
#pragma once
#include "platform/Gpu.h"
#include "platform/GpuBackend.h"
#include "platform/GpuDeviceState.h"
#include "platform/GpuRefCounted.h"

namespace platform::gpu {

class GpuDirect3D;
class GpuSurface;

// A Direct3D 7 device: keeps its states, checks every call as Direct3D does
// and hands clears and draws to the renderer of its DirectDraw object. Holds
// references to its Direct3D interface, its render target and its textures.
class GpuDevice final : public RefCounted<IDevice> {
public:
    GpuDevice(GpuDirect3D& owner, DeviceRecord record, GpuSurface& target);

    HResult GetCaps(DeviceDesc& desc) override;
    HResult Clear(uint32_t count, const Rect* rects, uint32_t flags, uint32_t color, float z,
                  uint32_t stencil) override;
    HResult BeginScene() override;
    HResult EndScene() override;
    HResult SetRenderState(uint32_t state, uint32_t value) override;
    HResult GetRenderState(uint32_t state, uint32_t& value) override;
    HResult SetTextureStageState(uint32_t stage, uint32_t state, uint32_t value) override;
    HResult GetTextureStageState(uint32_t stage, uint32_t state, uint32_t& value) override;
    HResult SetTransform(uint32_t state, const Matrix& matrix) override;
    HResult GetTransform(uint32_t state, Matrix& matrix) override;
    HResult SetViewport(const Viewport& viewport) override;
    HResult GetViewport(Viewport& viewport) override;
    HResult SetMaterial(const Material& material) override;
    HResult GetMaterial(Material& material) override;
    HResult SetTexture(uint32_t stage, ISurface* texture) override;
    HResult SetRenderTarget(ISurface* target, uint32_t flags) override;
    HResult GetRenderTarget(ISurface** target) override;
    HResult DrawIndexedPrimitive(uint32_t primitive, uint32_t vertexFormat, const void* vertices,
                                 uint32_t vertexCount, const uint16_t* indices, uint32_t indexCount,
                                 uint32_t flags) override;
    HResult EnumTextureFormats(const PixelFormatCallback& callback) override;

    [[nodiscard]] const DeviceState& State() const { return m_state; }

private:
    // Private, so outside code cannot delete a device or place one on the stack; its lifetime
    // follows the references.
    ~GpuDevice() override;
    [[nodiscard]] GpuBackend& Backend() const;
    [[nodiscard]] GpuRenderer& Renderer() const;
    [[nodiscard]] bool ValidTransform(uint32_t state) const;
    void UpdateDepthBuffer();

    GpuDirect3D& m_owner;
    // A copy, so the device does not depend on the driver's list.
    DeviceRecord m_record;
    // Never null: the constructor takes a reference and SetRenderTarget refuses null.
    GpuSurface* m_target; // referenced
    // The texture pointers in here are backed by references that the device takes and releases.
    DeviceState m_state;
    // True between a successful BeginScene and the next EndScene; draws are refused otherwise.
    bool m_inScene = false;
};

} // namespace platform::gpu
