#pragma once
#include "framework/GameForm.h"
#include <cstdint>
#include <string>

// A god's screen over the board while its spell runs. It stands still while
// the panel's in-game menu is open, and shows the parts its layout gives
// for the spell's level.
class SpellForm : public GameForm {
public:
    SpellForm(std::string name, GUIWindow* parent) : GameForm(std::move(name), parent) {}

    // Nothing, and false, while the in-game menu is open.
    bool Update() override;
    // Every child becomes visible, but one with a "level" property only when
    // that number is the level less 2: the bought upgrades 1 to 3 have parts of their own.
    void SetLevel(int32_t level);
};
