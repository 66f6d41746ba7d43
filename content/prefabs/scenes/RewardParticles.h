#pragma once

#include "shell/particles/ParticleController.h"

namespace content {

// The reward icons' canvas over the screens and popups, with the controller, its icon template and
// sprites, and the counters the icons fly to on `screen`. A tap on the screen's coin flies one coin to
// the coin counter, as a passenger's coin will.
Quillmoss::Particles::ParticleController& BuildRewardParticles(engine::GameObject& screen);

}  // namespace content
