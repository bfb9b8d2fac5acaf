/*
 * Runs a slider and a scroll bar built from child buttons. Input changes the value through Drag,
 * Page or the step buttons, and each of these ends in SetCur, which clamps it and raises
 * "on_change". Update then turns the stored value into a toddler position, so input never moves
 * the toddler directly. The scroll bar wraps the slider's Update and HandleInput, hiding its two
 * step buttons during them and serving the buttons itself afterwards.
 */
#include "gui/GUISlider.h"
#include "app/cTimerManager.h"
#include "gui/GUIButton.h"
#include "gui/GUIProperties.h"
#include "gui/GUISoundIds.h"
#include "gui/GUISystem.h"
#include "gui/PointInRect.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include "render/model/ShaderBinding.h"

namespace {

constexpr const char* kHorizontalText = "GUI_ORIENTATION_HORIZONTAL";
constexpr const char* kVerticalText = "GUI_ORIENTATION_VERTICAL";

// Measured from the world bounds, so the size includes the model's current scale and is in the
// units that the cursor is compared with.
Vector3 ExtentOf(const ModelInstance& model) {
    Vector3 extent;
    model.bounds.GetWorldMax().Sub(model.bounds.GetWorldMin(), extent);
    return extent;
}

void SetSounds(GUIButton& button, uint32_t select, uint32_t click) {
    button.SetProperty("select_sound", GetGUISoundName(select));
    button.SetProperty("click_sound", GetGUISoundName(click));
}

// The step buttons sit out the slider's own pass over the children, which
// would offer them input and updates a second time in the frame.
class StepButtonsAside {
public:
    // The initialisers record both flags before the body clears them, so a button that was already
    // hidden stays hidden afterwards.
    StepButtonsAside(GUIButton& inc, GUIButton& dec)
        : m_inc(inc), m_dec(dec), m_incVisible(inc.IsVisible()), m_decVisible(dec.IsVisible()) {
        inc.SetVisible(false);
        dec.SetVisible(false);
    }
    // Restoring in the destructor also covers the early return in GUIScroll::Update.
    ~StepButtonsAside() {
        m_inc.SetVisible(m_incVisible);
        m_dec.SetVisible(m_decVisible);
    }
    StepButtonsAside(const StepButtonsAside&) = delete;
    StepButtonsAside& operator=(const StepButtonsAside&) = delete;

private:
    GUIButton& m_inc;
    GUIButton& m_dec;
    bool m_incVisible;
    bool m_decVisible;
};

} // namespace

GUISlider::GUISlider(std::string name, GUIWindow* parent) : GUIWindow(std::move(name), parent) {
    DeclareEvent("on_change");
    RegisterProperties();
    m_toddler = new GUIButton(GetName() + "_toddler", this);
    m_toddler->SetLocalMatrix(Matrix4::BuildScaleTranslate({}, {32.0f, 32.0f, 1.0f}));
    SetSounds(*m_toddler, GUI_SOUND_SLIDER_TODDLER_SELECT, GUI_SOUND_SLIDER_TODDLER_CLICK);
    // GUIScroll's override cannot run during this constructor. A scroll bar's toddler thus has the
    // slider sounds until its size is next set.
    GUISlider::SetToddlerSize({32.0f, 32.0f});
}

void GUISlider::RegisterProperties() {
    PropertyBag& bag = GetProperties();
    bag.BindString("orientation", MakeDelegate(this, &GUISlider::GetOrientationText),
                   MakeDelegate(this, &GUISlider::SetOrientationText));
    BindPropertyFunctions<float>(bag, "min", MakeDelegate(this, &GUISlider::GetMinProperty),
                                 MakeDelegate(this, &GUISlider::SetMinProperty));
    BindPropertyFunctions<float>(bag, "max", MakeDelegate(this, &GUISlider::GetMaxProperty),
                                 MakeDelegate(this, &GUISlider::SetMaxProperty));
    BindPropertyFunctions<float>(bag, "cur", MakeDelegate(this, &GUISlider::GetCurProperty),
                                 MakeDelegate(this, &GUISlider::SetCurProperty));
    RegisterFloatProperty(bag, "page", &m_page);
    BindGUIProperty<Vector2>(bag, "toddler_size", DelegatePtr<Vector2&>(),
                             MakeDelegate(this, &GUISlider::SetToddlerSizeProperty));
    bag.BindString("toddler_model", DelegatePtr<std::string&>(),
                   MakeDelegate(this, &GUISlider::SetToddlerModelProperty));
    bag.BindString("toddler_shader", DelegatePtr<std::string&>(),
                   MakeDelegate(this, &GUISlider::SetToddlerShaderProperty));
}

