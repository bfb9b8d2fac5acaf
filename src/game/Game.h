#pragma once
#include "core/Singletone.h"
#include "framework/GameBase.h"
#include "gui/GUIFormResource.h"
#include "gui/HintManager.h"
#include "resources/ResourceHandle.h"
#include <cstddef>
#include <memory>

class GameLogic;
class GameState;
class GUIForm;
class GUIWindow;

// The game's top object: builds the game's windows and states. It first
// builds the window layers under "user" that the board and the panel draw
// into, then the menu state and the game-flow state. With a current profile
// the game flow starts at once. Otherwise, until the main menu exists, the
// menu state shows a demo screen built from the form "gui\windows\demo"
// under "user": "next" changes the greeting, "quit" ends the program, and
// resting on "next" shows its tooltip, the form "gui\windows\demo_hint".
class theGame : public Singletone<theGame>, public GameFramework::GameBase {
public:
    theGame();
    // The demo's windows go before the form is released.
    ~theGame() override;

    // The tooltips, then the current game state.
    void Update(float frameTime) override;

    [[nodiscard]] GameState* GetMenuState() const { return m_menuState.get(); }
    [[nodiscard]] GameLogic* GetGameLogic() const { return m_logic.get(); }

private:
    void OnNext(GUIWindow* button);
    static void OnQuit(GUIWindow* button);
    // The one tooltip form, showing the text of the hinted window's text id.
    void OnHint(sHintCallback& record);
    void BuildHint(GUIWindow* user);
    void BuildDemo();

    ResourceHandle<GUIFormResource> m_form;
    ResourceHandle<GUIFormResource> m_hintForm;
    GUIWindow* m_screen = nullptr; // "user"'s child, owned through the tree
    GUIForm* m_hint = nullptr;     // "user"'s child after the screen, so drawn over it
    HintManager m_hints;
    size_t m_greeting = 0;
    std::unique_ptr<GameState> m_menuState;
    std::unique_ptr<GameLogic> m_logic;
};
