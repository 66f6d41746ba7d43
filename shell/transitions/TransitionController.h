#pragma once

#include <memory>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/routines/RoutineHandle.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

namespace Quillmoss::CentrilizedManager {

// Covers the screen ("_Threshold" of the transition material from 0 to 1) or uncovers it over a given
// time, with the input off meanwhile, and reports the end through the two events and the caller's
// callback. One transition runs at a time: a new one stops the one in progress, which then reports
// nothing. Without its material everything still runs and calls back; only nothing is drawn.
class TransitionController : public engine::Behaviour {
public:
    using FadeFinished = engine::Action<>;

    // Cover in `speed` seconds, then call back.
    void FadeIn(float speed, FadeFinished FadeInFinished = {});
    // Uncover in `speed` seconds, then call back.
    void FadeOut(float speed, FadeFinished FadeOutFinished = {});
    // Covered at once, without events or callbacks.
    void ForceTransition();

    [[nodiscard]] float FadeValue() const noexcept { return fadeValue; }

    // Each setter keeps the value and writes the material at once.
    [[nodiscard]] const std::shared_ptr<engine::Material>& FadeMaterial() const noexcept {
        return fadeMaterial;
    }
    void SetFadeMaterial(std::shared_ptr<engine::Material> material);
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& TransitionTexture() const noexcept {
        return transitionTexture;
    }
    void SetTransitionTexture(std::shared_ptr<engine::Texture2D> texture);
    [[nodiscard]] const std::shared_ptr<engine::Texture2D>& PatternTexture() const noexcept {
        return patternTexture;
    }
    void SetPatternTexture(std::shared_ptr<engine::Texture2D> texture);
    [[nodiscard]] float FadeBorder() const noexcept { return fadeBorder; }
    void SetFadeBorder(float border);
    [[nodiscard]] bool Negative() const noexcept { return negative; }
    void SetNegative(bool value);
    [[nodiscard]] const engine::Color& TransitionColor() const noexcept { return transitionColor; }
    void SetTransitionColor(const engine::Color& color);
    [[nodiscard]] bool UseColor() const noexcept { return useColor; }
    void SetUseColor(bool value);

private:
    engine::RoutineHandle fadeCoroutine;
    float fadeValue = 0.0f;

public:
    // The input that a transition switches off; the current event system's object at the first one.
    engine::Ref<engine::GameObject> eventSystemObj;

private:
    std::shared_ptr<engine::Material> fadeMaterial;

public:
    std::shared_ptr<engine::Texture2D> textureToStartWith;
    // False: each transition turns the material's pattern by its direction.
    bool pingPong = false;

private:
    std::shared_ptr<engine::Texture2D> transitionTexture;
    std::shared_ptr<engine::Texture2D> patternTexture;
    float fadeBorder = 0.0f;
    bool negative = false;
    engine::Color transitionColor = engine::Color::black;
    bool useColor = false;

public:
    engine::Event<> EndFadeIn;
    engine::Event<> EndFadeOut;

protected:
    void Awake() override;

private:
    void StartTransition(bool covering, float speed, FadeFinished finished);
    engine::Routine Transition(bool covering, float speed, FadeFinished finished);
    void SwitchInputOff();
    void RestoreInput();
    // Keeps a texture's pixels square on this screen.
    void KeepProportions(const char* property);
};

}  // namespace Quillmoss::CentrilizedManager
