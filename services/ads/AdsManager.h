#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/ui/Screen.h"
#include "platform/kits/ads/AdMediationKit.h"
#include "platform/kits/ads/AdMediationListener.h"

// The scene's wrapper of the ad-mediation kit: it starts the kit with the platform's app key and the
// player's consent and child-directed settings, turns the kit's many callbacks into a few events, polls the
// video's readiness, and makes sure that every video shown ends in one ended report, also when the kit only
// says that it closed. It listens to the kit while enabled.
class AdsManager final : public engine::Behaviour, private kits::AdMediationListener {
public:
    using KitError = std::optional<kits::AdError>;

    engine::Event<int, bool, const KitError&> onOfferwallCreditAvaible;
    engine::Event<bool> onAdAvaible;
    // The kit's placement (empty when none was rewarded), completed, the requested placement, the error.
    engine::Event<const kits::AdPlacementInfo&, bool, const std::string&, const KitError&> onVideoAdHasEnded;
    engine::Event<bool, const KitError&> onInterstitialClosed;
    engine::Event<> onInterstitialLoaded;
    engine::Event<> onInterstitialOpened;
    engine::Event<> onInterstitialClicEvent;

    bool adLastCheckedReady = false;
    bool videoended = false;
    bool adPlaying = false;
    std::string platformAppKey;
    std::string placementName;
    engine::ScreenOrientation originalScreenOrientation = engine::ScreenOrientation::Portrait;

    [[nodiscard]] bool adReady() const;
    [[nodiscard]] bool offerwallReady() const;
    [[nodiscard]] bool interstitialReady() const;

    void ShowVideo(std::string_view requestedPlacement);
    void LoadInterstitial();
    void ShowInsterstitial();
    void AdAvailable(bool value);
    void GetOfferWallCredits();
    void ShowOfferwall();
    void GiveGemsReward();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    // How long a video that ended without its reward waits for a late one before it counts as cancelled.
    static constexpr double kLateRewardSeconds = 5.0;

    void StartKit(kits::AdMediationKit& kit);
    void RaiseVideoEnded(const kits::AdPlacementInfo& placement, bool completed, const KitError& error);
    void RaiseOfferwallCredit(int amount, bool success, const KitError& error);
    engine::Routine ReadinessPoll();
    engine::Routine CloseCheck(std::uint64_t video);
    engine::Routine CreditsAfterStart();
    engine::Routine OfferwallClosedAtFrameEnd();

    void OnRewardedVideoAdOpened() override;
    void OnRewardedVideoAdStarted() override;
    void OnRewardedVideoAvailabilityChanged(bool available) override;
    void OnRewardedVideoAdRewarded(const kits::AdPlacementInfo& placement) override;
    void OnRewardedVideoAdEnded() override;
    void OnRewardedVideoAdClosed() override;
    void OnRewardedVideoAdShowFailed(const kits::AdError& error) override;
    void OnInterstitialAdReady() override;
    void OnInterstitialAdLoadFailed(const kits::AdError& error) override;
    void OnInterstitialAdShowSucceeded() override;
    void OnInterstitialAdShowFailed(const kits::AdError& error) override;
    void OnInterstitialAdClicked() override;
    void OnInterstitialAdOpened() override;
    void OnInterstitialAdClosed() override;
    void OnOfferwallAvailable(bool available) override;
    void OnOfferwallOpened() override;
    void OnOfferwallShowFailed(const kits::AdError& error) override;
    void OnOfferwallAdCredited(const engine::Json& credits) override;
    void OnGetOfferwallCreditsFailed(const kits::AdError& error) override;
    void OnOfferwallClosed() override;

    // Which video is on screen (counted per show) and whether the kit rewarded it, so that a close check
    // or a late reward never answers for another video.
    std::uint64_t shownVideos_ = 0;
    bool videoRewarded_ = false;
};
