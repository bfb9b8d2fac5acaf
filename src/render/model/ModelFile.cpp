/*
 * Reads a model file into a ModelData in one forward pass. ReadModelFile checks the header, then
 * lets the flags decide which parts follow: animation header, skin nodes and keys, indices, one
 * kind of vertex or transform record, and bounds. The parts carry no markers of their own, so they
 * must be read in exactly this order. Counts are checked against the file before they size a
 * vector, and the first failure leaves its text in problem and ends the read as Damaged.
 */
#include "render/model/ModelFile.h"
#include "core/CheckedReader.h"
#include "core/cStream.h"
#include "render/model/ColorTrack.h"
#include "render/model/SkinTrack.h"
#include "render/model/TransformTrack.h"
#include "render/model/VertexFrameTrack.h"
#include <cstring>

namespace {

using namespace model_file;

// Every read of the file goes through here, so a short file ends the read at
// the first count that does not fit instead of filling zeros.
class Reader : public CheckedReader {
public:
    using CheckedReader::CheckedReader;

    bool Vec(Vector3& v) { return F32(v.x) && F32(v.y) && F32(v.z); }
    bool Quat(Quaternion& q) { return F32(q.x) && F32(q.y) && F32(q.z) && F32(q.w); }
};

// Lets a failing check set the caller's message and produce the Damaged result in one return
// statement. It holds a reference, so the string must outlive it.
struct Failure {
    std::string& problem;
    ModelReadResult operator()(const char* text) const {
        problem = text;
        return ModelReadResult::Damaged;
    }
};

// The box is set only once both corners have been read; a short file leaves it as it was.
bool ReadBox(Reader& in, BoundingVolume& box) {
    Vector3 low;
    Vector3 high;
    if (!in.Vec(low) || !in.Vec(high)) return false;
    box.SetLimits(low, high);
    return true;
}

// u, v, normal, position: 32 bytes.
bool ReadFrameVertex(Reader& in, FrameVertex& out) {
    // The && chain runs left to right, so its order is the order of the fields in the file.
    return in.F32(out.u) && in.F32(out.v) && in.Vec(out.normal) && in.Vec(out.position);
}

// Reads the node table, then one key per node and frame. The node count comes from the file's skin
// part, the frame count from the animation header, which must therefore be read first.
ModelReadResult ReadSkin(Reader& in, uint32_t frameCount, SkinTrack& skin, const Failure& fail) {
    uint16_t nodeCount = 0;
    if (!in.U16(nodeCount)) return fail("the skin's node count is missing");
    skin.nodes.nodes.resize(nodeCount);
    for (SkinNode& node : skin.nodes.nodes) {
        Vector3 low;
        Vector3 high;
        if (!in.U8(node.boundsFlag) || !in.Text(node.name) || !in.Vec(low) || !in.Vec(high) ||
            !in.U16(node.value0) || !in.U16(node.value1))
            return fail("a skin node is cut short");
        node.bounds.SetLimits(low, high);
    }
    // Widened before multiplying: 2 nodes with 2147483648 frames would wrap to 0 in 32 bits and
    // pass the check below.
    const uint64_t keyCount = uint64_t{nodeCount} * frameCount;
    // A key is 10 floats, 3 for position, 4 for rotation and 3 for scale, which makes 40 bytes.
    if (!in.Fits(keyCount, 40)) return fail("the skin keys do not fit in the file");
    skin.keys.resize(static_cast<size_t>(keyCount));
    for (SkinNodeKey& key : skin.keys)
        if (!in.Vec(key.position) || !in.Quat(key.rotation) || !in.Vec(key.scale))
            return fail("the skin keys are cut short");
    return ModelReadResult::Ok;
}

// Splits each vertex in two: texture coordinates go to out.vertices, influences to the skin record
// of the same index. Positions and normals are stored per influence, not in the vertex. Needs the
// nodes from ReadSkin and out.vertices already sized.
ModelReadResult ReadSkinnedVertices(Reader& in, ModelData& out, SkinTrack& skin, const Failure& fail) {
    skin.records.resize(out.vertexCount);
    const size_t nodeCount = skin.nodes.nodes.size();
    for (uint32_t v = 0; v < out.vertexCount; ++v) {
        platform::gpu::Vertex& vertex = out.vertices[v];
        SkinRecord& record = skin.records[v];
        if (!in.F32(vertex.u) || !in.F32(vertex.v) || !in.U16(record.count))
            return fail("a skinned vertex is cut short");
        // Must come before the loop, which uses the count to index the record's influences.
        if (record.count > SkinRecord::kMaxInfluences) return fail("a vertex has more than four influences");
        for (uint16_t i = 0; i < record.count; ++i) {
            SkinInfluence& influence = record.influences[i];
            if (!in.U16(influence.node) || !in.F32(influence.weight) || !in.Vec(influence.normal) ||
                !in.Vec(influence.position))
                return fail("an influence is cut short");
            // Checked here so that stored node numbers always index the node table. A skin without
            // nodes can only have vertices without influences.
            if (influence.node >= nodeCount) return fail("an influence names a node that does not exist");
        }
    }
    return ModelReadResult::Ok;
}

} // namespace

