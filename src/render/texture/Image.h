#pragma once
#include "core/Color.h"
#include <cstddef>
#include <cstdint>
#include <vector>

class cStream;

// A picture in main memory: width x height pixels of 8, 24 or 32 bits, rows
// packed without padding. Row 0 is the bottom of the picture. Channels are
// red, green, blue (then alpha); an 8-bit pixel is one intensity, grey or
// opacity.
//
// Operations that take a target write into it, or into the image itself when
// the target is null. Every operation does nothing on an empty image and then
// leaves the target untouched. A target may be the image itself.
class Image {
public:
    // How Resample finds a target pixel's value.
    enum class ResampleMode : uint32_t {
        Nearest = 0,
        Bilinear = 1, // 8-bit fractions
        Bicubic = 2,  // cubic convolution, parameter -1, 7-bit fractions
        Box2x2 = 3,   // one target pixel per 2 x 2 source block: the mip-map filter
    };

    Image() = default;
    // Decoded by the first codec of ImageCodecRegistry that takes the stream;
    // empty when none does.
    explicit Image(cStream& stream);
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;
    Image(Image&&) noexcept = default;
    Image& operator=(Image&&) noexcept = default;
    virtual ~Image() = default;

    [[nodiscard]] uint32_t GetWidth() const { return m_width; }
    [[nodiscard]] uint32_t GetHeight() const { return m_height; }
    [[nodiscard]] uint32_t GetBitsPerPixel() const { return m_bitsPerPixel; }
    [[nodiscard]] uint32_t GetBytesPerPixel() const { return m_bitsPerPixel / 8; }
    [[nodiscard]] bool IsEmpty() const { return m_pixels.empty(); }
    [[nodiscard]] const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    [[nodiscard]] uint8_t* GetData() { return m_pixels.data(); }
    [[nodiscard]] const uint8_t* GetData() const { return m_pixels.data(); }
    // Start of a row; row must be below the height.
    [[nodiscard]] uint8_t* GetRow(uint32_t row);
    [[nodiscard]] const uint8_t* GetRow(uint32_t row) const;

    // Stores the three values and makes the bytes width x height x bits / 8
    // long: added bytes are 0, kept bytes keep their values. A product of 0
    // empties the image.
    void SetSize(uint32_t width, uint32_t height, uint32_t bitsPerPixel);

    // The rows in reverse order.
    void FlipVertical(Image* target = nullptr);
    // A copy resized to width x height in the given mode; a copy as it is
    // when the size is already the image's. All arithmetic is integer, per byte.
    void Resample(uint32_t width, uint32_t height, ResampleMode mode, Image& target) const;
    void ResampleInPlace(uint32_t width, uint32_t height, ResampleMode mode);
    // Every pixel set to the colour (components 0..1, times 255, truncated);
    // an 8-bit image takes the colour's grey. The target takes this image's
    // size and depth first.
    void Fill(const Color& colour, Image* target = nullptr);
    // Converted to 8, 24 or 32 bits: 24 <-> 32 adds an opaque alpha or drops
    // it, 24 -> 8 is the grey, 32 -> 8 the alpha, 8 -> 24 or 32 repeats the
    // intensity in red, green and blue (opaque). Any other pair gives the new
    // size and depth with zero bytes.
    void ConvertTo(uint32_t bitsPerPixel, Image* target = nullptr);
    // A 32-bit copy whose alpha comes from the opacity image: its byte at 8
    // bits, its blue at 24, its alpha at 32. An opacity image of another size
    // is first resampled (bilinear) to this one's. Nothing happens when the
    // opacity image is empty or of another depth.
    void MergeOpacity(const Image& opacity, Image* target = nullptr);

private:
    [[nodiscard]] std::size_t RowBytes() const;

    uint32_t m_width = 0;
    uint32_t m_height = 0;
    uint32_t m_bitsPerPixel = 0;
    std::vector<uint8_t> m_pixels;
};
