#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

namespace engine {
class GameObject;
}
class GDPRPopUp;

// The consent loader: it loads the next scene behind the prompts, asks once per installation for the
// privacy notice's acceptance and for the player's age, and lets the next scene open only when both are
// answered. The prompts have no time-out.
class SceneLoader : public engine::Behaviour {
public:
    static constexpr const char* kNextScene = "NextScene";

    engine::Ref<engine::GameObject> ageGateOn;
    engine::Ref<GDPRPopUp> gdprPopup;

protected:
    void Start() override;

private:
    engine::Routine LoadScene();
};
