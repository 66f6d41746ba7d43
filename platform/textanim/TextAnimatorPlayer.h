#pragma once

#include "platform/engine/core/Behaviour.h"

namespace textanim {

// Plays the TextAnimator on its object: while the player is enabled the animation runs on game time
// (the time scale slows or stops it). The pace at which a text appears belongs here too, once a text
// needs one.
class TextAnimatorPlayer final : public engine::Behaviour {
protected:
    void Update() override;
};

}  // namespace textanim
