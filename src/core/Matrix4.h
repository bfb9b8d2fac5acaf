#pragma once
#include "core/Vector3.h"

// A 4 x 4 matrix of floats, row-major: element (row r, column c) is m[4r + c].
// Points are row vectors multiplied on the left (p' = p x M), so the
// translation lies in the fourth row (m[12], m[13], m[14]) and A x B applies A
// first. The rotations multiply on the right (M = M x R): the new rotation is
// applied after the transform already held.
class Matrix4 {
public:
    // The identity, a copy of Identity.
    constexpr Matrix4();
    constexpr Matrix4(float m00, float m01, float m02, float m03, float m10, float m11, float m12, float m13,
                      float m20, float m21, float m22, float m23, float m30, float m31, float m32, float m33)
        : m{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33} {}

    static const Matrix4 Identity;

    // The identity with the translation row set.
    [[nodiscard]] static Matrix4 Translation(float x, float y, float z);
    [[nodiscard]] static Matrix4 TranslationFromVector(const Vector3& v);
    // The identity with its first three rows scaled by scale.x, .y and .z and
    // the translation row set.
    [[nodiscard]] static Matrix4 BuildScaleTranslate(const Vector3& translation, const Vector3& scale);

    [[nodiscard]] float& operator[](int index) { return m[index]; }
    [[nodiscard]] const float& operator[](int index) const { return m[index]; }

    // Rescales the first three rows to unit length times scale's components;
    // the translation row is kept.
    void SetAxisScale(const Vector3& scale);
    // Adds delta to the translation row.
    void Translate(const Vector3& delta);

    // out = point x M with w = 1; the fourth column is ignored. out may be point.
    Vector3& TransformVector(const Vector3& point, Vector3& out) const;
    // out = this x other; out may be this or other.
    Matrix4& Multiply(const Matrix4& other, Matrix4& out) const;
    // this = this x other.
    void MultiplyBy(const Matrix4& other);

    // Replaces the matrix with its inverse; a matrix whose determinant is below
    // 0.00001 in size is left as it is.
    void Invert();
    void Transpose();

    // Angles in radians. RotateX and RotateZ turn the other way from RotateAxis
    // about the same axis; callers rely on each keeping its own sense.
    void RotateX(float angle);
    void RotateZ(float angle);
    // The axis need not be of unit length.
    void RotateAxis(const Vector3& axis, float angle);
    // RotateAxis with the axis in the first three values and the angle in the fourth.
    void RotateAxisAngle(float x, float y, float z, float angle);

    float m[16];
};

inline constexpr Matrix4 Matrix4::Identity{1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f,
                                           0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

constexpr Matrix4::Matrix4() : Matrix4(Identity) {}
