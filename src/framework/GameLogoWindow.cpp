/*
 * Plays the start-up logos and lets a click skip ahead, with the frame position of one child's
 * model as the clock. The work is done in IsWorkingDone, which the form's Update calls in the
 * working phase: it reads the clock, applies a click to the children's models and hides the window
 * at the end. Ending through Hide also brings the pointer back and returns the focus.
 */
#include "framework/GameLogoWindow.h"
#include "gui/GUICursor.h"
#include "gui/GUISystem.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include <cmath>

namespace {

void SetGuiCursor(const char* name) {
    if (GUICursor* cursor = GUISystem::Instance()->GetCursor(); cursor != nullptr) cursor->SetCursor(name);
}

} // namespace

GameLogoWindow::GameLogoWindow(std::string name, const std::string& layout)
    : GameMenuBase(std::move(name), nullptr) {
    Open(ResourceHandle<GUIFormResource>(layout));
    m_whiteBackground = FindChild("white_background");
    // No cursor is loaded under this name, so the window shows no pointer.
    SetGuiCursor("empty");
}

GameLogoWindow::~GameLogoWindow() = default;

ModelInstance* GameLogoWindow::Clock() const {
    return m_whiteBackground != nullptr ? m_whiteBackground->GetVisual().GetModel() : nullptr;
}

float GameLogoWindow::SkipTarget(float p) {
    // For p = 45 the block starts at 40 and lastStop is 70: 45 goes to 75, 55 goes to 70, and 72
    // stays.
    const float blockStart = kBlockFrames * std::trunc(p / kBlockFrames);
    const float lastStop = blockStart + kBlockFrames - kBlockTail;
    if (p < blockStart + kBlockTail) return p + kSkipFrames;
    if (p < lastStop) return lastStop;
    return p;
}

bool GameLogoWindow::IsWorkingDone(float /*dt*/) {
    ModelInstance* clock = Clock();
    if (clock == nullptr) {
        // Hide already enters kDisappear, so the same transition requested by the true result
        // changes nothing.
        Hide();
        return true;
    }
    float p = FramePosition(*clock);
    const auto frames = static_cast<float>(clock->animation.GetFrameCount());
    if (InputManager::Instance()->IsKeyPressed(key::MouseLeft)) {
        p = SkipTarget(p);
        // The children play one timeline; a child without a model has none.
        for (GUIWindow* child : GetChildren())
            if (ModelInstance* model = child->GetVisual().GetModel(); model != nullptr)
                model->animation.SetFrame(p);
    }
    // p is the frame after a click. With 200 frames the pointer is back once p is above 190,
    // before the window hides.
    if (p + kBlockTail > frames) SetGuiCursor("cursor");
    if (!IsAnimationStarted() || !IsAnimating()) Hide();
    return false;
}

void GameLogoWindow::Hide() {
    GameMenuBase::Hide();
    SetGuiCursor("cursor");
}
