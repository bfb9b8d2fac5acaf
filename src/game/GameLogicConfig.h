#pragma once
#include "core/Singletone.h"

// The game's tuning values.
class GameLogicConfig : public Singletone<GameLogicConfig> {};
