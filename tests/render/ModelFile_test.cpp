/*
 * Feeds hand-laid byte buffers through ReadModelFile, checks what it fills in, then drives the
 * tracks it made. Files go in through ReadBytes, which returns the result code, the data and the
 * problem text together. Track tests clone a track onto a FakeTarget and call SetKeys, Evaluate
 * and Apply in that order: the keys and blend choose the pose, Evaluate computes it, Apply writes
 * it to the target. Slerp, the node matrices and the colour track are tested on values built
 * directly, without a file.
 */
#include "ModelTestSupport.h"
#include "render/model/ColorTrack.h"
#include "render/model/ModelFile.h"
#include "render/model/SkinTrack.h"
#include "render/model/TransformTrack.h"
#include "render/model/VertexFrameTrack.h"
#include "support/HeadlessTest.h"
#include <cmath>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using namespace model_test;
namespace mf = model_file;

class ModelFileTest : public HeadlessTest {};

struct Read {
    ModelReadResult result;
    ModelData data;
    std::string problem;
};

// Starts each read from empty data, so nothing of an earlier file can stand in for a field the
// reader leaves unset.
Read ReadBytes(const Bytes& bytes) {
    Read read{ModelReadResult::Ok, {}, {}};
    cMemoryStream stream = StreamOf(bytes);
    read.result = ReadModelFile(stream, read.data, read.problem);
    return read;
}

// Two keys of ten floats each: scale, rotation axis with its angle in radians as the fourth value,
// translation. The second key holds scale 2, a turn of 1.5 about z and the translation (4, 5, 6).
// No geometry or box follows.
Bytes TransformModel() {
    Layout file;
    file.U32(mf::kTransformOnly).U32(2).U32(0).F32(0.0f);
    file.Floats({1, 1, 1, 0, 0, 1, 0, 0, 0, 0});
    file.Floats({2, 2, 2, 0, 0, 1, 1.5f, 4, 5, 6});
    return file.Finish("QVMLF", 202);
}

// The edge case of a flags word of 0: counts and indices, no vertex data, one box.
Bytes FlagsZeroModel() {
    Layout file;
    file.U32(0).U32(4).U32(4).U16(0).U16(1).U16(2).U16(3).Floats({-2, -2, 0, 2, 2, 0});
    return file.Finish("QVMLF", 202);
}

TEST_F(ModelFileTest, ReadsAStaticTriangleLaidOutByHand) {
    // Written without Layout, so a mistake there can't agree with one in the reader. The parts are
    // header 13, flags 4, counts 8, indices 6, vertices 3 x 32 = 96 and box 24, in all 151, which
    // is 0x97 in the length field.
    const Bytes file = {
        0x97, 0x00, 0x00, 0x00, 'Q', 'V', 'M', 'L', 'F', 0xCA, 0x00, 0x00, 0x00, // length 151, version 202
        0x09, 0x00, 0x00, 0x00,                                                  // static, triangle list
        0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,                          // 3 indices, 3 vertices
        0x00, 0x00, 0x01, 0x00, 0x02, 0x00,                                      // 0 1 2
        // u 0, v 0, normal (0, 0, 1), position (0, 0, 0)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        // u 1, v 0, normal (0, 0, 1), position (1, 0, 0)
        0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x80, 0x3F, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        // u 0, v 1, normal (0, 0, 1), position (0, 2, 0)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
        0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00,
        // box (0, 0, 0) to (1, 2, 0)
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x3F, 0x00,
        0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x00};
    ASSERT_EQ(file.size(), 151u);
    const Read read = ReadBytes(file);
    ASSERT_EQ(read.result, ModelReadResult::Ok) << read.problem;
    EXPECT_EQ(read.data.flags, 9u);
    EXPECT_EQ(read.data.frameCount, 1u);
    EXPECT_EQ(read.data.indices, (std::vector<uint16_t>{0, 1, 2}));
    ASSERT_EQ(read.data.vertices.size(), 3u);
    const auto& v1 = read.data.vertices[1];
    EXPECT_EQ(v1.u, 1.0f);
    EXPECT_EQ(v1.x, 1.0f);
    EXPECT_EQ(v1.nz, 1.0f);
    EXPECT_EQ(read.data.vertices[2].v, 1.0f);
    EXPECT_EQ(read.data.vertices[2].y, 2.0f);
    EXPECT_EQ(read.data.bounds.GetWorldMax().y, 2.0f);
    EXPECT_TRUE(read.data.tracks.empty());
}

