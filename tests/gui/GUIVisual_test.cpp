/*
 * Checks what a window shows: its main model, the models attached to it, their animation
 * sequences, its alpha curve and the particle effects that follow it. The "shader" property builds
 * a unit quad that the window owns and may rewrite, while "model" and SetModelInstance borrow an
 * instance that it must neither delete nor give new texture coordinates. Borrowed models are
 * locals declared before their windows, so that they outlive them. Sequence calls reach the main
 * model, the attached models and the child windows, and a window's Update feeds the main model's
 * frame to the alpha curve.
 */
#include "GuiTestSupport.h"
#include "gui/AlphaCurve.h"
#include "gui/GUIModelAttachment.h"
#include "gui/GUIVisual.h"
#include "render/ModelTestSupport.h"
#include "render/particle/ParticleResource.h"
#include "render/particle/ParticleSystem.h"
#include "render/shader/ShaderDescriptor.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>

namespace gui_test {
namespace {

using GUIVisualTest = GuiTest;

struct UV {
    float u, v;
};

std::vector<UV> TextureCoordinates(ModelInstance& model) {
    std::vector<UV> out;
    for (const platform::gpu::Vertex& vertex : QuadVertices(model))
        out.push_back({vertex.u, vertex.v});
    return out;
}

// Compares as many vertices as are expected. The model must have at least that many, as seen is
// indexed without a check.
void ExpectCoordinates(ModelInstance& model, const std::vector<UV>& expected) {
    const std::vector<UV> seen = TextureCoordinates(model);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].u, expected[i].u) << "vertex " << i;
        EXPECT_FLOAT_EQ(seen[i].v, expected[i].v) << "vertex " << i;
    }
}

TEST_F(GUIVisualTest, AShaderBuildsAUnitQuadOfTheWindowsOwn) {
    StartGui();
    GUIWindow window("window", nullptr);
    window.SetProperty("shader", "gui\\plain");
    ModelInstance* quad = window.GetVisual().GetModel();
    ASSERT_NE(quad, nullptr);
    EXPECT_TRUE(window.GetVisual().OwnsModel());
    EXPECT_EQ(quad->GetModel()->GetName(), "window");
    EXPECT_EQ(quad->GetModel()->GetFlags(), 0xC11u);
    EXPECT_EQ(quad->GetModel()->GetPrimitiveKind(), 1u) << "a triangle strip";
    EXPECT_EQ(quad->GetFlags() & 0xC11u, 0xC11u);
    EXPECT_NE(window.GetVisual().GetShaderBinding(), nullptr);
    const std::vector<platform::gpu::Vertex> vertices = QuadVertices(*quad);
    const float positions[4][2] = {{1, 0}, {1, 1}, {0, 0}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(vertices[static_cast<size_t>(i)].x, positions[i][0]);
        EXPECT_FLOAT_EQ(vertices[static_cast<size_t>(i)].y, positions[i][1]);
    }
    ExpectCoordinates(*quad, {{1, 0}, {1, 1}, {0, 0}, {0, 1}});
    EXPECT_FLOAT_EQ(quad->bounds.GetWorldMax().x, 1.0f);

    // The factors multiply the unit coordinates: (1, 1) becomes (2, 3), and zeros stay zero, so
    // the corner at the origin does not move.
    window.SetProperty("uv", "2 3");
    ExpectCoordinates(*quad, {{2, 0}, {2, 3}, {0, 0}, {0, 3}});

    StderrCapture log;
    // The old quad is given up even though the new shader is not found, so the quad pointer must
    // not be used after this line.
    window.SetProperty("shader", "gui\\missing");
    EXPECT_EQ(window.GetVisual().GetModel(), nullptr) << "an unknown shader leaves no main model";
    EXPECT_NE(log.Text().find("gui\\missing"), std::string::npos);
    window.SetProperty("uv", "2 3"); // without a main model: nothing
}

