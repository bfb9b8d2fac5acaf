/*
 * Checks scenes built from an XML description and from packed bytes. A described scene knows its
 * models as soon as the description is read, a packed one when it is loaded. Taking a
 * ResourceHandle loads the scene, which makes an instance for each model and lends it to the GUI
 * system, where FindModel finds it under the scene's name plus the model's; dropping the last
 * handle takes the instances back. The model files therefore have to be registered before the
 * handle is taken. After an unload the described scene keeps its models and shaders, while the
 * packed one drops them and reads its bytes again.
 */
#include "SceneTestSupport.h"
#include "render/shader/ShaderDescriptor.h"
#include "resources/ResourceHandle.h"
#include "support/StderrCapture.h"
#include <gtest/gtest.h>

namespace scene_test {
namespace {

// Model files are looked up below this name, so model "m" needs a "model" resource called
// "gui\scene\m".
constexpr const char* kScene = "gui\\scene";

// The root is "resources", so FindResourceElement goes down one level to reach the element. The
// scene is registered under the name given to AddDescribed, not the one written here.
std::string Described(const std::string& body) {
    return "<resources><resource name=\"gui\\scene\" type=\"scene\">" + body + "</resource></resources>";
}

// Names in the order the scene holds them, which is the sorted one and not always that of the XML.
std::vector<std::string> NamesOf(const cSceneResource& scene) {
    std::vector<std::string> names;
    for (const cSceneModel& model : scene.GetModels())
        names.push_back(model.name);
    return names;
}

// A QVSRF file of a still shader over one image.
Bytes ShaderFile(const std::string& diffuse) {
    cMemoryStream file;
    EXPECT_TRUE(ShaderDescriptor(false, diffuse, "", false).Write(file));
    return BytesOf(file);
}

// Field by field from the packed form's description: one model "logo_main"
// with one state and an embedded shader, and the shader map entry of that
// name with another image.
Bytes HandLaidScene() {
    // A string is a u32 length followed by its characters, and an embedded shader is a u32 size
    // followed by its file. The damage test computes offsets from this layout, so a field added or
    // resized here moves them.
    Packed file;
    file.U32(1);
    file.Str("logo_main").U32(1);
    // The state's name, first frame, last frame, loop flag and speed.
    file.Str("appear").U32(3).U32(9).U8(1).F32(0.5f);
    // The model's speed and order, then the rest of its name before the prefix, then its own
    // shader, whose image differs from the mapped one so that a test can tell which was used.
    file.F32(2.0f).I32(-4).Str("main").Str("logo").File(ShaderFile("textures\\own"));
    file.U32(1).Str("logo_main").Str("logo_main").File(ShaderFile("textures\\mapped"));
    return file.Body();
}

using SceneDescription = SceneTest;

TEST_F(SceneDescription, InstancesAndLendsTheModelsInAscendingOrderKeepingEqualOrdersAsWritten) {
    for (const char* model : {"c", "a", "b", "d"})
        AddModel(std::string(kScene) + "\\" + model);
    // Sorting by order gives a(1), d(1), b(2), c(3). The second "a" is dropped with its order of
    // 9, which would have put it last, and the element that is not a model is passed over.
    auto& scene = AddDescribed<cSceneResource>("scene", kScene, Described(R"(<models>
        <model name="c" order="3"/><model name="a" order="1"/><model name="b" order="2"/>
        <model name="d" order="1"/><model name="a" order="9"/><other name="x"/></models>)"));
    ResourceHandle<cSceneResource> held(kScene);
    EXPECT_EQ(NamesOf(scene), (std::vector<std::string>{"a", "d", "b", "c"}))
        << "a repeated name is skipped, equal orders keep their order";
    ASSERT_EQ(scene.GetInstances().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const std::string name = std::string(kScene) + "\\" + scene.GetModels()[i].name;
        // The same pointer on both sides: the GUI system is lent the scene's instance, not a copy.
        EXPECT_EQ(FindModel(name), scene.GetInstances()[i].get()) << name;
        EXPECT_NE(scene.GetInstances()[i]->GetModel(), nullptr) << name;
    }
}

// The split happens once, so "a_b_c" keeps "b_c" whole. Without an underscore the whole name is
// the rest and the prefix is empty; a leading underscore also gives an empty prefix but is itself
// removed.
TEST_F(SceneDescription, SplitsNamesAtTheFirstUnderscore) {
    const struct {
        const char* name;
        const char* prefix;
        const char* rest;
    } cases[] = {
        {"button_play", "button", "play"}, {"logo", "", "logo"}, {"a_b_c", "a", "b_c"}, {"_x", "", "x"}};
    std::string models;
    for (const auto& c : cases)
        models += std::string("<model name=\"") + c.name + "\"/>";
    auto& scene = AddDescribed<cSceneResource>("scene", kScene, Described("<models>" + models + "</models>"));
    // No model states an order, so they stay as written and index i matches the case. Names are
    // split while the description is read, hence no handle and no model files.
    ASSERT_EQ(scene.GetModels().size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(scene.GetModels()[i].prefixName, cases[i].prefix);
        EXPECT_EQ(scene.GetModels()[i].restName, cases[i].rest);
    }
}

TEST_F(SceneDescription, StatesTakeTheirDefaultsFromTheModel) {
    AddModel("gui\\scene\\m");
    auto& scene = AddDescribed<cSceneResource>("scene", kScene, Described(R"(<models>
        <model name="m" speed="2.5">
            <state name="appear" frames="10 20"/>
            <state name="loop" frames="3" loop="true" speed="4"/>
            <state name="one" loop="1"/><state name="yes" loop="yes"/>
            <state name="appear" frames="1 2"/>
            <other name="x"/>
        </model>
        <model name="n"/></models>)"));
    ASSERT_EQ(scene.GetModels().size(), 2u);
    const cSceneModel& m = scene.GetModels()[0];
    EXPECT_EQ(m.order, 0);
    EXPECT_EQ(scene.GetModels()[1].speed, 1.0f);
    // Missing frames are 0, and a single number sets just the first one. "true" and "1" switch
    // looping on, "yes" does not. A state without a speed takes the model's 2.5, and the repeated
    // "appear" stays in this list.
    EXPECT_EQ(m.states, (std::vector<SceneState>{{"appear", 10, 20, false, 2.5f},
                                                 {"loop", 3, 0, true, 4.0f},
                                                 {"one", 0, 0, true, 2.5f},
                                                 {"yes", 0, 0, false, 2.5f},
                                                 {"appear", 1, 2, false, 2.5f}}));
    ResourceHandle<cSceneResource> held(kScene);
    // The repeated state is resolved here, when the instance gets its sequences: "appear" runs
    // from 10 to 20, not from 1 to 2. The state's speed becomes the duration of the sequence.
    const auto& sequences = scene.GetInstances()[0]->animation.GetSequences();
    ASSERT_TRUE(sequences.contains("appear"));
    const Sequence& appear = sequences.at("appear");
    EXPECT_EQ(appear.first, 10u) << "the first state of a name wins";
    EXPECT_EQ(appear.last, 20u);
    EXPECT_EQ(appear.duration, 2.5f);
    EXPECT_TRUE(sequences.at("loop").loop);
}

TEST_F(SceneDescription, AModelGetsOnlyTheShaderOfItsOwnName) {
    AddModel("gui\\scene\\a");
    AddModel("gui\\scene\\b");
    auto& scene = AddDescribed<cSceneResource>("scene", kScene, Described(R"(
        <shaders><shader name="b" diffuse="Textures\B" sanim="SSAT_NET" swidth="2" sheight="2" sfcount="4"/>
                 <shader name="b" diffuse="other"/><shader name="unused" diffuse="u" mipmap="true"/></shaders>
        <models><model name="a"/><model name="b"/></models>)"));
    // Shaders are matched to models by name while the description is read, so this already holds
    // before the load. Model "a" has no shader of its name and gets none.
    EXPECT_FALSE(scene.GetModels()[0].shader);
    ASSERT_TRUE(scene.GetModels()[1].shader);
    const ShaderStage& stage = scene.GetModels()[1].shader->GetStage(0);
    EXPECT_EQ(stage.kind, SSAT_NET);
    EXPECT_EQ(stage.netWidth, 2u);
    EXPECT_EQ(stage.frameCount, 4u);
    // The image name is lowercased on reading: "Textures\B" was written.
    EXPECT_EQ(stage.diffuseName, "textures\\b") << "the first shader of a name wins";
    // The map holds "b" and "unused"; the second "b" added nothing.
    EXPECT_EQ(scene.GetShaders().size(), 2u) << "an unused shader stays in the map";

    ResourceHandle<cSceneResource> held(kScene);
    // Loading passes the model's shader on to its instance, and an instance without one has no
    // copy.
    EXPECT_EQ(scene.GetInstances()[0]->GetShaderBinding().GetCopy(), nullptr);
    ASSERT_NE(scene.GetInstances()[1]->GetShaderBinding().GetCopy(), nullptr);
    EXPECT_EQ(scene.GetInstances()[1]->GetShaderBinding().GetCopy()->GetStage(0).kind, SSAT_NET);
}

TEST_F(SceneDescription, LoadsAgainFromTheKeptModelsAndStillSavesItsShadersAfterAnUnload) {
    AddModel("gui\\scene\\m");
    auto& scene = AddDescribed<cSceneResource>("scene", kScene,
                                               Described(R"(<shaders><shader name="m" diffuse="t"/></shaders>
                                                            <models><model name="m"/></models>)"));
    // Saved before the first load, as the reference for what an unload must not change.
    const Bytes before = Saved(scene);
    const ModelInstance* first = nullptr;
    {
        // The handle's scope is the time the scene is loaded. The pointer kept in first is valid
        // just inside it, since the unload destroys the instance.
        ResourceHandle<cSceneResource> held(kScene);
        first = scene.GetInstances().at(0).get();
        EXPECT_EQ(FindModel("gui\\scene\\m"), first);
    }
    EXPECT_EQ(FindModel("gui\\scene\\m"), nullptr);
    EXPECT_TRUE(scene.GetInstances().empty());
    // The description is not read a second time, so the models have to outlive the unload for the
    // next load to work from them.
    EXPECT_EQ(NamesOf(scene), std::vector<std::string>{"m"});
    EXPECT_EQ(Saved(scene), before) << "the shader map is kept, so the archive binds the shader again";

    ResourceHandle<cSceneResource> again(kScene);
    ASSERT_EQ(scene.GetInstances().size(), 1u);
    EXPECT_EQ(FindModel("gui\\scene\\m"), scene.GetInstances()[0].get());
    EXPECT_NE(scene.GetInstances()[0]->GetShaderBinding().GetCopy(), nullptr);
}

TEST_F(SceneDescription, AModelWithoutItsFileStillGetsAnInstanceWithoutAMesh) {
    auto& scene =
        AddDescribed<cSceneResource>("scene", kScene, Described(R"(<models><model name="gone"/></models>)"));
    // A missing model file is reported but does not stop the load. The instance is still made and
    // lent, so a lookup by name gives an object whose GetModel is null.
    StderrCapture log;
    ResourceHandle<cSceneResource> held(kScene);
    EXPECT_NE(log.Text().find("Resource:gui\\scene\\gone not found"), std::string::npos);
    ASSERT_EQ(scene.GetInstances().size(), 1u);
    EXPECT_EQ(scene.GetInstances()[0]->GetModel(), nullptr);
    EXPECT_EQ(FindModel("gui\\scene\\gone"), scene.GetInstances()[0].get());
}

using PackedScene = SceneTest;

TEST_F(PackedScene, ReadsTheHandLaidFormAndBindsTheMapsShader) {
    AddModel("gui\\scene\\logo_main");
    auto& scene = AddPacked<cSceneResource>("scene", kScene, HandLaidScene());
    ResourceHandle<cSceneResource> held(kScene);
    ASSERT_EQ(scene.GetModels().size(), 1u);
    const cSceneModel& model = scene.GetModels()[0];
    EXPECT_EQ(model.name, "logo_main");
    EXPECT_EQ(model.states, (std::vector<SceneState>{{"appear", 3, 9, true, 0.5f}}));
    EXPECT_EQ(model.speed, 2.0f);
    EXPECT_EQ(model.order, -4);
    EXPECT_EQ(model.restName, "main");
    EXPECT_EQ(model.prefixName, "logo");
    ASSERT_TRUE(model.shader);
    // The map's shader takes the place of the one embedded in the model, which named
    // "textures\own".
    EXPECT_EQ(model.shader->GetStage(0).diffuseName, "textures\\mapped");
    // Model and map share one descriptor object, not two equal ones.
    EXPECT_EQ(model.shader.Get(), scene.GetShaders().at("logo_main").Get());
    EXPECT_EQ(FindModel("gui\\scene\\logo_main"), scene.GetInstances().at(0).get());
}

TEST_F(PackedScene, TheDescribedSceneComesBackFromItsSavedBytes) {
    // The scene is saved without ever being loaded. It has a name of its own because both scenes
    // are registered at the same time.
    auto& described = AddDescribed<cSceneResource>("scene", "gui\\described", Described(R"(
        <shaders><shader name="b_1" diffuse="Tex\B" opacity="tex\mask" clamp="1"/>
                 <shader name="spare" diffuse="s" sanim="SSAT_SEQUENCE" sspeed="2"/></shaders>
        <models><model name="b_1" order="2" speed="3"><state name="s" frames="1 5" loop="true"/></model>
                <model name="a"/></models>)"));
    auto& packed = AddPacked<cSceneResource>("scene", kScene, Saved(described));
    ResourceHandle<cSceneResource> held(kScene);
    // Saving writes the sorted order, "a" with 0 before "b_1" with 2, so the same index means the
    // same model in both scenes.
    ASSERT_EQ(NamesOf(packed), (std::vector<std::string>{"a", "b_1"}));
    for (size_t i = 0; i < 2; ++i) {
        const cSceneModel& a = described.GetModels()[i];
        const cSceneModel& b = packed.GetModels()[i];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(b.states, a.states);
        EXPECT_EQ(b.speed, a.speed);
        EXPECT_EQ(b.order, a.order);
        EXPECT_EQ(b.restName, a.restName);
        EXPECT_EQ(b.prefixName, a.prefixName);
        // Whether a shader is there is compared, not the pointer, since the packed scene makes its
        // own descriptors.
        EXPECT_EQ(bool(b.shader), bool(a.shader));
    }
    std::vector<std::string> shaders;
    for (const auto& [name, shader] : packed.GetShaders())
        shaders.push_back(name);
    // "spare" belongs to no model and still has to survive saving.
    EXPECT_EQ(shaders, (std::vector<std::string>{"b_1", "spare"}));
    const ShaderDescriptor& shader = *packed.GetModels()[1].shader;
    EXPECT_EQ(shader.GetFlags(), described.GetModels()[1].shader->GetFlags());
    // The attribute clamp="1" switches wrapping off.
    EXPECT_EQ(shader.GetStage(0).wrapU, 0u);
    EXPECT_EQ(shader.GetStage(0).opacityName, "tex\\mask");
    EXPECT_EQ(packed.GetShaders().at("spare")->GetStage(0).kind, SSAT_SEQUENCE);
}

TEST_F(PackedScene, UnloadDropsWhatWasReadAndTheNextLoadReadsItAgain) {
    AddModel("gui\\scene\\logo_main");
    auto& scene = AddPacked<cSceneResource>("scene", kScene, HandLaidScene());
    {
        ResourceHandle<cSceneResource> held(kScene);
        EXPECT_NE(FindModel("gui\\scene\\logo_main"), nullptr);
    }
    EXPECT_EQ(FindModel("gui\\scene\\logo_main"), nullptr);
    // Unlike a described scene, this one can read its models and shaders from the archive bytes
    // again, so nothing stays behind.
    EXPECT_TRUE(scene.GetModels().empty());
    EXPECT_TRUE(scene.GetShaders().empty());
    ResourceHandle<cSceneResource> again(kScene);
    // One model, not two: the second load starts from an empty list and from the beginning of the
    // bytes.
    EXPECT_EQ(NamesOf(scene), std::vector<std::string>{"logo_main"});
    EXPECT_EQ(FindModel("gui\\scene\\logo_main"), scene.GetInstances().at(0).get());
}

TEST_F(PackedScene, EmptyDataLoadToNothingWithoutAMessage) {
    // The stream exists but holds no bytes. That counts as an empty scene, whereas a form that
    // breaks off partway is damaged.
    auto& scene = AddPacked<cSceneResource>("scene", kScene, {});
    StderrCapture log;
    ResourceHandle<cSceneResource> held(kScene);
    EXPECT_EQ(log.Text(), "");
    EXPECT_TRUE(scene.GetModels().empty());
}

TEST_F(PackedScene, ADamagedFormIsRefusedWithAnErrorEntryAndBuildsNothing) {
    const Bytes good = HandLaidScene();
    // Offsets into the hand-laid form: the model count at 0, the name's
    // length at 4, the state count at 17, the state name's length at 21.
    const size_t shaderSize = 4 + 13 + 4 + 10 + 4 + 4 + 1 + 4 + 4 + 4 + 8 + 8;
    // The sum above is 68: 4 + 13 + 4 for the counts and the model name, 10 + 13 for the state, 8
    // for speed and order, 16 for the two name parts. The shader's size stands there, its bytes
    // start at 72, and the map's count follows them.
    const size_t shaderCount = shaderSize + 4 + ShaderFile("textures\\own").size();
    // With a model count of 2 the reader takes the shader map for a second model: the map's count
    // of 1 becomes a name length, the next byte the name, and the following four bytes a state
    // count of 0x6C000000. The huge counts must be refused against the bytes that are left.
    const std::vector<Damaged> cases = {
        {"a model count of four thousand million", Patched(good, 0, 4000000000u)},
        {"a model count one too many", Patched(good, 0, 2)},
        {"a name longer than the data", Patched(good, 4, 1000)},
        {"a state count of four thousand million", Patched(good, 17, 4000000000u)},
        {"an embedded shader larger than the data", Patched(good, shaderSize, 100000)},
        {"a shader count of four thousand million", Patched(good, shaderCount, 4000000000u)},
        {"cut inside the shader map", Bytes(good.begin(), good.end() - 3)},
        {"cut after the models", Bytes(good.begin(), good.begin() + static_cast<long>(shaderCount))},
    };
    AddModel("gui\\scene\\logo_main");
    ExpectRefused<cSceneResource>("scene", cases, [](const cSceneResource& resource) {
        // Holds for the cuts near the end too, where the model itself could be read in full: a
        // form is taken whole or not at all.
        EXPECT_TRUE(resource.GetModels().empty());
        EXPECT_TRUE(resource.GetInstances().empty());
    });
}

} // namespace
} // namespace scene_test
