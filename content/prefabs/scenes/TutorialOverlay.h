#pragma once

class TutorialBlocker;

namespace content {

// The tutorial's top overlay canvas "TutorialCanvas" with the TutorialBlocker: a transparent full-screen
// blocker and three pointing hands, all hidden, so nothing is blocked until a step asks. On an overlay
// canvas without a scaler, UI units are screen pixels, so a step points at a screen position.
TutorialBlocker& BuildTutorialOverlay();

}  // namespace content
