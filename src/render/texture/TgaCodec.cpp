/*
 * Reads TGA data into an Image and writes an Image as TGA. Load checks the header, skips the
 * identification field and colour map, collects the pixels in file order, unpacking run-length
 * packets when the type bit asks for it, and then converts them row by row into the Image's
 * channel order. The caller's image is assigned only at the very end, so a refused file leaves it
 * as it was. Save builds the whole file in memory and writes it in one call. What Save writes,
 * Load reads back with the same pixels in the same rows.
 */
#include "render/texture/TgaCodec.h"
#include "core/cLog.h"
#include "core/cStream.h"
#include "render/texture/Image.h"
#include <cstring>
#include <vector>

namespace {

constexpr uint32_t kHeaderSize = 18;
constexpr uint8_t kRunLength = 0x08; // image type bit
constexpr uint8_t kTopLeft = 0x20;   // descriptor bit
constexpr uint8_t kRepeatPacket = 0x80;

// TGA numbers are little-endian: the bytes 0x2C 0x01 give 300.
uint32_t U16At(const uint8_t* bytes) {
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8;
}

// Decodes run-length packets until size bytes are made. A packet that runs
// past the image is cut at its end. False when the packets end first.
bool DecodeRunLength(const std::vector<uint8_t>& in, std::size_t pixelBytes, std::vector<uint8_t>& out) {
    // The caller sizes out beforehand to a whole number of pixels, and that size is the stopping
    // mark; input left over after it is ignored.
    std::size_t read = 0;
    std::size_t made = 0;
    const std::size_t size = out.size();
    while (made < size) {
        if (read >= in.size()) return false;
        const uint8_t packet = in[read++];
        // The low seven bits hold the pixel count less one: packet 0x82 with 3-byte pixels gives
        // (2 + 1) * 3 = 9 bytes. The limit of size - made keeps both copies below inside out.
        const std::size_t bytes =
            std::min((static_cast<std::size_t>(packet & 0x7F) + 1) * pixelBytes, size - made);
        if ((packet & kRepeatPacket) != 0) {
            if (in.size() - read < pixelBytes) return false;
            for (std::size_t at = 0; at < bytes; at += pixelBytes)
                std::memcpy(out.data() + made + at, in.data() + read, pixelBytes);
            read += pixelBytes;
        } else {
            // Only the bytes still wanted must be present, so a literal packet cut at the image's
            // end may lack its surplus.
            if (in.size() - read < bytes) return false;
            std::memcpy(out.data() + made, in.data() + read, bytes);
            read += bytes;
        }
        made += bytes;
    }
    return true;
}

// The most bytes that run-length data of that size can make: every packet
// takes at least its byte and one pixel and makes at most 128 pixels. Keeps a
// small damaged file from claiming gigabytes.
std::size_t MostRunLengthOutput(std::size_t dataSize, std::size_t pixelBytes) {
    // The + 1 makes up for the division rounding down: 10 bytes with 3-byte pixels give (10 / 4 +
    // 1) * 128 * 3 = 1152 bytes. Literal packets make less from each input byte, so the bound
    // holds for them too.
    return (dataSize / (1 + pixelBytes) + 1) * 128 * pixelBytes;
}

// The file's pixels, in file order, into the image's layout.
void ConvertPixels(const uint8_t* in, uint32_t depth, uint8_t* out, std::size_t count) {
    switch (depth) {
    case 8:
        std::memcpy(out, in, count);
        break;
    case 16:
        // Five bits per channel, red highest, each multiplied by 8, so 31 becomes 248; the top bit
        // alone decides alpha. 0xFC00 gives 248, 0, 0, 255.
        for (std::size_t i = 0; i < count; ++i, in += 2, out += 4) {
            const uint32_t p = U16At(in);
            out[0] = static_cast<uint8_t>(((p >> 10) & 31) * 8);
            out[1] = static_cast<uint8_t>(((p >> 5) & 31) * 8);
            out[2] = static_cast<uint8_t>((p & 31) * 8);
            out[3] = (p & 0x8000) != 0 ? 255 : 0;
        }
        break;
    case 24:
        for (std::size_t i = 0; i < count; ++i, in += 3, out += 3) {
            // The file stores blue first, the image red first.
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
        break;
    case 32:
        for (std::size_t i = 0; i < count; ++i, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
        break;
    default:
        break;
    }
}

} // namespace

bool TgaCodec::Load(Image& image, cStream& stream) const {
    uint8_t header[kHeaderSize];
    if (stream.Read(header, kHeaderSize) != kHeaderSize) {
        LOG_ERROR("TGA image: the header is shorter than %u bytes", kHeaderSize);
        return false;
    }
    const uint32_t idLength = header[0];
    const uint8_t imageType = header[2];
    const uint32_t mapLength = U16At(header + 5);
    const uint32_t mapEntryBits = header[7];
    const uint32_t width = U16At(header + 12);
    const uint32_t height = U16At(header + 14);
    const uint32_t depth = header[16];
    const uint8_t descriptor = header[17];

    if (depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        LOG_ERROR("TGA image: pixel depth %u is not supported", depth);
        return false;
    }
    if (width == 0 || height == 0) {
        LOG_ERROR("TGA image: the header gives no pixels (%u x %u)", width, height);
        return false;
    }
    // A colour map entry of 15 bits takes 2 bytes, like one of 16.
    const uint32_t skip = idLength + mapLength * ((mapEntryBits + 7) / 8);
    const uint32_t remaining = stream.GetRemaining();
    if (skip > remaining) {
        LOG_ERROR("TGA image: the identification field and colour map (%u bytes) pass the end of the data",
                  skip);
        return false;
    }
    // The largest possible skip, 255 + 65535 * 32, is about two million, so neither the product
    // above nor the signed cast here overflows.
    stream.Seek(static_cast<int32_t>(skip), cStream::SeekCurrent);
    const std::size_t dataSize = remaining - skip;

    const std::size_t pixelBytes = depth / 8;
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::vector<uint8_t> filePixels;
    if ((imageType & kRunLength) != 0) {
        // Tested before filePixels is sized, since width and height come straight from the header
        // and may claim far more than the data can make.
        if (pixels * pixelBytes > MostRunLengthOutput(dataSize, pixelBytes)) {
            LOG_ERROR("TGA image: %zu bytes of run-length data cannot make %u x %u pixels", dataSize, width,
                      height);
            return false;
        }
        std::vector<uint8_t> packed(dataSize);
        if (stream.Read(packed.data(), static_cast<uint32_t>(dataSize)) != dataSize) {
            LOG_ERROR("TGA image: the run-length data cannot be read");
            return false;
        }
        filePixels.resize(pixels * pixelBytes);
        if (!DecodeRunLength(packed, pixelBytes, filePixels)) {
            LOG_ERROR("TGA image: the run-length data end before the %u x %u pixels are complete", width,
                      height);
            return false;
        }
    } else {
        if (dataSize < pixels * pixelBytes) {
            LOG_ERROR("TGA image: the pixel data end after %zu of %zu bytes", dataSize, pixels * pixelBytes);
            return false;
        }
        filePixels.resize(pixels * pixelBytes);
        if (stream.Read(filePixels.data(), static_cast<uint32_t>(filePixels.size())) != filePixels.size()) {
            LOG_ERROR("TGA image: the pixel data cannot be read");
            return false;
        }
    }

    Image decoded;
    // A 16-bit pixel widens to four bytes here, so input rows below are stepped by the file's
    // pixelBytes while output rows are found through GetRow.
    decoded.SetSize(width, height, depth == 16 ? 32 : depth);
    // Row 0 of the image is the bottom of the picture: a bottom-left file
    // stores it first, a top-left file last.
    const bool topLeft = (descriptor & kTopLeft) != 0;
    // In a top-left file of height 4, file row 0 goes to image row 3 and file row 3 to image row
    // 0.
    for (uint32_t row = 0; row < height; ++row) {
        const uint32_t target = topLeft ? height - 1 - row : row;
        ConvertPixels(filePixels.data() + static_cast<std::size_t>(row) * width * pixelBytes, depth,
                      decoded.GetRow(target), width);
    }
    image = std::move(decoded);
    return true;
}

bool TgaCodec::Save(const Image& image, cStream& stream) const {
    if (image.IsEmpty()) return false;
    const uint32_t depth = image.GetBitsPerPixel();
    if (depth != 8 && depth != 24 && depth != 32) {
        LOG_ERROR("TGA image: a %u-bit image cannot be written", depth);
        return false;
    }
    const uint32_t width = image.GetWidth();
    const uint32_t height = image.GetHeight();
    if (width > 0xFFFF || height > 0xFFFF) {
        LOG_ERROR("TGA image: %u x %u pixels do not fit the header", width, height);
        return false;
    }
    const bool mapped = depth == 8;
    std::vector<uint8_t> file(kHeaderSize, 0);
    file[1] = mapped ? 1 : 0;
    file[2] = mapped ? 1 : 2;
    file[5] = 0;
    file[6] = mapped ? 1 : 0; // 256 entries
    file[7] = mapped ? 24 : 0;
    file[12] = static_cast<uint8_t>(width & 0xFF);
    file[13] = static_cast<uint8_t>(width >> 8);
    file[14] = static_cast<uint8_t>(height & 0xFF);
    file[15] = static_cast<uint8_t>(height >> 8);
    file[16] = static_cast<uint8_t>(depth);
    file[17] = kTopLeft;
    if (mapped) {
        // Entry i is the grey i, i, i, 768 bytes in all, so a stored index equals its grey value;
        // Load skips the map and still gets the same bytes back.
        for (uint32_t i = 0; i < 256; ++i)
            file.insert(file.end(), 3, static_cast<uint8_t>(i));
    }
    const std::size_t pixelBytes = depth / 8;
    file.reserve(file.size() + static_cast<std::size_t>(width) * height * pixelBytes);
    // Top-left origin: the top of the picture, the image's last row, first.
    for (uint32_t row = height; row-- > 0;) {
        const uint8_t* in = image.GetRow(row);
        for (uint32_t x = 0; x < width; ++x, in += pixelBytes) {
            if (mapped) {
                file.push_back(in[0]);
            } else {
                file.push_back(in[2]);
                file.push_back(in[1]);
                file.push_back(in[0]);
                if (pixelBytes == 4) file.push_back(in[3]);
            }
        }
    }
    // A short write counts as failure, though some bytes may already be in the stream.
    return stream.Write(file.data(), static_cast<uint32_t>(file.size())) == file.size();
}
