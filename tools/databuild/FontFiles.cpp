/*
 * Turns the font list into an atlas picture and a glyph table per font, plus one description file
 * for them all. Each font's face is opened and scaled, its characters are rasterised into cells,
 * the cells are placed, and pixels and texture coordinates are then both taken from those places.
 * The order matters: Rasterise relies on the scale that ScaleToLine left in the face, and the
 * coordinates need the final atlas size. The whole list is parsed before the first font is
 * written.
 */
#include "FontFiles.h"
#include "DescriptionFile.h"
#include "ImageFiles.h"
#include "SourceFiles.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kGap = 1; // transparent pixels around every cell, so filtering never bleeds

struct FontSpec {
    std::string name;
    std::string face;
    uint32_t pixelSize = 0;
    // Inclusive pairs of first and last code; a single character has both equal.
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    std::vector<std::pair<std::string, std::string>> attributes; // of the "font" description
};

// One rasterised character: its advance in pixels and its cell's coverage,
// advance x line height, the top row first.
struct Cell {
    uint16_t code = 0;
    uint32_t advance = 0;
    std::vector<uint8_t> coverage;
    uint32_t x = 0, y = 0; // place in the atlas, y downwards
};

uint32_t ParseCode(const fs::path& list, const std::string& text) {
    try {
        size_t used = 0;
        // Base 0 lets the prefix choose: "65" and "0x41" both give 65, and a leading zero means
        // octal. Comparing used with the length rejects trailing characters, as in "65x". Text
        // without digits or a number too large throws, and ends at the same Fail.
        const unsigned long code = std::stoul(text, &used, 0);
        if (used == text.size() && code <= 0xFFFF) return static_cast<uint32_t>(code);
    } catch (const std::exception&) {
    }
    Fail(list, "\"" + text + "\" is no character code");
}

std::vector<std::pair<uint32_t, uint32_t>> ParseRanges(const fs::path& list, const std::string& text) {
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const size_t dash = word.find('-');
        // Without a dash, substr takes the whole word. "32-126 0x410" gives the pairs 32 to 126
        // and 1040 to 1040. Blanks around a dash are refused, since the lone "-" leaves an empty
        // code.
        const uint32_t first = ParseCode(list, word.substr(0, dash));
        const uint32_t last = dash == std::string::npos ? first : ParseCode(list, word.substr(dash + 1));
        if (last < first) Fail(list, "the range " + word + " runs backwards");
        ranges.emplace_back(first, last);
    }
    if (ranges.empty()) Fail(list, "a font without \"ranges\"");
    return ranges;
}

std::vector<FontSpec> ReadList(const fs::path& list) {
    // Nodes are handles into this document, so it has to outlive the loop; the specs hold string
    // copies and can leave it behind.
    pugi::xml_document document;
    const pugi::xml_node root = Root(list, document, "fonts");
    std::vector<FontSpec> fonts;
    for (const pugi::xml_node node : root.children("font")) {
        FontSpec font;
        font.name = node.attribute("name").as_string();
        font.face = node.attribute("face").as_string();
        // A missing or non-numeric value reads as 0, which the range check below refuses.
        font.pixelSize = node.attribute("pixel_size").as_uint();
        if (font.name.empty() || font.face.empty()) Fail(list, "a font needs \"name\" and \"face\"");
        if (font.pixelSize < 4 || font.pixelSize > 256)
            Fail(list, font.name + ": \"pixel_size\" is 4 to 256");
        font.ranges = ParseRanges(list, node.attribute("ranges").as_string());
        // Only attributes present in the list are copied, as raw text, so an absent one stays
        // absent from the description.
        for (const char* key : {"size", "space", "shift", "upper_case"})
            if (const pugi::xml_attribute value = node.attribute(key))
                font.attributes.emplace_back(key, value.value());
        fonts.push_back(std::move(font));
    }
    return fonts;
}

// Owns the library handle; a copy would release it twice. It must outlive every Face made from it,
// because FT_Done_FreeType also destroys the faces still open.
class FreeType {
public:
    FreeType() {
        if (FT_Init_FreeType(&m_library) != 0) throw std::runtime_error("FreeType cannot start");
    }
    ~FreeType() { FT_Done_FreeType(m_library); }
    FreeType(const FreeType&) = delete;
    FreeType& operator=(const FreeType&) = delete;

