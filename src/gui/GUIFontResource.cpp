/*
 * Turns a font description or its archived binary form into a font ready for use, with a shader
 * and a copied glyph table. ReadDescription or the first half of Load fills the names, numbers and
 * flag; the second half of Load builds the shader and the glyphs from them, so they must be set by
 * then. Save writes the fields in the order in which ReadBinaryForm takes them, and the two must
 * change together.
 */
#include "gui/GUIFontResource.h"
#include "core/CheckedReader.h"
#include "core/XmlAttributes.h"
#include "core/cLog.h"
#include "core/cMemoryStream.h"
#include "core/cXmlNode.h"
#include "gui/cGUIFontDataResource.h"
#include "render/shader/ShaderInstance.h"
#include "resources/cResourceManager.h"

namespace {

// The opacity name of every font's shader: no texture of that name exists,
// and a non-empty name turns blending on, so the diffuse image's own alpha
// cuts the characters out.
constexpr const char* kFontOpacity = "32bit";

// Takes the values while they are read, so that a record cut short halfway changes none of the
// resource's own fields.
struct BinaryForm {
    std::string fontData, diffuse, opacity;
    float size = 1.0f, space = 1.0f, shift = 1.0f;
    uint8_t upperCase = 0;
};

bool ReadBinaryForm(cStream& data, BinaryForm& form) {
    CheckedReader in(data);
    // The chain stops at the first failed read, and its order is the record's layout. With three
    // empty strings a record has 12 bytes of lengths, 12 of floats and 1 of flag, 25 in all.
    return in.Text(form.fontData) && in.Text(form.diffuse) && in.Text(form.opacity) && in.F32(form.size) &&
           in.F32(form.space) && in.F32(form.shift) && in.U8(form.upperCase);
}

} // namespace

GUIFontResource::GUIFontResource(std::string name, ResourceDataSource source)
    : cResource(std::move(name), std::move(source)) {}

GUIFontResource::~GUIFontResource() = default;

cResource* GUIFontResource::Create(const std::string& name, const ResourceDataSource& source) {
    return new GUIFontResource(name, source);
}

void GUIFontResource::RegisterType() {
    cResourceManager::Instance()->RegisterType("font", &GUIFontResource::Create);
}

bool GUIFontResource::Load() {
    cMemoryStream data;
    // Without data the fields keep what ReadDescription set, and the steps after this block run on
    // them all the same.
    if (GetDataSource().ReadInto(data)) {
        BinaryForm form;
        if (ReadBinaryForm(data, form)) {
            m_fontDataName = form.fontData;
            m_diffuse = form.diffuse;
            m_opacity = form.opacity;
            m_size = form.size;
            m_space = form.space;
            m_shift = form.shift;
            m_upperCase = form.upperCase != 0;
        } else {
            LOG_ERROR("Incorrect \"%s\" file format", GetName().c_str());
        }
    }
    m_shader = ShaderRef(new ShaderInstance(1, m_diffuse, kFontOpacity, true));
    // Cleared first, so that a reload that finds no font data ends with an empty table and not
    // with the previous glyphs.
    m_glyphs.clear();
    if (cGUIFontDataResource* fontData = FindFontData(m_fontDataName); fontData != nullptr) {
        m_glyphs = fontData->GetGlyphs();
        // The font data unloads when no one else holds it; its table stays.
        cResource::ReleaseViaManager(fontData);
    }
    return true;
}

bool GUIFontResource::Unload() {
    m_shader.Clear();
    return true;
}

void GUIFontResource::Register() {
    cResource::Register();
    // The entry is keyed by name, so the name must be the same when Unregister removes it.
    ResourceRegistry<GUIFontResource>::Enter(GetName(), this);
}

void GUIFontResource::Unregister() {
    cResource::Unregister();
    ResourceRegistry<GUIFontResource>::Remove(GetName());
}

void GUIFontResource::Save(cStream& out) {
    if (SaveStoredData(out)) return;
    WriteString(out, m_fontDataName);
    WriteString(out, m_diffuse);
    WriteString(out, m_opacity);
    WriteFloat(out, m_size);
    WriteFloat(out, m_space);
    WriteFloat(out, m_shift);
    WriteU8(out, m_upperCase ? 1 : 0);
}

void GUIFontResource::ReadDescription(cXmlNode& element) {
    m_fontDataName = GetXmlString(&element, "fnt", "");
    m_diffuse = GetXmlString(&element, "diffuse", "");
    m_opacity = GetXmlString(&element, "opacity", "");
    m_size = GetXmlFloat(&element, "size", 1.0f);
    m_space = GetXmlFloat(&element, "space", 1.0f);
    m_shift = GetXmlFloat(&element, "shift", 1.0f);
    m_upperCase = GetXmlBool(&element, "upper_case", false);
}

ResourceRegistry<GUIFontResource>::Map& GetFontRegistry() {
    return ResourceRegistry<GUIFontResource>::GetMap();
}
