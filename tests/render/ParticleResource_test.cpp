/*
 * Checks how an effect is assembled from resources that share one name but differ in type. Each
 * test registers in-memory files with the resource manager, then opens a handle on the "particles"
 * resource, which loads it and makes it look up the "particle" file for its template and the
 * "shader" to draw it with. A missing shader is tolerated, while a missing or refused particle
 * file leaves no template. The fixture owns what it registers, so handles have to be gone before
 * its list is cleared.
 */
#include "ModelTestSupport.h"
#include "RenderTestSupport.h"
#include "render/RenderManager.h"
#include "render/model/ModelInstance.h"
#include "render/particle/ParticleResource.h"
#include "render/shader/ShaderDescriptor.h"
#include "render/shader/ShaderResource.h"
#include "resources/cResourceManager.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace model_test;

// The resource types as the render manager registers them, and resources
// made and registered as a mounted pack would.
class ParticleResourceTest : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        (void)RenderManager::Instance(); // registers the types
    }
    // Handles local to a test body are already destroyed when this runs. Resources are
    // unregistered while they still exist, then destroyed, and the base fixture is torn down last.
    void TearDown() override {
        for (auto& resource : m_resources)
            resource->Unregister();
        m_resources.clear();
        RenderTest::TearDown();
    }

    // The returned pointer is borrowed: it survives growth of m_resources, since the vector moves
    // the owning pointers and not the resources, but dangles once the list is cleared.
    cResource* Add(const std::string& type, const std::string& name, const Bytes& data) {
        cSharedPtr<cStream> stream(new cMemoryStream(StreamOf(data)));
        auto resource =
            cResourceManager::Instance()->CreateResource(type, name, ResourceDataSource(stream, ""));
        resource->Register();
        m_resources.push_back(std::move(resource));
        return m_resources.back().get();
    }
    void AddShader(const std::string& name) {
        cMemoryStream file;
        // A failed assertion here returns from this helper alone; the calling test goes on without
        // the shader.
        ASSERT_TRUE(ShaderDescriptor().Write(file));
        Add("shader", name, Bytes(file.GetData(), file.GetData() + file.GetSize()));
    }

    std::vector<std::unique_ptr<cResource>> m_resources;
};

// Shared by the shader, the particle and the particles resource, because the effect finds its
// parts by its own name.
constexpr const char* kDust = "particle systems\\sand_dust";

TEST_F(ParticleResourceTest, TheRenderManagerRegistersTheThreeTypes) {
    cResourceManager& resources = *cResourceManager::Instance();
    const auto model = resources.CreateResourceByExtension("mlf", "m", ResourceDataSource());
    const auto particle = resources.CreateResourceByExtension("psf", "p", ResourceDataSource());
    const auto particles = resources.CreateResource("particles", "q", ResourceDataSource());
    EXPECT_NE(dynamic_cast<ModelResource*>(model.get()), nullptr);
    EXPECT_NE(dynamic_cast<ParticleResource*>(particle.get()), nullptr);
    EXPECT_NE(dynamic_cast<ParticlesResource*>(particles.get()), nullptr);
    EXPECT_STREQ(particles->GetTypeName(), "particles");
}

TEST_F(ParticleResourceTest, ParticlesBindTheShaderOfTheirNameToTheTemplate) {
    AddShader(kDust);
    Add("particle", kDust, ParticleFile(ParticleFields{}));
    Add("particles", kDust, {});
    // Opening the handle triggers the load, so the shader and the particle have to be registered
    // by now.
    ResourceHandle<ParticlesResource> effect(kDust);
    ASSERT_TRUE(effect);
    ParticleSystem* system = effect->GetTemplate();
    ASSERT_NE(system, nullptr);
    const ResourceHandle<ShaderResource> shader(kDust);
    EXPECT_EQ(system->GetModelInstance()->GetShaderBinding().GetShader().Get(), shader->GetInstance());
    // A running copy holds the shader itself.
    const ParticleSystem copy(*system);
    EXPECT_EQ(copy.GetModelInstance()->GetShaderBinding().GetShader().Get(), shader->GetInstance());
    // Still one with the copy alive: running systems add no reference to the particle resource.
    EXPECT_EQ(effect->GetParticle()->GetRefCount(), 1);
}

