/*
 * Keeps a local box and the world box around its transformed corners, and answers overlap, segment
 * and distance queries from the world values. SetLimits and SetMatrix both end in UpdateDerived,
 * which refreshes the centre, sizes and radius that the queries read. SetLimits also resets the
 * matrix, so a placed object needs SetMatrix after it.
 */
#include "core/BoundingVolume.h"
#include <algorithm>
#include <cmath>

void BoundingBox::Reset() {
    min = {kLargest, kLargest, kLargest};
    max = {-kLargest, -kLargest, -kLargest};
}

void BoundingBox::Extend(const Vector3& point) {
    min = {std::min(min.x, point.x), std::min(min.y, point.y), std::min(min.z, point.z)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y), std::max(max.z, point.z)};
}

bool BoundingBox::IsEmpty() const {
    // The comparison is strict, so a box holding a single point, with min equal to max, is not
    // empty.
    return min.x > max.x || min.y > max.y || min.z > max.z;
}

BoundingVolume::BoundingVolume(const Vector3& localMin, const Vector3& localMax) {
    SetLimits(localMin, localMax);
}

void BoundingVolume::SetLimits(const Vector3& localMin, const Vector3& localMax) {
    min = localMin;
    max = localMax;
    m_worldMatrix = Matrix4::Identity;
    m_secondMatrix = Matrix4::Identity;
    m_worldMin = min;
    m_worldMax = max;
    UpdateDerived();
}

void BoundingVolume::SetMatrix(const Matrix4& matrix) {
    m_worldMatrix = matrix;
    if (IsEmpty()) {
        // The corners of the empty box lie at the float limits; transformed, they
        // would span all of space and every pick segment would hit it.
        m_worldMin = min;
        m_worldMax = max;
        UpdateDerived();
        return;
    }
    BoundingBox world;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner choose min or max on each axis: corner 5 is max x, min y, max
        // z. Under a rotation any of the eight may become an extreme, so transforming min and max
        // alone would not do.
        const Vector3 local{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y,
                            (corner & 4) ? max.z : min.z};
        Vector3 transformed;
        world.Extend(m_worldMatrix.TransformVector(local, transformed));
    }
    m_worldMin = world.min;
    m_worldMax = world.max;
    UpdateDerived();
}

void BoundingVolume::UpdateDerived() {
    Vector3 extent;
    m_worldMax.Sub(m_worldMin, extent);
    // The half size must be ready before the centre, which is world min plus half size: from 2 to
    // 6 gives 2, then 4. For an empty box the subtraction overflows to minus infinity, and
    // IntersectsSegment then rejects it on its first test.
    extent.Scale(0.5f, m_halfSize);
    m_size = {std::fabs(extent.x), std::fabs(extent.y), std::fabs(extent.z)};
    m_worldMin.Add(m_halfSize, m_center);
    m_radius = m_halfSize.Length();
}

bool BoundingVolume::IntersectsSegment(const PickSegment& segment) const {
    // Separating axes: the box's three axes, then the cross products of the
    // segment's direction with them.
    Vector3 halfDelta, midpoint;
    segment.origin.Add(segment.delta.Scale(0.5f, halfDelta), midpoint);
    Vector3 w = segment.delta;
    w.Normalize();
    const float h = 0.5f * segment.delta.Length();
    Vector3 t;
    m_center.Sub(midpoint, t);
    const Vector3& e = m_halfSize;
    const float wx = std::fabs(w.x), wy = std::fabs(w.y), wz = std::fabs(w.z);

    // On a box axis the reach is the box's half size plus the segment's half length along it. With
    // e.x 1, h 2 and wx 1, a distance of 3 still touches and 3.1 misses.
    if (std::fabs(t.x) > e.x + h * wx) return false;
    if (std::fabs(t.y) > e.y + h * wy) return false;
    if (std::fabs(t.z) > e.z + h * wz) return false;
    // The segment has no extent along an axis perpendicular to it, so only the box adds to the
    // reach in these three tests.
    if (std::fabs(w.z * t.y - w.y * t.z) > e.y * wz + e.z * wy) return false;
    if (std::fabs(w.x * t.z - w.z * t.x) > e.x * wz + e.z * wx) return false;
    if (std::fabs(w.y * t.x - w.x * t.y) > e.x * wy + e.y * wx) return false;
    return true;
}

bool BoxesOverlap(const BoundingVolume& a, const BoundingVolume& b) {
    const Vector3 &aMin = a.GetWorldMin(), &aMax = a.GetWorldMax();
    const Vector3 &bMin = b.GetWorldMin(), &bMax = b.GetWorldMax();
    return bMax.x >= aMin.x && bMin.x <= aMax.x && bMax.y >= aMin.y && bMin.y <= aMax.y && bMax.z >= aMin.z &&
           bMin.z <= aMax.z;
}

float DistanceOutsideSphere(const BoundingVolume& volume, const Vector3& point) {
    Vector3 offset;
    point.Sub(volume.GetCenter(), offset);
    // A size of (2, 4, 4) has length 6 and so radius 3; a point 5 from the centre gives 2. Points
    // outside the box but within the sphere give 0.
    const float distance = offset.Length() - 0.5f * volume.GetSize().Length();
    return distance > 0.0f ? distance : 0.0f;
}
