/*
 * Routines that loaders await one after another to show a load, fade pictures and shrink the logo,
 * plus the final scene merge. Parameters are taken by value because a routine outlives the call
 * that created it. References are tested again after each fixed-step wait, since the object may
 * have gone meanwhile.
 */
#include "shell/splash/LoadSteps.h"

#include "platform/engine/core/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/routines/Waits.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"

namespace Quillmoss::Splash {

namespace {

constexpr float kSplashFadePerSecond = 3.0f;

}  // namespace

engine::Routine ShowProgress(engine::AsyncOperation load, engine::Ref<engine::Image> bar) {
    while (!load.IsDone()) {
        if (bar) {
            bar->SetFillAmount(load.Progress());
        }
        co_await engine::NextFrame{};
    }
    if (bar) {
        bar->SetFillAmount(1.0f);
    }
}

// With a fixed step of 0.02 s each step takes 0.06, so a full alpha of 1 is gone after 17 steps.
engine::Routine FadeOutSplash(engine::Ref<engine::CanvasGroup> splash) {
    while (splash && splash->Alpha() > 0.0f) {
        co_await engine::WaitForFixedUpdate{};
        if (splash) {
            splash->SetAlpha(splash->Alpha() - kSplashFadePerSecond * engine::Time::FixedDeltaTime());
        }
    }
}

engine::Routine FadeOutColour(engine::Ref<engine::Image> image, float perStep) {
    while (image && image->GetColor().a > 0.0f) {
        co_await engine::WaitForFixedUpdate{};
        if (image) {
            engine::Color colour = image->GetColor();
            colour.a -= perStep;
            image->SetColor(colour);
        }
    }
}

// The steps compound because each starts from the current scale. With perStep 0.12 the first keeps
// 88% of the scale and the second 76% of that; the ninth reaches 1.08, clamps to zero and ends the
// loop.
engine::Routine ShrinkToNothing(engine::Ref<engine::Transform> target, float perStep) {
    float lerp = 0.0f;
    while (lerp <= 1.0f) {
        co_await engine::WaitForFixedUpdate{};
        lerp += perStep;
        if (target) {
            target->SetLocalScale(engine::Vector3::Lerp(target->LocalScale(), engine::Vector3::zero, lerp));
        }
    }
}

void MergeLoaderIntoMainScene() {
    engine::SceneManager::MergeScenes(engine::SceneManager::GetSceneAt(0),
                                      engine::SceneManager::GetSceneAt(1));
}

}  // namespace Quillmoss::Splash
