/*
 * Moves a content rectangle behind a view and keeps up to two scrollbars in step with it. Drags,
 * the wheel and scrollbar values each write the content's anchored position as they arrive, and
 * LateUpdate then adds the spring or glide, measures the drag's speed and reports the frame's
 * movement once. Edge handling rests on ViewBounds and ContentBounds, both in the view's local
 * space, from which CalculateOffset derives the correction back to an edge. The velocity is shared
 * state: dragging builds it up, LateUpdate spends it, and a left press, a jump to a normalized
 * position or disabling clears it.
 */
#include "platform/engine/ui/controls/ScrollRect.h"

#include "platform/engine/time/Time.h"
#include "platform/engine/ui/AxisOf.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/controls/AxisTrack.h"
#include "platform/engine/ui/controls/Scrollbar.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

// Slack for rounding in the bounds arithmetic, so that content resting on an edge does not count
// as past it and start the spring.
constexpr float kEdgeTolerance = 0.001f;

// How far elastic content follows a pull past the view's edge: less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    // The result approaches the view's size but does not reach it. With a view of 200, a pull of
    // 100 gives (1 - 1 / 1.275) * 200, about 43, and the sign of the pull is kept.
    return (1.0f - 1.0f / (Mathf::Abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           Mathf::Sign(overStretching);
}

// A critically damped spring from `current` to `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the elasticity is set to zero.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Both sides agree when the step has reached or crossed the target from either direction.
    // Landing exactly on it with no speed left prevents an oscillation around the edge.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
    }
    return output;
}

}  // namespace

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate take the content's place as a new starting point: it refreshes the
    // scrollbars, but neither notifies listeners nor derives a speed from a position remembered
    // before the disable.
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    Link(horizontalScrollbar_, scrollbar, &ScrollRect::OnHorizontalScrollbar);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    Link(verticalScrollbar_, scrollbar, &ScrollRect::OnVerticalScrollbar);
}

// The old bar must lose its listener before the slot is overwritten, or it would go on moving this
// content. Null just unlinks. The new bar is brought up to date at once, since LateUpdate
// refreshes the bars only after a movement.
void ScrollRect::Link(Ref<Scrollbar>& slot, Scrollbar* scrollbar, void (ScrollRect::*listener)(float)) {
    if (Scrollbar* old = slot.Get()) {
        old->OnValueChanged().RemoveListener(this, listener);
    }
    slot = scrollbar;
    if (scrollbar != nullptr) {
        scrollbar->OnValueChanged().AddListener(this, listener);
    }
    ShowOnScrollbars();
}

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = viewport_.Get()) {
        return viewport;
    }
    return GetComponent<RectTransform>();
}

ScrollRect::Extents ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    if (view == nullptr) {
        return {};
    }
    const Rect rect = view->GetRect();
    return {rect.Min(), rect.Max()};
}

ScrollRect::Extents ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr) {
        return {};
    }
    Vector2 low{Mathf::Infinity, Mathf::Infinity};
    Vector2 high{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    // Going through world space takes in the content's own scale and rotation; the result is the
    // box around the four corners, aligned to the view's axes.
    for (const Vector3& corner : content->GetWorldCorners()) {
        const Vector3 local = view->GetTransform().InverseTransformPoint(corner);
        low = Vector2::Min(low, {local.x, local.y});
        high = Vector2::Max(high, {local.x, local.y});
    }
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    const Extents viewBounds = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess =
            AlongAxis(viewBounds.Size(), axis) - (AlongAxis(high, axis) - AlongAxis(low, axis));
        if (excess > 0.0f) {
            // For a view 300 high and content 100 high with pivot 1, excess and shift are both
            // 200: the low edge drops by 200 and the high edge stays. Padding to the view's size
            // keeps both edge tests from failing at once in CalculateOffset.
            const float shift = excess * AlongAxis(content->Pivot(), axis);
            AlongAxis(low, axis) -= shift;
            AlongAxis(high, axis) += excess - shift;
        }
    }
    return {low, high};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const Extents view = ViewBounds();
    const Extents content = ContentBounds();
    if (horizontal_) {
        // A negative minOffset means a gap at the left, a positive maxOffset one at the right.
        // With a view from 0 to 100 and content from 0 to 300, a delta of 20 leaves a gap of 20 at
        // the left and yields -20. A disabled axis keeps a zero offset.
        const float minOffset = view.min.x - (content.min.x + delta.x);
        const float maxOffset = view.max.x - (content.max.x + delta.x);
        if (minOffset < -kEdgeTolerance) {
            offset.x = minOffset;
        } else if (maxOffset > kEdgeTolerance) {
            offset.x = maxOffset;
        }
    }
    if (vertical_) {
        // The top edge wins: a list shorter than the view sits at its top.
        const float minOffset = view.min.y - (content.min.y + delta.y);
        const float maxOffset = view.max.y - (content.max.y + delta.y);
        if (maxOffset > kEdgeTolerance) {
            offset.y = maxOffset;
        } else if (minOffset < -kEdgeTolerance) {
            offset.y = minOffset;
        }
    }
    return offset;
}

