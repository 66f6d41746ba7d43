#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/kits/ads/AdMediation.h"
#include "platform/kits/ads/Offerwall.h"
#include "platform/kits/ads/ScriptedAdMediationKit.h"
#include "platform/kits/ads/ScriptedOfferwallKit.h"
#include "platform/sys/NumberFormat.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlacementReward.h"
#include "services/ads/ToolAdsManager.h"
#include "tests/services/ads/AdsJournal.h"
#include "tests/services/analytics/StartedAnalytics.h"
#include "tests/support/EngineHarness.h"

// A scene with the ad facade on its own object, over a wrapper (unless told otherwise) that talks to a
// scripted ad kit, the offerwall holder over a scripted offerwall kit, the survey holder, and a loader
// object; everything reported lands in one journal.
class AdsScene {
public:
    using Kit = kits::ScriptedAdMediationKit;
    using Request = Kit::Request;

    struct Options {
        bool withWrapper = true;
        EngineHarness::Options harness;
    };

    AdsScene() : AdsScene(Options{}) {}
    explicit AdsScene(Options options)
        : harness(std::move(options.harness)),
          kit(Installed<kits::AdMediation, Kit>()),
          offerwallKit(Installed<kits::Offerwall, kits::ScriptedOfferwallKit>()),
          withWrapper_(options.withWrapper) {
        // The analytics start, so that reports reach the journal rather than wait for it.
        StartAnalytics(harness);
        journal.Clear();
    }

    // Makes the objects (the wrapper starts the kit in its creation step) and initialises the facade.
    void Build() {
        auto& object = engine::GameObject::Create("Ads");
        facade = &object.AddComponent<Quillmoss::CentrilizedManager::ToolAdsManager>();
        if (withWrapper_) {
            wrapper = &object.AddComponent<AdsManager>();
            facade->_adsManager = wrapper;
        }
        surveys = &object.AddComponent<TapResearchAdsManager>();
        facade->_surveyManager = surveys;
        offerwall = &engine::GameObject::Create("Offerwall").AddComponent<TapJoyOfferwall>();
        facade->_offerwallManager = offerwall;
        loader = &engine::GameObject::Create("AdLoader");
        loader->SetActive(false);
        facade->loaderObject = loader;
        facade->Init();
    }

    // A video request whose answers the journal notes as "answer 1: true IAPWindowAd/Coins/50".
    void RequestVideo(int request, std::string placement = "IAPWindowAd") {
        facade->ShowVideoAd(AnswerNoter(request), placement);
    }
    Quillmoss::CentrilizedManager::ToolAdsManager::VideoEndCallback AnswerNoter(int request) {
        return [this, request](const PlacementReward& reward, bool completed) {
            journal.Note("answer " + std::to_string(request) + ": " + (completed ? "true " : "false ") +
                         reward.PlacementName + "/" + reward.Type + "/" + sys::ToString(reward.Amount));
        };
    }

    EngineHarness harness;
    std::shared_ptr<Kit> kit;
    std::shared_ptr<kits::ScriptedOfferwallKit> offerwallKit;
    AdsJournal journal;
    Quillmoss::CentrilizedManager::ToolAdsManager* facade = nullptr;
    AdsManager* wrapper = nullptr;
    TapJoyOfferwall* offerwall = nullptr;
    TapResearchAdsManager* surveys = nullptr;
    engine::GameObject* loader = nullptr;

private:
    template <class Facade, class Scripted>
    static std::shared_ptr<Scripted> Installed() {
        auto scripted = std::make_shared<Scripted>();
        Facade::UseKit(scripted);
        return scripted;
    }

    bool withWrapper_;
};
