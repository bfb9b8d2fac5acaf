#pragma once
#include <filesystem>

// The sample fonts, rasterised with FreeType from DejaVu faces as the list
// source/fonts/fonts.xml describes them: <font> elements with "name",
// "face" (a file of the DejaVu folder), "pixel_size" (the line height in
// pixels), "ranges" (code ranges "first-last", decimal or 0x hexadecimal,
// separated by blanks) and the font's "size", "space", "shift" and
// "upper_case". Each font gives, in the pack:
//   fonts\textures\<name>.tga  a power-of-two 32-bit atlas, white, its alpha
//                              the coverage;
//   fonts\glyphs\<name>.fnt    the QVFNT glyph table: every cell the line's
//                              full height, so glyphs share one baseline,
//                              and as wide as the glyph's advance;
//   fonts\fonts.resource       one "font" description per font, named
//                              fonts\<name>.
// Returns how many fonts it wrote. Throws std::runtime_error naming the
// file and the fault.
int WriteSampleFonts(const std::filesystem::path& source, const std::filesystem::path& pack);
