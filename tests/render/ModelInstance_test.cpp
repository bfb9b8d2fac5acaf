/*
 * Plays animations with hand-fed time steps and draws model instances on the headless GPU, which
 * records each draw with its states for the tests to read back. Instances share their mesh's index
 * buffer, but skinned and frame-animated ones have their own tracks and vertex buffer, and a
 * shader binding animates its own copy of the shader's stages. Update brings an instance to its
 * current pose and Render draws it, so tests set the animation first, then update, then look at
 * buffers or draws.
 */
#include "ModelTestSupport.h"
#include "RenderTestSupport.h"
#include "app/cTimerManager.h"
#include "core/Random.h"
#include "platform/GpuStates.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include "render/model/ModelLoaderRegistry.h"
#include "render/model/SkinTrack.h"
#include "render/particle/ParticleSystem.h"
#include "render/shader/ShaderInstance.h"
#include <gtest/gtest.h>

namespace {

using namespace model_test;
namespace headless = platform::headless;
namespace gpu = platform::gpu;

TEST(ModelAnimation, PlaysASequenceOfTenToTwentyOverTwoSeconds) {
    // The position counts frames from the start of the sequence, and ten frames in two seconds
    // make 5 a second. Steps of 1.0, 0.9 and 0.5 lead to 5, 9.5 and 12, which stops at 10 without
    // looping; when looping, 10.5 wraps to 0.5. Key 0 is 10 plus the whole part of the position,
    // the blend is the rest, and the key after 20 is 10 again.
    const struct {
        const char* why;
        bool loop, forward;
        std::vector<float> steps; // seconds per Advance
        float position;
        uint32_t key0, key1;
        float blend;
        bool playing;
    } cases[] = {
        {"forward, half way", false, true, {1.0f}, 5.0f, 15, 16, 0.0f, true},
        {"forward, not looping, stops at frame 20",
         false,
         true,
         {1.0f, 0.9f, 0.5f},
         10.0f,
         20,
         10,
         0.0f,
         false},
        {"looping, blends 19 into 20", true, true, {1.9f}, 9.5f, 19, 20, 0.5f, true},
        {"looping, wraps to 10", true, true, {1.9f, 0.2f}, 0.5f, 10, 11, 0.5f, true},
        {"backward from the end", false, false, {0.1f}, 9.5f, 19, 20, 0.5f, true},
        {"backward, not looping, stops at the start", false, false, {1.0f, 1.5f}, 0.0f, 10, 11, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ModelAnimation animation(21, 0);
        animation.AddSequence("walk", Sequence{2.0f, c.loop, 10, 20});
        animation.SetSequence("walk");
        EXPECT_FLOAT_EQ(animation.GetRate(), 5.0f);
        // The direction has to be set before Stop, which chooses by it where to rewind to;
        // otherwise a backward run would begin at position 0.
        animation.SetForward(c.forward);
        animation.Stop(); // backward: rewinds to the end
        animation.Play();
        for (const float step : c.steps)
            animation.Advance(step);
        EXPECT_NEAR(animation.GetPosition(), c.position, 1e-4f);
        EXPECT_EQ(animation.GetKey0(), c.key0);
        EXPECT_EQ(animation.GetKey1(), c.key1);
        EXPECT_NEAR(animation.GetBlend(), c.blend, 1e-4f);
        EXPECT_EQ(animation.IsPlaying(), c.playing);
    }
}

// Frames given the wrong way round ("1 0") count as one frame: a layout's
// sequence of them that does not loop ends at once instead of playing for
// ever, which left a screen in its phase for good.
TEST(ModelAnimation, ASequenceGivenTheWrongWayRoundStaysOnItsFrameAndEnds) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "not looping");
        ModelAnimation animation(2, 0);
        animation.AddSequence("disappear", Sequence{0.5f, loop, 1, 0});
        animation.SetSequence("disappear");
        animation.Play();
        // A tenth of the duration has to be enough: with a single frame there is nothing to play
        // through, so the end doesn't wait for the full half second.
        animation.Advance(0.05f);
        EXPECT_FLOAT_EQ(animation.GetPosition(), 0.0f);
        EXPECT_EQ(animation.GetKey0(), 1u);
        EXPECT_EQ(animation.IsPlaying(), loop);
    }
}

