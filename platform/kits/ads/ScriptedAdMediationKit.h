#pragma once

#include <string>

#include "platform/engine/json/Json.h"
#include "platform/kits/ads/AdMediationKit.h"
#include "platform/kits/ads/ScriptedKitCore.h"

namespace kits {

enum class ScriptedAdRequest {
    ShowRewardedVideo,
    LoadInterstitial,
    ShowInterstitial,
    ShowOfferwall,
    GetOfferwallCredits
};

// A local ad-mediation kit that does what it is told: it records every call in order
// ("SetMetaData(do_not_sell, true)"), answers the availability it was given, and plays for each request the
// callbacks scripted for that kind of request, each at its own frame (or after its real seconds) counted
// from the request. No network.
//
//     auto kit = std::make_shared<ScriptedAdMediationKit>();
//     kits::AdMediation::UseKit(kit);
//     kit->SetRewardedVideoAvailable(true);
//     kit->Script(Request::ShowRewardedVideo, {{1, Kit::Rewarded({"Bonus", "Coins", 50})},
//                                              {1, Kit::Ended()}, {2, Kit::Closed()}});
class ScriptedAdMediationKit final : public AdMediationKit,
                                     public ScriptedKitCore<AdMediationListener, ScriptedAdRequest, 5> {
public:
    using Request = ScriptedAdRequest;

    void SetRewardedVideoAvailable(bool available) noexcept { videoAvailable_ = available; }
    void SetInterstitialReady(bool ready) noexcept { interstitialReady_ = ready; }
    void SetOfferwallAvailable(bool available) noexcept { offerwallAvailable_ = available; }

    // The callbacks a step can play.
    [[nodiscard]] static Callback Opened();
    [[nodiscard]] static Callback Started();
    [[nodiscard]] static Callback AvailabilityChanged(bool available);
    [[nodiscard]] static Callback Rewarded(AdPlacementInfo placement);
    [[nodiscard]] static Callback Ended();
    [[nodiscard]] static Callback Closed();
    [[nodiscard]] static Callback ShowFailed(AdError error);
    [[nodiscard]] static Callback InterstitialReady();
    [[nodiscard]] static Callback InterstitialLoadFailed(AdError error);
    [[nodiscard]] static Callback InterstitialShowSucceeded();
    [[nodiscard]] static Callback InterstitialShowFailed(AdError error);
    [[nodiscard]] static Callback InterstitialClicked();
    [[nodiscard]] static Callback InterstitialOpened();
    [[nodiscard]] static Callback InterstitialClosed();
    [[nodiscard]] static Callback OfferwallOpened();
    [[nodiscard]] static Callback OfferwallShowFailed(AdError error);
    [[nodiscard]] static Callback OfferwallCredited(engine::Json credits);
    [[nodiscard]] static Callback OfferwallCreditsFailed(AdError error);
    [[nodiscard]] static Callback OfferwallClosed();

    void SetListener(AdMediationListener* listener) override { listener_ = listener; }
    [[nodiscard]] AdMediationListener* Listener() const override { return listener_; }
    void SetMetaData(std::string_view key, std::string_view value) override;
    void SetConsent(bool consent) override;
    void SetUserId(std::string_view userId) override;
    void EnableClientSideCallbacks() override;
    void Init(std::string_view appKey, std::span<const AdUnit> units) override;
    void ValidateIntegration() override;
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return videoAvailable_; }
    [[nodiscard]] bool IsInterstitialReady() const override { return interstitialReady_; }
    [[nodiscard]] bool IsOfferwallAvailable() const override { return offerwallAvailable_; }
    void ShowRewardedVideo(std::string_view placementName) override;
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void ShowOfferwall() override;
    void GetOfferwallCredits() override;
    void OnApplicationPause(bool paused) override;

private:
    bool videoAvailable_ = false;
    bool interstitialReady_ = false;
    bool offerwallAvailable_ = false;
};

}  // namespace kits
