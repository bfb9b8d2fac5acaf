/*
 * Checks how a mover advances along a polyline: where each step leaves it, what trail it draws,
 * which way it heads and when its events fire. Most tests build a path from a few points, call
 * Update with distances rather than times, and compare the path's public fields with values worked
 * out by hand. The rest cover the ways one path is made from another or from a curve, and the two
 * plane-geometry functions for points near lines. Length matters throughout, because arrival means
 * that the travelled distance equals it exactly.
 */
#include "board/MovePath.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <vector>

namespace {

// Goes through AddPoint for each point, so that the length is summed as the path grows. The trail
// is on by default because the table of mover cases compares it.
MovePath Polyline(std::initializer_list<Vector3> points, bool trail = true) {
    MovePath path(trail);
    for (const Vector3& point : points)
        path.AddPoint(point);
    return path;
}

void ExpectPoint(const Vector3& actual, const Vector3& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

// The size is asserted before the loop so that no index runs past the shorter vector. A failed
// ASSERT leaves only this helper; the calling test goes on.
void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectPoint(actual[i], expected[i]);
    }
}

// In each row the trail has segment + 1 entries: the points already passed, then the mover's
// position. A step of 4 in the first segment therefore gives just {4, 0, 0}, and the start point
// enters the trail only once the mover leaves segment 0.
TEST(MovePath, TheMoverFollowsTheEdgeCasesOfItsRules) {
    const struct {
        const char* why;
        MovePath path;
        float step;
        Vector3 position;
        uint32_t segment;
        bool arrived;
        std::vector<Vector3> trail;
    } cases[] = {
        {"two equal points: length 0, any step arrives there",
         Polyline({{4, 5, 0}, {4, 5, 0}}),
         1.0f,
         {4, 5, 0},
         1,
         true,
         {{4, 5, 0}, {4, 5, 0}}},
        {"two equal points and a step of 0 still arrive",
         Polyline({{4, 5, 0}, {4, 5, 0}}),
         0.0f,
         {4, 5, 0},
         1,
         true,
         {{4, 5, 0}, {4, 5, 0}}},
        {"a step past the end: the last point, every point in the trail",
         Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
         50.0f,
         {10, 10, 0},
         2,
         true,
         {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {"a step ending exactly on a point goes on into the next segment",
         Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}),
         10.0f,
         {10, 0, 0},
         1,
         false,
         {{0, 0, 0}, {10, 0, 0}}},
        {"a step inside the first segment",
         Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}),
         4.0f,
         {4, 0, 0},
         0,
         false,
         {{4, 0, 0}}},
        {"a negative step moves nothing",
         Polyline({{0, 0, 0}, {10, 0, 0}}),
         -3.0f,
         {0, 0, 0},
         0,
         false,
         {{0, 0, 0}}},
    };
    // Copied by value, since Update changes the path and the table is const.
    for (auto c : cases) {
        SCOPED_TRACE(c.why);
        c.path.Update(c.step);
        ExpectPoint(c.path.position, c.position);
        EXPECT_EQ(c.path.segment, c.segment);
        EXPECT_EQ(c.path.arrived, c.arrived);
        // Exact float equality is intended: on arrival the travelled distance must be the length
        // itself, not a sum that rounding leaves just beside it.
        EXPECT_EQ(c.path.arrived, c.path.travelled == c.path.length);
        ExpectPoints(c.path.trail, c.trail);
    }
}

// With no points there is no segment to move along and no position to put into the trail, so the
// update must end before it reads a point.
TEST(MovePath, APathWithoutPointsIsArrivedAtOnce) {
    MovePath path(true);
    path.Update(1.0f);
    EXPECT_TRUE(path.arrived);
    EXPECT_TRUE(path.trail.empty());
}

