#pragma once
#include "core/BoundingVolume.h"
#include "render/model/AnimTrack.h"
#include <vector>

// One vertex of one frame.
struct FrameVertex {
    Vector3 position;
    Vector3 normal;
    float u = 0.0f;
    float v = 0.0f;
};

// Whole vertex frames blended; each instance blends into its own vertices.
class VertexFrameTrack final : public AnimTrack {
public:
    VertexFrameTrack() = default;

    void Evaluate() override;
    void Apply() override;
    [[nodiscard]] bool NeedsOwnVertices() const override { return true; }
    [[nodiscard]] bool NeedsOwnIndices() const override { return true; }
    [[nodiscard]] std::unique_ptr<AnimTrack> Clone(AnimTarget* target) const override;

    // Blends frames key0 and key1 into count vertices; the colours stay.
    void BlendVertices(platform::gpu::Vertex* vertices, uint32_t count) const;

    uint32_t vertexCount = 0;
    std::vector<FrameVertex> frames;         // vertex v of frame f is f x vertexCount + v
    std::vector<BoundingVolume> frameBounds; // one per frame
    BoundingVolume bounds;                   // the current bounds
};