TEST_F(ModelFileTest, ReadsEveryKindOfModel) {
    // A flags word of 0 comes back as 0x100000, not as 0. The bounds of the vertex-frame model end
    // at x 1, as the box of its first frame does; a union of all three frames would end at 3.
    const struct {
        const char* why;
        Bytes file;
        uint32_t flags, frames, firstKey, vertices, indices;
        std::vector<const std::type_info*> tracks;
        float boundsMaxX;
    } cases[] = {
        {"static quad", StaticQuad(), 0x9, 1, 0, 4, 6, {}, 1.0f},
        {"vertex frames", FramesModel(), 0xA, 3, 7, 3, 3, {&typeid(VertexFrameTrack)}, 1.0f},
        {"skinned", SkinModel(), 0xC, 2, 0, 3, 3, {&typeid(SkinTrack)}, 12.0f},
        {"transform keys only", TransformModel(), 0x10000000, 2, 0, 0, 0, {&typeid(TransformTrack)}, 0.0f},
        {"flags 0", FlagsZeroModel(), 0x100000, 1, 0, 4, 4, {}, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Read read = ReadBytes(c.file);
        ASSERT_EQ(read.result, ModelReadResult::Ok) << read.problem;
        EXPECT_EQ(read.data.flags, c.flags);
        EXPECT_EQ(read.data.vertices.size(), c.vertices);
        EXPECT_EQ(read.data.indices.size(), c.indices);
        EXPECT_EQ(read.data.frameCount, c.frames);
        EXPECT_EQ(read.data.firstKeyFrame, c.firstKey);
        ASSERT_EQ(read.data.tracks.size(), c.tracks.size());
        for (size_t i = 0; i < c.tracks.size(); ++i)
            EXPECT_EQ(typeid(*read.data.tracks[i]), *c.tracks[i]);
        // A transform-only file carries no box, so there is no maximum to expect.
        if ((c.flags & mf::kTransformOnly) == 0) {
            EXPECT_EQ(read.data.bounds.GetWorldMax().x, c.boundsMaxX);
        }
    }
}

TEST_F(ModelFileTest, ColourTrackComesLastAfterTheVertexFrames) {
    Layout file;
    // One frame with no indices, one vertex and one box, and nothing after them: the colour flag
    // alone adds the track, which then has no keys.
    file.U32(mf::kVertexFrames | mf::kColorTrack).U32(1).U32(0).F32(0.0f);
    file.U32(0).U32(1).Floats({0, 0, 0, 0, 1, 0, 0, 0}).Floats({0, 0, 0, 0, 0, 0});
    const Read read = ReadBytes(file.Finish("QVMLF", 202));
    ASSERT_EQ(read.result, ModelReadResult::Ok) << read.problem;
    ASSERT_EQ(read.data.tracks.size(), 2u);
    EXPECT_EQ(typeid(*read.data.tracks[0]), typeid(VertexFrameTrack));
    EXPECT_EQ(typeid(*read.data.tracks[1]), typeid(ColorTrack));
}

TEST_F(ModelFileTest, ReadsTheSkinSectionAndTheTransformKeys) {
    const Read skin = ReadBytes(SkinModel());
    ASSERT_EQ(skin.result, ModelReadResult::Ok) << skin.problem;
    const auto& track = dynamic_cast<const SkinTrack&>(*skin.data.tracks[0]);
    ASSERT_EQ(track.nodes.nodes.size(), 2u);
    EXPECT_EQ(track.nodes.nodes[1].name, "arm");
    EXPECT_EQ(track.nodes.nodes[1].value0, 7);
    EXPECT_EQ(track.nodes.nodes[1].value1, 9);
    // Keys lie frame by frame, and node by node within a frame: the index is frame x nodes + node,
    // so node 1 of frame 1 is 1 x 2 + 1 = 3.
    ASSERT_EQ(track.keys.size(), 4u);           // 2 nodes x 2 frames
    EXPECT_EQ(track.keys[3].position.x, 10.0f); // node 1 of frame 1
    ASSERT_EQ(track.records.size(), 3u);
    EXPECT_EQ(track.records[2].count, 1);
    EXPECT_EQ(track.records[2].influences[0].position.x, 2.0f);
    EXPECT_EQ(skin.data.vertices[2].u, 2.0f);

    const Read transform = ReadBytes(TransformModel());
    ASSERT_EQ(transform.result, ModelReadResult::Ok) << transform.problem;
    const auto& keys = dynamic_cast<const TransformTrack&>(*transform.data.tracks[0]).keys;
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1].scale.x, 2.0f);
    EXPECT_EQ(keys[1].rotation.w, 1.5f);
    EXPECT_EQ(keys[1].translation.z, 6.0f);
}

