#pragma once

#include "platform/engine/core/Behaviour.h"

// Fits its layout rectangle to the part of the screen that no notch or rounded corner covers. It is
// fitted once, at start: a later rotation or resolution change is not followed.
class SafeArea final : public engine::Behaviour {
public:
    void ApplySafeArea();

protected:
    void Start() override;
};
