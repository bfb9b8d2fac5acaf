#pragma once
#include "core/Singletone.h"
#include "core/cSharedPtr.h"
#include "render/LightManager.h"
#include "render/camera/CameraManager.h"
#include "render/device/RenderSystem.h"
#include <memory>
#include <vector>

class DeviceObject;

// The graphics singleton: binds the video settings, reads the desktop, and
// owns the render system, the cameras and the lighting state. Everything that
// draws reaches them through it.
class RenderManager : public Singletone<RenderManager> {
public:
    // In this order: binds the sixteen video settings (a value already read
    // from the settings file is taken at once), reads the desktop, creates the
    // render system (the device), the cameras and the lighting state, and
    // registers the resource types "texture", "shader", "model", "particle"
    // and "particles".
    RenderManager();
    // The cameras, the lighting state, the list, then the render system's
    // reference, in that order. The settings variables keep their values.
    ~RenderManager() override;

    // Tests the device and restores its surfaces when they were lost; the render system's result.
    RenderSystem::HResult BeginFrame();

    [[nodiscard]] RenderSystem& GetRenderSystem() const { return *m_renderSystem; }
    [[nodiscard]] CameraManager& GetCameraManager() const { return *m_cameras; }
    [[nodiscard]] LightManager& GetLightManager() const { return *m_lights; }
    // Every living device object, in the order they were made; not owned.
    [[nodiscard]] const std::vector<DeviceObject*>& GetDeviceObjects() const { return m_deviceObjects; }

private:
    friend class DeviceObject;
    void AddDeviceObject(DeviceObject* object);
    void RemoveDeviceObject(DeviceObject* object);

    cSharedPtr<RenderSystem> m_renderSystem;
    std::vector<DeviceObject*> m_deviceObjects;
    std::unique_ptr<CameraManager> m_cameras;
    std::unique_ptr<LightManager> m_lights;
};
