/*
 * Shows a text as a model of its own, placed and optionally scaled by a helper model. The setters
 * mostly store values and mark the text dirty; Update then follows the helper, redraws a dirty
 * text with its font and aligns the result. Linked statics share one text: each keeps the words
 * that fit its frame and passes the rest to the next linked sibling. SetHelperAnimation measures
 * the helper's sizes, against which FollowHelper later scales.
 */
#include "gui/GUIStatic.h"
#include "core/Matrix4.h"
#include "core/TextUtils.h"
#include "core/cLog.h"
#include "gui/AlphaCurve.h"
#include "gui/ControlFont.h"
#include "gui/GUIFontTable.h"
#include "gui/GUISystem.h"
#include "gui/TextModel.h"
#include "render/camera/CameraHolder.h"
#include "render/camera/Camera_D3D7.h"
#include "render/model/ModelInstance.h"
#include <algorithm>

namespace {

// Only the space counts; a tab is part of a word.
bool IsBlank(char16_t c) {
    return c == u' ';
}

// Takes the next word from the front of rest: a run of blanks, a newline, or
// the characters up to the next blank or newline.
std::u16string TakeWord(std::u16string& rest) {
    // Starting at 1 lets a newline be a word by itself. "ab  c" yields "ab", then the two blanks,
    // then "c".
    size_t length = 1;
    if (IsBlank(rest[0])) {
        while (length < rest.size() && IsBlank(rest[length]))
            ++length;
    } else if (rest[0] != u'\n') {
        while (length < rest.size() && !IsBlank(rest[length]) && rest[length] != u'\n')
            ++length;
    }
    std::u16string word = rest.substr(0, length);
    rest.erase(0, length);
    return word;
}

// A helper size of 0 would divide by zero: that axis keeps its scale.
float ScaleOf(float current, float measured) {
    return measured > 0.0f ? current / measured : 1.0f;
}

} // namespace

GUIStatic::GUIStatic(std::string name, GUIWindow* parent)
    : GUIWindow(std::move(name), parent), m_textModel(CreateTextModel()) {
    // The visual works with the plain pointer, so m_textModel has to stay alive while the visual
    // uses it.
    GetVisual().SetModelInstance(m_textModel.get());
    RegisterProperties();
}

GUIStatic::~GUIStatic() = default;

void GUIStatic::RegisterProperties() {
    PropertyBag& bag = GetProperties();
    bag.BindString("text", MakeDelegate(this, &GUIStatic::GetTextProperty),
                   MakeDelegate(this, &GUIStatic::SetTextProperty));
    bag.BindString("text_id", MakeDelegate(this, &GUIStatic::GetTextIdProperty),
                   MakeDelegate(this, &GUIStatic::SetTextId));
    bag.BindString("animation", DelegatePtr<std::string&>(),
                   MakeDelegate(this, &GUIStatic::SetHelperAnimation));
    bag.BindInt("font_id", MakeDelegate(this, &GUIStatic::GetFontIdProperty),
                MakeDelegate(this, &GUIStatic::SetFontId));
    bag.BindString("helper", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIStatic::SetHelper));
    // "model" names the helper too, because the visual's own model is the text.
    bag.BindString("model", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIStatic::SetHelper));
    bag.BindBool("scaling", DelegatePtr<bool&>(), MakeDelegate(this, &GUIStatic::SetScaling));
    RegisterBoolProperty(bag, "link", &m_link);
}

void GUIStatic::GetTextProperty(std::string& text) {
    text = WideToString(m_text);
}

void GUIStatic::SetTextProperty(const std::string& text) {
    SetText(ToWideString(text));
}

// Marks the text for redrawing but does not split a linked text again, so a linked static needs
// its font before its text.
void GUIStatic::SetFontId(const int32_t& id) {
    const auto value = static_cast<uint32_t>(id);
    if (value == m_fontId) return;
    m_fontId = value;
    m_dirty = true;
}

