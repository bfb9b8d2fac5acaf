/*
 * Edits one line of text and keeps a part of it in view. HandleInput passes the frame's character
 * or key to Type or PressKey, which change m_text, m_cursor and m_scroll; FitText then copies the
 * visible part into the text child, and Render places the cursor child by measured width. m_cursor
 * is an index into the text, and m_scroll is the index of the first character shown. Widths come
 * from the text child's font, so without one keys are ignored and nothing is drawn, though SetText
 * still stores the text.
 */
#include "gui/GUIEditBox.h"
#include "app/cApplication.h"
#include "app/cTimerManager.h"
#include "core/cLog.h"
#include "gui/ControlFont.h"
#include "gui/GUIFont.h"
#include "gui/GUIProperties.h"
#include "gui/GUIStatic.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"
#include <algorithm>

namespace {

// How far the view jumps at a time when the cursor runs out of it.
constexpr uint32_t kScrollStep = 5;

} // namespace

GUIEditBox::GUIEditBox(std::string name, GUIWindow* parent)
    : GUIWindow(std::move(name), parent), m_textChild(new GUIStatic("static", this)),
      m_cursorChild(new GUIStatic("cursor", this)) {
    DeclareEvent("on_change");
    m_textChild->SetLocalMatrix(Matrix4::Identity);
    m_cursorChild->SetLocalMatrix(Matrix4::Identity);
    m_cursorChild->SetText(std::u16string(1, m_cursorChar));
    m_typingSound.SetByName(kTypingSound);
    RegisterProperties();
}

GUIEditBox::~GUIEditBox() {
    m_typingSound.Release();
}

void GUIEditBox::RegisterProperties() {
    PropertyBag& bag = GetProperties();
    BindPropertyFunctions<std::u16string>(bag, "text", MakeDelegate(this, &GUIEditBox::GetTextProperty),
                                          MakeDelegate(this, &GUIEditBox::SetText));
    bag.BindInt("font_id", MakeDelegate(this, &GUIEditBox::GetFontIdProperty),
                MakeDelegate(this, &GUIEditBox::SetFontId));
    BindGUIProperty<Color>(bag, "font_color", MakeDelegate(this, &GUIEditBox::GetFontColor),
                           MakeDelegate(this, &GUIEditBox::SetFontColor));
    BindGUIProperty<Vector2>(bag, "text_offset", MakeDelegate(this, &GUIEditBox::GetTextOffset),
                             MakeDelegate(this, &GUIEditBox::SetTextOffset));
    bag.BindInt("text_length", MakeDelegate(this, &GUIEditBox::GetTextLength),
                MakeDelegate(this, &GUIEditBox::SetTextLength));
    RegisterFloatProperty(bag, "text_width", &m_textWidth);
    BindPropertyFunctions<char16_t>(bag, "cursor_char", MakeDelegate(this, &GUIEditBox::GetCursorChar),
                                    MakeDelegate(this, &GUIEditBox::SetCursorChar));
    BindPropertyFunctions<std::u16string>(bag, "accepted_chars",
                                          MakeDelegate(this, &GUIEditBox::GetAcceptedChars),
                                          MakeDelegate(this, &GUIEditBox::SetAcceptedChars));
}

void GUIEditBox::GetFontIdProperty(int32_t& id) {
    id = static_cast<int32_t>(m_textChild->GetFontId());
}

void GUIEditBox::SetFontId(const int32_t& id) {
    // Both children get the same font, since the fit and the cursor's place are measured with the
    // text child's font alone. The cleared flag lets a new missing font be logged.
    m_textChild->SetFontId(id);
    m_cursorChild->SetFontId(id);
    m_warnedNoFont = false;
}

void GUIEditBox::SetCursorChar(const char16_t& c) {
    m_cursorChar = c;
    m_cursorChild->SetText(std::u16string(1, m_cursorChar));
}

const GUIFont* GUIEditBox::Font() {
    const GUIFont* font = FindControlFont(m_textChild->GetFontId());
    if (font == nullptr && !m_warnedNoFont) {
        LOG_WARNING("GUIEditBox: the edit box \"%s\" has no font %u: it edits and draws nothing",
                    GetName().c_str(), m_textChild->GetFontId());
        m_warnedNoFont = true;
    }
    return font;
}

bool GUIEditBox::Fits(const GUIFont& font, std::u16string_view text) const {
    return m_textWidth >= font.GetTextWidth(text);
}

