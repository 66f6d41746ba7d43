/*
 * Pins down how AnimationCurve evaluates between, at and beyond its keys, and how edits keep those
 * keys in order. A table of single points runs as one parameterized test, with slopes near the
 * keys checked separately by finite differences. The editing tests follow a curve through a chain
 * of calls, so each expected index depends on the edits before it. Refused edits are checked
 * through the returned -1, the log and an unchanged curve.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/log/Debug.h"

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The slope of the curve just inside [from, from + step] or [from - step, from].
float SlopeAt(const AnimationCurve& curve, float from, float step) {
    // A negative step works too: numerator and denominator both change sign, so the slope keeps
    // its direction in time.
    return (curve.Evaluate(from + step) - curve.Evaluate(from)) / step;
}

struct CurvePoint {
    // Becomes the test's name suffix, so it must be unique and made of letters and digits.
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

class AnimationCurvePointTest : public ::testing::TestWithParam<CurvePoint> {};

// Away from the middle the full Hermite form applies. EaseInOutQuarter has flat tangents, leaving
// 3t^2 - 2t^3, which at 0.25 is 0.1875 - 0.03125 = 0.15625. For the middle, SecondOfUnevenSegments
// uses the keys at 1 and 5: (1 + 0) / 2 + 4 * (-1 - 1) / 8 = -0.5.
TEST_P(AnimationCurvePointTest, EvaluatesTo) {
    const CurvePoint& point = GetParam();
    EXPECT_FLOAT_EQ(point.curve.Evaluate(point.time), point.expected);
}

// Hand-worked Hermite values: at the middle of a segment of length L the value is
// (p0 + p1) / 2 + L * (outTangent - inTangent) / 8.
INSTANTIATE_TEST_SUITE_P(
    Points, AnimationCurvePointTest,
    ::testing::Values(
        CurvePoint{"LinearStart", AnimationCurve::Linear(0, 0, 1, 1), 0.0f, 0.0f},
        CurvePoint{"LinearQuarter", AnimationCurve::Linear(0, 0, 1, 1), 0.25f, 0.25f},
        CurvePoint{"LinearEnd", AnimationCurve::Linear(0, 0, 1, 1), 1.0f, 1.0f},
        CurvePoint{"LinearWideSpan", AnimationCurve::Linear(2, 10, 6, 30), 3.0f, 15.0f},
        CurvePoint{"LinearFalling", AnimationCurve::Linear(0, 1, 2, -1), 1.5f, -0.5f},
        CurvePoint{"EaseInOutHalf", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        CurvePoint{"EaseInOutQuarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        CurvePoint{"EaseInOutShifted", AnimationCurve::EaseInOut(1, 2, 3, 6), 2.0f, 4.0f},
        CurvePoint{"ConstantInside", AnimationCurve::Constant(0, 2, 3), 1.3f, 3.0f},
        CurvePoint{"BeforeFirstKey", AnimationCurve::Linear(0, 0, 1, 1), -5.0f, 0.0f},
        CurvePoint{"AfterLastKey", AnimationCurve::Linear(0, 0, 1, 1), 7.0f, 1.0f},
        CurvePoint{"NoKeys", AnimationCurve{}, 0.5f, 0.0f},
        CurvePoint{"OneKeyBefore", AnimationCurve({Keyframe(1, 4, 9, 9)}), 0.0f, 4.0f},
        CurvePoint{"OneKeyAfter", AnimationCurve({Keyframe(1, 4, 9, 9)}), 3.0f, 4.0f},
        CurvePoint{"NotANumberReadsTheStart", AnimationCurve::Linear(0, 2, 1, 5),
                   std::numeric_limits<float>::quiet_NaN(), 2.0f},
        // Only the left key's out tangent and the right key's in tangent count, each
        // scaled by the segment's length of 4.
        CurvePoint{"TangentsScaledBySegment",
                   AnimationCurve({Keyframe(0, 0, 100, 2), Keyframe(4, 1, 0.5f, -100)}), 2.0f, 1.25f},
        // Segments of different lengths each use their own keys.
        CurvePoint{"SecondOfUnevenSegments",
                   AnimationCurve({Keyframe(0, 0, 0, 1), Keyframe(1, 1, 1, -1), Keyframe(5, 0, 1, 0)}), 3.0f,
                   -0.5f},
        CurvePoint{"InfiniteTangentSteps", AnimationCurve({Keyframe(0, 1, 0, kInfinity), Keyframe(1, 5)}),
                   0.9f, 1.0f},
        CurvePoint{"SharedTimeJumpsToTheLater",
                   AnimationCurve({Keyframe(0, 0), Keyframe(1, 2), Keyframe(1, 7), Keyframe(2, 7)}), 1.0f,
                   7.0f}),
    [](const ::testing::TestParamInfo<CurvePoint>& point) { return point.param.name; });

TEST(AnimationCurveTest, EaseInOutIsFlatAtBothEndsAndLinearIsNot) {
    const auto ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    // The curve bends within the step, so the measured slope is slightly off 0; the tolerance of
    // 0.01 leaves room for that.
    EXPECT_NEAR(SlopeAt(ease, 0.0f, 1e-3f), 0.0f, 1e-2f);
    EXPECT_NEAR(SlopeAt(ease, 2.0f, -1e-3f), 0.0f, 1e-2f);
    const auto line = AnimationCurve::Linear(0, 0, 2, 1);
    // The line rises 1 over 2 seconds, hence a slope of 0.5 at both ends.
    EXPECT_NEAR(SlopeAt(line, 0.0f, 1e-3f), 0.5f, 1e-2f);
    EXPECT_NEAR(SlopeAt(line, 2.0f, -1e-3f), 0.5f, 1e-2f);
}

TEST(AnimationCurveTest, SegmentLeavesAndMeetsItsKeysWithTheirTangents) {
    // The tangents 3 and -1 face into the segment; the outer ones play no part within it.
    const AnimationCurve curve({Keyframe(1, 0, 0, 3), Keyframe(3, 2, -1, 0)});
    EXPECT_NEAR(SlopeAt(curve, 1.0f, 1e-3f), 3.0f, 1e-2f);
    EXPECT_NEAR(SlopeAt(curve, 3.0f, -1e-3f), -1.0f, 1e-2f);
}

TEST(AnimationCurveTest, ZeroLengthSpanJumpsAtItsTime) {
    // Both keys sit at time 1, so a slope worked out as rise over length would divide 10 by 0. The
    // tangent must stay finite, and at the shared time the later key wins.
    const auto curve = AnimationCurve::Linear(1, 0, 1, 10);
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 10.0f);
    EXPECT_TRUE(std::isfinite(curve.Keys().front().outTangent));
}

TEST(AnimationCurveTest, KeysStaySortedThroughEveryEdit) {
    // Given out of order, the keys are sorted to 0 and 2, which is why the key added at 1 gets
    // index 1.
    AnimationCurve curve({Keyframe(2, 20), Keyframe(0, 0)});
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(Keyframe(1, 99)), -1) << "a key already sits at 1";
    EXPECT_EQ(curve.AddKey(3, 30), 3);
    EXPECT_EQ(curve.Length(), 4);

    // Moving the key from 0 to 2.5 leaves the times 1, 2, 2.5 and 3, so it lands at index 2 and
    // index 0 is now the key at 1.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(2.5f, 25)), 2);
    // Only the time is refused: the value 31 is still taken over, as the final list shows.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 31)), 0) << "3 is taken, so the key keeps its time of 1";
    curve.RemoveKey(3);
    EXPECT_EQ(curve.Keys(), (std::vector<Keyframe>{Keyframe(1, 31), Keyframe(2, 20), Keyframe(2.5f, 25)}));
}

TEST(AnimationCurveTest, RefusedEditsLogAndChangeNothing) {
    // Must exist before the curve, since the constructor itself logs the key it drops.
    LogCapture log;
    AnimationCurve curve(
        {Keyframe(0, 0), Keyframe(std::numeric_limits<float>::quiet_NaN(), 5), Keyframe(1, 1)});
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "not a finite number"));

    const AnimationCurve before = curve;
    EXPECT_EQ(curve.AddKey(kInfinity, 3), -1);
    // Two keys are left after the NaN one was dropped, so index 2 is just past the end.
    EXPECT_EQ(curve.MoveKey(2, Keyframe(0.5f, 3)), -1);
    curve.RemoveKey(-1);
    EXPECT_EQ(curve, before);
    // One error from the constructor and one from each of the three refused edits.
    EXPECT_EQ(log.Count(LogType::Error), 4);
}

}  // namespace
}  // namespace engine
