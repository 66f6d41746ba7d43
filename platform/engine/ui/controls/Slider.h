#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/AxisTrack.h"
#include "platform/engine/ui/controls/Selectable.h"
#include "platform/engine/ui/controls/UiEvent.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum (whole numbers only, when asked), set by pressing or dragging
// along its track. The fill rectangle spans from the start to the value, the handle sits at it. Its
// change listeners run whenever the value changes, from the pointer or from code (SetValueWithoutNotify
// is silent); a value that does not change raises nothing.
//
// The pointer's release reaches every pointer-up handler on the slider's object, so a component beside
// it hears the end of a drag.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    using SliderEvent = UiEvent<float>;

    [[nodiscard]] float Value() const noexcept { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float NormalizedValue() const;
    void SetNormalizedValue(float share);
    [[nodiscard]] float MinValue() const noexcept { return minValue_; }
    void SetMinValue(float value);
    [[nodiscard]] float MaxValue() const noexcept { return maxValue_; }
    void SetMaxValue(float value);
    [[nodiscard]] bool WholeNumbers() const noexcept { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    [[nodiscard]] TrackDirection Direction() const noexcept { return direction_; }
    void SetDirection(TrackDirection direction);
    [[nodiscard]] SliderEvent& OnValueChanged() noexcept { return onValueChanged_; }

    [[nodiscard]] RectTransform* FillRect() const noexcept { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    [[nodiscard]] RectTransform* HandleRect() const noexcept { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Clamped(float value) const;
    void FollowPointer(const PointerEventData& eventData);
    [[nodiscard]] const RectTransform* Track() const;
    void ShowValue() const;

    SliderEvent onValueChanged_;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    TrackDirection direction_ = TrackDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
    // Where on the handle it was grabbed, so it does not jump to the pointer.
    float grabOffset_ = 0.0f;
    bool wholeNumbers_ = false;
};

}  // namespace engine
