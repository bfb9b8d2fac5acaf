#pragma once
#include "core/Singletone.h"

// The lines along which chips move into emptied cells.
class MoveLineManager : public Singletone<MoveLineManager> {};
