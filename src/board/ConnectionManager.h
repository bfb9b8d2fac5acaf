#pragma once
#include "core/Singletone.h"

// The swappable pairs of neighbouring cells.
class ConnectionManager : public Singletone<ConnectionManager> {};
