#pragma once
// What the OpenGL pixel tests share: the SDL application in a real window
// (under Xvfb), the GUI camera, and reading the back buffer back.
#include "app/cApplication.h"
#include "core/cConfig.h"
#include "platform/Backend.h"
#include "platform/GpuPixels.h"
#include "platform/System.h"
#include "platform/Window.h"
#include "render/RenderManager.h"
#include "render/RenderManagerTestSupport.h"
#include "render/device/DeviceValues.h"
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace gl_test {

struct Pixel {
    int r, g, b;
};

// An empty folder of this process under the temporary folder, made the
// runtime folder SDL asks for.
inline std::filesystem::path MakeRuntimeFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() /
                        (name + "-" + std::to_string(platform::GetCurrentProcessId()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

// Creates the application on the SDL backend. With configureWindow, as a
// settings file would have it: a 640 x 480 window (SDL's size for a new
// window), no waiting for the vertical blank.
inline bool StartSdlApplication(const std::string& title, bool configureWindow = true) {
    platform::SelectBackend(platform::Backend::Sdl);
    if (configureWindow) {
        cConfig& config = *cConfig::Instance();
        config.SetProperty("video_fullscreen", "false");
        config.SetProperty("video_vsync", "false");
        config.SetProperty("x_size", "640");
        config.SetProperty("m_video_mode.y_size", "480");
    }
    return cApplication::Instance()->Create(cApplication::CreateInfo{}, title, title);
}

// Back to the temporary folder, and the runtime folder removed.
inline void RemoveRuntimeFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
    std::filesystem::remove_all(folder, ignored);
}

using render_test::BeginGuiFrame;

// An orthographic camera over the GUI's 1024 x 768 units.
inline CameraHolder* CreateGuiCamera() {
    CameraHolder* camera = RenderManager::Instance()->GetCameraManager().CreateCamera(Camera::kOrthographic);
    camera->GetCamera().SetNear(1000.0f);
    camera->GetCamera().SetFar(-1000.0f);
    camera->GetCamera().SetSize(1024.0f, 768.0f);
    return camera;
}

inline void PumpMessages() {
    auto& windows = platform::Windows();
    platform::Message message;
    while (windows.PeekMessage(message) && windows.GetMessage(message)) {
        windows.TranslateMessage(message);
        windows.DispatchMessage(message);
    }
}

// The back buffer's pixels at the points (column x, row y from the top), in one lock.
inline std::vector<Pixel> ReadPixels(const std::vector<std::pair<uint32_t, uint32_t>>& points) {
    namespace gpu = platform::gpu;
    gpu::IDevice& device = *GetDeviceValues().device;
    gpu::ISurface* target = nullptr;
    EXPECT_EQ(device.GetRenderTarget(&target), gpu::Ok);
    gpu::SurfaceDesc desc;
    EXPECT_EQ(target->Lock(nullptr, desc, 0), gpu::Ok);
    const uint32_t bytes = desc.pixelFormat.rgbBitCount / 8;
    std::vector<Pixel> pixels;
    for (const auto& [x, y] : points) {
        const auto* row = static_cast<const uint8_t*>(desc.surface) +
                          static_cast<size_t>(y) * static_cast<size_t>(desc.pitch);
        const gpu::Rgba8 rgba = gpu::UnpackRgba(
            desc.pixelFormat, gpu::ReadPixelValue(row + static_cast<size_t>(x) * bytes, bytes));
        pixels.push_back({rgba[0], rgba[1], rgba[2]});
    }
    target->Unlock(nullptr);
    target->Release();
    return pixels;
}

// The back buffer's pixel at column x, row y from the top.
inline Pixel ReadPixel(uint32_t x, uint32_t y) {
    return ReadPixels({{x, y}}).front();
}

// How far two pixels lie apart: the sum of the channels' differences.
inline int PixelDistance(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

inline std::string PixelText(const Pixel& p) {
    return std::to_string(p.r) + " " + std::to_string(p.g) + " " + std::to_string(p.b);
}

inline void ExpectPixel(uint32_t x, uint32_t y, Pixel expected, int tolerance = 1,
                        const std::string& what = "") {
    const Pixel seen = ReadPixel(x, y);
    const std::string where =
        (what.empty() ? "at " : what + " at ") + std::to_string(x) + ", " + std::to_string(y);
    EXPECT_NEAR(seen.r, expected.r, tolerance) << where;
    EXPECT_NEAR(seen.g, expected.g, tolerance) << where;
    EXPECT_NEAR(seen.b, expected.b, tolerance) << where;
}
inline void ExpectPixel(uint32_t x, uint32_t y, Pixel expected, const std::string& what) {
    ExpectPixel(x, y, expected, 1, what);
}

// The window's client area becomes width x height the way the options menu
// changes the video mode.
inline void ResizeWindow(int32_t width, int32_t height) {
    if (cApplication::Instance()->GetClientWidth() != width ||
        cApplication::Instance()->GetClientHeight() != height) {
        cConfig::Instance()->SetProperty("x_size", std::to_string(width));
        cConfig::Instance()->SetProperty("m_video_mode.y_size", std::to_string(height));
        RenderManager::Instance()->GetRenderSystem().CheckDisplayMode();
        RenderManager::Instance()->GetRenderSystem().Reset(3);
    }
    ASSERT_EQ(cApplication::Instance()->GetClientWidth(), width);
    ASSERT_EQ(cApplication::Instance()->GetClientHeight(), height);
}

// The window system takes its time to map and resize the window; until then
// its far corner is not part of what is drawn and read back. Waits (at most
// five seconds) until that corner reads the clear colour's blue.
inline void WaitForWindow(int32_t width, int32_t height, int clearBlue) {
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        PumpMessages();
        system.Clear();
        system.EndScene();
        const Pixel corner = ReadPixel(static_cast<uint32_t>(width - 1), static_cast<uint32_t>(height - 1));
        if (corner.b == clearBlue || std::chrono::steady_clock::now() > until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace gl_test