// Drag, wheel and glide write through here, so a disabled axis keeps its place whatever they
// computed.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) {
        position.x = current.x;
    }
    if (!vertical_) {
        position.y = current.y;
    }
    if (position != current) {
        content->SetAnchoredPosition(position);
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Extents view = ViewBounds();
    const Extents content = ContentBounds();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = AlongAxis(content.Size(), axis) - AlongAxis(view.Size(), axis);
        const float beyond = AlongAxis(view.min, axis) - AlongAxis(content.min, axis);
        // Content 300 wide in a view of 100 hides 200; with its left edge 50 before the view's,
        // the result is 0.25. Elastic or unrestricted content can give values outside 0 to 1. With
        // nothing hidden the division is avoided and the answer is one end or the other.
        AlongAxis(position, axis) =
            hidden <= kEdgeTolerance ? (beyond > kEdgeTolerance ? 1.0f : 0.0f) : beyond / hidden;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    SetNormalizedPosition(position.x, 0);
    SetNormalizedPosition(position.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const Extents view = ViewBounds();
    const Extents bounds = ContentBounds();
    const float hidden = AlongAxis(bounds.Size(), axis) - AlongAxis(view.Size(), axis);
    // The inverse of NormalizedPosition: 0.25 of 200 hidden units puts the content's low edge 50
    // before the view's. The value is not clamped here, and the position is written directly, so
    // this also moves an axis that is disabled for dragging.
    const float wantedMin = AlongAxis(view.min, axis) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    const float moved = AlongAxis(anchored, axis) + wantedMin - AlongAxis(bounds.min, axis);
    if (Mathf::Abs(AlongAxis(anchored, axis) - moved) > 0.01f) {
        AlongAxis(anchored, axis) = moved;
        content->SetAnchoredPosition(anchored);
        // A glide left running would carry the content away from the place just set.
        AlongAxis(velocity_, axis) = 0.0f;
    }
}

// Leaves `cursor` untouched when it returns false, so callers must check the result first.
bool ScrollRect::LocalCursor(const Vector2& screenPoint, Vector2& cursor) const {
    const RectTransform* view = ViewRect();
    if (view == nullptr) {
        return false;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *view, screenPoint, AxisTrack::EventCamera(*this));
    if (local) {
        cursor = *local;
    }
    return local.has_value();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        // Pressing catches gliding content even if no drag follows.
        velocity_ = Vector2::zero;
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    // LocalCursor comes last because it also stores the drag's starting cursor, which should
    // happen only once the other conditions hold.
    if (eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        content_.Get() == nullptr || !LocalCursor(eventData.pressPosition, pointerStartCursor_)) {
        return;
    }
    contentStartPosition_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Vector2 cursor;
    if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !IsActiveAndEnabled() ||
        content_.Get() == nullptr || !LocalCursor(eventData.position, cursor)) {
        return;
    }
    // Measured from the drag's start rather than the last event, so the elastic resistance applied
    // below does not build up from one event to the next.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartCursor_);
    const Vector2 offset = CalculateOffset(position - content_->AnchoredPosition());
    // This puts the content exactly on the edge, which is final for clamped content. Elastic
    // content is then let back out by the reduced amount: 100 past the edge of a view of 200 shows
    // as about 43.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (AlongAxis(offset, axis) != 0.0f) {
                AlongAxis(position, axis) -= RubberDelta(AlongAxis(offset, axis), AlongAxis(viewSize, axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) {
        dragging_ = false;
    }
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || content_.Get() == nullptr) {
        return;
    }
    // A wheel turned toward the user moves the view down the content.
    Vector2 delta{eventData.scrollDelta.x, -eventData.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // A view that scrolls along one axis takes the stronger of the two wheel directions, so a
        // sideways wheel also moves a vertical list.
        delta = {0.0f, Mathf::Abs(delta.x) > Mathf::Abs(delta.y) ? delta.x : delta.y};
    } else if (horizontal_ && !vertical_) {
        delta = {Mathf::Abs(delta.y) > Mathf::Abs(delta.x) ? delta.y : delta.x, 0.0f};
    }
    Vector2 position = content_->AnchoredPosition() + delta * scrollSensitivity_;
    // Elastic content may overshoot here; LateUpdate springs it back.
    if (movementType_ == MovementType::Clamped) {
        position += CalculateOffset(position - content_->AnchoredPosition());
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    // Unscaled time keeps the glide and the spring independent of the game's time scale.
    const float deltaTime = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero) && deltaTime > 0.0f) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = AlongAxis(velocity_, axis);
            // Each axis chooses for itself: one can spring back from an edge while the other still
            // glides.
            if (movementType_ == MovementType::Elastic && AlongAxis(offset, axis) != 0.0f) {
                AlongAxis(position, axis) =
                    SmoothDamp(AlongAxis(position, axis), AlongAxis(position, axis) + AlongAxis(offset, axis),
                               speed, elasticity_, deltaTime);
            } else if (inertia_) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 is 135 after one second, however many frames that took.
                speed *= Mathf::Pow(decelerationRate_, deltaTime);
                AlongAxis(position, axis) += speed * deltaTime;
            } else {
                speed = 0.0f;
            }
            // Multiplying alone would not bring the speed to zero, and the block above would keep
            // running for invisible movement.
            if (Mathf::Abs(speed) < 1.0f) {
                speed = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position += CalculateOffset(position - content->AnchoredPosition());
        }
        SetContentAnchoredPosition(position);
    }
    const Vector2 now = content->AnchoredPosition();
    if (dragging_ && inertia_ && deltaTime > 0.0f && hasPrevious_) {
        // Blends toward the speed of this frame, by a fifth for a frame of 0.02 seconds. One jerky
        // frame therefore does not decide the glide, and holding the pointer still before release
        // lets the speed die down.
        velocity_ = Vector2::Lerp(velocity_, (now - previousPosition_) / deltaTime, deltaTime * 10.0f);
    }
    // Comparing with the last reported position catches movement from every source, including code
    // that moves the content directly, and gives at most one notification a frame.
    if (!hasPrevious_ || now != previousPosition_) {
        ShowOnScrollbars();
        if (hasPrevious_) {
            onValueChanged_.Invoke(NormalizedPosition());
        }
        // Stores the position read before the listeners ran, so content moved by a listener is
        // noticed in the next frame.
        previousPosition_ = now;
        hasPrevious_ = true;
    }
}

