/*
 * Checks how a camera turns into the viewport, view and projection that the device holds. A test
 * starts a window of a given size, calls UpdateViewport to take over the client area, and then
 * SetActiveCamera to apply a camera. Results are read from the recorded device calls, which show
 * how often something was applied, and by projecting known points through the state read back from
 * the device. UpdateViewport also begins a new frame by forgetting the camera applied last. Other
 * tests follow the reuse of camera slots and what a destroyed camera leaves behind.
 */
#include "RenderManagerTestSupport.h"
#include <cmath>

namespace render_test {
namespace {

using namespace gpu;

class CameraTest : public RenderManagerTest {
protected:
    // Reads back what the device holds, not what the camera meant to set, so a refused call shows
    // up as a wrong viewport or projection.
    [[nodiscard]] static DeviceState State() {
        DeviceState state;
        Device().GetViewport(state.viewport);
        for (const uint32_t transform : {ts::World, ts::View, ts::Projection})
            Device().GetTransform(transform, state.transforms[transform]);
        return state;
    }
    [[nodiscard]] static float ProjectionAt(int row, int column) {
        Matrix projection;
        Device().GetTransform(ts::Projection, projection);
        // The matrix lies row by row in a flat array: row 2, column 3 is element 4 * 2 + 3 = 11.
        return projection.m[static_cast<size_t>(4 * row + column)];
    }
};

TEST_F(CameraTest, TheViewportFollowsTheClientAreaAndBoxesItTo4By3WhenWiderThan3By2) {
    // Sizes are rounded down. At 1201 by 800 the box is 800 * 4 / 3 = 1066 wide, and half of the
    // remaining 135 gives a left edge of 67. A rectangle is given in a 1024 by 768 picture with y
    // going up. The 100 by 100 corner in a 960 by 720 box is scaled by 0.9375 to 93 by 93, its top
    // edge is (768 - 100) * 0.9375 = 626, and the box adds 160 on the left.
    const struct {
        const char* why;
        int32_t width, height;
        bool fixed;
        CameraRect rect;
        Viewport viewport;
    } cases[] = {
        {"4:3 fills the client area", 1024, 768, false, {}, {0, 0, 1024, 768}},
        {"16:9 is pillar-boxed", 1280, 720, false, {}, {160, 0, 960, 720}},
        {"exactly 3:2 is not boxed", 1200, 800, false, {}, {0, 0, 1200, 800}},
        {"just wider than 3:2 is", 1201, 800, false, {}, {67, 0, 1066, 800}},
        {"5:4 is scaled, not boxed", 1280, 1024, false, {}, {0, 0, 1280, 1024}},
        {"a fixed lower-right quarter", 800, 600, true, {512, 0, 1024, 384}, {400, 300, 400, 300}},
        {"a fixed upper-left part", 1024, 768, true, {0, 384, 256, 768}, {0, 0, 256, 384}},
        // In a boxed picture a part of it lies where that part of the box is.
        {"a fixed lower-right quarter, boxed", 1280, 720, true, {512, 0, 1024, 384}, {640, 360, 480, 360}},
        {"a small fixed part, boxed", 1280, 720, true, {0, 0, 100, 100}, {160, 626, 93, 93}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RenderManager& render = StartWindowed(c.width, c.height);
        CameraManager& cameras = render.GetCameraManager();
        CameraHolder* camera = MakeGuiCamera(cameras);
        if (c.fixed) {
            camera->GetCamera().SetRectangle(c.rect);
            camera->GetCamera().SetRectangleFixed(true);
        }
        // Recording starts before UpdateViewport, so the single SetViewport expected below covers
        // both calls together.
        headless::ClearGpuCalls();
        cameras.UpdateViewport();
        cameras.SetActiveCamera(camera, false);

        // The manager reports the whole client area even when the picture is boxed; the box
        // appears in the device's viewport.
        EXPECT_EQ(cameras.GetViewport().width, static_cast<uint32_t>(c.width));
        EXPECT_EQ(cameras.GetViewport().height, static_cast<uint32_t>(c.height));
        const auto set = headless::GpuCallsNamed("SetViewport");
        ASSERT_EQ(set.size(), 1u);
        EXPECT_EQ(set.front().args,
                  (std::vector<int64_t>{c.viewport.x, c.viewport.y, c.viewport.width, c.viewport.height}));
        const DeviceState state = State();
        EXPECT_EQ(state.viewport, c.viewport) << "the device refused the viewport";
        EXPECT_EQ(state.viewport.minZ, 0.0f);
        EXPECT_EQ(state.viewport.maxZ, 1.0f);

        // The rectangle's corners land on the viewport's corners.
        const CameraRect rect = c.fixed ? c.rect : CameraRect{0, 0, 1024, 768};
        EXPECT_EQ(camera->GetCamera().GetRectangle(), rect);
        // Camera y goes up and screen y goes down, so the lower corner belongs at the viewport's y
        // plus its height. For the small boxed part that is 626 + 93 = 719.
        const ScreenPoint lowerLeft = Project(state, rect.x0, rect.y0, 0.0);
        const ScreenPoint upperRight = Project(state, rect.x1, rect.y1, 0.0);
        EXPECT_NEAR(lowerLeft.x, c.viewport.x, 1e-3);
        EXPECT_NEAR(lowerLeft.y, c.viewport.y + c.viewport.height, 1e-3);
        EXPECT_NEAR(upperRight.x, c.viewport.x + c.viewport.width, 1e-3);
        EXPECT_NEAR(upperRight.y, c.viewport.y, 1e-3);
    }
}

TEST_F(CameraTest, AnOrthographicCameraPutsItsNearPlaneAtDepthZeroAndItsFarPlaneAtOne) {
    RenderManager& render = StartWindowed(1024, 768);
    CameraManager& cameras = render.GetCameraManager();
    CameraHolder* camera = MakeGuiCamera(cameras);
    cameras.UpdateViewport();
    // Depth is the distance below 1000 divided by the span, so z 0 gives 1000 / 2000 = 0.5. The
    // bias shortens the span to 1999, which keeps the near plane at 0 and gives a z behind it a
    // slightly larger depth.
    const struct {
        bool zBiased;
        double z, depth;
    } cases[] = {
        {false, 1000.0, 0.0},
        {false, -1000.0, 1.0},
        {false, 0.0, 0.5},
        // The far plane moves by one unit, from -1000 to -999.
        {true, 1000.0, 0.0},
        {true, -999.0, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + (c.zBiased ? " z-biased" : ""));
        // UpdateViewport ran once, so a repeated camera and flag is skipped here and the matrices
        // of the earlier case stay on the device. The change of flag is what brings in the biased
        // projection.
        cameras.SetActiveCamera(camera, c.zBiased);
        EXPECT_NEAR(Project(State(), 512.0, 384.0, c.z).z, c.depth, 1e-6);
    }
}

TEST_F(CameraTest, APerspectiveFieldOfViewIsScaledBy4By3AndHalvedTwice) {
    RenderManager& render = StartWindowed(1024, 768);
    CameraManager& cameras = render.GetCameraManager();
    CameraHolder* camera = cameras.GetDefaultCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->GetCamera().IsPerspective());
    EXPECT_EQ(camera->GetCamera().GetFieldOfView(), 90.0f);
    cameras.UpdateViewport();
    cameras.SetActiveCamera(camera, false);

    // 90 * 4 / 3 is 120, halved to 60 and again to 30. The tangent of that half angle scales the
    // height, and the width takes 4/3 of it.
    const double t = std::tan(30.0 * 3.14159265358979 / 180.0); // 90 degrees gives tan 30 degrees
    EXPECT_NEAR(ProjectionAt(1, 1), 1.0 / t, 1e-5);
    EXPECT_NEAR(ProjectionAt(0, 0), 1.0 / (4.0 / 3.0 * t), 1e-5);
    // This and the next value are f / (f - n) and -n * f / (f - n) for a near plane n of 1 and a
    // far plane f of 1000.
    EXPECT_NEAR(ProjectionAt(2, 2), 1000.0 / 999.0, 1e-5);
    EXPECT_NEAR(ProjectionAt(3, 2), -1000.0 / 999.0, 1e-5);
    // The 1 here and the 0 in the row below make w equal to the view-space depth, and dividing by
    // w is what shrinks distant things.
    EXPECT_EQ(ProjectionAt(2, 3), 1.0f);
    EXPECT_EQ(ProjectionAt(3, 3), 0.0f);
    // Near at depth 0 and far at 1, on the axis the applied view looks along.
    EXPECT_NEAR(Project(State(), 0.0, 0.0, -1.0).z, 0.0, 1e-6);
    EXPECT_NEAR(Project(State(), 0.0, 0.0, -1000.0).z, 1.0, 1e-6);

    cameras.SetActiveCamera(camera, true);
    // The same formula with the far plane at 1001. Here the bias moves that plane away, whereas in
    // the orthographic case it comes nearer.
    EXPECT_NEAR(ProjectionAt(2, 2), 1001.0 / 1000.0, 1e-5);
}

TEST_F(CameraTest, TheSameCameraWithTheSameFlagIsAppliedOncePerFrame) {
    RenderManager& render = StartWindowed(1024, 768);
    CameraManager& cameras = render.GetCameraManager();
    CameraHolder* gui = MakeGuiCamera(cameras);
    CameraHolder* other = cameras.CreateCamera(Camera::kPerspective);
    cameras.UpdateViewport();
    headless::ClearGpuCalls();
    // Applying a camera sends one SetViewport, so counting those calls counts the applications.
    const auto applied = [] { return headless::GpuCallsNamed("SetViewport").size(); };

    cameras.SetActiveCamera(gui, false);
    cameras.SetActiveCamera(gui, false);
    EXPECT_EQ(applied(), 1u);
    EXPECT_EQ(CameraHolder::Current(), gui);
    cameras.SetActiveCamera(gui, true);
    EXPECT_EQ(applied(), 2u) << "the other flag applies again";
    cameras.SetActiveCamera(other, true);
    // Just the last camera and flag are remembered. The gui camera had this flag before, but the
    // other one came between, so it is applied anew and the count goes from 2 to 4.
    cameras.SetActiveCamera(gui, true);
    EXPECT_EQ(applied(), 4u);
    // Without forgetting the last applied camera here, the same camera and flag would be skipped
    // in the new frame.
    cameras.UpdateViewport();
    EXPECT_EQ(cameras.GetLastApplied(), nullptr);
    cameras.SetActiveCamera(gui, true);
    EXPECT_EQ(applied(), 5u) << "a new frame applies its first camera";
    EXPECT_EQ(headless::GpuCallsNamed("SetTransform").size(), 10u) << "a view and a projection each time";
}

TEST_F(CameraTest, ADestroyedCamerasSlotIsReusedLastFreedFirst) {
    RenderManager& render = StartWindowed(1024, 768);
    CameraManager& cameras = render.GetCameraManager();
    EXPECT_EQ(cameras.GetActiveIndices(), (std::vector<uint32_t>{0}));
    CameraHolder* a = cameras.CreateCamera(1);
    (void)cameras.CreateCamera(1); // slot 2, which lives on
    CameraHolder* c = cameras.CreateCamera(1);
    // Slots 1 and 3 are freed in this order, so the next three cameras get 3, then 1, and then the
    // new slot 4. The active list follows the order of creation, not the slot number.
    cameras.DestroyCamera(a);
    cameras.DestroyCamera(c);
    // If a second destroy freed slot 3 again, two later cameras could be given the same slot.
    cameras.DestroyCamera(c);       // no longer a living camera: ignored
    cameras.DestroyCamera(nullptr); // ignored
    EXPECT_EQ(cameras.GetActiveIndices(), (std::vector<uint32_t>{0, 2}));
    for (int i = 0; i < 3; ++i)
        (void)cameras.CreateCamera(0);
    EXPECT_EQ(cameras.GetActiveIndices(), (std::vector<uint32_t>{0, 2, 3, 1, 4}));
}

TEST_F(CameraTest, ACameraMadeAfterTheAppliedOneWasDestroyedIsApplied) {
    RenderManager& render = StartWindowed(1024, 768);
    CameraManager& cameras = render.GetCameraManager();
    cameras.UpdateViewport();
    CameraHolder* first = MakeGuiCamera(cameras);
    cameras.SetActiveCamera(first, false);
    // No UpdateViewport follows, so the destruction itself has to clear both pointers. If the old
    // address were kept, a new camera at that address would look like the one already applied and
    // be skipped.
    cameras.DestroyCamera(first);
    EXPECT_EQ(cameras.GetLastApplied(), nullptr);
    EXPECT_EQ(CameraHolder::Current(), nullptr);

    // Made where the first one was (the same slot, most likely the same address).
    CameraHolder* second = MakeGuiCamera(cameras);
    second->Update();
    headless::ClearGpuCalls();
    cameras.SetActiveCamera(second, false);
    EXPECT_EQ(headless::GpuCallsNamed("SetViewport").size(), 1u);
    EXPECT_EQ(CameraHolder::Current(), second);
}

TEST_F(CameraTest, OnlyAFailedProjectionIsReported) {
    RenderManager& render = StartWindowed(1024, 768);
    CameraManager& cameras = render.GetCameraManager();
    CameraHolder* camera = MakeGuiCamera(cameras);
    cameras.UpdateViewport();
    const struct {
        bool zBiased;
        const char* expression;
    } cases[] = {
        {false, "m_device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, m_proj)"},
        {true, "m_device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, m_proj_z_biased)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        // A new frame for each case makes sure that the camera is applied and runs into the
        // failures set up next.
        cameras.UpdateViewport();
        // Three calls fail but one entry is expected: the viewport and the view fail silently, and
        // the projection's entry names the matrix that the flag selected.
        headless::FailGpuCall("SetViewport", dderr::Generic);
        headless::FailGpuCall("SetTransform", dderr::Generic, 2); // the view and the projection
        StderrCapture log;
        cameras.SetActiveCamera(camera, c.zBiased);
        const std::string text = log.Text();
        EXPECT_NE(text.find(std::string("Direct3D Subsystem (") + c.expression + "): "), std::string::npos)
            << text;
        EXPECT_NE(text.find("Camera_D3D7"), std::string::npos) << text;
        size_t entries = 0;
        // Each search begins one character past the last match, so the loop counts the entries.
        // More than one would mean that another failure was logged too.
        for (size_t at = text.find("Direct3D Subsystem"); at != std::string::npos;
             at = text.find("Direct3D Subsystem", at + 1))
            ++entries;
        EXPECT_EQ(entries, 1u) << text;
    }
}

} // namespace
} // namespace render_test
