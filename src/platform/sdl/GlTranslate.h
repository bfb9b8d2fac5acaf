#pragma once
#include "platform/GpuTypes.h"
#include <array>
#include <cstdint>

// How Direct3D 7 meanings become OpenGL 2.1 fixed-function ones. Each
// difference between the two is settled here, once, and the renderer only
// applies the results.
namespace platform::sdl {

using GlMatrix = std::array<float, 16>; // as glLoadMatrixf takes it

// Direct3D's row-major matrices with row vectors have the memory layout of
// OpenGL's column-major matrices with column vectors, so they load as they
// are. The projection gets two corrections on top: clip depth 0..w becomes
// OpenGL's -w..w, and the picture moves half a pixel right and up, because
// Direct3D puts pixel centres on integer coordinates and OpenGL on halves.
// width and height are the viewport's size in back-buffer pixels.
[[nodiscard]] GlMatrix GlProjection(const gpu::Matrix& projection, float width, float height);

// With two texture coordinates Direct3D extends (u, v) to (u, v, 1, 0), so a
// texture offset sits in the matrix's third row; OpenGL extends (s, t) to
// (s, t, 0, 1) and takes it from the fourth. Disabled transforms give the identity.
[[nodiscard]] GlMatrix GlTextureMatrix(const gpu::Matrix& matrix, uint32_t transformFlags);

// Direct3D counts the viewport's y from the top of the target, OpenGL from the
// bottom of the window. The target (back buffer) is stretched over the
// drawable, as the blit to a window larger than the back buffer would.
struct GlRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const GlRect&, const GlRect&) = default;
};
[[nodiscard]] GlRect GlViewport(const gpu::Viewport& viewport, uint32_t targetWidth, uint32_t targetHeight,
                                int drawableWidth, int drawableHeight);

// 0xAARRGGBB as red, green, blue, alpha in 0..1.
[[nodiscard]] std::array<float, 4> ColorToFloats(uint32_t color);
// Vertex colours are 0xAARRGGBB, so their bytes lie in memory as blue, green,
// red, alpha; OpenGL 2.1 reads red first. Writes count RGBA quadruples.
void VertexColorsToRgba(const uint8_t* vertices, uint32_t count, uint8_t* rgba);

// GL enums for the Direct3D values (returned as unsigned, the type of GLenum).
[[nodiscard]] uint32_t GlBlendFactor(uint32_t blend, bool source);
[[nodiscard]] uint32_t GlCompare(uint32_t function);
[[nodiscard]] uint32_t GlWrap(uint32_t address);
[[nodiscard]] uint32_t GlMagFilter(uint32_t magnification);
// Single-level textures take no mip filter: OpenGL would treat them as incomplete.
[[nodiscard]] uint32_t GlMinFilter(uint32_t minification, uint32_t mip, bool hasMipLevels);

// Both cull by the winding as it looks on the screen, which is the same
// picture in either; Direct3D names the winding it removes, OpenGL the face
// (front: counter-clockwise). So Direct3D's clockwise culling removes OpenGL's
// back faces, and its counter-clockwise culling the front ones.
enum class GlCull { None, Front, Back };
[[nodiscard]] GlCull GlCullFace(uint32_t mode);

// One half (colour or alpha) of a texture stage as OpenGL's combiner.
struct GlCombine {
    uint32_t mode = 0;
    uint32_t sources[3]{};
    uint32_t operands[3]{};
    float scale = 1.0f;
};
// arg1, arg2: D3DTA values with modifiers; alpha: the alpha half.
[[nodiscard]] GlCombine GlStageCombine(uint32_t operation, uint32_t arg1, uint32_t arg2, bool alpha);

} // namespace platform::sdl
