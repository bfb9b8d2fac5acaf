/*
 * Runs a selectable line of text that sits over an optional select model. Setters and HandleInput
 * only record the change, switch the current font id and mark the text dirty; ApplyTransform then
 * rebuilds the text model through Rebuild and computes m_placement, which Render uses, so it has
 * to run between a change and the drawing. Selecting an item deselects its siblings through their
 * properties. The window's own visual draws the text, while m_selectVisual draws the model behind
 * it.
 */
#include "gui/GUIMenuItem.h"
#include "gui/AlphaCurve.h"
#include "gui/ControlFont.h"
#include "gui/GUIFont.h"
#include "gui/GUIProperties.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "gui/PointInRect.h"
#include "gui/TextModel.h"
#include "input/InputManager.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"

GUIMenuItem::GUIMenuItem(std::string name, GUIWindow* parent)
    : GUIWindow(std::move(name), parent), m_selectVisual(GetProperties(), GetName()),
      m_textModel(CreateTextModel()) {
    DeclareEvent("on_click");
    // The window's visual draws the text model, so hit tests and colours that go through
    // GetVisual() concern the text, not the select model.
    GetVisual().SetModelInstance(m_textModel.get());
    RegisterProperties();
}

GUIMenuItem::~GUIMenuItem() = default;

void GUIMenuItem::RegisterProperties() {
    PropertyBag& bag = GetProperties();
    BindPropertyFunctions<std::u16string>(bag, "text", DelegatePtr<std::u16string&>(),
                                          MakeDelegate(this, &GUIMenuItem::SetText));
    bag.BindString("text_id", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIMenuItem::SetTextId));
    bag.BindInt("font_id", DelegatePtr<int32_t&>(), MakeDelegate(this, &GUIMenuItem::SetFontId));
    bag.BindInt("select_font_id", DelegatePtr<int32_t&>(), MakeDelegate(this, &GUIMenuItem::SetSelectFontId));
    bag.BindBool("menu_select", DelegatePtr<bool&>(), MakeDelegate(this, &GUIMenuItem::SetMenuSelect));
    // Bound after the select visual's own "model", so that a new model goes through SetSelectModel
    // and the text gets its animation too.
    bag.BindString("model", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIMenuItem::SetSelectModel));
    RegisterBoolProperty(bag, "never_select", &m_neverSelect);
}

void GUIMenuItem::SetText(const std::u16string& text) {
    if (text == m_text) return;
    m_text = text;
    m_dirty = true;
}

void GUIMenuItem::SetTextId(const std::string& id) {
    if (id == m_textId) return;
    m_textId = id;
    m_dirty = true;
}

void GUIMenuItem::SetFontId(const int32_t& id) {
    if (static_cast<uint32_t>(id) == m_fontId) return;
    m_fontId = static_cast<uint32_t>(id);
    m_dirty = true;
    // The new id matters at once only if it is the one in use: with the item unselected, a new
    // select font leaves the current id as it was. Hovering is not considered here; the next
    // HandleInput adds it.
    ChooseFont();
}

void GUIMenuItem::SetSelectFontId(const int32_t& id) {
    if (static_cast<uint32_t>(id) == m_selectFontId) return;
    m_selectFontId = static_cast<uint32_t>(id);
    m_dirty = true;
    ChooseFont();
}

void GUIMenuItem::SetSelectModel(const std::string& name) {
    m_selectVisual.SetModel(name);
    // Both play the same named sequences.
    if (const ModelInstance* model = m_selectVisual.GetModel(); model != nullptr)
        m_textModel->animation = model->animation;
}

void GUIMenuItem::SetMenuSelect(const bool& select) {
    if (select == m_selected) return;
    // For a never-select item m_selected stays false, so a repeated true passes the test above and
    // deselects the siblings again.
    m_selected = select && !m_neverSelect;
    // Follows the argument and not m_selected, which is how a never-select item gets the select
    // font. HandleInput picks the font anew and drops it once the cursor is elsewhere.
    m_currentFontId = select ? m_selectFontId : m_fontId;
    m_dirty = true;
    if (!select || GetParent() == nullptr) return;
    // A sibling's property may change the children: walk a copy.
    const std::vector<GUIWindow*> siblings = GetParent()->GetChildren();
    // A sibling that gets "false" returns before its own walk, so the calls do not bounce back and
    // forth.
    for (GUIWindow* sibling : siblings)
        if (sibling != this) sibling->SetProperty("menu_select", "false");
}

