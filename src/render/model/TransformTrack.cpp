/*
 * Blends two keys of a model's transform into one matrix for others to read; a key index out of
 * range leaves the previous matrix in place.
 */
#include "render/model/TransformTrack.h"

void TransformTrack::Evaluate() {
    if (m_key0 >= keys.size() || m_key1 >= keys.size()) return;
    const TransformKey& a = keys[m_key0];
    const TransformKey& b = keys[m_key1];
    const Vector3 scale = Lerp(a.scale, b.scale, m_blend);
    const Quaternion rotation = Slerp(a.rotation, b.rotation, m_blend);
    const Vector3 translation = Lerp(a.translation, b.translation, m_blend);
    // Restarting from identity keeps the previous evaluation out of the new matrix.
    m_matrix = Matrix4::Identity;
    m_matrix.SetAxisScale(scale);
    m_matrix.RotateAxisAngle(rotation.x, rotation.y, rotation.z, rotation.w);
    m_matrix.Translate(translation);
}

std::unique_ptr<AnimTrack> TransformTrack::Clone(AnimTarget* target) const {
    return CloneFor(*this, target);
}
