#pragma once

#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/routines/Routine.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace Quillmoss {

// The framework's loader: started from its scene (LoadGame), it loads the main scene with activation held
// until the logo animation has ended (CanLoadNextScene), shrinks the logo, fades the colour screen and the
// splash, joins the loader scene to the main scene and removes its parent. Without a splash picture it
// takes a short path that only shrinks the logo, releases the load and fades the colour.
class SplashSceneLoader : public engine::Behaviour {
public:
    static constexpr std::string_view ageDesignationPref = "USER_AGE";
    static constexpr int kDefaultAge = 1800;

    // The last loader created in this run; nothing reads it.
    [[nodiscard]] static SplashSceneLoader* Instance();

    engine::Ref<engine::AudioSource> SplashSource;
    engine::Ref<engine::Transform> ageRequesterHolder;
    engine::Ref<engine::Image> colorScreen;
    engine::Ref<engine::CanvasGroup> gameSplashImage;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> progressBG;
    bool canContinue = false;
    bool logoAnimationFinished = false;
    engine::Ref<engine::GameObject> ageRequester;
    engine::Ref<engine::GameObject> GDPR;
    int sceneToLoad = 2;

    // The picture of the loader's own object, fetched on first use.
    [[nodiscard]] engine::Image* LogoRenderer();

    virtual void LoadGame();
    void CanLoadNextScene() { logoAnimationFinished = true; }

protected:
    void Awake() override;
    virtual engine::Routine GameLoadRoutine();

private:
    engine::Routine EmpthyLoadRoutine();
    [[nodiscard]] engine::Ref<engine::Transform> LogoTransform();

    engine::Ref<engine::Image> _logoRenderer;
};

}  // namespace Quillmoss
