/*
 * Loads glyph tables from font files and makes them available by resource name. Load copies the
 * source into memory and passes it to ReadFontData, which checks the header and the glyph count
 * before the first glyph enters the table. Register and Unregister keep the typed registry in step
 * with the base class's registration.
 */
#include "gui/cGUIFontDataResource.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "resources/cResourceManager.h"

namespace {

constexpr char kMagic[5] = {'Q', 'V', 'F', 'N', 'T'};
// The source file that the reader's log entries name.
constexpr const char* kSourceFile = "sources\\resources\\cGUIFontDataResource";

// Reads field by field in file order, 2 bytes and five times 4, so structure padding plays no part
// in the 22-byte entry.
bool ReadGlyph(cStream& in, uint16_t& code, FontGlyph& glyph) {
    return ReadU16(in, code) && ReadFloat(in, glyph.u) && ReadFloat(in, glyph.v) &&
           ReadFloat(in, glyph.width) && ReadFloat(in, glyph.height) && ReadFloat(in, glyph.advance);
}

} // namespace

bool ReadFontData(cStream& in, const std::string& name, GlyphTable& glyphs) {
    uint32_t version = 0, count = 0;
    if (!ReadFileHeader(in, kMagic, version)) {
        LOG_AT(cLog::Error, kSourceFile, 44, "Incorrect \"%s\" file format", name.c_str());
        return false;
    }
    if (version != cGUIFontDataResource::kVersion) {
        LOG_AT(cLog::Error, kSourceFile, 50, "Incorrect \"%s\" version, current is %u", name.c_str(),
               cGUIFontDataResource::kVersion);
        return false;
    }
    // A damaged count would otherwise mean billions of short reads.
    if (!ReadU32(in, count) ||
        count > (in.GetSize() - cGUIFontDataResource::kHeaderSize) / cGUIFontDataResource::kEntrySize) {
        // A 61-byte file has 44 bytes after its 17-byte header, room for two entries, so a count
        // of 3 is refused here. The count is read first, so a file too short for it never reaches
        // the subtraction.
        LOG_AT(cLog::Error, kSourceFile, 44, "Incorrect \"%s\" file format", name.c_str());
        return false;
    }
    uint16_t code = 0;
    FontGlyph glyph;
    for (uint32_t i = 0; i < count; ++i) {
        if (!ReadGlyph(in, code, glyph)) return false; // the length was checked to hold them
        glyphs.emplace(code, glyph);
    }
    return true;
}

cGUIFontDataResource::cGUIFontDataResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

cGUIFontDataResource::~cGUIFontDataResource() = default;

cResource* cGUIFontDataResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new cGUIFontDataResource(name, source);
}

void cGUIFontDataResource::RegisterType() {
    cResourceManager* manager = cResourceManager::Instance();
    manager->RegisterType("font_file", &cGUIFontDataResource::Create);
    manager->RegisterExtension("fnt", "font_file");
}

bool cGUIFontDataResource::Load() {
    cMemoryStream data;
    if (!GetDataSource().ReadInto(data)) return false;
    return ReadFontData(data, GetName(), m_glyphs);
}

// A later Load adds to the kept table, where codes already present win over those in the file.
bool cGUIFontDataResource::Unload() {
    return true;
}

void cGUIFontDataResource::Register() {
    cResource::Register();
    ResourceRegistry<cGUIFontDataResource>::Enter(GetName(), this);
}

void cGUIFontDataResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<cGUIFontDataResource>::Remove(GetName());
}

cGUIFontDataResource* FindFontData(std::string_view name) {
    return cResourceManager::Instance()->Find<cGUIFontDataResource>(name);
}
