#include "core/Plane.h"
#include <gtest/gtest.h>

namespace {

void ExpectPlaneNear(const Plane& p, float a, float b, float c, float d) {
    EXPECT_NEAR(p.a, a, 1e-6f);
    EXPECT_NEAR(p.b, b, 1e-6f);
    EXPECT_NEAR(p.c, c, 1e-6f);
    EXPECT_NEAR(p.d, d, 1e-6f);
}

} // namespace

TEST(Plane, SetNormalizesAllFourValuesByTheNormal) {
    Plane p;
    p.Set(0.0f, 3.0f, 4.0f, 10.0f);
    ExpectPlaneNear(p, 0.0f, 0.6f, 0.8f, 2.0f);

    p.Set(0.0f, 0.0f, 0.000001f, 5.0f); // too short to scale: kept as given
    ExpectPlaneNear(p, 0.0f, 0.0f, 0.000001f, 5.0f);
}

TEST(Frustum, PlanesComeFromTheColumnsOfBTimesA) {
    // A halves x; B moves by 1 in x. Seen through B x A a point is moved first,
    // so the clip range -1 <= (x + 1) / 2 <= 1 holds for -3 <= x <= 1.
    const Matrix4 a = Matrix4::BuildScaleTranslate({0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 1.0f});
    const Matrix4 b = Matrix4::Translation(1.0f, 0.0f, 0.0f);
    Frustum frustum;
    frustum.FromMatrix(a, b);

    const struct {
        const char* why;
        float a, b, c, d;
    } expected[] = {
        {"right: x <= 1", -1.0f, 0.0f, 0.0f, 1.0f},  {"left: x >= -3", 1.0f, 0.0f, 0.0f, 3.0f},
        {"bottom: y >= -1", 0.0f, 1.0f, 0.0f, 1.0f}, {"top: y <= 1", 0.0f, -1.0f, 0.0f, 1.0f},
        {"z <= 1", 0.0f, 0.0f, -1.0f, 1.0f},         {"z >= -1", 0.0f, 0.0f, 1.0f, 1.0f},
    };
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(expected[i].why);
        ExpectPlaneNear(frustum.planes[i], expected[i].a, expected[i].b, expected[i].c, expected[i].d);
    }
}
