#include "game/screens/StageScreen.h"
#include "framework/cUserData.h"
#include "game/GameLogic.h"

StageScreen::StageScreen(GameLogic* logic) : StageScreen(logic, true) {}

StageScreen::StageScreen(GameLogic* logic, bool open) : GameForm("stage_screen", nullptr), m_logic(logic) {
    if (!open) return;
    Open(ResourceHandle<GUIFormResource>("gui\\stage_screen\\stage_screen"));
    ConnectChildEvent("play_button", "on_click", MakeDelegate(this, &StageScreen::OnPlay));
    ConnectChildEvent("back_button", "on_click", MakeDelegate(this, &StageScreen::OnBack));
}

void StageScreen::OnPlay(GUIWindow* /*button*/) {
    SetInputBlocked(true);
    cUserData::Instance()->SaveAll();
    if (m_logic != nullptr) m_logic->SetMode(4);
}

void StageScreen::OnBack(GUIWindow* /*button*/) {
    SetInputBlocked(true);
    if (m_logic != nullptr) m_logic->SetMode(7);
}
