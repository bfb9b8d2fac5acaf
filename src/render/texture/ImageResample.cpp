#include "render/texture/Image.h"
#include <algorithm>
#include <array>

// Resampling reads every source pixel through clamped coordinates: a
// neighbour past the last row or column is the edge pixel itself, so no mode
// reads outside the source whatever size it is asked for.

namespace {

struct Source {
    const uint8_t* data;
    uint32_t width;
    uint32_t height;
    uint32_t bytes; // per pixel

    [[nodiscard]] uint32_t At(int64_t x, int64_t y, uint32_t channel) const {
        const auto cx = static_cast<std::size_t>(std::clamp<int64_t>(x, 0, int64_t{width} - 1));
        const auto cy = static_cast<std::size_t>(std::clamp<int64_t>(y, 0, int64_t{height} - 1));
        return data[(cy * width + cx) * bytes + channel];
    }
};

// Source position of target index i in fixed point (one = 1 << fractionBits):
// (source - 1) x i / (target - 1). A target of one pixel reads position 0.
uint64_t Position(uint32_t i, uint32_t target, uint32_t source, uint32_t fractionBits) {
    if (target < 2) return 0;
    return (static_cast<uint64_t>(source - 1) * i << fractionBits) / (target - 1);
}

// As Position, for the filters: on the last target row the position steps one
// fraction back, so that row still blends with the row below it.
uint64_t FilterRow(uint32_t j, uint32_t target, uint32_t source, uint32_t fractionBits) {
    uint64_t position = Position(j, target, source, fractionBits);
    if (j + 1 == target && position > 0) --position;
    return position;
}

// Cubic convolution weights with parameter -1 for the taps at -1, 0, 1 and 2
// around a position whose fraction is t / 128, in fixed point of 21 bits
// (t^3 has exactly 21 fraction bits). They add up to 1 << 21.
std::array<int64_t, 4> CubicWeights(int64_t t) {
    const int64_t t2 = t * t * 128; // t^2, 21 fraction bits
    const int64_t t3 = t * t * t;   // t^3
    const int64_t t1 = t * 16384;   // t
    constexpr int64_t kOne = int64_t{1} << 21;
    return {-t1 + 2 * t2 - t3, t3 - 2 * t2 + kOne, t1 + t2 - t3, t3 - t2};
}

void Nearest(const Source& s, Image& out) {
    for (uint32_t j = 0; j < out.GetHeight(); ++j) {
        uint8_t* row = out.GetRow(j);
        const auto y = static_cast<int64_t>(Position(j, out.GetHeight(), s.height, 0));
        for (uint32_t i = 0; i < out.GetWidth(); ++i) {
            const auto x = static_cast<int64_t>(Position(i, out.GetWidth(), s.width, 0));
            for (uint32_t c = 0; c < s.bytes; ++c)
                *row++ = static_cast<uint8_t>(s.At(x, y, c));
        }
    }
}

void Bilinear(const Source& s, Image& out) {
    for (uint32_t j = 0; j < out.GetHeight(); ++j) {
        uint8_t* row = out.GetRow(j);
        const uint64_t fy = FilterRow(j, out.GetHeight(), s.height, 8);
        const auto y = static_cast<int64_t>(fy >> 8);
        const auto ty = static_cast<uint32_t>(fy & 255);
        for (uint32_t i = 0; i < out.GetWidth(); ++i) {
            const uint64_t fx = Position(i, out.GetWidth(), s.width, 8);
            const auto x = static_cast<int64_t>(fx >> 8);
            const auto tx = static_cast<uint32_t>(fx & 255);
            for (uint32_t c = 0; c < s.bytes; ++c) {
                const uint32_t right = s.At(x + 1, y + 1, c) * ty + s.At(x + 1, y, c) * (256 - ty);
                const uint32_t left = s.At(x, y + 1, c) * ty + s.At(x, y, c) * (256 - ty);
                *row++ = static_cast<uint8_t>((right * tx + left * (256 - tx)) / 65536);
            }
        }
    }
}

void Bicubic(const Source& s, Image& out) {
    for (uint32_t j = 0; j < out.GetHeight(); ++j) {
        uint8_t* row = out.GetRow(j);
        const uint64_t fy = FilterRow(j, out.GetHeight(), s.height, 7);
        const auto y = static_cast<int64_t>(fy >> 7);
        const auto wy = CubicWeights(static_cast<int64_t>(fy & 127));
        for (uint32_t i = 0; i < out.GetWidth(); ++i) {
            const uint64_t fx = Position(i, out.GetWidth(), s.width, 7);
            const auto x = static_cast<int64_t>(fx >> 7);
            const auto wx = CubicWeights(static_cast<int64_t>(fx & 127));
            for (uint32_t c = 0; c < s.bytes; ++c) {
                int64_t sum = 0; // 21 fraction bits
                for (int64_t m = 0; m < 4; ++m) {
                    int64_t line = 0; // 21 fraction bits
                    for (int64_t n = 0; n < 4; ++n)
                        line += wx[static_cast<std::size_t>(n)] * s.At(x - 1 + n, y - 1 + m, c);
                    sum += (wy[static_cast<std::size_t>(m)] * line) >> 21;
                }
                const int64_t value = (sum + (int64_t{1} << 20)) >> 21;
                *row++ = static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255));
            }
        }
    }
}

void Box2x2(const Source& s, Image& out) {
    // A source of one column or one row has no neighbour on that side: the
    // pixel stands in for it, so a 4 x 1 source averages horizontal pairs.
    const int64_t dx = s.width < 2 ? 0 : 1;
    const int64_t dy = s.height < 2 ? 0 : 1;
    for (uint32_t j = 0; j < out.GetHeight(); ++j) {
        uint8_t* row = out.GetRow(j);
        const int64_t y = int64_t{2} * j;
        for (uint32_t i = 0; i < out.GetWidth(); ++i) {
            const int64_t x = int64_t{2} * i;
            for (uint32_t c = 0; c < s.bytes; ++c) {
                const uint32_t sum =
                    s.At(x, y, c) + s.At(x + dx, y, c) + s.At(x, y + dy, c) + s.At(x + dx, y + dy, c);
                *row++ = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
}

} // namespace

void Image::Resample(uint32_t width, uint32_t height, ResampleMode mode, Image& target) const {
    if (IsEmpty()) return;
    if (width == m_width && height == m_height) {
        if (&target != this) target = *this;
        return;
    }
    Image out;
    out.SetSize(width, height, m_bitsPerPixel);
    if (!out.IsEmpty()) {
        const Source source{GetData(), m_width, m_height, GetBytesPerPixel()};
        switch (mode) {
        case ResampleMode::Nearest:
            Nearest(source, out);
            break;
        case ResampleMode::Bilinear:
            Bilinear(source, out);
            break;
        case ResampleMode::Bicubic:
            Bicubic(source, out);
            break;
        case ResampleMode::Box2x2:
            Box2x2(source, out);
            break;
        }
    }
    // Written last: the target may be this image.
    target = std::move(out);
}

void Image::ResampleInPlace(uint32_t width, uint32_t height, ResampleMode mode) {
    Resample(width, height, mode, *this);
}
