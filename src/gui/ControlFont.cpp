/*
 * Looks the font up afresh on each call; a missing font table also gives null.
 */
#include "gui/ControlFont.h"
#include "gui/GUIFontTable.h"
#include "gui/GUISystem.h"

GUIFont* FindControlFont(uint32_t id) {
    if (!GUISystem::Exists()) return nullptr;
    const GUIFontTable* fonts = GUISystem::Instance()->GetFontTable();
    return fonts != nullptr ? fonts->GetFont(id) : nullptr;
}
