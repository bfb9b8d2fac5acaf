/*
 * Keeps the fonts in a vector indexed by id, which grows in SetFont and is bounds-checked in
 * GetFont.
 */
#include "gui/GUIFontTable.h"
#include "core/cLog.h"

GUIFontTable::~GUIFontTable() = default;

void GUIFontTable::SetFont(uint32_t id, cSharedPtr<GUIFont> font) {
    if (id >= kMaxFonts) {
        LOG_ERROR("GUIFontTable: font id %u refused, ids go up to %u", id, kMaxFonts - 1);
        return;
    }
    // Id 5 on an empty table makes six entries, of which 0 to 4 stay empty.
    if (id >= m_fonts.size()) m_fonts.resize(std::size_t{id} + 1);
    m_fonts[id] = std::move(font);
}

GUIFont* GUIFontTable::GetFont(uint32_t id) const {
    return id < m_fonts.size() ? m_fonts[id].Get() : nullptr;
}
