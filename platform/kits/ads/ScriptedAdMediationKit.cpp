/*
 * Turns the kit calls defined here into lines of text for the record and, for the show, load and
 * credit requests, then starts the script set for that kind of request. Record and PlayScript are
 * the two ways into ScriptedKitCore. The static functions further down build the steps of such a
 * script: each returns a function that takes the listener and makes one call on it. Neither the
 * requests nor these steps change the availability flags, which have their own setters.
 */
#include "platform/kits/ads/ScriptedAdMediationKit.h"

#include <utility>

namespace kits {
namespace {

// Returns a std::string so that callers can join it to string literals with +.
std::string FlagText(bool value) {
    return value ? "true" : "false";
}

std::string_view UnitName(AdUnit unit) {
    switch (unit) {
        case AdUnit::RewardedVideo:
            return "RewardedVideo";
        case AdUnit::Interstitial:
            return "Interstitial";
        case AdUnit::Offerwall:
            return "Offerwall";
        case AdUnit::Banner:
            return "Banner";
    }
    // Reached only by a value outside the enumerators. With no default case, compilers can warn
    // when a new unit lacks a name.
    return "Unknown";
}

}  // namespace

void ScriptedAdMediationKit::SetMetaData(std::string_view key, std::string_view value) {
    Record("SetMetaData(" + std::string(key) + ", " + std::string(value) + ")");
}

void ScriptedAdMediationKit::SetConsent(bool consent) {
    Record("SetConsent(" + FlagText(consent) + ")");
}

void ScriptedAdMediationKit::SetUserId(std::string_view userId) {
    Record("SetUserId(" + std::string(userId) + ")");
}

void ScriptedAdMediationKit::EnableClientSideCallbacks() {
    Record("EnableClientSideCallbacks()");
}

// The units follow the key in the order given: key "k" with RewardedVideo and Banner records
// "Init(k, RewardedVideo, Banner)", and no units gives "Init(k)".
void ScriptedAdMediationKit::Init(std::string_view appKey, std::span<const AdUnit> units) {
    std::string call = "Init(" + std::string(appKey);
    for (const AdUnit unit : units) {
        call += ", ";
        call += UnitName(unit);
    }
    Record(call + ")");
}

void ScriptedAdMediationKit::ValidateIntegration() {
    Record("ValidateIntegration()");
}

// Availability is not checked, so the script plays even while IsRewardedVideoAvailable returns
// false. The placement name goes into the record only; a scripted reward carries the placement it
// was built with.
void ScriptedAdMediationKit::ShowRewardedVideo(std::string_view placementName) {
    Record("ShowRewardedVideo(" + std::string(placementName) + ")");
    PlayScript(Request::ShowRewardedVideo);
}

// Loading does not make IsInterstitialReady true. A test that needs both scripts InterstitialReady
// and calls SetInterstitialReady itself.
void ScriptedAdMediationKit::LoadInterstitial() {
    Record("LoadInterstitial()");
    PlayScript(Request::LoadInterstitial);
}

// The ready flag stays as it was after a show, so a second show behaves like the first unless the
// test changes the flag or the script.
void ScriptedAdMediationKit::ShowInterstitial() {
    Record("ShowInterstitial()");
    PlayScript(Request::ShowInterstitial);
}

void ScriptedAdMediationKit::ShowOfferwall() {
    Record("ShowOfferwall()");
    PlayScript(Request::ShowOfferwall);
}

void ScriptedAdMediationKit::GetOfferwallCredits() {
    Record("GetOfferwallCredits()");
    PlayScript(Request::GetOfferwallCredits);
}

// Recorded only: no script is tied to a pause.
void ScriptedAdMediationKit::OnApplicationPause(bool paused) {
    Record("OnApplicationPause(" + FlagText(paused) + ")");
}

using Callback = ScriptedAdMediationKit::Callback;
using AdListener = AdMediationListener;

// The listener is a parameter and not captured, so a step can be built before any listener is set.
// Makers without a prefix, like this one, concern the rewarded video.
Callback ScriptedAdMediationKit::Opened() {
    return [](AdListener& listener) { listener.OnRewardedVideoAdOpened(); };
}
Callback ScriptedAdMediationKit::Started() {
    return [](AdListener& listener) { listener.OnRewardedVideoAdStarted(); };
}
// Reports a change without making it: IsRewardedVideoAvailable keeps its answer until
// SetRewardedVideoAvailable is called.
Callback ScriptedAdMediationKit::AvailabilityChanged(bool available) {
    return [available](AdListener& listener) { listener.OnRewardedVideoAvailabilityChanged(available); };
}
// The callback owns its placement and passes it by const reference, so playing it again reports
// the same reward.
Callback ScriptedAdMediationKit::Rewarded(AdPlacementInfo placement) {
    return [placement = std::move(placement)](AdListener& listener) {
        listener.OnRewardedVideoAdRewarded(placement);
    };
}
Callback ScriptedAdMediationKit::Ended() {
    return [](AdListener& listener) { listener.OnRewardedVideoAdEnded(); };
}
Callback ScriptedAdMediationKit::Closed() {
    return [](AdListener& listener) { listener.OnRewardedVideoAdClosed(); };
}
Callback ScriptedAdMediationKit::ShowFailed(AdError error) {
    return [error = std::move(error)](AdListener& listener) { listener.OnRewardedVideoAdShowFailed(error); };
}
Callback ScriptedAdMediationKit::InterstitialReady() {
    return [](AdListener& listener) { listener.OnInterstitialAdReady(); };
}
Callback ScriptedAdMediationKit::InterstitialLoadFailed(AdError error) {
    return [error = std::move(error)](AdListener& listener) { listener.OnInterstitialAdLoadFailed(error); };
}
Callback ScriptedAdMediationKit::InterstitialShowSucceeded() {
    return [](AdListener& listener) { listener.OnInterstitialAdShowSucceeded(); };
}
Callback ScriptedAdMediationKit::InterstitialShowFailed(AdError error) {
    return [error = std::move(error)](AdListener& listener) { listener.OnInterstitialAdShowFailed(error); };
}
Callback ScriptedAdMediationKit::InterstitialClicked() {
    return [](AdListener& listener) { listener.OnInterstitialAdClicked(); };
}
Callback ScriptedAdMediationKit::InterstitialOpened() {
    return [](AdListener& listener) { listener.OnInterstitialAdOpened(); };
}
Callback ScriptedAdMediationKit::InterstitialClosed() {
    return [](AdListener& listener) { listener.OnInterstitialAdClosed(); };
}
Callback ScriptedAdMediationKit::OfferwallOpened() {
    return [](AdListener& listener) { listener.OnOfferwallOpened(); };
}
Callback ScriptedAdMediationKit::OfferwallShowFailed(AdError error) {
    return [error = std::move(error)](AdListener& listener) { listener.OnOfferwallShowFailed(error); };
}
// The JSON is handed on as given, with no check of its keys.
Callback ScriptedAdMediationKit::OfferwallCredited(engine::Json credits) {
    return [credits = std::move(credits)](AdListener& listener) { listener.OnOfferwallAdCredited(credits); };
}
Callback ScriptedAdMediationKit::OfferwallCreditsFailed(AdError error) {
    return [error = std::move(error)](AdListener& listener) { listener.OnGetOfferwallCreditsFailed(error); };
}
Callback ScriptedAdMediationKit::OfferwallClosed() {
    return [](AdListener& listener) { listener.OnOfferwallClosed(); };
}

}  // namespace kits
