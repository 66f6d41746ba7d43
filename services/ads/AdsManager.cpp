/*
 * Drives the mediation kit for rewarded videos and interstitials and turns its callbacks into this
 * class's events. Awake starts the kit and two routines, one asking for offerwall credits and one
 * polling readiness, while OnEnable makes this object the kit's listener. A rewarded video runs
 * from ShowVideo to the rewarded callback, the show-failed callback or CloseCheck, which report
 * through RaiseVideoEnded. The flags adPlaying, videoended and videoRewarded_ and the counter
 * shownVideos_ carry the state between those steps, so ShowVideo resets them before the kit shows
 * anything.
 */
#include "services/ads/AdsManager.h"

#include <array>
#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/device/SystemInfo.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/ads/AdMediation.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionEvent.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/CCPA.h"
#include "state/keys/KeysFile.h"
#include "util/ids/ScrambledId.h"

namespace {

using kits::AdError;
using kits::AdPlacementInfo;

constexpr std::string_view kAndroidPlatform = "Android";
constexpr std::array kStartedUnits{kits::AdUnit::RewardedVideo, kits::AdUnit::Interstitial};
// The settings a minor's ads are served under, in the order the kit is given them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kMinorMetaDataAfterConsent{{
    {"do_not_sell", "true"},
    {"AppLovin_AgeRestrictedUser", "true"},
    {"AdColony_COPPA", "true"},
    {"AdMob_TFCD", "true"},
    {"AdMob_TFUA", "true"},
}};

kits::AdMediationKit& Kit() {
    return kits::AdMediation::Kit();
}

std::string ErrorText(const AdError& error) {
    return error.description + " (" + std::to_string(error.code) + ")";
}

}  // namespace

bool AdsManager::adReady() const {
    return Kit().IsRewardedVideoAvailable();
}

bool AdsManager::offerwallReady() const {
    return Kit().IsOfferwallAvailable();
}

bool AdsManager::interstitialReady() const {
    return Kit().IsInterstitialReady();
}

void AdsManager::Awake() {
    originalScreenOrientation = engine::Screen::Orientation();
    // Any platform name other than "Android" takes the iOS key. The key has to be set before
    // StartKit, which passes it to Init.
    platformAppKey = std::string(engine::Application::PlatformName() == kAndroidPlatform
                                     ? VoveVuzuruzad::KeysFile::Ironsource_AndroidNormal
                                     : VoveVuzuruzad::KeysFile::Ironsource_IOSNormal);
    engine::Debug::Log("AdsManager: starting the ad kit");
    StartKit(Kit());
    StartRoutine(CreditsAfterStart());
    StartRoutine(ReadinessPoll());
    Kit().ValidateIntegration();
}

// Consent, metadata and user id are handed over before Init, so the kit has them when it starts.
// For a minor consent is refused and no user id is set, so the device identifier is not passed on
// in any form.
void AdsManager::StartKit(kits::AdMediationKit& kit) {
    if (CCPA::isMinor()) {
        kit.SetMetaData("is_child_directed", "true");
        kit.SetConsent(false);
        for (const auto& [key, value] : kMinorMetaDataAfterConsent) {
            kit.SetMetaData(key, value);
        }
    } else {
        // The same fixed reordering of the device id that analytics and support know the player by.
        kit.SetUserId(Quillmoss::ScrambledId(engine::SystemInfo::DeviceUniqueIdentifier()));
    }
    engine::PlayerPrefs::SetString("ADID", "");
    kit.EnableClientSideCallbacks();
    kit.SetMetaData("Facebook_IS_CacheFlag", "IMAGE");
    kit.Init(platformAppKey, kStartedUnits);
    engine::Debug::Log("AdsManager: the ad kit is started with the app key of " +
                       engine::Application::PlatformName());
}

void AdsManager::OnEnable() {
    Kit().SetListener(this);
}

void AdsManager::OnDisable() {
    // The listener is cleared only while it is still this object, so a disable that comes after
    // another object has taken over leaves that one listening.
    if (Kit().Listener() == this) {
        Kit().SetListener(nullptr);
    }
}

void AdsManager::OnApplicationPause(bool paused) {
    Kit().OnApplicationPause(paused);
}

// Announces only the change from not ready to ready. Checks at about 1, 6 and 11 seconds that read
// false, true, true call AdAvailable once, at 6. The loop has no exit of its own.
engine::Routine AdsManager::ReadinessPoll() {
    constexpr double kFirstCheckSeconds = 1.0;
    constexpr double kCheckEverySeconds = 5.0;
    co_await engine::WaitForSeconds{kFirstCheckSeconds};
    Kit().ValidateIntegration();
    for (;;) {
        const bool ready = adReady();
        if (ready != adLastCheckedReady) {
            adLastCheckedReady = ready;
            // A video going away is announced by the kit's own availability callback.
            if (ready) {
                AdAvailable(true);
            }
        }
        co_await engine::WaitForSeconds{kCheckEverySeconds};
    }
}

void AdsManager::AdAvailable(bool value) {
    engine::Debug::Log(std::string("AdAvailable") + (value ? "True" : "False"));
    onAdAvaible.Invoke(value);
}

void AdsManager::ShowVideo(std::string_view requestedPlacement) {
    // Stored before the readiness check, because RaiseVideoEnded passes placementName on as the
    // requested placement, also when the answer is that no video is ready.
    placementName = std::string(requestedPlacement);
    if (!adReady()) {
        RaiseVideoEnded({}, false, std::nullopt);
        return;
    }
    // The pending answer now belongs to the request just made; the video on screen gives it.
    if (adPlaying) {
        return;
    }
    adPlaying = true;
    videoended = false;
    videoRewarded_ = false;
    // A CloseCheck still waiting on an earlier video sees that its number no longer matches and
    // stops without a report, so it cannot cancel this one.
    ++shownVideos_;
    originalScreenOrientation = engine::Screen::Orientation();
    Kit().ShowRewardedVideo(placementName);
}

