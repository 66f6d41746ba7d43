/*
 * Runs the splash as a single routine begun in Start, where each awaited step ends before the next
 * begins. The load is additive, so the splash scene stays loaded while the bar and the fade play.
 */
#include "shell/splash/RWSplashScreenController.h"

#include "platform/engine/core/Destroy.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/scene/SceneManager.h"
#include "shell/splash/LoadSteps.h"

namespace Railwick {

void RWSplashScreenController::Start() {
    StartRoutine(LoadRoutine());
}

engine::Routine RWSplashScreenController::LoadRoutine() {
    co_await engine::WaitForSecondsRealtime{0.3};
    const engine::AsyncOperation load =
        engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
    if (!load) {
        // The scene manager has said which scene it lacks; the splash stays up.
        co_return;
    }
    co_await Quillmoss::Splash::ShowProgress(load, progressBar);
    co_await Quillmoss::Splash::FadeOutSplash(gameSplashImage);
    co_await engine::WaitForSecondsRealtime{0.1};
    Quillmoss::Splash::MergeLoaderIntoMainScene();
    // This object started the routine, so its removal has to remain the last step.
    engine::Destroy(GetGameObject());
}

}  // namespace Railwick