uint32_t GUIEditBox::LastCursor() const {
    const auto length = static_cast<int64_t>(m_text.size());
    // Signed 64-bit, so that a text length of 0 gives -1 and then 0 instead of wrapping. With a
    // text length of 255, ten characters allow place 10, but 255 characters only 254.
    const int64_t last = std::min(length, static_cast<int64_t>(m_textLength) - 1);
    return static_cast<uint32_t>(std::max<int64_t>(last, 0));
}

bool GUIEditBox::Accepts(const GUIFont& font, char16_t c) const {
    if (!m_accepted.empty() && m_accepted.find(c) == std::u16string::npos) return false;
    return font.HasGlyph(c) || c == u' ';
}

void GUIEditBox::FitText(const GUIFont& font) {
    const std::u16string_view rest =
        m_scroll < m_text.size() ? std::u16string_view(m_text).substr(m_scroll) : std::u16string_view();
    size_t shown = rest.size();
    if (!Fits(font, rest)) {
        // Finds the longest prefix that fits: at width 300 and 40 per character, seven take 280
        // and the eighth makes 320, so shown is 7.
        for (size_t k = 1; k <= rest.size(); ++k) {
            if (!Fits(font, rest.substr(0, k))) {
                shown = k - 1;
                break;
            }
        }
    }
    m_textChild->SetText(std::u16string(rest.substr(0, shown)));
}

// Moves the view forward only, one character at a time, until the text before the cursor and the
// cursor character fit together. A caller that wants an earlier view lowers m_scroll first.
void GUIEditBox::ScrollToCursor(const GUIFont& font) {
    // It stops at the cursor: a text width below the cursor character's
    // would otherwise run the view past the text.
    const std::u16string& mark = m_cursorChild->GetText();
    while (m_scroll < m_cursor) {
        const std::u16string before = m_text.substr(m_scroll, m_cursor - m_scroll);
        if (Fits(font, before + mark)) break;
        ++m_scroll;
    }
}

// Moves the cursor one place and the view by up to kScrollStep. The scroll needed for a cursor at
// the end is worked out first and serves as the upper bound, so typing at the end does not
// overshoot. With width 300 and 40 for each character and the mark, a cursor going to the end at 7
// from scroll 0 needs 320; the end needs scroll 1, so the view goes to 1 and not to 5.
void GUIEditBox::StepRight(const GUIFont& font) {
    const uint32_t old = m_cursor;
    const uint32_t saved = m_scroll;
    m_cursor = LastCursor();
    m_scroll = 0;
    ScrollToCursor(font);
    const uint32_t endScroll = m_scroll;
    const int64_t limit = static_cast<int64_t>(m_textLength) - 1;
    m_cursor = static_cast<uint32_t>(
        std::clamp<int64_t>(std::min<int64_t>(old + 1, limit), 0, static_cast<int64_t>(m_text.size())));
    const size_t count = m_cursor >= saved ? m_cursor - saved + 1 : 0;
    const std::u16string through = saved < m_text.size() ? m_text.substr(saved, count) : std::u16string();
    m_scroll =
        Fits(font, through + m_cursorChild->GetText()) ? saved : std::min(saved + kScrollStep, endScroll);
}

// Reaching the left edge moves the view back by up to five, 7 to 2 or 3 to 0, so that earlier text
// shows; ScrollToCursor then moves it forward again if the cursor no longer fits.
void GUIEditBox::StepBack(const GUIFont& font) {
    // A text width below the cursor character's leaves the view's start
    // past the cursor; it counts as having reached it.
    if (m_cursor <= m_scroll) m_scroll = m_scroll < kScrollStep ? 0 : m_scroll - kScrollStep;
    ScrollToCursor(font);
}

void GUIEditBox::SetText(const std::u16string& text) {
    const bool changed = text != m_text;
    m_text = text;
    m_cursor = LastCursor();
    m_scroll = 0;
    if (const GUIFont* font = Font(); font != nullptr) {
        ScrollToCursor(*font);
        FitText(*font);
    }
    // Raised last, so that the handler finds the new text and cursor already in place.
    if (changed) RaiseEvent("on_change");
}

bool GUIEditBox::Type(const GUIFont& font, char16_t c) {
    if (!Accepts(font, c) || m_textLength == 0) return false;
    const bool full = m_text.size() >= m_textLength;
    // Overwriting keeps the size, so it works in a full text too. At the text's end there is
    // nothing to replace, and the character is inserted if there is room.
    if (m_overwrite && m_cursor < m_text.size())
        m_text[m_cursor] = c;
    else if (full)
        return false;
    else
        m_text.insert(m_text.begin() + m_cursor, c);
    StepRight(font);
    return true;
}

