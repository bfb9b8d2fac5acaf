/*
 * Keeps plane equations scaled to a unit normal and derives six frustum planes from two matrices.
 * FromMatrix combines the matrices, and each resulting plane passes through Plane::Set, so
 * distances measured against them share one scale.
 */
#include "core/Plane.h"
#include "core/MathUtils.h"
#include <cmath>

Plane::~Plane() = default;

void Plane::Set(float newA, float newB, float newC, float newD) {
    a = newA;
    b = newB;
    c = newC;
    d = newD;
    const float length = std::sqrt(a * a + b * b + c * c);
    if (length < kMathEpsilon) return;
    a /= length;
    b /= length;
    c /= length;
    d /= length;
}

Frustum::~Frustum() = default;

void Frustum::FromMatrix(const Matrix4& a, const Matrix4& b) {
    Matrix4 combined;
    b.Multiply(a, combined);
    // The transpose turns the columns of the product into consecutive floats, so r0 to r3 can
    // point at whole columns. A point passes planes[0] when its transformed x is at most its w.
    combined.Transpose();
    const float* r0 = &combined.m[0];
    const float* r1 = &combined.m[4];
    const float* r2 = &combined.m[8];
    const float* r3 = &combined.m[12];
    planes[0].Set(r3[0] - r0[0], r3[1] - r0[1], r3[2] - r0[2], r3[3] - r0[3]);
    planes[1].Set(r0[0] + r3[0], r0[1] + r3[1], r0[2] + r3[2], r0[3] + r3[3]);
    planes[2].Set(r1[0] + r3[0], r1[1] + r3[1], r1[2] + r3[2], r1[3] + r3[3]);
    planes[3].Set(r3[0] - r1[0], r3[1] - r1[1], r3[2] - r1[2], r3[3] - r1[3]);
    planes[4].Set(r3[0] - r2[0], r3[1] - r2[1], r3[2] - r2[2], r3[3] - r2[3]);
    planes[5].Set(r2[0] + r3[0], r2[1] + r3[1], r2[2] + r3[2], r2[3] + r3[3]);
}
