#pragma once
// What the tests of texts and fonts share: the render manager on the null
// device (so fonts can build their shaders and textures), the GUI's resource
// types, resources registered from bytes or from description text, and QVFNT
// files laid out field by field.
#include "PackedResources.h"
#include "gui/FontGlyph.h"
#include "gui/GUISystem.h"
#include "render/ModelTestSupport.h"
#include "render/ShaderTestSupport.h"
#include <cstdint>
#include <vector>

namespace font_test {

using gui_test::BytesOf;
using model_test::Bytes;
using model_test::Layout;
using model_test::StreamOf;

// The shaders' render manager and the GUI's resource types, with resources
// registered from bytes or from description text.
class FontResourceTest : public render_test::ShaderTest, public gui_test::PackedResources {
protected:
    void SetUp() override {
        ShaderTest::SetUp();
        (void)GUISystem::Instance(); // registers the types
    }
    void TearDown() override {
        Forget();
        ShaderTest::TearDown();
    }
};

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
