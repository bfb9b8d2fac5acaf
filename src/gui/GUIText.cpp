/*
 * Turns a text into lines of glyphs in a text model and keeps that model on the box of a layout
 * model. Setters only store values and mark the text dirty; the next Update with a font cuts it
 * into tokens, wraps them and appends each line. The layout is done once in coordinates about the
 * box's centre, while Place recomputes a matrix every frame, so a moving model needs no new
 * layout. Render combines that matrix with the window's own.
 */
#include "gui/GUIText.h"
#include "gui/ControlFont.h"
#include "gui/GUIFont.h"
#include "gui/GUIProperties.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "gui/TextModel.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"

namespace {

constexpr float kDegree = 0.0174532924f;
// How wide a blank counts inside a justified line when deciding the wrap.
constexpr float kJustifiedBlank = 3.0f;

bool IsBreak(char16_t c) {
    return c == u'\n' || c == u'\r';
}

Vector3 Minus(const Vector3& a, const Vector3& b) {
    Vector3 out;
    a.Sub(b, out);
    return out;
}

Vector3 Extent(const BoundingVolume& box) {
    return Minus(box.GetWorldMax(), box.GetWorldMin());
}

std::u16string WithLineFeeds(const std::u16string& text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The bound check lets a backslash at the very end through as an ordinary character.
        if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
            out += u'\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The tokens between the line's leading and trailing blanks.
std::pair<size_t, size_t> InnerTokens(const TextLine& line) {
    // The result is a half-open range. A line of blanks alone gives first equal to last, so loops
    // over it do nothing.
    size_t first = 0;
    size_t last = line.tokens.size();
    while (first < last && line.tokens[first].blank)
        ++first;
    while (last > first && line.tokens[last - 1].blank)
        --last;
    return {first, last};
}

} // namespace

TextToken TakeToken(std::u16string& rest) {
    TextToken token;
    // At least one character is always taken, which is what lets the loop in SplitIntoTokens end.
    size_t length = 1;
    if (rest[0] == u' ') {
        token.blank = true;
        while (length < rest.size() && rest[length] == u' ')
            ++length;
        token.text = rest.substr(0, length);
    } else if (IsBreak(rest[0])) {
        token.lineBreak = true;
        // Only two different break characters pair up: CR LF is one break, but LF LF is two and
        // leaves an empty line between paragraphs.
        if (rest.size() > 1 && IsBreak(rest[1]) && rest[1] != rest[0]) length = 2;
    } else {
        while (length < rest.size() && rest[length] != u' ' && !IsBreak(rest[length]))
            ++length;
        token.text = rest.substr(0, length);
    }
    rest.erase(0, length);
    return token;
}

std::vector<TextToken> SplitIntoTokens(const std::u16string& text, const GUIFont& font) {
    std::vector<TextToken> tokens;
    std::u16string rest = text;
    while (!rest.empty()) {
        tokens.push_back(TakeToken(rest));
        tokens.back().width = font.GetTextWidth(tokens.back().text, font.GetSize());
    }
    return tokens;
}

GUIText::GUIText(std::string name, GUIWindow* parent)
    : GUIWindow(std::move(name), parent), m_textModel(CreateTextModel()) {
    m_layoutBox.Reset();
    m_textModel->ClearFlags(0xC0);
    m_textModel->SetFlags(0xC00);
    RegisterProperties();
}

GUIText::~GUIText() = default;

void GUIText::RegisterProperties() {
    PropertyBag& bag = GetProperties();
    BindPropertyFunctions<std::u16string>(bag, "text", MakeDelegate(this, &GUIText::GetTextProperty),
                                          MakeDelegate(this, &GUIText::SetText));
    bag.BindString("text_id", MakeDelegate(this, &GUIText::GetTextIdProperty),
                   MakeDelegate(this, &GUIText::SetTextId));
    bag.BindInt("font_id", MakeDelegate(this, &GUIText::GetFontIdProperty),
                MakeDelegate(this, &GUIText::SetFontId));
    bag.BindString("model", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIText::SetModel));
    bag.BindBool("border_fix", DelegatePtr<bool&>(), MakeDelegate(this, &GUIText::SetBorderFix));
    bag.BindString("alignment", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIText::SetAlignment));
    RegisterFloatProperty(bag, "angle_z", &m_angle);
}

void GUIText::SetFontId(const int32_t& id) {
    const auto value = static_cast<uint32_t>(id);
    if (value == m_fontId) return;
    m_fontId = value;
    m_dirty = true;
}

void GUIText::SetBorderFix(const bool& borderFix) {
    if (borderFix == m_borderFix) return;
    m_borderFix = borderFix;
    m_dirty = true;
}

void GUIText::SetText(const std::u16string& text) {
    if (text == m_text) return;
    m_text = WithLineFeeds(text);
    m_dirty = true;
}

