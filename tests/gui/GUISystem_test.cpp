/*
 * Drives the GUI system from before its Init to after its destruction and checks what a frame does
 * to the window tree. Tests get a started system from StartGui, hang windows under the "user"
 * window, run gui.Update and gui.Render by hand, and read the outcome from the windows or from the
 * headless platform's lists of draws and cursors. Two tests destroy the singletons midway, after
 * which pointers and references into the system must not be used.
 */
#include "GuiTestSupport.h"
#include "gui/GUICursor.h"
#include "gui/GUIWindowFactory.h"
#include "input/InputManager.h"
#include "platform/headless/HeadlessInput.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace gui_test {
namespace {

using GUISystemTest = GuiTest;

// A window that logs the system's calls into it.
class FrameSpy : public GUIWindow {
public:
    // The log is borrowed, so no frame may run on the spies once the test's vector has gone out of
    // scope.
    FrameSpy(std::string name, GUIWindow* parent, std::vector<std::string>& log)
        : GUIWindow(std::move(name), parent), m_log(log) {}
    // The overrides log before they call the base method, which passes the call on to the
    // children. Logging afterwards would put "inner" ahead of "first" in the expected lists.
    bool HandleInput() override {
        m_log.push_back(GetName() + " input");
        return GUIWindow::HandleInput();
    }
    bool Update() override {
        m_log.push_back(GetName() + " update");
        return GUIWindow::Update();
    }
    void ApplyTransform() override {
        // Element 12 is the x translation. It is read before the base call, so the entry shows
        // what the world matrix held when drawing reached this window; the cast to int gives "100"
        // and not "100.000000".
        m_log.push_back(GetName() + " transform x " + std::to_string(static_cast<int>(GetWorldMatrix()[12])));
        GUIWindow::ApplyTransform();
    }
    bool Render() override {
        m_log.push_back(GetName() + " render");
        return GUIWindow::Render();
    }

private:
    std::vector<std::string>& m_log;
};

TEST_F(GUISystemTest, InitBuildsTheTreeOnceWithItsCamera) {
    GUISystem& gui = *GUISystem::Instance();
    EXPECT_EQ(gui.GetRoot(), nullptr);
    EXPECT_EQ(gui.GetTextTable(), nullptr);
    gui.Update(); // before Init: nothing, and no crash
    gui.Render();
    gui.Init();
    CameraHolder* camera = gui.GetCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetCamera().GetKind(), Camera::kOrthographic);
    EXPECT_FLOAT_EQ(camera->GetCamera().GetNear(), 1000.0f);
    EXPECT_FLOAT_EQ(camera->GetCamera().GetFar(), -1000.0f);
    gui.SetScreenSize(1024.0f, 768.0f);
    EXPECT_FLOAT_EQ(camera->GetCamera().GetWidth(), 1024.0f);

    GUIWindowManager& windows = *GUIWindowManager::Instance();
    GUIWindow* root = windows.GetWindow("root");
    ASSERT_EQ(gui.GetRoot(), root);
    EXPECT_EQ(root->GetVisual().GetLayer(), camera) << "the root came after the camera";
    ASSERT_EQ(root->GetChildren().size(), 2u);
    EXPECT_EQ(root->GetChildren()[0], windows.GetWindow("user"));
    EXPECT_EQ(root->GetChildren()[1], windows.GetWindow("cursor"));
    EXPECT_EQ(root->GetChildren()[1], gui.GetCursor());
    EXPECT_FALSE(gui.GetCursor()->IsVisible());
    EXPECT_STREQ(gui.GetCursor()->GetTypeName(), "window");
    EXPECT_NE(gui.GetTextTable(), nullptr);

    gui.Init();
    EXPECT_EQ(gui.GetCamera(), camera) << "a second Init changes nothing";
    EXPECT_EQ(root->GetChildren().size(), 2u);
    EXPECT_EQ(RenderManager::Instance()->GetCameraManager().GetActiveIndices().size(), 2u)
        << "the default camera and the GUI's";
}

TEST_F(GUISystemTest, AFrameTakesInputThenUpdatesThenDrawsInListOrder) {
    GUISystem& gui = StartGui();
    std::vector<std::string> log;
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    auto* first = new FrameSpy("first", user, log);
    first->SetLocalMatrix(Matrix4::Translation(100.0f, 0.0f, 0.0f));
    new FrameSpy("inner", first, log);
    new FrameSpy("second", user, log);
    gui.Update();
    // Input is a pass of its own, depth first through the tree: "second" has had its input before
    // "first" updates.
    EXPECT_EQ(log, (std::vector<std::string>{"first input", "inner input", "second input", "first update",
                                             "inner update", "second update"}));
    log.clear();
    gui.Render();
    // "inner" sets no matrix, so its 100 comes from its parent "first", while the sibling "second"
    // stays at 0.
    EXPECT_EQ(log, (std::vector<std::string>{"first transform x 100", "first render", "inner transform x 100",
                                             "inner render", "second transform x 0", "second render"}))
        << "world matrices are up to date before anything draws";
}

