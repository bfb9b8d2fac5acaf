#pragma once
#include "core/Color.h"
#include "core/Matrix4.h"
#include "platform/GpuResults.h"
#include "render/device/DeviceInfo_D3D7.h"
#include <cstdint>
#include <memory>
#include <vector>

// The one render interface everything draws through. Primitive kinds: 0 a
// triangle list, any other value a triangle strip. Stages are texture stages.
class RenderSystem {
public:
    using HResult = platform::gpu::HResult;

    RenderSystem() = default;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Puts the render states to their defaults: identity world, black ambient,
    // no blending (factors 0, 0), no culling, no lighting, no renormalising,
    // no depth test, depth writes on.
    virtual void SetDefaultStates();
    virtual ~RenderSystem();
    // Sets the reset-needed flag when the device's mode no longer matches
    // the video settings (size, depth, full screen).
    virtual void CheckDisplayMode();
    // Bit 0: the device was rebuilt (reset-needed cleared, ready set);
    // bit 1: the listeners were told to restore (notify cleared).
    virtual void Reset(uint32_t flags);

    // Tests the cooperative level and restores lost surfaces.
    virtual HResult BeginFrame() = 0;
    // Clears as the clear flags say, then begins the scene.
    virtual HResult Clear() = 0;
    virtual HResult EndScene() = 0;
    // Shows the back buffer; nothing while the device is not ready.
    virtual void Present() = 0;
    // Draws the current buffers tinted by one colour.
    virtual void DrawIndexedColored(uint32_t primitiveKind, uint32_t baseVertex, uint32_t firstVertex,
                                    uint32_t vertexCount, uint32_t firstIndex, uint32_t primitiveCount,
                                    const Color* color) = 0;
    // Draws the current buffers with their vertex colours.
    virtual void DrawIndexed(uint32_t primitiveKind, uint32_t baseVertex, uint32_t firstVertex,
                             uint32_t vertexCount, uint32_t firstIndex, uint32_t primitiveCount) = 0;
    virtual void SetWorldTransform(const Matrix4* matrix) = 0;
    virtual void SetAmbient(const Color* color) = 0;
    virtual void SetBlend(uint32_t source, uint32_t destination) = 0;
    virtual void SetAnisotropy(uint32_t stage, uint32_t value) = 0;
    virtual void SetFilter(uint32_t stage, uint32_t mode) = 0;
    // The texture-coordinate matrix of a stage.
    virtual void SetTransform(uint32_t stage, const Matrix4* matrix) = 0;
    virtual void SetCullMode(uint32_t mode) = 0;
    virtual void SetAddressU(uint32_t stage, bool wrap) = 0;
    virtual void SetAddressV(uint32_t stage, bool wrap) = 0;
    virtual void EnableAlphaBlend(bool enable) = 0;
    virtual void EnableLighting(bool enable) = 0;
    virtual void EnableNormalizeNormals(bool enable) = 0;
    virtual void EnableZ(bool enable) = 0;
    virtual void EnableZWrite(bool enable) = 0;
    // Unbinds the texture of a stage; a stage outside the device's stages is ignored.
    virtual void ResetTexture(int32_t stage) = 0;

    [[nodiscard]] bool IsReady() const { return m_ready; }
    [[nodiscard]] bool IsResetNeeded() const { return m_resetNeeded; }
    [[nodiscard]] bool IsNotifying() const { return m_notify; }
    // Bit 0 the colour target, bit 1 the depth buffer, bit 2 the stencil buffer.
    [[nodiscard]] uint32_t GetClearFlags() const { return m_clearFlags; }
    void SetClearFlags(uint32_t flags) { m_clearFlags = flags; }
    [[nodiscard]] const Color& GetClearColor() const { return m_clearColor; }
    void SetClearColor(const Color& color) { m_clearColor = color; }
    [[nodiscard]] const std::vector<std::unique_ptr<DriverInfo_D3D7>>& GetDrivers() const {
        return m_drivers;
    }
    // Null until a device has been chosen.
    [[nodiscard]] DriverInfo_D3D7* GetSelectedDriver() const { return m_selectedDriver; }

protected:
    std::vector<std::unique_ptr<DriverInfo_D3D7>> m_drivers;
    DriverInfo_D3D7* m_selectedDriver = nullptr;
    uint32_t m_clearFlags = 3;
    Color m_clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool m_resetNeeded = false;
    bool m_notify = false;
    bool m_ready = true;
};
