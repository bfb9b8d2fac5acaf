/*
 * Poses a skinned model and deforms its vertices with the result. Evaluate blends two key frames
 * into each node's position, rotation and scale, rebuilds the node matrices and boxes, and merges
 * the boxes into the animated bounds. Apply then skins the target's vertices from those matrices,
 * so it shows the pose left by the last Evaluate.
 */
#include "render/model/SkinTrack.h"
#include <algorithm>

namespace {

// Dividing by the squared length makes normalising unnecessary: (0, 0, 1, 1) has s = 1, so r[0] =
// 0, r[1] = -1 and r[4] = 1, which turns the row vector +x to -y.
Matrix4 RotationMatrix(const Quaternion& q) {
    const float lengthSquared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // A zero quaternion (a damaged key) gives the identity instead of NaNs.
    const float s = lengthSquared > 0.0f ? 2.0f / lengthSquared : 0.0f;
    Matrix4 r;
    r[0] = 1.0f - s * (q.y * q.y + q.z * q.z);
    r[1] = s * (q.x * q.y - q.w * q.z);
    r[2] = s * (q.x * q.z + q.w * q.y);
    r[4] = s * (q.x * q.y + q.w * q.z);
    r[5] = 1.0f - s * (q.x * q.x + q.z * q.z);
    r[6] = s * (q.y * q.z - q.w * q.x);
    r[8] = s * (q.x * q.z - q.w * q.y);
    r[9] = s * (q.y * q.z + q.w * q.x);
    r[10] = 1.0f - s * (q.x * q.x + q.y * q.y);
    return r;
}

// Direction through the upper 3 x 3 only.
Vector3 RotateDirection(const Matrix4& m, const Vector3& v) {
    return {v.x * m[0] + v.y * m[4] + v.z * m[8], v.x * m[1] + v.y * m[5] + v.z * m[9],
            v.x * m[2] + v.y * m[6] + v.z * m[10]};
}

} // namespace

void SkinNodeArray::UpdateMatrices() {
    for (SkinNode& node : nodes) {
        node.rotationMatrix = RotationMatrix(node.rotation);
        const Matrix4 translation = Matrix4::TranslationFromVector(node.position);
        translation.Multiply(node.rotationMatrix, node.world);
        // The rows take the scale in reverse order: row 0 the third component.
        const float rowScale[3] = {node.scale.z, node.scale.y, node.scale.x};
        // Row 3 stays unscaled; rotationMatrix also stays free of scale, because the normals are
        // turned by it.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                node.world[row * 4 + column] *= rowScale[row];
        node.bounds.SetMatrix(node.world);
    }
}

void SkinTrack::Evaluate() {
    const size_t count = nodes.nodes.size();
    const size_t a = size_t{m_key0} * count;
    const size_t b = size_t{m_key1} * count;
    // With 30 nodes, key 2 reads entries 60 to 89, so at least 90 are needed. When either frame
    // falls outside, the nodes keep their last pose and the matrices are still rebuilt from it.
    if (count != 0 && a + count <= keys.size() && b + count <= keys.size()) {
        for (size_t n = 0; n < count; ++n) {
            SkinNode& node = nodes.nodes[n];
            const SkinNodeKey& from = keys[a + n];
            const SkinNodeKey& to = keys[b + n];
            node.position = Lerp(from.position, to.position, m_blend);
            node.rotation = Slerp(from.rotation, to.rotation, m_blend);
            node.scale = Lerp(from.scale, to.scale, m_blend);
        }
    }
    nodes.UpdateMatrices();
    // The limits start inverted so that the first counted box replaces both, given coordinates
    // within 100000 of the origin.
    Vector3 low{100000.0f, 100000.0f, 100000.0f};
    Vector3 high{-100000.0f, -100000.0f, -100000.0f};
    for (const SkinNode& node : nodes.nodes) {
        if (node.boundsFlag != 0) continue;
        const Vector3& min = node.bounds.GetWorldMin();
        const Vector3& max = node.bounds.GetWorldMax();
        low = {std::min(low.x, min.x), std::min(low.y, min.y), std::min(low.z, min.z)};
        high = {std::max(high.x, max.x), std::max(high.y, max.y), std::max(high.z, max.z)};
    }
    bounds.SetLimits(low, high);
    if (m_target != nullptr) m_target->SetTransform(&bounds);
}

void SkinTrack::SkinVertices(platform::gpu::Vertex* vertices, uint32_t count) const {
    // Vertices beyond the last record are left as they are.
    const size_t limit = std::min(size_t{count}, records.size());
    for (size_t v = 0; v < limit; ++v) {
        const SkinRecord& record = records[v];
        Vector3 position;
        Vector3 normal;
        for (uint16_t i = 0; i < record.count && i < SkinRecord::kMaxInfluences; ++i) {
            const SkinInfluence& influence = record.influences[i];
            if (influence.node >= nodes.nodes.size()) continue; // refused by the reader
            const SkinNode& node = nodes.nodes[influence.node];
            Vector3 moved;
            node.world.TransformVector(influence.position, moved);
            const Vector3 turned = RotateDirection(node.rotationMatrix, influence.normal);
            // Weights are used as stored, without normalising: moved.x of 4 and 8 with weights
            // 0.75 and 0.25 add up to 3 + 2 = 5.
            position = {position.x + moved.x * influence.weight, position.y + moved.y * influence.weight,
                        position.z + moved.z * influence.weight};
            normal = {normal.x + turned.x * influence.weight, normal.y + turned.y * influence.weight,
                      normal.z + turned.z * influence.weight};
        }
        SetPositionNormal(vertices[v], position, normal);
    }
}

void SkinTrack::Apply() {
    WriteTargetVertices(
        [this](platform::gpu::Vertex* vertices, uint32_t count) { SkinVertices(vertices, count); });
}

std::unique_ptr<AnimTrack> SkinTrack::Clone(AnimTarget* target) const {
    return CloneFor(*this, target);
}
