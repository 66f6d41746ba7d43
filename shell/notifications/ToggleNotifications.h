#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/controls/Toggle.h"

// The settings screen's notification switch. Switching off stops new reminders only: those already
// scheduled still come.
class ToggleNotifications final : public engine::Behaviour {
public:
    // Shown while on and while off; both are needed for either to be used.
    engine::Ref<engine::GameObject> statusOn;
    engine::Ref<engine::GameObject> statusOff;

    void OnToggleChange(bool on);
    void UpdateStatusObject();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::Toggle> _toggleBox;
};
