#include "render/RenderManager.h"
#include "platform/Window.h"
#include "render/VideoSettings.h"
#include "render/device/RenderSystem_D3D7.h"

namespace {

// The desktop as it is at start-up; wide from 1.4 times as wide as high on.
void ReadDesktop() {
    const platform::DisplayMode mode = platform::Windows().GetDesktopMode();
    DesktopInfo& desktop = Desktop();
    const auto width = static_cast<float>(mode.width);
    const auto height = static_cast<float>(mode.height);
    desktop.width = static_cast<int32_t>(width);
    desktop.height = static_cast<int32_t>(height);
    desktop.bitDepth = mode.bitsPerPixel;
    // The ratio in double against the float nearest 1.4 (a little below it),
    // so that exactly 1.4, as 1400 x 1000, counts as wide.
    desktop.wide = height > 0.0f && static_cast<double>(width) / static_cast<double>(height) > double{1.4f};
}

} // namespace

// The render system places the window when it creates its device.
RenderManager::RenderManager() {
    ReadDesktop();
    m_renderSystem = std::make_unique<RenderSystem_D3D7>();
}

RenderManager::~RenderManager() = default;

RenderSystem::HResult RenderManager::BeginFrame() {
    return m_renderSystem->BeginFrame();
}
