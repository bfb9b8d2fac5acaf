#pragma once
#include "core/cSharedPtr.h"
#include "render/camera/Camera_D3D7.h"

// The handle the camera manager hands out: a counted pointer to its camera,
// which goes with the last reference.
class CameraHolder {
public:
    // Takes the camera over.
    explicit CameraHolder(Camera_D3D7* camera) : m_camera(camera) {}
    CameraHolder(const CameraHolder&) = delete;
    CameraHolder& operator=(const CameraHolder&) = delete;
    // A holder that goes while it is the current camera leaves no current camera.
    virtual ~CameraHolder();

    virtual void Update();
    // Becomes the current camera, then applies its camera.
    virtual void Apply(bool zBiased);

    [[nodiscard]] Camera_D3D7& GetCamera() const { return *m_camera; }
    [[nodiscard]] Camera_D3D7* operator->() const { return m_camera.Get(); }

    // The holder applied last, process-wide; null before the first Apply.
    [[nodiscard]] static CameraHolder* Current();

private:
    cSharedPtr<Camera_D3D7> m_camera;
};