    [[nodiscard]] FT_Library Get() const { return m_library; }

private:
    FT_Library m_library = nullptr;
};

class Face {
public:
    Face(const FreeType& library, const fs::path& file) {
        // Index 0 picks the first face in the file. If this throws, the destructor does not run,
        // so no null face is released.
        if (FT_New_Face(library.Get(), file.c_str(), 0, &m_face) != 0)
            Fail(file, "FreeType cannot open the face");
    }
    ~Face() { FT_Done_Face(m_face); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    [[nodiscard]] FT_Face Get() const { return m_face; }

private:
    FT_Face m_face = nullptr;
};

// The face scaled so that its ascender and descender together span the line
// height; returns the baseline's row, counted from the cell's top.
uint32_t ScaleToLine(const fs::path& file, FT_Face face, uint32_t lineHeight) {
    FT_Size_RequestRec request{};
    request.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    // FreeType counts in 64ths of a pixel, so a line of 32 is 2048. REAL_DIM measures ascender
    // minus descender, and the width left at zero follows the height's scale.
    request.height = static_cast<FT_Long>(lineHeight) * 64;
    if (FT_Request_Size(face, &request) != 0) Fail(file, "FreeType cannot scale the face");
    // The ascender is in font units; y_scale turns it into 64ths of a pixel. A result of 1651 is
    // about 25.8 pixels, so the baseline is row 26, and a 32-pixel line keeps 6 rows below it.
    const double ascender =
        static_cast<double>(FT_MulFix(face->ascender, face->size->metrics.y_scale)) / 64.0;
    return static_cast<uint32_t>(std::clamp(std::lround(ascender), 0L, static_cast<long>(lineHeight)));
}

// The character's cell, or none (advance 0) when the face lacks it.
Cell Rasterise(FT_Face face, uint16_t code, uint32_t lineHeight, uint32_t baseline) {
    Cell cell;
    cell.code = code;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) return cell;
    // The slot belongs to the face and the next load overwrites it, hence the copy into the cell.
    const FT_GlyphSlot slot = face->glyph;
    // Rounds 64ths to whole pixels: 620 becomes 652 >> 6 = 10. A negative advance becomes 0, and
    // WriteFont drops such cells.
    cell.advance = static_cast<uint32_t>(std::max<FT_Pos>((slot->advance.x + 32) >> 6, 0));
    if (cell.advance == 0) return cell;
    // Starts clear, so a blank with an advance but no ink still gets a cell.
    cell.coverage.assign(std::size_t{cell.advance} * lineHeight, 0);
    const FT_Bitmap& bitmap = slot->bitmap;
    for (uint32_t row = 0; row < bitmap.rows; ++row) {
        // bitmap_top is how far the bitmap's first row lies above the baseline: with baseline 26
        // and top 20 it lands in row 6. Rows outside the line are cut.
        const long y = static_cast<long>(baseline) - slot->bitmap_top + static_cast<long>(row);
        if (y < 0 || y >= static_cast<long>(lineHeight)) continue;
        // The pitch is the signed byte step between rows and may differ from the width, so it must
        // not be replaced by it.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (uint32_t column = 0; column < bitmap.width; ++column) {
            // Ink that reaches past the advance is cut: the cell is exactly as wide as the step.
            const long x = slot->bitmap_left + static_cast<long>(column);
            if (x < 0 || x >= static_cast<long>(cell.advance)) continue;
            cell.coverage[static_cast<std::size_t>(y) * cell.advance + static_cast<std::size_t>(x)] =
                source[column];
        }
    }
    return cell;
}

// Shelves of cells in code order; returns the height they need.
uint32_t Place(std::vector<Cell>& cells, uint32_t width, uint32_t lineHeight) {
    uint32_t x = kGap, y = kGap;
    for (Cell& cell : cells) {
        if (x + cell.advance + kGap > width) {
            x = kGap;
            y += lineHeight + kGap;
        }
        cell.x = x;
        cell.y = y;
        x += cell.advance + kGap;
    }
    return y + lineHeight + kGap;
}

uint32_t PowerOfTwo(uint32_t value) {
    uint32_t power = 1;
    // Stops at the first power not below the value: 35 gives 64, and 64 stays 64.
    while (power < value)
        power *= 2;
    return power;
}

