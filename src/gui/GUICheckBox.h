#pragma once
#include "gui/GUIButton.h"
#include <cstdint>

// The frame that a radio button or check box shows for the button's state
// and its checked flag: 0, 1, 2, 6 unchecked and 3, 8, 9, 8 checked for
// normal, hover, pressed and disabled; 0 for any other state.
[[nodiscard]] uint32_t CheckedVisualState(uint32_t state, bool checked);

// Window type "radiobutton": a button of which at most one among the
// children of one parent is checked. A completed click checks it after
// "on_click" fired, so the handler of a click on an unchecked radio button
// still reads it unchecked.
class GUIRadioButton : public GUIButton {
public:
    // Registers "radio".
    GUIRadioButton(std::string name, GUIWindow* parent);

    [[nodiscard]] const char* GetTypeName() const override { return "radiobutton"; }
    // The window's: unlike a button, the radio button keeps its hover look
    // while its input handling does not run.
    bool Update() override { return GUIWindow::Update(); }
    bool HandleInput() override;
    [[nodiscard]] uint32_t GetVisualState() const override {
        return CheckedVisualState(GetState(), m_checked);
    }

    // True first tells every other child of the parent, whatever its type,
    // "radio" "false".
    void SetRadio(const bool& radio);
    [[nodiscard]] bool IsChecked() const { return m_checked; }

private:
    bool m_checked = false;
};

// Window type "checkbox": a button that a click toggles. The flag is
// toggled before "on_click" fires, so the handler reads the new value.
class GUICheckBox : public GUIButton {
public:
    // Registers "checked", bound to the flag.
    GUICheckBox(std::string name, GUIWindow* parent);

    [[nodiscard]] const char* GetTypeName() const override { return "checkbox"; }
    bool HandleInput() override;
    [[nodiscard]] uint32_t GetVisualState() const override {
        return CheckedVisualState(GetState(), m_checked);
    }

    [[nodiscard]] bool IsChecked() const { return m_checked; }

private:
    bool m_checked = false;
};
