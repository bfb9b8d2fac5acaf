#include "render/LightManager.h"

void LightManager::Apply() {}
