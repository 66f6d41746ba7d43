/*
 * Tests building, combining, inverting and indexing 4 by 4 matrices. Points are transformed as
 * columns on the right, so in a product the right-hand matrix acts first. Most cases follow one
 * simple vector through a transform whose result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Matrix4x4.h"

namespace engine {
namespace {

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    const Matrix4x4 m =
        Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f), {2.0f, 2.0f, 2.0f});
    // Forward is (0, 0, 1): scaled to (0, 0, 2), turned about y to (2, 0, 0), then moved by 10 to
    // 12.
    EXPECT_EQ(m.MultiplyPoint(Vector3::forward), (Vector3{12.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m.MultiplyPoint3x4(Vector3::forward), (Vector3{12.0f, 0.0f, 0.0f}));
    // A vector is a direction, so the translation is left out.
    EXPECT_EQ(m.MultiplyVector(Vector3::forward), (Vector3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(m.GetPosition(), (Vector3{10.0f, 0.0f, 0.0f}));
}

TEST(Matrix4x4Test, ProductComposesRightToLeft) {
    const Matrix4x4 move = Matrix4x4::Translate({0.0f, 5.0f, 0.0f});
    const Matrix4x4 scale = Matrix4x4::Scale({3.0f, 3.0f, 3.0f});
    // Up is scaled to 3 and then moved to 8; in the other order 1 + 5 = 6 is scaled to 18.
    EXPECT_EQ((move * scale).MultiplyPoint(Vector3::up), (Vector3{0.0f, 8.0f, 0.0f}));
    EXPECT_EQ((scale * move).MultiplyPoint(Vector3::up), (Vector3{0.0f, 18.0f, 0.0f}));
    EXPECT_TRUE((Matrix4x4::identity * move) == move);
}

TEST(Matrix4x4Test, InverseUndoesAndSingularGivesZero) {
    const Matrix4x4 m =
        Matrix4x4::TRS({1.0f, -2.0f, 3.0f}, Quaternion::Euler(10.0f, 20.0f, 30.0f), {1.0f, 2.0f, 0.5f});
    EXPECT_TRUE((m * m.Inverse()).IsIdentity());
    EXPECT_TRUE((m.Inverse() * m).IsIdentity());
    // A rotation has determinant 1, so the product of the scales is left: 1 * 2 * 0.5.
    EXPECT_NEAR(m.Determinant(), 1.0f, 1e-5f);
    // A scale of 0 flattens an axis and cannot be undone.
    EXPECT_TRUE(Matrix4x4::Scale({1.0f, 0.0f, 1.0f}).Inverse() == Matrix4x4::zero);
}

TEST(Matrix4x4Test, ElementsByRowAndColumnWithSafeBounds) {
    Matrix4x4 m = Matrix4x4::Translate({7.0f, 8.0f, 9.0f});
    EXPECT_EQ(m(0, 3), 7.0f);
    EXPECT_EQ(m.GetRow(1), (Vector4{0.0f, 1.0f, 0.0f, 8.0f}));
    EXPECT_EQ(m.Transpose().GetColumn(1), m.GetRow(1));
    // Reading outside the matrix gives 0, and the writes below with row -1 and column 9 change
    // nothing.
    EXPECT_EQ(m(4, 0), 0.0f);
    m.Set(-1, 2, 5.0f);
    m.SetColumn(9, Vector4::one);
    EXPECT_TRUE(m == Matrix4x4::Translate({7.0f, 8.0f, 9.0f}));
    // A projective last row divides.
    Matrix4x4 projective = Matrix4x4::identity;
    // This row makes w equal to z, so the point is divided by 2.
    projective.SetRow(3, {0.0f, 0.0f, 1.0f, 0.0f});
    EXPECT_EQ(projective.MultiplyPoint({2.0f, 4.0f, 2.0f}), (Vector3{1.0f, 2.0f, 1.0f}));
}

}  // namespace
}  // namespace engine
