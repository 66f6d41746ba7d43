#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/AxisTrack.h"
#include "platform/engine/ui/controls/Selectable.h"
#include "platform/engine/ui/controls/UiEvent.h"

namespace engine {

class RectTransform;

// A handle along a track showing which share of a longer content is in view: its value (0 to 1, or that
// many steps) places the handle, its size (0 to 1) is the handle's share of the track. Dragging the handle
// sets the value; a press on the track beside it moves the value by one handle size toward the pointer.
// Its change listeners run whenever the value changes, from the pointer or from code.
class Scrollbar final : public Selectable,
                        public IInitializePotentialDragHandler,
                        public IBeginDragHandler,
                        public IDragHandler {
public:
    using ScrollEvent = UiEvent<float>;

    [[nodiscard]] float Value() const noexcept;
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    [[nodiscard]] float Size() const noexcept { return size_; }
    void SetSize(float size);
    // 0 or 1 for a free value; otherwise the value moves in that many steps.
    [[nodiscard]] int NumberOfSteps() const noexcept { return numberOfSteps_; }
    void SetNumberOfSteps(int steps);
    [[nodiscard]] TrackDirection Direction() const noexcept { return direction_; }
    void SetDirection(TrackDirection direction);
    [[nodiscard]] RectTransform* HandleRect() const noexcept { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);
    [[nodiscard]] ScrollEvent& OnValueChanged() noexcept { return onValueChanged_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    [[nodiscard]] float Stepped(float value) const;
    [[nodiscard]] const RectTransform* Track() const;
    void ShowValue() const;

    ScrollEvent onValueChanged_;
    Ref<RectTransform> handleRect_;
    TrackDirection direction_ = TrackDirection::LeftToRight;
    float value_ = 0.0f;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    float grabOffset_ = 0.0f;
    bool draggingHandle_ = false;
};

}  // namespace engine
