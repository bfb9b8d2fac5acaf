/*
 * Shows trophies on their stands and plays the reveals of new ones in turn. Show puts the name
 * from "add_trophy" into m_pending and, when the room was hidden, sets the stands from the current
 * profile. IsWorkingDone drives the rest frame by frame: with m_reveal empty it lets RevealNext
 * take the oldest name, and with m_reveal filled it steps through showing, waiting and hiding
 * until the models stop, then clears it. HandleInput can move a reveal on to hiding early.
 * Tooltips run only while nothing is queued or being revealed.
 */
#include "game/screens/TrophyScreen.h"
#include "core/TextUtils.h"
#include "core/cLog.h"
#include "game/profile/Profile.h"
#include "gui/GUISystem.h"
#include "gui/GUITextTable.h"
#include "input/InputManager.h"
#include "render/model/ModelInstance.h"
#include "sound/cSoundManager.h"
#include <algorithm>

namespace {

ModelInstance* ModelOf(const GUIWindow* window) {
    return window->GetVisual().GetModel();
}

} // namespace

TrophyScreen::TrophyScreen() : GameFadedMenu("trophy", nullptr) {
    Open(ResourceHandle<GUIFormResource>("gui\\trophy_room\\trophy_room"));
    m_hintForm = new GameForm("hint", nullptr);
    m_hintForm->Open(ResourceHandle<GUIFormResource>("gui\\windows\\popup_window"));
    m_hintFormAlive = m_hintForm->GetWeakReference();

    // Show reads these four lists side by side, so one index must mean the same trophy in each of
    // them.
    FindNumberedChildren("inactive", m_inactiveStands, 0);
    FindNumberedChildren("bronze", m_bronzeStands, 0);
    FindNumberedChildren("silver", m_silverStands, 0);
    FindNumberedChildren("gold", m_goldStands, 0);
    for (const auto* stands : {&m_inactiveStands, &m_bronzeStands, &m_silverStands, &m_goldStands})
        for (GUIWindow* stand : *stands)
            m_hints.Add(stand, HintEntry{MakeDelegate(this, &TrophyScreen::OnStandHint), stand->GetName()});

    FindChildrenByObject(m_trophyWindows, "trophy");
    // A window without a model would never play its reveal.
    std::erase_if(m_trophyWindows, [](const GUIWindow* window) {
        if (ModelOf(window) != nullptr) return false;
        LOG_ERROR("The trophy room's reveal window \"%s\" has no model; it is left out",
                  window->GetName().c_str());
        return true;
    });
    m_gotTrophySound.SetByName("audio\\game\\got_trophy");
    m_backButton = FindChild("back_button");
    ConnectChildEvent("back_button", "on_click", MakeDelegate(this, &TrophyScreen::OnBackClicked));
}

TrophyScreen::~TrophyScreen() {
    // An expired reference means the form is already gone; deleting it again would be a double
    // delete.
    if (!m_hintFormAlive.expired()) delete m_hintForm;
}

GameForm* TrophyScreen::GetHintForm() const {
    return m_hintFormAlive.expired() ? nullptr : m_hintForm;
}

void TrophyScreen::Show() {
    const std::string name = GetProperty("add_trophy");
    // An empty property queues nothing, and a name still waiting is not queued twice.
    if (!name.empty() && std::find(m_pending.begin(), m_pending.end(), name) == m_pending.end()) {
        if (FindChild(name) == nullptr)
            LOG_ERROR("The trophy room has no stand \"%s\"; the trophy is not revealed", name.c_str());
        else
            m_pending.push_back(name);
    }
    // Leaving here skips the set-up below, which would clear m_reveal and hide its windows in the
    // middle of a reveal.
    if (IsVisible()) {
        Update();
        return;
    }
    SetAnimation("stand");
    GameFadedMenu::Show();

    // The shortest list sets the number of trophies: with 10, 10, 10 and 9 stands only 9 are
    // handled, and no index below runs past a list.
    const size_t count = std::min(
        {m_inactiveStands.size(), m_bronzeStands.size(), m_silverStands.size(), m_goldStands.size()});
    Profile* profile = Profile::GetCurrent();
    if (profile != nullptr && profile->trophy_levels.size() < count) profile->trophy_levels.resize(count, 0);
    m_bronzeStands.resize(count);
    m_silverStands.resize(count);
    m_goldStands.resize(count);
    const auto isPending = [this](const GUIWindow* stand) {
        return std::find(m_pending.begin(), m_pending.end(), stand->GetName()) != m_pending.end();
    };
    // At level 2 only the silver stand is visible. If that stand's name is still queued it stays
    // hidden too, until RevealNext shows it.
    for (size_t i = 0; i < count; ++i) {
        const int32_t level = profile != nullptr ? profile->trophy_levels[i] : 0;
        m_inactiveStands[i]->SetEnabled(level == 0);
        const std::pair<GUIWindow*, int32_t> stands[] = {
            {m_bronzeStands[i], 1}, {m_silverStands[i], 2}, {m_goldStands[i], 3}};
        for (const auto& [stand, shownAt] : stands)
            stand->SetVisible(level == shownAt && !isPending(stand));
    }
    for (GUIWindow* window : m_trophyWindows)
        window->SetVisible(false);
    // A reveal left over from an earlier showing is dropped, so IsWorkingDone starts with the
    // queue.
    m_reveal.clear();
    Update();
}

