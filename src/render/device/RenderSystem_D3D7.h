#pragma once
#include "platform/Gpu.h"
#include "render/device/DeviceListener.h"
#include "render/device/RenderSystem.h"
#include <cstdint>
#include <string>

// The render system on DirectDraw 7 and Direct3D 7. Construction builds the
// device list and creates the device, hardware devices first; every failure
// while the device is built or released is a fatal log entry. A failed call
// in the frame, state and draw operations is an error entry, and drawing goes on.
class RenderSystem_D3D7 final : public RenderSystem, public DeviceListener {
public:
    RenderSystem_D3D7();
    // The base defaults, then for every texture stage: no texture, anisotropy
    // 1, linear filter, wrap, identity texture matrix, texture times diffuse;
    // a white material with grey ambient; vertex colours off.
    void SetDefaultStates() override;
    // Tells every listener the device is lost, then releases the device.
    ~RenderSystem_D3D7() override;
    // The base comparison; the listeners will be told at the next Reset.
    void CheckDisplayMode() override;
    // Bit 0 rebuilds the device (the same device, a new mode selection),
    // telling the listeners first when the notify flag is set; bit 1 tells
    // them to restore.
    void Reset(uint32_t flags) override;

    HResult BeginFrame() override;
    HResult Clear() override;
    HResult EndScene() override;
    void Present() override;
    void DrawIndexedColored(uint32_t primitiveKind, uint32_t baseVertex, uint32_t firstVertex,
                            uint32_t vertexCount, uint32_t firstIndex, uint32_t primitiveCount,
                            const Color* color) override;
    void DrawIndexed(uint32_t primitiveKind, uint32_t baseVertex, uint32_t firstVertex, uint32_t vertexCount,
                     uint32_t firstIndex, uint32_t primitiveCount) override;
    void SetWorldTransform(const Matrix4* matrix) override;
    void SetAmbient(const Color* color) override;
    void SetBlend(uint32_t source, uint32_t destination) override;
    void SetAnisotropy(uint32_t stage, uint32_t value) override;
    void SetFilter(uint32_t stage, uint32_t mode) override;
    void SetTransform(uint32_t stage, const Matrix4* matrix) override;
    void SetCullMode(uint32_t mode) override;
    void SetAddressU(uint32_t stage, bool wrap) override;
    void SetAddressV(uint32_t stage, bool wrap) override;
    void EnableAlphaBlend(bool enable) override;
    void EnableLighting(bool enable) override;
    void EnableNormalizeNormals(bool enable) override;
    void EnableZ(bool enable) override;
    void EnableZWrite(bool enable) override;
    void ResetTexture(int32_t stage) override;

    // The back buffer as created.
    [[nodiscard]] const platform::gpu::SurfaceDesc& GetBackBufferDesc() const { return m_backBufferDesc; }

    // The source file that the log entries of the device name.
    static constexpr const char* kSourceFile = ".\\source\\render\\RenderSystem_D3D7";

private:
    void BuildDeviceList();
    void AddDriver(const platform::gpu::Guid* guid, const std::string& description);
    void ChooseDevice(bool softwareOnly);
    void SelectDisplayMode();
    void CreateDevice(bool logCapabilities);
    void InitDevice(bool logCapabilities);
    void CreateScreenBuffers(uint32_t width, uint32_t height, bool fullscreen);
    void CreateDepthBuffer(const DeviceInfo_D3D7& device);
    void LogCapabilities();
    // Releases what the creation made so far, then writes the fatal entry (which throws).
    [[noreturn]] void FailCreation(const char* message, int line);
    void ReleaseDeviceObjects();

    // Both draw calls: the current buffers, from firstVertex of the vertex buffer.
    void Draw(uint32_t primitiveKind, uint32_t firstVertex, uint32_t vertexCount, uint32_t firstIndex,
              uint32_t primitiveCount);
    void SetRenderState(uint32_t state, uint32_t value, const char* expression, int line);
    void SetStageState(uint32_t stage, uint32_t state, uint32_t value, const char* expression, int line);

    platform::gpu::ISurface* m_depthBuffer = nullptr;
    platform::gpu::ISurface* m_primary = nullptr;
    platform::gpu::ISurface* m_backBuffer = nullptr;
    platform::gpu::SurfaceDesc m_backBufferDesc{};
    bool m_lighting = false;   // the last EnableLighting
    bool m_alphaBlend = false; // the last EnableAlphaBlend
};