TEST_F(GUIVisualTest, UVLeavesABorrowedModelAloneAndSaysSo) {
    GUISystem& gui = StartGui();
    TestModel shared;
    TestModel small(3); // fewer vertices than a quad
    gui.RegisterModel("scene\\frame", &shared.instance);
    gui.RegisterModel("scene\\small", &small.instance);
    const std::vector<UV> before = TextureCoordinates(shared.instance);

    GUIWindow window("frame_window", nullptr);
    window.SetProperty("model", "scene\\frame");
    ASSERT_EQ(window.GetVisual().GetModel(), &shared.instance);
    EXPECT_EQ(window.GetVisual().GetShaderBinding(), nullptr);
    StderrCapture log;
    window.SetProperty("uv", "2 3");
    const std::string text = log.Text();
    EXPECT_NE(text.find("frame_window"), std::string::npos) << text;
    const std::vector<UV> after = TextureCoordinates(shared.instance);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(after[i].u, before[i].u);
        EXPECT_FLOAT_EQ(after[i].v, before[i].v);
    }
    GUIWindow other("other", nullptr);
    other.SetProperty("model", "scene\\small");
    const StderrCapture quiet;
    other.SetProperty("uv", "1 1"); // under ASan: no write past the three vertices
}

TEST_F(GUIVisualTest, ModelAfterShaderDeletesTheOwnQuadAndBorrows) {
    GUISystem& gui = StartGui();
    TestModel shared;
    gui.RegisterModel("scene\\frame", &shared.instance);
    GUIWindow window("window", nullptr);
    window.SetProperty("shader", "gui\\plain");
    window.SetProperty("model", "scene\\unknown");
    // The quad is let go only once the new model is found, so a wrong name leaves the window as it
    // was. An unknown shader, in contrast, leaves it without a model.
    EXPECT_TRUE(window.GetVisual().OwnsModel()) << "an unknown model keeps the quad";
    window.SetProperty("model", "scene\\frame");
    EXPECT_EQ(window.GetVisual().GetModel(), &shared.instance);
    EXPECT_FALSE(window.GetVisual().OwnsModel());
    EXPECT_EQ(shared.instance.GetFlags() & 0xCC0u, 0xC00u) << "0x40 and 0x80 cleared, 0x400 and 0x800 set";
    // The shared instance is a local of the test, so deleting it here would free memory that was
    // not allocated with new.
    window.SetProperty("shader", "gui\\other");
    EXPECT_NE(window.GetVisual().GetModel(), &shared.instance) << "a borrowed model is let go, not deleted";
}

