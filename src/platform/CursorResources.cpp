/*
 * Finds a built-in cursor picture by its resource id and expands its letter rows into RGBA bytes.
 * A caller takes the pointer from FindCursorResource, checks it for null and hands the picture to
 * CursorPixels, which colours each letter through kPalette. The tables are constant and live as
 * long as the program, so the pointers stay valid and are not freed.
 */
#include "platform/CursorResources.h"
#include <cstddef>

namespace platform {

namespace {

// Cursor 1000, the game's pointer: a gold arrow with a dark outline, a light
// edge and a soft shadow, pointing with its top-left pixel.
//   o outline   g gold   l light gold   s shadow   (space) transparent
// clang-format off
constexpr CursorPicture kPointer{
    1000,
    0,
    0,
    {{
        "o                               ",
        "oo                              ",
        "olo                             ",
        "olgo                            ",
        "olggo                           ",
        "olgggo                          ",
        "olggggo                         ",
        "olgggggo                        ",
        "olggggggo                       ",
        "olgggggggo                      ",
        "olggggggggo                     ",
        "olgggggggggo                    ",
        "olggggggooooos                  ",
        "olgggogggos sss                 ",
        "olggoogggos                     ",
        "olgos ogggos                    ",
        "olos  ogggos                    ",
        "oos    ogggos                   ",
        "os     ogggos                   ",
        " s      ogggos                  ",
        "        ogggos                  ",
        "         ooos                   ",
        "          sss                   ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
        "                                ",
    }},
};
// clang-format on

constexpr const CursorPicture* kCursors[] = {&kPointer};

// The four bytes stand in the order R, G, B, A, which CursorPixels copies unchanged.
struct PaletteEntry {
    char letter;
    uint8_t rgba[4];
};

// Alpha 255 is opaque; the shadow is black at 96 of 255, about 38 percent. Space has no entry and
// so stays transparent.
constexpr PaletteEntry kPalette[] = {
    {'o', {52, 30, 12, 255}},
    {'g', {224, 168, 40, 255}},
    {'l', {255, 232, 150, 255}},
    {'s', {0, 0, 0, 96}},
};

} // namespace

// A picture is found only when kCursors lists it.
const CursorPicture* FindCursorResource(int resourceId) {
    for (const CursorPicture* picture : kCursors)
        if (picture->resourceId == resourceId) return picture;
    return nullptr;
}

std::vector<uint8_t> CursorPixels(const CursorPicture& picture) {
    // 32 x 32 x 4 = 4096 bytes, all zero, so a pixel that no palette entry writes is already
    // transparent.
    std::vector<uint8_t> pixels(static_cast<std::size_t>(kCursorSize) * kCursorSize * 4, 0);
    for (int y = 0; y < kCursorSize; ++y) {
        const char* row = picture.rows[static_cast<std::size_t>(y)];
        // A row shorter than kCursorSize ends at its terminator, and the rest of that line stays
        // transparent.
        for (int x = 0; x < kCursorSize && row[x] != '\0'; ++x) {
            for (const PaletteEntry& entry : kPalette) {
                if (entry.letter != row[x]) continue;
                // For example the 'l' at x 1, y 2 of the pointer starts at byte (2 * 32 + 1) * 4 =
                // 260, and bytes 260 to 263 become 255, 232, 150, 255.
                uint8_t* pixel =
                    &pixels[(static_cast<std::size_t>(y) * kCursorSize + static_cast<std::size_t>(x)) * 4];
                for (int c = 0; c < 4; ++c)
                    pixel[c] = entry.rgba[c];
            }
        }
    }
    return pixels;
}

} // namespace platform
