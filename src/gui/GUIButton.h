#pragma once
#include "gui/GUIWindow.h"
#include "resources/ResourceHandle.h"
#include "sound/cSoundResource.h"
#include <cstdint>
#include <string>

// Window type "button": the push button, and the base of the check box, the
// radio button and the buttons of sliders and scroll bars. It follows the
// cursor over its main model, shows its state through the frame of its
// shader's first stage (normal, hover, pressed, disabled: frames 0 to 3 of a
// four-frame grid of speed 0), plays a select sound when the cursor enters
// and a click sound when it is pressed over it, and raises "on_click" when
// the left button comes up over it after going down over it.
class GUIButton : public GUIWindow {
public:
    enum State : uint32_t { kNormal = 0, kHover = 1, kPressed = 2, kDisabled = 3 };
    static constexpr const char* kDefaultClickSound = "audio\\game\\button03";

    // Declares "on_click"; registers "select_sound" and "click_sound".
    GUIButton(std::string name, GUIWindow* parent);
    ~GUIButton() override;

    [[nodiscard]] const char* GetTypeName() const override { return "button"; }
    bool Update() override;
    bool HandleInput() override;
    bool Render() override;
    void SetEnabled(const bool& enabled) override;
    // The state when it is 0 to 3, else 0; derived buttons map their own looks here.
    [[nodiscard]] virtual uint32_t GetVisualState() const;

    // The "sound" resource of that name, as the properties set it: an empty
    // name gives none, an unknown one is logged by the resource manager.
    void SetSelectSound(const std::string& name);
    void SetClickSound(const std::string& name);
    // "on_click" fired in this frame's HandleInput.
    [[nodiscard]] bool IsClicked() const { return m_clicked; }
    // The cursor was inside the main model's box at the end of the last HandleInput.
    [[nodiscard]] bool WasInside() const { return m_wasInside; }
    [[nodiscard]] uint32_t GetState() const { return m_state; }

private:
    // The cursor lies strictly inside the main model's box in x and y.
    [[nodiscard]] bool IsCursorInside() const;
    // That, and the pick segment meets the main model's bounds.
    [[nodiscard]] bool IsUnderCursor() const;

    uint32_t m_state = kNormal;
    ResourceHandle<cSoundResource> m_selectSound;
    ResourceHandle<cSoundResource> m_clickSound;
    bool m_clicked = false;
    bool m_wasInside = true; // so that a button made under the cursor stays silent
    bool m_pressedInside = false;
};
