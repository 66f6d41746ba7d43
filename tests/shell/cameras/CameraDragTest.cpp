// The narrative camera's drag: its wiring to the drag surface, the axis and direction filters, the bounds,
// and the glide after a release.

#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "shell/locator/Zeni.h"
#include "tests/shell/cameras/CameraRig.h"

namespace {

using CameraDrag = Quillmoss::Cameras::Drag::CameraDrag;
using Direction = CameraDrag::DragDirection;
using engine::EventTriggerType;
using engine::Vector2;

TEST(CameraDragCreation, ReplacesTheSurfacesTriggerEntriesAndRegistersWithTheLocator) {
    EngineHarness harness;
    // The locator has to exist before the camera, which registers with it while being set up.
    auto& zeni = engine::GameObject::Create("Zeni").AddComponent<Zeni>();
    auto& surface = engine::GameObject::Create("Surface");
    surface.AddComponent<engine::RectTransform>();
    int oldEntryRuns = 0;
    // If this entry were kept, the list below would hold a seventh trigger and the tap would count
    // a run.
    surface.AddComponent<engine::EventTrigger>().Add(EventTriggerType::PointerClick,
                                                     [&](engine::PointerEventData&) { ++oldEntryRuns; });
    CameraDrag* camera = nullptr;
    {
        // eventsHandlerImage can be set only once the component exists, so the scope spans both
        // steps and the checks wait until it has closed.
        const engine::ConstructionScope scope;
        auto& eye = engine::GameObject::Create("Camera");
        eye.AddComponent<engine::Camera>();
        camera = &eye.AddComponent<CameraDrag>();
        camera->eventsHandlerImage = surface.GetComponent<engine::RectTransform>();
    }

    std::vector<EventTriggerType> types;
    for (const auto& entry : surface.GetComponent<engine::EventTrigger>()->Triggers()) {
        types.push_back(entry.eventID);
    }
    EXPECT_THAT(types, ::testing::ElementsAre(EventTriggerType::PointerDown, EventTriggerType::PointerUp,
                                              EventTriggerType::PointerClick, EventTriggerType::BeginDrag,
                                              EventTriggerType::Drag, EventTriggerType::EndDrag));
    engine::PointerEventData tap;
    surface.GetComponent<engine::EventTrigger>()->OnPointerClick(tap);
    EXPECT_EQ(oldEntryRuns, 0);
    EXPECT_EQ(camera->DraggableDirection(), Direction::All);
    EXPECT_EQ(Zeni::CameraDrag(), camera);
    EXPECT_EQ(zeni.cameraDrag.Get(), camera);
}

TEST(CameraDragCreation, WithoutADragSurfaceItCannotBeDragged) {
    CameraRig rig(false);
    rig.drag->Initialize(CameraRig::Preset());
    EXPECT_EQ(rig.drag->DraggableDirection(), Direction::None);
}

TEST(CameraDrag, StepsFollowTheAxisAndDirectionFiltersAndStayInTheBounds) {
    using Axis = CameraSettings::DragAxis;
    const struct {
        const char* what;
        Axis axis;
        Direction direction;
        // A pixel is 0.01 unit and the camera goes against the pointer: 5 pixels to the right move
        // it by -0.05, which Left takes and Right refuses. A refused step is dropped whole, so
        // under Down the 2 pixels across in {2, 5} are lost as well. The axis filter comes first:
        // Horizontal cuts {-5, 5} to {-5, 0}, and Down then finds nothing to refuse.
        Vector2 pixels;
        // Picks the roomy bounds, so that only the clamped case meets a limit: there {8, -6} is
        // cut to {6, -2}.
        bool wide;
        Vector2 expected;
    } cases[] = {
        // One screen width (800 pixels) and height moves one view width (8 units) and height (6).
        {"a screen across", Axis::All, Direction::All, {-800.0f, -600.0f}, true, {8.0f, 6.0f}},
        {"horizontal only", Axis::Horizontal, Direction::All, {-800.0f, -600.0f}, true, {8.0f, 0.0f}},
        {"vertical only", Axis::Vertical, Direction::All, {-800.0f, -600.0f}, true, {0.0f, 6.0f}},
        {"clamped", Axis::All, Direction::All, {-800.0f, 600.0f}, false, {6.0f, -2.0f}},
        {"left refuses a step left", Axis::All, Direction::Left, {-5.0f, 0.0f}, true, {0.0f, 0.0f}},
        {"left takes a step right", Axis::All, Direction::Left, {5.0f, 0.0f}, true, {-0.05f, 0.0f}},
        {"right refuses a step right", Axis::All, Direction::Right, {5.0f, 0.0f}, true, {0.0f, 0.0f}},
        {"right takes a step left", Axis::All, Direction::Right, {-5.0f, 3.0f}, true, {0.05f, -0.03f}},
        {"up refuses a step down", Axis::All, Direction::Up, {0.0f, -5.0f}, true, {0.0f, 0.0f}},
        {"down refuses a step up", Axis::All, Direction::Down, {2.0f, 5.0f}, true, {0.0f, 0.0f}},
        {"the axis filters before the direction",
         Axis::Horizontal,
         Direction::Down,
         {-5.0f, 5.0f},
         true,
         {0.05f, 0.0f}},
    };
    CameraRig rig;
    for (const auto& testCase : cases) {
        CameraSettings preset = testCase.wide ? CameraRig::Preset(CameraRig::Wide()) : CameraRig::Preset();
        preset.draggableAxis = testCase.axis;
        // One rig serves all the cases, and Initialize puts it back at the origin, from which
        // expected is counted.
        rig.drag->Initialize(preset);
        rig.drag->SetDraggableDirection(testCase.direction);
        int raised = 0;
        auto subscription = rig.drag->onDrag.Subscribe([&raised] { ++raised; });

        rig.BeginDrag();
        rig.DragBy(testCase.pixels);
        rig.EndDrag();

        EXPECT_EQ(rig.Position(), testCase.expected) << testCase.what;
        const bool moved = !(testCase.expected == Vector2::zero);
        // A gesture raises onDrag once even when the camera stays put, and once more for a step
        // that moves it.
        EXPECT_EQ(raised, moved ? 2 : 1) << testCase.what;
        // The handler refers to raised, which ends with this pass while the drag lives on.
        rig.drag->onDrag.Unsubscribe(subscription);
    }
}

TEST(CameraDrag, BoundsKeepTheWholeViewInsideThePresetsBox) {
    CameraRig rig;
    rig.drag->Initialize(CameraRig::Preset());
    // These are the limits for the camera's centre. The view is 8 by 6 units, so a centre held to
    // 6 and 2 lets the view's edges reach 6 + 4 = 10 and 2 + 3 = 5.
    const engine::Bounds& bounds = rig.drag->MovementBounds();
    EXPECT_EQ(bounds.Min(), engine::Vector3(-6.0f, -2.0f, 0.0f));
    EXPECT_EQ(bounds.Max(), engine::Vector3(6.0f, 2.0f, 0.0f));
    // z is not held to the bounds: they have no depth, yet the -3 is kept.
    rig.drag->SetPosition({100.0f, 100.0f, -3.0f});
    EXPECT_EQ(rig.drag->Position(), engine::Vector3(6.0f, 2.0f, -3.0f));

    rig.drag->SetRestrictPositionInsideBounds(false);
    rig.drag->SetPosition({100.0f, 100.0f, -10.0f});
    EXPECT_EQ(rig.Position(), Vector2(100.0f, 100.0f));
}

TEST(CameraDrag, TurningTheRestrictionOffStopsDragsUntilADirectionIsSet) {
    CameraRig rig;
    rig.drag->Initialize(CameraRig::Preset());
    // Besides lifting the bounds this takes the direction away, so the next BeginDrag does not
    // start a drag.
    rig.drag->SetRestrictPositionInsideBounds(false);
    rig.drag->SetRestrictPositionInsideBounds(true);  // does not bring the direction back
    rig.BeginDrag();
    rig.DragBy({-100.0f, 0.0f});
    EXPECT_FALSE(rig.drag->Dragging());
    EXPECT_EQ(rig.Position(), Vector2::zero);

    rig.drag->SetRestrictPositionInsideBounds(false);
    rig.drag->SetDraggableDirection(Direction::All);
    rig.BeginDrag();
    rig.DragBy({-2000.0f, 0.0f});
    EXPECT_TRUE(rig.drag->Dragging());
    EXPECT_EQ(rig.Position(), Vector2(20.0f, 0.0f));  // past the bounds: they no longer apply
    EXPECT_EQ(rig.drag->MoveDistanceSinceBeginDrag(), engine::Vector3(20.0f, 0.0f, 0.0f));
}

TEST(CameraDrag, OnlyThePrimaryButtonDrags) {
    CameraRig rig;
    rig.drag->Initialize(CameraRig::Preset());
    engine::PointerEventData data;
    data.button = engine::PointerEventData::InputButton::Right;
    data.delta = {-100.0f, 0.0f};
    rig.Trigger().OnBeginDrag(data);
    rig.Trigger().OnDrag(data);
    EXPECT_FALSE(rig.drag->Dragging());
    EXPECT_EQ(rig.Position(), Vector2::zero);
}

// Releases a drag that moved the camera at 100 units per second: one frame of 0.1 s weighs the measured
// speed fully.
void ReleaseAtAHundredUnitsPerSecond(CameraRig& rig) {
    rig.drag->Initialize(CameraRig::Preset(CameraRig::Wide()));
    rig.harness.StepFrames(1, 0.1);
    rig.BeginDrag();
    // 1000 pixels are 10 units, and over the 0.1 s frame that follows they make 100 units per
    // second. The drag has to come before that frame, which is where the speed is measured.
    rig.DragBy({-1000.0f, 0.0f});
    rig.harness.StepFrames(1, 0.1);
    ASSERT_FLOAT_EQ(rig.drag->Velocity().x, 100.0f);
    rig.EndDrag();
}

TEST(CameraInertia, AReleaseGlidesSlowingDownAndStopsBelowOneUnitPerSecond) {
    CameraRig rig;
    ReleaseAtAHundredUnitsPerSecond(rig);
    const float releasedAt = rig.Position().x;

    // At the default rate 1.35 % of the speed is left after a second.
    const float keptPerFrame = std::pow(0.0135f, 1.0f / 60.0f);
    float lastSpeed = rig.drag->Velocity().x;
    int frames = 0;
    // The limit of 600 frames keeps a glide that does not stop from hanging the test.
    while (rig.drag->Velocity().x != 0.0f && frames < 600) {
        // Read before the step, so that after the loop it holds the last speed that was not zero.
        lastSpeed = rig.drag->Velocity().x;
        rig.harness.StepFrames(1, 1.0 / 60.0);
        ++frames;
    }
    // The speed falls as 100 * 0.0135^t and passes 1 after ln 100 / -ln 0.0135 = 1.07 s, about 64
    // frames. A frame slows the camera before moving it, so the steps add up to about 22.2 units;
    // moving first would give about 23.8.
    EXPECT_NEAR(rig.Position().x - releasedAt, 22.2f, 0.1f);
    EXPECT_GE(lastSpeed, 1.0f);
    EXPECT_LT(lastSpeed * keptPerFrame, 1.0f);
    EXPECT_NEAR(frames, 64, 1);

    const Vector2 stopped = rig.Position();
    rig.harness.StepFrames(10);
    EXPECT_EQ(rig.Position(), stopped);
}

TEST(CameraInertia, AReleaseWithoutMovementDoesNotGlide) {
    CameraRig rig;
    rig.drag->Initialize(CameraRig::Preset(CameraRig::Wide()));
    rig.BeginDrag();
    // Frames pass with the pointer held still, which leaves a speed of 0 for the release to carry
    // on.
    rig.harness.StepFrames(5);
    rig.EndDrag();
    rig.harness.StepFrames(30);
    EXPECT_EQ(rig.drag->Velocity(), Vector2::zero);
    EXPECT_EQ(rig.Position(), Vector2::zero);
}

TEST(CameraInertia, AFrameOfNoTimeMeasuresNothingAndTheGlideKeepsTheLastSpeed) {
    CameraRig rig;
    ReleaseAtAHundredUnitsPerSecond(rig);
    rig.BeginDrag();
    rig.DragBy({-500.0f, 0.0f});
    // 5 units over 0 s give no speed, so the 100 measured before is kept and the glide covers the
    // same 22.2 units as an ordinary release.
    rig.harness.StepFrames(1, 0.0);
    EXPECT_FLOAT_EQ(rig.drag->Velocity().x, 100.0f);
    rig.EndDrag();
    const float releasedAt = rig.Position().x;
    rig.harness.StepFrames(120);
    EXPECT_NEAR(rig.Position().x - releasedAt, 22.2f, 0.1f);
}

TEST(CameraInertia, AGlideRunsOnRealTimeWhateverTheTimeScale) {
    CameraRig rig;
    ReleaseAtAHundredUnitsPerSecond(rig);
    // The scale is set after the release, so only the glide runs under it, and it has to cover the
    // usual distance.
    engine::Time::SetTimeScale(0.0f);
    const float releasedAt = rig.Position().x;
    rig.harness.StepFrames(120);
    EXPECT_NEAR(rig.Position().x - releasedAt, 22.2f, 0.1f);
}

}  // namespace
