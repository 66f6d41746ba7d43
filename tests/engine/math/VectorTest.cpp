/*
 * Checks the vector types with small numbers that can be worked out by hand. Two kinds of
 * comparison are in use: == forgives tiny rounding differences, while Equals demands exact
 * components, so a test picks Equals where the result has to be exact. The remaining tests cover
 * what happens at the limits, such as zero vectors, steps past a target and interpolation factors
 * outside 0 to 1.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace engine {
namespace {

TEST(VectorTest, EqualityIsApproximateButEqualsIsExact) {
    const Vector3 a{1.0f, 2.0f, 3.0f};
    // An offset of 1e-6 passes as equal under ==, while the 1e-4 offset used further down does
    // not, so the threshold lies between the two.
    const Vector3 nearly{1.0f + 1e-6f, 2.0f, 3.0f};
    EXPECT_EQ(a, nearly);
    EXPECT_FALSE(a.Equals(nearly));
    EXPECT_NE(a, (Vector3{1.0001f, 2.0f, 3.0f}));
    EXPECT_EQ((Vector2{0.5f, 0.5f}), (Vector2{0.5f, 0.500001f}));
}

TEST(VectorTest, ArithmeticIsComponentWise) {
    Vector3 v{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE((v + Vector3::one).Equals({2.0f, 3.0f, 4.0f}));
    EXPECT_TRUE((v - Vector3::one).Equals({0.0f, 1.0f, 2.0f}));
    EXPECT_TRUE((2.0f * v).Equals({2.0f, 4.0f, 6.0f}));
    EXPECT_TRUE((v / 2.0f).Equals({0.5f, 1.0f, 1.5f}));
    EXPECT_TRUE((-v).Equals({-1.0f, -2.0f, -3.0f}));
    // Adding up gives (1, 3, 3) and doubling gives (2, 6, 6), which is the value the Scale check
    // starts from.
    v += Vector3::up;
    v *= 2.0f;
    EXPECT_TRUE(v.Equals({2.0f, 6.0f, 6.0f}));
    EXPECT_TRUE(Vector3::Scale(v, {0.5f, 0.0f, 1.0f}).Equals({1.0f, 0.0f, 6.0f}));
    EXPECT_TRUE(((Vector2{2.0f, 3.0f}) * (Vector2{4.0f, 5.0f})).Equals({8.0f, 15.0f}));
}

TEST(VectorTest, DotCrossAndLengths) {
    // 4 - 10 + 18 = 12.
    EXPECT_EQ(Vector3::Dot({1.0f, 2.0f, 3.0f}, {4.0f, -5.0f, 6.0f}), 12.0f);
    // Swapping the operands flips the sign of the result, so the two checks together fix the
    // handedness of the axes.
    EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
    EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
    EXPECT_EQ((Vector3{3.0f, 4.0f, 0.0f}).Magnitude(), 5.0f);
    EXPECT_EQ((Vector3{3.0f, 4.0f, 0.0f}).SqrMagnitude(), 25.0f);
    EXPECT_EQ(Vector2::Distance({1.0f, 1.0f}, {4.0f, 5.0f}), 5.0f);
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right, Vector3::up), 90.0f);
    // A zero vector has no direction; the angle is defined as 0 instead of coming out as NaN from
    // a division by zero length.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::up), 0.0f);
    // The sign gives the sense of the turn: clockwise from right to down is negative.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right, Vector2::down), -90.0f);
}

TEST(VectorTest, NormalizingATinyVectorGivesZero) {
    EXPECT_EQ((Vector3{0.0f, 0.0f, 10.0f}).Normalized(), Vector3::forward);
    // Too short to give a reliable direction, so the result is exactly zero rather than a unit
    // vector. Callers can't assume that Normalized has length 1.
    EXPECT_TRUE((Vector3{1e-6f, 0.0f, 0.0f}).Normalized().Equals(Vector3::zero));
    Vector2 v{0.0f, -4.0f};
    v.Normalize();
    EXPECT_EQ(v, Vector2::down);
    EXPECT_EQ(Vector4::Normalize({2.0f, 0.0f, 0.0f, 0.0f}), (Vector4{1.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(VectorTest, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a = Vector3::zero;
    const Vector3 b{10.0f, 0.0f, -10.0f};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.25f), (Vector3{2.5f, 0.0f, -2.5f}));
    EXPECT_EQ(Vector3::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2.0f), (Vector3{20.0f, 0.0f, -20.0f}));
}

TEST(VectorTest, MoveTowardsStopsAtTheTarget) {
    const Vector2 target{10.0f, 0.0f};
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, target, 4.0f), (Vector2{4.0f, 0.0f}));
    // Only 2 units remain and the step is 4, so the result must be the target itself, with no
    // overshoot to 12.
    EXPECT_TRUE(Vector2::MoveTowards({8.0f, 0.0f}, target, 4.0f).Equals(target));
    // With no distance left there is no direction to divide out, so this case must return the
    // target without producing NaN.
    EXPECT_TRUE(Vector2::MoveTowards(target, target, 4.0f).Equals(target));
    // A negative step moves away.
    EXPECT_EQ(Vector2::MoveTowards(Vector2::zero, target, -1.0f), (Vector2{-1.0f, 0.0f}));
}

TEST(VectorTest, ProjectionReflectionAndClamping) {
    // The vector projected onto need not have unit length: the dot product 6 over the squared
    // length 4 gives 1.5, and 1.5 times (2, 0, 0) is (3, 0, 0).
    EXPECT_EQ(Vector3::Project({3.0f, 4.0f, 0.0f}, {2.0f, 0.0f, 0.0f}), (Vector3{3.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Vector3::Project(Vector3::one, Vector3::zero), Vector3::zero);
    EXPECT_EQ(Vector3::ProjectOnPlane({3.0f, 4.0f, 0.0f}, Vector3::up), (Vector3{3.0f, 0.0f, 0.0f}));
    // The part along the normal is -1; subtracting it twice turns y from -1 to 1 and leaves x
    // alone.
    EXPECT_EQ(Vector2::Reflect({1.0f, -1.0f}, Vector2::up), (Vector2{1.0f, 1.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 10.0f, 0.0f}, 2.0f), (Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 1.0f, 0.0f}, 2.0f), Vector3::up);
}

TEST(VectorTest, ConversionsWidenFreelyAndNarrowExplicitly) {
    // Copy initialisation compiles only with an implicit conversion, so this line also tests at
    // compile time that widening needs no cast.
    const Vector3 widened = Vector2{1.0f, 2.0f};
    EXPECT_TRUE(widened.Equals({1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(static_cast<Vector2>(Vector3{1.0f, 2.0f, 3.0f}).Equals({1.0f, 2.0f}));
    const Vector4 fromThree = Vector3{1.0f, 2.0f, 3.0f};
    EXPECT_TRUE(fromThree.Equals({1.0f, 2.0f, 3.0f, 0.0f}));
    const Vector2 fromGrid = Vector2Int{3, -4};
    EXPECT_TRUE(fromGrid.Equals({3.0f, -4.0f}));
}

TEST(VectorTest, GridVectorsCompareExactlyAndRoundLikeMathf) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int::one * 2, Vector2Int(3, 4));
    EXPECT_EQ(Vector2Int(3, 4).SqrMagnitude(), 25);
    EXPECT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
    // 2.5 goes to 2, not 3, so a half is not simply rounded up. The floor below gives the same
    // pair, but there -0.6 reaches -1 by going down, not to the nearest.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -0.6f}), Vector2Int(2, -1));
    EXPECT_EQ(Vector2Int::FloorToInt({2.5f, -0.6f}), Vector2Int(2, -1));
    // The components are limited separately: 5 drops to 3 and -5 rises to 0.
    EXPECT_EQ(Vector2Int(5, -5).Clamped({0, 0}, {3, 3}), Vector2Int(3, 0));
}

}  // namespace
}  // namespace engine
