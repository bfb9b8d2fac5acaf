#pragma once
#include "platform/GpuStates.h"
#include "platform/GpuTypes.h"
#include <array>
#include <cstdint>

namespace platform::gpu {

class GpuSurface;

// Everything a Direct3D 7 device remembers between calls. A new device starts
// with Direct3D's own defaults (Defaults()).
struct DeviceState {
    std::array<uint32_t, rs::Count> renderStates{};
    std::array<std::array<uint32_t, tss::Count>, kMaxTextureStages> stageStates{};
    std::array<Matrix, ts::Count> transforms{};
    std::array<GpuSurface*, kMaxTextureStages> textures{}; // borrowed here
    Viewport viewport;
    Material material;
    bool hasDepthBuffer = false;

    [[nodiscard]] static DeviceState Defaults();

    [[nodiscard]] uint32_t RenderState(uint32_t state) const { return renderStates.at(state); }
    [[nodiscard]] uint32_t StageState(uint32_t stage, uint32_t state) const {
        return stageStates.at(stage).at(state);
    }
    [[nodiscard]] const Matrix& Transform(uint32_t state) const { return transforms.at(state); }
};

} // namespace platform::gpu
