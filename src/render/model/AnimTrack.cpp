/*
 * Blends floats, vectors, colours and rotations between two keys, and writes blended positions and
 * normals into vertices. The vector and colour forms go through the float Lerp.
 */
#include "render/model/AnimTrack.h"
#include <cmath>

float Lerp(float a, float b, float t) {
    return a * (1.0f - t) + b * t;
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

void SetPositionNormal(platform::gpu::Vertex& out, const Vector3& position, const Vector3& normal) {
    out.x = position.x;
    out.y = position.y;
    out.z = position.z;
    out.nx = normal.x;
    out.ny = normal.y;
    out.nz = normal.z;
}

Quaternion Slerp(const Quaternion& a, Quaternion b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so flipping b only changes the path
    // taken.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    float w0 = 1.0f - t;
    float w1 = t;
    // Close to d = 1 the sine nears 0 and the division would blow up, so the linear weights stay.
    // Rounding that lifts d above 1 is kept out of acos too.
    if (1.0f - d > 0.000001f) {
        const float theta = std::acos(d);
        const float sine = std::sin(theta);
        w0 = std::sin((1.0f - t) * theta) / sine;
        w1 = std::sin(t * theta) / sine;
    }
    return {a.x * w0 + b.x * w1, a.y * w0 + b.y * w1, a.z * w0 + b.z * w1, a.w * w0 + b.w * w1};
}
