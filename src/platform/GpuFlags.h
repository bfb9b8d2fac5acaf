/*
 * Names the bits that go into DirectDraw 7 calls and descriptions, with one namespace per field or
 * parameter. Each value is a single bit, so flags of one group are joined with | and tested with
 * &. The numbers repeat across groups: 0x1 is Caps in ddsd but FullScreen in ddscl. They are plain
 * uint32_t constants, so the compiler does not notice a flag taken from the wrong group.
 */
#pragma once
#include <cstdint>

// DirectDraw 7 flags, with DirectDraw's numbers.
namespace platform::gpu {

namespace ddenum {
constexpr uint32_t AttachedSecondaryDevices = 0x1;
constexpr uint32_t DetachedSecondaryDevices = 0x2;
constexpr uint32_t NonDisplayDevices = 0x4;
} // namespace ddenum

// Cooperative levels.
namespace ddscl {
constexpr uint32_t FullScreen = 0x1;
constexpr uint32_t AllowReboot = 0x2;
constexpr uint32_t Normal = 0x8;
constexpr uint32_t Exclusive = 0x10;
constexpr uint32_t FpuPreserve = 0x800;
} // namespace ddscl

// Which members of a SurfaceDesc are valid.
namespace ddsd {
constexpr uint32_t Caps = 0x1;
constexpr uint32_t Height = 0x2;
constexpr uint32_t Width = 0x4;
// GpuSurface::Lock adds this bit and LpSurface to the description it hands out, because it fills
// in the pixel address there.
constexpr uint32_t Pitch = 0x8;
constexpr uint32_t BackBufferCount = 0x20;
constexpr uint32_t LpSurface = 0x800;
constexpr uint32_t PixelFormat = 0x1000;
constexpr uint32_t MipMapCount = 0x20000;
constexpr uint32_t RefreshRate = 0x40000;
constexpr uint32_t TextureStage = 0x100000;
} // namespace ddsd

namespace ddscaps {
constexpr uint32_t BackBuffer = 0x4;
constexpr uint32_t Complex = 0x8;
constexpr uint32_t Flip = 0x10;
constexpr uint32_t FrontBuffer = 0x20;
constexpr uint32_t OffscreenPlain = 0x40;
constexpr uint32_t PrimarySurface = 0x200;
constexpr uint32_t SystemMemory = 0x800;
constexpr uint32_t Texture = 0x1000;
constexpr uint32_t ThreeDDevice = 0x2000;
constexpr uint32_t VideoMemory = 0x4000;
// Not interchangeable with ddpf::ZBuffer (0x400): this one describes the surface, that one its
// pixel format.
constexpr uint32_t ZBuffer = 0x20000;
constexpr uint32_t MipMap = 0x400000;
} // namespace ddscaps

namespace ddscaps2 {
constexpr uint32_t TextureManage = 0x10;
} // namespace ddscaps2

namespace ddpf {
constexpr uint32_t AlphaPixels = 0x1;
constexpr uint32_t FourCC = 0x4;
constexpr uint32_t Rgb = 0x40;
constexpr uint32_t ZBuffer = 0x400;
constexpr uint32_t StencilBuffer = 0x4000;
constexpr uint32_t Luminance = 0x20000;
constexpr uint32_t BumpLuminance = 0x40000;
constexpr uint32_t BumpDuDv = 0x80000;
} // namespace ddpf

namespace ddcaps2 {
constexpr uint32_t CanRenderWindowed = 0x80000;
} // namespace ddcaps2

// Bit depths in device descriptions.
namespace ddbd {
// The bits run against the depth, from 0x800 for 8 bits down to 0x100 for 32, so comparing them
// does not compare depths.
constexpr uint32_t Bits8 = 0x800;
constexpr uint32_t Bits16 = 0x400;
constexpr uint32_t Bits24 = 0x200;
constexpr uint32_t Bits32 = 0x100;
} // namespace ddbd

namespace ddflip {
constexpr uint32_t Wait = 0x1;
constexpr uint32_t NoVsync = 0x8;
} // namespace ddflip

namespace ddblt {
constexpr uint32_t Wait = 0x1000000;
} // namespace ddblt

namespace ddwaitvb {
constexpr uint32_t BlockBegin = 0x1;
} // namespace ddwaitvb

namespace ddlock {
constexpr uint32_t Wait = 0x1;
} // namespace ddlock

} // namespace platform::gpu
