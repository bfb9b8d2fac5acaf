#pragma once
#include "gui/FontGlyph.h"
#include "resources/cResource.h"
#include <string>
#include <string_view>

class cStream;

// Type "font_file" (extension "fnt"): the glyph table of one font texture,
// read from a QVFNT file:
//   u32 total length (the file's), "QVFNT", u32 version 201, u32 glyph
//   count n, then n entries of 22 bytes: u16 code, f32 u, v, width, height,
//   advance.
// Bytes after the last entry are not read; a code given twice keeps its
// first entry.
class cGUIFontDataResource : public cResource {
public:
    static constexpr uint32_t kVersion = 201;
    static constexpr uint32_t kEntrySize = 22;
    static constexpr uint32_t kHeaderSize = 17; // with the glyph count

    cGUIFontDataResource(std::string name, ResourceDataSource source);
    ~cGUIFontDataResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);
    // The type "font_file" with its creator and the extension "fnt".
    static void RegisterType();

    // Reads the file into the table. False, and nothing logged, without data;
    // false with an error entry for a file that is refused, and the table
    // stays as it was.
    bool Load() override;
    // Nothing: the table stays filled.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    [[nodiscard]] const char* GetTypeName() const override { return "font_file"; }

    [[nodiscard]] const GlyphTable& GetGlyphs() const { return m_glyphs; }

private:
    GlyphTable m_glyphs;
};

// Adds the glyphs of the QVFNT file that in holds exactly to glyphs (codes
// already there keep theirs). A file of the wrong magic or length, or whose
// glyph entries do not fit its length, is refused with the error "Incorrect
// "<name>" file format"; another version with "Incorrect "<name>" version,
// current is 201". A refused file leaves glyphs as they were.
bool ReadFontData(cStream& in, const std::string& name, GlyphTable& glyphs);

// The registered "font_file" of that name with one reference added (so
// loaded), taken under the resource manager's lock; null for an empty name,
// and null with the message "Resource:<name> not found" for an unknown one.
[[nodiscard]] cGUIFontDataResource* FindFontData(std::string_view name);
