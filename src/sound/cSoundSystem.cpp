#include "sound/cSoundSystem.h"
#include "resources/cResourceManager.h"

cSoundSystem::cSoundSystem() {
    // The sound system registers its resource type, so the resource manager
    // exists from here on and outlives it.
    cResourceManager::Instance();
}

void cSoundSystem::Update(float /*frameTime*/) {}