TEST_F(GUISystemTest, WindowsDrawThroughTheGuiCameraWhereAlignmentPutsThem) {
    GUISystem& gui = StartGui();
    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    user->SetSize({1024.0f, 768.0f, 1.0f});
    auto* window = new GUIWindow("panel", user);
    window->SetProperty("shader", "gui\\plain");
    window->SetProperty("size", "200 100 0");
    window->SetProperty("alignment", "rt");
    window->SetProperty("color", "1 0 0 1");

    DrawFrame();
    EXPECT_EQ(RenderManager::Instance()->GetCameraManager().GetLastApplied(), gui.GetCamera());
    ASSERT_EQ(headless::GpuDraws().size(), 1u);
    const headless::GpuDraw& draw = headless::GpuDraws().back();
    // The panel is 200 x 100 at the right top of 1024 x 768: x runs from 1024 - 200 = 824 to 1024,
    // y from 668 to 768. Screen pixels count down from the top, so the lower corner lands at 768 -
    // 668 = 100 and the upper one at 0.
    const struct {
        float x, y;
        double pixelX, pixelY;
    } corners[] = {{0, 0, 824, 100}, {1, 1, 1024, 0}};
    for (const auto& c : corners) {
        const render_test::ScreenPoint point = render_test::Project(draw.state, c.x, c.y, 0.0);
        EXPECT_NEAR(point.x, c.pixelX, 0.01) << "unit corner " << c.x;
        EXPECT_NEAR(point.y, c.pixelY, 0.01) << "unit corner " << c.y;
    }
}

TEST_F(GUISystemTest, TheCursorAndPickSegmentFollowTheMouse) {
    GUISystem& gui = StartGui();
    headless::SetCursorPos(512, 383);
    InputManager::Instance()->Init(false);
    // The GUI works on the state the input manager has polled, so the manager's Update has to come
    // before gui.Update. Pixel row 383 from the top becomes 768 - 1 - 383 = 384 from the bottom.
    InputManager::Instance()->Update(0.0f);
    gui.Update();
    EXPECT_FLOAT_EQ(gui.GetCursorPosition().x, 512.0f);
    EXPECT_FLOAT_EQ(gui.GetCursorPosition().y, 384.0f);
    const PickSegment& segment = gui.GetPickSegment();
    EXPECT_FLOAT_EQ(segment.origin.x, 512.0f);
    EXPECT_FLOAT_EQ(segment.origin.y, 384.0f);
    // The segment starts at z -100 and reaches -100 + 1100 = 1000, the near value of the GUI
    // camera.
    EXPECT_FLOAT_EQ(segment.origin.z, -100.0f);
    EXPECT_FLOAT_EQ(segment.delta.z, 1100.0f);

    GUIWindow* user = GUIWindowManager::Instance()->GetWindow("user");
    auto* target = new GUIWindow("target", user);
    target->SetProperty("shader", "gui\\plain");
    // Three axes and then the position: the unit quad covers x 450 to 550 and y 350 to 450, which
    // holds the cursor at 512, 384. With the position at 600 it covers x 600 to 700 and misses.
    // Each change needs a Render before the hit test, since that brings the world matrix up to
    // date.
    target->SetProperty("matrix", "100 0 0 0 100 0 0 0 1 450 350 0");
    gui.Render();
    EXPECT_TRUE(target->HitTest(segment));
    target->SetProperty("matrix", "100 0 0 0 100 0 0 0 1 600 350 0");
    gui.Render();
    EXPECT_FALSE(target->HitTest(segment));
    EXPECT_FALSE(user->HitTest(segment)) << "no main model, no hit";
}

