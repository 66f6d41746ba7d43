#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationCurve.h"
#include "tests/support/EngineHarness.h"
#include "util/tweens/TweenManager.h"

namespace Tessel_Framework {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;

class TweenCurveTest : public ::testing::Test {
protected:
    // The values a tween from `start` to `end` over one second reports in frames of a quarter second.
    std::vector<float> ReportedValues(const AnimationCurve& curve, float start, float end) {
        std::vector<float> values;
        TweenManager::Create(
            Tween::Config{"Curve", start, end, 1.0f}, curve,
            [&values](Tween& tween) { values.push_back(tween.Value()); }, [this](Tween&) { ++finishes_; });
        harness_.StepFrames(5, 0.25);
        return values;
    }

    EngineHarness harness_;
    int finishes_ = 0;
};

TEST_F(TweenCurveTest, CurveShapesTheValueAtEachProgress) {
    // EaseInOut(0, 0, 1, 1) reads 0.15625 at a quarter and 0.84375 at three quarters.
    EXPECT_EQ(ReportedValues(AnimationCurve::EaseInOut(0, 0, 1, 1), 0.0f, 10.0f),
              (std::vector<float>{1.5625f, 5.0f, 8.4375f, 10.0f}));
    EXPECT_EQ(finishes_, 1);
}

TEST_F(TweenCurveTest, CurveThatReturnsToZeroEndsTheTweenAtItsStart) {
    const AnimationCurve pulse({Keyframe(0, 0), Keyframe(0.5f, 1), Keyframe(1, 0)});
    EXPECT_EQ(ReportedValues(pulse, 2.0f, 6.0f), (std::vector<float>{4.0f, 6.0f, 4.0f, 2.0f}));
    EXPECT_EQ(finishes_, 1);
}

}  // namespace
}  // namespace Tessel_Framework
