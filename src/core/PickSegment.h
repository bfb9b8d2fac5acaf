#pragma once
#include "core/Vector3.h"

// The segment from origin to origin + delta, along which the mouse picks.
struct PickSegment {
    Vector3 origin;
    Vector3 delta;
};
