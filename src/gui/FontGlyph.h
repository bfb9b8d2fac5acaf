#pragma once
#include <cstdint>
#include <map>

// One character of a font texture. u and v are the texture coordinates of
// the cell's corner drawn at the pen (its lower left on screen), width and
// height the cell's extent in texture coordinates, advance the pen's step in
// units of the font size.
struct FontGlyph {
    float u = 0.0f;
    float v = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float advance = 0.0f;

    bool operator==(const FontGlyph&) const = default;
};

// Glyphs by character code (one UTF-16 code unit).
using GlyphTable = std::map<uint16_t, FontGlyph>;
