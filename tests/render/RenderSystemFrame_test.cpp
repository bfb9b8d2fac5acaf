/*
 * Runs a Direct3D 7 render system against a recording headless device and checks the calls that
 * reach the device, the state left in it and the errors written to stderr. Each test starts with a
 * newly made system and an empty call log, arms failures by call name before the step under test,
 * then reads the logs of calls, presents, clears and draws. Tests that change a setting used at
 * creation reset the system and make another. The draw tests add small vertex and index buffers
 * and begin a scene through Clear before they draw.
 */
#include "RenderTestSupport.h"
#include "render/device/StateTables.h"
#include <cmath>
#include <limits>

namespace render_test {
namespace {

using headless::GpuCall;
using namespace gpu;

// The system pointer does not own anything. It goes stale once m_system is reset, so each reset in
// the tests is followed by MakeSystem and a new assignment.
class RenderFrame : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        system = &MakeSystem();
        // Making the system issues device calls of its own, such as SetTexture for its stages.
        // Without this, tests that compare the whole log would see them too.
        headless::ClearGpuCalls();
    }
    // Drops the arguments and keeps the order, for tests where only the sequence of calls matters.
    [[nodiscard]] static std::vector<std::string> CallNames() {
        std::vector<std::string> names;
        for (const GpuCall& call : headless::GpuCalls())
            names.push_back(call.name);
        return names;
    }
    RenderSystem_D3D7* system = nullptr;
};

TEST_F(RenderFrame, BeginFrameFollowsTheCooperativeLevel) {
    const struct {
        const char* why;
        bool fullscreen;
        HResult level;   // what the cooperative level answers
        HResult restore; // what restoring answers (Ok: works)
        bool ready, resetNeeded;
        HResult result;
    } cases[] = {
        {"lost while another application holds the screen", true, dderr::NoExclusiveMode, Ok, false, false,
         dderr::NoExclusiveMode},
        {"back, and restored", true, Ok, Ok, true, false, Ok},
        {"back, but the restore fails", true, Ok, dderr::OutOfVideoMemory, false, true,
         dderr::OutOfVideoMemory},
        {"the desktop's mode changed under a window", false, dderr::WrongMode, Ok, false, true,
         dderr::WrongMode},
        {"a wrong mode in full screen waits", true, dderr::WrongMode, Ok, false, false, dderr::WrongMode},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Set before the system is remade, so that the case's system is created in the right mode.
        Video().fullscreen = c.fullscreen;
        m_system.reset();
        system = &MakeSystem();
        // Each case starts from a system that already knows it is lost: the first BeginFrame meets
        // the loss, and the second one, below, is the call being judged. The assertion stops the
        // test if that start was not reached, since the later checks would mean nothing.
        headless::LoseGpuSurfaces(dderr::NoExclusiveMode);
        system->BeginFrame();
        ASSERT_FALSE(system->IsReady());
        headless::SetGpuCooperativeLevel(c.level);
        if (c.restore != Ok) headless::FailGpuCall("RestoreAllSurfaces", c.restore);
        // Empties the log but leaves the armed failure in place, so the calls seen below come from
        // the second BeginFrame alone.
        headless::ClearGpuCalls();

        EXPECT_EQ(system->BeginFrame(), c.result);
        EXPECT_EQ(system->IsReady(), c.ready);
        EXPECT_EQ(system->IsResetNeeded(), c.resetNeeded);
        EXPECT_EQ(system->IsNotifying(), c.resetNeeded);
        // A failed restore is logged as well, so this shows the attempt and not its success. An
        // attempt is expected only when the level answers Ok; the wrong mode in a window goes
        // straight to needing a reset.
        const bool restored = !headless::GpuCallsNamed("RestoreAllSurfaces").empty();
        EXPECT_EQ(restored, c.level == Ok);
        // The level stays as set, so it is put back before the next case makes its system.
        headless::SetGpuCooperativeLevel(Ok);
    }
}

TEST_F(RenderFrame, BeginFrameOnAReadyDeviceRestoresNothing) {
    EXPECT_EQ(system->BeginFrame(), Ok);
    // Comparing the whole list proves that a ready device costs one query per frame and nothing
    // more.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"TestCooperativeLevel"}));
}

