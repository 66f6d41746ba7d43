#pragma once

#include "shell/cameras/CameraDrag.h"

namespace content {

// The main scene's narrative world: a small landscape of sprites seen by the narrative camera, which the
// player drags sideways across it, and the transparent drag surface on a canvas below the main one, so
// every screen on the main canvas takes the pointer first. The camera clears to the sky colour behind the
// world. Returns the camera, for the locator's field.
Quillmoss::Cameras::Drag::CameraDrag& BuildNarrativeWorld();

}  // namespace content
