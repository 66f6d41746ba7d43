#pragma once

#include <vector>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/events/RaycastResult.h"

namespace engine {

// What every UI event carries. A handler that takes care of the event marks it used.
class BaseEventData {
public:
    BaseEventData() = default;
    BaseEventData(const BaseEventData&) = default;
    BaseEventData& operator=(const BaseEventData&) = default;
    BaseEventData(BaseEventData&&) = default;
    BaseEventData& operator=(BaseEventData&&) = default;
    virtual ~BaseEventData() = default;

    void Use() noexcept { used_ = true; }
    void Reset() noexcept { used_ = false; }
    [[nodiscard]] bool Used() const noexcept { return used_; }

private:
    bool used_ = false;
};

// One pointer button's state as the event system tracks it from press to release, handed to every
// pointer handler. Positions are screen pixels from the lower left.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    InputButton button = InputButton::Left;
    int pointerId = -1;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    // The frontmost target under the pointer now, and the one it was pressed on.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (a press or tap handler up the pressed target's hierarchy), and the
    // target itself.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    // The object that takes this press's drag events.
    Ref<GameObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // A drag starts only past the event system's drag threshold unless a handler clears this.
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.0f;

    [[nodiscard]] GameObject* PointerPress() const noexcept { return pointerPress.Get(); }
    [[nodiscard]] GameObject* RawPointerPress() const noexcept { return rawPointerPress.Get(); }
    [[nodiscard]] GameObject* PointerDrag() const noexcept { return pointerDrag.Get(); }
    [[nodiscard]] GameObject* PointerEnter() const noexcept { return pointerCurrentRaycast.Object(); }
    [[nodiscard]] bool IsPointerMoving() const noexcept { return delta.SqrMagnitude() > 0.0f; }
    [[nodiscard]] bool IsScrolling() const noexcept { return scrollDelta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine
