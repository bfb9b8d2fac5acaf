#pragma once
#include "core/Matrix4.h"
#include <array>

// The plane a x + b y + c z + d = 0, kept normalized: (a, b, c) is of unit
// length unless it was too short to scale.
class Plane {
public:
    Plane() = default;
    Plane(const Plane&) = default;
    Plane& operator=(const Plane&) = default;
    virtual ~Plane();

    // Stores the four values divided by the length of (a, b, c); a normal
    // shorter than 0.00001 is stored as given.
    void Set(float a, float b, float c, float d);

    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 0.0f;
};

// The six planes bounding what a camera sees, each facing inwards.
class Frustum {
public:
    Frustum() = default;
    Frustum(const Frustum&) = default;
    Frustum& operator=(const Frustum&) = default;
    virtual ~Frustum();

    // Builds the planes from C = b x a: from the columns c0..c3 of C, in this
    // order, c3 - c0, c0 + c3, c1 + c3, c3 - c1, c3 - c2, c2 + c3.
    void FromMatrix(const Matrix4& a, const Matrix4& b);

    std::array<Plane, 6> planes;
};
