#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class Image;
}  // namespace engine

namespace Railwick {

// The game's splash: by itself at start it loads the main scene behind the splash picture, fills the bar
// with the load, fades the picture out, joins the loader scene to the main scene and removes itself.
class RWSplashScreenController : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> splashAudioSource;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::CanvasGroup> gameSplashImage;
    int sceneToLoad = 1;

protected:
    void Start() override;

private:
    engine::Routine LoadRoutine();
};

}  // namespace Railwick
