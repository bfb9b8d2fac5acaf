#pragma once
#include "core/Singletone.h"

// The cells of the board.
class CellManager : public Singletone<CellManager> {};
