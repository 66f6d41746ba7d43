#pragma once

#include "platform/engine/core/Component.h"

// In the main scene: makes sure the variable store has started by the end of the scene's creation step, then
// removes its own object.
class SaveManagerInitializator final : public engine::Component {
protected:
    void Awake() override;
    void Start() override;
};
