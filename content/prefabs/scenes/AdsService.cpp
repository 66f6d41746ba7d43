/*
 * Puts the facade, the ad wrapper and the survey holder on one object and the offerwall holder on
 * a second, then links them by plain pointers: the locator is given only the facade, whose three
 * fields lead to the others.
 */
#include "content/prefabs/scenes/AdsService.h"

#include "platform/engine/core/GameObject.h"
#include "services/ads/AdsManager.h"
#include "services/ads/TapJoyOfferwall.h"
#include "services/ads/TapResearchAdsManager.h"
#include "services/ads/ToolAdsManager.h"
#include "shell/locator/Zeni.h"

namespace content {

void AddAdsManagers(Zeni& zeni) {
    auto& object = engine::GameObject::Create("AdsManager");
    auto& ads = object.AddComponent<Quillmoss::CentrilizedManager::ToolAdsManager>();
    ads._adsManager = &object.AddComponent<AdsManager>();
    ads._surveyManager = &object.AddComponent<TapResearchAdsManager>();
    ads._offerwallManager = &engine::GameObject::Create("TapJoyOfferwall").AddComponent<TapJoyOfferwall>();
    zeni.adsManager = &ads;
}

}  // namespace content
