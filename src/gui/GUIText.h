#pragma once
#include "core/BoundingVolume.h"
#include "core/Matrix4.h"
#include "gui/GUIWindow.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class GUIFont;
class ModelInstance;

// One piece of a text cut for the layout: a run of blanks, a line break or a
// word, with its width in the font's size.
struct TextToken {
    std::u16string text;
    float width = 0.0f;
    bool lineBreak = false;
    bool blank = false;
};

// A line of the layout and what justifying it needs to know.
struct TextLine {
    std::vector<TextToken> tokens;
    float wordWidth = 0.0f;  // the words alone
    float totalWidth = 0.0f; // blanks included
    bool paragraphStart = false;
    bool paragraphEnd = false;
    uint32_t wordCount = 0;
};

// Cuts the next token from the front of rest (which must not be empty): a
// run of blanks; a line break (LF, CR, or an LF CR or CR LF pair); or a word
// up to the next blank, LF or CR. A break has an empty text.
[[nodiscard]] TextToken TakeToken(std::u16string& rest);
// The whole text as tokens, each measured in the font.
[[nodiscard]] std::vector<TextToken> SplitIntoTokens(const std::u16string& text, const GUIFont& font);

// Window type "text": a text of several lines in one font, laid out in the
// box of a model of the layout's scene. The text is wrapped at the box's
// width, split into paragraphs at line breaks, aligned left, centred, right
// or justified ("border_fix"), and placed at the top, centre or bottom of the
// box. Every frame the text follows the model's current box, stretched with
// it and turned about z by "angle_z", so an animated model carries its text.
// The control draws its text alone: neither the model nor the children.
class GUIText : public GUIWindow {
public:
    // Registers "text", "text_id", "font_id", "model" and "alignment" (in
    // place of the visual's and the window's), "border_fix" and "angle_z".
    GUIText(std::string name, GUIWindow* parent);
    ~GUIText() override;

    // The extent of the layout box.
    [[nodiscard]] Vector3 GetFrameSize() const override;
    [[nodiscard]] const char* GetTypeName() const override { return "text"; }
    // Lays the text out once it changed and its font is there (false while
    // the font is missing); every frame, places it on the model's box.
    bool Update() override;
    // The text model with the placement; nothing for an empty text.
    bool Render() override;

    // A backslash followed by "n" becomes a line feed.
    void SetText(const std::u16string& text);
    // The text table's text; every non-empty id lays the text out again.
    void SetTextId(const std::string& id);
    // The model map's model of that name becomes the layout model, and the
    // layout box the union of its boxes over all its frames, each about its
    // own centre. An unknown name changes nothing.
    void SetModel(const std::string& name);
    // "l", "c" or anything else (right; the empty text is left), then "t"
    // (or nothing), "c" or anything else (bottom). Only the rules are stored.
    void SetAlignment(const std::string& alignment);

    [[nodiscard]] const std::u16string& GetText() const { return m_text; }
    [[nodiscard]] bool IsDirty() const { return m_dirty; }
    [[nodiscard]] const BoundingVolume& GetLayoutBox() const { return m_layoutBox; }
    [[nodiscard]] ModelInstance* GetTextModel() const { return m_textModel.get(); }
    [[nodiscard]] const Matrix4& GetTextPlacement() const { return m_placement; }

private:
    void RegisterProperties();
    void GetTextProperty(std::u16string& text) { text = m_text; }
    void GetTextIdProperty(std::string& id) { id.clear(); }
    void GetFontIdProperty(int32_t& id) { id = static_cast<int32_t>(m_fontId); }
    void SetFontId(const int32_t& id);
    void SetBorderFix(const bool& borderFix);
    // A layout model whose box has an extent in x and y: only then can the
    // text be laid out and placed.
    [[nodiscard]] bool HasArea() const;
    [[nodiscard]] std::vector<TextLine> BreakIntoLines(std::vector<TextToken> tokens, float width) const;
    void LayOut(const GUIFont& font);
    void AppendLine(const GUIFont& font, const TextLine& line, Vector2 pen, float width) const;
    void AppendJustified(const GUIFont& font, const TextLine& line, Vector2 pen, float width) const;
    void Place();

    std::u16string m_text; // line feeds in place of backslash-n
    uint32_t m_fontId = 0;
    BoundingVolume m_layoutBox;
    std::unique_ptr<ModelInstance> m_textModel;
    Matrix4 m_placement;
    bool m_dirty = false;
    bool m_borderFix = false;
    float m_angle = 0.0f; // degrees about z
};
