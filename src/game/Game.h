#pragma once
#include "core/Singletone.h"

// The game's top object: builds the game's windows and states.
class theGame : public Singletone<theGame> {
public:
    // Updates the current game state.
    void Update(float frameTime);
};
