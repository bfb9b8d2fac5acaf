/*
 * Holds the shared part of the render system: the default states, put through the virtual setters,
 * and the flags that ask for a reset and end it. The check here can set the reset flag but never
 * clears it.
 */
#include "render/device/RenderSystem.h"
#include "render/VideoSettings.h"

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetDefaultStates() {
    SetWorldTransform(&Matrix4::Identity);
    const Color black{0.0f, 0.0f, 0.0f, 1.0f};
    SetAmbient(&black);
    EnableAlphaBlend(false);
    SetBlend(0, 0);
    SetCullMode(0);
    EnableLighting(false);
    EnableNormalizeNormals(false);
    EnableZ(false);
    EnableZWrite(true);
}

void RenderSystem::CheckDisplayMode() {
    const DeviceInfo_D3D7* device = m_selectedDriver != nullptr ? m_selectedDriver->selectedDevice : nullptr;
    const DisplayMode_D3D7* mode = device != nullptr ? device->selectedMode : nullptr;
    const VideoSettings& video = Video();
    // A null mode settles the test first, so device is read only when it exists. The signed casts
    // keep a negative setting from comparing as a huge size.
    if (mode == nullptr || device->fullscreen != video.fullscreen ||
        static_cast<int64_t>(mode->height) != video.ySize ||
        static_cast<int64_t>(mode->width) != video.xSize || static_cast<int64_t>(mode->bitDepth) != video.bpp)
        m_resetNeeded = true;
}

void RenderSystem::Reset(uint32_t flags) {
    if ((flags & 1u) != 0) {
        m_resetNeeded = false;
        m_ready = true;
    }
    if ((flags & 2u) != 0) m_notify = false;
}
