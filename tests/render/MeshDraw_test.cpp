/*
 * Draws one quad through the whole frame sequence and checks where its corners land on screen. The
 * quad is built in GUI units, the headless layer records the draw with its vertices, indices and
 * state, and Project turns that state into pixel positions. These are compared with a left margin
 * and a scale worked out for each window size.
 */
#include "RenderManagerTestSupport.h"
#include "render/model/Mesh.h"

namespace render_test {
namespace {

using namespace gpu;

// A quad in GUI units from (x0, y0) to (x1, y1) at depth z, in one colour.
std::unique_ptr<Mesh> MakeQuad(float x0, float y0, float x1, float y1, float z, uint32_t color) {
    auto mesh = std::make_unique<Mesh>("quad", 4, 6, Mesh::kTriangleList);
    uint32_t start = 0, count = 4;
    auto* vertices = static_cast<Vertex*>(mesh->GetVertexBuffer()->Lock(&start, &count));
    // With y upwards: bottom left, top left, bottom right, top right.
    const float corners[4][2] = {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}};
    for (int i = 0; i < 4; ++i) {
        vertices[i].x = corners[i][0];
        vertices[i].y = corners[i][1];
        vertices[i].z = z;
        vertices[i].diffuse = color;
    }
    mesh->GetVertexBuffer()->Unlock();
    // Two triangles share the edge from 1 to 2, and both wind the same way.
    const uint16_t indices[] = {0, 1, 2, 2, 1, 3};
    mesh->GetIndexBuffer()->SetIndices(0, 6, 2, indices);
    return mesh;
}

// One frame as the render callback runs it, with the quad as the window tree.
void DrawFrame(RenderManager& render, CameraHolder* camera, const Mesh& mesh) {
    RenderSystem& system = render.GetRenderSystem();
    render.BeginFrame();
    render.GetCameraManager().UpdateViewport();
    render.GetLightManager().Apply();
    system.Clear();
    render.GetCameraManager().SetActiveCamera(camera, false);
    // DrawIndexed is given no buffers, so both have to be made current before it.
    mesh.GetIndexBuffer()->GetStorage().MakeCurrent();
    mesh.GetVertexBuffer()->GetStorage().MakeCurrent();
    // Three indices make one triangle in a list, so 6 indices are 2 primitives.
    system.DrawIndexed(mesh.GetPrimitiveKind(), 0, 0, mesh.GetVertexCount(), 0, mesh.GetIndexCount() / 3);
    system.EndScene();
    system.Present();
}

TEST_F(RenderManagerTest, ACameraAndAMeshLandWhereTheFourByThreePictureHasThem) {
    const struct {
        const char* why;
        int32_t width, height;
        // At 1280 x 720 the scale is 720 / 768 = 0.9375, the picture is 1024 x 0.9375 = 960 wide,
        // and half of the remaining 320 is the left margin of 160. At 3:2 each axis has its own
        // scale and there is no margin.
        double left, scaleX, scaleY; // where GUI x 0 lands, and pixels per GUI unit
    } cases[] = {
        {"4:3 at the GUI's own size", 1024, 768, 0.0, 1.0, 1.0},
        {"4:3 smaller", 800, 600, 0.0, 0.78125, 0.78125},
        {"3:2 stretches", 1200, 800, 0.0, 1200.0 / 1024.0, 800.0 / 768.0},
        {"16:9 is pillar-boxed", 1280, 720, 160.0, 0.9375, 0.9375},
        {"16:9 larger", 1600, 900, 200.0, 900.0 / 768.0, 900.0 / 768.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        RenderManager& render = StartWindowed(c.width, c.height);
        CameraHolder* camera = MakeGuiCamera(render.GetCameraManager());
        const auto quad = MakeQuad(256.0f, 192.0f, 512.0f, 384.0f, 0.0f, 0xFF3366CCu);
        // Drops what was recorded so far, so that the counts below cover this frame alone.
        headless::ClearGpuCalls();
        DrawFrame(render, camera, *quad);

        ASSERT_EQ(headless::GpuClears().size(), 1u);
        ASSERT_EQ(headless::GpuPresents().size(), 1u);
        ASSERT_EQ(headless::GpuDraws().size(), 1u);
        const headless::GpuDraw& draw = headless::GpuDraws().front();
        EXPECT_EQ(draw.primitive, pt::TriangleList);
        EXPECT_EQ(draw.indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
        ASSERT_EQ(draw.vertices.size(), 4u);
        EXPECT_EQ(draw.vertices[3].diffuse, 0xFF3366CCu);
        EXPECT_EQ(draw.state.RenderState(rs::Ambient), 0xFF000000u);
        EXPECT_EQ(draw.state.RenderState(rs::Lighting), 0u);

        // GUI y grows upwards, pixel rows downwards from the top.
        for (const Vertex& vertex : draw.vertices) {
            // For example, GUI (256, 192) at 1280 x 720 lands at x = 160 + 240 = 400 and y = 720 -
            // 180 = 540.
            const ScreenPoint seen = Project(draw.state, vertex.x, vertex.y, vertex.z);
            EXPECT_NEAR(seen.x, c.left + static_cast<double>(vertex.x) * c.scaleX, 1e-3)
                << vertex.x << ", " << vertex.y;
            EXPECT_NEAR(seen.y, c.height - static_cast<double>(vertex.y) * c.scaleY, 1e-3)
                << vertex.x << ", " << vertex.y;
            EXPECT_NEAR(seen.z, 0.5, 1e-6);
        }
    }
}

} // namespace
} // namespace render_test
