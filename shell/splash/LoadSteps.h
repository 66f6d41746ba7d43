#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"
#include "platform/engine/scene/AsyncOperation.h"

namespace engine {
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

// The steps that the loaders share. Each fixed-step loop waits for a fixed step and then takes its step,
// in single precision; an unset picture or bar is skipped.
namespace Quillmoss::Splash {

// Each frame until the load is done the bar shows its progress; then it is full.
[[nodiscard]] engine::Routine ShowProgress(engine::AsyncOperation load, engine::Ref<engine::Image> bar);
// While the group's alpha is above 0, it loses 3 times the fixed step's time each fixed step.
[[nodiscard]] engine::Routine FadeOutSplash(engine::Ref<engine::CanvasGroup> splash);
// While the image's alpha is above 0, it loses `perStep` each fixed step; the other channels stay.
[[nodiscard]] engine::Routine FadeOutColour(engine::Ref<engine::Image> image, float perStep);
// A lerp value from 0 grows by `perStep` each fixed step while it is at most 1, and each step moves the
// scale from where it is toward zero by that value (clamped).
[[nodiscard]] engine::Routine ShrinkToNothing(engine::Ref<engine::Transform> target, float perStep);
// The loader scene (the first loaded) joins the main scene (the second).
void MergeLoaderIntoMainScene();

}  // namespace Quillmoss::Splash
