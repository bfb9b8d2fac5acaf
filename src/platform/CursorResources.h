#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The program's cursor resources, built into the executable as a Windows
// program's resource section holds them: pictures kept as readable rows of
// palette letters in the source.
namespace platform {

constexpr int kCursorSize = 32;

struct CursorPicture {
    int resourceId = 0;
    int hotX = 0; // the pixel that points, from the left
    int hotY = 0; // from the top
    std::array<const char*, kCursorSize> rows{};
};

// Null for an id the program has no cursor of.
[[nodiscard]] const CursorPicture* FindCursorResource(int resourceId);

// The picture as kCursorSize x kCursorSize pixels of R, G, B, A bytes, rows
// from the top; letters outside the palette are transparent.
[[nodiscard]] std::vector<uint8_t> CursorPixels(const CursorPicture& picture);

} // namespace platform
