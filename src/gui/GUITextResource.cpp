/*
 * Fills a text resource from compiled data or from an XML description, and writes the compiled
 * form back. Both ways in fill the same two maps, one of all texts by id and one of texts by
 * section, so a text of a described section is held twice. Load and Save must agree on the order:
 * the texts first, then the sections, each laid out like the first map.
 */
#include "gui/GUITextResource.h"
#include "core/CheckedReader.h"
#include "core/TextUtils.h"
#include "core/XmlAttributes.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "core/cXmlNode.h"
#include "resources/cResourceManager.h"

namespace {

// Every text and every section takes at least its two counts.
constexpr uint32_t kSmallestEntry = 8;

// False as soon as the data cannot hold what it announces.
bool ReadTextMap(CheckedReader& in, GUITextResource::TextMap& texts) {
    texts.clear();
    uint32_t count = 0;
    // The count is checked against the data before the loop, at 8 bytes an entry: a count of 10
    // needs at least 80 bytes.
    if (!in.Count(count, kSmallestEntry)) return false;
    std::string id;
    std::u16string text;
    for (uint32_t i = 0; i < count; ++i) {
        if (!in.Text(id) || !in.WideText(text)) return false;
        texts.emplace(id, text);
    }
    return true;
}

bool ReadSectionMap(CheckedReader& in, GUITextResource::SectionMap& sections) {
    // Clearing happens only once there are data to read; without any, Load returns earlier and
    // described texts survive.
    sections.clear();
    uint32_t count = 0;
    if (!in.Count(count, kSmallestEntry)) return false;
    std::string name;
    GUITextResource::TextMap texts;
    for (uint32_t i = 0; i < count; ++i) {
        if (!in.Text(name)) return false;
        // A damaged section keeps the texts read before the damage.
        const bool whole = ReadTextMap(in, texts);
        // The map is moved out here; ReadTextMap clears it before the next section uses it.
        sections.emplace(name, std::move(texts));
        if (!whole) return false;
    }
    return true;
}

void WriteTextMap(cStream& out, const GUITextResource::TextMap& texts) {
    WriteU32(out, static_cast<uint32_t>(texts.size()));
    for (const auto& [id, text] : texts) {
        WriteString(out, id);
        WriteWideString(out, text);
    }
}

} // namespace

GUITextResource::GUITextResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

GUITextResource::~GUITextResource() = default;

cResource* GUITextResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new GUITextResource(name, source);
}

void GUITextResource::RegisterType() {
    cResourceManager::Instance()->RegisterType("text", &GUITextResource::Create);
}

bool GUITextResource::Load() {
    cMemoryStream data;
    if (!GetDataSource().ReadInto(data)) return true;
    CheckedReader in(data);
    // The sections follow the texts in the stream, so they are tried only when the texts were read
    // whole.
    if (!ReadTextMap(in, m_texts) || !ReadSectionMap(in, m_sections))
        LOG_ERROR("Incorrect \"%s\" file format", GetName().c_str());
    return true;
}

bool GUITextResource::Unload() {
    return true;
}

void GUITextResource::Register() {
    cResource::Register();
    ResourceRegistry<GUITextResource>::Enter(GetName(), this);
}

void GUITextResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<GUITextResource>::Remove(GetName());
}

void GUITextResource::Save(cStream& out) {
    if (SaveStoredData(out)) return;
    WriteTextMap(out, m_texts);
    WriteU32(out, static_cast<uint32_t>(m_sections.size()));
    for (const auto& [name, texts] : m_sections) {
        WriteString(out, name);
        WriteTextMap(out, texts);
    }
}

void GUITextResource::ReadDescription(cXmlNode& element) {
    for (const cXmlNode* child = element.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() == "section") ReadSection(*child, LowerCased(GetXmlString(child, "name", "")));
    }
}

void GUITextResource::ReadSection(const cXmlNode& section, const std::string& sectionName) {
    // The section is created even if it has no texts, and a second section of the same name adds
    // to the first.
    TextMap& texts = m_sections[sectionName];
    for (const cXmlNode* child = section.GetFirstChild(); child != nullptr; child = child->GetNext()) {
        if (child->GetName() != "text") continue;
        const std::string id = LowerCased(GetXmlString(child, "id", "id"));
        const std::u16string text = ToWideString(GetXmlString(child, "text", ""));
        // Assignment lets the last text win, unlike the emplace used for compiled data. An id
        // found in two sections keeps both texts there, but only the later one here.
        m_texts[id] = text;
        texts[id] = text;
    }
}

ResourceRegistry<GUITextResource>::Map& GetTextRegistry() {
    return ResourceRegistry<GUITextResource>::GetMap();
}
