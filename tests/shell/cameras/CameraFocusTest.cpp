// The narrative camera's focus on an activity and its way back, at once and smoothly, its start at each
// scene's preset, and its look rotation.

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationCurve.h"
#include "platform/engine/log/Debug.h"
#include "shell/cameras/CameraFocusTarget.h"
#include "tests/shell/cameras/CameraRig.h"

namespace {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Quillmoss::Cameras::Drag::FocusAxis;
using Quillmoss::Cameras::Drag::FocusedActivitySource;
using Quillmoss::NarrativeEngine::FocusSettings;
using Tessel_Framework::EasingCurves;

// A perspective camera at 60 degrees, so zooms show.
class CameraFocusTest : public ::testing::Test {
protected:
    CameraFocusTest() {
        rig.camera->SetOrthographic(false);
        // The wide bounds leave room for targets as far out as x = 30, so no clamp alters the
        // expected positions.
        rig.drag->Initialize(CameraRig::Preset(CameraRig::Wide()));
    }

    CameraRig rig;
};

TEST_F(CameraFocusTest, AFocusMovesOnItsAxesWithTheOffsetAndAFieldOfViewOfZeroKeepsTheCurrentOne) {
    rig.drag->SetPosition({1.0f, 2.0f, -10.0f});
    TestActivity& activity = CameraRig::Activity({5.0f, 7.0f, 0.0f});
    activity.focus.positionOffset = {1.0f, 1.0f};  // only x is a position axis by default
    activity.focus.rotationAxis = FocusAxis::Y;
    activity.focus.rotation = {30.0f, 20.0f, 0.0f};

    rig.drag->Focus(activity, false);
    // x becomes 5 + 1 = 6, while y keeps its 2 although both the activity and the offset have a y.
    // The rotation is filtered likewise: of {30, 20, 0} only the 20 about y is used.
    EXPECT_EQ(rig.Position(), Vector2(6.0f, 2.0f));
    EXPECT_FLOAT_EQ(rig.drag->FOV(), 60.0f);
    EXPECT_EQ(rig.drag->Rotation(), Quaternion::Euler(0.0f, 20.0f, 0.0f));
    // The second argument of Focus decides whether the camera counts as processing a focus; false
    // leaves the mark off.
    EXPECT_FALSE(rig.drag->ProcessingFocus());

    // On its own position: only the zoom changes.
    activity.focus.fov = 40.0f;
    activity.focus.positionOffset = {};
    activity.GetTransform().SetPosition({6.0f, 7.0f, 0.0f});
    rig.drag->Focus(activity, true);
    EXPECT_EQ(rig.Position(), Vector2(6.0f, 2.0f));
    EXPECT_FLOAT_EQ(rig.drag->FOV(), 40.0f);
    EXPECT_TRUE(rig.drag->ProcessingFocus());
}

TEST_F(CameraFocusTest, AResetWithoutAFocusUsesEveryAxisAndAfterOneTheActivitysResetAxis) {
    rig.drag->SetPosition({3.0f, 1.0f, -10.0f});
    // Setup records the place to return to, here {3, 1}; the SetPosition after it must not change
    // that record.
    rig.drag->Setup();
    rig.drag->SetPosition({5.0f, 2.0f, -10.0f});
    rig.camera->SetFieldOfView(35.0f);
    rig.drag->ResetToStateBeforeFocus();
    EXPECT_EQ(rig.Position(), Vector2(3.0f, 1.0f));
    EXPECT_FLOAT_EQ(rig.drag->FOV(), 60.0f);  // the preset's

    TestActivity& activity = CameraRig::Activity({8.0f, 9.0f, 0.0f});
    activity.focus.positionAxis = FocusAxis::X | FocusAxis::Y;
    activity.focus.positionResetAxis = FocusAxis::X;
    rig.drag->Focus(activity, true);
    EXPECT_EQ(rig.Position(), Vector2(8.0f, 9.0f));
    rig.drag->ResetToStateBeforeFocus();
    // Only x returns, to 3; y stays at the 9 that the focus brought, as the reset axis is X alone.
    EXPECT_EQ(rig.Position(), Vector2(3.0f, 9.0f));
    EXPECT_FALSE(rig.drag->ProcessingFocus());
    // An axis given overrides the activity's.
    rig.drag->Focus(activity, false);
    // y returns to 9 and not to 1, since the second Focus recorded the state anew from {3, 9}; x
    // stays at 8.
    rig.drag->ResetToStateBeforeFocus(FocusAxis::Y);
    EXPECT_EQ(rig.Position(), Vector2(8.0f, 9.0f));
}

TEST_F(CameraFocusTest, TheProcessingMarkLogsOnlyWhenItChanges) {
    TestActivity& activity = CameraRig::Activity({2.0f, 0.0f, 0.0f});
    engine::LogCapture log;
    rig.drag->Focus(activity, true);
    rig.drag->Focus(activity, true);
    rig.drag->ResetStateWithoutMove();
    rig.drag->ResetStateWithoutMove();
    // Four calls give two entries, as a call that leaves the mark unchanged logs nothing.
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "Processing Focus Changed to True");
    EXPECT_EQ(log.Entries()[1].message, "Processing Focus Changed to False");
    EXPECT_EQ(log.Entries()[0].type, engine::LogType::Error);
}

