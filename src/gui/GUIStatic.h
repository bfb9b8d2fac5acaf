#pragma once
#include "core/Vector3.h"
#include "gui/GUIWindow.h"
#include <cstdint>
#include <memory>
#include <string>

class ModelInstance;

// Window type "static": one line of text in one font of the font table,
// given directly or by a text id of the text table, drawn into a text model
// of its own. A static may follow a helper model of its layout's scene (and
// scale with its half extents), and statics of one parent may be linked: a
// linked static keeps the words that fit its width and hands the rest on to
// its next linked sibling, so a paragraph flows over several statics. Its
// "last" property names the last static of the chain that received text.
class GUIStatic : public GUIWindow {
public:
    // Registers "text", "text_id", "animation", "font_id", "helper", "model"
    // (in place of the visual's), "scaling" and "link".
    GUIStatic(std::string name, GUIWindow* parent);
    ~GUIStatic() override;

    // Without a helper the whole GUI screen; with one, its extent: of its
    // moving bounds when scaling, of its mesh's bounds otherwise.
    [[nodiscard]] Vector3 GetFrameSize() const override;
    [[nodiscard]] const char* GetTypeName() const override { return "static"; }
    // Follows the helper, rebuilds the text model when the text changed and
    // a font is there, then aligns the text in the frame.
    bool Update() override;
    // An empty text draws nothing, not even the children.
    bool Render() override;
    // Measures and starts the helper's sequence too.
    bool SetAnimation(const std::string& name) override;

    // Marks the text for the next Update; a linked static lays it out over
    // its chain at once.
    void SetText(const std::u16string& text);
    // The text table's text of the id; the empty id, or the id already set,
    // changes nothing.
    void SetTextId(const std::string& id);
    // The model map's model of that name, or none.
    void SetHelper(const std::string& name);
    // Measures the helper's half extents at the start and the end of the
    // sequence, keeps the larger, and starts it from its beginning.
    void SetHelperAnimation(const std::string& name);
    // Turning scaling on measures "appear" first.
    void SetScaling(const bool& scaling);
    void SetFontId(const int32_t& id);

    [[nodiscard]] const std::u16string& GetText() const { return m_text; }
    [[nodiscard]] const std::string& GetTextId() const { return m_textId; }
    [[nodiscard]] uint32_t GetFontId() const { return m_fontId; }
    [[nodiscard]] bool IsDirty() const { return m_dirty; }
    [[nodiscard]] ModelInstance* GetTextModel() const { return m_textModel.get(); }
    [[nodiscard]] ModelInstance* GetHelper() const { return m_helper; }
    [[nodiscard]] const Vector3& GetTextSize() const { return m_textSize; }
    [[nodiscard]] const Vector3& GetHelperSize() const { return m_helperSize; }

private:
    void RegisterProperties();
    void GetTextProperty(std::string& text);
    void SetTextProperty(const std::string& text);
    void GetTextIdProperty(std::string& id) { id = m_textId; }
    void GetFontIdProperty(int32_t& id) { id = static_cast<int32_t>(m_fontId); }
    void FollowHelper();
    void LayOutLinked(const std::u16string& text);

    std::u16string m_text; // for a linked static, the part that fitted
    std::string m_textId;
    uint32_t m_fontId = 0;
    bool m_dirty = false;
    bool m_link = false;
    bool m_scaling = false;
    std::unique_ptr<ModelInstance> m_textModel; // the visual borrows it
    ModelInstance* m_helper = nullptr;          // the model map's
    Vector3 m_textSize;
    Vector3 m_helperSize;
};
