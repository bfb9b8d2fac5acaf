/*
 * Tests an axis-aligned box that holds local limits and a world box derived from them through a
 * matrix. The first cases cover growing, resetting and transforming; the later ones query the
 * result with segments, other boxes and points. Most cases start from the same cube, two units
 * wide around the origin, so expected values can be worked out by hand. Touching counts as a hit
 * in both the segment and the box tests.
 */
#include "core/BoundingVolume.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// An empty box has min at +kLargest and max at -kLargest, so the first point extended replaces
// both.
constexpr float kLargest = 3.4028235e38f;

// A tolerance of 0 demands equal values; it is used where no rounding is expected.
void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

BoundingVolume UnitCube() {
    return BoundingVolume({-1.0f, -1.0f, -1.0f}, {1.0f, 1.0f, 1.0f});
}

} // namespace

TEST(BoundingVolume, StartsEmptyAndExtendGrowsTheLocalBox) {
    BoundingVolume volume;
    EXPECT_EQ(volume.min.x, kLargest);
    EXPECT_EQ(volume.min.z, kLargest);
    EXPECT_EQ(volume.max.y, -kLargest);

    volume.Extend({1.0f, -2.0f, 3.0f});
    ExpectVectorNear(volume.min, {1.0f, -2.0f, 3.0f}, 0.0f);
    ExpectVectorNear(volume.max, {1.0f, -2.0f, 3.0f}, 0.0f);
    // Each axis grows by itself: x lowers only min, y raises only max, and z changes neither.
    volume.Extend({-1.0f, 5.0f, 3.0f});
    ExpectVectorNear(volume.min, {-1.0f, -2.0f, 3.0f}, 0.0f);
    ExpectVectorNear(volume.max, {1.0f, 5.0f, 3.0f}, 0.0f);

    volume.Reset();
    EXPECT_EQ(volume.min.y, kLargest);
    EXPECT_EQ(volume.max.x, -kLargest);
}

TEST(BoundingVolume, LimitsGiveTheWorldBoxUnderTheIdentity) {
    const BoundingVolume volume = UnitCube();
    ExpectVectorNear(volume.GetWorldMin(), {-1.0f, -1.0f, -1.0f}, 0.0f);
    ExpectVectorNear(volume.GetWorldMax(), {1.0f, 1.0f, 1.0f}, 0.0f);
    ExpectVectorNear(volume.GetCenter(), {0.0f, 0.0f, 0.0f}, 0.0f);
    ExpectVectorNear(volume.GetHalfSize(), {1.0f, 1.0f, 1.0f}, 0.0f);
    ExpectVectorNear(volume.GetSize(), {2.0f, 2.0f, 2.0f}, 0.0f);
    // The radius is the length of the half size, here (1, 1, 1), so the sphere passes through the
    // corners.
    EXPECT_FLOAT_EQ(volume.GetRadius(), std::sqrt(3.0f));
}

TEST(BoundingVolume, SetLimitsResetsBothMatrices) {
    BoundingVolume volume = UnitCube();
    volume.SetMatrix(Matrix4::Translation(5.0f, 0.0f, 0.0f));
    // The earlier shift by 5 must be gone: the centre is (1, 2, 3), midway between the new limits,
    // and not (6, 2, 3).
    volume.SetLimits({0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f});
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(volume.GetWorldMatrix()[i], Matrix4::Identity[i]);
        EXPECT_EQ(volume.GetSecondMatrix()[i], Matrix4::Identity[i]);
    }
    ExpectVectorNear(volume.GetCenter(), {1.0f, 2.0f, 3.0f}, 0.0f);
}

TEST(BoundingVolume, SetMatrixFoldsTheEightTransformedCorners) {
    BoundingVolume volume = UnitCube();
    Matrix4 rotation;
    // An eighth of a turn about y brings the cube's vertical edges onto the x and z axes, at
    // distance sqrt(2) from the centre. The world box therefore widens in x and z while y keeps
    // its range. Its half size (sqrt 2, 1, sqrt 2) gives the radius sqrt(2 + 1 + 2).
    rotation.RotateAxis({0.0f, 1.0f, 0.0f}, std::numbers::pi_v<float> / 4.0f);
    rotation.Translate({10.0f, 0.0f, 0.0f});
    volume.SetMatrix(rotation);

    const float r2 = std::sqrt(2.0f);
    ExpectVectorNear(volume.GetWorldMin(), {10.0f - r2, -1.0f, -r2});
    ExpectVectorNear(volume.GetWorldMax(), {10.0f + r2, 1.0f, r2});
    ExpectVectorNear(volume.GetCenter(), {10.0f, 0.0f, 0.0f});
    ExpectVectorNear(volume.GetSize(), {2.0f * r2, 2.0f, 2.0f * r2});
    EXPECT_NEAR(volume.GetRadius(), std::sqrt(5.0f), 1e-5f);
    // The local box is kept as it was.
    ExpectVectorNear(volume.max, {1.0f, 1.0f, 1.0f}, 0.0f);

    // A copy takes the matrix and the world box along; element 12 is the x translation.
    BoundingVolume copy;
    copy.Copy(volume);
    ExpectVectorNear(copy.GetWorldMax(), volume.GetWorldMax(), 0.0f);
    EXPECT_EQ(copy.GetWorldMatrix()[12], 10.0f);
}

