#pragma once

// The cameras, recomputed for the client area every frame.
class CameraManager {
public:
    void UpdateViewport();
};
