/*
 * Keeps a value within its range and places the fill and handle to match. Pointer input becomes a
 * share of the track in FollowPointer, then a value in SetNormalizedValue, and ends in Set like a
 * change from code. Set clamps, stores, redraws and notifies in that order. Setters that alter the
 * range or layout redraw by themselves, because Set stops early when the value stays the same.
 */
#include "platform/engine/ui/controls/Slider.h"

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

float Slider::NormalizedValue() const {
    // A range of no length has no meaningful share and counts as 0. Otherwise, a value of 2.5 in 0
    // to 10 gives 0.25.
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f
                                                      : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float share) {
    SetValue(Mathf::Lerp(minValue_, maxValue_, share));
}

void Slider::SetMinValue(float value) {
    minValue_ = value;
    // Fits the value to the new range and notifies if it moves: raising the minimum to 5 turns a
    // value of 2 into 5.
    Set(value_, true);
    ShowValue();
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
    // Needed even when the value stays: at value 5, raising the maximum from 10 to 20 moves the
    // share from 0.5 to 0.25.
    ShowValue();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    ShowValue();
}

void Slider::SetDirection(TrackDirection direction) {
    direction_ = direction;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    ShowValue();
}

float Slider::Clamped(float value) const {
    // Ordering the two ends lets the minimum exceed the maximum, which makes a slider that runs
    // backwards.
    const float clamped =
        Mathf::Clamp(value, Mathf::Min(minValue_, maxValue_), Mathf::Max(minValue_, maxValue_));
    return wholeNumbers_ ? Mathf::Round(clamped) : clamped;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    // Drawn before the listeners run, so they find the fill and handle already at the new value.
    ShowValue();
    if (notify) {
        onValueChanged_.Invoke(value_);
    }
}

const RectTransform* Slider::Track() const {
    // The track is the parent of the handle, or failing that of the fill, since those parts are
    // placed within it. The slider's own rectangle is the last resort.
    for (const Ref<RectTransform>& part : {handleRect_, fillRect_}) {
        if (const RectTransform* rect = part.Get(); rect != nullptr && rect->ParentRect() != nullptr) {
            return rect->ParentRect();
        }
    }
    return GetComponent<RectTransform>();
}

void Slider::ShowValue() const {
    const float share = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        AxisTrack::Span(*fill, direction_, 0.0f, share);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        // Equal ends give the handle a span of no length: at share 0.25 the fill covers 0 to 0.25
        // and the handle sits at 0.25.
        AxisTrack::Span(*handle, direction_, share, share);
    }
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsPrimary(eventData) || !IsInteractable()) {
        return;
    }
    Selectable::OnPointerDown(eventData);
    // Clears the offset of the previous press, which would otherwise shift a press on the bare
    // track.
    grabOffset_ = 0.0f;
    const Camera* camera = AxisTrack::EventCamera(*this);
    const RectTransform* handle = handleRect_.Get();
    if (handle != nullptr &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.position, camera)) {
        if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *handle, eventData.position, camera)) {
            grabOffset_ = AxisTrack::Axis(direction_) == 0 ? local->x : local->y;
        }
        // Grabbing the handle only records the offset and leaves the value alone; a press
        // elsewhere moves the value to the pointer at once.
        return;
    }
    FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The value follows the pointer from its first move.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each move, so a slider blocked during a drag stops following.
    if (IsPrimary(eventData) && IsInteractable()) {
        FollowPointer(eventData);
    }
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    const RectTransform* track = Track();
    if (track == nullptr) {
        return;
    }
    if (const auto share = AxisTrack::ValueAt(*track, direction_, eventData.position,
                                              AxisTrack::EventCamera(*this), grabOffset_)) {
        // A pointer past the end of the track holds the value at that end: a share of 1.2 becomes
        // 1. With no share the value stays.
        SetNormalizedValue(Mathf::Clamp01(*share));
    }
}

}  // namespace engine
