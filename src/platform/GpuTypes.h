#pragma once
#include <array>
#include <cstdint>

// The records the GPU interface passes, in the shape of their DirectDraw 7 and
// Direct3D 7 counterparts (only the members this program reads or writes).
namespace platform::gpu {

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    friend bool operator==(const Guid&, const Guid&) = default;
};

// The kinds of Direct3D device a driver offers, each named by its GUID.
inline constexpr Guid kRgbDevice{0x2A7E0001, 0x0001, 0x0001, {0x52, 0x47, 0x42, 0, 0, 0, 0, 1}};
inline constexpr Guid kRefDevice{0x2A7E0002, 0x0001, 0x0001, {0x52, 0x45, 0x46, 0, 0, 0, 0, 2}};
inline constexpr Guid kHalDevice{0x2A7E0003, 0x0001, 0x0001, {0x48, 0x41, 0x4C, 0, 0, 0, 0, 3}};
inline constexpr Guid kTnLHalDevice{0x2A7E0004, 0x0001, 0x0001, {0x54, 0x4E, 0x4C, 0, 0, 0, 0, 4}};

// DDPIXELFORMAT. A depth format keeps its depth in zBufferBitDepth.
struct PixelFormat {
    uint32_t flags = 0; // ddpf
    uint32_t fourCC = 0;
    uint32_t rgbBitCount = 0;
    uint32_t zBufferBitDepth = 0;
    uint32_t rBitMask = 0;
    uint32_t gBitMask = 0;
    uint32_t bBitMask = 0;
    uint32_t alphaBitMask = 0;

    friend bool operator==(const PixelFormat&, const PixelFormat&) = default;
};

// DDSURFACEDESC2.
struct SurfaceDesc {
    uint32_t flags = 0; // ddsd: which members are valid
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t pitch = 0; // bytes per row, valid while locked
    uint32_t backBufferCount = 0;
    uint32_t mipMapCount = 0;
    uint32_t refreshRate = 0;
    void* surface = nullptr; // the first byte, valid while locked
    PixelFormat pixelFormat;
    uint32_t caps = 0;  // ddscaps
    uint32_t caps2 = 0; // ddscaps2
    uint32_t textureStage = 0;
};

// DDCAPS.
struct DriverCaps {
    uint32_t caps = 0;
    uint32_t caps2 = 0; // ddcaps2
    uint32_t videoMemoryTotal = 0;
};

// D3DPRIMCAPS.
struct PrimitiveCaps {
    uint32_t rasterCaps = 0; // rastercaps
    uint32_t textureFilterCaps = 0;
};

// D3DDEVICEDESC7.
struct DeviceDesc {
    uint32_t devCaps = 0; // devcaps
    PrimitiveCaps triCaps;
    uint32_t deviceRenderBitDepth = 0;  // ddbd
    uint32_t deviceZBufferBitDepth = 0; // ddbd
    uint32_t maxTextureWidth = 0;
    uint32_t maxTextureHeight = 0;
    uint32_t maxAnisotropy = 0;
    uint16_t maxTextureBlendStages = 0;
    uint16_t maxSimultaneousTextures = 0;
    Guid deviceGuid;
};

// D3DVIEWPORT7: x and y from the top left of the render target.
struct Viewport {
    uint32_t x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;

    friend bool operator==(const Viewport&, const Viewport&) = default;
};

// D3DCOLORVALUE.
struct ColorValue {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    friend bool operator==(const ColorValue&, const ColorValue&) = default;
};

// D3DMATERIAL7.
struct Material {
    ColorValue diffuse, ambient, specular, emissive;
    float power = 0.0f;

    friend bool operator==(const Material&, const Material&) = default;
};

// D3DMATRIX: row-major, points are row vectors, the translation in m[12..14].
struct Matrix {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

// The one vertex layout (flexible format 0x152): position, normal, diffuse
// colour 0xAARRGGBB, one pair of texture coordinates; 36 bytes.
struct Vertex {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 0;
    uint32_t diffuse = 0;
    float u = 0, v = 0;
};
static_assert(sizeof(Vertex) == 36);

} // namespace platform::gpu
