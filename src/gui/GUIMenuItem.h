#pragma once
#include "core/Matrix4.h"
#include "core/Vector3.h"
#include "gui/GUIVisual.h"
#include "gui/GUIWindow.h"
#include <cstdint>
#include <memory>
#include <string>

class ModelInstance;

// Window type "menuitem": a clickable line of text in a font of the font
// table, over a select model of the layout's scene that is drawn only while
// the item is selected. The text switches to the select font while the
// cursor is over it or the item is selected. A release of the left button
// over the text clicks the item, wherever the press began: it becomes the
// selected one of its siblings and raises "on_click". The text is aligned
// inside the select model's box by the window's alignment.
class GUIMenuItem : public GUIWindow {
public:
    // The select visual registers "model", "shader", "color" and "uv" after
    // the window's, so those act on it; then "text", "text_id", "font_id",
    // "select_font_id", "menu_select", "model" and "never_select".
    GUIMenuItem(std::string name, GUIWindow* parent);
    ~GUIMenuItem() override;

    // The select model's box, or the text's size without one.
    [[nodiscard]] Vector3 GetFrameSize() const override;
    [[nodiscard]] const char* GetTypeName() const override { return "menuitem"; }
    // The text model's animation advances with the select model's sequences;
    // the select model is updated too.
    bool Update() override;
    bool HandleInput() override;
    // The select model while selected, where the scene placed it; then the
    // text and the children, unless the text is empty.
    bool Render() override;
    // Rebuilds the text when it changed and places it in the select model's box.
    void ApplyTransform() override;

    // True deselects every sibling through "menu_select" "false"; a
    // never-select item takes the select font but does not stay selected.
    void SetMenuSelect(const bool& select);
    // The text as it is, for text that is not data (the "text" property
    // reads data text, where a backslash and an n are a line break).
    void SetText(const std::u16string& text);

    [[nodiscard]] bool IsSelected() const { return m_selected; }
    [[nodiscard]] uint32_t GetCurrentFontId() const { return m_currentFontId; }
    [[nodiscard]] const std::u16string& GetText() const { return m_text; }
    [[nodiscard]] GUIVisual& GetSelectVisual() { return m_selectVisual; }
    [[nodiscard]] ModelInstance* GetTextModel() const { return m_textModel.get(); }

private:
    void RegisterProperties();
    void SetTextId(const std::string& id);
    void SetFontId(const int32_t& id);
    void SetSelectFontId(const int32_t& id);
    void SetSelectModel(const std::string& name);
    void ChooseFont() { m_currentFontId = m_selected ? m_selectFontId : m_fontId; }
    // The text model anew; false, and nothing built, without the font.
    bool Rebuild();

    GUIVisual m_selectVisual;
    bool m_selected = false;
    std::u16string m_text;
    std::string m_textId;
    bool m_dirty = false;
    bool m_wasInside = false;
    bool m_neverSelect = false;
    Matrix4 m_placement;
    uint32_t m_currentFontId = 0;
    uint32_t m_fontId = 0;
    uint32_t m_selectFontId = 0;
    Vector3 m_textSize;
    std::unique_ptr<ModelInstance> m_textModel; // the window's visual borrows it
};
