#pragma once
#include "core/Singletone.h"

// The chips of the board and their states.
class ChipManager : public Singletone<ChipManager> {};
