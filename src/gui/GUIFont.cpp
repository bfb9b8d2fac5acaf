/*
 * Measures text and writes it as textured quads into a model's vertex buffer. DrawText resets the
 * model through PrepareModel and then appends; AppendText adds behind what is there, so several
 * pieces can follow one another with the same pen. The mesh's index count, six per quad, is the
 * shared record of how many quads are filled. GetTextWidth at the font's own size and Append
 * advance by the same formula, so measured and drawn widths agree.
 */
#include "gui/GUIFont.h"
#include "core/WideCharacters.h"
#include "core/cLog.h"
#include "render/model/ModelInstance.h"
#include <algorithm>
#include <utility>
#include <vector>

namespace {

void ReportOverflow() {
    LOG_AT(cLog::Error, "sources\\GUIFont", 118, "Font: characters buffer is overflowed");
}

// How many quads the model's buffers hold.
uint32_t QuadCapacity(const ModelInstance& model) {
    const Mesh& mesh = *model.GetModel();
    const uint32_t vertices =
        std::min(mesh.GetVertexCount(), model.GetVertexBuffer()->GetStorage().GetCount());
    const uint32_t indices = model.GetIndexBuffer()->GetStorage().GetCount();
    // Four vertices and six indices make a quad: 100 vertices and 120 indices hold min(25, 20) =
    // 20.
    return std::min(vertices / 4, indices / 6);
}

} // namespace

GUIFont::GUIFont(const ResourceHandle<GUIFontResource>& resource) : m_resource(resource) {
    if (!m_resource) return;
    m_glyphs = m_resource->GetGlyphs();
    m_size = m_resource->GetSize();
    m_space = m_resource->GetSpace();
    m_shift = m_resource->GetShift();
    if (m_resource->IsUpperCase()) FoldCase();
}

GUIFont::~GUIFont() = default;

void GUIFont::FoldCase() {
    // Collected first, so that the map is not changed while it is walked. A font with a glyph for
    // A but none for a draws a as A; lower-case glyphs it already has stay.
    std::vector<std::pair<uint16_t, uint16_t>> borrowed;
    for (const auto& [code, glyph] : m_glyphs) {
        const char16_t lower = WideToLower(code);
        if (lower != code && m_glyphs.count(lower) == 0) borrowed.emplace_back(code, lower);
    }
    // Two capitals of one lower-case letter: the lower code lends its glyph.
    for (const auto& [code, lower] : borrowed)
        m_glyphs.emplace(lower, m_glyphs.at(code));
}

float GUIFont::GetTextWidth(std::u16string_view text, float size) const {
    const float s = size < 0.0f ? m_size : size;
    float width = 0.0f;
    for (const char16_t c : text) {
        const auto found = m_glyphs.find(c);
        // At size 20 and shift 1, a glyph of advance 0.5 adds 10. A character without a glyph adds
        // the blank's width, which the shift does not scale.
        width += found != m_glyphs.end() ? found->second.advance * s * m_shift : m_space * s;
    }
    return width;
}

Vector3 GUIFont::GetTextSize(std::u16string_view text) const {
    return {GetTextWidth(text), m_size, 1.0f};
}

void GUIFont::WriteQuad(platform::gpu::Vertex* quad, float x, float y, const FontGlyph& glyph) const {
    const auto corner = [](platform::gpu::Vertex& vertex, float px, float py, float u, float v) {
        vertex.x = px;
        vertex.y = py;
        vertex.z = 0.0f;
        vertex.u = u;
        vertex.v = v;
    };
    // The shift is left out here: it changes the spacing in Append, not the width of the quad.
    const float right = x + glyph.advance * m_size;
    const float top = y + m_size;
    corner(quad[0], x, top, glyph.u, glyph.v + glyph.height);
    corner(quad[1], x, y, glyph.u, glyph.v);
    corner(quad[2], right, top, glyph.u + glyph.width, glyph.v + glyph.height);
    corner(quad[3], right, y, glyph.u + glyph.width, glyph.v);
}

bool GUIFont::AddCharacter(platform::gpu::Vertex* quad, float x, float y, char16_t c) const {
    if (IsWideSpace(c)) return false;
    const auto found = m_glyphs.find(c);
    if (found == m_glyphs.end()) return false;
    WriteQuad(quad, x, y, found->second);
    return true;
}

void GUIFont::AppendText(Vector2& pen, ModelInstance& model, std::u16string_view text) const {
    Append(pen, model, text, true);
}

void GUIFont::Append(Vector2& pen, ModelInstance& model, std::u16string_view text, bool reportCut) const {
    Mesh* mesh = model.GetModel();
    if (mesh == nullptr || !model.GetVertexBuffer() || !model.GetIndexBuffer()) return;
    const uint32_t capacity = QuadCapacity(model);
    // Continues behind the quads already in the mesh: 12 indices mean that writing starts at quad
    // 2.
    uint32_t quad = mesh->GetIndexCount() / 6;
    uint32_t start = 0;
    uint32_t count = mesh->GetVertexCount();
    auto* vertices = static_cast<platform::gpu::Vertex*>(model.GetVertexBuffer()->Lock(&start, &count));
    // Leaves before the pen and the index count change, so a failed lock adds nothing.
    if (vertices == nullptr) return;
    float advance = 0.0f;
    for (const char16_t c : text) {
        const auto found = m_glyphs.find(c);
        if (found == m_glyphs.end()) {
            advance += m_space * m_size;
            continue;
        }
        // The blank and every other white space take their glyph's advance, no quad.
        if (!IsWideSpace(c)) {
            if (quad >= capacity) {
                if (reportCut) ReportOverflow();
                break;
            }
            WriteQuad(vertices + std::size_t{quad} * 4, pen.x + advance, pen.y, found->second);
            ++quad;
        }
        advance += found->second.advance * m_size * m_shift;
    }
    // Only vertices are written here; the index buffer must already hold the pattern of the quads,
    // and this count sets how much of it is used.
    mesh->SetIndexCount(quad * 6);
    model.GetVertexBuffer()->Unlock();
    pen.x += advance;
}

void GUIFont::DrawText(ModelInstance& model, const Color& color, std::u16string_view text) const {
    const bool tooLong = text.size() > kMaxDrawCharacters;
    if (tooLong) ReportOverflow();
    Vector2 pen;
    PrepareModel(model, color);
    // A text reported as too long is still drawn up to the capacity; the flag keeps Append from
    // reporting it again.
    Append(pen, model, text, !tooLong);
}

void GUIFont::PrepareModel(ModelInstance& model, const Color& color) const {
    model.color = color;
    // A new shader means a new copy of its descriptor; a model redrawn in
    // the same font keeps the copy it has.
    const ShaderInstance* current = model.GetShaderBinding().GetShader().Get();
    if (!m_resource)
        model.SetShader(ShaderRef());
    else if (current == nullptr || current != m_resource->GetShader().Get())
        model.SetShader(m_resource->GetShader());
    // Zero makes the next Append start at quad 0, so this has to run before it.
    if (Mesh* mesh = model.GetModel(); mesh != nullptr) mesh->SetIndexCount(0);
}
