/*
 * Adds a checked flag to the button by wrapping its HandleInput. The radio button sets its flag
 * after the base call, once its siblings are cleared; the check box flips its flag before the call
 * and takes that back when no click came. Both hold a weak reference across the call.
 */
#include "gui/GUICheckBox.h"

uint32_t CheckedVisualState(uint32_t state, bool checked) {
    static constexpr uint32_t kFrames[4][2] = {{0, 3}, {1, 8}, {2, 9}, {6, 8}};
    return state < 4 ? kFrames[state][checked ? 1 : 0] : 0;
}

GUIRadioButton::GUIRadioButton(std::string name, GUIWindow* parent) : GUIButton(std::move(name), parent) {
    GetProperties().BindBool("radio", DelegatePtr<bool&>(), MakeDelegate(this, &GUIRadioButton::SetRadio));
}

void GUIRadioButton::SetRadio(const bool& radio) {
    if (!radio) {
        m_checked = false;
        return;
    }
    if (GUIWindow* parent = GetParent(); parent != nullptr) {
        // A sibling's property may change the children: walk a copy.
        const std::vector<GUIWindow*> siblings = parent->GetChildren();
        // In a radio sibling this ends in SetRadio with false, which returns early, so the calls
        // do not recurse.
        for (GUIWindow* sibling : siblings)
            if (sibling != this) sibling->SetProperty("radio", "false");
    }
    m_checked = true;
}

bool GUIRadioButton::HandleInput() {
    // The "on_click" handler may delete the radio button.
    const auto alive = GetWeakReference();
    const bool result = GUIButton::HandleInput();
    if (alive.expired()) return result;
    if (IsClicked() && !m_checked && GetParent() != nullptr) SetRadio(true);
    return result;
}

GUICheckBox::GUICheckBox(std::string name, GUIWindow* parent) : GUIButton(std::move(name), parent) {
    RegisterBoolProperty(GetProperties(), "checked", &m_checked);
}

bool GUICheckBox::HandleInput() {
    m_checked = !m_checked;
    const auto alive = GetWeakReference();
    const bool result = GUIButton::HandleInput();
    if (alive.expired()) return result;
    // Also undone when the base call returned early, as that leaves IsClicked false.
    if (!IsClicked()) m_checked = !m_checked;
    return result;
}
