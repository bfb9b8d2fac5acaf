/*
 * Holds uncompressed pixels and does the basic work on them: sizing, flipping, filling, changing
 * depth and merging an opacity image into alpha. Rows are packed without padding, and colour bytes
 * run red, green, blue, alpha. The pixel operations take an optional target; null means that the
 * image changes itself. FlipVertical, ConvertTo and MergeOpacity build their result in a separate
 * image and move it into place last, so reading and writing never overlap. An empty image makes
 * the pixel operations return with the target untouched.
 */
#include "render/texture/Image.h"
#include "render/texture/ImageCodecRegistry.h"
#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Colour component 0..1 to a byte, truncated toward zero; out-of-range
// components are clamped first (the conversion of an out-of-range float is
// undefined).
uint8_t ToByte(float component) {
    // For example, 0.5 scales to 127.5 and becomes 127.
    const float scaled = std::clamp(component, 0.0f, 1.0f) * 255.0f;
    return static_cast<uint8_t>(scaled);
}

// The grey of a colour, 0.222 red + 0.707 green + 0.071 blue. The weights add
// up to 1, but not exactly in binary: the small bias keeps white at 255
// instead of 254 after the truncation.
uint8_t GreyOf(const Color& colour) {
    const double r = std::clamp(static_cast<double>(colour.r), 0.0, 1.0);
    const double g = std::clamp(static_cast<double>(colour.g), 0.0, 1.0);
    const double b = std::clamp(static_cast<double>(colour.b), 0.0, 1.0);
    const double grey = (0.222 * r + 0.707 * g + 0.071 * b) * 255.0 + 1e-6;
    return static_cast<uint8_t>(std::min(grey, 255.0));
}

// The same weights on bytes, exact in integers.
uint8_t GreyOf(uint8_t r, uint8_t g, uint8_t b) {
    // The sum is at most 255000, well inside 32 bits. The colour (200, 100, 50) gives 118650 /
    // 1000, truncated to 118.
    return static_cast<uint8_t>((222u * r + 707u * g + 71u * b) / 1000u);
}

} // namespace

Image::Image(cStream& stream) {
    (void)ImageCodecRegistry::Instance()->Load(*this, stream);
}

std::size_t Image::RowBytes() const {
    return static_cast<std::size_t>(m_width) * GetBytesPerPixel();
}

uint8_t* Image::GetRow(uint32_t row) {
    assert(row < m_height);
    return m_pixels.data() + RowBytes() * row;
}

const uint8_t* Image::GetRow(uint32_t row) const {
    assert(row < m_height);
    return m_pixels.data() + RowBytes() * row;
}

void Image::SetSize(uint32_t width, uint32_t height, uint32_t bitsPerPixel) {
    m_width = width;
    m_height = height;
    m_bitsPerPixel = bitsPerPixel;
    // 64-bit: a 65535 x 65535 x 32 header would overflow 32 bits.
    const std::size_t bytes = static_cast<std::size_t>(width) * height * bitsPerPixel / 8;
    if (bytes == 0) {
        m_pixels.clear();
        m_pixels.shrink_to_fit();
    } else {
        // resize keeps the bytes already there and zeroes only added ones, so a new size neither
        // clears nor rearranges old pixels.
        m_pixels.resize(bytes, 0);
    }
}

void Image::FlipVertical(Image* target) {
    if (IsEmpty()) return;
    Image flipped;
    flipped.SetSize(m_width, m_height, m_bitsPerPixel);
    const std::size_t rowBytes = RowBytes();
    // In an image of 4 rows, row 0 goes to row 3 and row 1 to row 2.
    for (uint32_t row = 0; row < m_height; ++row)
        std::memcpy(flipped.GetRow(m_height - 1 - row), GetRow(row), rowBytes);
    *(target != nullptr ? target : this) = std::move(flipped);
}

