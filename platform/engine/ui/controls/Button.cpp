/*
 * Pointer clicks and calls from code both end in Press, which checks interactability before
 * running the listeners.
 */
#include "platform/engine/ui/controls/Button.h"

#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (IsPrimary(eventData)) {
        Press();
    }
}

void Button::Press() {
    if (IsInteractable()) {
        onClick_.Invoke();
    }
}

}  // namespace engine
