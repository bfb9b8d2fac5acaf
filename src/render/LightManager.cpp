/*
 * Passes the ambient colour and the lighting switch on to the render system.
 */
#include "render/LightManager.h"
#include "render/device/RenderSystem.h"

void LightManager::Apply() {
    m_system.SetAmbient(&m_ambient);
}

void LightManager::SetLighting(bool enable) {
    m_system.EnableLighting(enable);
}
