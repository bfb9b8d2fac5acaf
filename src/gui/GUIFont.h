#pragma once
#include "core/Color.h"
#include "core/Vector2.h"
#include "core/Vector3.h"
#include "gui/FontGlyph.h"
#include "gui/GUIFontResource.h"
#include "platform/GpuTypes.h"
#include "resources/ResourceHandle.h"
#include <cstdint>
#include <string_view>

class ModelInstance;

// A font ready for drawing: it measures texts and writes their character
// quads into a text model (see TextModel.h). A character is one UTF-16 code
// unit; one without a glyph advances by the space width and draws nothing,
// and white space draws nothing either.
class GUIFont {
public:
    // The most characters one DrawText takes without an error entry.
    static constexpr std::size_t kMaxDrawCharacters = 1023;

    // Holds the resource (loading it on its first reference) and copies its
    // glyphs, size, space and shift; with the upper-case flag, each capital
    // whose lower-case letter has no glyph of its own lends it its glyph.
    // Without a resource: size, space and shift 1, no glyphs.
    explicit GUIFont(const ResourceHandle<GUIFontResource>& resource = {});
    GUIFont(const GUIFont&) = delete;
    GUIFont& operator=(const GUIFont&) = delete;
    virtual ~GUIFont();

    [[nodiscard]] bool HasGlyph(char16_t c) const { return m_glyphs.count(c) != 0; }
    // The sum of the advances at that size (the font's own for a negative one).
    [[nodiscard]] float GetTextWidth(std::u16string_view text, float size = -1.0f) const;
    // (width at the font's size, the font's size, 1).
    [[nodiscard]] Vector3 GetTextSize(std::u16string_view text) const;
    // Writes the quad of the character with its lower left at the pen:
    // positions and texture coordinates of the four vertices. False, and
    // nothing written, for white space and for characters without a glyph.
    bool AddCharacter(platform::gpu::Vertex* quad, float x, float y, char16_t c) const;
    // Appends the text's quads after those the model already shows and moves
    // the pen right by the text's width. Quads that the model's buffers
    // cannot hold are not written: the text is cut there, with the error
    // entry "Font: characters buffer is overflowed".
    void AppendText(Vector2& pen, ModelInstance& model, std::u16string_view text) const;
    // The model shows the text alone, from (0, 0), in that colour. A text of
    // more than kMaxDrawCharacters characters logs the error above and draws
    // what the model holds.
    void DrawText(ModelInstance& model, const Color& color, std::u16string_view text) const;
    // The model takes the colour and the font's shader and shows no quad.
    void PrepareModel(ModelInstance& model, const Color& color) const;

    [[nodiscard]] const GlyphTable& GetGlyphs() const { return m_glyphs; }
    [[nodiscard]] const ResourceHandle<GUIFontResource>& GetResource() const { return m_resource; }
    [[nodiscard]] float GetSize() const { return m_size; }
    [[nodiscard]] float GetSpace() const { return m_space; }
    [[nodiscard]] float GetShift() const { return m_shift; }

private:
    void FoldCase();
    void Append(Vector2& pen, ModelInstance& model, std::u16string_view text, bool reportCut) const;
    void WriteQuad(platform::gpu::Vertex* quad, float x, float y, const FontGlyph& glyph) const;

    ResourceHandle<GUIFontResource> m_resource;
    GlyphTable m_glyphs; // a copy: folding never changes the resource's
    float m_size = 1.0f;
    float m_space = 1.0f;
    float m_shift = 1.0f;
};
