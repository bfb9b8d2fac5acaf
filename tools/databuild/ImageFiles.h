#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// A picture to write: width x height pixels of 1 (grey or opacity), 3 (red,
// green, blue) or 4 (and alpha) channels, the top row first.
struct Picture {
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t channels = 3;
    std::vector<uint8_t> pixels;

    Picture(uint32_t w, uint32_t h, uint32_t c)
        : width(w), height(h), channels(c), pixels(std::size_t{w} * h * c) {}
    [[nodiscard]] uint8_t* At(uint32_t x, uint32_t y) {
        return pixels.data() + (std::size_t{y} * width + x) * channels;
    }
};

enum class TgaOrigin { BottomLeft, TopLeft };

// A TGA file: grey (type 3 or 11), true colour (2 or 10), with run-length
// packets that never cross a row when runLength is set. Throws on failure.
void WriteTga(const std::filesystem::path& path, const Picture& picture, TgaOrigin origin, bool runLength);

// A baseline JFIF file through libjpeg's compressor; 1 or 3 channels.
void WriteJpeg(const std::filesystem::path& path, const Picture& picture, int quality);

// Draws the sample images and writes them into the pack folder; returns how
// many files it wrote.
int WriteSampleImages(const std::filesystem::path& pack);
