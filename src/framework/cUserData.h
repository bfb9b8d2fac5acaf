#pragma once
#include "core/Singletone.h"

// Owns the profile and best-score managers.
class cUserData : public Singletone<cUserData> {
public:
    // Writes the best-score table, then the profile list.
    void SaveAll();
};