void GUIText::SetTextId(const std::string& id) {
    if (id.empty()) return;
    if (const GUITextTable* table = GUISystem::Instance()->GetTextTable(); table != nullptr)
        SetText(table->GetText(id));
    // This overrides the flag SetText left: an unchanged text is still laid out again, and an
    // empty one needs no layout because Render skips it.
    m_dirty = !m_text.empty();
}

void GUIText::SetAlignment(const std::string& alignment) {
    const char horizontal = alignment.empty() ? 'l' : alignment[0];
    const char vertical = alignment.size() < 2 ? 't' : alignment[1];
    // The horizontal rule sits in the low four bits and the vertical one in the next four, which
    // LayOut and AppendLine mask out separately. For example, "cb" gives kAlignCentreX |
    // kAlignBottom, and "r" alone gives right and top.
    const uint32_t flags = (horizontal == 'l'   ? kAlignLeft
                            : horizontal == 'c' ? kAlignCentreX
                                                : kAlignRight) |
                           (vertical == 't'   ? kAlignTop
                            : vertical == 'c' ? kAlignCentreY
                                              : kAlignBottom);
    SetAlignmentFlags(flags);
    m_dirty = true;
}

void GUIText::SetModel(const std::string& name) {
    ModelInstance* model = GUISystem::Instance()->FindModel(name);
    if (model == nullptr) return;
    GetVisual().SetModel(name);
    m_layoutBox.Reset();
    ModelAnimation& animation = model->animation;
    const uint32_t firstKey = animation.GetFirstKeyFrame();
    // The model is borrowed from a scene, so its first key frame is put back after the walk over
    // all frames; the position is left at 0.
    animation.SetFirstKeyFrame(0);
    for (uint32_t f = 0; f < animation.GetFrameCount(); ++f) {
        animation.SetPosition(static_cast<float>(f));
        // The bounds are read only after this update, so that they belong to the position just
        // set.
        model->Update();
        const Vector3& centre = model->bounds.GetCenter();
        // Taking each box about its own centre keeps movement out of the union: a box 100 wide
        // that travels 500 along x still gives -50 to 50, not a width of 600.
        m_layoutBox.Extend(Minus(model->bounds.GetWorldMin(), centre));
        m_layoutBox.Extend(Minus(model->bounds.GetWorldMax(), centre));
    }
    animation.SetFirstKeyFrame(firstKey);
    m_layoutBox.SetMatrix(Matrix4::Identity);
    animation.SetPosition(0.0f);
}

Vector3 GUIText::GetFrameSize() const {
    return Extent(m_layoutBox);
}

// Place divides by both extents, so it may run only when this holds.
bool GUIText::HasArea() const {
    if (GetVisual().GetModel() == nullptr) return false;
    const Vector3 extent = Extent(m_layoutBox);
    return extent.x > 0.0f && extent.y > 0.0f;
}

bool GUIText::Update() {
    const bool result = GUIWindow::Update();
    if (m_dirty) {
        const GUIFont* font = FindControlFont(m_fontId);
        // The text stays dirty, so the layout is tried again on each Update until the font is
        // there.
        if (font == nullptr) return false;
        if (!m_text.empty()) LayOut(*font);
        m_dirty = false;
    }
    if (HasArea()) {
        m_textModel->Update();
        Place();
    }
    return result;
}

// Fills lines greedily; a token that would reach the width starts a new line. With width 100,
// words of 40 and blanks of 10, two words and their blank make 90, the next blank would make
// exactly 100 and wraps, is then dropped, and the third word opens the new line. The tokens are
// taken by value because they are moved into the lines.
std::vector<TextLine> GUIText::BreakIntoLines(std::vector<TextToken> tokens, float width) const {
    std::vector<TextLine> lines(1);
    lines.back().paragraphStart = true;
    float x = 0.0f;
    bool atLineStart = true;
    bool afterWrap = false;
    for (size_t i = 0; i < tokens.size();) {
        TextToken& token = tokens[i];
        if (token.lineBreak) {
            lines.back().paragraphEnd = true;
            lines.emplace_back().paragraphStart = true;
            x = 0.0f;
            atLineStart = true;
            // Blanks after a real break are kept, as they are the paragraph's indent; only those
            // after a wrap are dropped.
            afterWrap = false;
            ++i;
            continue;
        }
        if (token.blank && afterWrap) {
            ++i;
            continue;
        }
        // Justifying replaces the inner blanks by computed gaps, so here they count only as a
        // minimum. A blank that opens a paragraph is an indent and counts in full.
        const float w = m_borderFix && token.blank && !atLineStart ? kJustifiedBlank : token.width;
        atLineStart = false;
        afterWrap = false;
        TextLine& line = lines.back();
        // A token on an empty line is accepted whatever its width. Without that test a word wider
        // than the box would wrap forever.
        if (!line.tokens.empty() && !(x + w < width)) {
            lines.emplace_back();
            x = 0.0f;
            afterWrap = true;
            continue; // the same token again, on the new line
        }
        x += w;
        if (!token.blank) {
            ++line.wordCount;
            line.wordWidth += token.width;
        }
        line.totalWidth += token.width;
        line.tokens.push_back(std::move(token));
        ++i;
    }
    // The text's end closes a paragraph too, so AppendJustified does not stretch the last line.
    lines.back().paragraphEnd = true;
    return lines;
}

