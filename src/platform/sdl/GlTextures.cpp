/*
 * Keeps one OpenGL texture for each surface that has been bound, keyed by the surface's address.
 * Bind compares the version sum of the surface's mip chain with the sum stored at the last upload,
 * and only a difference sends the pixels through ToRgba and Upload again. Forget has to run before
 * a surface's address is reused, or the new surface would find the old one's entry.
 */
#include "platform/sdl/GlTextures.h"
#include "platform/GpuPixels.h"
#include "platform/GpuSurface.h"
#include "platform/sdl/GlCheck.h"
#include <GL/gl.h>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform::sdl {
namespace {

using gpu::GpuSurface;

constexpr uint32_t kMipLevel = gpu::ddscaps::Texture | gpu::ddscaps::MipMap;

// The sum of the versions of the surface and its mip levels: any level written changes it.
uint64_t ChainVersion(const GpuSurface& surface) {
    // With levels at versions 3, 1 and 1 the sum is 5; writing the second level makes it 6.
    uint64_t version = 0;
    for (const GpuSurface* level = &surface; level != nullptr; level = level->AttachedWith(kMipLevel))
        version += level->Version();
    return version;
}

std::vector<uint8_t> ToRgba(GpuSurface& surface) {
    const gpu::SurfaceDesc& desc = surface.Desc();
    const uint32_t bytes = surface.BytesPerPixel();
    std::vector<uint8_t> rgba(static_cast<size_t>(desc.width) * desc.height * 4);
    const uint8_t* pixels = surface.Pixels();
    for (uint32_t y = 0; y < desc.height; ++y) {
        // Source rows are a pitch apart, which can exceed width x bytes; the result is packed
        // without gaps. In a surface 4 pixels wide, x = 1, y = 2 lands at byte (2 x 4 + 1) x 4 =
        // 36.
        const uint8_t* row = pixels + static_cast<size_t>(y) * surface.Pitch();
        for (uint32_t x = 0; x < desc.width; ++x) {
            const uint32_t value = gpu::ReadPixelValue(row + static_cast<size_t>(x) * bytes, bytes);
            const gpu::Rgba8 color = gpu::UnpackRgba(desc.pixelFormat, value);
            std::copy(color.begin(), color.end(),
                      rgba.begin() +
                          static_cast<std::ptrdiff_t>((static_cast<size_t>(y) * desc.width + x) * 4));
        }
    }
    return rgba;
}

} // namespace

void GlTextures::DeleteAll(bool contextCurrent) {
    if (contextCurrent)
        for (const auto& [surface, entry] : m_entries)
            glDeleteTextures(1, &entry.name);
    m_entries.clear();
}

GlTextures::Bound GlTextures::Bind(GpuSurface& surface) {
    // A first lookup creates an entry with name 0, which glGenTextures never hands out, so 0 marks
    // a texture still to be made.
    Entry& entry = m_entries[&surface];
    if (entry.name == 0) glGenTextures(1, &entry.name);
    // Binding comes before the upload because glTexImage2D and glTexParameteri act on whatever
    // texture is bound.
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (const uint64_t version = ChainVersion(surface); version != entry.version) {
        Upload(surface, entry);
        entry.version = version;
    }
    return {entry.name, entry.levels};
}

void GlTextures::Upload(GpuSurface& surface, Entry& entry) {
    // Rows go up in the order they lie in memory: the surface's first row is
    // texture row 0, which is where texture coordinate v = 0 samples, as in Direct3D.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    uint32_t level = 0;
    for (GpuSurface* current = &surface; current != nullptr;
         current = current->AttachedWith(kMipLevel), ++level) {
        const std::vector<uint8_t> rgba = ToRgba(*current);
        GL_CHECK(glTexImage2D(
            GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, static_cast<GLsizei>(current->Desc().width),
            static_cast<GLsizei>(current->Desc().height), 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data()));
    }
    entry.levels = level;
    // Levels count from 0, so three images give a maximum of 2. Without this limit OpenGL expects
    // a chain down to 1 x 1 and treats a shorter one as incomplete under a mip filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(level - 1));
}

void GlTextures::Forget(const GpuSurface& surface, bool contextCurrent) {
    const auto found = m_entries.find(&surface);
    if (found == m_entries.end()) return;
    // The name is read from the entry, so the texture is deleted before the entry is erased.
    if (contextCurrent) glDeleteTextures(1, &found->second.name);
    m_entries.erase(found);
}

} // namespace platform::sdl