TEST(ModelAnimation, StopRewindsToTheStartForwardsAndToTheEndBackwards) {
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forwards" : "backwards");
        ModelAnimation animation(21, 0);
        animation.AddSequence("walk", Sequence{2.0f, true, 10, 20});
        animation.SetSequence("walk");
        animation.SetForward(forward);
        animation.SetPosition(4.0f);
        animation.Play();
        animation.Advance(0.5f);
        animation.Stop();
        EXPECT_FALSE(animation.IsPlaying());
        EXPECT_FLOAT_EQ(animation.GetPosition(), forward ? 0.0f : 10.0f); // duration x rate
    }
}

TEST(ModelAnimation, KeysFollowTheFirstKeyFrameAndTheSequenceMap) {
    ModelAnimation animation(10, 5);
    animation.AddSequence("low", Sequence{1.0f, true, 2, 4});
    animation.SetSequence("low");
    animation.Play();
    // A quarter of a second at 2 frames a second reaches frame 2.5. Its distance from frame 5 is
    // negative and would wrap to a huge number as an unsigned key, so key and blend are held at 0.
    animation.Advance(0.25f);
    EXPECT_EQ(animation.GetKey0(), 0u); // frames below 5 give key 0, blend 0
    EXPECT_EQ(animation.GetBlend(), 0.0f);

    animation.AddSequence("low", Sequence{9.0f, false, 0, 1}); // kept as it was
    EXPECT_EQ(animation.GetSequences().at("low").duration, 1.0f);
    // SetFrame takes a frame of the model, not a position in the sequence: frame 3 in a sequence
    // from 2 is position 1. A frame outside the sequence changes nothing.
    animation.SetFrame(3.0f);
    EXPECT_FLOAT_EQ(animation.GetPosition(), 1.0f);
    animation.SetFrame(7.0f); // outside 2 to 4
    EXPECT_FLOAT_EQ(animation.GetPosition(), 1.0f);

    // "def" covers every frame and shows its first until a sequence plays.
    ModelAnimation byDefault(4, 0);
    EXPECT_EQ(byDefault.GetSequenceName(), "def");
    EXPECT_EQ(byDefault.GetSequences().at("def").last, 3u);
    byDefault.Play();
    byDefault.Advance(0.5f);
    EXPECT_EQ(byDefault.GetKey0(), 0u);
}

class ModelInstanceTest : public render_test::RenderTest {
protected:
    // The base fixture goes first, as Clear needs the render manager, and the recorded calls are
    // dropped last, so each test counts its own draws from zero.
    void SetUp() override {
        RenderTest::SetUp();
        Random::Reset();
        (void)RenderManager::Instance()->GetRenderSystem().Clear(); // in a scene, so draws are recorded
        headless::ClearGpuCalls();
    }
    void TearDown() override {
        Random::Reset();
        RenderTest::TearDown();
    }

    // Returns a bare pointer that the caller puts into a cModelRef at once. The stream ends with
    // this function, so the mesh has to take in the file within its constructor.
    static Mesh* Load(const Bytes& file, const char* name = "test model") {
        cMemoryStream stream = StreamOf(file);
        return new Mesh(name, stream);
    }
    static uint32_t CullOf(const headless::GpuDraw& draw) {
        return draw.state.renderStates[gpu::rs::CullMode];
    }
};