TEST(GUICursorMapping, ClientPixelsBecomeGuiUnits) {
    // A client wider than 3:2 has a centred 4:3 area, and x counts from its left edge: at 1280 x
    // 768 it leaves (1280 - 1024) / 2 = 128 pixels at either side, so mouse x 0 gives -128 and is
    // not clamped. For y the row is flipped and scaled: row 400 of 800 gives (800 - 1 - 400) x 768
    // / 800 = 383.04.
    const struct {
        const char* why;
        float w, h, mouseX, mouseY, x, y;
    } cases[] = {
        {"1280 x 768, left edge of the 4:3 area", 1280, 768, 128, 767, 0, 0},
        {"1280 x 768, right edge", 1280, 768, 1152, 0, 1024, 767},
        {"1280 x 768, in the left margin", 1280, 768, 0, 384, -128, 383},
        {"exactly 3:2 has no margin", 1200, 800, 600, 400, 512, 383.04f},
        {"1920 x 1080", 1920, 1080, 960, 540, 512, 383.28889f},
        {"1024 x 768", 1024, 768, 1023, 767, 1023, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        float x = -1.0f, y = -1.0f;
        EXPECT_TRUE(GUICursor::MapMouse(c.mouseX, c.mouseY, c.w, c.h, 1024.0f, 768.0f, x, y));
        EXPECT_NEAR(x, c.x, 0.001f);
        EXPECT_NEAR(y, c.y, 0.001f);
    }
    // With no client area there is nothing to scale by, so the call returns false and must leave
    // both outputs as they were.
    float x = 7.0f, y = 9.0f;
    EXPECT_FALSE(GUICursor::MapMouse(10, 10, 0, 0, 1024, 768, x, y)) << "a client area of 0 x 0";
    EXPECT_FALSE(GUICursor::MapMouse(10, 10, 640, 0, 1024, 768, x, y));
    EXPECT_FLOAT_EQ(x, 7.0f) << "the last position stays";
    EXPECT_FLOAT_EQ(y, 9.0f);
}

TEST_F(GUISystemTest, TheProgramsCursorIsLoadedOnceByNameMadeCurrentAndFreed) {
    GUISystem& gui = StartGui();
    GUICursor& cursor = *gui.GetCursor();
    cursor.LoadCursor(1000, "cursor");
    cursor.LoadCursor(1000, "cursor");
    cursor.LoadCursor(999, "missing");
    ASSERT_EQ(headless::Cursors().size(), 1u) << "a name already loaded keeps its cursor";
    const headless::CursorRecord loaded = headless::Cursors()[0];
    EXPECT_EQ(loaded.resourceId, 1000);

    cursor.SetCursor("cursor");
    EXPECT_EQ(cursor.GetCurrent(), loaded.handle);
    EXPECT_EQ(headless::CurrentCursor(), loaded.handle);
    cursor.SetCursor("missing");
    EXPECT_EQ(headless::CurrentCursor(), nullptr) << "an id without a resource gives no cursor";
    cursor.SetCursor("never loaded");
    EXPECT_EQ(cursor.GetCurrent(), nullptr);
    // Made current again, so that the destruction below meets a cursor in use.
    cursor.SetCursor("cursor");

    // gui and cursor refer to destroyed objects from here on; only the platform's records may be
    // read.
    SingletoneBase::DestroyAll();
    ASSERT_EQ(headless::Cursors().size(), 1u);
    EXPECT_TRUE(headless::Cursors()[0].destroyed) << "the current cursor goes with the cursor window";
}

TEST_F(GUISystemTest, TheModelMapOutlivesNothing) {
    GUISystem& gui = StartGui();
    TestModel first;
    TestModel second;
    gui.RegisterModel("scene\\a", &first.instance);
    gui.RegisterModel("scene\\a", &second.instance);
    gui.RegisterModel("scene\\b", &second.instance);
    EXPECT_EQ(gui.FindModel("scene\\a"), &second.instance) << "a later model replaces the entry";
    EXPECT_EQ(gui.FindModel("scene\\A"), nullptr);
    // The call takes the instance, not the name. The second model is held under two names and one
    // call removes one entry, so a model registered twice needs two calls.
    GUISystem::UnregisterModel(&second.instance);
    EXPECT_EQ(gui.FindModel("scene\\a"), nullptr) << "the first entry of the model goes";
    EXPECT_EQ(gui.FindModel("scene\\b"), &second.instance);

    SingletoneBase::DestroyAll();
    EXPECT_FALSE(GUISystem::Exists());
    GUISystem::UnregisterModel(&second.instance); // a scene released after the GUI system
    EXPECT_FALSE(GUISystem::Exists()) << "and no new GUI system made for it";
}

TEST_F(GUISystemTest, TheFactoryKnowsWindowAndWhatIsRegistered) {
    GUIWindowFactory& factory = *GUIWindowFactory::Instance();
    GUIWindow parent("parent", nullptr);
    GUIWindow* made = factory.Create("window", "made", &parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "made");
    EXPECT_EQ(made->GetParent(), &parent);
    EXPECT_EQ(parent.GetChildren().back(), made);

    StderrCapture log;
    // A failed Create returns null without a message, so the caller has to check the result.
    EXPECT_EQ(factory.Create("Window", "x", &parent), nullptr) << "type names are case-sensitive";
    EXPECT_EQ(factory.Create("button_shop", "x", &parent), nullptr);
    EXPECT_EQ(log.Text(), "") << "an unknown type is not an error";

    class Other : public GUIWindow {
    public:
        using GUIWindow::GUIWindow;
        [[nodiscard]] const char* GetTypeName() const override { return "other"; }
    };
    factory.Register("window", &CreateWindowOf<Other>);
    EXPECT_STREQ(factory.Create("window", "y", &parent)->GetTypeName(), "other")
        << "re-registration replaces";
    // Only "made" and "y" arrived; the two failed calls left no child behind.
    EXPECT_EQ(parent.GetChildren().size(), 2u);
}

} // namespace
} // namespace gui_test
