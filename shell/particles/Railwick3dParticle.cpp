/*
 * Each enabling starts a routine that waits hideTime seconds and then switches the object off,
 * ready for another showing.
 */
#include "shell/particles/Railwick3dParticle.h"

#include "platform/engine/routines/Waits.h"

namespace Quillmoss::Particles {

void Railwick3dParticle::OnEnable() {
    StartRoutine(HideLater());
}

engine::Routine Railwick3dParticle::HideLater() {
    co_await engine::WaitForSeconds{hideTime};
    GetGameObject().SetActive(false);
}

}  // namespace Quillmoss::Particles
