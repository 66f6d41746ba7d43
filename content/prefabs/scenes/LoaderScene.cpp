#include "content/prefabs/scenes/LoaderScene.h"

#include "content/prefabs/scenes/SceneParts.h"
#include "content/prefabs/scenes/Scenes.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/resources/Resources.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/consent/ConsentKeys.h"
#include "shell/splash/RWSplashScreenController.h"

namespace content {

namespace {

constexpr int kOverTheMainScene = 100;
constexpr engine::Color kSplashColour{0.96f, 0.62f, 0.18f, 1.0f};
constexpr engine::Color kBarBackColour{0.25f, 0.16f, 0.08f, 1.0f};
constexpr engine::Color kBarColour{1.0f, 0.93f, 0.7f, 1.0f};

// A bar along the bottom of the splash, filled from the left.
engine::Image& ProgressBar(engine::GameObject& splash) {
    auto& back = splash.CreateChild("ProgressBG");
    auto& rect = back.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.1f, 0.1f});
    rect.SetAnchorMax({0.9f, 0.13f});
    rect.SetSizeDelta({0.0f, 0.0f});
    back.AddComponent<engine::Image>().SetColor(kBarBackColour);
    engine::Image& bar = FullScreenPicture(back, "ProgressBar", kBarColour);
    // A picture to fill: without one an image draws whole.
    bar.SetSprite(engine::Resources::LoadSprite("Splash/Bar"));
    bar.SetType(engine::Image::Type::Filled);
    bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    return bar;
}

// Both prompts answered on an earlier start: the consent scene would only pass the player on.
bool ConsentAnswered() {
    return engine::PlayerPrefs::GetInt(ConsentKeys::HasShownGDPR, 0) != 0 &&
           engine::PlayerPrefs::HasKey(ConsentKeys::PlayerAge);
}

}  // namespace

void BuildLoaderScene(engine::Scene /*scene*/) {
    // Over the main scene's canvas, which loads behind it.
    auto& canvas = MainCanvas("SplashCanvas", kOverTheMainScene);
    engine::Image& picture = FullScreenPicture(canvas, "GameSplash", kSplashColour);
    auto& splash = picture.GetGameObject().AddComponent<engine::CanvasGroup>();
    engine::Image& bar = ProgressBar(picture.GetGameObject());

    // On the canvas, so that the splash goes with the controller once the main scene is up.
    auto& controller = canvas.AddComponent<Railwick::RWSplashScreenController>();
    controller.progressBar = &bar;
    controller.gameSplashImage = &splash;
    controller.sceneToLoad = ConsentAnswered() ? kMainSceneIndex : kConsentSceneIndex;
}

}  // namespace content
