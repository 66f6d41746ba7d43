#pragma once

#include <span>
#include <string_view>

#include "platform/kits/ads/AdMediationListener.h"
#include "platform/kits/ads/AdMediationTypes.h"

namespace kits {

// The ad-mediation service's kit: it is started once with an app key, serves rewarded videos,
// interstitials and an offerwall from whichever network fills, and reports to one listener on the main
// thread. Main thread only.
class AdMediationKit {
public:
    virtual ~AdMediationKit() = default;

    // Null: nobody listens, and callbacks go nowhere.
    virtual void SetListener(AdMediationListener* listener) = 0;
    [[nodiscard]] virtual AdMediationListener* Listener() const = 0;

    virtual void SetMetaData(std::string_view key, std::string_view value) = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void EnableClientSideCallbacks() = 0;
    virtual void Init(std::string_view appKey, std::span<const AdUnit> units) = 0;
    // Diagnostics only: the kit logs what it finds of its networks.
    virtual void ValidateIntegration() = 0;

    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    [[nodiscard]] virtual bool IsOfferwallAvailable() const = 0;

    virtual void ShowRewardedVideo(std::string_view placementName) = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowOfferwall() = 0;
    virtual void GetOfferwallCredits() = 0;

    virtual void OnApplicationPause(bool paused) = 0;

protected:
    AdMediationKit() = default;
    AdMediationKit(const AdMediationKit&) = default;
    AdMediationKit& operator=(const AdMediationKit&) = default;
};

}  // namespace kits
