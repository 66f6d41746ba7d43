#pragma once

#include "platform/engine/core/Behaviour.h"

// The privacy switches, bound to buttons: whether the player consents to tracking under each regime.
class SetPrivacyPreferences : public engine::Behaviour {
public:
    void EnableGDPRTracking();
    void DisableGDPRTracking();
    void EnableCCPATracking();
    void DisableCCPATracking();
};