// The smallest power-of-two square, or twice as wide as high, that holds the cells.
std::pair<uint32_t, uint32_t> LayOut(std::vector<Cell>& cells, uint32_t lineHeight) {
    uint32_t width = 64;
    for (;;) {
        // Every try overwrites the cells' places, so the ones left at the return belong to the
        // returned width. A needed height of 35 rounds to 64 and is accepted at width 64; one of
        // 70 rounds to 128 and forces a wider try.
        const uint32_t height = PowerOfTwo(Place(cells, width, lineHeight));
        if (height <= width) return {width, height};
        width *= 2;
    }
}

void WriteFont(const FreeType& library, const FontSpec& font, const fs::path& pack, DescriptionFile& fonts) {
    const fs::path file = fs::path(DEJAVU_FONTS) / font.face;
    const Face face(library, file);
    const uint32_t line = font.pixelSize;
    const uint32_t baseline = ScaleToLine(file, face.Get(), line);
    std::vector<Cell> cells;
    // The counter is 32 bits wide because a 16-bit one would wrap at a last code of 0xFFFF and
    // never end.
    for (const auto& [first, last] : font.ranges)
        for (uint32_t code = first; code <= last; ++code)
            if (Cell cell = Rasterise(face.Get(), static_cast<uint16_t>(code), line, baseline);
                cell.advance != 0)
                cells.push_back(std::move(cell));
    // Single missing characters are skipped silently; only a font left with none at all fails.
    if (cells.empty()) Fail(file, font.name + ": the face has none of the characters");
    const auto [width, height] = LayOut(cells, line);

    Picture atlas(width, height, 4);
    // Colour is white even between the cells, so filtering at a glyph's edge changes only the
    // alpha.
    for (uint32_t i = 0; i < width * height; ++i)
        std::fill_n(atlas.pixels.data() + std::size_t{i} * 4, 3, uint8_t{255});
    Bytes glyphs;
    // The table is the cell count, then per cell the code and five floats: left, bottom, width and
    // height as fractions of the atlas, and the advance relative to the line height.
    glyphs.U32(static_cast<uint32_t>(cells.size()));
    for (const Cell& cell : cells) {
        for (uint32_t y = 0; y < line; ++y)
            for (uint32_t x = 0; x < cell.advance; ++x)
                atlas.At(cell.x + x, cell.y + y)[3] = cell.coverage[std::size_t{y} * cell.advance + x];
        // v counts from the picture's bottom row, as the texture holds it.
        glyphs.U16(cell.code);
        glyphs.F32(static_cast<float>(cell.x) / static_cast<float>(width));
        glyphs.F32(static_cast<float>(height - cell.y - line) / static_cast<float>(height));
        glyphs.F32(static_cast<float>(cell.advance) / static_cast<float>(width));
        glyphs.F32(static_cast<float>(line) / static_cast<float>(height));
        glyphs.F32(static_cast<float>(cell.advance) / static_cast<float>(line));
    }
    fs::create_directories(pack / "fonts" / "textures");
    // The atlas is top row first in memory; BottomLeft makes WriteTga store the rows from the
    // bottom up, matching v.
    WriteTga(pack / "fonts" / "textures" / (font.name + ".tga"), atlas, TgaOrigin::BottomLeft, true);
    Save(pack / "fonts" / "glyphs" / (font.name + ".fnt"), glyphs.Finish("QVFNT", 201));

    DescriptionFile::Element& element = fonts.AddResource("fonts\\" + font.name, "font");
    // Resource paths use backslashes and leave out the file extension.
    element.attributes.emplace_back("fnt", "fonts\\glyphs\\" + font.name);
    element.attributes.emplace_back("diffuse", "fonts\\textures\\" + font.name);
    element.attributes.insert(element.attributes.end(), font.attributes.begin(), font.attributes.end());
}

} // namespace

int WriteSampleFonts(const fs::path& source, const fs::path& pack) {
    const fs::path list = source / "fonts" / "fonts.xml";
    // A source without a font list is valid: nothing is written and the count is 0.
    if (!fs::exists(list)) return 0;
    const std::vector<FontSpec> fonts = ReadList(list);
    const FreeType library;
    DescriptionFile descriptions;
    for (const FontSpec& font : fonts)
        WriteFont(library, font, pack, descriptions);
    // Written once after the loop, so a font that throws prevents the description from being
    // written.
    descriptions.Write(pack / "fonts" / "fonts.resource");
    return static_cast<int>(fonts.size());
}
