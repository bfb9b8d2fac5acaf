#pragma once
// What the tests of texts and fonts share: the render manager on the null
// device (so fonts can build their shaders and textures), the GUI's resource
// types, resources registered from bytes or from description text, and QVFNT
// files laid out field by field.
#include "core/cMemoryStream.h"
#include "core/cXmlDocument.h"
#include "gui/FontGlyph.h"
#include "gui/GUISystem.h"
#include "render/ModelTestSupport.h"
#include "render/ShaderTestSupport.h"
#include "resources/cResourceManager.h"
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace font_test {

using model_test::Bytes;
using model_test::Layout;
using model_test::StreamOf;

class FontResourceTest : public render_test::ShaderTest {
protected:
    void SetUp() override {
        ShaderTest::SetUp();
        (void)GUISystem::Instance(); // registers the types
    }
    void TearDown() override {
        for (auto& resource : m_resources)
            resource->Unregister();
        m_resources.clear();
        ShaderTest::TearDown();
    }

    // A registered resource of the type whose data are the bytes, as an
    // archive entry would hold them.
    cResource& Add(const std::string& type, const std::string& name, const Bytes& data) {
        cSharedPtr<cStream> stream(new cMemoryStream(StreamOf(data)));
        return Keep(cResourceManager::Instance()->CreateResource(type, name, ResourceDataSource(stream, "")));
    }
    // A registered resource of the type without data, described by the
    // "resource" element that xml holds, as a description file gives it.
    cResource& AddDescribed(const std::string& type, const std::string& name, std::string_view xml) {
        auto resource = cResourceManager::Instance()->CreateResource(type, name, ResourceDataSource());
        cMemoryStream text;
        text.Write(xml.data(), static_cast<uint32_t>(xml.size()));
        cXmlDocument document(text);
        resource->ReadDescription(document.GetRoot());
        return Keep(std::move(resource));
    }

private:
    cResource& Keep(std::unique_ptr<cResource> resource) {
        resource->Register();
        m_resources.push_back(std::move(resource));
        return *m_resources.back();
    }

    std::vector<std::unique_ptr<cResource>> m_resources;
};

// The fields alone, for the forms that have no header (compiled texts, fonts).
inline Bytes Fields(const Layout& layout) {
    const Bytes whole = layout.Finish("-----", 0);
    return Bytes(whole.begin() + 13, whole.end());
}

inline Bytes BytesOf(const cMemoryStream& stream) {
    return Bytes(stream.GetData(), stream.GetData() + stream.GetSize());
}

struct GlyphEntry {
    uint16_t code = 0;
    FontGlyph glyph;
};

struct FontDataOptions {
    const char* magic = "QVFNT";
    uint32_t version = 201;
    int32_t countDelta = 0;  // added to the glyph count field
    int32_t lengthDelta = 0; // added to the length field
    uint32_t trailing = 0;   // bytes after the last entry
};

inline Bytes FontDataFile(const std::vector<GlyphEntry>& glyphs, const FontDataOptions& options = {}) {
    Layout file;
    file.U32(static_cast<uint32_t>(static_cast<int32_t>(glyphs.size()) + options.countDelta));
    for (const GlyphEntry& entry : glyphs) {
        const FontGlyph& g = entry.glyph;
        file.U16(entry.code).Floats({g.u, g.v, g.width, g.height, g.advance});
    }
    for (uint32_t i = 0; i < options.trailing; ++i)
        file.U8(0xEE);
    return file.Finish(options.magic, options.version, options.lengthDelta);
}

// A glyph of that advance in a cell of the texture made from the code, so
// that each code's texture coordinates differ.
inline GlyphEntry Glyph(char16_t code, float advance) {
    const float cell = static_cast<float>(code % 64) / 64.0f;
    return {static_cast<uint16_t>(code), FontGlyph{cell, 0.5f, 1.0f / 64.0f, 0.25f, advance}};
}

} // namespace font_test
