#pragma once

#include <string_view>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/engine/events/Event.h"
#include "services/ads/AdsManager.h"
#include "services/ads/PlacementReward.h"
#include "services/ads/TapJoyOfferwall.h"
#include "services/ads/TapResearchAdsManager.h"
#include "shell/locator/ZeniToolManager.h"

namespace Quillmoss::VoveVuzuruzad {
class VariableBase;
}

namespace Quillmoss::CentrilizedManager {

// The game's one door to ads, reached as Zeni::Ads(): a rewarded video for a named placement with at most
// one answer per request, interstitials, the offerwall with a grant that books earned currency, and the
// survey wall. It sits on the scene's ad wrapper and the offerwall and survey holders, any of which may be
// missing; with no wrapper a video request is never answered.
class ToolAdsManager final : public ZeniToolManager {
public:
    using VideoEndCallback = engine::Action<const PlacementReward&, bool>;
    using InterstitialCallback = engine::Action<const PlacementReward&>;
    // Books an amount of earned currency onto the variable the listener chose.
    using GrantCallback = engine::Action<VoveVuzuruzad::VariableBase&, int>;

    engine::Ref<::AdsManager> _adsManager;
    engine::Ref<TapResearchAdsManager> _surveyManager;
    engine::Ref<TapJoyOfferwall> _offerwallManager;
    // Shown while a video is asked for, hidden when its outcome comes.
    engine::Ref<engine::GameObject> loaderObject;
    VideoEndCallback _videoEndCallback;
    InterstitialCallback _interstitialCallback;
    engine::Action<> _onIntertitialClickCallback;
    engine::Action<> _onInterstitialLoadedCallback;
    engine::Action<> _onInterstitialShowedCallback;
    engine::Action<bool> _onInterstitialClosedCallback;
    bool itsSubscribed = false;
    engine::Event<bool> onVideoAdAvaible;
    engine::Action<> _onSurveyLoadedCallback;
    engine::Action<> _onSurveyClosedCallback;
    engine::Event<const GrantCallback&, int> onOfferwallCreditAvaible;
    engine::Event<bool> onHotSurveyAvailable;
    engine::Event<bool> onSurveyAvailable;
    engine::Event<int> onSurveyRewardReceived;

    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override {
        return "Quillmoss.CentrilizedManager.ToolAdsManager";
    }
    [[nodiscard]] ::AdsManager* AdsManager() const { return _adsManager.Get(); }

    void ShowVideoAd(VideoEndCallback callback, std::string_view placementName);
    [[nodiscard]] bool IsAdAvaible() const;
    [[nodiscard]] bool IsInterstitialAvaible() const;
    void LoadInterstitial(engine::Action<> OnLoaded, engine::Action<> OnShow, engine::Action<bool> OnClose);
    void ShowInterstitial(InterstitialCallback callback);
    void SetInterstitialClickAction(engine::Action<> onClick);

    void ShowOfferwall();
    void CheckOfferwallCredits();
    void LoadSurvey(engine::Action<> OnLoaded, engine::Action<> OnClose);
    // The grant handed to the offerwall credit's listeners.
    void Paid(VoveVuzuruzad::VariableBase& currency, int amount);

protected:
    void OnDisable() override;

private:
    // Hands every (event, handler) pair of the wrapper, or of the holders present, to `hook`, so that
    // subscribing and unsubscribing go over the same list.
    template <class Hook>
    void ForEachWrapperHandler(::AdsManager& wrapper, const Hook& hook);
    template <class Hook>
    void ForEachHolderHandler(const Hook& hook);

    void OnAdAvailable(bool available);
    void OnVideoAdEnded(const kits::AdPlacementInfo& placement, bool completed, const std::string& requested,
                        const ::AdsManager::KitError& error);
    void OnInterstitialLoaded();
    void OnInterstitialOpened();
    void OnInterstitialClicked();
    void OnInterstitialClosed(bool closed, const ::AdsManager::KitError& error);
    void OnOfferwallCredit(int amount);
    void OnSurveyAvailable(bool available);
    void OnHotSurveyAvailable(bool available);
    void OnSurveyOpened();
    void OnSurveyDismissed();
    void OnSurveyReward(int amount);

    // The holders are listened to once per facade, however often Init runs, so a credit is offered once.
    bool holdersSubscribed_ = false;
};

}  // namespace Quillmoss::CentrilizedManager
