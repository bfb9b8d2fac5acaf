#pragma once
#include "core/Color.h"
#include "core/Vector2.h"
#include "gui/GUIWindow.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <string>

class GUIFont;
class GUIStatic;

// Window type "editbox": a one-line text entry fed by the application
// window's last key or character of the frame. Characters are inserted (or
// overwrite) at a cursor, the editing keys move it and delete. The child
// static "static" shows the part of the text that fits the text width,
// scrolled so that the cursor stays in view; the child static "cursor"
// shows the blinking cursor character. Every change of the text raises
// "on_change", every edit plays the typing sound. An enabled edit box that
// the input pass reaches takes every key event of the frame.
class GUIEditBox : public GUIWindow {
public:
    // Virtual-key codes of the editing keys.
    static constexpr char16_t kBackspace = 8, kEnd = 35, kHome = 36, kLeft = 37, kRight = 39, kInsert = 45,
                              kDelete = 46;
    static constexpr const char* kTypingSound = "audio\\game\\text";

    // Makes "static" and "cursor"; registers "text", "font_id", "font_color",
    // "text_offset", "text_length", "text_width", "cursor_char" and
    // "accepted_chars".
    GUIEditBox(std::string name, GUIWindow* parent);
    ~GUIEditBox() override;

    [[nodiscard]] const char* GetTypeName() const override { return "editbox"; }
    bool HandleInput() override;
    // The text child at the text offset from the main model's corner, and
    // the cursor behind the visible characters before it while it blinks
    // on; neither the own visual nor other children.
    bool Render() override;

    // The cursor goes to the end (at most text length - 1) and the view to
    // show it; "on_change" fires when the text differs.
    void SetText(const std::u16string& text);

    [[nodiscard]] const std::u16string& GetText() const { return m_text; }
    [[nodiscard]] uint32_t GetCursor() const { return m_cursor; }
    [[nodiscard]] uint32_t GetScroll() const { return m_scroll; }
    [[nodiscard]] bool IsOverwrite() const { return m_overwrite; }
    [[nodiscard]] GUIStatic* GetTextChild() const { return m_textChild; }
    [[nodiscard]] GUIStatic* GetCursorChild() const { return m_cursorChild; }
    // The cursor's blink phase: on for 0.4 s, off for 0.4 s, by the frame stopwatch.
    [[nodiscard]] static bool IsCursorShown();

private:
    void RegisterProperties();
    void GetTextProperty(std::u16string& text) { text = m_text; }
    void GetFontIdProperty(int32_t& id);
    void SetFontId(const int32_t& id);
    void GetFontColor(Color& color) { color = m_fontColor; }
    void SetFontColor(const Color& color) { m_fontColor = color; }
    void GetTextOffset(Vector2& offset) { offset = m_textOffset; }
    void SetTextOffset(const Vector2& offset) { m_textOffset = offset; }
    void GetTextLength(int32_t& length) { length = static_cast<int32_t>(m_textLength); }
    void SetTextLength(const int32_t& length) { m_textLength = static_cast<uint32_t>(length); }
    void GetCursorChar(char16_t& c) { c = m_cursorChar; }
    void SetCursorChar(const char16_t& c);
    void GetAcceptedChars(std::u16string& text) { text = m_accepted; }
    void SetAcceptedChars(const std::u16string& text) { m_accepted = text; }

    // The font of the text child; without one, a warning the first time.
    [[nodiscard]] const GUIFont* Font();
    [[nodiscard]] bool Fits(const GUIFont& font, std::u16string_view text) const;
    // The last place the cursor may take: the text's end, or the last
    // character of a full text.
    [[nodiscard]] uint32_t LastCursor() const;
    [[nodiscard]] bool Accepts(const GUIFont& font, char16_t c) const;
    void FitText(const GUIFont& font);
    void ScrollToCursor(const GUIFont& font);
    void StepRight(const GUIFont& font);
    void StepBack(const GUIFont& font);
    // True when the character went in.
    bool Type(const GUIFont& font, char16_t c);
    // True when the typing sound is due.
    bool PressKey(const GUIFont& font, char16_t code);
    void Backspace(const GUIFont& font);
    void RenderChild(GUIStatic& child, float x, const Vector3& corner);

    ResourceHandle<cSoundResource> m_typingSound;
    std::u16string m_text;
    GUIStatic* m_textChild;   // owned as a child
    GUIStatic* m_cursorChild; // owned as a child
    Vector2 m_textOffset{1.0f, 1.0f};
    uint32_t m_textLength = 255;
    float m_textWidth = 300.0f;
    char16_t m_cursorChar = u'_';
    Color m_fontColor;
    bool m_overwrite = false;
    uint32_t m_cursor = 0;
    uint32_t m_scroll = 0;
    std::u16string m_accepted; // empty: whatever the font draws
    bool m_warnedNoFont = false;
};
