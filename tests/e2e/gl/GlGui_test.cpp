// The window tree drawn through the GUI system on the OpenGL backend (under
// Xvfb): the sample window description of the data pack, loaded into the
// "user" window, and the program's own cursor on SDL.
#include "core/Singletone.h"
#include "e2e/gl/GlTestSupport.h"
#include "gui/GUICursor.h"
#include "gui/GUISystem.h"
#include "gui/GUIWindow.h"
#include "gui/GUIWindowManager.h"
#include "platform/sdl/SdlWindowSystem.h"
#include "resources/ResourceHandle.h"
#include "resources/cResourceManager.h"
#include "resources/cXmlResource.h"
#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace gl_test;

constexpr Color kClear{0.0f, 0.0f, 0.2f, 1.0f};
constexpr Pixel kClearPixel{0, 0, 51};
constexpr int kTolerance = 2;

class GlGui : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_folder = MakeRuntimeFolder("gl-gui");
        fs::copy(fs::path(GAME_DIR) / "data", s_folder / "data", fs::copy_options::recursive);
        ASSERT_TRUE(StartSdlApplication("gl gui"));
        RenderManager::Instance()->GetRenderSystem().SetClearColor(kClear);
        fs::current_path(s_folder);
        cResourceManager::Instance()->GetPack("data");
        GUISystem::Instance()->Init();
        GUISystem::Instance()->SetScreenSize(1024.0f, 768.0f);
        WaitForWindow(640, 480, kClearPixel.b);
    }
    static void TearDownTestSuite() {
        SingletoneBase::DestroyAll();
        RemoveRuntimeFolder(s_folder);
    }

    // The render callback's frame, up to the end of the scene.
    static void DrawTree() {
        BeginGuiFrame();
        GUISystem::Instance()->Render();
        RenderManager::Instance()->GetRenderSystem().EndScene();
    }

    static fs::path s_folder;
};

fs::path GlGui::s_folder;

// GUI units to the window's pixels: 0.625 pixels per unit, y from the top.
uint32_t Column(float x) {
    return static_cast<uint32_t>(x * 0.625f);
}
uint32_t Row(float y) {
    return static_cast<uint32_t>(480.0f - y * 0.625f);
}

TEST_F(GlGui, TheSampleDescriptionDrawsWhereAlignmentAndColourPutIt) {
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    ASSERT_NE(user, nullptr);
    user->SetSize({1024.0f, 768.0f, 1.0f});
    ResourceHandle<cXmlResource> description("Samples\\windows");
    ASSERT_TRUE(description);
    // The file's one top-level element, under the resource's root "default".
    cXmlNode* sample = description->GetDocument().GetRoot().FindChild("window");
    ASSERT_NE(sample, nullptr);
    user->Load(*sample);
    ASSERT_NE(user->FindChild("centre"), nullptr);
    ASSERT_NE(user->FindChild("centre")->FindChild("inner"), nullptr);

    DrawTree();
    // "rt": x 768..1024, y 640..768; "lb": x 0..128, y 0..64.
    ExpectPixel(Column(780), Row(700), {255, 0, 0}, kTolerance, "inside the top-right panel");
    ExpectPixel(Column(760), Row(700), kClearPixel, kTolerance, "left of it");
    ExpectPixel(Column(64), Row(32), {0, 0, 255}, kTolerance, "inside the bottom-left panel");
    ExpectPixel(Column(140), Row(32), kClearPixel, kTolerance, "right of it");
    // "cc": the container spans x 312..712, y 284..484; its child lies 50
    // units in, x 362..462, y 334..434, green at the container's half alpha.
    ExpectPixel(Column(410), Row(380), {0, 128, 25}, 3, "the child at its parent's alpha");
    ExpectPixel(Column(330), Row(300), kClearPixel, kTolerance, "the container draws nothing itself");
    ExpectPixel(Column(512), Row(740), kClearPixel, kTolerance, "a hidden window draws nothing");

    user->FindChild("centre")->SetColor({1.0f, 1.0f, 1.0f, 1.0f}, true);
    DrawTree();
    ExpectPixel(Column(410), Row(380), {0, 255, 0}, kTolerance, "the child at full alpha");
    RenderManager::Instance()->GetRenderSystem().Present();
}

TEST_F(GlGui, TheProgramsCursorIsAColourCursorOfItsOwn) {
    GUICursor* cursor = GUISystem::Instance()->GetCursor();
    ASSERT_NE(cursor, nullptr);
    cursor->LoadCursor(1000, "cursor");
    cursor->SetCursor("cursor");
    platform::CursorHandle handle = cursor->GetCurrent();
    ASSERT_NE(handle, nullptr) << SDL_GetError();
    SDL_Cursor* native = platform::sdl::NativeCursor(handle);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(SDL_GetCursor(), native) << "made current";
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(platform::Windows().LoadCursor(999), nullptr) << "no cursor resource of that id";

    platform::Windows().DestroyCursor(handle);
    EXPECT_EQ(platform::sdl::NativeCursor(handle), nullptr) << "freed";
    EXPECT_NE(SDL_GetCursor(), native) << "SDL's default cursor is back";
    cursor->SetCursor("missing"); // the freed handle is no longer current anywhere
}

} // namespace
