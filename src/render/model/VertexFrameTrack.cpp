/*
 * Animates a model by blending whole stored frames of vertices. Evaluate blends the bounds of the
 * two current keys and hands them to the target, while Apply blends the vertices themselves with
 * the same keys and blend factor.
 */
#include "render/model/VertexFrameTrack.h"

void VertexFrameTrack::Evaluate() {
    if (m_key0 < frameBounds.size() && m_key1 < frameBounds.size()) {
        const BoundingVolume& a = frameBounds[m_key0];
        const BoundingVolume& b = frameBounds[m_key1];
        const Vector3 centre = Lerp(a.GetCenter(), b.GetCenter(), m_blend);
        const Vector3 half = Lerp(a.GetHalfSize(), b.GetHalfSize(), m_blend);
        Vector3 low;
        Vector3 high;
        // Centres 0 and 4 with half sizes 1 and 3, blended at 0.5, give centre 2 and half size 2,
        // so limits 0 to 4.
        centre.Sub(half, low);
        centre.Add(half, high);
        bounds.SetLimits(low, high);
    }
    if (m_target != nullptr) m_target->SetTransform(&bounds);
}

void VertexFrameTrack::BlendVertices(platform::gpu::Vertex* vertices, uint32_t count) const {
    const size_t a = size_t{m_key0} * vertexCount;
    const size_t b = size_t{m_key1} * vertexCount;
    // With 100 vertices per frame, key 2 needs 300 entries; if either frame is incomplete, no
    // vertex is written.
    if (a + vertexCount > frames.size() || b + vertexCount > frames.size()) return;
    const uint32_t limit = count < vertexCount ? count : vertexCount;
    for (uint32_t v = 0; v < limit; ++v) {
        const FrameVertex& from = frames[a + v];
        const FrameVertex& to = frames[b + v];
        const Vector3 position = Lerp(from.position, to.position, m_blend);
        const Vector3 normal = Lerp(from.normal, to.normal, m_blend);
        platform::gpu::Vertex& out = vertices[v];
        SetPositionNormal(out, position, normal);
        out.u = Lerp(from.u, to.u, m_blend);
        out.v = Lerp(from.v, to.v, m_blend);
    }
}

void VertexFrameTrack::Apply() {
    WriteTargetVertices(
        [this](platform::gpu::Vertex* vertices, uint32_t count) { BlendVertices(vertices, count); });
}

std::unique_ptr<AnimTrack> VertexFrameTrack::Clone(AnimTarget* target) const {
    return CloneFor(*this, target);
}
