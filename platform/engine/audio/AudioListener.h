#pragma once

#include "platform/engine/core/Behaviour.h"

namespace engine {

// Where the game is heard from: spatial sources are attenuated by their distance to the first enabled
// listener. Without one, every source sounds as if it stood at the listener.
class AudioListener final : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
