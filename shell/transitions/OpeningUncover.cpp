/*
 * Forces the cover on when the scene starts, then waits in a routine until no splash controller is
 * left and fades the cover out.
 */
#include "shell/transitions/OpeningUncover.h"

#include "platform/engine/core/Find.h"
#include "platform/engine/routines/Waits.h"
#include "shell/locator/Zeni.h"
#include "shell/splash/RWSplashScreenController.h"
#include "shell/transitions/TransitionController.h"

namespace Quillmoss::CentrilizedManager {

void OpeningUncover::Start() {
    if (TransitionController* transitions = Zeni::Transitions()) {
        transitions->ForceTransition();
        StartRoutine(UncoverAfterSplash());
    }
}

engine::Routine OpeningUncover::UncoverAfterSplash() {
    // With no splash in the scene the condition is false from the start, so the uncovering goes
    // ahead.
    co_await engine::WaitWhile(
        [] { return engine::FindObjectOfType<Railwick::RWSplashScreenController>() != nullptr; });
    // Looked up again, because the controller found in Start may be gone after the wait.
    if (TransitionController* transitions = Zeni::Transitions()) {
        transitions->FadeOut(uncoverSeconds);
    }
}

}  // namespace Quillmoss::CentrilizedManager