TEST_F(CameraFocusTest, ASmoothFocusAndResetEndAtTheirTargetsWithTheirCallbacks) {
    rig.drag->SetPosition({1.0f, 1.0f, -10.0f});
    TestActivity& activity = CameraRig::Activity({4.0f, 3.0f, 0.0f});
    // The target is {4, 3} plus the offset {1, 0.5}, so {5, 3.5}. The reset axis is Everything,
    // which the smooth reset further down falls back on because it is given no axis.
    activity.focus =
        FocusSettings(0.5f, EasingCurves::List::EaseInOutQuad, 40.0f, FocusAxis::X | FocusAxis::Y,
                      {1.0f, 0.5f}, FocusAxis::Everything, FocusAxis::Z, {0.0f, 0.0f, 10.0f});
    int focused = 0;
    rig.drag->FocusSmoothly(activity, true, [&focused] { ++focused; });
    EXPECT_TRUE(rig.drag->Focusing());
    EXPECT_TRUE(rig.drag->Moving());

    // A quadratic ease in and out has covered half the way at half of the 0.5 s, so x is 1 + 4 / 2
    // = 3.
    rig.harness.StepSeconds(0.25);
    // Halfway along the ease; a drag meanwhile is refused.
    EXPECT_NEAR(rig.Position().x, 3.0f, 0.1f);
    rig.BeginDrag();
    rig.DragBy({-100.0f, 0.0f});
    EXPECT_NEAR(rig.Position().x, 3.0f, 0.1f);
    rig.EndDrag();

    rig.harness.StepSeconds(0.3);
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(rig.Position(), Vector2(5.0f, 3.5f));
    EXPECT_NEAR(rig.drag->FOV(), 40.0f, 1e-4f);
    EXPECT_EQ(rig.drag->Rotation(), Quaternion::Euler(0.0f, 0.0f, 10.0f));
    EXPECT_FALSE(rig.drag->Focusing());
    EXPECT_FALSE(rig.drag->Moving());
    EXPECT_TRUE(rig.drag->ProcessingFocus());

    int reset = 0;
    rig.drag->ResetToStateBeforeFocusSmoothly(std::nullopt, [&] {
        // Checked inside the callback because the mark has to be cleared before it runs; a check
        // afterwards would not show the order.
        EXPECT_FALSE(rig.drag->ProcessingFocus());
        ++reset;
    });
    EXPECT_TRUE(rig.drag->ResettingFocus());
    rig.harness.StepSeconds(1.1);  // the preset's focus time
    EXPECT_EQ(reset, 1);
    EXPECT_EQ(rig.Position(), Vector2(1.0f, 1.0f));
    EXPECT_NEAR(rig.drag->FOV(), 60.0f, 1e-4f);
    EXPECT_EQ(rig.drag->Rotation(), Quaternion::identity);
    EXPECT_FALSE(rig.drag->ResettingFocus());
    EXPECT_EQ(focused, 1);
}

TEST_F(CameraFocusTest, AnAuthoredCurveShapesTheMoveAndThePositionFormZoomsByTheDifference) {
    // The curve is there at halfway already.
    const FocusSettings focus(1.0f, engine::AnimationCurve::Linear(0.0f, 0.0f, 0.5f, 1.0f), 10.0f,
                              FocusAxis::X);
    rig.drag->FocusSmoothly(Vector2(4.0f, 4.0f), focus);
    // The curve reaches 1 at half of the 1 s focus, so x is already at 4 and the view has narrowed
    // by the given 10, from 60 to 50. With an activity the same setting is the target value itself
    // and not a difference. y stays because the axis is X.
    rig.harness.StepSeconds(0.5);
    EXPECT_NEAR(rig.Position().x, 4.0f, 0.05f);
    EXPECT_NEAR(rig.drag->FOV(), 50.0f, 0.5f);
    EXPECT_FLOAT_EQ(rig.Position().y, 0.0f);
}

