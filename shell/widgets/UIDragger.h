#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/events/EventHandlers.h"

// A horizontal swipe carousel: the pointer drags the target along x, and on release the target glides
// in a quarter second to the nearest page, a page being `DeltaLimit` wide. A release counts 400 units
// further in the direction of the drag, so with the defaults a drag of more than 100 units turns the page.
class UIDragger final : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Ref<engine::Transform> DragTarget;
    // Only applied when not looped.
    float MinX = -1.0f;
    float MaxX = -1.0f;
    float DeltaLimit = 1000.0f;
    float DragResistance = 1.0f;
    bool Looped = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Nudges the target as if the player had begun a swipe, for hints.
    void FakeSwipeLeft();
    void FakeSwipeRight();
    void ResetContent();

    [[nodiscard]] const engine::Vector3& EndTarget() const noexcept { return EndTargetVector; }
    [[nodiscard]] bool IsDragging() const noexcept { return IsDraging; }

protected:
    void Awake() override;
    void Update() override;

private:
    static constexpr float kPageTurnBias = 400.0f;
    static constexpr float kFakeSwipeDelta = 25.0f;
    static constexpr float kSnapsPerSecond = 4.0f;
    // How far into the snap a fake swipe starts (0.4 of it).
    static constexpr float kFakeSwipeHeadStart = 0.1f;

    void FakeSwipe(float FakeSwipeDelta);
    // The page a release at `x` lands on, leaning `kPageTurnBias` towards the drag and adding the last move.
    [[nodiscard]] float PageX(float x, bool towardsRight, float lastDelta) const;

    engine::Vector3 StartDragPositon;
    engine::Vector3 StartDragObjectPosition;
    engine::Vector3 EndDragObjectPosition;
    engine::Vector3 EndTargetVector;
    bool IsDraging = false;
    float StartTime = 0.0f;
};
