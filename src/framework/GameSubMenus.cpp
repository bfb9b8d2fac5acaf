/*
 * Gives the simple sub-menus their common way out: a click on the connected button only records
 * the return state as a request on the form, and the hiding follows when the state showing the
 * menu acts on it.
 */
#include "framework/GameSubMenus.h"

GameReturnMenu::GameReturnMenu(std::string name, GameState* returnState)
    : GameMenuBase(std::move(name), nullptr), m_returnState(returnState) {}

void GameReturnMenu::OnReturnClicked(GUIWindow* /*clicked*/) {
    RequestState(m_returnState);
}

DelegatePtr<GUIWindow*> GameReturnMenu::ReturnDelegate() {
    return MakeDelegate(this, &GameReturnMenu::OnReturnClicked);
}

GameRecords::GameRecords(GameState* returnState) : GameReturnMenu("GameRecords", returnState) {
    DeclareEvent("on_return");
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\high_scores"));
    ConnectChildEvent("ok", "on_click", ReturnDelegate());
}

GameRecords::~GameRecords() = default;

void GameRecords::Show() {
    GameMenuBase::Show();
    MoveToFront(false);
}

void GameRecords::Hide() {
    // The base hides first, so a listener to the event finds the input already given back.
    GameMenuBase::Hide();
    RaiseEvent("on_return", this);
}

GameHelp::GameHelp(GameState* returnState) : GameReturnMenu("GameHelp", returnState) {
    Open(ResourceHandle<GUIFormResource>("gui\\windows\\help"));
    ConnectChildEvent("return_btn", "on_click", ReturnDelegate());
}

GameHelp::~GameHelp() = default;
