#include "content/prefabs/scenes/RatingAndShare.h"

#include <string>

#include "content/prefabs/scenes/SceneParts.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "services/rating/RateMeManager.h"
#include "services/rating/RateMeUI.h"
#include "services/share/BFDTakeScreenshotAndShare.h"
#include "services/share/FlashEffect.h"
#include "services/share/ScreenTaker.h"
#include "services/share/ShareManager.h"
#include "shell/locator/Zeni.h"
#include "shell/popups/PopupNavigationController.h"

namespace content {
namespace {

// The question lives in the scene, so the manager finds it at its creation and wires its answers.
void AddRatingPopup(Quillmoss::CentrilizedManager::PopupNavigationController& popups) {
    const std::string path = "Popups/" + std::string(RateMeManager::kPopupName);
    auto* popup = engine::Instantiate<Quillmoss::VoveVuzuruzad::RateMeUI>(path, &popups.GetTransform());
    if (popup == nullptr) {
        engine::Debug::LogError("The main scene finds no \"" + path + "\"");
        return;
    }
    popup->GetGameObject().SetName(std::string(RateMeManager::kPopupName));
    popup->GetGameObject().SetActive(false);
    popups.AddCachedPopup(popup);
}

// Drawn last under the canvas, over the screens and popups; shown only while it flashes.
void AddFlash(engine::GameObject& canvas) {
    engine::Image& flash = FullScreenPicture(canvas, "Flash", engine::Color::white);
    flash.SetEnabled(false);
    flash.GetGameObject().AddComponent<FlashEffect>();
}

// The second camera's shot: the world as the main camera sees it, without the screens over it.
engine::Camera& AddScreenshotCamera() {
    auto& object = engine::GameObject::Create("ScreenshotCamera");
    auto& camera = object.AddComponent<engine::Camera>();
    if (const engine::Camera* main = engine::Camera::Main()) {
        object.GetTransform().SetPosition(main->GetTransform().Position());
        camera.SetBackgroundColor(main->BackgroundColor());
    }
    camera.SetOrthographic(true);
    camera.SetEnabled(false);
    object.SetActive(false);
    return camera;
}

// The shots: the whole screen without the settings button, the title's area, and the second camera's.
ShareManager& AddShareManager(engine::GameObject& canvas) {
    auto& object = engine::GameObject::Create("ShareManager");
    object.AddComponent<ScreenTaker>();
    auto& manager = object.AddComponent<ShareManager>();
    auto& screen = object.AddComponent<BFDTakeScreenshotAndShare>();
    if (engine::Transform* settings = canvas.GetTransform().Find("SettingsButton")) {
        screen.goToHide.emplace_back(&settings->GetGameObject());
    }
    auto& area = object.AddComponent<BFDTakeScreenshotAndShare>();
    if (engine::Transform* title = canvas.GetTransform().Find("Title")) {
        area.screeenShotArea = title->GetGameObject().GetComponent<engine::RectTransform>();
    }
    auto& second = object.AddComponent<BFDTakeScreenshotAndShare>();
    second.screenshotCamera = &AddScreenshotCamera();
    manager.mainScreenshot = &screen;
    manager.rectTransform = &area;
    manager.secondCameraBFD = &second;
    manager.secondCamera = second.screenshotCamera;
    return manager;
}

}  // namespace

void AddRatingAndShare(Zeni& zeni, engine::GameObject& canvas,
                       Quillmoss::CentrilizedManager::PopupNavigationController& popups) {
    AddRatingPopup(popups);
    zeni.rateMeManager = &engine::GameObject::Create("RateMeManager").AddComponent<RateMeManager>();
    AddFlash(canvas);
    zeni.share = &AddShareManager(canvas);
}

}  // namespace content
