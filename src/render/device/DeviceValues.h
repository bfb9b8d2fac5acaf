#pragma once
#include "platform/Gpu.h"
#include <array>

class Texture;
class VertexBufferBase;
class IndexBufferBase;

// The device's process-wide values: owned by the render system (the first
// four), written by the textures (the stage table) and the buffers (the
// current ones); all empty until the device exists.
struct DeviceValues {
    platform::gpu::IDirectDraw* directDraw = nullptr;
    platform::gpu::IDirect3D* direct3D = nullptr;
    platform::gpu::IDevice* device = nullptr;
    // A copy of the device's capabilities; maxSimultaneousTextures bounds
    // every loop over texture stages.
    platform::gpu::DeviceDesc caps{};
    std::array<Texture*, platform::gpu::kMaxTextureStages> stageTextures{};
    VertexBufferBase* vertexBuffer = nullptr;
    IndexBufferBase* indexBuffer = nullptr;
};

[[nodiscard]] DeviceValues& GetDeviceValues();
