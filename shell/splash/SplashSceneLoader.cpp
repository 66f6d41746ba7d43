/*
 * Drives the loader scene through one of two routines, chosen in LoadGame by whether a splash
 * picture is set. Both hold the scene's activation while the logo is still on show and release it
 * later. The long one also depends on an outside call to CanLoadNextScene, then merges the scenes
 * and removes the loader. The latest loader to awake is kept in per-run state.
 */
#include "shell/splash/SplashSceneLoader.h"

#include "platform/engine/app/PerRun.h"
#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/sys/NumberFormat.h"
#include "shell/splash/LoadSteps.h"

namespace Quillmoss {

namespace {

struct LoaderRunState {
    engine::Ref<SplashSceneLoader> instance;
};

constexpr float kLogoStartScale = 1.08f;
// Subtracted from no scale directly: it is the growth of the lerp value, so the logo takes nine
// fixed steps to vanish.
constexpr float kLogoShrinkPerStep = 0.12f;
// An alpha of 1 is used up in 7 fixed steps here, against 17 with the short path's 0.06.
constexpr float kColourFadePerStep = 0.15f;
constexpr float kShortLogoShrinkPerStep = 0.1f;
constexpr float kShortColourFadePerStep = 0.06f;
// A load with its activation held stops here.
constexpr float kHeldLoadProgress = 0.9f;

}  // namespace

SplashSceneLoader* SplashSceneLoader::Instance() {
    // Looks the state up without creating it, so asking before a loader has awoken gives null.
    const LoaderRunState* state = engine::FindPerRun<LoaderRunState>();
    return state != nullptr ? state->instance.Get() : nullptr;
}

void SplashSceneLoader::Awake() {
    engine::PerRun<LoaderRunState>().instance = this;
}

engine::Image* SplashSceneLoader::LogoRenderer() {
    if (_logoRenderer == nullptr) {
        _logoRenderer = GetGameObject().GetComponent<engine::Image>();
    }
    return _logoRenderer.Get();
}

// Null when the loader's object has no image; ShrinkToNothing then runs its steps without scaling
// anything.
engine::Ref<engine::Transform> SplashSceneLoader::LogoTransform() {
    engine::Image* logo = LogoRenderer();
    return logo != nullptr ? &logo->GetTransform() : nullptr;
}

void SplashSceneLoader::LoadGame() {
    StartRoutine(gameSplashImage ? GameLoadRoutine() : EmpthyLoadRoutine());
}

engine::Routine SplashSceneLoader::GameLoadRoutine() {
    engine::AsyncOperation load =
        engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
    load.SetAllowSceneActivation(false);
    // The load goes on in the background meanwhile; the routine passes this point only once
    // CanLoadNextScene has set the flag.
    while (!logoAnimationFinished) {
        co_await engine::WaitForFixedUpdate{};
    }
    // Tested again although LoadGame chose this path by it, because the picture may have gone
    // during the wait.
    if (gameSplashImage) {
        gameSplashImage->GetGameObject().SetActive(true);
    }
    const engine::Ref<engine::Transform> logo = LogoTransform();
    if (logo) {
        logo->SetLocalScale({kLogoStartScale, kLogoStartScale, kLogoStartScale});
    }
    co_await Splash::ShrinkToNothing(logo, kLogoShrinkPerStep);
    co_await Splash::FadeOutColour(colorScreen, kColourFadePerStep);
    // The default is written only when no age is stored, so an existing value is kept.
    if (!engine::PlayerPrefs::HasKey(ageDesignationPref)) {
        engine::PlayerPrefs::SetInt(ageDesignationPref, kDefaultAge);
    }
    canContinue = true;
    // Must come before ShowProgress: a held load stops at 0.9 and does not become done, so that
    // wait would not end.
    load.SetAllowSceneActivation(true);
    co_await Splash::ShowProgress(load, progressBar);
    co_await engine::WaitForSeconds{0.5};
    co_await engine::NextFrame{};
    co_await Splash::FadeOutSplash(gameSplashImage);
    co_await engine::WaitForSecondsRealtime{0.15};
    Splash::MergeLoaderIntoMainScene();
    // Taking the parent removes the loader's siblings too; without a parent just its own object
    // goes.
    engine::Transform* parent = GetTransform().Parent();
    engine::Destroy(parent != nullptr ? parent->GetGameObject() : GetGameObject());
}

engine::Routine SplashSceneLoader::EmpthyLoadRoutine() {
    engine::AsyncOperation load =
        engine::SceneManager::LoadSceneAsync(sceneToLoad, engine::LoadSceneMode::Additive);
    // Without a load there is nothing to wait for, so the logo and colour screen stay as they are.
    if (!load) {
        co_return;
    }
    load.SetAllowSceneActivation(false);
    // Waits for 0.9 rather than for IsDone, which a load with held activation does not reach.
    while (load.Progress() < kHeldLoadProgress) {
        engine::Debug::Log(sys::ToString(load.Progress()));
        co_await engine::NextFrame{};
    }
    co_await Splash::ShrinkToNothing(LogoTransform(), kShortLogoShrinkPerStep);
    load.SetAllowSceneActivation(true);
    co_await Splash::FadeOutColour(colorScreen, kShortColourFadePerStep);
    co_await engine::WaitForFixedUpdate{};
}

}  // namespace Quillmoss