TEST_F(CameraFocusTest, AnImmediateMoveStopsASmoothOneWithoutItsCallback) {
    TestActivity& activity = CameraRig::Activity({4.0f, 0.0f, 0.0f});
    activity.focus = FocusSettings(1.0f, EasingCurves::List::Linear, 0.0f, FocusAxis::X);
    int finished = 0;
    rig.drag->FocusSmoothly(activity, false, [&finished] { ++finished; });
    rig.harness.StepSeconds(0.2);
    rig.drag->Move(0.05f, {-2.0f, 1.0f}, Quaternion::identity);
    // 2 s is past the end of the 1 s focus, so if it still ran it would have reached x = 4 and
    // called back by now.
    rig.harness.StepSeconds(2.0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(rig.drag->Moving());
    EXPECT_FALSE(rig.drag->Focusing());
    EXPECT_EQ(rig.Position(), Vector2(-2.0f, 1.0f));
    EXPECT_FLOAT_EQ(rig.drag->FOV(), 60.0f);
}

// The narrative engine's side: a scene that focuses on one activity.
class FocusedScene final : public FocusedActivitySource {
public:
    [[nodiscard]] Quillmoss::Cameras::Drag::CameraFocusTarget* FocusedActivity() const override {
        return focused.Get();
    }
    engine::Ref<TestActivity> focused;
};

TEST_F(CameraFocusTest, InitializeStartsOnTheFocusedActivityElseThePresetsXAndStopsASmoothMove) {
    CameraSettings preset = CameraRig::Preset(CameraRig::Wide());
    preset.position = {-1.0f, 1.5f, -12.0f};
    preset.rotation = Quaternion::Euler(0.0f, 10.0f, 0.0f);
    // No source is installed yet, so the camera takes the preset's position and rotation
    // unchanged.
    rig.drag->Initialize(preset);
    EXPECT_EQ(rig.drag->Position(), Vector3(-1.0f, 1.5f, -12.0f));
    EXPECT_EQ(rig.drag->Rotation(), preset.rotation);

    auto scene = std::make_shared<FocusedScene>();
    scene->focused = &CameraRig::Activity({30.0f, 0.0f, 0.0f});
    scene->focused->focus = FocusSettings(1.0f, EasingCurves::List::Linear, 0.0f, FocusAxis::X);
    // Initialize finds the source through this static call; it is not passed in.
    FocusedActivitySource::Install(scene);
    int finished = 0;
    // A smooth focus with the mark set is under way when Initialize runs again, which has to stop
    // it without its callback and clear the mark.
    rig.drag->FocusSmoothly(*scene->focused, true, [&finished] { ++finished; });
    rig.harness.StepFrames(1);
    rig.drag->Initialize(preset);
    rig.harness.StepSeconds(2.0);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(rig.drag->Moving());
    EXPECT_FALSE(rig.drag->ProcessingFocus());
    // x comes from the activity, y and z from the preset.
    EXPECT_EQ(rig.drag->Position(), Vector3(30.0f, 1.5f, -12.0f));
}

TEST_F(CameraFocusTest, LookRotationTurnsOnlyOnItsAxes) {
    const struct {
        FocusAxis axis;
        Vector3 target;
        Vector3 offset;
        // The camera stands at z = -10, so the first target lies {10, 10, 10} away. Y alone drops
        // the height and gives atan(10 / 10) = 45 degrees; X alone drops the sideways part and
        // looks up by 45, which is written as 315. The offset is added to the angles, but with no
        // axis it is ignored too.
        Vector3 euler;
    } cases[] = {
        {FocusAxis::Y, {10.0f, 10.0f, 0.0f}, {}, {0.0f, 45.0f, 0.0f}},  // the target's height is ignored
        {FocusAxis::X, {10.0f, 10.0f, 0.0f}, {}, {315.0f, 0.0f, 0.0f}},
        {FocusAxis::Y, {10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, {0.0f, 45.0f, 5.0f}},
        {Quillmoss::Cameras::Drag::NoFocusAxis(), {10.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, {}},
    };
    rig.drag->SetPosition({0.0f, 0.0f, -10.0f});
    for (const auto& testCase : cases) {
        EXPECT_EQ(rig.drag->ComputeLookRotation(testCase.axis, testCase.target, testCase.offset),
                  Quaternion::Euler(testCase.euler))
            << testCase.euler.x << "," << testCase.euler.y << "," << testCase.euler.z;
    }
}

}  // namespace