TEST_F(ModelFileTest, RefusesFilesOfAnotherFormatWithoutAProblem) {
    const Bytes good = StaticQuad();
    Layout body;
    body.U32(9).U32(0).U32(0).Floats({0, 0, 0, 0, 0, 0});
    Bytes badMagic = good;
    // Byte 4 is the first letter of the magic; the length takes the four bytes before it.
    badMagic[4] = 'X';
    // The file of four bytes states its own length correctly, so comparing lengths isn't enough to
    // refuse it.
    const struct {
        const char* why;
        Bytes file;
    } cases[] = {
        {"length one more than the file", body.Finish("QVMLF", 202, +1)},
        {"length one less than the file", body.Finish("QVMLF", 202, -1)},
        {"older version", body.Finish("QVMLF", 201)},
        {"newer version", body.Finish("QVMLF", 203)},
        {"wrong magic", badMagic},
        {"shorter than the header", Bytes{4, 0, 0, 0}},
        {"empty", Bytes{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Read read = ReadBytes(c.file);
        EXPECT_EQ(read.result, ModelReadResult::NotThisFormat);
        EXPECT_TRUE(read.problem.empty());
    }
}

TEST_F(ModelFileTest, RefusesDamagedModelsAsAWhole) {
    Layout beyond;
    beyond.U32(9).U32(1000).U32(0).U16(0);
    Layout noFrames;
    noFrames.U32(mf::kVertexFrames).U32(0).U32(0).F32(0.0f).U32(0).U32(0);
    Layout manyVertices;
    // 0x40000000 vertices of 32 bytes make 2^35 bytes, which is 0 in 32-bit arithmetic: a size
    // computed that way would seem to fit.
    manyVertices.U32(9).U32(0).U32(0x40000000).Floats({0, 0, 0, 1, 1, 1});
    Layout keysBeyond;
    // One node by 50000 frames by 40 bytes a key asks for 2,000,000 bytes, yet the file ends right
    // after the node.
    keysBeyond.U32(mf::kSkinned).U32(50000).U32(0).F32(0.0f).U16(1).U8(0).Str("n").Floats({0, 0, 0, 0, 0, 0});
    keysBeyond.U16(0).U16(0);
    // Each SkinModel case spoils a single option and leaves the others valid. The limits are four
    // influences, nodes 0 to 1 and vertices 0 to 2.
    const struct {
        const char* why;
        Bytes file;
    } cases[] = {
        {"five influences", SkinModel({.influences = 5})},
        {"an influence on node 2 of 2", SkinModel({.node = 2})},
        {"an index on vertex 3 of 3", SkinModel({.index = 3})},
        {"an index count beyond the file", beyond.Finish("QVMLF", 202)},
        {"a frame count of 0", noFrames.Finish("QVMLF", 202)},
        {"a vertex count beyond the file", manyVertices.Finish("QVMLF", 202)},
        {"skin keys beyond the file", keysBeyond.Finish("QVMLF", 202)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Read read = ReadBytes(c.file);
        EXPECT_EQ(read.result, ModelReadResult::Damaged);
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST(Slerp, BlendsAlongTheShorterWay) {
    // (0, 0, h, h) is a turn of 90 degrees about z, since its half angle of 45 degrees has sine
    // and cosine h. Half of that turn has the half angle 22.5 degrees: sine 0.3826834, cosine
    // 0.9238795.
    const float h = std::sqrt(0.5f);
    // q and -q are the same rotation, so when the dot product is negative one of them has to be
    // negated or the blend goes the long way round. For nearly equal inputs the sine of the angle
    // between them is close to 0 and no good as a divisor; z is then simply half of 0.0001.
    const struct {
        const char* why;
        Quaternion a, b;
        float t;
        Quaternion expected;
    } cases[] = {
        {"start", {0, 0, 0, 1}, {0, 0, h, h}, 0.0f, {0, 0, 0, 1}},
        {"end", {0, 0, 0, 1}, {0, 0, h, h}, 1.0f, {0, 0, h, h}},
        {"half of 90 degrees", {0, 0, 0, 1}, {0, 0, h, h}, 0.5f, {0, 0, 0.3826834f, 0.9238795f}},
        {"towards the negation of itself", {0, 0, 0, 1}, {0, 0, 0, -1}, 0.5f, {0, 0, 0, 1}},
        {"negated b takes the short way", {0, 0, 0, 1}, {0, 0, -h, -h}, 0.5f, {0, 0, 0.3826834f, 0.9238795f}},
        {"nearly equal blends linearly", {0, 0, 0, 1}, {0, 0, 0.0001f, 1}, 0.5f, {0, 0, 0.00005f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const Quaternion q = Slerp(c.a, c.b, c.t);
        EXPECT_NEAR(q.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(q.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(q.z, c.expected.z, 1e-5f);
        EXPECT_NEAR(q.w, c.expected.w, 1e-5f);
    }
}

// Records what the tracks hand it.
class FakeTarget final : public AnimTarget {
public:
    explicit FakeTarget(uint32_t count) : vertices(count) {}
    void SetTransform(const BoundingVolume* volume) override {
        // A null volume leaves the last bounds in place.
        if (volume != nullptr) bounds = *volume;
    }
    platform::gpu::Vertex* LockVertices(uint32_t& count) override {
        count = static_cast<uint32_t>(vertices.size());
        return vertices.data();
    }
    void UnlockVertices() override { ++unlocks; }
    void SetColor(const Color& value) override { color = value; }

    std::vector<platform::gpu::Vertex> vertices;
    BoundingVolume bounds;
    // Alpha starts at 0, so a track that leaves the colour alone can be told from one that writes
    // opaque white.
    Color color{0.0f, 0.0f, 0.0f, 0.0f};
    int unlocks = 0;
};

TEST_F(ModelFileTest, SkinTrackMovesVerticesWithTheirNodes) {
    Read read = ReadBytes(SkinModel());
    ASSERT_EQ(read.result, ModelReadResult::Ok) << read.problem;
    // Apply takes no target, so the clone works on the one bound here, which has to live as long
    // as the clone is used.
    FakeTarget target(3);
    auto clone = read.data.tracks[0]->Clone(&target);
    EXPECT_TRUE(clone->NeedsOwnVertices());
    clone->SetKeys(0, 1, 0.5f);
    clone->Evaluate();
    clone->Apply();
    // Node 1 half way to x 10; vertex v sits at x = v in its space.
    EXPECT_FLOAT_EQ(target.vertices[2].x, 7.0f);
    EXPECT_FLOAT_EQ(target.vertices[0].x, 5.0f);
    EXPECT_FLOAT_EQ(target.vertices[1].nz, 1.0f);
    EXPECT_EQ(target.unlocks, 1);
    // The bounds: node boxes of 1 around (0, 0, 0) and (5, 0, 0).
    EXPECT_FLOAT_EQ(target.bounds.GetWorldMin().x, -1.0f);
    // The boxes -1 to 1 and 4 to 6 join to -1 to 6. The file's own box, which ends at 12, plays no
    // part.
    EXPECT_FLOAT_EQ(target.bounds.GetWorldMax().x, 6.0f);
    // The model's own track is untouched by the clone.
    EXPECT_EQ(dynamic_cast<SkinTrack&>(*read.data.tracks[0]).nodes.nodes[1].position.x, 0.0f);
}

TEST(SkinNodeArray, ScalesTheRowsInReverseOrder) {
    SkinNodeArray array;
    array.nodes.resize(1);
    array.nodes[0].scale = {2.0f, 1.0f, 1.0f};
    array.nodes[0].position = {1.0f, 2.0f, 3.0f};
    array.UpdateMatrices();
    // Four elements make a row: 0, 5 and 10 are the diagonal, 12 to 14 the translation. The scale
    // (2, 1, 1) therefore shows up as 1, 1, 2.
    const Matrix4& world = array.nodes[0].world;
    EXPECT_EQ(world[0], 1.0f);
    EXPECT_EQ(world[5], 1.0f);
    EXPECT_EQ(world[10], 2.0f); // the third row takes the first component
    EXPECT_EQ(world[12], 1.0f);
    EXPECT_EQ(world[14], 3.0f);
}

TEST(SkinTrack, NodesOutsideTheBoundsGiveTheStartingLimits) {
    SkinTrack track;
    track.nodes.nodes.resize(2);
    for (SkinNode& node : track.nodes.nodes) {
        // A flag of 1 keeps the node's box out of the bounds.
        node.boundsFlag = 1;
        node.bounds.SetLimits({-1, -1, -1}, {1, 1, 1});
    }
    track.Evaluate();
    // With no box to merge, the limits stay where Evaluate starts them, minimum above maximum.
    // Code that uses the bounds has to expect this inverted box.
    EXPECT_EQ(track.bounds.GetWorldMin().x, 100000.0f);
    EXPECT_EQ(track.bounds.GetWorldMax().z, -100000.0f);
}

TEST_F(ModelFileTest, VertexFrameTrackBlendsTwoFrames) {
    Read read = ReadBytes(FramesModel());
    ASSERT_EQ(read.result, ModelReadResult::Ok) << read.problem;
    FakeTarget target(3);
    for (auto& vertex : target.vertices)
        vertex.diffuse = 0x11223344;
    auto clone = read.data.tracks[0]->Clone(&target);
    // SetKeys takes indices of stored frames, so 1 and 2 are valid though the file's first key
    // frame is 7. Vertex 0 goes from x 1 to 2 and vertex 1 from 2 to 3, so a quarter of the way
    // gives 1.25 and 2.25; the box limits blend by the same numbers.
    clone->SetKeys(1, 2, 0.25f);
    clone->Evaluate();
    clone->Apply();
    EXPECT_FLOAT_EQ(target.vertices[0].x, 1.25f);
    EXPECT_FLOAT_EQ(target.vertices[1].x, 2.25f);
    EXPECT_FLOAT_EQ(target.vertices[2].v, 1.0f);
    EXPECT_EQ(target.vertices[2].diffuse, 0x11223344u);
    EXPECT_FLOAT_EQ(target.bounds.GetWorldMin().x, 1.25f);
    EXPECT_FLOAT_EQ(target.bounds.GetWorldMax().x, 2.25f);
}

TEST_F(ModelFileTest, TransformTrackBuildsScaleRotationTranslation) {
    Read read = ReadBytes(TransformModel());
    ASSERT_EQ(read.result, ModelReadResult::Ok) << read.problem;
    // No target is needed, because the test reads the matrix and doesn't call Apply.
    auto clone = read.data.tracks[0]->Clone(nullptr);
    clone->SetKeys(1, 1, 0.0f);
    clone->Evaluate();
    const Matrix4& m = dynamic_cast<TransformTrack&>(*clone).GetMatrix();
    // The scale takes x from 1 to 2, the turn makes that (2 cos 1.5, -2 sin 1.5), and only then is
    // (4, 5, 6) added. With the translation first, it would be scaled and turned as well.
    Vector3 out;
    m.TransformVector({1, 0, 0}, out);
    // Scale 2, a turn about z in RotateAxis's sense, then the translation (4, 5, 6).
    EXPECT_NEAR(out.x, 4.0f + 2.0f * std::cos(1.5f), 1e-5f);
    EXPECT_NEAR(out.y, 5.0f - 2.0f * std::sin(1.5f), 1e-5f);
    EXPECT_NEAR(out.z, 6.0f, 1e-5f);
}

TEST(ColorTrack, WithoutKeysLeavesTheTargetsColour) {
    FakeTarget target(0);
    ColorTrack track;
    auto clone = track.Clone(&target);
    // An empty list has no keys 3 and 4, so the track must not index it; the target keeps its
    // starting alpha.
    clone->SetKeys(3, 4, 0.5f);
    clone->Evaluate();
    clone->Apply();
    EXPECT_EQ(target.color.a, 0.0f);

    // The keys go into the prototype, so a new clone is made after they are set. Red and alpha
    // both run from 1 to 0 and are 0.5 half way.
    track.keys = {{1, 0, 0, 1}, {0, 0, 1, 0}};
    auto keyed = track.Clone(&target);
    keyed->SetKeys(0, 1, 0.5f);
    keyed->Evaluate();
    keyed->Apply();
    EXPECT_FLOAT_EQ(target.color.r, 0.5f);
    EXPECT_FLOAT_EQ(target.color.a, 0.5f);
}

} // namespace
