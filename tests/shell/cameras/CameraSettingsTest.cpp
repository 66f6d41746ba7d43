// The camera preset's view boxes and bounds, and an activity's focus settings.

#include <gtest/gtest.h>

#include "platform/engine/json/JsonUtility.h"
#include "shell/locator/Zeni.h"
#include "tests/shell/cameras/CameraRig.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Quillmoss::Cameras::Drag::FocusAxis;
using Quillmoss::NarrativeEngine::FocusSettings;
using Tessel_Framework::EasingCurves;

// The back box lies on the near plane at z -10 + 0.5 = -9.5, and the front box at the bounds plane
// depth of 5, which is 15 units away. At 90 degrees the half height equals the distance, so it is
// 0.5 at the back and 15 in front. The 4:3 screen makes the half widths 0.5 * 4 / 3 and 20.
TEST(CameraSettings, ViewBoxesOfAPerspectiveCameraLieAtTheNearPlaneAndAtTheBoundsPlane) {
    EngineHarness harness;
    engine::Screen::SetResolution(800, 600);
    auto& eye = engine::GameObject::Create("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(90.0f);  // half the height is the distance
    camera.SetNearClipPlane(0.5f);
    eye.GetTransform().SetPosition({2.0f, 1.0f, -10.0f});
    CameraSettings preset;
    preset.boundsPlaneDepth = 5.0f;

    const CameraSettings::ViewBoxes view = preset.ComputeBounds(camera);
    EXPECT_EQ(view.back.center, Vector3(2.0f, 1.0f, -9.5f));
    EXPECT_EQ(view.back.extents, Vector3(0.5f * 4.0f / 3.0f, 0.5f, 0.0f));
    EXPECT_EQ(view.front.center, Vector3(2.0f, 1.0f, 5.0f));
    EXPECT_EQ(view.front.extents, Vector3(20.0f, 15.0f, 0.0f));

    // GetBoundsForCamera shrinks the move bounds by the view's half size, so that the view's edges
    // stay inside them: 30 - 20 = 10 across and 20 - 15 = 5 up. The result lies at the bounds
    // plane depth of 5, although the box passed in was at z 0.
    preset.frontMoveBounds = CameraRig::Box(-30.0f, -20.0f, 30.0f, 20.0f);
    const engine::Bounds bounds = preset.GetBoundsForCamera(camera);
    EXPECT_EQ(bounds.Min(), Vector3(-10.0f, -5.0f, 5.0f));
    EXPECT_EQ(bounds.Max(), Vector3(10.0f, 5.0f, 5.0f));
    // Only x and y are clamped. The z of 7 comes back as given, although the bounds are flat at z
    // 5.
    EXPECT_EQ(CameraSettings::GetClampedPosition(bounds, {100.0f, -100.0f, 7.0f}),
              Vector3(10.0f, -5.0f, 7.0f));
}

TEST(CameraSettings, SettingASideTakesThatEdgeOfTheCurrentView) {
    EngineHarness harness;
    engine::Screen::SetResolution(800, 600);
    auto& eye = engine::GameObject::Create("Camera");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3.0f);
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    CameraSettings preset;
    EXPECT_FALSE(preset.HasSetBounds());

    // The view is 4 by 3 units to each side of the camera at the origin, so the lower left corner
    // becomes (-4, -3).
    preset.SetSideOfBounds(camera, CameraSettings::Side::Left);  // no bounds yet: both start as the view
    EXPECT_TRUE(preset.HasSetBounds());
    EXPECT_EQ(preset.frontMoveBounds.Min(), Vector3(-4.0f, -3.0f, 0.0f));
    eye.GetTransform().SetPosition({5.0f, 1.0f, -10.0f});
    // With the camera at (5, 1) the view's right edge is 5 + 4 = 9 and its top edge 1 + 3 = 4.
    // Each call moves one edge, so the left and lower edges must keep the values from the first
    // position.
    preset.SetSideOfBounds(camera, CameraSettings::Side::Right);
    preset.SetSideOfBounds(camera, CameraSettings::Side::Top);
    EXPECT_EQ(preset.frontMoveBounds.Min(), Vector3(-4.0f, -3.0f, 0.0f));
    EXPECT_EQ(preset.frontMoveBounds.Max(), Vector3(9.0f, 4.0f, 0.0f));
    EXPECT_EQ(preset.backMoveBounds.Max().x, 9.0f);
    // The back box takes the same x edge, since an orthographic view is equally wide at both
    // planes, but it lies at the near plane: the camera's z of -10 plus the near distance.
    EXPECT_FLOAT_EQ(preset.backMoveBounds.center.z, camera.NearClipPlane() - 10.0f);
}

