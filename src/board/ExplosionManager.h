#pragma once
#include "core/Singletone.h"

// The running explosions of the board.
class ExplosionManager : public Singletone<ExplosionManager> {};
