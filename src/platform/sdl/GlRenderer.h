#pragma once
#include "platform/GpuBackend.h"
#include "platform/Window.h"
#include "platform/sdl/GlTextures.h"
#include <memory>
#include <vector>

struct SDL_Window;

namespace platform::sdl {

// Draws a device's work with OpenGL 2.1 fixed function in a context of its
// own on the SDL window. Every state the Direct3D device holds is applied
// before each draw, so nothing depends on what OpenGL was left with.
class GlRenderer final : public gpu::GpuRenderer {
public:
    // Null, with the reason on the debugger output, when no context can be made.
    [[nodiscard]] static std::unique_ptr<GlRenderer> Create(WindowHandle window);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void AdjustCaps(gpu::DeviceDesc& desc) override;
    void Clear(uint32_t flags, uint32_t color, float z, uint32_t stencil, const gpu::DeviceState& state,
               const gpu::SurfaceDesc& target) override;
    gpu::HResult Draw(uint32_t primitive, const uint8_t* vertices, uint32_t vertexCount,
                      const uint16_t* indices, uint32_t indexCount, const gpu::DeviceState& state,
                      const gpu::SurfaceDesc& target) override;
    void Present(bool vsync) override;
    void ReadBack(gpu::GpuSurface& target) override;
    void Forget(const gpu::GpuSurface& surface) override;

private:
    GlRenderer(WindowHandle window, void* context);
    // The SDL window, null once it is destroyed; the context is made current on it.
    SDL_Window* MakeCurrent();
    void ApplyTransforms(const gpu::DeviceState& state);
    void ApplyRenderStates(const gpu::DeviceState& state);
    // The number of texture units the draw uses.
    uint32_t ApplyStages(const gpu::DeviceState& state);
    void ApplySampler(const gpu::DeviceState& state, uint32_t stage, uint32_t levels);

    WindowHandle m_window; // looked up at each use: the window can go first
    void* m_context;       // SDL_GLContext
    uint32_t m_units = 1;
    uint32_t m_maxTexture = 64;
    float m_maxAnisotropy = 1.0f; // 1: no anisotropic filtering
    uint32_t m_white = 0;         // what a stage without a texture samples
    int m_swapInterval = -1;
    GlTextures m_textures;
    std::vector<uint8_t> m_colors; // vertex colours in OpenGL's byte order
};

} // namespace platform::sdl
