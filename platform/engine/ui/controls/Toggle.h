#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/Selectable.h"
#include "platform/engine/ui/controls/UiEvent.h"

namespace engine {

class Graphic;

// An on/off switch: a tap flips it. Its change listeners run whenever the state changes, from a tap or
// from code; SetIsOnWithoutNotify changes it silently. Its graphic (the check mark) shows while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    using ToggleEvent = UiEvent<bool>;

    [[nodiscard]] bool IsOn() const noexcept { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    [[nodiscard]] ToggleEvent& OnValueChanged() noexcept { return onValueChanged_; }

    [[nodiscard]] Graphic* CheckGraphic() const noexcept { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void Set(bool on, bool notify);
    void ShowState() const;

    ToggleEvent onValueChanged_;
    Ref<Graphic> graphic_;
    bool isOn_ = true;
};

}  // namespace engine
