#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/routines/Routine.h"

namespace Quillmoss::Particles {

// A one-off effect that hides itself a while after each time it is shown.
class Railwick3dParticle : public engine::Behaviour {
public:
    float hideTime = 2.0f;

protected:
    void OnEnable() override;

private:
    engine::Routine HideLater();
};

}  // namespace Quillmoss::Particles
