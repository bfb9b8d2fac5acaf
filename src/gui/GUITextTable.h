#pragma once
#include "gui/GUITextResource.h"
#include "resources/ResourceHandle.h"
#include <string>

// The texts of the current language by text id: the GUI's hold on one
// "text" resource. Ids are lower-cased (ASCII) before the lookup, so
// "EXIT_TITLE" and "exit_title" name the same text; section names are taken
// as given. Missing resources, sections and ids give the empty string, with
// nothing logged.
class GUITextTable {
public:
    GUITextTable() = default;
    GUITextTable(const GUITextTable&) = delete;
    GUITextTable& operator=(const GUITextTable&) = delete;
    virtual ~GUITextTable() = default;

    // Holds the given resource (loading it on its first reference) and
    // releases the one held before; an empty handle leaves no resource.
    void SetResource(const ResourceHandle<GUITextResource>& resource);
    [[nodiscard]] GUITextResource* GetResource() const { return m_resource.Get(); }

    // A copy of the text. An id or section the resource misses is entered in
    // it, empty, so later lookups find it.
    [[nodiscard]] std::u16string GetText(const std::string& id) const;
    [[nodiscard]] std::u16string GetSectionText(const std::string& section, const std::string& id) const;

private:
    ResourceHandle<GUITextResource> m_resource;
};
