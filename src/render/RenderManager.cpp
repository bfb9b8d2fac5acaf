#include "render/RenderManager.h"
#include "core/cConfig.h"
#include "platform/Window.h"
#include "render/VideoSettings.h"
#include "render/device/RenderSystem_D3D7.h"
#include "render/particle/ParticleResource.h"
#include "render/shader/ShaderResource.h"
#include "render/texture/TextureResource.h"
#include "resources/cResourceManager.h"
#include <algorithm>

namespace {

// All sixteen are saved, the ones nothing reads too, in this order.
void BindVideoSettings() {
    cConfig& config = *cConfig::Instance();
    VideoSettings& video = Video();
    config.Bind("x_size", &video.xSize);
    config.Bind("m_video_mode.y_size", &video.ySize);
    config.Bind("m_video_mode.bpp", &video.bpp);
    config.Bind("video_fullscreen", &video.fullscreen);
    config.Bind("video_vsync", &video.vsync);
    config.Bind("video_brightness", &video.brightness);
    config.Bind("video_contrast", &video.contrast);
    config.Bind("video_gamma", &video.gamma);
    config.Bind("render_use_mip_mapping", &video.useMipMapping);
    config.Bind("render_show_octree_nodes", &video.showOctreeNodes);
    config.Bind("render_show_faces_edges", &video.showFacesEdges);
    config.Bind("render_show_faces_normals", &video.showFacesNormals);
    config.Bind("render_show_mip_maps", &video.showMipMaps);
    config.Bind("render_texture_anisotropy", &video.textureAnisotropy);
    config.Bind("controls_invert_mouse", &video.invertMouse);
    config.Bind("screen_capture_take_screenshot_format", &video.screenshotFormat);
}

// The desktop as it is at start-up; wide when more than 1.4 times as wide as high.
void ReadDesktop() {
    const platform::DisplayMode mode = platform::Windows().GetDesktopMode();
    DesktopInfo& desktop = Desktop();
    const auto width = static_cast<float>(mode.width);
    const auto height = static_cast<float>(mode.height);
    desktop.width = static_cast<int32_t>(width);
    desktop.height = static_cast<int32_t>(height);
    desktop.bitDepth = mode.bitsPerPixel;
    // In double against the float nearest 1.4, which lies just below 1.4: in
    // float, 1400 / 1000 is that same float, and a desktop of exactly 1.4
    // would not count as wide.
    desktop.wide = height > 0.0f && static_cast<double>(width) / static_cast<double>(height) > double{1.4f};
}

// The creators come with the resource classes; until then a type without one
// gives plain data resources.
void RegisterResourceTypes() {
    cResourceManager& resources = *cResourceManager::Instance();
    RegisterTextureType(resources); // with its extensions "tga" and "jpg"
    resources.RegisterType("shader", &ShaderResource::Create);
    RegisterModelAndParticleTypes(); // "model" ("mlf"), "particle" ("psf"), "particles"
}

} // namespace

RenderManager::RenderManager() {
    BindVideoSettings();
    ReadDesktop();
    // The render system places the window when it creates its device.
    m_renderSystem.Reset(new RenderSystem_D3D7);
    m_cameras = std::make_unique<CameraManager>();
    m_lights = std::make_unique<LightManager>(*m_renderSystem);
    RegisterResourceTypes();
}

RenderManager::~RenderManager() {
    m_cameras.reset();
    m_lights.reset();
    m_deviceObjects.clear();
    m_deviceObjects.shrink_to_fit();
    m_renderSystem.Release();
}

RenderSystem::HResult RenderManager::BeginFrame() {
    return m_renderSystem->BeginFrame();
}

void RenderManager::AddDeviceObject(DeviceObject* object) {
    if (std::find(m_deviceObjects.begin(), m_deviceObjects.end(), object) == m_deviceObjects.end())
        m_deviceObjects.push_back(object);
}

void RenderManager::RemoveDeviceObject(DeviceObject* object) {
    if (const auto found = std::find(m_deviceObjects.begin(), m_deviceObjects.end(), object);
        found != m_deviceObjects.end())
        m_deviceObjects.erase(found);
}
