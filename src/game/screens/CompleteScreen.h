#pragma once
#include "framework/GameForm.h"

// The level results screen: the game flow hands it the level's figures as
// properties ("coins", "bonus", "score", "user_time", "level_time",
// "level_id", "medal") and waits until it is hidden again.
class CompleteScreen : public GameForm {
public:
    CompleteScreen() : GameForm("complete_screen", nullptr) {}
};