TEST(MovePath, TravelledGrowsToTheLengthAndReachesItExactlyOnArrival) {
    MovePath path(true);
    path.SetBezier({0, 0, 0}, {30, 60, 0}, {90, -40, 0}, {120, 0, 0}, 2.5f, 3.0f);
    // The steps add up to 181.76, while the ends of the curve are 120 apart. The uneven sizes make
    // rounding errors likely, and the 0 checks a step without movement.
    const float steps[] = {0.5f, 7.25f, 0.0f, 13.0f, 3.3f, 21.7f, 1.1f, 9.9f, 40.0f, 0.01f, 80.0f, 5.0f};
    float before = 0.0f;
    for (const float step : steps) {
        path.Update(step);
        SCOPED_TRACE(path.travelled);
        // Greater or equal, because a step of 0 and any step after arrival leave the distance
        // unchanged.
        EXPECT_GE(path.travelled, before);
        EXPECT_LE(path.travelled, path.length);
        EXPECT_EQ(path.arrived, path.travelled == path.length);
        before = path.travelled;
    }
    EXPECT_TRUE(path.arrived);
    ExpectPoint(path.position, {120, 0, 0});
}

// The heading comes from the line between the positions before and after an update, not from the
// segment's direction. The second step goes round a corner from (5, 0) to (10, 5), which gives 45
// degrees; the third goes from (10, 5) to (5, 10), which gives 135.
TEST(MovePath, TheHeadingIsTheAngleOfTheLastMovementFromPlusX) {
    MovePath path = Polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    path.Update(5.0f);
    EXPECT_NEAR(path.heading, 0.0f, 1e-6f);
    path.Update(10.0f);
    EXPECT_NEAR(path.heading, std::numbers::pi_v<float> / 4.0f, 1e-6f);
    path.Update(10.0f);
    EXPECT_NEAR(path.heading, 3.0f * std::numbers::pi_v<float> / 4.0f, 1e-6f);
    path.Update(2.0f);
    EXPECT_NEAR(path.heading, std::numbers::pi_v<float>, 1e-6f);
}