void GUIText::LayOut(const GUIFont& font) {
    font.PrepareModel(*m_textModel, GetVisual().GetColor());
    if (!HasArea()) return;
    const Vector3 extent = Extent(m_layoutBox);
    const Vector3& origin = m_layoutBox.GetWorldMin();
    const std::vector<TextLine> lines = BreakIntoLines(SplitIntoTokens(m_text, font), extent.x);
    const float h = font.GetSize();
    const auto n = static_cast<float>(lines.size());
    // The height y counts up from the box's low edge and drops by h per line. For a box 100 high,
    // size 20 and two lines, top alignment gives 80 and 60, and centring gives (20 + 100 - 20) *
    // 0.5 = 50 and then 30.
    float y = extent.y - h;
    if ((GetAlignment() & 0xF0) == kAlignCentreY)
        y = ((n - 1.0f) * h + extent.y - h) * 0.5f;
    else if ((GetAlignment() & 0xF0) == kAlignBottom)
        y = n * h;
    for (const TextLine& line : lines) {
        const Vector2 pen{origin.x, origin.y + y};
        if (m_borderFix)
            AppendJustified(font, line, pen, extent.x);
        else
            AppendLine(font, line, pen, extent.x);
        y -= h;
    }
}

void GUIText::AppendLine(const GUIFont& font, const TextLine& line, Vector2 pen, float width) const {
    // Outer blanks are neither measured nor written, so they cannot shift a centred or
    // right-aligned line. With width 100 and 60 used, centring moves the pen by 20 and right
    // alignment by 40.
    const auto [first, last] = InnerTokens(line);
    float used = 0.0f;
    for (size_t i = first; i < last; ++i)
        used += line.tokens[i].width;
    if ((GetAlignment() & 0x0F) == kAlignCentreX)
        pen.x += (width - used) * 0.5f;
    else if ((GetAlignment() & 0x0F) == kAlignRight)
        pen.x += width - used;
    // The loop relies on AppendText moving the pen past what it wrote.
    for (size_t i = first; i < last; ++i)
        font.AppendText(pen, *m_textModel, line.tokens[i].text);
}

void GUIText::AppendJustified(const GUIFont& font, const TextLine& line, Vector2 pen, float width) const {
    if (line.tokens.empty()) return;
    float words = line.wordWidth;
    if (line.paragraphStart && line.tokens.front().blank) {
        pen.x += line.tokens.front().width; // the indent
        words += line.tokens.front().width;
    }
    // A paragraph's last line is written with its own blanks, so a short ending is not pulled
    // across the box.
    if (line.paragraphEnd) {
        for (const TextToken& token : line.tokens)
            font.AppendText(pen, *m_textModel, token.text);
        return;
    }
    // The room left over is shared between the words: three words of 70 in all in a width of 100
    // get gaps of 15. The wrap counted kJustifiedBlank for every inner blank and stayed below the
    // width, so the gap cannot turn negative; a single word gets none.
    const float gap = line.wordCount >= 2 ? (width - words) / static_cast<float>(line.wordCount - 1) : 0.0f;
    for (const TextToken& token : line.tokens) {
        if (token.blank) continue;
        font.AppendText(pen, *m_textModel, token.text);
        pen.x += gap;
    }
}

void GUIText::Place() {
    const BoundingVolume& box = GetVisual().GetModel()->bounds;
    const Vector3 extent = Extent(m_layoutBox);
    const Vector3& low = box.GetWorldMin();
    const Vector3 size = Extent(box);
    // The text stretches with the model: a layout box 200 wide on a model now 100 wide scales x by
    // 0.5.
    const Vector3 scale{size.x / extent.x, size.y / extent.y, 1.0f};
    Matrix4 rotation;
    rotation.RotateZ(m_angle * kDegree);
    Vector3 turned;
    rotation.TransformVector(Minus(low, box.GetCenter()), turned);
    // Without an angle the shift low - (low - centre) is just the centre, where the layout has its
    // origin. With an angle, and the model at its layout size, the low corner lands back on
    // itself, so the text turns about that corner.
    const Matrix4 stretch = Matrix4::BuildScaleTranslate(Minus(low, turned), scale);
    rotation.Multiply(stretch, m_placement);
}

bool GUIText::Render() {
    if (m_text.empty() || !HasArea()) return true;
    // Copied on every draw, so a colour change shows without a new layout.
    m_textModel->color = GetVisual().GetColor();
    Matrix4 world;
    m_placement.Multiply(GetWorldMatrix(), world);
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&world);
    m_textModel->Render();
    return true;
}
