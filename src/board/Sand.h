#pragma once
#include "core/Singletone.h"

// The sand effect of the board.
class Sand : public Singletone<Sand> {};
