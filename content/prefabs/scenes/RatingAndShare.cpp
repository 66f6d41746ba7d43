#include "content/prefabs/scenes/RatingAndShare.h"

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Instantiate.h"
#include "platform/engine/log/Debug.h"
#include "services/rating/RateMeManager.h"
#include "services/rating/RateMeUI.h"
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

}  // namespace

void AddRatingAndShare(Zeni& zeni, engine::GameObject& /*canvas*/,
                       Quillmoss::CentrilizedManager::PopupNavigationController& popups) {
    AddRatingPopup(popups);
    zeni.rateMeManager = &engine::GameObject::Create("RateMeManager").AddComponent<RateMeManager>();
}

}  // namespace content
