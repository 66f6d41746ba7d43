/*
 * Samples the mouse and takes three per-button states through press, release, drag and scroll, in
 * that order. The steps share one PointerEventData per button that lives from frame to frame:
 * Press records the pressed and the draggable object, Drag reads them and may cancel the tap, and
 * Release sends the closing events and forgets them. Handlers receive this same object, so what
 * they change in it steers the steps that follow.
 */
#include "platform/engine/ui/events/PointerInput.h"

#include "platform/engine/input/Input.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/events/EventHandlers.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "platform/engine/ui/events/ExecuteEvents.h"

namespace engine {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

}  // namespace

void PointerInput::Process() {
    const Vector3 mouse = Input::MousePosition();
    const Vector2 position{mouse.x, mouse.y};
    bool raycast = false;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        ButtonState& state = buttons_[i];
        PointerEventData& data = state.data;
        data.Reset();
        data.button = static_cast<PointerEventData::InputButton>(i);
        data.pointerId = -1 - static_cast<int>(i);
        // The first sample has no earlier position to compare with, so its movement is zero
        // instead of a jump from the origin.
        data.delta = state.hadPosition ? position - data.position : Vector2::zero;
        data.position = position;
        state.hadPosition = true;
        // The wheel is given to the left button's data alone; otherwise one turn would be sent
        // three times in a frame.
        data.scrollDelta = i == 0 ? Input::MouseScrollDelta() : Vector2::zero;
        // The buttons share one position, so one raycast serves all three. Handlers run for an
        // earlier button do not change the hits the later ones see.
        if (!raycast) {
            owner_.RaycastAll(data, raycasts_);
            raycast = true;
        }
        data.pointerCurrentRaycast = raycasts_.empty() ? RaycastResult{} : raycasts_.front();

        const int button = static_cast<int>(i);
        // A quick tap can run both branches in one frame. Press zeroes the movement and Release
        // drops the drag target, so Drag then has nothing to do unless a press handler sets the
        // movement again.
        if (Input::GetMouseButtonDown(button)) {
            Press(data);
        }
        if (Input::GetMouseButtonUp(button)) {
            Release(data);
        }
        Drag(data);
        if (data.IsScrolling()) {
            Scroll(data);
        }
    }
}

void PointerInput::Reset() {
    for (ButtonState& state : buttons_) {
        // This clears hadPosition too, so the next Process starts again with zero movement.
        state = ButtonState{};
    }
    raycasts_.clear();
}

const PointerEventData& PointerInput::Data(PointerEventData::InputButton button) const {
    return buttons_.at(static_cast<std::size_t>(button)).data;
}

bool PointerInput::IsPointerOverGameObject() const {
    // The left button's entry can answer for the pointer because the three share one raycast.
    return buttons_.front().data.pointerCurrentRaycast.IsValid();
}

void PointerInput::Press(PointerEventData& data) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero;
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    GameObject* target = data.pointerCurrentRaycast.Object();

    // A press outside the selected object (or its selectable parents) ends its selection.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(target) != owner_.CurrentSelectedGameObject()) {
        owner_.SetSelectedGameObject(nullptr);
    }
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy(target, data, &IPointerDownHandler::OnPointerDown);
    if (pressed == nullptr) {
        // Without a press handler, the tap handler's object counts as pressed, so that Release can
        // match it.
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
    }
    const float now = Time::UnscaledTime();
    const bool repeat =
        pressed != nullptr && pressed == data.PointerPress() && now - data.clickTime < kDoubleClickSeconds;
    data.clickCount = repeat ? data.clickCount + 1 : 1;
    data.clickTime = now;
    data.pointerPress = pressed;
    data.rawPointerPress = target;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
    // The drag target hears of the press before any movement, which is its chance to clear the
    // useDragThreshold set above.
    ExecuteEvents::Execute(data.PointerDrag(), data,
                           &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void PointerInput::Release(PointerEventData& data) {
    GameObject* pressed = data.PointerPress();
    // The tap goes to what is under the pointer as the release finds it, before the release handlers
    // (which may point the event elsewhere) run.
    GameObject* tapHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.Object());
    ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
    // Pressing one object and letting go over another sends the up event but no tap. A drag has
    // already cleared eligibleForClick.
    if (pressed != nullptr && pressed == tapHandler && data.eligibleForClick) {
        ExecuteEvents::Execute(pressed, data, &IPointerClickHandler::OnPointerClick);
    }
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    if (data.dragging) {
        ExecuteEvents::Execute(data.PointerDrag(), data, &IEndDragHandler::OnEndDrag);
    }
    data.dragging = false;
    data.pointerDrag.Reset();
}

bool PointerInput::ShouldStartDrag(const PointerEventData& data) const {
    const auto threshold = static_cast<float>(owner_.PixelDragThreshold());
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100 >=
    // 100 and starts the drag.
    return !data.useDragThreshold ||
           (data.position - data.pressPosition).SqrMagnitude() >= threshold * threshold;
}

void PointerInput::Drag(PointerEventData& data) {
    if (data.PointerDrag() == nullptr || !data.IsPointerMoving()) {
        return;
    }
    if (!data.dragging && ShouldStartDrag(data)) {
        data.dragging = true;
        data.eligibleForClick = false;
        ExecuteEvents::Execute(data.PointerDrag(), data, &IBeginDragHandler::OnBeginDrag);
    }
    if (!data.dragging) {
        return;
    }
    // A begin-drag handler may have handed the drag on, so the dragged object is read again.
    if (GameObject* pressed = data.PointerPress(); pressed != nullptr && pressed != data.PointerDrag()) {
        // The pressed object gets its up event now and is then forgotten, so Release has no object
        // left to send a second one to.
        ExecuteEvents::Execute(pressed, data, &IPointerUpHandler::OnPointerUp);
        data.pointerPress.Reset();
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute(data.PointerDrag(), data, &IDragHandler::OnDrag);
}

void PointerInput::Scroll(PointerEventData& data) {
    GameObject* handler = ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.Object());
    ExecuteEvents::ExecuteHierarchy(handler, data, &IScrollHandler::OnScroll);
}

}  // namespace engine
