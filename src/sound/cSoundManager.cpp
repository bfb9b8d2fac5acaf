#include "sound/cSoundManager.h"

void cSoundManager::Update() {}
