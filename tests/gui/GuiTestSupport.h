#pragma once
// What the GUI tests share: the headless program as far as the GUI system,
// with a "data" pack whose description file names the shaders windows draw with.
#include "app/cApplication.h"
#include "core/Singletone.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include "render/RenderManager.h"
#include "render/RenderManagerTestSupport.h"
#include "render/model/Mesh.h"
#include "render/model/ModelInstance.h"
#include "render/model/cModelRef.h"
#include "resources/cResourceManager.h"
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace gui_test {

namespace headless = platform::headless;

// The settings, the window (a 1024 x 768 client area), the render manager
// and the GUI system, started in a private folder that holds the "data"
// pack with the shaders "gui\plain" and "gui\other".
class GuiTest : public render_test::RenderManagerTest {
protected:
    void SetUp() override {
        RenderManagerTest::SetUp();
        static int counter = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   ("gui_test_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder / "data" / "gui");
        std::ofstream(m_folder / "data" / "gui" / "shaders.resource")
            << "<?xml version=\"1.0\"?>\n<resources>\n"
               "\t<resource name=\"gui\\plain\" type=\"shader\"/>\n"
               "\t<resource name=\"gui\\other\" type=\"shader\"/>\n"
               "</resources>\n";
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        StartWindowed(1024, 768);
        cResourceManager::Instance()->GetPack("data");
    }
    void TearDown() override {
        SingletoneBase::DestroyAll();
        std::filesystem::current_path(m_previous);
        std::filesystem::remove_all(m_folder);
        RenderManagerTest::TearDown();
    }

    // Init and the game's screen size.
    static GUISystem& StartGui() {
        GUISystem& gui = *GUISystem::Instance();
        gui.Init();
        gui.SetScreenSize(1024.0f, 768.0f);
        return gui;
    }
    // One frame as the render callback runs it.
    static void DrawFrame() {
        render_test::BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_previous;
};

// A model instance of its own on a mesh of count vertices, with sequences
// "a" (frames 0 to 9) and "b" (frames 5 to 14), one second each.
struct TestModel {
    explicit TestModel(uint32_t vertices = 4)
        : instance(cModelRef(new Mesh("test model", vertices, vertices, 0x11)), 0) {
        instance.animation.AddSequence("a", Sequence{1.0f, false, 0, 9});
        instance.animation.AddSequence("b", Sequence{1.0f, false, 5, 14});
    }
    ModelInstance instance;
};

// The first four vertices of the model's vertex buffer.
inline std::vector<platform::gpu::Vertex> QuadVertices(ModelInstance& model) {
    uint32_t start = 0;
    uint32_t count = 4;
    const auto* vertices =
        static_cast<const platform::gpu::Vertex*>(model.GetVertexBuffer()->Lock(&start, &count));
    std::vector<platform::gpu::Vertex> out(vertices, vertices + 4);
    model.GetVertexBuffer()->Unlock();
    return out;
}

} // namespace gui_test
