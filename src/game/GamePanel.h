#pragma once
#include "core/Singletone.h"
#include <cstdint>
#include <string_view>

// The in-game panel: score, coins, keys, mana, time.
class GamePanel : public Singletone<GamePanel> {
public:
    // Raises the current profile's level of the named trophy ("no_spells",
    // "levels", "combo", "scores", "records", "luck", "wins", "coins",
    // "complete", "mana") to level when it is higher; levels never fall.
    void GrantTrophy(std::string_view name, int32_t level);
};
