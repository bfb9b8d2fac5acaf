#pragma once
#include "core/Singletone.h"

// Picks and swaps chips with the mouse.
class Selector : public Singletone<Selector> {};