Vector3 GUIMenuItem::GetFrameSize() const {
    const ModelInstance* model = m_selectVisual.GetModel();
    if (model == nullptr) return m_textSize;
    Vector3 extent;
    // The extent is maximum minus minimum: corners (1, 1, 0) and (5, 3, 0) give (4, 2, 0).
    model->bounds.GetWorldMax().Sub(model->bounds.GetWorldMin(), extent);
    return extent;
}

bool GUIMenuItem::Update() {
    m_textModel->animation.Update();
    // No other window updates the select model, and its box, which places
    // the text, is measured in its update.
    m_selectVisual.Update();
    return GUIWindow::Update();
}

bool GUIMenuItem::HandleInput() {
    if (GUIWindow::HandleInput()) return true;
    // Compared below, so that the text is rebuilt only when the font really changes. With fonts 1
    // and 2, entering an unselected item goes from 1 to 2 and marks it dirty; staying inside does
    // not.
    const uint32_t remembered = m_currentFontId;
    const bool over = IsPointInRect(GetVisual(), GUISystem::Instance()->GetCursorPosition());
    m_currentFontId = over || m_selected ? m_selectFontId : m_fontId;
    m_wasInside = over;
    if (m_currentFontId != remembered) m_dirty = true;
    // The font follows the cursor even without a click, so this exit comes after the choice above.
    // False leaves the input to others.
    if (!over || !InputManager::Instance()->IsKeyReleased(key::MouseLeft)) return false;
    SetMenuSelect(true);
    // The handler may delete the item: nothing of it is touched after the call.
    RaiseEvent("on_click");
    return true;
}

bool GUIMenuItem::Rebuild() {
    m_dirty = false;
    const GUIFont* font = FindControlFont(m_currentFontId);
    if (font == nullptr) return false;
    const GUITextTable* texts = GUISystem::Instance()->GetTextTable();
    // The table's text replaces m_text at each rebuild, so while a text id is set, a text given to
    // SetText lasts only until then.
    if (!m_textId.empty() && texts != nullptr) m_text = texts->GetText(m_textId);
    // An empty text counts as success, which lets ApplyTransform go on to the placement.
    if (m_text.empty() || GetVisual().GetModel() == nullptr) return true;
    m_textSize = font->GetTextSize(m_text);
    font->DrawText(*m_textModel, GetVisual().GetColor(), m_text);
    m_textModel->SetMatrix(GetWorldMatrix());
    return true;
}

void GUIMenuItem::ApplyTransform() {
    if (m_dirty && !Rebuild()) return;
    // Aligning needs the size that Rebuild has just measured, so it cannot come first.
    Realign(m_textSize);
    ModelInstance* select = m_selectVisual.GetModel();
    if (select == nullptr) {
        GUIWindow::ApplyTransform();
        return;
    }
    // With the identity matrix the box's world minimum is its corner in the model's own space,
    // free of an earlier placement.
    select->bounds.SetMatrix(Matrix4::Identity);
    const Matrix4 corner = Matrix4::TranslationFromVector(select->bounds.GetWorldMin());
    // Moves the text's origin to that corner. With a corner at (-2, -1, 0) and a world matrix that
    // only shifts by (5, 3, 0), the placement shifts by (3, 2, 0).
    corner.Multiply(GetWorldMatrix(), m_placement);
    // The bounds get the same matrix that Render draws with, so the box stays where the text
    // appears.
    m_textModel->bounds.SetMatrix(m_placement);
}

bool GUIMenuItem::Render() {
    if (const AlphaCurve* curve = GetAlphaCurve(); curve != nullptr) {
        GetVisual().SetColor(curve->GetColor());
        m_selectVisual.SetColor(curve->GetColor());
    }
    if (m_selectVisual.GetModel() != nullptr) {
        RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
        if (m_selected) {
            system.SetWorldTransform(&Matrix4::Identity);
            m_selectVisual.Render();
        }
        // Set even when the item is not selected, since the text is placed by the select model
        // either way; it also replaces the identity set for that model.
        system.SetWorldTransform(&m_placement);
    }
    if (m_text.empty()) return true;
    return GUIWindow::Render();
}
