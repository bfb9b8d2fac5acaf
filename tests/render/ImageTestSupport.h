/*
 * Turns byte lists into streams and images and compares the results, so that a test can state its
 * input and expected output as plain bytes. The checks are non-fatal: a mismatch fails the test
 * but lets it run on.
 */
#pragma once
#include "support/StderrCapture.h"
#include "core/cMemoryStream.h"
#include "render/texture/Image.h"
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace image_test {

using Bytes = std::vector<uint8_t>;


inline cMemoryStream StreamOf(const Bytes& bytes) {
    cMemoryStream stream;
    if (!bytes.empty()) stream.Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
    // Writing leaves the position at the end, and a reader has to start at the first byte.
    stream.Seek(0, cStream::SeekBegin);
    return stream;
}

inline Bytes BytesOf(const cMemoryStream& stream) {
    const uint8_t* data = stream.GetData();
    return data == nullptr ? Bytes() : Bytes(data, data + stream.GetSize());
}

// An image of that size and depth holding exactly these bytes, row 0 first.
inline Image MakeImage(uint32_t width, uint32_t height, uint32_t bits, const Bytes& pixels) {
    Image image;
    image.SetSize(width, height, bits);
    EXPECT_EQ(image.GetPixels().size(), pixels.size()) << "fixture of the wrong size";
    // After a size mismatch the copy is skipped, as it could run past the image's pixels.
    if (image.GetPixels().size() == pixels.size() && !pixels.empty())
        std::copy(pixels.begin(), pixels.end(), image.GetData());
    return image;
}

inline void ExpectImage(const Image& image, uint32_t width, uint32_t height, uint32_t bits,
                        const Bytes& pixels) {
    EXPECT_EQ(image.GetWidth(), width);
    EXPECT_EQ(image.GetHeight(), height);
    EXPECT_EQ(image.GetBitsPerPixel(), bits);
    EXPECT_EQ(image.GetPixels(), pixels);
}

} // namespace image_test
