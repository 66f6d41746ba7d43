#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// Hides an object (a panel, a menu) when the back key goes down while this one is active, and shows or
// hides objects for buttons and animations.
class HideShowGO final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goToHideOnEscape;

    void ShowGO(engine::GameObject& target);
    void HideGO(engine::GameObject& target);
    void ShowGO();
    void HideGo();

protected:
    void Update() override;
};