void GUISlider::GetOrientationText(std::string& text) {
    text = m_orientation != kHorizontal ? kVerticalText : kHorizontalText;
}

// Only the exact horizontal text gives horizontal; an empty or unknown text gives vertical.
void GUISlider::SetOrientationText(const std::string& text) {
    m_orientation = text == kHorizontalText ? kHorizontal : kVertical;
}

// Starts from the slider's local matrix and gives its first two rows the length of the size,
// whatever scale they had. A row of 200, 0, 0 with a width of 32 becomes 32, 0, 0. The third row
// and the translation are taken over unchanged.
void GUISlider::SetToddlerSize(const Vector2& size) {
    Matrix4 matrix = GetLocalMatrix();
    const float scales[2] = {size.x, size.y};
    for (int row = 0; row < 2; ++row) {
        Vector3 axis{matrix[4 * row], matrix[4 * row + 1], matrix[4 * row + 2]};
        axis.Normalize();
        matrix[4 * row] = axis.x * scales[row];
        matrix[4 * row + 1] = axis.y * scales[row];
        matrix[4 * row + 2] = axis.z * scales[row];
    }
    // Update needs the size too, to shorten the toddler's travel.
    m_toddlerSize = size;
    m_toddler->SetLocalMatrix(matrix);
}

void GUISlider::SetToddlerModel(const std::string& name) {
    m_toddler->SetProperty("model", name);
}

void GUISlider::SetToddlerShader(const std::string& name) {
    m_toddler->SetProperty("shader", name);
}

void GUISlider::SetControlColor(const Color& color) {
    SetColor(color, true);
    m_toddler->SetColor(color, true);
}

// The current value goes through SetCur again to be pulled into the new range. With a value of 0,
// a new minimum of 10 moves it to 10 and raises "on_change".
void GUISlider::SetMin(const float& value) {
    m_min = value;
    SetCur(m_cur);
}

// A value cut off by the old maximum is not remembered. If 150 is set while the maximum is still
// 100, it is stored as 100 and stays 100 after the maximum rises to 200, so the range has to be
// set before the value.
void GUISlider::SetMax(const float& value) {
    m_max = value;
    SetCur(m_cur);
}

void GUISlider::SetCur(const float& value) {
    // The minimum is tested first and wins if it lies above the maximum.
    const float v = value < m_min ? m_min : value > m_max ? m_max : value;
    // Pushing on at an end stays silent: 100 plus a page of 5 clamps back to 100 and raises
    // nothing. The new value is stored before the event, so a handler that calls GetCur sees it.
    if (v == m_cur) return;
    m_cur = v;
    RaiseEvent("on_change");
}

bool GUISlider::Update() {
    if (!GUIWindow::Update()) return false;
    const ModelInstance* track = GetVisual().GetModel();
    // Without both models there is nothing to measure or to move; the update still counts as done.
    if (track == nullptr || m_toddler->GetVisual().GetModel() == nullptr) return true;
    // An empty range keeps the toddler at the start.
    const float t = m_max != m_min ? (m_cur - m_min) / (m_max - m_min) : 0.0f;
    // The travel is the track less the toddler, which keeps the toddler inside the track at the
    // maximum. A track 232 wide with a toddler of 32 and a value halfway gives an offset of 0.5 *
    // 200 = 100.
    const Vector3 e = ExtentOf(*track);
    Vector3 p{t * (e.x - m_toddlerSize.x), t * (e.y - m_toddlerSize.y), t * e.z};
    if (m_orientation == kHorizontal) {
        p.y = 0.0f;
    } else {
        // World y grows upwards while a rising value moves the toddler down, hence the sign. Drag
        // and Page follow the same direction.
        p.y = -p.y;
        p.x = 0.0f;
    }
    m_toddler->SetWorldMatrix(Matrix4::TranslationFromVector(p));
    return true;
}

