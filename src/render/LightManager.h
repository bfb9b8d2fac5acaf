#pragma once
#include "core/Color.h"

class RenderSystem;

// The lighting state: an ambient colour and no light sources, so what lights
// a lit draw is its material's emissive colour.
class LightManager {
public:
    explicit LightManager(RenderSystem& system) : m_system(system) {}

    // Gives the ambient colour to the device; once a frame, before the clear.
    void Apply();
    // Lighting on or off for the draws that follow.
    void SetLighting(bool enable);

    [[nodiscard]] const Color& GetAmbient() const { return m_ambient; }

private:
    RenderSystem& m_system; // the render manager's, which outlives this
    Color m_ambient{0.0f, 0.0f, 0.0f, 1.0f};
};
