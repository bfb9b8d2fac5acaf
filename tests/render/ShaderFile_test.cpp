/*
 * Checks the binary shader format from both sides: what reading makes of given bytes, and which
 * bytes writing gives. Layout packs fields into a byte vector, and the HandLaid functions build
 * whole files with it, independently of the writer, so a mistake shared by reader and writer would
 * still show. A fixture goes through StreamOf into a ShaderDescriptor, whose getters are then
 * compared. Damage and Names change single fields of the fixture, for the refusal cases and for
 * the byte-for-byte comparison.
 */
#include "ImageTestSupport.h"
#include "render/shader/ShaderDescriptor.h"
#include "support/HeadlessTest.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

using image_test::Bytes;
using image_test::BytesOf;
using image_test::StreamOf;

// Bytes laid out field by field: numbers 4-byte little-endian, strings a count and the bytes.
class Layout {
public:
    // Shifts out the lowest byte first, so the result does not depend on the machine's byte order:
    // 211 becomes D3 00 00 00. Returning the object lets calls chain in file order.
    Layout& U32(uint32_t value) {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
        return *this;
    }
    // Copies the bit pattern into an integer instead of converting the value: 1.0f goes out as 00
    // 00 80 3F, where a cast would give 01 00 00 00.
    Layout& F32(float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, 4);
        return U32(bits);
    }
    // The count covers the characters alone, with no terminator, so an empty name takes four zero
    // bytes and nothing more.
    Layout& Text(const std::string& text) {
        U32(static_cast<uint32_t>(text.size()));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    Layout& Raw(const char* text) {
        m_bytes.insert(m_bytes.end(), text, text + std::strlen(text));
        return *this;
    }
    Layout& Append(const Bytes& bytes) {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    [[nodiscard]] const Bytes& Get() const { return m_bytes; }

private:
    Bytes m_bytes;
};

// The defaults describe a sound file, so a test names just the field it spoils. Designated
// initializers must follow the order of declaration here.
struct Damage {
    int lengthDelta = 0;
    const char* magic = "QVSRF";
    uint32_t version = 211;
    uint32_t stageCount = 2;
    size_t cut = 0; // bytes taken off the end (the length field then says the shorter size)
};

// The defaults carry capitals, an extension, a missing folder and an empty name, to give the
// reader something to normalise. The order is diffuse then opacity for stage 0, then the same for
// stage 1, and positional initializers depend on it.
struct Names {
    std::string diffuse0 = "Textures\\Gem.tga", opacity0, diffuse1 = "Glow", opacity1 = "fx\\Glow_Mask.TGA";
};

// A shader with alpha blending and two stages: a 4 x 2 net of 8 frames and a
// rotating map of 3 frames (which holds no net size).
Bytes HandLaidShader(const Damage& damage = {}, const Names& names = {}) {
    // The fields up to the stage count take 88 bytes: 4 for flags, 64 for four colours, 8 for
    // values, 8 for blend factors and 4 for the count. With the 13-byte header, stage 0 starts at
    // byte 101, an offset the damaged-name case relies on.
    Layout body;
    body.U32(1) // flags: alpha blending
        .F32(0.5f)
        .F32(0.25f)
        .F32(1.0f)
        .F32(1.0f) // colour 1
        .F32(1.0f)
        .F32(1.0f)
        .F32(1.0f)
        .F32(0.5f) // colour 2
        .F32(0.0f)
        .F32(1.0f)
        .F32(0.0f)
        .F32(1.0f) // colour 3
        .F32(0.1f)
        .F32(0.2f)
        .F32(0.3f)
        .F32(1.0f) // colour 4
        .F32(2.5f)
        .F32(-1.0f) // values
        .U32(4)
        .U32(5) // blend source, destination
        .U32(damage.stageCount);
    body.U32(1)
        .U32(1) // stage 0: mip-mapped, SSAT_NET
        .U32(8)
        .F32(10.0f) // frame count, speed
        .U32(4)
        .U32(2) // net width, height
        .Text(names.diffuse0)
        .Text(names.opacity0)
        .U32(0)
        .U32(1) // wrap U clamps, wrap V repeats
        .F32(2.0f)
        .F32(0.5f) // scale
        .F32(0.25f)
        .F32(0.75f); // offset
    body.U32(6)
        .U32(3) // stage 1: random start and no texture, SSAT_ROTATORY_DIFFUSE_MAP
        .U32(3)
        .F32(1.5f) // frame count, speed; no net size for this kind
        .Text(names.diffuse1)
        .Text(names.opacity1)
        .U32(1)
        .U32(1)
        .F32(1.0f)
        .F32(1.0f)
        .F32(0.0f)
        .F32(0.0f);
    Bytes content = body.Get();
    // The cut comes before the length is worked out, so a shortened file still has a matching
    // length and is refused for its content, not its header.
    content.resize(content.size() - damage.cut);
    // The length counts itself: 4 bytes for it, 5 for the magic and 4 for the version make 13.
    const auto length = static_cast<uint32_t>(13 + content.size());
    Layout file;
    file.U32(static_cast<uint32_t>(static_cast<int64_t>(length) + damage.lengthDelta))
        .Raw(damage.magic)
        .U32(damage.version)
        .Append(content);
    return file.Get();
}

// One stage of kind 0: neither frame count, speed nor net size.
Bytes HandLaidStillShader() {
    Layout body;
    body.U32(0);
    for (int i = 0; i < 16; ++i)
        body.F32(1.0f);
    body.F32(0.0f).F32(0.0f).U32(0).U32(0).U32(1);
    // After flags and kind the names follow at once; a kind that animates would have its frame
    // count and speed between them.
    body.U32(0).U32(0).Text("ui\\button").Text("").U32(1).U32(1).F32(1.0f).F32(1.0f).F32(0.0f).F32(0.0f);
    Layout file;
    file.U32(static_cast<uint32_t>(13 + body.Get().size())).Raw("QVSRF").U32(211).Append(body.Get());
    return file.Get();
}

void ExpectColor(const Color& color, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(color.r, r);
    EXPECT_FLOAT_EQ(color.g, g);
    EXPECT_FLOAT_EQ(color.b, b);
    EXPECT_FLOAT_EQ(color.a, a);
}

void ExpectDefaults(const ShaderDescriptor& d) {
    EXPECT_EQ(d.GetFlags(), 0u);
    EXPECT_EQ(d.GetStageCount(), 0u);
    EXPECT_EQ(d.GetBlendSource(), 0);
    EXPECT_EQ(d.GetBlendDestination(), 0);
    ExpectColor(d.GetColor(0), 1, 1, 1, 1);
    ExpectColor(d.GetColor(3), 0, 0, 0, 1);
}

using ShaderFile = HeadlessTest;

TEST_F(ShaderFile, ReadsAHandLaidFile) {
    cMemoryStream file = StreamOf(HandLaidShader());
    const ShaderDescriptor d("shaders\\gem", file);
    EXPECT_EQ(d.GetFlags(), ShaderDescriptor::kAlphaBlend);
    ExpectColor(d.GetColor(0), 0.5f, 0.25f, 1.0f, 1.0f);
    ExpectColor(d.GetColor(1), 1.0f, 1.0f, 1.0f, 0.5f);
    ExpectColor(d.GetColor(2), 0.0f, 1.0f, 0.0f, 1.0f);
    ExpectColor(d.GetColor(3), 0.1f, 0.2f, 0.3f, 1.0f);
    EXPECT_FLOAT_EQ(d.GetValue(0), 2.5f);
    EXPECT_FLOAT_EQ(d.GetValue(1), -1.0f);
    EXPECT_EQ(d.GetBlendSource(), 4);
    EXPECT_EQ(d.GetBlendDestination(), 5);
    ASSERT_EQ(d.GetStageCount(), 2u);

    const ShaderStage& net = d.GetStage(0);
    EXPECT_EQ(net.flags, ShaderStage::kMipMap);
    EXPECT_EQ(net.kind, SSAT_NET);
    EXPECT_EQ(net.frameCount, 8u);
    EXPECT_FLOAT_EQ(net.speed, 10.0f);
    EXPECT_EQ(net.netWidth, 4u);
    EXPECT_EQ(net.netHeight, 2u);
    // Looked up as the engine names resources: folder and name, lower case, no extension.
    EXPECT_EQ(net.diffuseName, "textures\\gem");
    // An empty name comes back as a lone backslash, the separator between an empty folder and an
    // empty name; Glow likewise gains a leading one below.
    EXPECT_EQ(net.opacityName, "\\");
    EXPECT_EQ(net.wrapU, 0u);
    EXPECT_EQ(net.wrapV, 1u);
    EXPECT_FLOAT_EQ(net.scale.x, 2.0f);
    EXPECT_FLOAT_EQ(net.scale.y, 0.5f);
    EXPECT_FLOAT_EQ(net.offset.x, 0.25f);
    EXPECT_FLOAT_EQ(net.offset.y, 0.75f);
    // Reading fills in names only; ShaderInstance is what attaches textures.
    EXPECT_FALSE(net.texture);

    const ShaderStage& rotating = d.GetStage(1);
    EXPECT_EQ(rotating.flags, ShaderStage::kRandomStart | ShaderStage::kNoTexture);
    EXPECT_EQ(rotating.kind, SSAT_ROTATORY_DIFFUSE_MAP);
    EXPECT_EQ(rotating.frameCount, 3u);
    EXPECT_FLOAT_EQ(rotating.speed, 1.5f);
    // With no size in the file the net falls back to 1 by 1.
    EXPECT_EQ(rotating.netWidth, 1u);
    EXPECT_EQ(rotating.netHeight, 1u);
    EXPECT_EQ(rotating.diffuseName, "\\glow");
    EXPECT_EQ(rotating.opacityName, "fx\\glow_mask");
}

TEST_F(ShaderFile, AStillStageHoldsNoAnimationFields) {
    cMemoryStream file = StreamOf(HandLaidStillShader());
    const ShaderDescriptor d("shaders\\button", file);
    ASSERT_EQ(d.GetStageCount(), 1u);
    EXPECT_EQ(d.GetStage(0).kind, SSAT_NONE);
    EXPECT_EQ(d.GetStage(0).frameCount, 0u);
    EXPECT_EQ(d.GetStage(0).netWidth, 1u);
    EXPECT_EQ(d.GetStage(0).diffuseName, "ui\\button");
    EXPECT_EQ(d.GetStage(0).opacityName, "\\");
}

TEST_F(ShaderFile, WritesTheLayoutItReads) {
    // Names in the form reading leaves them, so that writing gives the same bytes.
    const Names stored{"textures\\gem", "\\", "\\glow", "fx\\glow_mask"};
    // The default names would not survive byte for byte: Textures\Gem.tga takes 16 characters and
    // would be written back as textures\gem with 12.
    const Bytes fixture = HandLaidShader({}, stored);
    cMemoryStream file = StreamOf(fixture);
    const ShaderDescriptor read("shaders\\gem", file);
    ASSERT_EQ(read.GetStageCount(), 2u);

    cMemoryStream written;
    EXPECT_TRUE(read.Write(written));
    EXPECT_EQ(BytesOf(written), fixture);
    EXPECT_EQ(written.GetPosition(), written.GetSize()); // left at the end

    // A copy carries everything but textures, and writes the same file.
    const ShaderDescriptor copy(read);
    cMemoryStream copied;
    EXPECT_TRUE(copy.Write(copied));
    EXPECT_EQ(BytesOf(copied), fixture);
}

TEST_F(ShaderFile, AWrittenShaderReadsBackEqual) {
    ShaderDescriptor d(true, SSAT_SEQUENCE, 16, 32, 12, 2.0f, "FX\\Spark.tga", "fx\\spark_a", true);
    d.AddStage(ShaderStage::kRandomStart, SSAT_NONE, 1, 1, 0, 0.0f, "glow", "", 1);
    d.AddFlags(ShaderDescriptor::kRandom);
    d.SetBlendFactor(0, 9);
    d.SetBlendFactor(1, 2);
    cMemoryStream file;
    ASSERT_TRUE(d.Write(file));
    // Writing leaves the position at the end, so without this the reader would start with nothing
    // left to read.
    file.Seek(0, cStream::SeekBegin);
    const ShaderDescriptor back("spark", file);
    EXPECT_EQ(back.GetFlags(), ShaderDescriptor::kAlphaBlend | ShaderDescriptor::kRandom);
    EXPECT_EQ(back.GetBlendSource(), 9);
    EXPECT_EQ(back.GetBlendDestination(), 2);
    ASSERT_EQ(back.GetStageCount(), 2u);
    const ShaderStage& sequence = back.GetStage(0);
    EXPECT_EQ(sequence.kind, SSAT_SEQUENCE);
    EXPECT_EQ(sequence.netWidth, 16u);
    EXPECT_EQ(sequence.netHeight, 32u);
    EXPECT_EQ(sequence.frameCount, 12u);
    EXPECT_FLOAT_EQ(sequence.speed, 2.0f);
    EXPECT_EQ(sequence.wrapU, 0u);
    EXPECT_EQ(sequence.diffuseName, "fx\\spark"); // lower case since AddStage, the extension gone on reading
    EXPECT_EQ(sequence.opacityName, "fx\\spark_a");
    EXPECT_EQ(back.GetStage(1).diffuseName, "\\glow");
    EXPECT_EQ(back.GetStage(1).opacityName, "\\");
    EXPECT_EQ(back.GetStage(1).flags, ShaderStage::kRandomStart);
}

TEST_F(ShaderFile, RefusesDamagedFilesWithAnErrorEntry) {
    const std::string format = "Incorrect \"shaders\\bad\" file format";
    const std::string version = "Incorrect \"shaders\\bad\" version, current is 211";
    Bytes tooShort = HandLaidShader();
    tooShort.resize(9);
    // The change below hits byte 128, the highest of the little-endian count, so 16 becomes
    // 0x7F000010, far past the end of the file.
    Bytes badName = HandLaidShader();
    // The diffuse name's count of stage 0 (after 101 bytes of descriptor and 24 of stage fields) made huge.
    badName[101 + 24 + 3] = 0x7F;
    // Older and newer versions are both refused, so the match must be exact, and that error has a
    // message of its own. The case with three stages still holds the data of two, so count and
    // data disagree as well.
    const struct {
        const char* why;
        Bytes file;
        const std::string& message;
    } cases[] = {
        {"another magic", HandLaidShader({.magic = "QVSRG"}), format},
        {"length one more than the file", HandLaidShader({.lengthDelta = 1}), format},
        {"length one less than the file", HandLaidShader({.lengthDelta = -1}), format},
        {"a header cut short", tooShort, format},
        {"an empty file", Bytes{}, format},
        {"an older version", HandLaidShader({.version = 210}), version},
        {"a newer version", HandLaidShader({.version = 212}), version},
        {"three stages", HandLaidShader({.stageCount = 3}), format},
        {"a stage cut short", HandLaidShader({.cut = 10}), format},
        {"a name passing the end", badName, format},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        cMemoryStream file = StreamOf(c.file);
        // Capture has to begin before the constructor runs, since reading happens there and a
        // refusal is reported by a log entry and not by an exception.
        StderrCapture log;
        const ShaderDescriptor d("shaders\\bad", file);
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        ExpectDefaults(d);
    }
}

TEST_F(ShaderFile, AThirdStageIsFatal) {
    ShaderDescriptor d;
    d.AddStage(0, SSAT_NONE, 1, 1, 0, 0.0f, "a", "", 1);
    EXPECT_EQ(d.AddStage(0, SSAT_NONE, 1, 1, 0, 0.0f, "b", "", 1), 1u);
    StderrCapture log;
    // Unlike a bad file, one stage too many in code throws as well as logs.
    EXPECT_THROW(d.AddStage(0, SSAT_NONE, 1, 1, 0, 0.0f, "c", "", 1), std::runtime_error);
    EXPECT_NE(log.Text().find("Shader Stages: buffer is overflowed"), std::string::npos);
}

} // namespace
