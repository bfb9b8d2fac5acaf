#pragma once
// What the chip pixel tests share: the SDL application with the sample data's
// chip layouts loaded, a board host of fixed frame time that plays nothing,
// and frames drawn through the GUI camera.
#include "board/BoardHost.h"
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "gui/GUIFormResource.h"
#include "gui/GUISystem.h"
#include "render/RenderManager.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>

namespace gl_test {

class SilentBoardHost : public BoardHost {
public:
    [[nodiscard]] float GetFrameTime() const override { return 0.02f; }
    void PlaySound(const ResourceHandle<cSoundResource>& /*sound*/, bool /*loop*/) override {}
};

class ChipScene : public ::testing::Test {
protected:
    static constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};

    explicit ChipScene(std::string name) : m_name(std::move(name)) {}

    void SetUp() override {
        m_folder = MakeRuntimeFolder(m_name);
        std::filesystem::current_path(GAME_DIR);
        ASSERT_TRUE(StartSdlApplication(m_name));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        GUISystem::Instance()->Init(); // the "form" type first
        cResourceManager::Instance()->GetPack("data");
        GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
        for (const char* name : {"chips\\chips", "chips\\chips_2", "chips\\crystals_glow"})
            m_layouts.emplace_back(name);
        m_camera = CreateGuiCamera();
        BoardHost::Register(&m_host);
    }
    void TearDown() override {
        m_camera = nullptr;
        m_layouts.clear();
        SingletoneBase::DestroyAll();
        BoardHost::Forget(&m_host);
        RemoveRuntimeFolder(m_folder);
    }

    // One frame: the clear colour, then what draws puts through the GUI camera.
    template <class Draws> void Frame(Draws draws) {
        BeginGuiFrame();
        RenderManager::Instance()->GetCameraManager().SetActiveCamera(m_camera, false);
        draws();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }

    SilentBoardHost m_host;
    CameraHolder* m_camera = nullptr;
    std::vector<ResourceHandle<GUIFormResource>> m_layouts;
    std::filesystem::path m_folder;

private:
    std::string m_name;
};

} // namespace gl_test
