#pragma once
#include "core/Matrix4.h"
#include "core/PickSegment.h"
#include "core/Vector3.h"
#include <limits>

// An axis-aligned box. The empty box has min at the largest float and max at
// its negative, so that the first Extend sets both to the point.
struct BoundingBox {
    static constexpr float kLargest = std::numeric_limits<float>::max();

    Vector3 min{kLargest, kLargest, kLargest};
    Vector3 max{-kLargest, -kLargest, -kLargest};

    // Makes the box empty.
    void Reset();
    // Grows the box to hold the point.
    void Extend(const Vector3& point);
    // True while some min component lies above its max component.
    [[nodiscard]] bool IsEmpty() const;
};

// A box in its object's own space (the inherited min and max) with the
// axis-aligned world box of its eight transformed corners and the values
// derived from that. Extending or resetting the local box leaves the world box
// as it was until the next SetLimits or SetMatrix.
class BoundingVolume : public BoundingBox {
public:
    // The empty local box; nothing else is computed.
    BoundingVolume() = default;
    // SetLimits(localMin, localMax).
    BoundingVolume(const Vector3& localMin, const Vector3& localMax);

    // Sets the local box; the world box is the same box under the identity.
    void SetLimits(const Vector3& localMin, const Vector3& localMax);
    // Copies the world matrix and recomputes the world box through it.
    void SetMatrix(const Matrix4& matrix);
    void Copy(const BoundingVolume& other) { *this = other; }

    // True when the segment meets the world box; touching counts.
    [[nodiscard]] bool IntersectsSegment(const PickSegment& segment) const;

    [[nodiscard]] const Matrix4& GetWorldMatrix() const { return m_worldMatrix; }
    // Where the object's origin lies: the world matrix's translation.
    [[nodiscard]] Vector3 GetWorldPosition() const {
        return {m_worldMatrix.m[12], m_worldMatrix.m[13], m_worldMatrix.m[14]};
    }
    // Reset to the identity with the world matrix by SetLimits; nothing here
    // changes it otherwise.
    [[nodiscard]] const Matrix4& GetSecondMatrix() const { return m_secondMatrix; }
    [[nodiscard]] const Vector3& GetWorldMin() const { return m_worldMin; }
    [[nodiscard]] const Vector3& GetWorldMax() const { return m_worldMax; }
    [[nodiscard]] const Vector3& GetCenter() const { return m_center; }     // world min + half size
    [[nodiscard]] const Vector3& GetHalfSize() const { return m_halfSize; } // (world max - world min) / 2
    [[nodiscard]] const Vector3& GetSize() const { return m_size; }         // |world max - world min|
    [[nodiscard]] float GetRadius() const { return m_radius; }              // length of the half size

private:
    void UpdateDerived();

    Matrix4 m_worldMatrix;
    Matrix4 m_secondMatrix;
    Vector3 m_worldMin;
    Vector3 m_worldMax;
    Vector3 m_center;
    Vector3 m_halfSize;
    Vector3 m_size;
    float m_radius = 0.0f;
};

// True when the world boxes overlap on all three axes; touching counts.
[[nodiscard]] bool BoxesOverlap(const BoundingVolume& a, const BoundingVolume& b);

// The distance from the point to the surface of the sphere around the world
// box (its centre, half its diagonal as radius); 0 inside the sphere.
[[nodiscard]] float DistanceOutsideSphere(const BoundingVolume& volume, const Vector3& point);
