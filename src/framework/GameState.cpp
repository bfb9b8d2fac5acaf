/*
 * Passes control between the program's modes. Update runs down the chain of sub-states, and a
 * window state then checks whether its form has asked for another state. Such a request goes up to
 * the owner; a parent state leaves its old sub-state before entering the new one.
 */
#include "framework/GameState.h"
#include "framework/GameBase.h"
#include "framework/GameForm.h"

void GameStateOwner::SetGame(GameFramework::GameBase* owner) {
    // Setting one owner clears the other, so ChangeState has a single place to send a request.
    game = owner;
    parent = nullptr;
}

void GameStateOwner::SetParent(GameState* owner) {
    game = nullptr;
    parent = owner;
}

void GameStateOwner::ChangeState(GameState* state) const {
    if (game != nullptr)
        game->SetState(state);
    else if (parent != nullptr)
        parent->SetSubState(state);
}

void GameState::Update(float dt) {
    if (m_subState != nullptr) m_subState->Update(dt);
}

void GameState::SetSubState(GameState* state) {
    if (state == m_subState) return;
    if (m_subState != nullptr) m_subState->OnLeave();
    if (state == this) {
        m_subState = nullptr;
        return;
    }
    // Stored before OnEnter, so GetSubState already gives the new state while it is being entered;
    // null just leaves the old one.
    m_subState = state;
    if (state != nullptr) state->OnEnter();
}

GameWindowState::GameWindowState(const GameStateOwner& owner, GameForm* form)
    : GameState(owner), m_form(form) {
    if (form != nullptr) form->SetVisible(false);
}

void GameWindowState::Update(float dt) {
    GameState::Update(dt);
    // The request stays in the form until its next Show; the state that
    // follows it is no longer current afterwards, so it is acted on once.
    if (m_form != nullptr && m_form->GetRequestedState() != nullptr)
        GetOwner().ChangeState(m_form->GetRequestedState());
}

void GameWindowState::OnEnter() {
    if (m_form != nullptr) m_form->Show();
}

void GameWindowState::OnLeave() {
    if (m_form != nullptr) m_form->Hide();
}

void GameWindowState::Attach(GUIWindow* window) {
    // A window of another type gives null, and the state then reports itself as not ready.
    m_form = dynamic_cast<GameForm*>(window);
    if (m_form != nullptr) m_form->SetVisible(false);
}