void GUIEditBox::Backspace(const GUIFont& font) {
    // Only a full text holds the cursor on its last character: there the
    // character under the cursor goes, elsewhere the one before it.
    const bool onLast = m_cursor + 1 == m_text.size() && m_text.size() >= m_textLength;
    if (onLast) {
        // The cursor stays: 255 characters with the cursor at 254 become 254 characters, whose end
        // is 254.
        m_text.erase(m_cursor, 1);
        return;
    }
    // PressKey has turned away a cursor of 0, so the index cannot wrap.
    m_text.erase(m_cursor - 1, 1);
    --m_cursor;
    StepBack(font);
}

bool GUIEditBox::PressKey(const GUIFont& font, char16_t code) {
    switch (code) {
    case kInsert:
        m_overwrite = !m_overwrite;
        return false;
    case kDelete:
        if (m_cursor >= m_text.size()) return false;
        m_text.erase(m_cursor, 1);
        return true;
    case kBackspace:
        if (m_cursor == 0) return false;
        Backspace(font);
        return true;
    case kLeft:
        if (m_cursor > 0) {
            --m_cursor;
            StepBack(font);
        }
        return false;
    case kRight:
        if (m_cursor < m_text.size()) StepRight(font);
        return false;
    case kHome:
        m_cursor = 0;
        m_scroll = 0;
        return false;
    case kEnd:
        m_cursor = LastCursor();
        ScrollToCursor(font);
        return false;
    default:
        return false;
    }
}

bool GUIEditBox::HandleInput() {
    if (GUIWindow::HandleInput()) return true;
    const cApplication& application = *cApplication::Instance();
    if (!IsEnabled() || !application.HasKeyEvent()) return false;
    const GUIFont* font = Font();
    if (font == nullptr) return false;
    // Compared below because the sound flag does not prove a change: overwriting a letter with
    // itself sounds but raises no event.
    const std::u16string before = m_text;
    const char16_t c = application.GetLastChar();
    // One number means different things by kind: 37 is the percent sign as a character and the
    // left arrow as a key.
    const bool sound = application.IsCharInput() ? Type(*font, c) : PressKey(*font, c);
    // Needed even when the text is unchanged, since the cursor keys can move the view.
    FitText(*font);
    // The handler may delete the edit box: the sound goes first.
    if (sound) cSoundManager::Instance()->Play(m_typingSound, false);
    if (m_text != before) RaiseEvent("on_change");
    return true;
}

bool GUIEditBox::IsCursorShown() {
    const float t = cTimerManager::Instance()->GetFrameStopwatch()->GetSeconds();
    // At 0.5 s the quotient is cut to 1, odd, so hidden; at 0.9 s it is 2, so shown.
    return static_cast<int64_t>(t / 0.4f) % 2 == 0;
}

void GUIEditBox::RenderChild(GUIStatic& child, float x, const Vector3& corner) {
    Matrix4 world;
    GetWorldMatrix().Multiply(
        Matrix4::Translation(m_textOffset.x + x + corner.x, m_textOffset.y + corner.y, corner.z), world);
    RenderManager::Instance()->GetRenderSystem().SetWorldTransform(&world);
    child.Render();
}

bool GUIEditBox::Render() {
    const GUIFont* font = Font();
    if (font == nullptr) return true;
    Color color = m_fontColor;
    Vector3 corner;
    if (const ModelInstance* model = GetVisual().GetModel(); model != nullptr) {
        color.a = m_fontColor.a * GetVisual().GetColor().a;
        corner = model->bounds.GetWorldMin();
    }
    m_textChild->SetColor(color, true);
    m_cursorChild->SetColor(color, true);
    RenderChild(*m_textChild, 0.0f, corner);
    if (IsEnabled() && IsCursorShown()) {
        // Scroll 5 and cursor 8 measure the first three shown characters; the count is capped at
        // what FitText kept.
        const uint32_t before = m_cursor > m_scroll ? m_cursor - m_scroll : 0;
        const std::u16string_view prefix =
            std::u16string_view(m_textChild->GetText())
                .substr(0, std::min<size_t>(before, m_textChild->GetText().size()));
        RenderChild(*m_cursorChild, font->GetTextWidth(prefix), corner);
    }
    return true;
}
