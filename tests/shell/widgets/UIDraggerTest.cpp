/*
 * Checks how dragging moves a content transform sideways and how it then snaps to a page, pages
 * being 1000 units apart. Drag plays a whole gesture through the begin, drag and end handlers; the
 * content follows during the gesture, and the release picks an end target. Later harness frames
 * blend the content towards that target over 0.25 seconds. Fake swipes and ResetContent are called
 * without a gesture.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/core/ConstructionScope.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/events/PointerEventData.h"
#include "shell/widgets/UIDragger.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using engine::Vector3;

class UIDraggerTest : public ::testing::Test {
protected:
    UIDraggerTest() {
        const engine::ConstructionScope scope;
        content = &GameObject::Create("Content").GetTransform();
        // Y and z are not zero, so a drag, snap or reset that touched them would show up in the
        // tests.
        content->SetLocalPosition({0.0f, 20.0f, 5.0f});
        dragger = &GameObject::Create("Viewport").AddComponent<UIDragger>();
        dragger->DragTarget = content;
    }

    // A drag of `distance` units from the middle of the screen, the pointer's last move being `lastDelta`.
    void Drag(float distance, float lastDelta = 0.0f) {
        PointerEventData pointer;
        pointer.position = {540.0f, 900.0f};
        dragger->OnBeginDrag(pointer);
        pointer.position.x += distance;
        // The last move doesn't shift the content, which follows the position; it only weighs in
        // when the release picks a page.
        pointer.delta = {lastDelta, 0.0f};
        dragger->OnDrag(pointer);
        dragger->OnEndDrag(pointer);
    }

    [[nodiscard]] float X() const { return content->LocalPosition().x; }

    EngineHarness harness;
    engine::Transform* content = nullptr;
    UIDragger* dragger = nullptr;
};

TEST_F(UIDraggerTest, TheDefaultsAreUnboundedLoopedPagesOfAThousandUnits) {
    EXPECT_EQ(dragger->MinX, -1.0f);
    EXPECT_EQ(dragger->MaxX, -1.0f);
    EXPECT_EQ(dragger->DeltaLimit, 1000.0f);
    EXPECT_EQ(dragger->DragResistance, 1.0f);
    EXPECT_TRUE(dragger->Looped);
}

struct SnapCase {
    float distance;
    float lastDelta;
    bool looped;
    float endX;
};

TEST_F(UIDraggerTest, AReleaseSnapsToThePageThatTheDragLeansTowards) {
    // The turn comes past 100 units: 60 alone would fall back to 0, but the last move of 50
    // carries it over. MaxX is 0 in all the cases, yet it holds back just the one that isn't
    // looped.
    const std::vector<SnapCase> cases = {
        {150.0f, 0.0f, true, 1000.0f}, {50.0f, 0.0f, true, 0.0f},
        {100.0f, 0.0f, true, 0.0f},  // half a page exactly rounds to the even page
        {60.0f, 50.0f, true, 1000.0f}, {-150.0f, 0.0f, true, -1000.0f},
        {150.0f, 0.0f, false, 0.0f},  // held by MaxX 0
    };
    for (const SnapCase& test : cases) {
        // The previous case left the content on its end page, so it has to return to 0 before the
        // next drag.
        dragger->ResetContent();
        dragger->Looped = test.looped;
        dragger->MaxX = 0.0f;
        Drag(test.distance, test.lastDelta);
        EXPECT_EQ(X(), test.distance) << "the content followed the pointer";
        EXPECT_FALSE(dragger->IsDragging());
        EXPECT_EQ(dragger->EndTarget(), Vector3(test.endX, 20.0f, 5.0f)) << test.distance;
        harness.StepFrames(1, 0.25);
        EXPECT_EQ(X(), test.endX) << test.distance;
    }
}

TEST_F(UIDraggerTest, TheSnapBlendsLinearlyOverAQuarterSecondAndHoldsWhileDragging) {
    dragger->DragResistance = 0.5f;
    // Half resistance turns 300 pointer units into 150. Halfway through the snap the content is at
    // 150 + (1000 - 150) * 0.5 = 575.
    Drag(300.0f);
    EXPECT_EQ(X(), 150.0f);
    harness.StepFrames(1, 0.125);
    EXPECT_NEAR(X(), 575.0f, 0.01f);
    EXPECT_EQ(content->LocalPosition().y, 20.0f);
    harness.StepFrames(1, 0.125);
    EXPECT_EQ(X(), 1000.0f);

    PointerEventData pointer;
    pointer.position = {540.0f, 900.0f};
    dragger->OnBeginDrag(pointer);
    // The pointer goes back 100 units, which at half resistance moves the content from 1000 to
    // 950.
    pointer.position.x = 440.0f;
    dragger->OnDrag(pointer);
    harness.StepFrames(3);
    EXPECT_EQ(X(), 950.0f) << "no snap while the pointer holds the content";
}

TEST_F(UIDraggerTest, AFakeSwipeNudgesTheContentAndStartsItsSnapFortyPercentDone) {
    content->SetLocalPosition({600.0f, 20.0f, 5.0f});
    dragger->MaxX = 0.0f;
    dragger->Looped = false;
    // Each swipe nudges by 25 units, here from 600 to 625, and heads for the neighbouring page in
    // its direction.
    dragger->FakeSwipeRight();
    EXPECT_EQ(X(), 625.0f);
    EXPECT_EQ(dragger->EndTarget().x, 1000.0f) << "no MinX/MaxX clamp for a fake swipe";

    dragger->FakeSwipeLeft();
    EXPECT_EQ(X(), 600.0f);
    EXPECT_EQ(dragger->EndTarget().x, 0.0f);
    harness.StepFrames(1, 0.05);
    // The blend starts at 625, before the second nudge, not at 600. The frame adds 0.05 / 0.25 =
    // 0.2 to the initial 0.4, so 0.4 of the distance to 0 remains: 250.
    EXPECT_NEAR(X(), 625.0f * 0.4f, 0.05f) << "from where the swipe began, 0.4 + 0.2 of the way";
}

TEST_F(UIDraggerTest, ResetContentPutsTheContentAtZeroAndKeepsItThere) {
    Drag(150.0f);
    harness.StepFrames(1, 0.1);
    // The snap towards 1000 is still under way here. The reset must drop it as well, or the
    // following frames would pull the content off again.
    dragger->ResetContent();
    EXPECT_EQ(content->LocalPosition(), Vector3(0.0f, 20.0f, 5.0f));
    harness.StepFrames(2, 0.25);
    EXPECT_EQ(content->LocalPosition(), Vector3(0.0f, 20.0f, 5.0f));
}

}  // namespace