TEST_F(ModelInstanceTest, LoadsAModelIntoItsMesh) {
    const cModelRef quad(Load(StaticQuad()));
    EXPECT_EQ(quad->GetFlags(), 9u);
    EXPECT_EQ(quad->GetPrimitiveKind(), 0u);
    EXPECT_EQ(quad->GetVertexCount(), 4u);
    EXPECT_EQ(quad->GetIndexCount(), 6u);
    uint32_t start = 0;
    uint32_t count = 4;
    const auto* vertices = static_cast<const gpu::Vertex*>(quad->GetVertexBuffer()->Lock(&start, &count));
    EXPECT_EQ(vertices[3].x, 1.0f);
    EXPECT_EQ(vertices[3].u, 1.0f);
    EXPECT_EQ(vertices[3].diffuse, 0xFFFF00FFu); // never read from the file
    quad->GetVertexBuffer()->Unlock();

    // Refused: another format silently, a damaged file with an entry; neither has geometry.
    Bytes other = StaticQuad();
    // Byte 9 is the low byte of the version, after four bytes of length and five of magic, so the
    // file now states version 201 and counts as another format.
    other[9] = 201;
    StderrCapture log;
    const cModelRef refused(Load(other));
    const cModelRef damaged(Load(SkinModel({.influences = 5}), "broken arm"));
    const std::string text = log.Text();
    for (const cModelRef* model : {&refused, &damaged}) {
        EXPECT_EQ((*model)->GetFlags(), 0u);
        EXPECT_FALSE((*model)->GetVertexBuffer());
        EXPECT_TRUE((*model)->GetTracks().empty());
    }
    EXPECT_EQ(text.find("test model"), std::string::npos) << text;
    EXPECT_NE(text.find("Model \"broken arm\" is damaged (a vertex has more than four influences)"),
              std::string::npos)
        << text;

    // Nothing to draw: Update and Render pass it by.
    ModelInstance instance(refused, 0);
    instance.Update();
    instance.Render();
    ModelInstance empty(cModelRef(), 0);
    empty.Update();
    empty.Render();
    EXPECT_TRUE(headless::GpuDraws().empty());
}

