#pragma once
#include "core/Singletone.h"

// The sound singleton: music and effect channels and their worker thread.
class cSoundSystem : public Singletone<cSoundSystem> {
public:
    cSoundSystem();
    // The main-thread part of a frame.
    void Update(float frameTime);
};
