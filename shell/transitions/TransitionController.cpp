/*
 * Moves fadeValue towards 1 or 0 frame by frame and writes it to the material. FadeIn and FadeOut
 * both go through StartTransition, which replaces a running routine with a new Transition; that
 * routine switches the input off, fades, reports and then gives the input back. fadeValue outlives
 * the routines: ForceTransition sets it without one, and the next transition tests it to see
 * whether anything is left to fade. The setters write to the material only if there is one.
 */
#include "shell/transitions/TransitionController.h"

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/Find.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/render/Material.h"
#include "platform/engine/time/Time.h"
#include "platform/engine/ui/Screen.h"
#include "platform/engine/ui/events/EventSystem.h"
#include "shell/locator/Zeni.h"
#include "shell/transitions/FadeMaterialResource.h"

namespace Quillmoss::CentrilizedManager {

void TransitionController::Awake() {
    // A material assigned before this point is kept; the shared one is loaded only when there is
    // none.
    if (!fadeMaterial) {
        fadeMaterial = LoadFadeMaterial("TransitionController");
    }
    // KeepProportions uses the material without a check, so nothing below may run without one.
    if (!fadeMaterial) {
        return;
    }
    fadeMaterial->SetFloat("_Threshold", 0.0f);
    fadeMaterial->SetFloat("_Cutoff", fadeValue);
    fadeMaterial->SetTexture("_TranTex", textureToStartWith);
    KeepProportions("_TranTex");
    KeepProportions("_PatternTex");
}

// Needs a material. The horizontal scale becomes the vertical one times the screen's aspect: at
// 1920 by 1080 with a vertical scale of 1 it is about 1.78. The old horizontal scale is dropped,
// so a repeated call does not multiply it again.
void TransitionController::KeepProportions(const char* property) {
    const engine::Vector2 scale = fadeMaterial->GetTextureScale(property);
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    fadeMaterial->SetTextureScale(property, {aspect * scale.y, scale.y});
}

void TransitionController::FadeIn(float speed, FadeFinished FadeInFinished) {
    StartTransition(true, speed, std::move(FadeInFinished));
}

void TransitionController::FadeOut(float speed, FadeFinished FadeOutFinished) {
    StartTransition(false, speed, std::move(FadeOutFinished));
}

void TransitionController::StartTransition(bool covering, float speed, FadeFinished finished) {
    // The stopped routine never reaches RestoreInput; the input stays off until the new one gets
    // there.
    if (fadeCoroutine) {
        StopRoutine(fadeCoroutine);
    }
    fadeCoroutine = StartRoutine(Transition(covering, speed, std::move(finished)));
}

engine::Routine TransitionController::Transition(bool covering, float speed, FadeFinished finished) {
    // Nothing is touched before the end of the frame, so a transition replaced earlier in the same
    // frame leaves no trace.
    co_await engine::WaitForEndOfFrame{};
    SwitchInputOff();
    if (!pingPong && fadeMaterial) {
        fadeMaterial->SetInt("_Negative", covering ? 1 : 0);
    }
    // Progress starts from the far end of the range, not from fadeValue, so a fade that runs at
    // all takes its full time.
    float progress = covering ? 0.0f : 1.0f;
    const float direction = covering ? 1.0f : -1.0f;
    // A cover already complete skips the loop and reports at once. Otherwise, uncovering in 0.5
    // seconds with frames of 0.1 lowers progress by 0.2 a frame: 0.8, 0.6 and so on to 0. With a
    // time of 0, progress becomes 1 or -1, which the clamp turns into 1 or 0.
    while (covering ? fadeValue < 1.0f : fadeValue > 0.0f) {
        // A zero or negative time would never end (or divide 0 by 0): such a transition ends at once.
        progress = speed > 0.0f ? progress + direction * engine::Time::DeltaTime() / speed : direction;
        fadeValue = engine::Mathf::Clamp01(progress);
        if (fadeMaterial) {
            fadeMaterial->SetFloat("_Threshold", fadeValue);
        }
        co_await engine::NextFrame{};
    }
    (covering ? EndFadeIn : EndFadeOut).Invoke();
    if (finished) {
        finished();
    }
    // The input comes back one frame after the reports. fadeCoroutine is still set during them, so
    // a transition requested from a callback takes the stopping path in StartTransition.
    co_await engine::NextFrame{};
    RestoreInput();
    fadeCoroutine = {};
}

void TransitionController::SwitchInputOff() {
    // The object is looked up only while none is held; later transitions switch the same one.
    if (eventSystemObj == nullptr) {
        if (engine::EventSystem* current = engine::EventSystem::Current()) {
            eventSystemObj = &current->GetGameObject();
        }
    }
    if (engine::GameObject* input = eventSystemObj.Get()) {
        input->SetActive(false);
    }
}

void TransitionController::RestoreInput() {
    engine::GameObject* input = eventSystemObj.Get();
    if (input != nullptr) {
        input->SetActive(true);
    }
    // A scene loaded behind the cover may have brought an event system of its own.
    const auto systems = engine::FindObjectsOfType<engine::EventSystem>();
    if (systems.size() < 2) {
        return;
    }
    // Of several event systems only the one on the remembered object is kept; the others go with
    // their whole objects.
    for (engine::EventSystem* system : systems) {
        if (&system->GetGameObject() != input) {
            engine::Destroy(system->GetGameObject());
        }
    }
}

// Does not stop a running transition. Afterwards FadeIn finds nothing left to fade and only
// reports, while FadeOut runs its full course.
void TransitionController::ForceTransition() {
    fadeValue = 1.0f;
    if (fadeMaterial) {
        fadeMaterial->SetFloat("_Threshold", fadeValue);
    }
}

void TransitionController::SetFadeMaterial(std::shared_ptr<engine::Material> material) {
    fadeMaterial = std::move(material);
    // The new material takes over the current cover level at once, whatever threshold it came
    // with.
    if (fadeMaterial) {
        fadeMaterial->SetFloat("_Threshold", fadeValue);
    }
}

void TransitionController::SetTransitionTexture(std::shared_ptr<engine::Texture2D> texture) {
    transitionTexture = std::move(texture);
    // The texture is kept even when the shader has no such property; only the write is skipped.
    if (fadeMaterial && fadeMaterial->HasProperty("_TranTex")) {
        fadeMaterial->SetTexture("_TranTex", transitionTexture);
    }
}

void TransitionController::SetPatternTexture(std::shared_ptr<engine::Texture2D> texture) {
    patternTexture = std::move(texture);
    if (fadeMaterial) {
        fadeMaterial->SetTexture("_PatternTex", patternTexture);
    }
}

void TransitionController::SetFadeBorder(float border) {
    fadeBorder = border;
    if (fadeMaterial) {
        fadeMaterial->SetFloat("_FadeBorder", fadeBorder);
    }
}

void TransitionController::SetNegative(bool value) {
    negative = value;
    if (fadeMaterial) {
        fadeMaterial->SetFloat("_Negative", negative ? 1.0f : 0.0f);
    }
}

void TransitionController::SetTransitionColor(const engine::Color& color) {
    transitionColor = color;
    if (fadeMaterial && fadeMaterial->HasProperty("_Color")) {
        fadeMaterial->SetColor("_Color", transitionColor);
    }
}

void TransitionController::SetUseColor(bool value) {
    useColor = value;
    if (fadeMaterial && fadeMaterial->HasProperty("_UseColor")) {
        fadeMaterial->SetFloat("_UseColor", useColor ? 1.0f : 0.0f);
    }
}

}  // namespace Quillmoss::CentrilizedManager

// Passes the locator's member by pointer to Held; OpeningUncover tests the result for null before
// each use.
Quillmoss::CentrilizedManager::TransitionController* Zeni::Transitions() {
    return Held<Quillmoss::CentrilizedManager::TransitionController>(&Zeni::transitionManager);
}
