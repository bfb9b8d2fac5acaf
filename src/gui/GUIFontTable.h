#pragma once
#include "core/cSharedPtr.h"
#include "gui/GUIFont.h"
#include <cstdint>
#include <vector>

// The game's fonts by font id; controls name theirs by the "font_id" property.
class GUIFontTable {
public:
    // Ids from here on are refused: the table would grow without bound.
    static constexpr uint32_t kMaxFonts = 1024;

    GUIFontTable() = default;
    GUIFontTable(const GUIFontTable&) = delete;
    GUIFontTable& operator=(const GUIFontTable&) = delete;
    virtual ~GUIFontTable();

    // Stores the font at the id, growing the table with empty entries and
    // replacing an earlier font. An id of kMaxFonts or more is refused with
    // an error entry.
    void SetFont(uint32_t id, cSharedPtr<GUIFont> font);
    // Null for ids never set and ids outside the table.
    [[nodiscard]] GUIFont* GetFont(uint32_t id) const;

private:
    std::vector<cSharedPtr<GUIFont>> m_fonts;
};
