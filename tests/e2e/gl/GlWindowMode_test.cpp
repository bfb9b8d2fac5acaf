// The full-screen switch of the options menu on the OpenGL backend: the
// setting changed by name, then the render system's display-mode check and
// its reset, on a real SDL window (under Xvfb).
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "platform/Window.h"
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace gl_test;

// The window's client area as the window system sees it, once it has
// settled at that size (at most five seconds).
platform::Rect SettledClient(int32_t width, int32_t height) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    platform::Rect client = platform::Windows().GetClientRect(cApplication::Instance()->GetHandle());
    while ((client.Width() != width || client.Height() != height) &&
           std::chrono::steady_clock::now() < until) {
        PumpMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        client = platform::Windows().GetClientRect(cApplication::Instance()->GetHandle());
    }
    return client;
}

void SwitchFullScreen(const char* value) {
    RenderSystem& system = RenderManager::Instance()->GetRenderSystem();
    cConfig::Instance()->SetProperty("video_fullscreen", value);
    system.CheckDisplayMode();
    EXPECT_TRUE(system.IsResetNeeded());
    system.Reset(3);
}

TEST(GlWindowMode, TheFullScreenSettingSwitchesTheWindowThroughTheCheckAndTheReset) {
    const auto folder = MakeRuntimeFolder("gl-window-mode");
    ASSERT_TRUE(StartSdlApplication("gl window mode")); // a 640 x 480 window
    (void)RenderManager::Instance();
    const platform::DisplayMode desktop = platform::Windows().GetDesktopMode();
    ASSERT_GT(desktop.width, 640);
    ASSERT_EQ(SettledClient(640, 480).Width(), 640);

    SwitchFullScreen("true");
    EXPECT_TRUE(cApplication::Instance()->IsFullscreen());
    const platform::Rect full = SettledClient(desktop.width, desktop.height);
    EXPECT_EQ(full.Width(), desktop.width);
    EXPECT_EQ(full.Height(), desktop.height);

    SwitchFullScreen("false");
    EXPECT_FALSE(cApplication::Instance()->IsFullscreen());
    const platform::Rect window = SettledClient(640, 480);
    EXPECT_EQ(window.Width(), 640);
    EXPECT_EQ(window.Height(), 480);

    SingletoneBase::DestroyAll();
    RemoveRuntimeFolder(folder);
}

} // namespace
