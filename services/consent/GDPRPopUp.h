#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
}

// The privacy notice: shown by the consent loader until the player accepts it.
class GDPRPopUp : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> GDPRChild;

    [[nodiscard]] bool IsGDPROn() const;
    void SetGDPRStatus(bool value);
    // The accept button: the notice is not shown again.
    void AcceptAndKill();
};
