/*
 * Declares the callbacks through which an ad-mediation kit answers the game, grouped by rewarded
 * video, interstitial and offerwall. A class that listens must define all of them, even those it
 * ignores, and is registered with AdMediationKit::SetListener. The kits take it as a plain pointer
 * and do not own it.
 */
#pragma once

#include "platform/engine/json/Json.h"
#include "platform/kits/ads/AdMediationTypes.h"

namespace kits {

// Everything the ad-mediation kit reports, on the main thread.
class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;

    virtual void OnRewardedVideoAdOpened() = 0;
    virtual void OnRewardedVideoAdStarted() = 0;
    virtual void OnRewardedVideoAvailabilityChanged(bool available) = 0;
    // The scripted kit passes a placement stored inside its callback, so a listener that needs it
    // later should copy it.
    virtual void OnRewardedVideoAdRewarded(const AdPlacementInfo& placement) = 0;
    virtual void OnRewardedVideoAdEnded() = 0;
    virtual void OnRewardedVideoAdClosed() = 0;
    virtual void OnRewardedVideoAdShowFailed(const AdError& error) = 0;

    virtual void OnInterstitialAdReady() = 0;
    virtual void OnInterstitialAdLoadFailed(const AdError& error) = 0;
    virtual void OnInterstitialAdShowSucceeded() = 0;
    virtual void OnInterstitialAdShowFailed(const AdError& error) = 0;
    virtual void OnInterstitialAdClicked() = 0;
    virtual void OnInterstitialAdOpened() = 0;
    virtual void OnInterstitialAdClosed() = 0;

    virtual void OnOfferwallAvailable(bool available) = 0;
    virtual void OnOfferwallOpened() = 0;
    virtual void OnOfferwallShowFailed(const AdError& error) = 0;
    // The service's credit report, a JSON object ("credits", "totalCredits", ...).
    virtual void OnOfferwallAdCredited(const engine::Json& credits) = 0;
    virtual void OnGetOfferwallCreditsFailed(const AdError& error) = 0;
    virtual void OnOfferwallClosed() = 0;

protected:
    // Construction and copying are protected, so outside code cannot slice a listener by copying
    // it through this base.
    AdMediationListener() = default;
    AdMediationListener(const AdMediationListener&) = default;
    AdMediationListener& operator=(const AdMediationListener&) = default;
};

}  // namespace kits
