#pragma once
#include "core/Singletone.h"

// The game's table of sound handles.
class cSoundManager : public Singletone<cSoundManager> {
public:
    void Update();
};