TEST_F(GUIVisualTest, AColourSetBeforeTheShaderTintsTheOwnQuad) {
    StartGui();
    GUIWindow window("window", nullptr);
    // There is no model to tint yet: the visual keeps the colour and gives it to the quad when the
    // shader makes one.
    window.SetProperty("color", "0.25 0.5 0.75 0.5");
    window.SetProperty("shader", "gui\\plain");
    const Color& color = window.GetVisual().GetModel()->color;
    EXPECT_FLOAT_EQ(color.r, 0.25f);
    EXPECT_FLOAT_EQ(color.g, 0.5f);
    EXPECT_FLOAT_EQ(color.b, 0.75f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
}

TEST_F(GUIVisualTest, TheOwnQuadHandedBackStaysTheWindowsOwn) {
    StartGui();
    GUIWindow window("window", nullptr);
    window.SetProperty("shader", "gui\\plain");
    ModelInstance* quad = window.GetVisual().GetModel();
    // Setting an instance otherwise borrows it and drops an owned quad. Handed its own quad the
    // visual has to notice, or it would delete the very model it is about to keep.
    window.GetVisual().SetModelInstance(quad);
    EXPECT_EQ(window.GetVisual().GetModel(), quad);
    EXPECT_TRUE(window.GetVisual().OwnsModel());
    window.SetProperty("uv", "2 3");
    ExpectCoordinates(*quad, {{2, 0}, {2, 3}, {0, 0}, {0, 3}});
}

TEST_F(GUIVisualTest, SequencesSwitchKeepingAPlayingFrameAndLoopWhereTheyExist) {
    TestModel main;
    TestModel attached;
    attached.instance.animation.AddSequence("c", Sequence{1.0f, false, 0, 3});
    GUIWindow window("window", nullptr);
    window.GetVisual().SetModelInstance(&main.instance);
    window.GetVisual().AttachModel(&attached.instance);
    EXPECT_EQ(attached.instance.GetFlags() & 0xC80u, 0xC00u);

    EXPECT_TRUE(window.SetAnimation("a"));
    main.instance.animation.SetFrame(7.0f);
    // The main model keeps its frame when the new sequence holds it, so a switch in mid-play does
    // not jump: 7 lies in 5 to 14. Frame 14 is outside "a", so the switch back starts at 0.
    EXPECT_TRUE(window.SetAnimation("b"));
    EXPECT_EQ(main.instance.animation.GetSequenceName(), "b");
    EXPECT_FLOAT_EQ(FramePosition(main.instance), 7.0f) << "frame 7 lies in b's frames 5 to 14";
    EXPECT_FLOAT_EQ(FramePosition(attached.instance), 5.0f) << "attached models start at the beginning";

    main.instance.animation.SetFrame(14.0f);
    EXPECT_TRUE(window.SetAnimation("a"));
    EXPECT_FLOAT_EQ(FramePosition(main.instance), 0.0f) << "frame 14 is not in a";

    EXPECT_FALSE(window.SetAnimation("missing"));
    // One model with the sequence is enough for true. The main model lacks "c" and stays on "a".
    EXPECT_TRUE(window.SetAnimation("c")) << "the attached model has it";
    EXPECT_EQ(main.instance.animation.GetSequenceName(), "a");

    window.SetAnimationLoop("b", true);
    EXPECT_TRUE(main.instance.animation.GetSequences().at("b").loop);
    EXPECT_EQ(main.instance.animation.GetSequences().count("c"), 0u) << "no sequence is made";
}

TEST_F(GUIVisualTest, AStoppedAttachedModelStillPlaysItsSequence) {
    TestModel main;
    TestModel attached;
    GUIWindow window("window", nullptr);
    auto* child = new GUIWindow("child", &window);
    window.GetVisual().SetModelInstance(&main.instance);
    child->GetVisual().AttachModel(&attached.instance);
    window.SetAnimation("a");
    EXPECT_TRUE(window.IsAnimating());
    EXPECT_TRUE(window.IsAnimationPlaying("a"));

    // After a stop the two questions differ: IsAnimating asks whether anything still runs, while
    // IsAnimationPlaying accepts an attached model whose current sequence has the name, stopped or
    // not. The window's own answer is true only through its child.
    window.StopAnimations();
    EXPECT_FALSE(window.IsAnimating());
    EXPECT_FALSE(window.GetVisual().IsAnimationPlaying("a")) << "a stopped main model plays nothing";
    EXPECT_TRUE(child->GetVisual().IsAnimationPlaying("a")) << "an attached model's current sequence counts";
    EXPECT_TRUE(window.IsAnimationPlaying("a"));
    window.SetVisible(false);
    EXPECT_FALSE(window.IsAnimationPlaying("a")) << "a hidden window plays nothing";
    window.SetVisible(true);

    window.SetAnimation("b");
    window.StopAnimation("a");
    EXPECT_TRUE(main.instance.animation.IsPlaying()) << "b is not stopped by a";
    window.StopAnimation("b");
    EXPECT_FALSE(main.instance.animation.IsPlaying());
    child->SetVisible(false);
    child->GetVisual().SetAnimation("b");
    EXPECT_FALSE(window.IsAnimating()) << "a hidden child is not asked";
}

TEST_F(GUIVisualTest, TheAlphaCurveInterpolatesBetweenItsKeys) {
    TestModel model;
    AlphaCurve curve = AlphaCurve::AlphaCurveForModel(&model.instance);
    curve.AddKey(10.0f, 1.0f);
    curve.AddKey(0.0f, 0.0f);
    GUIWindow window("window", nullptr);
    AlphaCurve windowCurve(&window);
    windowCurve.AddKey(0.0f, 0.0f);
    windowCurve.AddKey(10.0f, 1.0f);
    // Positions outside the keys take the nearest key's value, and those between are interpolated:
    // 5 of 10 gives 0.5.
    const struct {
        float position, alpha;
    } cases[] = {{-5.0f, 0.0f}, {0.0f, 0.0f}, {5.0f, 0.5f}, {10.0f, 1.0f}, {20.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        windowCurve.Apply(c.position);
        EXPECT_FLOAT_EQ(window.GetColor().a, c.alpha);
        EXPECT_FLOAT_EQ(window.GetColor().r, 1.0f);
        // The sequence reaches frame 40, so the largest position, 20, lies within it. For -5 no
        // frame is set, and the model's curve reads the sequence's first frame, 0.
        model.instance.animation.AddSequence("long", Sequence{1.0f, false, 0, 40});
        model.instance.animation.SetSequence("long");
        if (c.position >= 0.0f) model.instance.animation.SetFrame(c.position);
        curve.Apply(123.0f); // a model's curve reads the model's frame instead
        EXPECT_FLOAT_EQ(model.instance.color.a, c.position >= 0.0f ? c.alpha : 0.0f);
    }
    AlphaCurve empty(&window);
    window.SetColor({1, 1, 1, 0.3f}, true);
    empty.Apply(5.0f);
    EXPECT_FLOAT_EQ(window.GetAlpha(), 0.3f) << "a curve without keys changes nothing";
}

TEST_F(GUIVisualTest, KeysOfOnePositionKeepTheirOrder) {
    GUIWindow window("window", nullptr);
    AlphaCurve curve(&window);
    // A new key goes behind those already at its position. At 5 the segment from (1, 0.3) to the
    // first key there ends at 0.1, and the other two are not reached.
    curve.AddKey(5.0f, 0.1f);
    curve.AddKey(5.0f, 0.2f);
    curve.AddKey(1.0f, 0.3f);
    curve.AddKey(5.0f, 0.4f);
    const std::vector<AlphaCurve::Key>& keys = curve.GetKeys();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_FLOAT_EQ(keys[0].value, 0.3f);
    EXPECT_FLOAT_EQ(keys[1].value, 0.1f);
    EXPECT_FLOAT_EQ(keys[2].value, 0.2f);
    EXPECT_FLOAT_EQ(keys[3].value, 0.4f);
    curve.Apply(5.0f);
    EXPECT_FLOAT_EQ(window.GetAlpha(), 0.1f) << "the first key of the position is reached first";
}

TEST_F(GUIVisualTest, AWindowsAlphaCurveFollowsItsModelsFrameInUpdate) {
    TestModel model;
    GUIWindow window("window", nullptr);
    window.GetVisual().SetModelInstance(&model.instance);
    // The value is the position, a comma and the alpha in percent, so "10,100" is full alpha at
    // frame 10, and frame 5 lies half way, at 0.5.
    window.SetProperty("alpha", "0,0");
    window.SetProperty("alpha", "10,100");
    auto* child = new GUIWindow("child", &window);
    model.instance.animation.SetSequence("a");
    model.instance.animation.SetFrame(5.0f);
    window.Update();
    EXPECT_FLOAT_EQ(window.GetAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(child->GetVisual().GetColor().a, 0.5f) << "the children get the alpha as a limit";
}

// An effect "effects\\spark" made and registered as a mounted pack would
// hold it: its shader, its particle-system file of a 2 s period, and the binding.
class GUIAttachmentTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        cMemoryStream shader;
        ASSERT_TRUE(ShaderDescriptor().Write(shader));
        Add("shader", model_test::Bytes(shader.GetData(), shader.GetData() + shader.GetSize()));
        Add("particle", model_test::ParticleFile(model_test::ParticleFields{}));
        // The three resources share one name and differ in type. The binding has no data of its
        // own.
        Add("particles", {});
    }
    // The resources are unregistered before they are destroyed, so that the registry keeps no
    // pointer to a deleted one, and the base fixture goes last, in the reverse order of SetUp.
    void TearDown() override {
        for (auto& resource : m_resources)
            resource->Unregister();
        m_resources.clear();
        GuiTest::TearDown();
    }

    [[nodiscard]] static ResourceHandle<ParticlesResource> Effect() {
        return ResourceHandle<ParticlesResource>("effects\\spark");
    }

private:
    void Add(const std::string& type, const model_test::Bytes& data) {
        cSharedPtr<cStream> stream(new cMemoryStream(model_test::StreamOf(data)));
        auto resource = cResourceManager::Instance()->CreateResource(type, "effects\\spark",
                                                                     ResourceDataSource(stream, ""));
        resource->Register();
        // Moving the unique_ptr leaves the resource at its address, so what Register entered stays
        // good.
        m_resources.push_back(std::move(resource));
    }

    std::vector<std::unique_ptr<cResource>> m_resources;
};

TEST_F(GUIAttachmentTest, AnEffectRunsWithTheWindowAndLeavesItWhenDeleted) {
    StartGui();
    GUIWindow window("window", nullptr);
    window.SetProperty("shader", "gui\\plain");
    window.SetProperty("matrix", "1 0 0 0 1 0 0 0 1 10 20 0");
    // No frame runs here, so the world matrix that FollowWindow works from has to be brought up to
    // date by hand.
    window.UpdateWorldMatrix();
    {
        GUIModelAttachment attachment(&window, Effect(), 0.5f);
        ParticleSystem* system = attachment.GetParticleSystem();
        ASSERT_NE(system, nullptr);
        EXPECT_FLOAT_EQ(system->GetDesc().period, 0.5f) << "the life time replaces the period";
        ASSERT_EQ(window.GetVisual().GetAttachedModels().size(), 1u);
        EXPECT_EQ(window.GetVisual().GetAttachedModels()[0], system->GetModelInstance());
        EXPECT_FALSE(system->emitting);
        // The first position starts the emission; until then the system is attached but emits
        // nothing.
        attachment.SetPosition({1, 2, 3});
        EXPECT_TRUE(system->emitting);
        // FollowWindow replaces the position set above with the quad's centre (0.5, 0.5) moved by
        // the window's (10, 20).
        attachment.FollowWindow();
        EXPECT_FLOAT_EQ(system->position.x, 10.5f) << "the centre of the window's unit quad";
        EXPECT_FLOAT_EQ(system->position.y, 20.5f);
    }
    // The attachment's destructor has taken its model off the window; otherwise the list would
    // hold a dangling pointer.
    EXPECT_TRUE(window.GetVisual().GetAttachedModels().empty());
    GUIModelAttachment keeps(&window, Effect(), 0.0f);
    EXPECT_FLOAT_EQ(keeps.GetParticleSystem()->GetDesc().period, 2.0f) << "no life time keeps the file's";
}

TEST_F(GUIAttachmentTest, AWindowDeletedFirstLeavesTheAttachmentSafe) {
    // Made with new so that it can go before the attachment, the reverse of the test above. The
    // attachment has to learn of the deletion, as its later calls and its destructor would
    // otherwise use the old pointer.
    auto* window = new GUIWindow("window", nullptr);
    GUIModelAttachment attachment(window, Effect(), 0.0f);
    ASSERT_EQ(attachment.GetWindow(), window);
    delete window;
    EXPECT_EQ(attachment.GetWindow(), nullptr);
    attachment.FollowWindow(); // under ASan: no read of the deleted window
    EXPECT_NE(attachment.GetParticleSystem(), nullptr);
} // the attachment's destructor does not touch the window either

TEST_F(GUIVisualTest, AnEmptyEffectAttachesNothing) {
    GUIWindow window("window", nullptr);
    // An empty handle makes an attachment without a particle system, so the calls below have to
    // cope with none.
    GUIModelAttachment attachment(&window, ResourceHandle<ParticlesResource>(), 2.0f);
    EXPECT_EQ(attachment.GetParticleSystem(), nullptr);
    EXPECT_TRUE(window.GetVisual().GetAttachedModels().empty());
    attachment.FollowWindow();
    attachment.SetPosition({1, 2, 3});
}

} // namespace
} // namespace gui_test
