#pragma once
#include "core/Singletone.h"
#include "render/LightManager.h"
#include "render/camera/CameraManager.h"
#include "render/device/RenderSystem.h"
#include <memory>

// Owns the render system, the cameras and the lights, with the video settings.
class RenderManager : public Singletone<RenderManager> {
public:
    RenderManager();
    ~RenderManager() override;

    // Tests the device and restores its surfaces when they were lost; the render system's result.
    RenderSystem::HResult BeginFrame();
    [[nodiscard]] RenderSystem& GetRenderSystem() { return *m_renderSystem; }
    [[nodiscard]] CameraManager& GetCameraManager() { return m_cameras; }
    [[nodiscard]] LightManager& GetLightManager() { return m_lights; }

private:
    std::unique_ptr<RenderSystem> m_renderSystem;
    CameraManager m_cameras;
    LightManager m_lights;
};
