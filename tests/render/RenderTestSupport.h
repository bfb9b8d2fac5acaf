#pragma once
#include "support/StderrCapture.h"
#include "FakeBuffers.h"
#include "app/cApplication.h"
#include "platform/headless/HeadlessControl.h"
#include "platform/headless/NullGpuControl.h"
#include "render/VideoSettings.h"
#include "render/device/DeviceValues.h"
#include "render/device/RenderSystem_D3D7.h"
#include "support/HeadlessTest.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace render_test {

namespace gpu = platform::gpu;
namespace headless = platform::headless;

// The headless backend with the application window made and the video
// settings at their defaults; the render system is the test's to make.
class RenderTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ResetValues();
        ASSERT_TRUE(
            cApplication::Instance()->Create(cApplication::CreateInfo{}, "render test", "render test"));
    }
    void TearDown() override {
        m_system.reset();
        HeadlessTest::TearDown();
        ResetValues();
    }

    static void ResetValues() {
        Video() = VideoSettings{};
        Desktop() = DesktopInfo{};
        GetDeviceValues() = DeviceValues{};
    }

    // The desktop as the window system reports it and as the render manager
    // would have read it at start-up.
    static void SetDesktop(int32_t width, int32_t height, int32_t bits) {
        headless::SetDesktopMode({width, height, bits, 60});
        Desktop() = {width, height, bits,
                     static_cast<double>(width) / static_cast<double>(height) > double{1.4f}};
    }

    RenderSystem_D3D7& MakeSystem() {
        m_system = std::make_unique<RenderSystem_D3D7>();
        return *m_system;
    }

    [[nodiscard]] static headless::WindowRecord AppWindow() { return headless::Windows().front(); }
    [[nodiscard]] static gpu::IDevice& Device() { return *GetDeviceValues().device; }
    [[nodiscard]] static uint32_t RenderState(uint32_t state) {
        uint32_t value = 0;
        EXPECT_EQ(Device().GetRenderState(state, value), gpu::Ok);
        return value;
    }
    [[nodiscard]] static uint32_t StageState(uint32_t stage, uint32_t state) {
        uint32_t value = 0;
        EXPECT_EQ(Device().GetTextureStageState(stage, state, value), gpu::Ok);
        return value;
    }

    std::unique_ptr<RenderSystem_D3D7> m_system;
};

} // namespace render_test
