#pragma once

#include "platform/engine/ui/controls/Selectable.h"
#include "platform/engine/ui/controls/UiEvent.h"

namespace engine {

// A control that runs its click listeners when the primary pointer taps it while it is interactable.
class Button final : public Selectable, public IPointerClickHandler {
public:
    using ButtonClickedEvent = UiEvent<>;

    [[nodiscard]] ButtonClickedEvent& OnClick() noexcept { return onClick_; }

    void OnPointerClick(PointerEventData& eventData) override;
    // A tap from code: the listeners run when the button is interactable.
    void Press();

private:
    ButtonClickedEvent onClick_;
};

}  // namespace engine