TEST(MovePath, BuiltPathsKeepTheirLength) {
    // A 3-4-5 triangle and then 12 units along z: 5 + 12 = 17, so z counts in the length.
    const MovePath line = Polyline({{0, 0, 0}, {3, 4, 0}, {3, 4, 12}});
    EXPECT_FLOAT_EQ(line.length, 17.0f);

    MovePath reversed(false);
    reversed.SetReversed(line);
    ExpectPoints(reversed.points, {{3, 4, 12}, {3, 4, 0}, {0, 0, 0}});
    EXPECT_FLOAT_EQ(reversed.length, 17.0f) << "copied, though no point went through AddPoint";

    MovePath joined(false);
    joined.Append(line, false);
    // With true the first point of the appended path is left out, because it equals the last point
    // already there: 3 + 2 = 5 points. The length is still the full 17 + 17 = 34.
    joined.Append(reversed, true);
    EXPECT_EQ(joined.points.size(), 5u);
    EXPECT_FLOAT_EQ(joined.length, 5.0f + 17.0f + 12.0f);

    MovePath cubic(false);
    // Two steps put one point at t = 0.5. The cubic gives x = (0 + 3 * 0 + 3 * 6 + 6) / 8 = 3; the
    // quadratic below gives (0 + 2 * 2 + 4) / 4 = 2 for x and 2 * 4 / 4 = 2 for y.
    cubic.SetCubic({0, 0, 0}, {0, 0, 0}, {6, 0, 0}, {6, 0, 0}, 2);
    ExpectPoints(cubic.points, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    MovePath quadratic(false);
    quadratic.SetCurve({0, 0, 0}, {2, 4, 0}, {4, 0, 0}, 2);
    ExpectPoints(quadratic.points, {{0, 0, 0}, {2, 2, 0}, {4, 0, 0}});
}

// Even a flat curve gets its middle point, so three points is the result here, not two. The inner
// control points lie symmetrically in each row, which puts the curve's middle halfway between the
// ends: along x, (0 + 30 + 60 + 30) / 8 = 15.
TEST(MovePath, StraightBezierCurvesGiveTheEndsAndOneMiddle) {
    const struct {
        const char* why;
        Vector3 p0, p1, p2, p3;
    } cases[] = {
        {"along x", {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}},
        {"on a diagonal", {0, 0, 0}, {30, 30, 0}, {60, 60, 0}, {90, 90, 0}},
        {"inner points on the ends", {0, 0, 0}, {0, 0, 0}, {40, -40, 0}, {40, -40, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MovePath path(false);
        path.SetBezier(c.p0, c.p1, c.p2, c.p3, 2.5f, 3.0f);
        ASSERT_EQ(path.points.size(), 3u);
        ExpectPoint(path.points[1], {(c.p0.x + c.p3.x) / 2, (c.p0.y + c.p3.y) / 2, 0});
    }
}

TEST(MovePath, ACurvedBezierIsSubdividedAndAFarControlPointStopsAtTheCap) {
    MovePath curved(false);
    curved.SetBezier({0, 0, 0}, {0, 60, 0}, {60, 60, 0}, {60, 0, 0}, 2.5f, 3.0f);
    EXPECT_GT(curved.points.size(), 4u);
    // Both ends are skipped because they lie at y = 0; between them y = 180 * t * (1 - t), which
    // is above 0.
    for (size_t i = 1; i + 1 < curved.points.size(); ++i)
        EXPECT_GT(curved.points[i].y, 0.0f) << "middles lie on the arch";

    // Infinite and huge coordinates turn the midpoints into values no flatness test can settle, so
    // only the cap ends the subdivision. It allows 1024 middles besides the two ends, and the end
    // point is stored as given.
    const float inf = std::numeric_limits<float>::infinity();
    MovePath wild(false);
    wild.SetBezier({0, 0, 0}, {1e30f, -1e30f, 0}, {inf, 0, 0}, {10, 0, 0}, 2.5f, 3.0f);
    EXPECT_LE(wild.points.size(), 2u + 1024u);
    ExpectPoint(wild.points.back(), {10, 0, 0});
}

TEST(MovePath, GeometryTests) {
    // The distance is to the endless line through the first two points, so a point past the second
    // one can still be at 0.
    EXPECT_FLOAT_EQ(LineDistance({0, 0, 0}, {1, 1, 0}, {2, 2, 0}), 0.0f) << "on the line beyond b";
    // Only the size of the distance is fixed here; the sign is left open by fabs.
    EXPECT_FLOAT_EQ(std::fabs(LineDistance({0, 0, 0}, {10, 0, 0}, {5, 3, 0})), 3.0f);
    EXPECT_FLOAT_EQ(LineDistance({1, 1, 0}, {1, 1, 0}, {4, 5, 0}), 5.0f) << "a and b together: distance to a";

    // The near zone is a strip with square ends: 0.1 past an end is already outside, although r is
    // 0.5. The end points themselves belong to it, even with r = 0.
    const struct {
        const char* why;
        Vector3 p;
        float r;
        bool near;
    } cases[] = {
        {"on the segment", {5, 0.2f, 0}, 0.5f, true},
        {"too far from the line", {5, 1, 0}, 0.5f, false},
        {"beyond b though within r of the line", {10.1f, 0, 0}, 0.5f, false},
        {"before a though within r of the line", {-0.1f, 0, 0}, 0.5f, false},
        {"end point a with r 0", {0, 0, 0}, 0.0f, true},
        {"end point b with r 0", {10, 0, 0}, 0.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(PointNearSegment(c.p, {0, 0, 0}, {10, 0, 0}, c.r), c.near);
    }
    // A segment without length has no direction to measure along, so only its own point counts as
    // near and even a radius of 100 does not help.
    EXPECT_FALSE(PointNearSegment({1, 0, 0}, {2, 2, 0}, {2, 2, 0}, 100.0f)) << "a segment of length 0";
    EXPECT_TRUE(PointNearSegment({2, 2, 0}, {2, 2, 0}, {2, 2, 0}, 0.0f));
}

// An event on a joint belongs to the segment that starts there, as the one at x = 10 does. A small
// offset of 0.005 still counts as on the path; an offset of 3 gives segment -1 and an event
// already fired, so it can't fire later.
TEST(MovePath, EventsFireWhenTheMoverPassesThem) {
    MovePath path = Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    path.AddEvent({5, 0, 0});
    path.AddEvent({10, 0, 0});
    path.AddEvent({15, 0.005f, 0});
    path.AddEvent({15, 3, 0});
    ASSERT_EQ(path.events.size(), 4u);
    EXPECT_EQ(path.events[0].segment, 0);
    EXPECT_EQ(path.events[1].segment, 1);
    EXPECT_EQ(path.events[2].segment, 1);
    EXPECT_EQ(path.events[3].segment, -1);
    EXPECT_TRUE(path.events[3].fired) << "off the path: fired when added";

    path.Update(4.0f);
    EXPECT_FALSE(path.events[0].fired);
    // The mover now stands at 5 exactly, and reaching an event is enough to fire it.
    path.Update(1.0f);
    EXPECT_TRUE(path.events[0].fired);
    EXPECT_FALSE(path.events[1].fired);
    path.Update(6.0f);
    EXPECT_TRUE(path.events[1].fired);
    EXPECT_FALSE(path.events[2].fired);
    // The step runs past the end, and the event at 15 must fire although the mover stops at 20.
    path.Update(20.0f);
    EXPECT_TRUE(path.events[2].fired);
}

TEST(MovePath, SubPathTakesThePartBetweenTwoPoints) {
    const MovePath source = Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}});
    MovePath part(false);
    // Both cut points lie inside segments, so they become the new ends and the source points
    // between them are kept: 5 + 10 + 5 = 20.
    part.SubPath(source, {5, 0, 0}, {25, 0, 0});
    ExpectPoints(part.points, {{5, 0, 0}, {10, 0, 0}, {20, 0, 0}, {25, 0, 0}});
    EXPECT_FLOAT_EQ(part.length, 20.0f);

    MovePath whole(false);
    // With equal start and end, here the first point, the result is the whole path and not an
    // empty one.
    whole.SubPath(source, {0, 0, 0}, {0, 0, 0});
    EXPECT_EQ(whole.points.size(), 5u);
}

// The start matches an event whose segment is -1, which must not be used as an index into the
// points. The result holds just the two given positions.
TEST(MovePath, SubPathStartingAtAnEventOffThePathReadsNoPointBeforeTheFirst) {
    MovePath source = Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    source.AddEvent({50, 50, 0});
    ASSERT_EQ(source.events[0].segment, -1);
    MovePath part(false);
    part.SubPath(source, {50, 50, 0}, {15, 0, 0});
    ExpectPoints(part.points, {{50, 50, 0}, {15, 0, 0}});
}

TEST(MovePath, ClipFromCopiesTheRestOfThePathFromAPointOnIt) {
    const MovePath path = Polyline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    MovePath rest(false);
    // The point lies 0.3 beside the path, is accepted, and is stored as given rather than moved
    // onto the line.
    EXPECT_TRUE(path.ClipFrom({12, 0.3f, 0}, &rest));
    ExpectPoints(rest.points, {{12, 0.3f, 0}, {20, 0, 0}});
    EXPECT_FLOAT_EQ(rest.length, 0.0f) << "the output's length is left as it was";

    MovePath fromOwnPoint(false);
    EXPECT_TRUE(path.ClipFrom(path.points[1], &fromOwnPoint));
    SCOPED_TRACE("the stored point is not doubled");
    ExpectPoints(fromOwnPoint.points, {{10, 0, 0}, {20, 0, 0}});

    // A miss must not touch the output, which is null in both calls. The second path has a single
    // point and so no segment to lie on.
    EXPECT_FALSE(path.ClipFrom({5, 2, 0}, nullptr));
    EXPECT_FALSE(Polyline({{0, 0, 0}}).ClipFrom({0, 0, 0}, nullptr));
}

} // namespace
