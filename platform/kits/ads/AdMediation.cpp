/*
 * Gives game code static access to one ad-mediation kit per run. UseKit and InstalledKit pass
 * straight to the run's service slot, while Kit goes through InstalledOrSilentKit, which falls
 * back to the silent kit defined here. Callers therefore get a usable reference without a null
 * check as long as an engine runs.
 */
#include "platform/kits/ads/AdMediation.h"

#include <utility>

#include "platform/engine/app/RunService.h"
#include "platform/kits/ads/RunKit.h"

namespace kits {
namespace {

using Service = engine::RunService<AdMediationKit>;

// Where no service is wired: nothing is ever available, and nothing is reported.
class SilentAdMediationKit final : public AdMediationKit {
public:
    // Kept so that Listener() returns what was set, though this kit never calls it. The pointer
    // stays with this object: UseKit carries no listener over to the kit it installs.
    void SetListener(AdMediationListener* listener) override { listener_ = listener; }
    [[nodiscard]] AdMediationListener* Listener() const override { return listener_; }
    void SetMetaData(std::string_view /*key*/, std::string_view /*value*/) override {}
    void SetConsent(bool /*consent*/) override {}
    void SetUserId(std::string_view /*userId*/) override {}
    void EnableClientSideCallbacks() override {}
    void Init(std::string_view /*appKey*/, std::span<const AdUnit> /*units*/) override {}
    void ValidateIntegration() override {}
    [[nodiscard]] bool IsRewardedVideoAvailable() const override { return false; }
    [[nodiscard]] bool IsInterstitialReady() const override { return false; }
    [[nodiscard]] bool IsOfferwallAvailable() const override { return false; }
    void ShowRewardedVideo(std::string_view /*placementName*/) override {}
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    void ShowOfferwall() override {}
    void GetOfferwallCredits() override {}
    void OnApplicationPause(bool /*paused*/) override {}

private:
    AdMediationListener* listener_ = nullptr;
};

}  // namespace

void AdMediation::UseKit(std::shared_ptr<AdMediationKit> kit) {
    Service::Install(std::move(kit));
}

std::shared_ptr<AdMediationKit> AdMediation::InstalledKit() {
    return Service::Installed();
}

// The text passed on names this facade in the exception thrown when no engine runs.
AdMediationKit& AdMediation::Kit() {
    return InstalledOrSilentKit<AdMediationKit, SilentAdMediationKit>("AdMediation::Kit");
}

}  // namespace kits
