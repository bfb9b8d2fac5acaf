#pragma once

// The lighting state applied to every frame.
class LightManager {
public:
    void Apply();
};
