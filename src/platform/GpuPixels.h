#pragma once
#include "platform/GpuTypes.h"
#include <array>
#include <cstdint>

// Pixels of a surface in its own format: a little-endian value of 2, 3 or 4
// bytes whose channels the format's masks pick out.
namespace platform::gpu {

using Rgba8 = std::array<uint8_t, 4>; // red, green, blue, alpha

[[nodiscard]] uint32_t ReadPixelValue(const uint8_t* pixel, uint32_t bytesPerPixel);
void WritePixelValue(uint8_t* pixel, uint32_t bytesPerPixel, uint32_t value);
// A format without an alpha mask reads as opaque.
[[nodiscard]] Rgba8 UnpackRgba(const PixelFormat& format, uint32_t value);
[[nodiscard]] uint32_t PackRgba(const PixelFormat& format, const Rgba8& rgba);

} // namespace platform::gpu
