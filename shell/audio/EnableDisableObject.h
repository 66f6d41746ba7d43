#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace Quillmoss::AudioManagement {

// Shows and hides an object from UI events, with a sound for each (an empty name plays none).
class EnableDisableObject final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> objectToChange;
    std::string openSFX;
    std::string closeSFX;

    void EnableGO();
    void DisableGO();
    void EnterSound();
    void ExitSound();
};

}  // namespace Quillmoss::AudioManagement
