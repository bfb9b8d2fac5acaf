#pragma once
#include "render/camera/CameraHolder.h"
#include <cstdint>
#include <memory>
#include <vector>

// Creates and destroys the cameras, recomputes them for the client area once
// a frame and applies a camera only when the active one changes.
class CameraManager {
public:
    struct Viewport {
        uint32_t x = 0, y = 0, width = 0, height = 0;
    };

    // Makes the default camera, a perspective one, in slot 0.
    CameraManager();
    CameraManager(const CameraManager&) = delete;
    CameraManager& operator=(const CameraManager&) = delete;
    ~CameraManager();

    // A camera of that kind (0 perspective, any other orthographic) in the
    // slot freed last, or in a new slot; owned by the manager.
    [[nodiscard]] CameraHolder* CreateCamera(uint32_t kind);
    // Null, or a holder that is not one of the living cameras, is ignored.
    void DestroyCamera(CameraHolder* holder);
    // The viewport becomes the client area; every camera is recomputed, in
    // creation order, and the camera applied last is forgotten, so the
    // frame's first SetActiveCamera always applies.
    void UpdateViewport();
    // Applies the camera unless it is the one applied last with the same flag.
    // A null holder is ignored.
    void SetActiveCamera(CameraHolder* holder, bool zBiased);

    [[nodiscard]] CameraHolder* GetDefaultCamera() const { return m_defaultCamera; }
    // Null at the start of every frame.
    [[nodiscard]] CameraHolder* GetLastApplied() const { return m_lastApplied; }
    [[nodiscard]] const Viewport& GetViewport() const { return m_viewport; }
    // Slots of the living cameras, in creation order.
    [[nodiscard]] const std::vector<uint32_t>& GetActiveIndices() const { return m_activeIndices; }

private:
    Viewport m_viewport;
    std::vector<uint32_t> m_freeIndices; // a stack: the last freed is reused first
    std::vector<uint32_t> m_activeIndices;
    std::vector<std::unique_ptr<CameraHolder>> m_cameras; // by slot; null where freed
    CameraHolder* m_defaultCamera = nullptr;
    CameraHolder* m_lastApplied = nullptr;
    bool m_lastAppliedFlag = false;
};
