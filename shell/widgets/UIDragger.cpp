/*
 * Moves a target sideways with the pointer and glides it to a page once released. OnBeginDrag
 * records where pointer and target started, OnDrag places the target from those, and OnEndDrag
 * picks the page and sets the start time from which Update blends. FakeSwipe fills the same fields
 * without a pointer, and Update plays the rest.
 */
#include "shell/widgets/UIDragger.h"

#include <fmt/format.h>

#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/events/PointerEventData.h"

using engine::Mathf;
using engine::Vector3;

void UIDragger::Awake() {
    if (!DragTarget) {
        engine::Debug::LogError(fmt::format("UIDragger on '{}' has no drag target", Name()));
        return;
    }
    // Both ends of the glide start at the target's own place; left at their initial values, they
    // would let Update move it before any drag.
    EndDragObjectPosition = DragTarget->LocalPosition();
    EndTargetVector = EndDragObjectPosition;
}

void UIDragger::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!DragTarget) {
        return;
    }
    StartDragPositon = Vector3(eventData.position.x, eventData.position.y, 0.0f);
    StartDragObjectPosition = DragTarget->LocalPosition();
    IsDraging = true;
}

void UIDragger::OnDrag(engine::PointerEventData& eventData) {
    if (!DragTarget) {
        return;
    }
    Vector3 position = DragTarget->LocalPosition();
    // Measured from the start of the drag, not added up move by move. A pointer going from 500 to
    // 380 shifts the target by -120, or by -60 with DragResistance 0.5.
    position.x = StartDragObjectPosition.x - (StartDragPositon.x - eventData.position.x) * DragResistance;
    DragTarget->SetLocalPosition(position);
}

void UIDragger::OnEndDrag(engine::PointerEventData& eventData) {
    IsDraging = false;
    if (!DragTarget) {
        return;
    }
    EndDragObjectPosition = DragTarget->LocalPosition();
    const float x = EndDragObjectPosition.x;
    float targetX = PageX(x, x > StartDragObjectPosition.x, eventData.delta.x);
    if (!Looped) {
        // The limits bind the page and not the drag, so the target can be pulled past an end and
        // glides back.
        targetX = targetX < MinX ? MinX : targetX;
        targetX = targetX > MaxX ? MaxX : targetX;
    }
    EndTargetVector = Vector3(targetX, EndDragObjectPosition.y, EndDragObjectPosition.z);
    StartTime = engine::Time::ScaledTime();
}

void UIDragger::Update() {
    if (IsDraging || !DragTarget) {
        return;
    }
    // Scaled time, so the glide stands still while the game's time does. After t passes 1 the
    // target is still set to EndTargetVector on each update, so code that moves it elsewhere must
    // change that vector too.
    const float t = (engine::Time::ScaledTime() - StartTime) * kSnapsPerSecond;
    if (t > 0.0f) {
        DragTarget->SetLocalPosition(
            Vector3::Lerp(EndDragObjectPosition, EndTargetVector, Mathf::Clamp01(t)));
    }
}

void UIDragger::FakeSwipeLeft() {
    FakeSwipe(-kFakeSwipeDelta);
}

void UIDragger::FakeSwipeRight() {
    FakeSwipe(kFakeSwipeDelta);
}

void UIDragger::FakeSwipe(float FakeSwipeDelta) {
    if (!DragTarget) {
        return;
    }
    // Dating the start back makes t already 0.4 at the next update.
    StartTime = engine::Time::ScaledTime() - kFakeSwipeHeadStart;
    StartDragPositon = Vector3::zero;
    EndDragObjectPosition = DragTarget->LocalPosition();
    StartDragObjectPosition = EndDragObjectPosition;
    Vector3 moved = EndDragObjectPosition;
    moved.x += FakeSwipeDelta * DragResistance;
    DragTarget->SetLocalPosition(moved);
    EndTargetVector = Vector3(PageX(moved.x, FakeSwipeDelta > 0.0f, FakeSwipeDelta), EndDragObjectPosition.y,
                              EndDragObjectPosition.z);
}

void UIDragger::ResetContent() {
    if (!DragTarget) {
        return;
    }
    Vector3 position = DragTarget->LocalPosition();
    position.x = 0.0f;
    DragTarget->SetLocalPosition(position);
    // Both ends of the glide move along, or Update would pull the target back to its old page.
    EndDragObjectPosition = position;
    EndTargetVector = position;
}

float UIDragger::PageX(float x, bool towardsRight, float lastDelta) const {
    const float leaning = towardsRight ? x + kPageTurnBias : x - kPageTurnBias;
    // With pages 1000 wide and no last move, a leftward release at -120 gives -520, which rounds
    // to page -1000; at -90 it gives -490 and returns to 0.
    return Mathf::Round((leaning + lastDelta) / DeltaLimit) * DeltaLimit;
}
