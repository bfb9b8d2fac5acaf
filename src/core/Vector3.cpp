/*
 * Component-wise arithmetic, lifting from the plane, length and normalizing for Vector3.
 */
#include "core/Vector3.h"
#include "core/MathUtils.h"
#include <cmath>

Vector3& Vector3::Add(const Vector3& other, Vector3& out) const {
    // The braces build a whole new vector before the assignment, so out may be this or other.
    out = {x + other.x, y + other.y, z + other.z};
    return out;
}

Vector3& Vector3::Sub(const Vector3& other, Vector3& out) const {
    out = {x - other.x, y - other.y, z - other.z};
    return out;
}

Vector3& Vector3::Scale(float s, Vector3& out) const {
    out = {x * s, y * s, z * s};
    return out;
}

void Vector3::FromVector2(const Vector2& v) {
    x = v.x;
    y = v.y;
    z = 0.0f;
}

float Vector3::Length() const {
    return std::sqrt(x * x + y * y + z * z);
}

void Vector3::Normalize() {
    const float length = Length();
    // Returning here keeps the division away from zero; (3, 0, 4) has length 5 and becomes (0.6,
    // 0, 0.8).
    if (length < kMathEpsilon) return;
    const float inverse = 1.0f / length;
    x *= inverse;
    y *= inverse;
    z *= inverse;
}
