/*
 * Turns the cursor position and the left mouse button into a push button's state, its two sounds
 * and its click event. While the button is enabled, HandleInput works the state out from the
 * cursor, Update takes back a hover look that has gone stale, and Render hands the state to the
 * shader as a time. A click takes two calls of HandleInput: the press sets m_pressedInside, and
 * the release over the button raises the event.
 */
#include "gui/GUIButton.h"
#include "gui/GUISystem.h"
#include "gui/PointInRect.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include "render/model/ShaderBinding.h"
#include "sound/cSoundManager.h"

GUIButton::GUIButton(std::string name, GUIWindow* parent) : GUIWindow(std::move(name), parent) {
    DeclareEvent("on_click");
    PropertyBag& bag = GetProperties();
    bag.BindString("select_sound", DelegatePtr<std::string&>(),
                   MakeDelegate(this, &GUIButton::SetSelectSound));
    bag.BindString("click_sound", DelegatePtr<std::string&>(), MakeDelegate(this, &GUIButton::SetClickSound));
    SetClickSound(kDefaultClickSound);
}

GUIButton::~GUIButton() {
    m_selectSound.Release();
    m_clickSound.Release();
}

void GUIButton::SetSelectSound(const std::string& name) {
    m_selectSound.SetByName(name);
}

void GUIButton::SetClickSound(const std::string& name) {
    m_clickSound.SetByName(name);
}

uint32_t GUIButton::GetVisualState() const {
    return m_state <= kDisabled ? m_state : kNormal;
}

bool GUIButton::IsCursorInside() const {
    return IsPointInRect(GetVisual(), GUISystem::Instance()->GetCursorPosition());
}

bool GUIButton::IsUnderCursor() const {
    const ModelInstance* model = GetVisual().GetModel();
    return model != nullptr && IsCursorInside() &&
           model->bounds.IntersectsSegment(GUISystem::Instance()->GetPickSegment());
}

bool GUIButton::HandleInput() {
    // Cleared before the early returns, so that IsClicked cannot report the click of an earlier
    // frame.
    m_clicked = false;
    if (GUIWindow::HandleInput()) return true;
    if (m_state == kDisabled) return false;
    const InputManager& input = *InputManager::Instance();
    const bool inside = IsCursorInside();
    bool pressed = false;
    if (IsUnderCursor()) {
        if (input.IsKeyPressed(key::MouseLeft)) {
            m_state = kPressed;
            cSoundManager::Instance()->Play(m_clickSound, false);
            m_pressedInside = true;
            pressed = true;
        } else if (m_pressedInside && !input.IsKeyDown(key::MouseLeft)) {
            // The handler may delete this button: every field is set first,
            // and nothing of it is touched after the call.
            m_state = kHover;
            m_clicked = true;
            m_pressedInside = false;
            // The return below skips the sound and the update at the end, so the flag is stored
            // here.
            m_wasInside = inside;
            RaiseEvent("on_click");
            return false;
        } else {
            m_state = input.IsKeyDown(key::MouseLeft) ? kPressed : kHover;
        }
    } else {
        m_state = kNormal;
        // Press, drag off and come back with the button still down: the look is pressed again, but
        // this flag is gone and the release raises nothing.
        m_pressedInside = false;
    }
    if (inside && !m_wasInside) cSoundManager::Instance()->Play(m_selectSound, false);
    m_wasInside = inside;
    return pressed;
}

bool GUIButton::Update() {
    // Clearing m_wasInside as well lets the select sound play at the next entry.
    if (m_state == kHover && !IsCursorInside()) {
        m_wasInside = false;
        m_state = kNormal;
    }
    return GUIWindow::Update();
}

void GUIButton::SetEnabled(const bool& enabled) {
    GUIWindow::SetEnabled(enabled);
    if (!enabled)
        m_state = kDisabled;
    else
        m_state = m_state == kHover ? kHover : kNormal;
    // Hover outlasts enabling only while the cursor is still inside; a disabled or pressed state
    // has already become normal.
    if (m_state == kHover && !IsCursorInside()) {
        m_state = kNormal;
        m_wasInside = false;
    }
}

bool GUIButton::Render() {
    // The look follows in the next frame, when the binding's step turns the
    // time into the frame shown.
    ShaderBinding* binding = GetVisual().GetShaderBinding();
    ModelInstance* model = GetVisual().GetModel();
    // The visual's own binding wins; the model's is the fallback.
    if (binding == nullptr && model != nullptr) binding = &model->GetShaderBinding();
    if (binding != nullptr) binding->SetTime(0, static_cast<float>(GetVisualState()));
    return GUIWindow::Render();
}