void AdsManager::RaiseVideoEnded(const AdPlacementInfo& placement, bool completed, const KitError& error) {
    onVideoAdHasEnded.Invoke(placement, completed, placementName, error);
}

void AdsManager::OnRewardedVideoAdOpened() {
    engine::Debug::Log("AdsManager: rewarded video opened");
}

void AdsManager::OnRewardedVideoAdStarted() {
    engine::Debug::Log("AdsManager: rewarded video started");
}

// Passes both directions straight on without touching adLastCheckedReady, so listeners may hear
// true here and once more from the poll.
void AdsManager::OnRewardedVideoAvailabilityChanged(bool available) {
    AdAvailable(available);
}

void AdsManager::OnRewardedVideoAdRewarded(const AdPlacementInfo& placement) {
    adPlaying = false;
    // Makes the poll see its next ready check as a change, so a video available after this one is
    // announced again.
    adLastCheckedReady = false;
    // Tells CloseCheck that this video has been dealt with; otherwise it would be reported a
    // second time, as not completed, after its close.
    videoRewarded_ = true;
    engine::Debug::Log("AdFinished");
    // The revenue tracking is inside this check too: with no subscriber to the ended event,
    // neither the attribution nor the analytics event is sent.
    if (!onVideoAdHasEnded.Empty()) {
        RaiseVideoEnded(placement, true, std::nullopt);
        kits::AttributionEvent revenue{std::string(AdjustKeys::KeysFile::Ad_Revenue_Android)};
        revenue.SetRevenue(placement.rewardAmount, placement.rewardName);
        kits::Attribution::TrackEvent(revenue);
        const std::array parameters{kits::AnalyticsParameter{"Micros", placement.rewardAmount}};
        FirebaseManager::SendEvents("AdRevenue", parameters);
    }
    videoended = true;
}

void AdsManager::OnRewardedVideoAdEnded() {
    engine::Debug::Log("AdsManager: rewarded video ended");
    adPlaying = false;
    videoended = true;
}

void AdsManager::OnRewardedVideoAdClosed() {
    adPlaying = false;
    engine::Debug::Log("AdsManager: rewarded video closed");
    // The check gets its own copy of the number, so it still knows which video it belongs to after
    // another one is shown.
    StartRoutine(CloseCheck(shownVideos_));
}

// The kit's error travels with an empty placement; listeners still learn what was asked for from
// placementName.
void AdsManager::OnRewardedVideoAdShowFailed(const AdError& error) {
    engine::Debug::Log("AdsManager: rewarded video show failed: " + ErrorText(error));
    adPlaying = false;
    RaiseVideoEnded({}, false, error);
}

// Settles a closed video that the rewarded callback has not settled. If the kit never said that it
// ended, the video is reported as not completed after the current frame. If it ended without a
// reward, the check waits kLateRewardSeconds: a reward after 3 seconds makes it finish silently,
// none within 5 gives the not-completed report.
engine::Routine AdsManager::CloseCheck(std::uint64_t video) {
    // Callbacks that arrive in the same frame as the close get to set their flags before they are
    // read.
    co_await engine::WaitForEndOfFrame{};
    if (videoended) {
        if (videoRewarded_) {
            co_return;
        }
        // Ended but not (yet) rewarded: some networks report the reward after the close.
        co_await engine::WaitForSecondsRealtime{kLateRewardSeconds};
        if (videoRewarded_ || video != shownVideos_) {
            co_return;
        }
    }
    RaiseVideoEnded({}, false, std::nullopt);
    // The orientation saved by ShowVideo is applied first, then auto-rotation is switched on
    // again. The early returns above skip both.
    engine::Screen::SetOrientation(originalScreenOrientation);
    engine::Screen::SetOrientation(engine::ScreenOrientation::AutoRotation);
}

void AdsManager::LoadInterstitial() {
    engine::Debug::Log("AdsManager: loading an interstitial");
    Kit().LoadInterstitial();
}

void AdsManager::ShowInsterstitial() {
    engine::Debug::Log("AdsManager: showing the interstitial");
    Kit().ShowInterstitial();
}

void AdsManager::OnInterstitialAdReady() {
    onInterstitialLoaded.Invoke();
}

// A failed load goes out through the closed event, so whoever waits for the interstitial gets an
// answer although nothing was shown.
void AdsManager::OnInterstitialAdLoadFailed(const AdError& error) {
    engine::Debug::Log("AdsManager: interstitial load failed: " + ErrorText(error));
    onInterstitialClosed.Invoke(false, error);
}

void AdsManager::OnInterstitialAdShowSucceeded() {
    engine::Debug::Log("AdsManager: interstitial shown");
}

void AdsManager::OnInterstitialAdShowFailed(const AdError& error) {
    engine::Debug::Log("AdsManager: interstitial show failed: " + ErrorText(error));
    onInterstitialClosed.Invoke(false, error);
}

void AdsManager::OnInterstitialAdClicked() {
    engine::Debug::Log("AdsManager: interstitial clicked");
    onInterstitialClicEvent.Invoke();
}

void AdsManager::OnInterstitialAdOpened() {
    onInterstitialOpened.Invoke();
}

// The value true stands for an interstitial that was closed after showing; load and show failures
// raise the same event with false and an error.
void AdsManager::OnInterstitialAdClosed() {
    engine::Debug::Log("AdsManager: interstitial closed");
    onInterstitialClosed.Invoke(true, std::nullopt);
}
