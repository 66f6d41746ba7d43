#pragma once

#include "shell/transitions/TransitionController.h"

namespace content {

// The full-screen transition cover on a canvas of its own over the screens and popups, with the
// controller that drives it; the first screen of a run is uncovered once the splash has gone.
Quillmoss::CentrilizedManager::TransitionController& BuildTransitionCover();

}  // namespace content
