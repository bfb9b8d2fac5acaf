/*
 * Checks scaling to unit length, arithmetic that writes through an out parameter, and comparison
 * by components. Exact comparison is used where the results are whole numbers, and a tolerant one
 * where a division or a root is involved.
 */
#include "core/Vector2.h"
#include "core/Vector3.h"
#include <cmath>
#include <gtest/gtest.h>

// The first row has length 5, so 3 and 4 become 0.6 and 0.8. Vectors below the limit are kept,
// which also avoids dividing by zero.
TEST(Vector3, NormalizeScalesToUnitLengthButLeavesTinyVectorsAlone) {
    const struct {
        const char* why;
        Vector3 in;
        Vector3 expected;
    } cases[] = {
        {"3-4-5 triangle", {3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
        {"already unit", {0.0f, -1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {"shorter than 0.00001", {0.0f, 0.0f, 0.000001f}, {0.0f, 0.0f, 0.000001f}},
        {"zero", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Vector3 v = c.in;
        v.Normalize();
        EXPECT_FLOAT_EQ(v.x, c.expected.x);
        EXPECT_FLOAT_EQ(v.y, c.expected.y);
        EXPECT_FLOAT_EQ(v.z, c.expected.z);
    }
}

TEST(Vector3, ArithmeticWritesIntoOutEvenWhenOutIsThis) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    v.Add({10.0f, 20.0f, 30.0f}, v);
    EXPECT_EQ(v.x, 11.0f);
    EXPECT_EQ(v.z, 33.0f);
    // The difference is (10, 20, 30), and Scale then works on that result and halves it.
    v.Sub({1.0f, 2.0f, 3.0f}, v).Scale(0.5f, v);
    EXPECT_EQ(v.x, 5.0f);
    EXPECT_EQ(v.y, 10.0f);
    EXPECT_EQ(v.z, 15.0f);
    EXPECT_FLOAT_EQ(Vector3({2.0f, 3.0f, 6.0f}).Length(), 7.0f);

    // z held 15 before, so the 0 shows that it is written too.
    v.FromVector2({4.0f, 5.0f});
    EXPECT_EQ(v.x, 4.0f);
    EXPECT_EQ(v.y, 5.0f);
    EXPECT_EQ(v.z, 0.0f);
}

// Both components have to satisfy the comparison. (3, 1) against (2, 2) therefore fails both ways,
// and one result cannot be had by negating the other.
TEST(Vector2, ComparesComponentWise) {
    const struct {
        Vector2 a, b;
        bool lessEqual, greaterEqual;
    } cases[] = {
        {{1.0f, 1.0f}, {2.0f, 2.0f}, true, false},
        {{2.0f, 2.0f}, {2.0f, 2.0f}, true, true},
        {{3.0f, 1.0f}, {2.0f, 2.0f}, false, false}, // one above, one below
        {{3.0f, 2.0f}, {2.0f, 2.0f}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.a.x << ", " << c.a.y << ")");
        EXPECT_EQ(c.a.LessEqual(c.b), c.lessEqual);
        EXPECT_EQ(c.a.GreaterEqual(c.b), c.greaterEqual);
    }
}
