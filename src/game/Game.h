#pragma once
#include "core/Singletone.h"
#include "gui/GUIFormResource.h"
#include "resources/ResourceHandle.h"
#include <cstddef>

class GUIWindow;

// The game's top object: builds the game's windows and states. It first
// builds the window layers under "user" that the board and the panel draw
// into. Until the game's own start-up exists it then shows a demo screen
// built from the form "gui\windows\demo" under "user": "next" changes the
// greeting, "quit" ends the program.
class theGame : public Singletone<theGame> {
public:
    theGame();
    // The demo's windows go before the form is released.
    ~theGame() override;

    // Updates the current game state.
    void Update(float frameTime);

private:
    void OnNext(GUIWindow* button);
    static void OnQuit(GUIWindow* button);

    ResourceHandle<GUIFormResource> m_form;
    GUIWindow* m_screen = nullptr; // "user"'s child, owned through the tree
    size_t m_greeting = 0;
};
