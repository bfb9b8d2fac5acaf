#pragma once
#include "RenderTestSupport.h"
#include "core/cConfig.h"
#include "platform/System.h"
#include "platform/headless/HeadlessInput.h"
#include "platform/headless/HeadlessSound.h"
#include "render/RenderManager.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace render_test {

// The start of a frame as the render callback begins it: viewport, lights, clear.
inline void BeginGuiFrame() {
    RenderManager& render = *RenderManager::Instance();
    render.BeginFrame();
    render.GetCameraManager().UpdateViewport();
    render.GetLightManager().Apply();
    render.GetRenderSystem().Clear();
}

// A program's start as far as the render manager: the settings store loaded
// from a private per-user folder, the application window, then the render
// manager, windowed at a client size or full screen on the desktop.
class RenderManagerTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ResetValues();
        if (const char* old = std::getenv("XDG_DATA_HOME")) m_oldDataHome = old;
        m_home = std::filesystem::temp_directory_path() /
                 ("render_manager_test_" + std::to_string(platform::GetCurrentProcessId()));
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home);
        setenv("XDG_DATA_HOME", m_home.c_str(), 1);
    }
    void TearDown() override {
        HeadlessTest::TearDown();
        ResetValues();
        std::filesystem::remove_all(m_home);
        if (m_oldDataHome)
            setenv("XDG_DATA_HOME", m_oldDataHome->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }

    static void ResetValues() {
        Video() = VideoSettings{};
        Desktop() = DesktopInfo{};
        GetDeviceValues() = DeviceValues{};
    }

    // Every singleton goes and the backend starts again, as for a new run.
    static void Restart() {
        SingletoneBase::DestroyAll();
        headless::Reset();
        headless::ResetGpu();
        headless::ResetInput();
        headless::ResetSound();
        ResetValues();
    }

    // The settings store as the main function leaves it: named, then loaded.
    static cConfig& StartSettings() {
        cConfig& config = *cConfig::Instance();
        config.SetProperty("short_name", "amber_voyage");
        config.SetProperty("application_name", "Zorvatine Relics");
        config.Load();
        return config;
    }

    // The settings store, the window and the render manager, on a desktop of that size.
    static RenderManager& Start(int32_t desktopWidth = 1920, int32_t desktopHeight = 1080) {
        headless::SetDesktopMode({desktopWidth, desktopHeight, 32, 60});
        StartSettings();
        EXPECT_TRUE(
            cApplication::Instance()->Create(cApplication::CreateInfo{}, "render test", "render test"));
        return *RenderManager::Instance();
    }

    // A new run whose window's client area is width x height.
    static RenderManager& StartWindowed(int32_t width, int32_t height) {
        Restart();
        headless::SetDesktopMode({1920, 1200, 32, 60});
        StartSettings();
        cConfig::Instance()->SetProperty("video_fullscreen", "false");
        cConfig::Instance()->SetProperty("x_size", std::to_string(width));
        cConfig::Instance()->SetProperty("m_video_mode.y_size", std::to_string(height));
        EXPECT_TRUE(
            cApplication::Instance()->Create(cApplication::CreateInfo{}, "render test", "render test"));
        RenderManager& render = *RenderManager::Instance();
        EXPECT_EQ(cApplication::Instance()->GetClientWidth(), width);
        EXPECT_EQ(cApplication::Instance()->GetClientHeight(), height);
        return render;
    }

    // The settings file in the per-user folder.
    [[nodiscard]] std::filesystem::path SettingsFile() const {
        return m_home / "Brightfen Studio" / "amber_voyage" / "amber_voyage.xml";
    }

    [[nodiscard]] static gpu::IDevice& Device() { return *GetDeviceValues().device; }

    std::filesystem::path m_home;

private:
    std::optional<std::string> m_oldDataHome;
};

// The GUI's camera: 1024 x 768 units, y up, z 1000 in front and -1000 behind.
inline CameraHolder* MakeGuiCamera(CameraManager& cameras) {
    CameraHolder* camera = cameras.CreateCamera(Camera::kOrthographic);
    camera->GetCamera().SetNear(1000.0f);
    camera->GetCamera().SetFar(-1000.0f);
    camera->GetCamera().SetSize(1024.0f, 768.0f);
    return camera;
}

// Where a point lands through the device's transforms and viewport: x and y
// in pixels from the top left of the target, z the depth.
struct ScreenPoint {
    double x = 0, y = 0, z = 0;
};

inline ScreenPoint Project(const gpu::DeviceState& state, double x, double y, double z) {
    double point[4] = {x, y, z, 1.0};
    for (const uint32_t transform : {gpu::ts::World, gpu::ts::View, gpu::ts::Projection}) {
        const auto& m = state.Transform(transform).m;
        double out[4] = {0, 0, 0, 0};
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                out[column] += point[row] * static_cast<double>(m[static_cast<size_t>(4 * row + column)]);
        std::copy(std::begin(out), std::end(out), std::begin(point));
    }
    const double ndcX = point[0] / point[3], ndcY = point[1] / point[3], ndcZ = point[2] / point[3];
    const gpu::Viewport& viewport = state.viewport;
    return {viewport.x + (ndcX + 1.0) * 0.5 * viewport.width,
            viewport.y + (1.0 - ndcY) * 0.5 * viewport.height,
            static_cast<double>(viewport.minZ) + ndcZ * static_cast<double>(viewport.maxZ - viewport.minZ)};
}

} // namespace render_test
