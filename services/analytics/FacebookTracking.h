#pragma once

#include "platform/engine/core/Behaviour.h"

// The social kit's hooks: it does no start-up work, and its two handlers only log.
class FacebookTracking : public engine::Behaviour {
public:
    void OnInit();
    void OnHide(bool isGameShown);
};
