#pragma once
#include "framework/GameForm.h"
#include <string>

class GUIStatic;

// One full-screen comic page, or the credits: the layout's "working"
// animation plays, then a "press key" line fades in, and a click or key
// press fades the page out and ends it.
class ComicsForm : public GameForm {
public:
    // A null parent means "user".
    ComicsForm(const std::string& layout, bool noFade, GUIWindow* parent, bool skipByClick);

    bool Update() override;
    bool HandleInput() override;
    [[nodiscard]] bool IsWorkingDone(float dt) override;
    void Show() override;
    void Hide() override;

    [[nodiscard]] bool IsReady() const { return m_ready; }
    [[nodiscard]] bool IsClicked() const { return m_clicked; }
    [[nodiscard]] float GetFade() const { return m_fade; }
    [[nodiscard]] GUIStatic* GetPressKey() const { return m_pressKey; }

private:
    // Each child's model a step of 20 frames on.
    void SkipAnimations();

    std::string m_layoutName;
    bool m_clicked = false;
    bool m_ready = false;
    bool m_noFade;
    bool m_skipByClick;
    bool m_warned = false;
    float m_fade = 1.0f;
    GUIStatic* m_pressKey = nullptr;       // a child
    GUIWindow* m_previousActive = nullptr; // borrowed
};