TEST_F(RenderFrame, NothingIsPresentedWhileTheDeviceIsLost) {
    headless::LoseGpuSurfaces();
    // The loss is noticed here; Present then has to skip its work because the system is no longer
    // ready.
    system->BeginFrame();
    system->Present();
    EXPECT_TRUE(headless::GpuPresents().empty());
    EXPECT_TRUE(headless::GpuCallsNamed("Flip").empty());
}

TEST_F(RenderFrame, PresentFlipsInFullScreenAndBlitsInAWindowWaitingForTheBlankWithVsync) {
    const struct {
        const char* why;
        bool fullscreen, vsync;
        // Compared whole, with arguments and order. In full screen, vsync is a matter of flip
        // flags: NoVsync is added when it is off. In a window it is a separate wait that must come
        // before the blit.
        std::vector<GpuCall> calls;
    } cases[] = {
        {"full screen, vsync", true, true, {{"Flip", {ddflip::Wait}}}},
        {"full screen, no vsync", true, false, {{"Flip", {ddflip::Wait | ddflip::NoVsync}}}},
        {"window, vsync", false, true, {{"WaitForVerticalBlank", {ddwaitvb::BlockBegin}}, {"Blt", {0, 1}}}},
        {"window, no vsync", false, false, {{"Blt", {0, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Video().fullscreen = c.fullscreen;
        m_system.reset();
        system = &MakeSystem();
        Video().vsync = c.vsync; // read at each present
        headless::ClearGpuCalls();
        // Presents are judged by growth, so entries from earlier cases do not matter.
        const size_t before = headless::GpuPresents().size();
        system->Present();
        EXPECT_EQ(headless::GpuCalls(), c.calls);
        ASSERT_EQ(headless::GpuPresents().size(), before + 1);
        EXPECT_EQ(headless::GpuPresents().back(), c.vsync);
    }
}

TEST_F(RenderFrame, ALostSurfaceMetByTheFrameRestoresAllSurfaces) {
    const struct {
        const char* why;
        const char* failing;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*run)(RenderSystem&);
        std::vector<std::string> calls;
    } cases[] = {
        {"begin scene, tried again",
         "BeginScene",
         [](RenderSystem& s) { EXPECT_EQ(s.Clear(), Ok); },
         {"Clear", "BeginScene", "RestoreAllSurfaces", "BeginScene"}},
        {"end scene",
         "EndScene",
         [](RenderSystem& s) { EXPECT_EQ(s.EndScene(), dderr::SurfaceLost); },
         {"EndScene", "RestoreAllSurfaces"}},
        {"flip", "Flip", [](RenderSystem& s) { s.Present(); }, {"Flip", "RestoreAllSurfaces"}},
    };
    // The cases share one system and run in order: the first leaves a scene begun and the second
    // calls EndScene. Each armed failure strikes once, which is why the second BeginScene succeeds
    // and Clear still returns Ok. EndScene and Flip are not tried again after the restore.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        headless::FailGpuCall(c.failing, dderr::SurfaceLost);
        headless::ClearGpuCalls();
        c.run(*system);
        EXPECT_EQ(CallNames(), c.calls);
    }
}

TEST_F(RenderFrame, ClearUsesTheClearFlagsAndColourThenBeginsTheScene) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* why;
        uint32_t flags;
        Color color;
        // The colour is packed as alpha, red, green, blue, one byte each. For {1, 0.5, 0.25, 0.5},
        // 0.5 * 255 = 127.5 becomes 7F and 0.25 * 255 = 63.75 becomes 3F, giving 0x7FFF7F3F. Out
        // of range values are clamped first: 2 gives FF, -1 gives 00, and NaN, which compares
        // false with everything, must also give 00.
        uint32_t d3dFlags, d3dColor;
    } cases[] = {
        {"the defaults: target and depth, opaque black",
         3,
         {0, 0, 0, 1},
         clear::Target | clear::ZBuffer,
         0xFF000000},
        {"each component times 255, truncated", 1, {1.0f, 0.5f, 0.25f, 0.5f}, clear::Target, 0x7FFF7F3F},
        {"stencil bit for bit", 7, {0, 0, 1, 0}, clear::Target | clear::ZBuffer | clear::Stencil, 0x000000FF},
        {"components held to 0..1", 1, {2.0f, -1.0f, nan, 1.0f}, clear::Target, 0xFFFF0000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        system->SetClearFlags(c.flags);
        system->SetClearColor(c.color);
        const size_t before = headless::GpuClears().size();
        EXPECT_EQ(system->Clear(), Ok);
        ASSERT_EQ(headless::GpuClears().size(), before + 1);
        EXPECT_EQ(headless::GpuClears().back().flags, c.d3dFlags);
        EXPECT_EQ(headless::GpuClears().back().color, c.d3dColor);
        EXPECT_EQ(headless::GpuClears().back().z, 1.0f);
        // Clear has begun a scene, so it is ended before the next case clears again.
        EXPECT_EQ(system->EndScene(), Ok);
    }
    headless::ClearGpuCalls();
    // With no flags there is nothing to clear, yet the scene must still begin or later draws would
    // fall outside one.
    system->SetClearFlags(0);
    system->Clear();
    EXPECT_EQ(CallNames(), (std::vector<std::string>{"BeginScene"}));
}

TEST_F(RenderFrame, AFailedClearIsReportedAndTheSceneBegins) {
    headless::FailGpuCall("Clear", dderr::InvalidParams);
    StderrCapture log;
    // The result reflects the start of the scene, so a failed clear shows up only in the log.
    EXPECT_EQ(system->Clear(), Ok);
    const std::string text = log.Text();
    // The search is split around the source line number, so edits that move the call do not break
    // the test. The expression that follows is matched exactly, including its variable names.
    EXPECT_NE(text.find(".\\source\\render\\RenderSystem_D3D7("), std::string::npos);
    EXPECT_NE(text.find("): Error: Direct3D Subsystem (m_device->Clear( 0, NULL, d3d_clear_flags, "
                        "D3DRGBA(clear_color.x, clear_color.y, clear_color.z, clear_color.w), 1.0f, 0 )): "
                        "One or more of the parameters passed to the call are not valid."),
              std::string::npos)
        << text;
}

// A quad of two triangles: as a list (six indices) or a strip (four).
class DrawCalls : public RenderFrame {
protected:
    void SetUp() override {
        RenderFrame::SetUp();
        std::vector<Vertex> vertices(6);
        // x holds the vertex's own index, so a recorded vertex tells which slot it was read from.
        for (size_t i = 0; i < vertices.size(); ++i)
            vertices[i].x = static_cast<float>(i);
        m_vertices = std::make_unique<FakeVertexBuffer>(vertices);
        // The first six indices form the quad as a list. The last two make eight in all, so that a
        // strip starting at index 4 can read four.
        m_indices = std::make_unique<FakeIndexBuffer>(std::vector<uint16_t>{0, 1, 2, 2, 1, 3, 0, 1});
        m_vertices->MakeCurrent();
        m_indices->MakeCurrent();
        // Begins the scene that the draws belong to.
        system->Clear();
    }
    void TearDown() override {
        // The device values hold plain pointers to the buffers, so they are dropped before the
        // fixture destroys what they point to.
        GetDeviceValues().vertexBuffer = nullptr;
        GetDeviceValues().indexBuffer = nullptr;
        RenderFrame::TearDown();
    }
    // Needs at least one recorded draw, since back() on an empty container is undefined. The
    // reference points into the log, so take it again after each draw.
    [[nodiscard]] static const headless::GpuDraw& LastDraw() { return headless::GpuDraws().back(); }

    std::unique_ptr<FakeVertexBuffer> m_vertices;
    std::unique_ptr<FakeIndexBuffer> m_indices;
};

TEST_F(DrawCalls, ListsTakeThreeIndicesAPrimitiveAndStripsTwoMore) {
    // The arguments are the primitive code (0 list, 1 strip), two vertex offsets that are added,
    // the vertex count, the first index and the primitive count. Two triangles read 2 * 3 = 6
    // indices as a list and 2 + 2 = 4 as a strip.
    system->DrawIndexed(0, 0, 0, 4, 0, 2);
    EXPECT_EQ(LastDraw().primitive, pt::TriangleList);
    EXPECT_EQ(LastDraw().indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    system->DrawIndexed(1, 0, 0, 4, 0, 2);
    EXPECT_EQ(LastDraw().primitive, pt::TriangleStrip);
    EXPECT_EQ(LastDraw().indices, (std::vector<uint16_t>{0, 1, 2, 2}));
    // Vertices from base + first vertex on, indices from the first index.
    system->DrawIndexed(1, 1, 1, 4, 4, 2);
    // The offsets 1 + 1 start at vertex 2, and 2 + 4 = 6 ends exactly at the buffer's end, as 4 +
    // 4 = 8 does for the indices. A range that just fits is therefore accepted, and the index
    // values are passed on without being shifted.
    ASSERT_EQ(LastDraw().vertices.size(), 4u);
    EXPECT_EQ(LastDraw().vertices[0].x, 2.0f);
    EXPECT_EQ(LastDraw().indices, (std::vector<uint16_t>{1, 3, 0, 1}));
}

TEST_F(DrawCalls, ARangeOutsideTheBuffersIsRefusedWithAnError) {
    const size_t before = headless::GpuDraws().size();
    StderrCapture log;
    // Ends are exclusive: 3 + 4 = 7 exceeds 6 vertices, while 3 + 2 * 3 = 9 exceeds 8 indices.
    // Each of these two calls breaks one limit and keeps the other, so each check is proved on its
    // own.
    system->DrawIndexed(0, 0, 3, 4, 0, 1); // vertices 3 to 7 of 6
    system->DrawIndexed(0, 0, 0, 4, 3, 2); // indices 3 to 9 of 8
    // A missing index buffer must be refused like a bad range, without being read.
    GetDeviceValues().indexBuffer = nullptr;
    system->DrawIndexed(0, 0, 0, 4, 0, 1);
    EXPECT_EQ(headless::GpuDraws().size(), before);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Draw call refused: vertices 3 to 7 and indices 0 to 3"), std::string::npos) << text;
    EXPECT_NE(text.find("Draw call refused: vertices 0 to 4 and indices 3 to 9"), std::string::npos) << text;
}

TEST_F(DrawCalls, DrawIndexedUsesTheVertexColoursUnlit) {
    // Turned on first, so that the zero below shows the draw itself switching lighting off.
    system->EnableLighting(true);
    system->DrawIndexed(0, 0, 0, 4, 0, 2);
    // The state recorded with the draw, not the device's present state, which the draw may have
    // changed back by now.
    const DeviceState& state = LastDraw().state;
    EXPECT_EQ(state.RenderState(rs::Lighting), 0u);
    EXPECT_EQ(state.RenderState(rs::DiffuseMaterialSource), mcs::Color1);
    EXPECT_EQ(state.StageState(0, tss::ColorOp), top::Modulate);
    EXPECT_EQ(state.StageState(0, tss::ColorArg1), ta::Texture);
    EXPECT_EQ(state.StageState(0, tss::ColorArg2), ta::Diffuse);
    EXPECT_EQ(state.StageState(0, tss::AlphaOp), top::Modulate);
    EXPECT_EQ(state.StageState(0, tss::AlphaArg1), ta::Texture);
    EXPECT_EQ(state.StageState(0, tss::AlphaArg2), ta::Diffuse);
}

TEST_F(DrawCalls, DrawIndexedColoredLightsWithTheColourAndPutsBlendingBack) {
    const Color tint{0.25f, 0.5f, 0.75f, 0.5f};
    const ColorValue value{0.25f, 0.5f, 0.75f, 0.5f};
    const struct {
        const char* why;
        bool blendingBefore, lightingBefore;
        // With blending off, the draw turns it on and takes alpha from the tint alone, so 0.5
        // mixes the quad half and half with what lies behind. With blending on, the texture's
        // alpha counts too and the caller's factors stay in force.
        uint32_t alphaOp, alphaArg1;
        uint32_t srcBlendAtDraw, destBlendAtDraw;
    } cases[] = {
        {"blending off: the colour's alpha alone, source alpha blending", false, false, top::SelectArg1,
         ta::Diffuse, blend::SrcAlpha, blend::InvSrcAlpha},
        {"blending on: texture alpha times the colour's, the caller's factors", true, true, top::Modulate,
         ta::Texture, blend::One, blend::One},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        system->EnableAlphaBlend(c.blendingBefore);
        system->EnableLighting(c.lightingBefore);
        // Codes 0 and 1 both mean One, which differs from the source alpha factors, so it is clear
        // whether the draw replaced them.
        system->SetBlend(0, 1);
        // Differs from the source the draw sets, so the check afterwards proves that the old value
        // was put back and not a fixed default.
        Device().SetRenderState(rs::DiffuseMaterialSource, mcs::Color2);

        system->DrawIndexedColored(0, 0, 0, 4, 0, 2, &tint);

        const DeviceState& state = LastDraw().state;
        EXPECT_EQ(state.RenderState(rs::AlphaBlendEnable), 1u);
        EXPECT_EQ(state.RenderState(rs::Lighting), 1u);
        EXPECT_EQ(state.RenderState(rs::SrcBlend), c.srcBlendAtDraw);
        EXPECT_EQ(state.RenderState(rs::DestBlend), c.destBlendAtDraw);
        // With lighting on and the material as the diffuse source, the tint reaches the picture
        // through the material and the vertex colours are ignored.
        EXPECT_EQ(state.RenderState(rs::DiffuseMaterialSource), mcs::Material);
        EXPECT_EQ(state.material, (Material{value, value, ColorValue{}, value, 0.0f}));
        EXPECT_EQ(state.StageState(0, tss::ColorOp), top::Modulate);
        EXPECT_EQ(state.StageState(0, tss::ColorArg1), ta::Texture);
        EXPECT_EQ(state.StageState(0, tss::ColorArg2), ta::Diffuse);
        EXPECT_EQ(state.StageState(0, tss::AlphaOp), c.alphaOp);
        EXPECT_EQ(state.StageState(0, tss::AlphaArg1), c.alphaArg1);

        // Afterwards: blending and lighting as before, the material source
        // back, the blend factors left as the draw set them.
        EXPECT_EQ(RenderState(rs::AlphaBlendEnable), c.blendingBefore ? 1u : 0u);
        EXPECT_EQ(RenderState(rs::Lighting), c.lightingBefore ? 1u : 0u);
        EXPECT_EQ(RenderState(rs::DiffuseMaterialSource), mcs::Color2);
        EXPECT_EQ(RenderState(rs::SrcBlend), c.srcBlendAtDraw);
    }
}

TEST_F(RenderFrame, TheSettersTranslateTheirCodes) {
    const struct {
        uint32_t code, d3d;
    } blends[] = {{0, blend::One},          {1, blend::One},          {2, blend::DestColor},
                  {3, blend::InvDestColor}, {4, blend::SrcAlpha},     {5, blend::InvSrcAlpha},
                  {6, blend::DestAlpha},    {7, blend::InvDestAlpha}, {8, blend::SrcAlphaSat},
                  {9, blend::SrcColor},     {10, blend::InvSrcColor}, {11, blend::Zero},
                  {0xFFFFFFFF, blend::Zero}};
    for (const auto& b : blends) {
        SCOPED_TRACE(b.code);
        // Source and destination go through the same translation. Codes past the table, such as 11
        // and 0xFFFFFFFF, fall back to Zero.
        system->SetBlend(b.code, b.code);
        EXPECT_EQ(RenderState(rs::SrcBlend), b.d3d);
        EXPECT_EQ(RenderState(rs::DestBlend), b.d3d);
    }
    const struct {
        // The unknown mode 3 comes after a mode that culls, so None must have been set by that
        // call and not left over.
        uint32_t mode, d3d;
    } culls[] = {{0, cull::None}, {1, cull::Cw}, {2, cull::Ccw}, {3, cull::None}};
    for (const auto& c : culls) {
        system->SetCullMode(c.mode);
        EXPECT_EQ(RenderState(rs::CullMode), c.d3d) << c.mode;
    }
    // The two directions get opposite values, so a mix-up between U and V would show.
    system->SetAddressU(1, false);
    system->SetAddressV(1, true);
    EXPECT_EQ(StageState(1, tss::AddressU), taddress::Clamp);
    EXPECT_EQ(StageState(1, tss::AddressV), taddress::Wrap);
}

TEST_F(RenderFrame, FilterModesFollowTheAnisotropySetting) {
    const struct {
        uint32_t mode;
        int32_t anisotropy;
        uint32_t mag, min, mip;
    } cases[] = {
        {0, 1, tfg::Point, tfn::Point, tfp::None},
        {1, 16, tfg::Linear, tfn::Linear, tfp::None},
        {2, 1, tfg::Linear, tfn::Linear, tfp::Linear},
        {2, 2, tfg::Anisotropic, tfn::Anisotropic, tfp::Linear},
        {3, 16, tfg::Anisotropic, tfn::Anisotropic, tfp::Linear}, // unchanged from the case before
    };
    // Order matters: mode 3 is unknown and must leave the filters alone, so its row repeats the
    // result of the row before. Anisotropic filtering needs mode 2 and a setting above 1; mode 1
    // stays linear even at 16.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << ", anisotropy " << c.anisotropy);
        Video().textureAnisotropy = c.anisotropy;
        system->SetAnisotropy(0, 1); // the stage's own value plays no part
        system->SetFilter(0, c.mode);
        EXPECT_EQ(StageState(0, tss::MagFilter), c.mag);
        EXPECT_EQ(StageState(0, tss::MinFilter), c.min);
        EXPECT_EQ(StageState(0, tss::MipFilter), c.mip);
    }
}

TEST_F(RenderFrame, ResetTextureIgnoresStagesTheDeviceDoesNotHave) {
    const uint32_t stages = GetDeviceValues().caps.maxSimultaneousTextures;
    // Valid stages run from 0 to the count minus one, so the count itself is the first one out of
    // range.
    for (const int32_t stage : {-1, static_cast<int32_t>(stages), 1000})
        system->ResetTexture(stage);
    EXPECT_TRUE(headless::GpuCalls().empty());
    // The record must start non-null, or the last check could not tell that ResetTexture cleared
    // it.
    int marker = 0;
    GetDeviceValues().stageTextures[2] =
        reinterpret_cast<Texture*>(&marker); // any non-null record, never read
    system->ResetTexture(2);
    EXPECT_EQ(headless::GpuCalls(), (std::vector<GpuCall>{{"SetTexture", {2, 0}}}));
    EXPECT_EQ(GetDeviceValues().stageTextures[2], nullptr);
}

TEST_F(RenderFrame, TheDefaultStatesCoverTheDevicesStagesOnly) {
    gpu::DriverRecord driver = headless::DefaultGpuDrivers().front();
    driver.devices.front().desc.maxSimultaneousTextures = 2;
    // Installed before the system is remade, because the stage count is taken from the device when
    // the system is created.
    headless::SetGpuDrivers({driver});
    m_system.reset();
    system = &MakeSystem();

    // The log is not emptied after MakeSystem, so it still holds the calls made at creation: a
    // null texture for stages 0 and 1, and none for stage 2 or above.
    std::vector<GpuCall> textures = headless::GpuCallsNamed("SetTexture");
    EXPECT_EQ(textures, (std::vector<GpuCall>{{"SetTexture", {0, 0}}, {"SetTexture", {1, 0}}}));
    EXPECT_EQ(StageState(0, tss::AlphaOp), top::Modulate);
    EXPECT_EQ(StageState(1, tss::AlphaOp), top::Disable);
    EXPECT_EQ(StageState(1, tss::MagFilter), tfg::Linear);
    EXPECT_EQ(StageState(1, tss::TextureTransformFlags), ttff::Count2);
    EXPECT_EQ(StageState(1, tss::TexCoordIndex), 0u);
    EXPECT_EQ(RenderState(rs::ColorVertex), 0u);
    EXPECT_EQ(RenderState(rs::ZEnable), 0u);
    EXPECT_EQ(RenderState(rs::Lighting), 0u);
    EXPECT_EQ(RenderState(rs::Ambient), 0xFF000000u);
    Material material;
    Device().GetMaterial(material);
    EXPECT_EQ(material.ambient, (ColorValue{0.6f, 0.6f, 0.6f, 1.0f}));
}

TEST_F(RenderFrame, AFailedSetterIsReportedWithItsExpressionAndDrawingGoesOn) {
    // The count of 2 makes both setters below fail, the reported one and the silent one.
    headless::FailGpuCall("SetRenderState", dderr::InvalidParams, 2);
    StderrCapture log;
    system->EnableZ(true);
    const Color black{0, 0, 0, 1};
    system->SetAmbient(&black); // its failure is not reported
    const std::string text = log.Text();
    EXPECT_NE(
        text.find("Error: Direct3D Subsystem (m_device->SetRenderState(D3DRENDERSTATE_ZENABLE, _enable )): "
                  "One or more of the parameters passed to the call are not valid."),
        std::string::npos)
        << text;
    EXPECT_EQ(text.find("AMBIENT"), std::string::npos);
    // Searching on from the first report finds no second one, so the ambient failure left no
    // message under any wording that names the subsystem.
    EXPECT_EQ(text.find("Direct3D Subsystem", text.find("ZENABLE")), std::string::npos);
}

} // namespace
} // namespace render_test