// The width limits a linked text. Without a helper the frame is the camera's view, and without a
// camera it is zero.
Vector3 GUIStatic::GetFrameSize() const {
    if (m_helper == nullptr) {
        const CameraHolder* camera = GUISystem::Instance()->GetCamera();
        if (camera == nullptr) return {};
        return {camera->GetCamera().GetWidth(), camera->GetCamera().GetHeight(), 0.0f};
    }
    const BoundingVolume* box = &m_helper->bounds;
    // Without scaling the model's own bounds count, not those of the animated instance.
    if (!m_scaling && m_helper->GetModel() != nullptr) box = &m_helper->GetModel()->GetBounds();
    const Vector3& low = box->GetWorldMin();
    const Vector3& high = box->GetWorldMax();
    return {high.x - low.x, high.y - low.y, high.z - low.z};
}

bool GUIStatic::Update() {
    const bool result = GUIWindow::Update();
    // Comes before the redraw, which copies the world matrix set here into the text model.
    if (m_helper != nullptr) FollowHelper();
    if (m_dirty) {
        GUIFont* font = FindControlFont(m_fontId);
        // The text stays dirty, so the next update looks for the font again.
        if (font == nullptr) return result;
        if (!m_text.empty() && GetVisual().GetModel() != nullptr) {
            m_textSize = font->GetTextSize(m_text);
            font->DrawText(*m_textModel, GetVisual().GetColor(), m_text);
            m_textModel->SetMatrix(GetWorldMatrix());
            m_textModel->Update(); // the window's pass counted the old text's quads
        }
        m_dirty = false;
    }
    Realign(m_textSize);
    return result;
}

void GUIStatic::FollowHelper() {
    m_helper->Update();
    if (AlphaCurve* curve = GetAlphaCurve(); curve != nullptr) curve->Apply(FramePosition(*m_helper));
    // Scaled first, then moved to the helper's corner.
    Vector3 scale{1.0f, 1.0f, 1.0f};
    if (m_scaling) {
        const Vector3& half = m_helper->bounds.GetHalfSize();
        // Both values are half sizes: 30 now against a largest 60 gives a scale of 0.5. A helper
        // without measured depth flattens z to 0, while x and y keep 1.
        scale = {ScaleOf(half.x, m_helperSize.x), ScaleOf(half.y, m_helperSize.y),
                 m_helperSize.z > 0.0f ? half.z / m_helperSize.z : 0.0f};
    }
    Matrix4 matrix = Matrix4::BuildScaleTranslate(m_helper->bounds.GetWorldMin(), scale);
    if (const GUIWindow* parent = GetParent(); parent != nullptr) matrix.MultiplyBy(parent->GetWorldMatrix());
    SetWorldMatrix(matrix);
}

bool GUIStatic::Render() {
    // Update does not redraw for an empty text, so the model may still hold the quads of the old
    // one.
    if (m_text.empty()) return true;
    return GUIWindow::Render();
}

bool GUIStatic::SetAnimation(const std::string& name) {
    SetHelperAnimation(name);
    return GUIWindow::SetAnimation(name);
}

void GUIStatic::SetText(const std::u16string& text) {
    // For a linked static m_text is only the part that fitted, so setting the same long text again
    // lays it out anew.
    if (text == m_text) return;
    if (m_link) {
        LayOutLinked(text);
        return;
    }
    m_text = text;
    m_dirty = true;
}