// NotThisFormat comes back before out or problem is touched, though the stream has moved on. After
// Damaged, out may be partly filled.
ModelReadResult ReadModelFile(cStream& in, ModelData& out, std::string& problem) {
    // The length counts from here, not from the start of the stream: a model starting at 100 in a
    // stream of 600 bytes must state 500.
    const uint32_t start = in.GetPosition();
    uint32_t length = 0;
    char magic[5] = {};
    uint32_t version = 0;
    if (!ReadU32(in, length) || in.Read(magic, 5) != 5 || !ReadU32(in, version) ||
        std::memcmp(magic, kMagic, 5) != 0 || length != in.GetSize() - start || version != kVersion)
        return ModelReadResult::NotThisFormat;

    Reader reader(in);
    const Failure fail{problem};
    uint32_t flags = 0;
    if (!reader.U32(flags)) return fail("the flags are missing");
    if (flags == 0) flags = kSystemMemory;
    out.flags = flags;
    if ((flags & (kVertexFrames | kSkinned | kTransformOnly | kColorTrack)) != 0) {
        float unused = 0.0f;
        if (!reader.U32(out.frameCount) || !reader.U32(out.firstKeyFrame) || !reader.F32(unused))
            return fail("the animation header is cut short");
        // Later steps rely on at least one frame, such as taking the first frame box as the
        // model's bounds.
        if (out.frameCount == 0) return fail("the frame count is 0");
    }

    // Borrowed pointers for filling the tracks further down; out.tracks owns them. They stay valid
    // when the vector grows, because only the owning pointers move. At most one of the three is
    // set, the skin taking precedence, then vertex frames.
    SkinTrack* skin = nullptr;
    VertexFrameTrack* frames = nullptr;
    TransformTrack* transform = nullptr;
    if ((flags & kSkinned) != 0) {
        auto track = std::make_unique<SkinTrack>();
        skin = track.get();
        out.tracks.push_back(std::move(track));
    } else if ((flags & kVertexFrames) != 0) {
        auto track = std::make_unique<VertexFrameTrack>();
        frames = track.get();
        out.tracks.push_back(std::move(track));
    } else if ((flags & kTransformOnly) != 0) {
        auto track = std::make_unique<TransformTrack>();
        transform = track.get();
        out.tracks.push_back(std::move(track));
    }
    // The colour track comes in addition to the one above, and nothing is read for it.
    if ((flags & kColorTrack) != 0) out.tracks.push_back(std::make_unique<ColorTrack>());

    // The skin's nodes and keys stand before the geometry counts in the file, while its vertex
    // records come after the indices.
    if ((flags & kSkinned) != 0) {
        const ModelReadResult skinRead = ReadSkin(reader, out.frameCount, *skin, fail);
        if (skinRead != ModelReadResult::Ok) return skinRead;
    }

    if ((flags & kTransformOnly) == 0) {
        uint32_t indexCount = 0;
        if (!reader.U32(indexCount) || !reader.U32(out.vertexCount))
            return fail("the geometry counts are missing");
        if (!reader.Fits(indexCount, 2)) return fail("the index count does not fit in the file");
        out.indices.resize(indexCount);
        for (uint16_t& index : out.indices)
            if (!reader.U16(index)) return fail("the indices are cut short");
        // The vertex records bound the count by the file; without records the
        // vertices cannot be more than 16-bit indices reach.
        const bool hasRecords = (flags & (kStatic | kVertexFrames | kSkinned)) != 0;
        // 10 bytes is the smallest record, a skinned vertex with two floats and an influence count
        // of 0. Larger records get their own check below.
        if (hasRecords ? !reader.Fits(out.vertexCount, 10) : out.vertexCount > 0x10000)
            return fail("the vertex count does not fit in the file");
        // Waits until the vertex count has been checked; afterwards every index is within
        // out.vertices.
        for (const uint16_t index : out.indices)
            if (index >= out.vertexCount) return fail("an index names a vertex that does not exist");
        out.vertices.resize(out.vertexCount);
    }

    if ((flags & kStatic) != 0) {
        if (!reader.Fits(out.vertexCount, 32)) return fail("the vertices do not fit in the file");
        for (platform::gpu::Vertex& vertex : out.vertices) {
            if (!reader.F32(vertex.u) || !reader.F32(vertex.v) || !reader.F32(vertex.nx) ||
                !reader.F32(vertex.ny) || !reader.F32(vertex.nz) || !reader.F32(vertex.x) ||
                !reader.F32(vertex.y) || !reader.F32(vertex.z))
                return fail("the vertices are cut short");
        }
    } else if ((flags & kVertexFrames) != 0) {
        // Each frame holds all vertices at 32 bytes apiece; the product is taken in 64 bits so
        // that it cannot wrap.
        if (!reader.Fits(uint64_t{out.vertexCount} * out.frameCount, 32))
            return fail("the vertex frames do not fit in the file");
        // With the skin flag as well the skin track wins and the frames are
        // passed over.
        VertexFrameTrack unused;
        VertexFrameTrack& target = frames != nullptr ? *frames : unused;
        target.vertexCount = out.vertexCount;
        target.frames.resize(size_t{out.vertexCount} * out.frameCount);
        for (FrameVertex& vertex : target.frames)
            if (!ReadFrameVertex(reader, vertex)) return fail("the vertex frames are cut short");
    } else if ((flags & kSkinned) != 0) {
        const ModelReadResult skinned = ReadSkinnedVertices(reader, out, *skin, fail);
        if (skinned != ModelReadResult::Ok) return skinned;
    } else if ((flags & kTransformOnly) != 0) {
        if (!reader.Fits(out.frameCount, 40)) return fail("the transform keys do not fit in the file");
        // Transform keys run scale, rotation, translation, while skin keys start with the position
        // and end with the scale. Both take 40 bytes.
        transform->keys.resize(out.frameCount);
        for (TransformKey& key : transform->keys)
            if (!reader.Vec(key.scale) || !reader.Quat(key.rotation) || !reader.Vec(key.translation))
                return fail("the transform keys are cut short");
    }

    if ((flags & kTransformOnly) == 0) {
        if ((flags & kVertexFrames) != 0) {
            // A box is two corners of three floats, 24 bytes.
            if (!reader.Fits(out.frameCount, 24)) return fail("the frame boxes do not fit in the file");
            std::vector<BoundingVolume> boxes(out.frameCount);
            for (BoundingVolume& box : boxes)
                if (!ReadBox(reader, box)) return fail("the frame boxes are cut short");
            // Copied before the boxes are moved into the track. When the skin track won, the boxes
            // are still read and only this first one is kept.
            out.bounds = boxes.front();
            if (frames != nullptr) frames->frameBounds = std::move(boxes);
        } else if (!ReadBox(reader, out.bounds)) {
            return fail("the bounds are missing");
        }
    }
    return ModelReadResult::Ok;
}
