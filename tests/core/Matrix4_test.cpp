/*
 * Tests a 4 by 4 matrix that multiplies points as row vectors: rows 0 to 2 hold the turned and
 * scaled axes, and elements 12 to 14 the translation. In a product the left matrix therefore acts
 * first, and the rotate and translate methods add their step after what the matrix already holds.
 * Most cases send a point through Transform and compare it with a result worked out by hand.
 */
#include "core/Matrix4.h"
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With tolerance 0 the elements must be equal; the default leaves room for rounding in rotations
// and inverses.
void ExpectMatrixNear(const Matrix4& actual, const Matrix4& expected, float tolerance = 1e-5f) {
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "element " << i;
}

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Returns by value, so the result does not depend on the local that TransformVector writes to.
Vector3 Transform(const Matrix4& m, const Vector3& p) {
    Vector3 out;
    return m.TransformVector(p, out);
}

} // namespace

TEST(Matrix4, DefaultIsTheIdentityAndTranslationSitsInTheFourthRow) {
    ExpectMatrixNear(Matrix4(), Matrix4::Identity, 0.0f);
    const Matrix4 t = Matrix4::Translation(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(t[12], 1.0f);
    EXPECT_EQ(t[13], 2.0f);
    EXPECT_EQ(t[14], 3.0f);
    EXPECT_EQ(t[3], 0.0f);
    ExpectMatrixNear(Matrix4::TranslationFromVector({1.0f, 2.0f, 3.0f}), t, 0.0f);
    ExpectVectorNear(Transform(t, {10.0f, 20.0f, 30.0f}), {11.0f, 22.0f, 33.0f});
}

TEST(Matrix4, TransformVectorIgnoresTheFourthColumn) {
    Matrix4 m = Matrix4::Translation(1.0f, 0.0f, 0.0f);
    // With these values a projective divide would use 5 + 5 + 5 + 9 = 24 for the point (1, 1, 1).
    m[3] = m[7] = m[11] = 5.0f; // a projective column must not divide the point
    m[15] = 9.0f;
    ExpectVectorNear(Transform(m, {1.0f, 1.0f, 1.0f}), {2.0f, 1.0f, 1.0f});
}

TEST(Matrix4, ProductAppliesTheLeftMatrixFirst) {
    const Matrix4 translate = Matrix4::Translation(1.0f, 0.0f, 0.0f);
    const Matrix4 scale = Matrix4::BuildScaleTranslate({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    Matrix4 product;
    // The origin moves to x = 1 and is then doubled to 2. In the other order it would end at 1.
    translate.Multiply(scale, product);
    ExpectVectorNear(Transform(product, {0.0f, 0.0f, 0.0f}), {2.0f, 0.0f, 0.0f}); // moved, then scaled

    Matrix4 m = translate;
    m.MultiplyBy(scale);
    ExpectMatrixNear(m, product, 0.0f);

    // out aliasing the right operand
    Matrix4 right = scale;
    // The product has to be finished before the operand is overwritten, or later elements would be
    // computed from new values.
    translate.Multiply(right, right);
    ExpectMatrixNear(right, product, 0.0f);
}

TEST(Matrix4, RotationsApplyAfterTheTransformAlreadyHeld) {
    Matrix4 m;
    m.RotateZ(kPi / 2.0f);
    ExpectVectorNear(Transform(m, {1.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});

    Matrix4 moved = Matrix4::Translation(1.0f, 0.0f, 0.0f);
    // The origin is first moved to (1, 0, 0) and then turned onto the y axis. Had the rotation
    // come first, it would have stayed at (1, 0, 0).
    moved.RotateZ(kPi / 2.0f);
    ExpectVectorNear(Transform(moved, {0.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});

    Matrix4 tilted;
    tilted.RotateX(kPi / 2.0f);
    ExpectVectorNear(Transform(tilted, {0.0f, 1.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
}

// The same angle needs the opposite sign in the two families, so swapping one call for the other
// means negating it. The axis of length 2 shows that its length does not matter. Starting from a
// translation also checks that the offset is turned along with the axes.
TEST(Matrix4, RotateAxisTurnsOppositeToRotateXAndRotateZ) {
    const float angle = 0.7f;
    const struct {
        const char* why;
        Vector3 axis;
        void (Matrix4::*fixedRotation)(float);
    } cases[] = {
        {"x axis", {1.0f, 0.0f, 0.0f}, &Matrix4::RotateX},
        {"z axis, not of unit length", {0.0f, 0.0f, 2.0f}, &Matrix4::RotateZ},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Matrix4 aboutAxis = Matrix4::Translation(1.0f, 2.0f, 3.0f);
        aboutAxis.RotateAxis(c.axis, angle);
        Matrix4 fixed = Matrix4::Translation(1.0f, 2.0f, 3.0f);
        (fixed.*c.fixedRotation)(-angle);
        ExpectMatrixNear(aboutAxis, fixed);

        Matrix4 fourFloats = Matrix4::Translation(1.0f, 2.0f, 3.0f);
        fourFloats.RotateAxisAngle(c.axis.x, c.axis.y, c.axis.z, angle);
        ExpectMatrixNear(fourFloats, aboutAxis, 0.0f);
    }
}

TEST(Matrix4, RotateAxisAboutTheVerticalAxis) {
    Matrix4 m;
    m.RotateAxis({0.0f, 1.0f, 0.0f}, kPi / 2.0f);
    // Row 0 of the rotation is (c, 0, y s) = (0, 0, 1).
    ExpectVectorNear(Transform(m, {1.0f, 0.0f, 0.0f}), {0.0f, 0.0f, 1.0f});
    // A point on the axis of rotation stays where it is.
    ExpectVectorNear(Transform(m, {0.0f, 5.0f, 0.0f}), {0.0f, 5.0f, 0.0f});
}

TEST(Matrix4, InvertUndoesTheTransformOrLeavesASingularMatrix) {
    Matrix4 translation = Matrix4::Translation(1.0f, 2.0f, 3.0f);
    translation.Invert();
    ExpectMatrixNear(translation, Matrix4::Translation(-1.0f, -2.0f, -3.0f));

    // The scales multiply to a determinant of 3, far from the singular limit, so this one is
    // really inverted.
    Matrix4 general = Matrix4::BuildScaleTranslate({4.0f, -5.0f, 6.0f}, {2.0f, 0.5f, 3.0f});
    general.RotateAxis({1.0f, 2.0f, 3.0f}, 1.1f);
    Matrix4 inverse = general;
    inverse.Invert();
    Matrix4 product;
    general.Multiply(inverse, product);
    ExpectMatrixNear(product, Matrix4::Identity);

    // Invert reports nothing here: a matrix it cannot invert keeps its values exactly. The second
    // case is a valid scale, but 0.01 cubed is 0.000001, below the limit.
    const struct {
        const char* why;
        Matrix4 m;
    } singular[] = {
        {"zero row", Matrix4(1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12)},
        {"determinant below 0.00001",
         Matrix4::BuildScaleTranslate({1.0f, 1.0f, 1.0f}, {0.01f, 0.01f, 0.01f})},
    };
    for (const auto& c : singular) {
        SCOPED_TRACE(c.why);
        Matrix4 m = c.m;
        m.Invert();
        ExpectMatrixNear(m, c.m, 0.0f);
    }
}

TEST(Matrix4, TransposeSwapsRowsAndColumns) {
    // Each element holds its own index, so the expected matrix shows where each came from: 1 moves
    // to place 4.
    Matrix4 m(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    m.Transpose();
    ExpectMatrixNear(m, Matrix4(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15), 0.0f);
}

TEST(Matrix4, ScaleTranslateAndAxisScale) {
    Matrix4 m = Matrix4::BuildScaleTranslate({7.0f, 8.0f, 9.0f}, {2.0f, 3.0f, 4.0f});
    // Scaling comes before the translation: 1 * 2 + 7 = 9, 1 * 3 + 8 = 11 and 1 * 4 + 9 = 13.
    ExpectVectorNear(Transform(m, {1.0f, 1.0f, 1.0f}), {9.0f, 11.0f, 13.0f});

    // SetAxisScale replaces the rows' lengths and keeps their directions and the translation.
    m.RotateZ(kPi / 2.0f);
    m.SetAxisScale({1.0f, 1.0f, 0.5f});
    // The quarter turn took the translation (7, 8, 9) to (-8, 7, 9) and row 0 to (0, 2, 0), which
    // the new scale shortens to (0, 1, 0). Their sum is (-8, 8, 9).
    ExpectVectorNear(Transform(m, {1.0f, 0.0f, 0.0f}), {-8.0f + 0.0f, 7.0f + 1.0f, 9.0f});
    ExpectVectorNear(Transform(m, {0.0f, 0.0f, 2.0f}), {-8.0f, 7.0f, 10.0f});

    // The step is added to the translation as it stands, without being turned or scaled by the
    // axes: (-8, 7, 9) becomes (-7, 8, 10).
    m.Translate({1.0f, 1.0f, 1.0f});
    ExpectVectorNear(Transform(m, {0.0f, 0.0f, 0.0f}), {-7.0f, 8.0f, 10.0f});
}
