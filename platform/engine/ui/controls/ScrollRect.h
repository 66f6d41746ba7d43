#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/controls/UiEvent.h"
#include "platform/engine/ui/events/EventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A view onto a content rectangle larger than it, moved by dragging, by the wheel, or through its
// scrollbars. Unrestricted content goes anywhere; Elastic content may be pulled past the view's edges and
// springs back (the elasticity is the time it takes); Clamped content never leaves them. Let go while
// moving, the content glides on and slows (inertia): its speed is multiplied by the deceleration rate
// every second, and it stops below 1 unit a second.
//
// The normalized position is where the view lies over the content per axis: 0 shows the content's left
// (bottom) edge, 1 its right (top) edge. Its change listeners hear it whenever the content moves.
//
// The content follows the pointer from where it was pressed, not from where the drag threshold was passed.
// A control inside it that takes drags but does not want one hands it on with PassDragToParent, so that a
// list of sliders or cards still scrolls.
class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };
    using ScrollRectEvent = UiEvent<Vector2>;

    [[nodiscard]] RectTransform* Content() const noexcept { return content_.Get(); }
    void SetContent(RectTransform* content) noexcept { content_ = content; }
    // The rectangle the content is seen through: the viewport, or the scroll view's own.
    [[nodiscard]] RectTransform* Viewport() const noexcept { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) noexcept { viewport_ = viewport; }
    [[nodiscard]] bool Horizontal() const noexcept { return horizontal_; }
    void SetHorizontal(bool horizontal) noexcept { horizontal_ = horizontal; }
    [[nodiscard]] bool Vertical() const noexcept { return vertical_; }
    void SetVertical(bool vertical) noexcept { vertical_ = vertical; }
    [[nodiscard]] MovementType GetMovementType() const noexcept { return movementType_; }
    void SetMovementType(MovementType type) noexcept { movementType_ = type; }
    [[nodiscard]] float Elasticity() const noexcept { return elasticity_; }
    void SetElasticity(float seconds) noexcept { elasticity_ = seconds; }
    [[nodiscard]] bool Inertia() const noexcept { return inertia_; }
    void SetInertia(bool inertia) noexcept { inertia_ = inertia; }
    [[nodiscard]] float DecelerationRate() const noexcept { return decelerationRate_; }
    void SetDecelerationRate(float rate) noexcept { decelerationRate_ = rate; }
    // Content units a wheel step moves.
    [[nodiscard]] float ScrollSensitivity() const noexcept { return scrollSensitivity_; }
    void SetScrollSensitivity(float units) noexcept { scrollSensitivity_ = units; }
    [[nodiscard]] const Vector2& Velocity() const noexcept { return velocity_; }
    void SetVelocity(const Vector2& velocity) noexcept { velocity_ = velocity; }
    [[nodiscard]] bool Dragging() const noexcept { return dragging_; }

    [[nodiscard]] Scrollbar* HorizontalScrollbar() const noexcept { return horizontalScrollbar_.Get(); }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    [[nodiscard]] Scrollbar* VerticalScrollbar() const noexcept { return verticalScrollbar_.Get(); }
    void SetVerticalScrollbar(Scrollbar* scrollbar);

    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    [[nodiscard]] float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    [[nodiscard]] float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }
    [[nodiscard]] ScrollRectEvent& OnValueChanged() noexcept { return onValueChanged_; }

    // Stops the glide.
    void StopMovement() noexcept { velocity_ = Vector2::zero; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    // Hands a drag that `from` began but does not use to the nearest scroll view above its object: that
    // view takes the drag's start now and the rest of it from the event system. False when there is none.
    static bool PassDragToParent(const Component& from, PointerEventData& eventData);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Extents {
        Vector2 min;
        Vector2 max;
        [[nodiscard]] Vector2 Size() const { return max - min; }
    };

    [[nodiscard]] RectTransform* ViewRect() const;
    // The view's and the content's rectangles in the view's local space.
    [[nodiscard]] Extents ViewBounds() const;
    [[nodiscard]] Extents ContentBounds() const;
    // How far the content must move to stay inside the view once moved by `delta`.
    [[nodiscard]] Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);
    void ShowOnScrollbars();
    void Link(Ref<Scrollbar>& slot, Scrollbar* scrollbar, void (ScrollRect::*listener)(float));
    void OnHorizontalScrollbar(float value) { SetNormalizedPosition(value, 0); }
    void OnVerticalScrollbar(float value) { SetNormalizedPosition(value, 1); }
    [[nodiscard]] bool LocalCursor(const Vector2& screenPoint, Vector2& cursor) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    ScrollRectEvent onValueChanged_;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 50.0f;
    bool horizontal_ = true;
    bool vertical_ = true;
    bool inertia_ = true;
    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStartCursor_;
    Vector2 contentStartPosition_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace engine
