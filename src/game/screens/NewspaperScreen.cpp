/*
 * Opens one newspaper layout and lets the page appear only if both the form and its exit button
 * were found; a click on that button hides it again.
 */
#include "game/screens/NewspaperScreen.h"
#include "core/cLog.h"

NewspaperScreen::NewspaperScreen(const std::string& layout) : GameFadedMenu("newspaper", nullptr) {
    const ResourceHandle<GUIFormResource> form(layout);
    Open(form);
    if (!form) {
        LOG_ERROR("The newspaper page \"%s\" has no layout; it is never shown", layout.c_str());
        return;
    }
    if (FindChild("exit_to_stage_screen") == nullptr) {
        LOG_ERROR("The newspaper page \"%s\" has no \"exit_to_stage_screen\"; it is never shown",
                  layout.c_str());
        return;
    }
    ConnectChildEvent("exit_to_stage_screen", "on_click",
                      MakeDelegate(this, &NewspaperScreen::OnExitClicked));
    // Set last, once the exit button is connected, so either early return above leaves Show
    // without effect.
    m_canBeShown = true;
}

NewspaperScreen::~NewspaperScreen() = default;

void NewspaperScreen::Show() {
    if (m_canBeShown) GameFadedMenu::Show();
}

void NewspaperScreen::OnExitClicked(GUIWindow* /*clicked*/) {
    Hide();
}
