/*
 * Converts between raw pixel values and 8-bit RGBA through the channel masks of a pixel format.
 * Bytes are gathered into one 32-bit value that the masks then split; writing runs the other way.
 */
#include "platform/GpuPixels.h"
#include <bit>

namespace platform::gpu {
namespace {

// The channel of value under mask, widened to 8 bits.
uint8_t Extract(uint32_t value, uint32_t mask) {
    // An absent channel leaves early: its shift would be 32 and its maximum, the divisor below,
    // has no meaning.
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t maximum = mask >> shift;
    const uint32_t channel = (value & mask) >> shift;
    // Adding half the maximum rounds to nearest: 16 of 31 gives (4080 + 15) / 31 = 132, and Insert
    // turns 132 back into 16.
    return static_cast<uint8_t>((channel * 255u + maximum / 2) / maximum);
}

uint32_t Insert(uint8_t channel, uint32_t mask) {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const uint32_t maximum = mask >> shift;
    return ((channel * maximum + 127u) / 255u << shift) & mask;
}

} // namespace

uint32_t ReadPixelValue(const uint8_t* pixel, uint32_t bytesPerPixel) {
    uint32_t value = 0;
    // The limit of 4 keeps the shift below 32.
    for (uint32_t i = 0; i < bytesPerPixel && i < 4; ++i)
        value |= static_cast<uint32_t>(pixel[i]) << (8 * i);
    return value;
}

void WritePixelValue(uint8_t* pixel, uint32_t bytesPerPixel, uint32_t value) {
    for (uint32_t i = 0; i < bytesPerPixel && i < 4; ++i)
        pixel[i] = static_cast<uint8_t>(value >> (8 * i));
}

Rgba8 UnpackRgba(const PixelFormat& format, uint32_t value) {
    const uint8_t alpha = format.alphaBitMask != 0 ? Extract(value, format.alphaBitMask) : uint8_t{255};
    return {Extract(value, format.rBitMask), Extract(value, format.gBitMask), Extract(value, format.bBitMask),
            alpha};
}

uint32_t PackRgba(const PixelFormat& format, const Rgba8& rgba) {
    return Insert(rgba[0], format.rBitMask) | Insert(rgba[1], format.gBitMask) |
           Insert(rgba[2], format.bBitMask) | Insert(rgba[3], format.alphaBitMask);
}

} // namespace platform::gpu
