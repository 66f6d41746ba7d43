/*
 * Tests the scalar helpers at the points where implementations tend to differ: halves, signed
 * zero, values too large for an integer, inverted or empty ranges, and angles that cross the full
 * circle. Exact comparison is used where the result is representable, and a tolerant one where
 * wrapping may round.
 */
#include <limits>

#include <gtest/gtest.h>

#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

TEST(MathfTest, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-3.0f), -1.0f);
}

TEST(MathfTest, RoundingGoesToTheEvenNeighbourAtHalves) {
    struct Case {
        float value;
        int rounded;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
    for (const Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2}, Case{-3.5f, -4}, Case{0.5f, 0},
                         Case{2.6f, 3}, Case{-2.4f, -2}, Case{7.0f, 7}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.rounded)) << c.value;
    }
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
}

TEST(MathfTest, IntegerConversionsSaturateInsteadOfOverflowing) {
    // Converting a float outside the range of int is undefined in C++, so the limit must be
    // applied before the cast. NaN gives 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, ClampToleratesAnInvertedRange) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::Clamp(-1, 0, 3), 0);
    // min above max: below min gives min, otherwise above max gives max.
    EXPECT_EQ(Mathf::Clamp(0.0f, 2.0f, 1.0f), 2.0f);
    // 1.5 is both below min and above max; the min test comes first and wins.
    EXPECT_EQ(Mathf::Clamp(1.5f, 2.0f, 1.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(3.0f, 2.0f, 1.0f), 1.0f);
}

TEST(MathfTest, InterpolationClampsUnlessToldNotTo) {
    EXPECT_EQ(Mathf::Lerp(10.0f, 20.0f, 1.5f), 20.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(10.0f, 20.0f, 1.5f), 25.0f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // Equal ends would mean dividing zero by zero, so the result is fixed at 0.
    EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    // The curve t * t * (3 - 2t) gives 0.5 at the middle, the same as a straight line.
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
}

TEST(MathfTest, RepeatAndPingPongWrapNegativeTimesToo) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 5.0f), 2.5f);
    // A plain remainder would give -1; the result is shifted into 0 to 5, giving 4.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 5.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    // One trip up and back takes 4, so 5 counts as 1, and 3 lies on the way down at 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(5.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // The short way from 350 to 10 is 20 degrees upward, and half of it gives 360, which is not
    // wrapped to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
}

TEST(MathfTest, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
}

TEST(MathfTest, ApproximatelyIsRelativeToMagnitude) {
    // The sum rounds to the next float after 1, the smallest difference possible there.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    // The tolerance shrinks with the operands, so near zero even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(MathfTest, MinAndMaxOfAListGiveZeroWhenEmpty) {
    EXPECT_EQ(Mathf::Max({3.0f, 9.0f, -1.0f}), 9.0f);
    EXPECT_EQ(Mathf::Min({3, 9, -1}), -1);
    // Empty braces name no element type, so it is spelled out.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

}  // namespace
}  // namespace engine