void ScrollRect::ShowOnScrollbars() {
    const Extents view = ViewBounds();
    const Extents content = ContentBounds();
    const Vector2 normalized = NormalizedPosition();
    const Vector2 offset = CalculateOffset(Vector2::zero);
    const std::pair<Scrollbar*, int> bars[] = {{horizontalScrollbar_.Get(), 0},
                                               {verticalScrollbar_.Get(), 1}};
    for (const auto& [bar, axis] : bars) {
        if (bar == nullptr) {
            continue;
        }
        const float contentSize = AlongAxis(content.Size(), axis);
        // Pulling past an edge shrinks the handle: a view of 100 over content of 400 gives 0.25,
        // but 0.2 while pulled 20 too far. Empty content fills the track.
        bar->SetSize(contentSize > 0.0f ? Mathf::Clamp01((AlongAxis(view.Size(), axis) -
                                                          Mathf::Abs(AlongAxis(offset, axis))) /
                                                         contentSize)
                                        : 1.0f);
        // A notifying set would come back through the bar's listener into SetNormalizedPosition,
        // moving the content and clearing its velocity.
        bar->SetValueWithoutNotify(AlongAxis(normalized, axis));
    }
}

bool ScrollRect::PassDragToParent(const Component& from, PointerEventData& eventData) {
    // The search starts at the parent, so a scroll view on the control's own object is not picked.
    const GameObject* parent = from.GetGameObject().Parent();
    ScrollRect* scroll = parent != nullptr ? parent->GetComponentInParent<ScrollRect>() : nullptr;
    if (scroll == nullptr) {
        return false;
    }
    // Redirects the later drag events. The two calls below replay the start of the drag, without
    // which the scroll view's OnDrag would ignore them.
    eventData.pointerDrag = &scroll->GetGameObject();
    scroll->OnInitializePotentialDrag(eventData);
    scroll->OnBeginDrag(eventData);
    return true;
}

}  // namespace engine