// Corners of an empty box mix +kLargest and -kLargest, so folding them like ordinary corners would
// give a box that covers everything. Both argument orders are tried because either box may be the
// empty one.
TEST(BoundingVolume, AnEmptyBoxStaysEmptyThroughAMatrix) {
    BoundingVolume volume;
    volume.SetMatrix(Matrix4::Identity);
    EXPECT_FALSE(volume.IntersectsSegment({{0.0f, 0.0f, -100.0f}, {0.0f, 0.0f, 1100.0f}}));
    EXPECT_FALSE(BoxesOverlap(volume, UnitCube()));
    EXPECT_FALSE(BoxesOverlap(UnitCube(), volume));
}

// The two diagonals differ only in how they pass the corner at (1, 1). The first runs from (-1,
// 3.5) to (3.5, -1), where x + y is 2.5, more than the corner's 2, so it misses. The second has x
// + y = 1.8 and cuts the corner.
TEST(BoundingVolume, SegmentTest) {
    const BoundingVolume cube = UnitCube();
    const struct {
        const char* why;
        // A start point and an offset, not two end points: from x = -5 an offset of 4 ends at -1,
        // on the face. An offset of zero length makes the segment a single point.
        PickSegment segment;
        bool hits;
    } cases[] = {
        {"straight through", {{0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 10.0f}}, true},
        {"gui pick ray", {{0.5f, 0.5f, -100.0f}, {0.0f, 0.0f, 1100.0f}}, true},
        {"beside the box", {{1.5f, 0.0f, -5.0f}, {0.0f, 0.0f, 10.0f}}, false},
        {"lies in a face", {{1.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 10.0f}}, true},
        {"ends on a face", {{-5.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, true},
        {"ends short of a face", {{-5.0f, 0.0f, 0.0f}, {3.9f, 0.0f, 0.0f}}, false},
        {"starts inside", {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 10.0f}}, true},
        {"a point inside", {{0.5f, 0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}}, true},
        // Within the box's slab on every axis, separated only by a cross-product axis.
        {"diagonal past a corner", {{-1.0f, 3.5f, 0.0f}, {4.5f, -4.5f, 0.0f}}, false},
        {"diagonal cutting a corner", {{-1.0f, 2.8f, 0.0f}, {3.8f, -3.8f, 0.0f}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cube.IntersectsSegment(c.segment), c.hits);
    }
}

TEST(BoundingVolume, SegmentTestUsesTheWorldBox) {
    BoundingVolume volume = UnitCube();
    // The world box now spans x from 9 to 11, so a segment through the local box at x = 0 must
    // miss.
    volume.SetMatrix(Matrix4::Translation(10.0f, 0.0f, 0.0f));
    EXPECT_FALSE(volume.IntersectsSegment({{0.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 10.0f}}));
    EXPECT_TRUE(volume.IntersectsSegment({{10.0f, 0.0f, -5.0f}, {0.0f, 0.0f, 10.0f}}));
}

TEST(BoundingVolume, BoxesOverlapWhenTheyTouch) {
    const struct {
        const char* why;
        Vector3 min, max;
        bool overlaps;
    } cases[] = {
        {"inside", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
        {"around", {-5.0f, -5.0f, -5.0f}, {5.0f, 5.0f, 5.0f}, true},
        {"touching a face", {1.0f, -1.0f, -1.0f}, {3.0f, 1.0f, 1.0f}, true},
        {"apart in x", {1.5f, -1.0f, -1.0f}, {3.0f, 1.0f, 1.0f}, false},
        {"apart in z only", {-1.0f, -1.0f, -3.0f}, {1.0f, 1.0f, -1.5f}, false},
    };
    const BoundingVolume cube = UnitCube();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const BoundingVolume other(c.min, c.max);
        // Overlap must not depend on which box is the argument, so each pair is tried both ways.
        EXPECT_EQ(BoxesOverlap(cube, other), c.overlaps);
        EXPECT_EQ(BoxesOverlap(other, cube), c.overlaps);
    }
}

// Distance is measured from the bounding sphere, not from the box. The point (3, 4, 7) lies 7 from
// the centre, which leaves 2 beyond the radius of 5; (-3, -4, 0) lies 10 away, which leaves 5.
TEST(BoundingVolume, DistanceOutsideSphereIsZeroInside) {
    const BoundingVolume volume({0.0f, 0.0f, 0.0f}, {6.0f, 8.0f, 0.0f}); // centre (3, 4, 0), radius 5
    const struct {
        Vector3 point;
        float distance;
    } cases[] = {
        {{3.0f, 4.0f, 0.0f}, 0.0f},
        {{0.0f, 0.0f, 0.0f}, 0.0f}, // on the sphere
        {{3.0f, 4.0f, 7.0f}, 2.0f},
        {{-3.0f, -4.0f, 0.0f}, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y << ", " << c.point.z);
        EXPECT_NEAR(DistanceOutsideSphere(volume, c.point), c.distance, 1e-5f);
    }
}
