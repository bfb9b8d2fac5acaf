/*
 * Follows a shader resource from its source to the device. A ShaderResource gets its descriptor
 * either from an XML element, kept across releases, or from a shader file, read at load and
 * dropped at release; the first AddRef builds the instance and the last Release takes it away.
 * Save turns either kind into file bytes, the form a described shader has in an archive. ShaderRef
 * holds such a resource or an instance of its own. The last test takes a texture and a description
 * through a folder pack and then an archive, comparing the drawn pixel.
 */
#include "ShaderTestSupport.h"
#include "core/Directory.h"
#include "resources/cArchiver.h"
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace render_test {
namespace {

using namespace gpu;

// The bytes are copied into a new stream that the shared pointer owns, so the source stays
// available for comparison. The position is not rewound after the write.
cSharedPtr<cStream> StreamHolding(const cMemoryStream& bytes) {
    auto* stream = new cMemoryStream;
    if (bytes.GetSize() > 0) stream->Write(bytes.GetData(), bytes.GetSize());
    return cSharedPtr<cStream>(stream);
}

std::vector<uint8_t> BytesOf(const cMemoryStream& stream) {
    return {stream.GetData(), stream.GetData() + stream.GetSize()};
}

using ShaderDescription = ShaderTest;

TEST_F(ShaderDescription, ReadsTheKeysOfItsElement) {
    // The defaults are the result for an element whose one key is diffuse="a", so a case lists
    // only what differs. A stage's net is 1 by 1 as long as there is no animation key; with one,
    // even an unknown one, a missing net_width or net_height reads as 0.
    struct Expected {
        uint32_t flags = 0;
        int32_t source = 0, destination = 0;
        uint32_t stages = 1;
        uint32_t stageFlags = 0, kind = SSAT_NONE, netWidth = 1, netHeight = 1, frames = 0;
        float speed = 0.0f;
        std::string diffuse = "a", opacity = "";
        uint32_t wrapU = 1, wrapV = 1;
        Vector2 scale{1.0f, 1.0f}, offset{0.0f, 0.0f};
    };
    // A plain array, since the unique_ptr makes a case movable but not copyable, and the
    // initializer list of a vector would copy. The border cases show that the key's presence
    // counts and not its value: it brings clamp_u, clamp_v, texture_scale and texture_offset into
    // play, while without it texture_scale and clamp_u have no effect.
    const struct {
        const char* why;
        std::unique_ptr<cXmlNode> element;
        Expected expected;
    } cases[] = {
        {"only a diffuse image", Element({{"diffuse", "Textures\\Gem"}}), {.diffuse = "textures\\gem"}},
        {"an opacity image turns blending on",
         Element({{"diffuse", "a"}, {"opacity", "A_Mask"}}),
         {.flags = 1, .source = 4, .destination = 5, .opacity = "a_mask"}},
        {"mipmap true", Element({{"diffuse", "a"}, {"mipmap", "true"}}), {.stageFlags = 1}},
        {"mipmap 1", Element({{"diffuse", "a"}, {"mipmap", "1"}}), {.stageFlags = 1}},
        {"mipmap yes is false", Element({{"diffuse", "a"}, {"mipmap", "yes"}}), {}},
        {"clamp", Element({{"diffuse", "a"}, {"clamp", "true"}}), {.wrapU = 0, .wrapV = 0}},
        {"random", Element({{"diffuse", "a"}, {"random", "1"}}), {.flags = 2}},
        {"a net animation",
         Element({{"diffuse", "a"},
                  {"animation", "SSAT_NET"},
                  {"net_width", "4"},
                  {"net_height", "2"},
                  {"fcount", "8"},
                  {"speed", "10"}}),
         {.kind = SSAT_NET, .netWidth = 4, .netHeight = 2, .frames = 8, .speed = 10.0f}},
        {"rotating maps",
         Element(
             {{"diffuse", "a"}, {"animation", "SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS"}, {"fcount", "3"}}),
         {.kind = SSAT_ROTATORY_DIFFUSE_AND_OPACITY_MAPS, .netWidth = 0, .netHeight = 0, .frames = 3}},
        {"an unknown animation keeps the other keys",
         Element({{"diffuse", "a"}, {"animation", "SSAT_WOBBLE"}, {"net_width", "3"}, {"speed", "2.5"}}),
         {.netWidth = 3, .netHeight = 0, .speed = 2.5f}},
        {"an animation without diffuse still has its stage",
         Element({{"animation", "SSAT_SEQUENCE"}}),
         {.kind = SSAT_SEQUENCE, .netWidth = 0, .netHeight = 0, .diffuse = ""}},
        {"neither animation nor diffuse",
         Element({{"opacity", "a"}}),
         {.flags = 1, .source = 4, .destination = 5, .stages = 0}},
        {"border takes clamp for both axes",
         Element({{"diffuse", "a"}, {"clamp", "1"}, {"border", ""}}),
         {.wrapU = 0, .wrapV = 0}},
        {"border with axes, scale and offset",
         Element({{"diffuse", "a"},
                  {"border", "whatever"},
                  {"clamp_u", "true"},
                  {"clamp_v", "0"},
                  {"texture_scale", "2 0.5"},
                  {"texture_offset", "0.25 -1"}}),
         {.wrapU = 0, .wrapV = 1, .scale = {2.0f, 0.5f}, .offset = {0.25f, -1.0f}}},
        {"scale without border is ignored",
         Element({{"diffuse", "a"}, {"texture_scale", "2 2"}, {"clamp_u", "1"}}),
         {}},
        {"border without a stage", Element({{"border", ""}}), {.stages = 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ShaderResource shader("shaders\\test", ResourceDataSource());
        shader.ReadDescription(*c.element);
        EXPECT_TRUE(shader.IsDescribed());
        ASSERT_NE(shader.GetDescriptor(), nullptr);
        const ShaderDescriptor& d = *shader.GetDescriptor();
        const Expected& e = c.expected;
        EXPECT_EQ(d.GetFlags(), e.flags);
        EXPECT_EQ(d.GetBlendSource(), e.source);
        EXPECT_EQ(d.GetBlendDestination(), e.destination);
        ASSERT_EQ(d.GetStageCount(), e.stages);
        if (e.stages == 0) continue;
        const ShaderStage& s = d.GetStage(0);
        EXPECT_EQ(s.flags, e.stageFlags);
        EXPECT_EQ(s.kind, e.kind);
        EXPECT_EQ(s.netWidth, e.netWidth);
        EXPECT_EQ(s.netHeight, e.netHeight);
        EXPECT_EQ(s.frameCount, e.frames);
        EXPECT_FLOAT_EQ(s.speed, e.speed);
        EXPECT_EQ(s.diffuseName, e.diffuse);
        EXPECT_EQ(s.opacityName, e.opacity);
        EXPECT_EQ(s.wrapU, e.wrapU);
        EXPECT_EQ(s.wrapV, e.wrapV);
        EXPECT_FLOAT_EQ(s.scale.x, e.scale.x);
        EXPECT_FLOAT_EQ(s.scale.y, e.scale.y);
        EXPECT_FLOAT_EQ(s.offset.x, e.offset.x);
        EXPECT_FLOAT_EQ(s.offset.y, e.offset.y);
    }
}

using ShaderResourceLife = ShaderTest;

TEST_F(ShaderResourceLife, ADescribedShaderKeepsItsDescriptorAndArchivesAsAFile) {
    AddTexture("tex\\gem", UniformImage(4, 4, 24, {1, 2, 3}));
    ShaderResource shader("shaders\\gem", ResourceDataSource());
    shader.ReadDescription(*Element({{"diffuse", "tex\\gem"}, {"opacity", "tex\\gem"}, {"mipmap", "1"}}));
    const ShaderDescriptor* described = shader.GetDescriptor();

    // The first reference loads the shader, which builds the instance. The object lives on the
    // stack: the matching Release unloads it but does not delete it.
    shader.AddRef();
    ASSERT_NE(shader.GetInstance(), nullptr);
    // The instance binds textures into a descriptor of its own.
    EXPECT_NE(&shader.GetInstance()->GetDescriptor(), described);
    EXPECT_TRUE(shader.GetInstance()->GetDescriptor().GetStage(0).texture);
    EXPECT_FALSE(described->GetStage(0).texture);

    shader.Release();
    EXPECT_EQ(shader.GetInstance(), nullptr);
    // The element was a temporary and is gone by now, so the descriptor must outlast the release
    // for a later load to have anything to work from.
    EXPECT_EQ(shader.GetDescriptor(), described);

    cMemoryStream archived;
    shader.Save(archived);
    archived.Seek(0, cStream::SeekBegin);
    const ShaderDescriptor back("shaders\\gem", archived);
    EXPECT_EQ(back.GetFlags(), ShaderDescriptor::kAlphaBlend);
    EXPECT_EQ(back.GetBlendSource(), 4);
    ASSERT_EQ(back.GetStageCount(), 1u);
    EXPECT_EQ(back.GetStage(0).diffuseName, "tex\\gem");
    EXPECT_EQ(back.GetStage(0).flags, ShaderStage::kMipMap);
}

TEST_F(ShaderResourceLife, AShaderFileIsReadAtEachLoadAndSavedAsItIs) {
    cMemoryStream file;
    ShaderDescriptor(false, "tex\\gem", "", true).Write(file);
    ShaderResource shader("shaders\\gem", ResourceDataSource(StreamHolding(file), ""));

    shader.AddRef();
    EXPECT_FALSE(shader.IsDescribed());
    ASSERT_NE(shader.GetDescriptor(), nullptr);
    EXPECT_EQ(shader.GetDescriptor()->GetStage(0).wrapU, 0u);
    ASSERT_NE(shader.GetInstance(), nullptr);
    shader.Release();
    // Unlike a described shader, one backed by a file drops its descriptor too, as the next load
    // can read the stream again.
    EXPECT_EQ(shader.GetDescriptor(), nullptr);
    EXPECT_EQ(shader.GetInstance(), nullptr);

    cMemoryStream saved;
    // With no descriptor held, the bytes can only come from the source stream, although loading
    // has already read from it; so saving must not depend on where loading left the position.
    shader.Save(saved);
    EXPECT_EQ(BytesOf(saved), BytesOf(file));
}

TEST_F(ShaderResourceLife, ARefusedFileGivesAShaderThatBindsNothing) {
    cMemoryStream junk;
    // The magic stands at byte 0, where the length belongs, so the first four characters read as a
    // length far above 21. The count of 21 leaves out the terminator.
    junk.Write("QVSRF, but not really", 21);
    ShaderResource shader("shaders\\broken", ResourceDataSource(StreamHolding(junk), ""));
    StderrCapture log;
    shader.AddRef();
    EXPECT_NE(log.Text().find("Incorrect \"shaders\\broken\" file format"), std::string::npos);
    ASSERT_NE(shader.GetInstance(), nullptr);
    EXPECT_EQ(shader.GetDescriptor()->GetStageCount(), 0u);

    // Blending is turned on first, so that the 0 found below is the work of Apply and not the
    // state left from before.
    render->EnableAlphaBlend(true);
    headless::ClearGpuCalls();
    shader.GetInstance()->Apply(shader.GetInstance()->GetDescriptor());
    EXPECT_EQ(RenderState(rs::AlphaBlendEnable), 0u);
    EXPECT_EQ(TextureBindings().size(), 8u);
    for (const auto& [stage, textured] : TextureBindings())
        EXPECT_FALSE(textured) << stage;
    shader.Release();
}

using ResourceTypes = ShaderTest;

TEST_F(ResourceTypes, TheRenderManagerRegistersTexturesAndShaders) {
    cResourceManager& resources = *cResourceManager::Instance();
    for (const char* extension : {"tga", "jpg"}) {
        SCOPED_TRACE(extension);
        const std::unique_ptr<cResource> texture =
            resources.CreateResourceByExtension(extension, "tex\\a", ResourceDataSource());
        EXPECT_STREQ(texture->GetTypeName(), "texture");
        EXPECT_NE(dynamic_cast<TextureResource*>(texture.get()), nullptr);
    }
    const std::unique_ptr<cResource> shader =
        resources.CreateResource("shader", "shaders\\a", ResourceDataSource());
    EXPECT_NE(dynamic_cast<ShaderResource*>(shader.get()), nullptr);
}

using ShaderReference = ShaderTest;

TEST_F(ShaderReference, HoldsTheResourceOrItsOwnInstance) {
    // Elements without keys give shaders with no stages, so the reference counts can be followed
    // without textures. Registering makes the names findable by ResourceHandle.
    ShaderResource first("shaders\\first", ResourceDataSource());
    first.ReadDescription(*Element({}));
    first.Register();
    ShaderResource second("shaders\\second", ResourceDataSource());
    second.ReadDescription(*Element({}));
    second.Register();
    {
        ShaderRef ref{ResourceHandle<ShaderResource>("shaders\\first")};
        EXPECT_EQ(first.GetRefCount(), 1);
        EXPECT_EQ(ref.Get(), first.GetInstance());
        EXPECT_EQ(ref.GetResource(), &first);

        const ShaderRef copy = ref;
        EXPECT_EQ(first.GetRefCount(), 2);

        // Assignment lets go of the first shader, whose count falls from 2 to 1 because the copy
        // still holds it, and takes the second.
        ref = ResourceHandle<ShaderResource>("shaders\\second");
        EXPECT_EQ(first.GetRefCount(), 1);
        EXPECT_EQ(second.GetRefCount(), 1);
        EXPECT_EQ(ref.Get(), second.GetInstance());

        ref.Clear();
        EXPECT_FALSE(ref);
        EXPECT_EQ(second.GetRefCount(), 0);
        EXPECT_EQ(second.GetInstance(), nullptr);
    }
    EXPECT_EQ(first.GetRefCount(), 0);

    // The reference takes over the raw pointer, so the test must not delete it. No resource stands
    // behind such an instance, hence the null GetResource below.
    auto* own = new ShaderInstance(1, "", "", false);
    ShaderRef owner(own);
    {
        const ShaderRef shared = owner;
        EXPECT_EQ(shared.Get(), own);
        EXPECT_EQ(shared.GetResource(), nullptr);
    }
    EXPECT_EQ(owner.Get(), own); // still alive: the owner holds it
    // Both resources are local objects, so their names must leave the manager before they are
    // destroyed.
    first.Unregister();
    second.Unregister();
}

// A folder pack with a TGA file and a description file, then the archive
// written from it: a shader found by name draws its texture from either.
class ShaderPack : public ShaderTest {
protected:
    void SetUp() override {
        ShaderTest::SetUp();
        // The process id keeps test processes running side by side apart; the folder is removed
        // first in case an earlier process with the same id left one.
        m_root = std::filesystem::temp_directory_path() / ("shader_pack_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "data" / "textures");
        m_previous = GetWorkingDirectory();
        SetWorkingDirectory(m_root.string());
    }
    // The working directory goes back before the folder is deleted, so the process does not stand
    // in a directory that is gone.
    void TearDown() override {
        ShaderTest::TearDown();
        SetWorkingDirectory(m_previous);
        std::filesystem::remove_all(m_root);
    }

    // Binary mode keeps line ends and image bytes as they are. The stream is a temporary, so the
    // file is flushed and closed when the statement ends and can be read at once.
    static void WriteFile(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    // Binds the shader's stage 0 and answers the colour of its texture's first pixel.
    static uint32_t DrawnColor(const char* name) {
        // Held until the function returns, which keeps the shader loaded while the surface is
        // read.
        const ShaderRef shader{ResourceHandle<ShaderResource>(name)};
        // EXPECT and an early return, because ASSERT needs a function that returns void. The 0
        // returned on failure differs from the colour the test looks for.
        EXPECT_TRUE(shader);
        if (!shader) return 0;
        shader->Apply(shader->GetDescriptor());
        auto* texture = static_cast<Texture2D_D3D7*>(GetDeviceValues().stageTextures[0]);
        EXPECT_NE(texture, nullptr);
        if (texture == nullptr || texture->GetSurface() == nullptr) return 0;
        return ReadSurface(*texture->GetSurface()).At(0, 0);
    }

    std::filesystem::path m_root;
    std::string m_previous;
};

TEST_F(ShaderPack, AShaderFromADescriptionOrAnArchiveDrawsItsTexture) {
    // The image has three different components, so a swapped channel would show: 0x20, 0x40 and
    // 0x60 pack to 0x204060, the first in the highest byte.
    cMemoryStream tga;
    ASSERT_TRUE(
        ImageCodecRegistry::Instance()->Find("tga")->Save(UniformImage(8, 8, 24, {0x20, 0x40, 0x60}), tga));
    WriteFile(m_root / "data" / "textures" / "Gem.tga",
              std::string(reinterpret_cast<const char*>(tga.GetData()), tga.GetSize()));
    // The description says Textures\Gem and the file is Gem.tga; lower-casing and dropping the
    // extension make both textures\gem.
    WriteFile(
        m_root / "data" / "shaders.resource",
        "<?xml version=\"1.0\"?>\n<resources>\n"
        "\t<resource name=\"shaders\\gem\" type=\"shader\" diffuse=\"Textures\\Gem\" mipmap=\"true\"/>\n"
        "</resources>\n");
    // The types as the render manager registered them.
    cResourceManager& resources = *cResourceManager::Instance();
    resources.GetPack("data");
    EXPECT_EQ(DrawnColor("shaders\\gem"), 0x204060u);

    cMemoryStream archive;
    ASSERT_TRUE(resources.BuildPack("data", archive, cArchiver::kModeDefault));
    WriteFile(m_root / "archived",
              std::string(reinterpret_cast<const char*>(archive.GetData()), archive.GetSize()));
    resources.GetPack("archived"); // its names replace the folder's
    // This handle keeps the shader loaded; a shader from a file has no descriptor otherwise, and
    // the checks below read one.
    ResourceHandle<ShaderResource> archived("shaders\\gem");
    ASSERT_TRUE(archived);
    EXPECT_FALSE(archived->IsDescribed());
    EXPECT_EQ(archived->GetDescriptor()->GetStage(0).diffuseName, "textures\\gem");
    EXPECT_EQ(DrawnColor("shaders\\gem"), 0x204060u);
}

} // namespace
} // namespace render_test
