#pragma once
#include "framework/GameMenuBase.h"
#include <string>

class GameState;

// A sub-menu of the main menu: it closes by asking for the state it
// returns to, whose window state then hides it.
class GameReturnMenu : public GameMenuBase {
public:
    GameReturnMenu(std::string name, GameState* returnState);

    // The button handler that closes the menu.
    void OnReturnClicked(GUIWindow* clicked);
    [[nodiscard]] GameState* GetReturnState() const { return m_returnState; }

protected:
    // OnReturnClicked for a button's "on_click".
    [[nodiscard]] DelegatePtr<GUIWindow*> ReturnDelegate();

private:
    GameState* m_returnState; // borrowed
};

// The best-score table, filled by the game's main menu into the statics
// "record_N" and "score_N"; "ok" closes it. Every hide is told through its
// event "on_return".
class GameRecords : public GameReturnMenu {
public:
    explicit GameRecords(GameState* returnState);
    ~GameRecords() override;

    // Drawn over the main menu.
    void Show() override;
    void Hide() override;
};

// A help page with "return_btn" and no logic of its own.
class GameHelp : public GameReturnMenu {
public:
    explicit GameHelp(GameState* returnState);
    ~GameHelp() override;
};
