/*
 * Builds a screen from its layout and carries it through its phases. Show and Hide just start a
 * phase; from there Update moves the form on when the phase's own test says it is over. The phase
 * changes in SetTransition, which also sets the visibility and starts the animation that the tests
 * then watch. Update and input both stop at an invisible form, so a hidden one waits for the next
 * Show.
 */
#include "framework/GameForm.h"
#include "app/cTimerManager.h"
#include "gui/GUIWindowManager.h"

namespace {

GUIWindow* ParentOrUser(GUIWindow* parent) {
    return parent != nullptr ? parent : GUIWindowManager::Instance()->GetWindow("user");
}

} // namespace

GameForm::GameForm(std::string name, GUIWindow* parent) : GUIForm(std::move(name), ParentOrUser(parent)) {}

GameForm::~GameForm() {
    // Deletes the front child until the list is empty, which relies on each child leaving its
    // parent's list as it is destroyed.
    while (!GetChildren().empty())
        delete GetChildren().front();
    m_layout.Release();
}

void GameForm::Open(const ResourceHandle<GUIFormResource>& layout) {
    if (!m_layout && layout) {
        m_layout = layout;
        m_layout->CreateWindows(this);
    }
    // A new form is in kNew, which differs from kHidden, so the first call really makes it
    // invisible. A later Open with another layout keeps the first one and only hides.
    SetTransition(kHidden);
}

void GameForm::StartPhaseAnimation(const char* name) {
    m_animationStarted = SetAnimation(name);
    if (m_animationStarted) Update();
}

void GameForm::SetTransition(int32_t transition) {
    if (transition == m_transition) return;
    m_transition = transition;
    m_phaseJustSet = false;
    switch (transition) {
    case kHidden:
        SetVisible(false);
        break;
    case kAppear:
        // Visible before the animation starts, because StartPhaseAnimation runs Update, which
        // returns at once for an invisible form.
        SetVisible(true);
        StartPhaseAnimation("appear");
        m_phaseJustSet = true;
        break;
    case kWorking:
        SetVisible(true);
        if (!m_skipWorkingAnimation) StartPhaseAnimation("working");
        m_phaseJustSet = true;
        break;
    case kDisappear:
        StartPhaseAnimation("disappear");
        m_phaseJustSet = true;
        break;
    default:
        break;
    }
}

bool GameForm::Update() {
    if (!IsVisible()) return false;
    if (!GUIWindow::Update()) return false;
    const float dt = cTimerManager::Instance()->GetFrameTime();
    // A phase set between updates gets one update without its test; the flag is then cleared
    // below. Without an "appear" animation, the first update after Show thus stays in kAppear and
    // the second moves to kWorking. A phase entered by this switch has its flag cleared in the
    // same call, so the next update already tests it.
    if (!m_phaseJustSet) {
        switch (m_transition) {
        case kAppear:
            if (IsAppearDone(dt)) SetTransition(kWorking);
            break;
        case kWorking:
            if (IsWorkingDone(dt)) SetTransition(kDisappear);
            break;
        case kDisappear:
            if (IsDisappearDone(dt)) {
                SetTransition(kHidden);
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (m_transition >= kAppear && m_transition <= kDisappear) m_phaseJustSet = false;
    return true;
}

bool GameForm::HandleInput() {
    if (!IsVisible() || m_transition != kWorking || m_inputBlocked) return false;
    return GUIWindow::HandleInput();
}

bool GameForm::IsAppearDone(float /*dt*/) {
    return !m_animationStarted || !IsAnimating();
}

bool GameForm::IsDisappearDone(float /*dt*/) {
    return !m_animationStarted || !IsAnimating();
}

bool GameForm::IsWorkingDone(float /*dt*/) {
    return m_animationStarted && !IsAnimating();
}

bool GameForm::SetInputBlocked(bool blocked) {
    m_inputBlocked = blocked;
    return blocked;
}

void GameForm::Show() {
    m_inputBlocked = false;
    m_requestedState = nullptr;
    SetTransition(kAppear);
}

void GameForm::Hide() {
    // On a hidden form this sets kDisappear without making it visible; Update then returns early,
    // and the form stays in that phase until the next Show.
    SetTransition(kDisappear);
}

void GameForm::TakeFocus() {
    if (GetParent() != nullptr) GetParent()->SetActiveChild(this);
}

void GameForm::ConnectChildEvent(const std::string& child, const std::string& event,
                                 const DelegatePtr<GUIWindow*>& delegate) {
    if (GUIWindow* window = FindChild(child); window != nullptr) window->Subscribe(event, delegate);
}

void GameForm::SetChildProperty(const std::string& child, const std::string& property,
                                const std::string& value) {
    if (GUIWindow* window = FindChild(child); window != nullptr) window->SetProperty(property, value);
}

void GameForm::FindNumberedChildren(const std::string& prefix, std::vector<GUIWindow*>& found,
                                    int first) const {
    // With prefix "slot" and first 1, children slot_1, slot_2 and slot_4 give two results. They
    // are added to what the vector already holds.
    for (int number = first;; ++number) {
        GUIWindow* child = FindChild(prefix + "_" + std::to_string(number));
        if (child == nullptr) return;
        found.push_back(child);
    }
}

void GameForm::FindChildrenByObject(std::vector<GUIWindow*>& found, const std::string& object) const {
    for (GUIWindow* child : GetChildren())
        if (child->GetProperty("object") == object) found.push_back(child);
}