// Which constructor is used decides where the timing comes from. With a field of view alone, time
// and curve are taken from the camera's data; giving a time together with a curve switches both
// flags off.
TEST(FocusSettings, ConstructorsSetTheirTimeAndShape) {
    const FocusSettings defaults(35.0f);
    EXPECT_TRUE(defaults.useTimeFromCameraData);
    EXPECT_TRUE(defaults.useTimeCurveModifierFromCameraData);
    EXPECT_FLOAT_EQ(defaults.fov, 35.0f);
    EXPECT_EQ(defaults.positionAxis, FocusAxis::X);
    EXPECT_EQ(defaults.positionResetAxis, FocusAxis::Everything);
    EXPECT_EQ(defaults.rotationAxis, Quillmoss::Cameras::Drag::NoFocusAxis());
    // The default curve gives back its input here, so progress is not bent when no shape is given.
    EXPECT_FLOAT_EQ(defaults.timeCurveModifier.Evaluate(0.25f), 0.25f);

    const FocusSettings curved(2.0f, engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), 10.0f, FocusAxis::Y);
    EXPECT_FALSE(curved.useTimeFromCameraData);
    EXPECT_FALSE(curved.useTimeCurveModifierFromCameraData);
    EXPECT_TRUE(curved.HasTimeCurve());
    EXPECT_EQ(curved.timeEaseModifier, EasingCurves::List::Linear);

    // Giving an ease in place of a curve leaves the settings without a curve, so HasTimeCurve()
    // tells the two shapes apart. The sixth argument is the reset axis, not the rotation axis that
    // follows it.
    const FocusSettings eased(2.0f, EasingCurves::List::EaseOutBack, 10.0f, FocusAxis::Y, {1.0f, 2.0f},
                              FocusAxis::X, FocusAxis::Z, {1.0f, 2.0f, 3.0f});
    EXPECT_FALSE(eased.HasTimeCurve());
    EXPECT_EQ(eased.timeEaseModifier, EasingCurves::List::EaseOutBack);
    EXPECT_EQ(eased.positionResetAxis, FocusAxis::X);
}

TEST(FocusSettings, OffsetAndRotationKeepOnlyTheirAxes) {
    FocusSettings focus(0.0f);
    focus.positionOffset = {1.0f, 2.0f};
    focus.rotation = {10.0f, 20.0f, 30.0f};
    const struct {
        FocusAxis axes;
        Vector2 offset;
        Vector3 rotation;
    } cases[] = {
        {Quillmoss::Cameras::Drag::NoFocusAxis(), {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {FocusAxis::X, {1.0f, 0.0f}, {10.0f, 0.0f, 0.0f}},
        {FocusAxis::Y | FocusAxis::Z, {0.0f, 2.0f}, {0.0f, 20.0f, 30.0f}},
        {FocusAxis::Everything, {1.0f, 2.0f}, {10.0f, 20.0f, 30.0f}},
    };
    // One object serves every case, and the first case masks out all axes. The later cases pass
    // only if masking happens on reading and leaves the stored offset and rotation alone. Z has no
    // part in the two-component offset, so Y | Z yields (0, 2) there but (0, 20, 30) for the
    // rotation.
    for (const auto& testCase : cases) {
        focus.positionAxis = testCase.axes;
        focus.rotationAxis = testCase.axes;
        EXPECT_EQ(focus.PositionOffset(), testCase.offset) << static_cast<int>(testCase.axes);
        EXPECT_EQ(focus.Rotation(), testCase.rotation) << static_cast<int>(testCase.axes);
    }
}

TEST(FocusSettings, TimeAndEaseComeFromTheLocatorsCameraWhenTheSettingsTakeThem) {
    CameraRig rig;
    // The settings hold no reference to a camera; they reach the preset through the locator's
    // cameraDrag, so it has to be set before Time() is read.
    engine::GameObject::Create("Zeni").AddComponent<Zeni>().cameraDrag = rig.drag;
    CameraSettings preset = CameraRig::Preset();
    preset.focusTime = 1.5f;
    preset.focusTimeEaseModifier = EasingCurves::List::EaseInSine;
    rig.drag->Initialize(preset);

    // The settings' own time and ease differ from the preset's, so each result shows which source
    // was used. Clearing the two flags switches to the settings' own values without a new
    // Initialize().
    FocusSettings focus(0.0f);
    focus.time = 4.0f;
    focus.timeEaseModifier = EasingCurves::List::Spring;
    EXPECT_FLOAT_EQ(focus.Time(), 1.5f);
    EXPECT_EQ(focus.TimeEaseModifier(), EasingCurves::List::EaseInSine);
    focus.useTimeFromCameraData = false;
    focus.useTimeCurveModifierFromCameraData = false;
    EXPECT_FLOAT_EQ(focus.Time(), 4.0f);
    EXPECT_EQ(focus.TimeEaseModifier(), EasingCurves::List::Spring);
}

TEST(FocusSettings, AuthoredDataReadsByFieldNameAndKeepsDefaultsForMissingFields) {
    // The two raw literals join into one JSON text. Enums are written as numbers: 3 is the mask of
    // X and Y, and 26 is EaseOutBounce.
    const auto focus = engine::JsonUtility::FromJson<FocusSettings>(
        R"({"useTimeFromCameraData":false,"time":2.5,"fov":30,"positionAxis":3,"positionOffset":{"x":1,"y":-1},)"
        R"("timeEaseModifier":26})");
    EXPECT_FALSE(focus.useTimeFromCameraData);
    EXPECT_FLOAT_EQ(focus.time, 2.5f);
    EXPECT_EQ(focus.positionAxis, FocusAxis::X | FocusAxis::Y);
    EXPECT_EQ(focus.PositionOffset(), Vector2(1.0f, -1.0f));
    EXPECT_EQ(focus.timeEaseModifier, EasingCurves::List::EaseOutBounce);
    EXPECT_EQ(focus.positionResetAxis, FocusAxis::Everything);
    // The JSON names no curve, so the default one stays even though an ease was read.
    EXPECT_TRUE(focus.HasTimeCurve());
}

}  // namespace