TEST_F(ModelInstanceTest, DrawsOnceOrTwiceWithoutTheDepthBuffer) {
    const cModelRef quad(Load(StaticQuad()));
    ModelInstance instance(quad, ModelInstance::kCullClockwise);
    EXPECT_EQ(instance.GetPrimitiveCount(), 2u);
    instance.color = {1, 0, 0, 1};
    instance.Render();
    ASSERT_EQ(headless::GpuDraws().size(), 1u);
    // Refers into the recorded list, so it is read before the next Render makes that list grow.
    const headless::GpuDraw& once = headless::GpuDraws().back();
    EXPECT_EQ(once.indices, (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(once.state.renderStates[gpu::rs::ZEnable], 0u);
    EXPECT_EQ(CullOf(once), gpu::cull::Cw);

    ModelInstance twoSided(quad, ModelInstance::kTwoSided);
    twoSided.Render();
    ASSERT_EQ(headless::GpuDraws().size(), 3u);
    // Two passes over the same geometry, one for each winding. Without the depth test the later
    // pass covers the earlier one, so their order is part of the picture.
    EXPECT_EQ(CullOf(headless::GpuDraws()[1]), gpu::cull::Ccw);
    EXPECT_EQ(CullOf(headless::GpuDraws()[2]), gpu::cull::Cw);
}

TEST_F(ModelInstanceTest, AStripOfTwoIndicesDrawsNothing) {
    Layout file;
    file.U32(model_file::kStatic).U32(2).U32(2).U16(0).U16(1);
    file.Floats({0, 0, 0, 0, 1, 0, 0, 0}).Floats({0, 0, 0, 0, 1, 1, 0, 0}).Floats({0, 0, 0, 1, 0, 0});
    const cModelRef strip(Load(file.Finish("QVMLF", 202)));
    ASSERT_EQ(strip->GetPrimitiveKind(), 1u);
    ModelInstance instance(strip, 0);
    // A strip makes two triangles fewer than it has indices, here 2 - 2 = 0.
    EXPECT_EQ(instance.GetPrimitiveCount(), 0u);
    instance.Update();
    instance.Render();
    EXPECT_TRUE(headless::GpuDraws().empty());
}

TEST_F(ModelInstanceTest, SkinnedInstancesKeepTheirOwnPoses) {
    const cModelRef arm(Load(SkinModel()));
    ModelInstance first(arm, 0);
    ModelInstance second(arm, 0);
    // Each pose is written into the instance's own vertices. The indices don't depend on the pose
    // and stay shared with the mesh.
    EXPECT_NE(first.GetVertexBuffer().Get(), arm->GetVertexBuffer().Get());
    EXPECT_NE(first.GetVertexBuffer().Get(), second.GetVertexBuffer().Get());
    EXPECT_EQ(first.GetIndexBuffer().Get(), arm->GetIndexBuffer().Get());
    for (ModelInstance* instance : {&first, &second}) {
        instance->animation.AddSequence("swing", Sequence{1.0f, false, 0, 1});
        instance->animation.SetSequence("swing");
    }
    first.animation.SetFrame(1.0f); // the end: node 1 at x 10
    first.Update();
    second.Update(); // frame 0
    const auto vertexX = [](const ModelInstance& instance, uint32_t index) {
        uint32_t start = 0;
        uint32_t count = 3;
        const auto* vertices =
            static_cast<const gpu::Vertex*>(instance.GetVertexBuffer()->Lock(&start, &count));
        const float x = vertices[index].x;
        instance.GetVertexBuffer()->Unlock();
        return x;
    };
    // Vertex 2 stands at 10 + 2 = 12, but the bounds come from the node boxes, not from the
    // vertices: the box of 1 around node 1 at x 10 ends at 11.
    EXPECT_FLOAT_EQ(vertexX(first, 2), 12.0f);
    EXPECT_FLOAT_EQ(vertexX(second, 2), 2.0f);
    EXPECT_FLOAT_EQ(first.bounds.GetWorldMax().x, 11.0f);
}

TEST_F(ModelInstanceTest, ACopyStartsWhiteWithItsOwnTracks) {
    const cModelRef frames(Load(FramesModel()));
    ModelInstance source(frames, 0x10);
    source.color = {0.2f, 0.3f, 0.4f, 0.5f};
    source.useColor = false;
    source.SetFlags(ModelInstance::kPairA);
    const ModelInstance copy(source);
    // A copy takes over useColor and the flags but not the colour. Its tracks get a target of
    // their own, since with a shared one both instances would write their poses into the same
    // vertices.
    EXPECT_EQ(copy.color.r, 1.0f);
    EXPECT_EQ(copy.color.a, 1.0f);
    EXPECT_FALSE(copy.useColor);
    EXPECT_EQ(copy.GetFlags(), source.GetFlags());
    ASSERT_EQ(copy.GetTracks().size(), 1u);
    EXPECT_NE(copy.GetTracks()[0]->GetTarget(), source.GetTracks()[0]->GetTarget());
    EXPECT_NE(copy.GetVertexBuffer().Get(), source.GetVertexBuffer().Get());
}

TEST_F(ModelInstanceTest, FlagsOfThePairExcludeEachOther) {
    // One of 0x200 and 0x400 is set at each step, and not both. 0x10 alone gains 0x400 on
    // construction, setting 0x200 removes 0x400, and clearing either one brings the other in.
    ModelInstance instance(cModelRef(), 0x10);
    EXPECT_EQ(instance.GetFlags(), 0x410u);
    instance.SetFlags(0x200);
    EXPECT_EQ(instance.GetFlags(), 0x210u);
    instance.ClearFlags(0x200);
    EXPECT_EQ(instance.GetFlags(), 0x410u);
    instance.ClearFlags(0x400);
    EXPECT_EQ(instance.GetFlags(), 0x210u);
}

// A shader of its own with one stage that binds no texture.
ShaderRef StageShader(uint32_t flags, uint32_t kind, uint32_t columns, uint32_t rows, uint32_t frames,
                      float speed) {
    auto descriptor = std::make_unique<ShaderDescriptor>();
    descriptor->AddStage(flags | ShaderStage::kNoTexture, kind, columns, rows, frames, speed, "", "", 1);
    return ShaderRef(new ShaderInstance(std::move(descriptor)));
}

TEST_F(ModelInstanceTest, ShaderStagesAnimateOnTheirOwnCopy) {
    ShaderBinding sequence;
    // For a sequence the last argument is the length of a round in seconds, here 0.5; for the grid
    // below the same argument counts cells a second.
    sequence.SetShader(StageShader(0, SSAT_SEQUENCE, 16, 16, 8, 0.5f));
    sequence.Step(0.25f);
    EXPECT_FLOAT_EQ(sequence.GetTime(0), 0.25f);
    sequence.Step(0.375f); // 0.625 wraps after 0.5
    EXPECT_FLOAT_EQ(sequence.GetTime(0), 0.125f);

    ShaderBinding grid;
    grid.SetShader(StageShader(0, SSAT_NET, 4, 2, 8, 10.0f));
    // The steps add up to 0.25, 0.55 and 0.85 seconds, at 10 cells a second 2.5, 5.5 and 8.5: cell
    // 2, cell 5, and cell 0 again after 8 cells. Cell 5 of a grid with 4 columns is column 1 of
    // row 1, so u is 1/4 and v is -1/2; rows go towards negative v.
    const struct {
        float step;
        float u, v;
    } timeline[] = {{0.25f, 0.5f, 0.0f}, {0.3f, 0.25f, -0.5f}, {0.3f, 0.0f, 0.0f}};
    for (const auto& t : timeline) {
        grid.Step(t.step);
        const ShaderStage& stage = grid.GetCopy()->GetStage(0);
        EXPECT_NEAR(stage.offset.x, t.u, 1e-5f);
        EXPECT_NEAR(stage.offset.y, t.v, 1e-5f);
    }
    // The shader's own descriptor does not move.
    EXPECT_EQ(grid.GetShader()->GetDescriptor().GetStage(0).offset.x, 0.0f);

    // A grid or frame count of 0 counts as 1 instead of looping for ever.
    ShaderBinding zero;
    zero.SetShader(StageShader(0, SSAT_NET, 0, 0, 0, 10.0f));
    zero.Step(0.35f);
    EXPECT_LE(zero.GetTime(0), 1.0f);
    ShaderBinding rotatory;
    rotatory.SetShader(StageShader(0, SSAT_ROTATORY_DIFFUSE_MAP, 1, 1, 0, 10.0f));
    rotatory.Step(0.35f);
    EXPECT_EQ(rotatory.GetCopy()->GetStage(0).currentFrame, 0u);
}

// A still grid of 4 x 2 cells: the frame index alone picks the cell drawn;
// a moving grid counts it on from its animated cell.
TEST_F(ModelInstanceTest, TheFrameIndexPicksTheDrawnCellOfAFrameGrid) {
    // The index loses its fraction and wraps at the 8 cells of the grid: 7.9 gives cell 7, 9 gives
    // cell 1. In the last case 0.3 seconds at 10 cells a second reach cell 3, and 3 + 2 = 5.
    const struct {
        const char* why;
        float speed, elapsed, frame;
        float u, v;
    } cases[] = {
        {"cell 0", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
        {"cell 5: second row, second column", 0.0f, 0.0f, 5.0f, 0.25f, -0.5f},
        {"a fraction is dropped", 0.0f, 0.0f, 7.9f, 0.75f, -0.5f},
        {"beyond the grid wraps", 0.0f, 0.0f, 9.0f, 0.25f, 0.0f},
        {"two cells on from the animated cell 3", 10.0f, 0.3f, 2.0f, 0.25f, -0.5f},
    };
    const cModelRef quad(Load(StaticQuad()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ModelInstance instance(quad, 0);
        instance.SetShader(StageShader(0, SSAT_NET, 4, 2, 8, c.speed));
        instance.GetShaderBinding().Step(c.elapsed);
        instance.frame = c.frame;
        instance.Render();
        ASSERT_FALSE(headless::GpuDraws().empty());
        // Render passes the cell on as an offset in the texture matrix, u in element 8 and v in
        // element 9. Draws of earlier cases stay in the list, so the last one is read.
        const gpu::Matrix& texture = headless::GpuDraws().back().state.Transform(gpu::ts::Texture0);
        EXPECT_NEAR(texture.m[8], c.u, 1e-6f);
        EXPECT_NEAR(texture.m[9], c.v, 1e-6f);
    }
    // A copy of a template shows the template's frame.
    ModelInstance chip(quad, 0);
    // The frame belongs to the instance, not to its shader binding, so it outlives a change of
    // shader and goes along with a copy. Cell 3 of 4 columns gives u 0.75.
    chip.SetShader(StageShader(0, SSAT_NET, 4, 2, 8, 0.0f));
    chip.frame = 3.0f;
    ModelInstance copy(chip);
    copy.Render();
    EXPECT_NEAR(headless::GpuDraws().back().state.Transform(gpu::ts::Texture0).m[8], 0.75f, 1e-6f);
    // And so does the instance after a new shader.
    copy.SetShader(StageShader(0, SSAT_NET, 4, 2, 8, 0.0f));
    copy.Render();
    EXPECT_NEAR(headless::GpuDraws().back().state.Transform(gpu::ts::Texture0).m[8], 0.75f, 1e-6f);
}

TEST_F(ModelInstanceTest, SetNetSizeSwitchesOnlyTheInstancesOwnCopy) {
    const ShaderRef shared = StageShader(0, SSAT_ROTATORY_DIFFUSE_MAP, 1, 1, 4, 1.0f);
    ShaderBinding first;
    ShaderBinding second;
    // Both bindings are set from one shader, and each works on a copy of its own. If SetNetSize
    // wrote to the shared descriptor, each binding of that shader would change its kind and grid
    // too.
    first.SetShader(shared);
    second.SetShader(shared);
    first.SetNetSize(3, 2);
    EXPECT_EQ(first.GetNetSize(), std::make_pair(3u, 2u));
    EXPECT_EQ(first.GetCopy()->GetStage(0).kind, static_cast<uint32_t>(SSAT_NET));
    EXPECT_EQ(second.GetNetSize(), std::make_pair(1u, 1u));
    EXPECT_EQ(second.GetCopy()->GetStage(0).kind, static_cast<uint32_t>(SSAT_ROTATORY_DIFFUSE_MAP));
    EXPECT_EQ(shared->GetDescriptor().GetStage(0).kind, static_cast<uint32_t>(SSAT_ROTATORY_DIFFUSE_MAP));
}

TEST_F(ModelInstanceTest, RandomStartDrawsOncePerFlaggedStage) {
    ShaderBinding binding;
    binding.SetShader(StageShader(ShaderStage::kRandomStart, SSAT_ROTATORY_DIFFUSE_MAP, 1, 1, 8, 1.0f));
    // SetUp left the generator reset, so the start time comes from the first number drawn. After
    // another reset the first number from the same range has to be equal; an extra draw before it
    // would break the match. The range ends at 8, the stage's frame count at speed 1.
    const float time = binding.GetTime(0);
    Random::Reset();
    EXPECT_FLOAT_EQ(time, Random::Range(0.0f, 8.0f));
}

TEST_F(ModelInstanceTest, AParticleSystemDrawsAsOneSortedMesh) {
    ParticleFields fields;
    fields.capacity = 4;
    fields.rate = {3, 0, 0, 0, 0, 0};
    cMemoryStream stream = StreamOf(ParticleFile(fields));
    const ParticleSystem loaded("particle", stream);
    ParticleSystem running(loaded);
    running.emitting = true;
    // The order matters: the clock moves, the timer manager takes the new time over, and only then
    // can Update see time pass. Clearing the recorded calls leaves just the draws of this frame.
    const auto frame = [&] {
        headless::AdvanceClock(50);
        cTimerManager::Instance()->UpdateFrameTime();
        headless::ClearGpuCalls();
        running.Update();
        running.Render();
    };
    frame(); // the batch draws what the step before left: nothing alive, so far
    EXPECT_EQ(running.liveCount, 3u);
    frame(); // the quads of the three, counted for the next update
    EXPECT_EQ(running.GetBatch()->GetMesh().GetIndexCount(), 18u);
    // The third frame is the first to draw the particles, because Render uses the count taken over
    // in Update. Three quads of 6 indices are 18, and as a triangle list 18 / 3 = 6 primitives.
    frame();
    ASSERT_FALSE(headless::GpuDraws().empty());
    EXPECT_EQ(headless::GpuDraws().back().indices.size(), 18u);
    EXPECT_EQ(running.GetModelInstance()->GetPrimitiveCount(), 6u);
}

} // namespace
