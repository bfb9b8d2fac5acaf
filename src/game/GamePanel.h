#pragma once
#include "core/Singletone.h"

// The in-game panel: score, coins, keys, mana, time.
class GamePanel : public Singletone<GamePanel> {};