// The shader only textures the effect: without it the template stays, drawn
// with the shader it had, and the effect runs.
TEST_F(ParticleResourceTest, ParticlesWithoutAUsableShaderKeepTheirTemplate) {
    const struct {
        const char* why;
        bool shader;
        const char* message;
    } cases[] = {
        {"no shader of the name", false, "Resource:particle systems\\sand_dust not found"},
        {"a shader without data", true, "its shader is missing or was refused; it draws without it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        if (c.shader) {
            // Made by hand because Add wraps its bytes in a stream, whereas this case needs a
            // shader with no data source.
            auto shader = cResourceManager::Instance()->CreateResource("shader", kDust, ResourceDataSource());
            shader->Register();
            m_resources.push_back(std::move(shader));
        }
        Add("particle", kDust, ParticleFile(ParticleFields{}));
        Add("particles", kDust, {});
        // Capture starts before the handle is opened, as the load itself writes the message.
        StderrCapture log;
        ResourceHandle<ParticlesResource> effect(kDust);
        const std::string text = log.Text();
        ASSERT_TRUE(effect);
        ASSERT_NE(effect->GetTemplate(), nullptr);
        EXPECT_TRUE(effect->GetTemplate()->IsValid());
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        const std::unique_ptr<ParticleSystem> running = effect->CopyTemplate();
        ASSERT_NE(running, nullptr);
        EXPECT_TRUE(running->IsValid());
        // The handle would otherwise outlive the resource it refers to, which is destroyed by the
        // clear below. Clearing also frees the name for the next case.
        effect.Release();
        for (auto& resource : m_resources)
            resource->Unregister();
        m_resources.clear();
    }
}

// A failed load still leaves the resource referenced: whoever runs its
// effect gets nothing, logged, rather than a null template to copy.
TEST_F(ParticleResourceTest, ParticlesWithoutAUsableTemplateFailTheirLoad) {
    Bytes badMagic = ParticleFile(ParticleFields{});
    // One byte changes and the length stays the same, so the refusal is due to the magic.
    badMagic[4] = 'X';
    const struct {
        const char* why;
        bool particle;
        Bytes file;
        const char* message;
    } cases[] = {
        {"no particle resource", false, {}, "Resource:particle systems\\sand_dust not found"},
        {"a psf of the wrong magic", true, badMagic, "Incorrect \"particle\" file format"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A usable shader is present in both cases, leaving the template as the one cause of
        // failure.
        AddShader(kDust);
        cResource* particle = c.particle ? Add("particle", kDust, c.file) : nullptr;
        Add("particles", kDust, {});
        StderrCapture log;
        ResourceHandle<ParticlesResource> effect(kDust);
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->GetTemplate(), nullptr);
        EXPECT_EQ(effect->CopyTemplate(), nullptr);
        // Read after CopyTemplate so that the text covers the request for a copy as well as the
        // load.
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        EXPECT_NE(text.find("particle file is missing or was refused"), std::string::npos) << text;
        EXPECT_NE(text.find("has no template to run"), std::string::npos) << text;
        if (particle != nullptr) {
            // Checked while the effect is still held, which shows that the failed load gave its
            // reference back.
            EXPECT_EQ(particle->GetRefCount(), 0); // not kept loaded
        }
        effect.Release();
        for (auto& resource : m_resources)
            resource->Unregister();
        m_resources.clear();
    }
}

TEST_F(ParticleResourceTest, ModelResourcesLoadTheirMeshForReferences) {
    Add("model", "Models\\quad", StaticQuad());
    Add("model", "Models\\broken", Bytes{1, 2, 3});
    const ResourceHandle<ModelResource> quad("Models\\quad");
    ASSERT_TRUE(quad);
    const cModelRef model(quad);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->GetIndexCount(), 6u);
    // One reference is the handle's, the other the model reference's.
    EXPECT_EQ(quad->GetRefCount(), 2);
    ModelInstance instance(model, 0);
    // Six indices at three per triangle make two primitives.
    EXPECT_EQ(instance.GetPrimitiveCount(), 2u);

    // Not a model file: loaded all the same, without geometry.
    const ResourceHandle<ModelResource> broken("Models\\broken");
    // A non-null model does not prove there is geometry; the vertex buffer has to be tested too.
    ASSERT_NE(broken->GetModel(), nullptr);
    EXPECT_FALSE(broken->GetModel()->GetVertexBuffer());
}

} // namespace