bool TrophyScreen::IsWorkingDone(float dt) {
    // The button and its label are hidden while names wait. During a reveal they are left alone,
    // so after the last one they return only once m_reveal has been cleared.
    if (m_reveal.empty() && m_backButton != nullptr && m_backButton->IsVisible() != m_pending.empty()) {
        m_backButton->SetVisible(m_pending.empty());
        if (GUIWindow* text = FindChild("text_back"); text != nullptr) text->SetVisible(m_pending.empty());
    }
    if (!m_pending.empty() && m_reveal.empty()) {
        RevealNext();
    } else if (m_reveal.empty()) {
        m_hints.Update(dt);
    } else {
        m_timer -= dt;
        // At most one state change happens per frame, and only when no model plays any more. The
        // "wait" sequence is set to loop, so a reveal normally rests there until a click in
        // HandleInput.
        if (!IsRevealAnimating()) {
            switch (m_revealState) {
            case kShowing:
                PlayOnReveal("wait", true);
                m_revealState = kWaiting;
                break;
            case kWaiting:
                PlayOnReveal("hide", false);
                m_revealState = kHiding;
                break;
            default:
                m_reveal.clear();
                break;
            }
        }
    }
    return GameFadedMenu::IsWorkingDone(dt);
}

void TrophyScreen::RevealNext() {
    // A copy, since the erase below destroys the string in the queue and the name is still needed
    // for the stand and the texts.
    const std::string name = m_pending.front();
    m_pending.erase(m_pending.begin());
    cSoundManager::Instance()->Play(m_gotTrophySound, false);
    if (GUIWindow* stand = FindChild(name); stand != nullptr) {
        stand->SetVisible(true);
        if (ModelOf(stand) != nullptr)
            m_reveal.push_back(stand);
        else
            LOG_ERROR("The trophy room's stand \"%s\" has no model; the scene is revealed without it",
                      name.c_str());
    }
    // If this leaves m_reveal empty, no state is stepped and IsWorkingDone takes the next name in
    // the following frame.
    m_reveal.insert(m_reveal.end(), m_trophyWindows.begin(), m_trophyWindows.end());
    for (GUIWindow* window : m_reveal)
        window->SetVisible(true);
    PlayOnReveal("show", false);
    if (GUIWindow* title = FindChild("title_text"); title != nullptr)
        title->SetProperty("text_id", name + "_title");
    if (GUIWindow* text = FindChild("text_0"); text != nullptr) text->SetProperty("text_id", name);
    m_timer = kClickGuard;
    m_revealState = kShowing;
    Update();
}

void TrophyScreen::PlayOnReveal(const char* state, bool loop) {
    for (GUIWindow* window : m_reveal) {
        // There is no null check here: the constructor drops trophy windows without a model, and
        // RevealNext adds a stand only if it has one.
        ModelAnimation& animation = ModelOf(window)->animation;
        // A window already in the sequence is not started over.
        if (animation.GetSequenceName() == state) continue;
        animation.SetSequence(state);
        if (loop) animation.SetLoop(state, true);
        animation.Play();
    }
}

bool TrophyScreen::IsRevealAnimating() const {
    return std::any_of(m_reveal.begin(), m_reveal.end(),
                       [](const GUIWindow* window) { return ModelOf(window)->animation.IsPlaying(); });
}

bool TrophyScreen::HandleInput() {
    if (!m_reveal.empty() && m_revealState != kHiding && m_timer < 0.0f &&
        InputManager::Instance()->IsKeyPressed(key::MouseLeft)) {
        PlayOnReveal("hide", false);
        // The state must change together with the sequence; otherwise IsWorkingDone would take the
        // end of "hide" for the end of "show" and start "wait".
        m_revealState = kHiding;
    }
    return GameFadedMenu::HandleInput();
}

void TrophyScreen::OnStandHint(sHintCallback& hint) {
    GameForm* form = GetHintForm();
    if (form == nullptr) return;
    hint.form = form;
    SetHintText("text", hint.text);
    SetHintText("title_text", hint.text + "_title");
    form->MoveToFront(false);
}

void TrophyScreen::SetHintText(const char* child, const std::string& id) {
    // Uses m_hintForm directly, so the caller must first have checked through GetHintForm that the
    // form still exists.
    if (GUIWindow* window = m_hintForm->FindChild(child); window != nullptr)
        window->SetProperty("text",
                            ToUtf8(GUISystem::Instance()->GetTextTable()->GetSectionText("trophy_help", id)));
}

void TrophyScreen::OnBackClicked(GUIWindow* /*clicked*/) {
    if (GameForm* form = GetHintForm(); form != nullptr) form->Hide();
    Hide();
}