// Adds the cursor's movement since m_lastCursor, scaled from track length to value range. With a
// range of 0 to 100 on a track 200 long, 10 units add 5. The slider must have a model when this is
// called.
void GUISlider::Drag(const Vector2& cursor) {
    const Vector3 box = ExtentOf(*GetVisual().GetModel());
    // A track without extent along its axis has no value per unit.
    if (m_orientation == kHorizontal) {
        const float dx = cursor.x - m_lastCursor.x;
        if (dx != 0.0f && box.x > 0.0f) SetCur(m_cur + dx * (m_max - m_min) / box.x);
    } else {
        const float dy = cursor.y - m_lastCursor.y;
        // The difference is taken the other way round from the horizontal case: moving down from y
        // 50 to 40 raises the value.
        if (dy != 0.0f && box.y > 0.0f) SetCur(m_cur + (m_lastCursor.y - cursor.y) * (m_max - m_min) / box.y);
    }
}

// Moves the value one page per call. HandleInput calls it on every pass while the mouse button is
// held on the track, with no delay between pages.
void GUISlider::Page(const Vector2& cursor) {
    const ModelInstance* toddler = m_toddler->GetVisual().GetModel();
    if (toddler == nullptr) return;
    const Vector3& low = toddler->bounds.GetWorldMin();
    if (m_orientation == kHorizontal) {
        SetCur(IsPointLess({low.x, low.y}, cursor) ? m_cur + m_page : m_cur - m_page);
        return;
    }
    // A growing value moves a vertical toddler down: below it raises the value.
    SetCur(cursor.y < toddler->bounds.GetCenter().y ? m_cur + m_page : m_cur - m_page);
}

// The window's own pass runs first so that the toddler has seen this frame's input before
// WasInside is asked; its result is dropped. The return value tells whether the cursor is over the
// track or a drag is going on.
bool GUISlider::HandleInput() {
    if (m_state == kDisabled) return false;
    (void)GUIWindow::HandleInput();
    const Vector2 cursor = GUISystem::Instance()->GetCursorPosition();
    const bool over = IsPointInRect(GetVisual(), cursor);
    // The state follows the cursor alone, so a drag that leaves the track shows as kNormal.
    m_state = over ? kOverTrack : kNormal;
    // A running drag goes on outside the track until the mouse button is released.
    if (!over && !m_dragging) return false;
    const bool down = InputManager::Instance()->IsKeyDown(key::MouseLeft);
    if (m_dragging) {
        if (!down) {
            m_dragging = false;
        } else {
            Drag(cursor);
            // Moved on even when SetCur clamped the value, so turning back from beyond an end
            // changes the value at once.
            m_lastCursor = cursor;
        }
    }
    if (over && !m_dragging && down) {
        // The button need not be newly pressed: if WasInside turns true while it is held for
        // paging, the paging becomes a drag.
        if (m_toddler->WasInside()) {
            m_dragging = true;
            // The first Drag must measure from the point of the grab, not from where an earlier
            // drag ended.
            m_lastCursor = cursor;
        } else {
            Page(cursor);
        }
    }
    return over || m_dragging;
}

bool GUISlider::Render() {
    if (ShaderBinding* binding = GetVisual().GetShaderBinding(); binding != nullptr)
        binding->SetTime(0, static_cast<float>(m_state));
    return GUIWindow::Render();
}

void GUISlider::SetEnabled(const bool& enabled) {
    // A repeated call must not reset m_state, which may be kOverTrack at the time.
    if (enabled == IsEnabled()) return;
    GUIWindow::SetEnabled(enabled);
    m_state = enabled ? kNormal : kDisabled;
    m_toddler->SetEnabled(enabled);
}

