/*
 * Flips a stored state on a primary click and shows it by enabling or disabling the check graphic;
 * clicks and setters meet in Set, which ignores an unchanged state.
 */
#include "platform/engine/ui/controls/Toggle.h"

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/events/PointerEventData.h"

namespace engine {

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (IsPrimary(eventData) && IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    // Updated first, so listeners find the graphic matching the new state.
    ShowState();
    if (notify) {
        onValueChanged_.Invoke(isOn_);
    }
}

void Toggle::ShowState() const {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->SetEnabled(isOn_);
    }
}

}  // namespace engine
