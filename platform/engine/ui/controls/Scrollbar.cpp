/*
 * Turns presses and drags on a track into a value from 0 to 1 and places the handle to match.
 * Pointer input and code both go through Set, which clamps, redraws and notifies. The raw value is
 * stored and rounded to steps only when read, so handle and listeners see the stepped one. A drag
 * depends on OnBeginDrag having found the press on the handle and stored the grab offset that
 * OnDrag uses.
 */
#include "platform/engine/ui/controls/Scrollbar.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

float Scrollbar::Value() const noexcept {
    return Stepped(value_);
}

float Scrollbar::Stepped(float value) const {
    const float clamped = Mathf::Clamp01(value);
    if (numberOfSteps_ <= 1) {
        return clamped;
    }
    const auto steps = static_cast<float>(numberOfSteps_ - 1);
    // With 5 steps there are 4 intervals: 0.3 becomes 1.2, rounds to 1 and gives 0.25. One step
    // would divide by zero, hence the early return above.
    return Mathf::Round(clamped * steps) / steps;
}

void Scrollbar::Set(float value, bool notify) {
    const float before = Value();
    value_ = Mathf::Clamp01(value);
    // Compares stepped values, so movement within one step neither redraws nor notifies, though
    // the raw value is kept.
    if (Value() == before) {
        return;
    }
    ShowValue();
    if (notify) {
        onValueChanged_.Invoke(Value());
    }
}

void Scrollbar::SetSize(float size) {
    size_ = Mathf::Clamp01(size);
    ShowValue();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps < 0 ? 0 : steps;
    ShowValue();
}

void Scrollbar::SetDirection(TrackDirection direction) {
    direction_ = direction;
    ShowValue();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

const RectTransform* Scrollbar::Track() const {
    const RectTransform* handle = handleRect_.Get();
    return handle != nullptr ? handle->ParentRect() : nullptr;
}

void Scrollbar::ShowValue() const {
    if (RectTransform* handle = handleRect_.Get()) {
        // The handle's start ranges over what its own length leaves free: at size 0.2, value 1
        // spans 0.8 to 1.
        const float start = Value() * (1.0f - size_);
        AxisTrack::Span(*handle, direction_, start, start + size_);
    }
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    const RectTransform* handle = handleRect_.Get();
    const RectTransform* track = Track();
    draggingHandle_ = false;
    if (!IsPrimary(eventData) || !IsInteractable() || handle == nullptr || track == nullptr) {
        return;
    }
    const Camera* camera = AxisTrack::EventCamera(*this);
    // A press on the handle must not page; it may be the start of a drag.
    if (RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, camera)) {
        return;
    }
    const auto at = AxisTrack::ValueAt(*track, direction_, eventData.position, camera);
    if (at && size_ < 1.0f) {
        const float handleStart = Value() * (1.0f - size_);
        // At size 0.2 and value 0.5 the handle starts at 0.4, so a press at 0.1 moves the value to
        // 0.3. Set clamps any overshoot.
        SetValue(Value() + (*at < handleStart ? -size_ : size_));
    }
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The handle then follows the first movement instead of lagging by the threshold.
    eventData.useDragThreshold = false;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    const RectTransform* handle = handleRect_.Get();
    const Camera* camera = AxisTrack::EventCamera(*this);
    // Tests where the pointer was pressed, since it may have left a thin handle by now.
    draggingHandle_ =
        IsPrimary(eventData) && IsInteractable() && handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.pressPosition, camera);
    if (!draggingHandle_) {
        return;
    }
    // The offset of the grab point from the handle's centre, kept while dragging.
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition, camera);
    const Vector2 centre = handle->GetRect().Center();
    grabOffset_ =
        local ? (AxisTrack::Axis(direction_) == 0 ? local->x - centre.x : local->y - centre.y) : 0.0f;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    const RectTransform* track = Track();
    const RectTransform* handle = handleRect_.Get();
    if (!draggingHandle_ || track == nullptr || handle == nullptr || !IsInteractable()) {
        return;
    }
    // The handle's centre follows the pointer; its centre ranges over the track less one handle.
    const float handleLength = size_;
    const auto at = AxisTrack::ValueAt(*track, direction_, eventData.position, AxisTrack::EventCamera(*this),
                                       grabOffset_);
    if (at && handleLength < 1.0f) {
        // At size 0.2 the centre runs from 0.1 to 0.9, so a centre at 0.5 gives (0.5 - 0.1) / 0.8
        // = 0.5. The check above avoids dividing by zero when the handle fills the track.
        SetValue((*at - handleLength * 0.5f) / (1.0f - handleLength));
    }
}

}  // namespace engine