GUIScroll::GUIScroll(std::string name, GUIWindow* parent) : GUISlider(std::move(name), parent) {
    m_inc = new GUIButton(GetName() + "_inc", this);
    SetSounds(*m_inc, GUI_SOUND_SCROLL_NAVIGATION_SELECT, GUI_SOUND_SCROLL_NAVIGATION_CLICK);
    m_dec = new GUIButton(GetName() + "_dec", this);
    SetSounds(*m_dec, GUI_SOUND_SCROLL_NAVIGATION_SELECT, GUI_SOUND_SCROLL_NAVIGATION_CLICK);
    // Registered last because the setters use both buttons, and binding may hand over a text
    // already held under the name.
    RegisterProperties();
}

void GUIScroll::RegisterProperties() {
    PropertyBag& bag = GetProperties();
    bag.BindString("inc_model", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIScroll::SetIncModel));
    bag.BindString("inc_shader", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIScroll::SetIncShader));
    BindGUIProperty<Matrix4>(bag, "inc_matrix", DelegatePtr<Matrix4&>(),
                             MakeDelegate(this, &GUIScroll::SetIncMatrix));
    bag.BindString("dec_model", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIScroll::SetDecModel));
    bag.BindString("dec_shader", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIScroll::SetDecShader));
    BindGUIProperty<Matrix4>(bag, "dec_matrix", DelegatePtr<Matrix4&>(),
                             MakeDelegate(this, &GUIScroll::SetDecMatrix));
}

void GUIScroll::SetIncModel(const std::string& name) {
    m_inc->SetProperty("model", name);
}

void GUIScroll::SetIncShader(const std::string& name) {
    m_inc->SetProperty("shader", name);
}

void GUIScroll::SetIncMatrix(const Matrix4& matrix) {
    m_inc->SetLocalMatrix(matrix);
}

void GUIScroll::SetDecModel(const std::string& name) {
    m_dec->SetProperty("model", name);
}

void GUIScroll::SetDecShader(const std::string& name) {
    m_dec->SetProperty("shader", name);
}

void GUIScroll::SetDecMatrix(const Matrix4& matrix) {
    m_dec->SetLocalMatrix(matrix);
}

// The "toddler_size" property also arrives here, as its setter calls the virtual method.
void GUIScroll::SetToddlerSize(const Vector2& size) {
    GUISlider::SetToddlerSize(size);
    SetSounds(*GetToddler(), GUI_SOUND_SCROLL_TODDLER_SELECT, GUI_SOUND_SCROLL_TODDLER_CLICK);
}

void GUIScroll::SetControlColor(const Color& color) {
    GUISlider::SetControlColor(color);
    m_inc->SetColor(color, true);
    m_dec->SetColor(color, true);
}

void GUIScroll::SetEnabled(const bool& enabled) {
    if (enabled == IsEnabled()) return;
    GUISlider::SetEnabled(enabled);
    m_inc->SetEnabled(enabled);
    m_dec->SetEnabled(enabled);
}

bool GUIScroll::Update() {
    {
        // The inner scope ends before the buttons' own updates, so they run with their visibility
        // restored.
        const StepButtonsAside aside(*m_inc, *m_dec);
        if (!GUISlider::Update()) return false;
    }
    m_inc->Update();
    m_dec->Update();
    return true;
}

bool GUIScroll::HandleInput() {
    bool taken = false;
    {
        const StepButtonsAside aside(*m_inc, *m_dec);
        taken = GUISlider::HandleInput();
    }
    // The button is asked first in the expression: with "taken" in front, a true value would skip
    // its HandleInput.
    taken = m_inc->HandleInput() || taken;
    taken = m_dec->HandleInput() || taken;
    // Counts down on every call, not only after a step. It starts at 0, so the first call with a
    // positive frame time is already ready to step.
    m_stepTimer -= cTimerManager::Instance()->GetFrameTime();
    if (!(m_stepTimer < 0.0f)) return taken;
    // "_inc" is tested first and wins if both qualify. While a button keeps qualifying the steps
    // repeat: with frames of 0.06 s the timer goes 0.14, 0.08, 0.02, -0.04, and the fourth call
    // steps again.
    if (m_inc->IsClicked() && m_inc->WasInside())
        SetCur(GetCur() - 1.0f);
    else if (m_dec->IsClicked() && m_dec->WasInside())
        SetCur(GetCur() + 1.0f);
    else
        return taken;
    // Restarted even when the value was already at its end and did not change.
    m_stepTimer = kStepDelay;
    return taken;
}
