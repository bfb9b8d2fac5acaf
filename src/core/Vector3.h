#pragma once
#include "core/Vector2.h"

// A point or direction in space: three 32-bit float components.
// The arithmetic writes into an out parameter and returns it; out may be this.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vector3& Add(const Vector3& other, Vector3& out) const;
    Vector3& Sub(const Vector3& other, Vector3& out) const;
    Vector3& Scale(float s, Vector3& out) const;
    // (v.x, v.y, 0).
    void FromVector2(const Vector2& v);

    [[nodiscard]] float Length() const;
    // Scales to unit length. A vector shorter than 0.00001 is left as it is, so
    // a zero direction never turns into NaNs.
    void Normalize();
};
