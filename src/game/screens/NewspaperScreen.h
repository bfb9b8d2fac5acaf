#pragma once
#include "framework/GameMenuBase.h"
#include <string>

// One newspaper page: a modal page of its own layout that fades in and out
// and closes with its button "exit_to_stage_screen". A page whose layout or
// button is missing is never shown: nothing could close it again.
class NewspaperScreen : public GameFadedMenu {
public:
    explicit NewspaperScreen(const std::string& layout);
    ~NewspaperScreen() override;

    void Show() override;

    [[nodiscard]] bool CanBeShown() const { return m_canBeShown; }

private:
    void OnExitClicked(GUIWindow* clicked);

    bool m_canBeShown = false;
};
