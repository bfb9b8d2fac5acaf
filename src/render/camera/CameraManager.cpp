#include "render/camera/CameraManager.h"

void CameraManager::UpdateViewport() {}
