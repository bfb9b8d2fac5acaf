#pragma once
#include "core/BoundingVolume.h"
#include "core/Matrix4.h"
#include "render/model/AnimTrack.h"
#include <array>
#include <string>
#include <vector>

// One bone of a skinned model.
struct SkinNode {
    uint8_t boundsFlag = 0; // 0: the node counts in the model's animated bounds
    std::string name;
    BoundingVolume bounds; // its box from the file, moved by the world matrix
    uint16_t value0 = 0;   // kept from the file, not used
    uint16_t value1 = 0;
    Quaternion rotation;
    Vector3 position;
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Matrix4 rotationMatrix;
    Matrix4 world;
};

class SkinNodeArray {
public:
    // Recomputes the rotation and world matrices and the world boxes of all nodes.
    void UpdateMatrices();

    std::vector<SkinNode> nodes;
};

// One key of one node: 10 floats in the file.
struct SkinNodeKey {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

struct SkinInfluence {
    uint16_t node = 0;
    float weight = 0.0f;
    Vector3 normal;   // in the node's space
    Vector3 position; // in the node's space
};

// The influences of one vertex; at most four.
struct SkinRecord {
    static constexpr uint16_t kMaxInfluences = 4;
    uint16_t count = 0;
    std::array<SkinInfluence, kMaxInfluences> influences{};
};

// Nodes moved by keys deform the vertices through weighted influences.
class SkinTrack final : public AnimTrack {
public:
    SkinTrack() = default;

    void Evaluate() override;
    // Skins every vertex of the target from its record.
    void Apply() override;
    // Each instance skins its own vertices: with one shared buffer every
    // instance would show the pose of the one updated last.
    [[nodiscard]] bool NeedsOwnVertices() const override { return true; }
    [[nodiscard]] bool NeedsOwnIndices() const override { return false; }
    [[nodiscard]] std::unique_ptr<AnimTrack> Clone(AnimTarget* target) const override;

    // The positions and normals of count vertices from their records; the
    // texture coordinates and colours stay.
    void SkinVertices(platform::gpu::Vertex* vertices, uint32_t count) const;

    SkinNodeArray nodes;
    std::vector<SkinNodeKey> keys; // frame after frame: key of node n in frame f is f x N + n
    std::vector<SkinRecord> records;
    BoundingVolume bounds; // the current animated bounds
};
