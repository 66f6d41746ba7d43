#pragma once

#include <array>
#include <vector>

#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

class EventSystem;

// Turns the frame's pointer input into UI events for one event system: for each of the three buttons a
// press goes to the press handler up the target's hierarchy (or, when none, the tap handler's object
// takes the press), a release to the pressed object, and a tap to the pressed object when it is also the
// tap handler at the release point and no drag came between. The drag handler up the pressed target's
// hierarchy gets the drag once the pointer has moved past the drag threshold; a drag cancels the tap, and
// a pressed object other than the dragged one is released when the drag begins. The wheel scrolls the
// scroll handler under the pointer.
class PointerInput {
public:
    explicit PointerInput(EventSystem& owner) : owner_(owner) {}

    void Process();
    // Forgets every press and drag without sending events (the event system stopped).
    void Reset();

    [[nodiscard]] const PointerEventData& Data(PointerEventData::InputButton button) const;
    // Whether the primary pointer is over a UI or scene target.
    [[nodiscard]] bool IsPointerOverGameObject() const;

private:
    struct ButtonState {
        PointerEventData data;
        bool hadPosition = false;
    };

    void Press(PointerEventData& data);
    void Release(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Scroll(PointerEventData& data);
    [[nodiscard]] bool ShouldStartDrag(const PointerEventData& data) const;

    EventSystem& owner_;
    std::array<ButtonState, 3> buttons_{};
    std::vector<RaycastResult> raycasts_;
};

}  // namespace engine
