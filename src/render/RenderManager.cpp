#include "render/RenderManager.h"
#include "app/cApplication.h"
#include "platform/Window.h"

namespace {

constexpr int32_t kDefaultWidth  = 1024;
constexpr int32_t kDefaultHeight = 768;

// Draws nothing until the device exists.
class NullRenderSystem final : public RenderSystem {
public:
    void Clear() override {}
    void EndScene() override {}
    void Present() override {}
};

} // namespace

RenderManager::RenderManager() : m_renderSystem(std::make_unique<NullRenderSystem>()) {
    // The device would place the window; until it exists the window is
    // centred on the desktop at the default size.
    const platform::DisplayMode desktop = platform::Windows().GetDesktopMode();
    cApplication::Instance()->SetWindowMode((desktop.width - kDefaultWidth) / 2,
                                            (desktop.height - kDefaultHeight) / 2, kDefaultWidth,
                                            kDefaultHeight, false);
}

RenderManager::~RenderManager() = default;

void RenderManager::BeginFrame() {}
