#pragma once

#include <memory>
#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/kits/ads/AdMediation.h"
#include "platform/kits/ads/ScriptedAdMediationKit.h"
#include "platform/sys/NumberFormat.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlacementReward.h"
#include "services/ads/ToolAdsManager.h"
#include "tests/services/ads/AdsJournal.h"
#include "tests/support/EngineHarness.h"

// A scene with the ad facade on its own object, over a wrapper (unless told otherwise) that talks to a
// scripted ad kit, and a loader object; everything reported lands in one journal.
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
        : harness(std::move(options.harness)), kit(InstalledKit()), withWrapper_(options.withWrapper) {}

    // Makes the objects (the wrapper starts the kit in its creation step) and initialises the facade.
    void Build() {
        auto& object = engine::GameObject::Create("Ads");
        facade = &object.AddComponent<Quillmoss::CentrilizedManager::ToolAdsManager>();
        if (withWrapper_) {
            wrapper = &object.AddComponent<AdsManager>();
            facade->_adsManager = wrapper;
        }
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
    AdsJournal journal;
    Quillmoss::CentrilizedManager::ToolAdsManager* facade = nullptr;
    AdsManager* wrapper = nullptr;
    engine::GameObject* loader = nullptr;

private:
    static std::shared_ptr<Kit> InstalledKit() {
        auto kit = std::make_shared<Kit>();
        kits::AdMediation::UseKit(kit);
        return kit;
    }

    bool withWrapper_;
};