void Image::Fill(const Color& colour, Image* target) {
    if (IsEmpty()) return;
    Image& out = target != nullptr ? *target : *this;
    // The target takes this image's size and depth, because the writes below are measured by them.
    if (&out != this) out.SetSize(m_width, m_height, m_bitsPerPixel);
    const std::size_t pixels = static_cast<std::size_t>(m_width) * m_height;
    uint8_t* data = out.GetData();
    switch (m_bitsPerPixel) {
    case 8:
        // One byte per pixel, so the pixel count is also the byte count.
        std::memset(data, GreyOf(colour), pixels);
        break;
    case 24:
    case 32: {
        const uint8_t value[4] = {ToByte(colour.r), ToByte(colour.g), ToByte(colour.b), ToByte(colour.a)};
        const uint32_t bytes = m_bitsPerPixel / 8;
        // At 24 bits only the first three bytes of value are copied, so the colour's alpha is left
        // out.
        for (std::size_t i = 0; i < pixels; ++i)
            std::memcpy(data + i * bytes, value, bytes);
        break;
    }
    default:
        break;
    }
}

void Image::ConvertTo(uint32_t bitsPerPixel, Image* target) {
    if (IsEmpty()) return;
    if (bitsPerPixel == m_bitsPerPixel) {
        if (target != nullptr && target != this) *target = *this;
        return;
    }
    // The source pointer runs through this image's own pixels, so even an in-place conversion
    // needs a second buffer until the last pixel is read.
    Image converted;
    converted.SetSize(m_width, m_height, bitsPerPixel);
    const std::size_t pixels = static_cast<std::size_t>(m_width) * m_height;
    const uint8_t* in = GetData();
    uint8_t* out = converted.GetData();
    const uint32_t from = m_bitsPerPixel;
    if (from == 24 && bitsPerPixel == 32) {
        for (std::size_t i = 0; i < pixels; ++i, in += 3, out += 4) {
            std::memcpy(out, in, 3);
            out[3] = 255;
        }
    } else if (from == 32 && bitsPerPixel == 24) {
        for (std::size_t i = 0; i < pixels; ++i, in += 4, out += 3) {
            std::memcpy(out, in, 3);
        }
    } else if (from == 24 && bitsPerPixel == 8) {
        for (std::size_t i = 0; i < pixels; ++i, in += 3)
            out[i] = GreyOf(in[0], in[1], in[2]);
    } else if (from == 32 && bitsPerPixel == 8) {
        // A 32-bit source yields its alpha, not the grey that a 24-bit one gives; its colours are
        // not used.
        for (std::size_t i = 0; i < pixels; ++i, in += 4)
            out[i] = in[3];
    } else if (from == 8 && (bitsPerPixel == 24 || bitsPerPixel == 32)) {
        const uint32_t bytes = bitsPerPixel / 8;
        for (std::size_t i = 0; i < pixels; ++i, out += bytes) {
            out[0] = out[1] = out[2] = in[i];
            if (bytes == 4) out[3] = 255;
        }
    }
    *(target != nullptr ? target : this) = std::move(converted);
}

void Image::MergeOpacity(const Image& opacity, Image* target) {
    if (IsEmpty() || opacity.IsEmpty()) return;
    // Offset, within an opacity pixel, of the byte taken as alpha: the last one at each accepted
    // depth.
    uint32_t alphaByte = 0;
    switch (opacity.m_bitsPerPixel) {
    case 8:
        alphaByte = 0;
        break;
    case 24:
        alphaByte = 2;
        break;
    case 32:
        alphaByte = 3;
        break;
    default:
        return;
    }
    // Taken before anything is written: opacity may be the target itself.
    Image alpha = opacity;
    // Only the copy is resampled, so the caller's opacity image keeps its size.
    if (alpha.m_width != m_width || alpha.m_height != m_height)
        alpha.ResampleInPlace(m_width, m_height, ResampleMode::Bilinear);

    Image merged;
    // Supplies the colours at four bytes per pixel; the alpha it brings along is overwritten for
    // every pixel below.
    ConvertTo(32, &merged);
    const std::size_t pixels = static_cast<std::size_t>(m_width) * m_height;
    const uint32_t alphaStride = alpha.GetBytesPerPixel();
    uint8_t* out = merged.GetData();
    const uint8_t* in = alpha.GetData();
    // With a 24-bit opacity image, pixel 2 fills byte 2 * 4 + 3 = 11 from byte 2 * 3 + 2 = 8.
    for (std::size_t i = 0; i < pixels; ++i)
        out[i * 4 + 3] = in[i * alphaStride + alphaByte];
    *(target != nullptr ? target : this) = std::move(merged);
}