void GUIStatic::LayOutLinked(const std::u16string& text) {
    m_text.clear();
    m_dirty = true;
    const GUIFont* font = FindControlFont(m_fontId);
    if (font == nullptr) {
        LOG_WARNING("The linked static \"%s\" has no font: it keeps its whole text", GetName().c_str());
        m_text = text;
        return;
    }
    const float limit = GetFrameSize().x;
    // Names this static as the end of the chain until a later sibling takes over the rest.
    SetProperty("last", GetName());
    std::u16string rest = text;
    while (true) {
        // Everything fitted, so no sibling is written to.
        if (rest.empty()) return;
        std::u16string word = TakeWord(rest);
        if (word == u"\n") break; // the rest keeps its leading blanks
        std::u16string candidate = m_text + word;
        // A text exactly as wide as the frame is already too wide. If "one two three" measures 110
        // against a limit of 100, "one two " stays and "three" moves on.
        if (font->GetTextSize(candidate).x >= limit) {
            rest.insert(0, word);
            // The next static should start with a word. For a rest of blanks only, the search
            // finds nothing and min limits the erase to the whole rest.
            rest.erase(0, std::min(rest.find_first_not_of(u' '), rest.size()));
            break;
        }
        m_text = std::move(candidate);
    }
    GUIWindow* parent = GetParent();
    if (parent == nullptr) return;
    const std::vector<GUIWindow*>& siblings = parent->GetChildren();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;
    // Only siblings after this one are tried, so the text runs forward in child order and cannot
    // loop.
    for (++it; it != siblings.end(); ++it) {
        if ((*it)->GetProperty("link") != "true") continue;
        GUIWindow* next = *it;
        next->SetProperty("text", WideToString(rest));
        // Read after the text was set, because a linked static updates its own "last" while laying
        // out. The name of the final static thus travels back to the first.
        SetProperty("last", next->GetProperty("last"));
        return;
    }
}

void GUIStatic::SetTextId(const std::string& id) {
    // An empty id keeps the present text, whereas an id without a text table clears it.
    if (id.empty() || id == m_textId) return;
    m_textId = id;
    const GUITextTable* texts = GUISystem::Instance()->GetTextTable();
    const std::u16string text = texts != nullptr ? texts->GetText(id) : std::u16string();
    SetText(text);
    if (!text.empty()) m_dirty = true;
}

// Needed before "animation" and "scaling", whose measuring does nothing without a helper. Sizes
// measured earlier stay until the next SetHelperAnimation.
void GUIStatic::SetHelper(const std::string& name) {
    m_helper = GUISystem::Instance()->FindModel(name);
}

void GUIStatic::SetScaling(const bool& scaling) {
    // Measured before the flag is set, so the updates inside run unscaled.
    if (scaling && !m_scaling) SetHelperAnimation("appear");
    m_scaling = scaling;
}

// Measures the helper at both ends of the sequence, then plays it. An unknown name leaves
// everything as it was. The measuring runs two full updates, which can also draw a waiting text.
void GUIStatic::SetHelperAnimation(const std::string& name) {
    if (m_helper == nullptr) return;
    const auto& sequences = m_helper->animation.GetSequences();
    const auto found = sequences.find(name);
    if (found == sequences.end()) return;
    // The updates below overwrite the world matrix through FollowHelper, so it is kept here and
    // put back at the end.
    const Matrix4 remembered = GetWorldMatrix();
    SetWorldMatrix(Matrix4());
    ModelAnimation& animation = m_helper->animation;
    animation.SetSequence(name);
    m_helper->Update();
    GUIStatic::Update();
    const Vector3 start = m_helper->bounds.GetHalfSize();
    // The end as a position: a frame number past the last by a rounding would be refused.
    animation.SetPosition(animation.GetRate() * animation.GetDuration());
    m_helper->Update();
    GUIStatic::Update();
    const Vector3 end = m_helper->bounds.GetHalfSize();
    // The larger half size per axis becomes scale 1: a helper growing from 5 to 60 starts the text
    // at 5 / 60 and ends at full size.
    m_helperSize = {std::max(start.x, end.x), std::max(start.y, end.y), std::max(start.z, end.z)};
    // Measuring left the animation at its end, so the sequence is set again before it plays.
    animation.SetSequence(name);
    animation.Play();
    SetWorldMatrix(remembered);
}
