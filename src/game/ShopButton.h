#pragma once
#include "gui/GUIButton.h"
#include <cstdint>
#include <memory>
#include <string>

// Window type "button_shop": a button that can hand its hit test, input and
// update to a sibling (so that a large goods picture acts as the button),
// makes a sibling "selector" glow while it is hovered and lets the glow fade
// out afterwards, and takes no input while "wait" is set. Its model always
// shows its first frame. "selector" and "button_hit" name siblings made
// before the property is applied; a name without a sibling turns the
// feature off.
class ShopButton : public GUIButton {
public:
    // The glow fades from full to nothing at this rate per second.
    static constexpr float kGlowFadeRate = 3.0f * 1.2f;

    ShopButton(std::string name, GUIWindow* parent);

    [[nodiscard]] const char* GetTypeName() const override { return "button_shop"; }
    bool Update() override;
    bool HandleInput() override;
    bool Render() override;
    [[nodiscard]] bool HitTest(const PickSegment& segment) override;
    // Frame 0 whatever the state.
    [[nodiscard]] uint32_t GetVisualState() const override { return 0; }

    void SetSelector(const std::string& name);
    void SetButtonHit(const std::string& name);

    [[nodiscard]] GUIWindow* GetSelector() const { return Get(m_selector); }
    [[nodiscard]] GUIWindow* GetHitWindow() const { return Get(m_hitWindow); }
    [[nodiscard]] bool IsWaiting() const { return m_wait; }

private:
    [[nodiscard]] static GUIWindow* Get(const std::weak_ptr<GUIWindow*>& window);
    [[nodiscard]] std::weak_ptr<GUIWindow*> FindSibling(const std::string& name) const;
    // The stand-in window, when there is one other than the button.
    [[nodiscard]] GUIWindow* GetStandIn() const;
    void UpdateGlow();

    std::weak_ptr<GUIWindow*> m_selector;  // a sibling; empty when none
    std::weak_ptr<GUIWindow*> m_hitWindow; // a sibling, or the button itself
    bool m_wait = false;
};
