/*
 * Builds, combines and inverts 4 x 4 matrices stored row by row and applied to row vectors, with
 * the translation in elements 12 to 14. The builders and rotations set only the elements that
 * differ from the identity, so they rely on a new Matrix4 being one. Each rotation is formed
 * separately and appended through MultiplyBy and Multiply, so it takes effect after the
 * transformations already held.
 */
#include "core/Matrix4.h"
#include "core/MathUtils.h"
#include <cmath>

Matrix4 Matrix4::Translation(float x, float y, float z) {
    Matrix4 result;
    result.m[12] = x;
    result.m[13] = y;
    result.m[14] = z;
    return result;
}

Matrix4 Matrix4::TranslationFromVector(const Vector3& v) {
    return Translation(v.x, v.y, v.z);
}

Matrix4 Matrix4::BuildScaleTranslate(const Vector3& translation, const Vector3& scale) {
    // Scaling the identity's rows puts the factors on the diagonal, so a point is scaled first and
    // moved afterwards: x = 2 with scale 3 and translation 5 gives 11.
    Matrix4 result;
    const float factors[3] = {scale.x, scale.y, scale.z};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            result.m[4 * row + column] *= factors[row];
    }
    result.m[12] = translation.x;
    result.m[13] = translation.y;
    result.m[14] = translation.z;
    result.m[15] = 1.0f;
    return result;
}

// Replaces the length of each axis row instead of multiplying it: a row (0, 2, 0) with factor 3
// becomes (0, 3, 0), not (0, 6, 0). The translation and the fourth column stay as they are.
void Matrix4::SetAxisScale(const Vector3& scale) {
    const float factors[3] = {scale.x, scale.y, scale.z};
    for (int row = 0; row < 3; ++row) {
        float* r = &m[4 * row];
        Vector3 axis{r[0], r[1], r[2]};
        axis.Normalize();
        axis.Scale(factors[row], axis);
        r[0] = axis.x;
        r[1] = axis.y;
        r[2] = axis.z;
    }
}

// Moves in the outer space, after any rotation or scale already held, so delta is not turned or
// scaled by them.
void Matrix4::Translate(const Vector3& delta) {
    m[12] += delta.x;
    m[13] += delta.y;
    m[14] += delta.z;
}

Vector3& Matrix4::TransformVector(const Vector3& point, Vector3& out) const {
    // The coordinates are copied first so that out may be the same vector as point. The fourth
    // column is not used and there is no division by w, so a projection's perspective is not
    // applied.
    const float x = point.x, y = point.y, z = point.z;
    out.x = x * m[0] + y * m[4] + z * m[8] + m[12];
    out.y = x * m[1] + y * m[5] + z * m[9] + m[13];
    out.z = x * m[2] + y * m[6] + z * m[10] + m[14];
    return out;
}

Matrix4& Matrix4::Multiply(const Matrix4& other, Matrix4& out) const {
    // The product is collected separately because out may be either operand; MultiplyBy passes
    // this matrix as both source and target.
    Matrix4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += m[4 * row + k] * other.m[4 * k + column];
            product.m[4 * row + column] = sum;
        }
    }
    out = product;
    return out;
}

void Matrix4::MultiplyBy(const Matrix4& other) {
    Multiply(other, *this);
}

void Matrix4::Invert() {
    // The adjugate (transposed cofactors), expanded by 2 x 2 minors.
    const float* a = m;
    // Every cofactor needs the original elements, and a points into m itself, so the results must
    // not be written back until all sixteen are formed.
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];

    // The first row times the first column of the adjugate gives the determinant, so four finished
    // cofactors are reused.
    const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    // A matrix that counts as singular stays unchanged, and the caller is not told. The bound is
    // absolute: a uniform scale of 0.02 has a determinant of 0.000008 and falls below it.
    if (std::fabs(determinant) < kMathEpsilon) return;
    const float scale = 1.0f / determinant;
    for (int i = 0; i < 16; ++i)
        m[i] = inv[i] * scale;
}

void Matrix4::Transpose() {
    for (int row = 0; row < 4; ++row) {
        // Starting right of the diagonal swaps each pair once; a full pass would swap every pair
        // back.
        for (int column = row + 1; column < 4; ++column) {
            const float swapped = m[4 * row + column];
            m[4 * row + column] = m[4 * column + row];
            m[4 * column + row] = swapped;
        }
    }
}

// A positive angle turns the y axis towards z. As the rotation is appended, it also swings an
// existing translation around the origin.
void Matrix4::RotateX(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix4 rotation;
    rotation.m[5] = c;
    rotation.m[6] = s;
    rotation.m[9] = -s;
    rotation.m[10] = c;
    MultiplyBy(rotation);
}

// A positive angle turns the x axis towards y.
void Matrix4::RotateZ(float angle) {
    const float c = std::cos(angle), s = std::sin(angle);
    Matrix4 rotation;
    rotation.m[0] = c;
    rotation.m[1] = s;
    rotation.m[4] = -s;
    rotation.m[5] = c;
    MultiplyBy(rotation);
}

// The axis may have any nonzero length, since a normalized copy is used. The signs of the sine
// terms are opposite to those in RotateX and RotateZ: for the axis (0, 0, 1) element 1 is -s, so
// the result equals RotateZ with the negated angle.
void Matrix4::RotateAxis(const Vector3& axis, float angle) {
    Vector3 u = axis;
    u.Normalize();
    const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
    const float x = u.x, y = u.y, z = u.z;
    Matrix4 rotation;
    rotation.m[0] = t * x * x + c;
    rotation.m[1] = t * x * y - z * s;
    rotation.m[2] = t * x * z + y * s;
    rotation.m[4] = t * x * y + z * s;
    rotation.m[5] = t * y * y + c;
    rotation.m[6] = t * y * z - x * s;
    rotation.m[8] = t * x * z - y * s;
    rotation.m[9] = t * y * z + x * s;
    rotation.m[10] = t * z * z + c;
    MultiplyBy(rotation);
}

void Matrix4::RotateAxisAngle(float x, float y, float z, float angle) {
    RotateAxis(Vector3{x, y, z}, angle);
}
