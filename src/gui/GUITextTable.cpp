/*
 * Swaps the text resource in use and reads from it: both lookups return empty without one and
 * otherwise index its maps with the lower-cased id.
 */
#include "gui/GUITextTable.h"
#include "core/TextUtils.h"

void GUITextTable::SetResource(const ResourceHandle<GUITextResource>& resource) {
    m_resource = resource;
}

std::u16string GUITextTable::GetText(const std::string& id) const {
    if (!m_resource) return {};
    return m_resource->GetTexts()[LowerCased(id)];
}

std::u16string GUITextTable::GetSectionText(const std::string& section, const std::string& id) const {
    if (!m_resource) return {};
    return m_resource->GetSections()[section][LowerCased(id)];
}
