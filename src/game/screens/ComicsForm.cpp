/*
 * Runs a comic page through three phases: playing, ready and fading out. IsWorkingDone moves the
 * page to ready and later reports its end, while HandleInput supplies the click in between;
 * m_ready and m_clicked are the state they share. Show resets both flags and takes the parent's
 * active slot, which Hide gives back.
 */
#include "game/screens/ComicsForm.h"
#include "app/cTimerManager.h"
#include "core/cLog.h"
#include "framework/MessageBoxes.h"
#include "gui/GUIStatic.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundResource.h"
#include "sound/cSoundSystem.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr float kSkipFrames = 20.0f;
} // namespace

ComicsForm::ComicsForm(const std::string& layout, bool noFade, GUIWindow* parent, bool skipByClick)
    : GameForm("comics", parent), m_layoutName(layout), m_noFade(noFade), m_skipByClick(skipByClick) {
    Open(ResourceHandle<GUIFormResource>(layout));
    m_pressKey = new GUIStatic("press key", this);
    m_pressKey->SetWorldMatrix(Matrix4::Translation(0.0f, 10.0f, 0.0f));
    m_pressKey->SetAlignment("cb");
    m_pressKey->SetProperty("font_id", "23");
    m_pressKey->SetProperty("text_id", "HIT_MOUSE_BUTTON_TO_CONTINUE");
    m_pressKey->SetVisible(false);
}

void ComicsForm::Show() {
    cSoundSystem::Instance()->PlayMusic(ResourceHandle<cSoundResource>("audio\\music\\comics"));
    // Alpha 0 keeps the line unseen even if an earlier showing left it visible; IsWorkingDone
    // raises it again.
    m_pressKey->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f}, true);
    m_clicked = false;
    m_ready = false;
    m_fade = 1.0f;
    GameForm::Show();
    if (GUIWindow* parent = GetParent(); parent != nullptr) {
        m_previousActive = parent->GetActiveChild();
        parent->SetActiveChild(this);
    }
    Update();
}

void ComicsForm::Hide() {
    GameForm::Hide();
    GUIWindow* parent = GetParent();
    // If another window has become active since, it keeps the input.
    if (parent == nullptr || parent->GetActiveChild() != this) return;
    // The saved window may have been deleted meanwhile; only a child still
    // there gets the input back.
    const auto& children = parent->GetChildren();
    // The saved pointer is only compared, not dereferenced, so a deleted window does no harm. A
    // null one is not found either and leaves no active child.
    const bool stillThere = std::find(children.begin(), children.end(), m_previousActive) != children.end();
    parent->SetActiveChild(stillThere ? m_previousActive : nullptr);
}

// An open message box holds back the form's whole update, so the page waits behind it.
bool ComicsForm::Update() {
    if (IsMessageBoxOpen()) return false;
    return GameForm::Update();
}

bool ComicsForm::IsWorkingDone(float dt) {
    bool ended = GameForm::IsWorkingDone(dt);
    if (!ended && !IsAnimationStarted()) {
        // Without a "working" animation the page would wait for ever.
        if (!m_warned)
            LOG_WARNING("The comic page %s has no \"working\" animation; it is ready at once",
                        m_layoutName.c_str());
        // Show does not clear this flag, so a form logs the warning once and not on every frame.
        m_warned = true;
        ended = true;
    }
    if (ended) {
        m_pressKey->SetVisible(true);
        Color color = m_pressKey->GetColor();
        // The line is fully opaque once the dt values have added up to 1.
        color.a = std::min(color.a + dt, 1.0f);
        m_pressKey->SetColor(color, true);
        m_ready = true;
    }
    if (m_noFade) return m_ready && m_clicked;
    if (m_ready && m_clicked) {
        // The fade runs from 1 to 0 as dt adds up to 1: with dt 0.25 the fourth call returns true.
        // Without fading, the click alone ends the page.
        m_fade = std::clamp(m_fade - dt, 0.0f, 1.0f);
        SetColor(Color{1.0f, 1.0f, 1.0f, m_fade}, true);
        return m_fade <= 0.0f;
    }
    return false;
}

bool ComicsForm::HandleInput() {
    const InputManager& input = *InputManager::Instance();
    if (m_ready) {
        // The click is latched, so releasing the button does not stop the fade. A button still
        // held down when the page becomes ready counts too.
        if (!m_clicked)
            m_clicked = input.IsKeyDown(key::MouseLeft) || input.IsKeyPressed(key::MouseLeft) ||
                        input.IsKeyReleased(key::MouseLeft) || input.IsKeyPressed(key::AnyKey);
    } else if (m_skipByClick && input.IsKeyPressed(key::MouseLeft)) {
        SkipAnimations();
    }
    return GameForm::HandleInput();
}

void ComicsForm::SkipAnimations() {
    for (GUIWindow* child : GetChildren()) {
        ModelInstance* model = child->GetVisual().GetModel();
        if (model == nullptr) continue;
        const float position = model->animation.GetPosition();
        // Moves to the next multiple of 20, and a full step on when already at one: 47 gives (2 +
        // 1) * 20 = 60, and 40 gives 60 as well.
        model->animation.SetPosition((std::trunc(position / kSkipFrames) + 1.0f) * kSkipFrames);
    }
}
