#pragma once
#include "gui/FontGlyph.h"
#include "render/shader/ShaderRef.h"
#include "resources/ResourceRegistry.h"
#include "resources/cResource.h"
#include <string>

class cStream;
class cXmlNode;

// Type "font": a font as the game names it. It names its font data
// ("font_file") and its texture, holds the size, the spacing and the
// case-folding flag, and while loaded the shader that draws its characters
// and a copy of the font data's glyphs.
//
// Described by the attributes "fnt" (the font data), "diffuse", "opacity",
// "size", "space", "shift" (1 when absent) and "upper_case" ("1" or "true").
// An archive holds the binary form: the strings font data, diffuse and
// opacity (u32 length, bytes), f32 size, space and shift, u8 upper case.
class GUIFontResource : public cResource {
public:
    GUIFontResource(std::string name, ResourceDataSource source);
    ~GUIFontResource() override;
    static cResource* Create(const std::string& name, const ResourceDataSource& source);
    // The type "font" with its creator.
    static void RegisterType();

    // The binary form when there are data (damaged data leave the fields
    // with an error entry); then the shader of the diffuse texture, blended
    // by its own alpha, clamped; then the glyphs of the font data, which are
    // empty when it cannot be found. Always true.
    bool Load() override;
    // Releases the shader; the glyphs stay.
    bool Unload() override;
    void Register() override;
    void Unregister() override;
    // The binary form of a described font; an archived one copies its data.
    void Save(cStream& out) override;
    void ReadDescription(cXmlNode& element) override;
    [[nodiscard]] const char* GetTypeName() const override { return "font"; }

    [[nodiscard]] const GlyphTable& GetGlyphs() const { return m_glyphs; }
    [[nodiscard]] const ShaderRef& GetShader() const { return m_shader; }
    [[nodiscard]] const std::string& GetFontDataName() const { return m_fontDataName; }
    [[nodiscard]] const std::string& GetDiffuse() const { return m_diffuse; }
    [[nodiscard]] const std::string& GetOpacity() const { return m_opacity; }
    [[nodiscard]] float GetSize() const { return m_size; }
    [[nodiscard]] float GetSpace() const { return m_space; }
    [[nodiscard]] float GetShift() const { return m_shift; }
    [[nodiscard]] bool IsUpperCase() const { return m_upperCase; }

private:
    GlyphTable m_glyphs;
    ShaderRef m_shader;
    std::string m_fontDataName;
    std::string m_diffuse;
    std::string m_opacity;    // read and saved; the shader does not use it
    float m_size = 1.0f;      // character height in GUI units
    float m_space = 1.0f;     // advance of characters without a glyph, in units of the size
    float m_shift = 1.0f;     // factor on the advance of characters with a glyph
    bool m_upperCase = false; // the upper-case glyphs also serve the lower-case letters
};

// The registry of "font" resources by name, through which the framework
// finds the fonts of its start-up description.
[[nodiscard]] ResourceRegistry<GUIFontResource>::Map& GetFontRegistry();
