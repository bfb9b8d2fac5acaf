#pragma once
#include <cstdint>
#include <map>

namespace platform::gpu {
class GpuSurface;
}

namespace platform::sdl {

// The OpenGL textures made from texture surfaces: uploaded (every mip level of
// the surface's chain) when first bound and again after the surface's pixels
// changed. Needs the renderer's context current.
class GlTextures {
public:
    GlTextures() = default;
    ~GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    struct Bound {
        uint32_t name = 0;
        uint32_t levels = 1;
    };
    // Binds the surface's texture to the active unit.
    Bound Bind(gpu::GpuSurface& surface);
    // Without a current context (its window gone) the texture is only forgotten.
    void Forget(const gpu::GpuSurface& surface, bool contextCurrent);
    // Deletes every texture; without a current context (its window gone) only forgets them.
    void DeleteAll(bool contextCurrent);

private:
    struct Entry {
        uint32_t name = 0;
        uint64_t version = 0;
        uint32_t levels = 1;
    };
    void Upload(gpu::GpuSurface& surface, Entry& entry);

    std::map<const gpu::GpuSurface*, Entry> m_entries;
};

} // namespace platform::sdl
