#pragma once
#include "framework/GameForm.h"
#include <algorithm>

// A modal form: while shown it holds the input of the whole tree, and when
// hidden it gives the input back to the window that had it before.
class GameMenuBase : public GameForm {
public:
    GameMenuBase(std::string name, GUIWindow* parent);

    bool Update() override { return GameForm::Update(); }
    // Appears fully opaque and takes the input, remembering who had it.
    void Show() override;
    // Gives the input back as the disappear phase begins: to the saved
    // window while it is still a child of the parent, else to nobody. A
    // modal form shown since and still holding the input keeps it.
    void Hide() override;

protected:
    // The modal part of Show, without touching the colour.
    void ShowModal();

private:
    // The form itself when there is nothing to give back. Only compared
    // against the parent's children, never followed, so a window deleted
    // meanwhile is never reached.
    GUIWindow* m_savedFocus;
};

// What both faded bases add to their base: the whole tree's alpha goes
// from 0 to 1 over 0.5 s as the form appears and back to 0 as it
// disappears, on top of the layout's own "appear" and "disappear"
// animations; a phase ends once both have. The window turns fully opaque
// when working begins; the menu keeps the last alpha of its fade-in.
template <class Base, bool kOpaqueWhenWorking> class FadedForm : public Base {
public:
    static constexpr float kFadeTime = 0.5f;

    FadedForm(std::string name, GUIWindow* parent) : Base(std::move(name), parent) {}

    [[nodiscard]] bool IsAppearDone(float dt) override {
        m_fadeTimer -= dt;
        if (m_fadeTimer >= 0.0f) {
            SetAlpha((kFadeTime - m_fadeTimer) * 2.0f);
            return false;
        }
        return Base::IsAppearDone(dt);
    }
    [[nodiscard]] bool IsDisappearDone(float dt) override {
        m_fadeTimer -= dt;
        if (m_fadeTimer >= 0.0f) {
            SetAlpha(m_fadeTimer * 2.0f);
            return false;
        }
        return Base::IsDisappearDone(dt);
    }
    void SetTransition(int32_t transition) override {
        this->SetSkipWorkingAnimation(transition == GameForm::kWorking && m_workingStarted);
        Base::SetTransition(transition);
        switch (transition) {
        case GameForm::kAppear:
            m_fadeTimer = kFadeTime;
            // Without an "appear" animation "working" runs during the
            // fade-in, and entering the working phase does not restart it.
            if (!this->IsAnimationStarted()) {
                m_workingStarted = true;
                this->SetAnimation("working");
            }
            SetAlpha(0.0f);
            this->Update();
            break;
        case GameForm::kWorking:
            if (kOpaqueWhenWorking)
                SetAlpha(1.0f);
            else
                m_workingStarted = false;
            break;
        case GameForm::kDisappear:
            SetAlpha(1.0f);
            m_fadeTimer = kFadeTime;
            m_workingStarted = false;
            this->Update();
            break;
        default:
            m_workingStarted = false;
            break;
        }
    }

private:
    void SetAlpha(float alpha) {
        this->SetColor(Color{1.0f, 1.0f, 1.0f, std::clamp(alpha, 0.0f, 1.0f)}, true);
    }

    bool m_workingStarted = false;
    float m_fadeTimer = 0.0f;
};

// A plain form that fades in and out.
class GameFadedWindow : public FadedForm<GameForm, true> {
public:
    using FadedForm::FadedForm;
};

// A modal form that fades in and out.
class GameFadedMenu : public FadedForm<GameMenuBase, false> {
public:
    using FadedForm::FadedForm;

    // Modal, but transparent: the fade-in sets the opacity.
    void Show() override { ShowModal(); }
};
