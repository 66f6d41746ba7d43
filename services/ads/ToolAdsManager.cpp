/*
 * Gives the game one place to ask for videos and interstitials, on top of the ad wrapper and the
 * offerwall and survey holders. Init subscribes the handlers to their events and OnDisable
 * releases them, both walking the same two lists. A request stores a callback and calls the
 * wrapper; the wrapper's event later sends the outcome to analytics and attribution and answers
 * the callback through AnswerOnce, which empties the slot first.
 */
#include "services/ads/ToolAdsManager.h"

#include <array>
#include <string>
#include <utility>

#include "platform/engine/analytics/Analytics.h"
#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/log/Debug.h"
#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionEvent.h"
#include "services/ads/AnswerOnce.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/locator/Zeni.h"
#include "state/keys/KeysFile.h"
#include "state/save/SaveManager.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::CentrilizedManager {
namespace {

constexpr std::string_view kDefaultKitPlacement = "DefaultRewardedVideo";
// Spelled as the dashboards have always received it.
constexpr std::string_view kInterstitialPlacementName = "Intersititial";

// How an ad's outcome reads in analytics and attribution.
struct OutcomeReport {
    std::string error;
    std::string status;
    std::string statusId;
};

// An error outranks the completed flag: false with the error "No fill" gives "No fill", "Error",
// "-1". Without an error the first field is "0", and completed picks between "Completed" with "1"
// and "Cancelled" with "0".
OutcomeReport ReportOf(bool completed, const AdsManager::KitError& error) {
    if (error) {
        return {error->description, "Error", "-1"};
    }
    return completed ? OutcomeReport{"0", "Completed", "1"} : OutcomeReport{"0", "Cancelled", "0"};
}

// Takes the event by value because it adds to it. Parameters special to one ad type, such as the
// video's placement name, must be on the event before the call, since it is sent here.
void TrackOutcome(kits::AttributionEvent event, const OutcomeReport& report) {
    event.AddPartnerParameter("Error", report.error);
    event.AddPartnerParameter("Status", report.status);
    event.AddPartnerParameter("StatusID", report.statusId);
    kits::Attribution::TrackEvent(event);
}

void SendOutcome(std::string_view eventName, std::string_view placement, const OutcomeReport& report) {
    const std::array parameters{
        kits::AnalyticsParameter{"PlacementName", std::string(placement)},
        kits::AnalyticsParameter{"Error", report.error},
        kits::AnalyticsParameter{"Status", report.status},
        kits::AnalyticsParameter{"StatusID", report.statusId},
    };
    FirebaseManager::SendEvents(eventName, parameters);
}

}  // namespace

// The single list of wrapper events and their handlers. Init and OnDisable run it with opposite
// hooks, so an event added here is both subscribed and released. The handlers differ in signature,
// so the hook has to be generic, as the lambdas with auto parameters are.
template <class Hook>
void ToolAdsManager::ForEachWrapperHandler(::AdsManager& wrapper, const Hook& hook) {
    hook(wrapper.onAdAvaible, &ToolAdsManager::OnAdAvailable);
    hook(wrapper.onVideoAdHasEnded, &ToolAdsManager::OnVideoAdEnded);
    hook(wrapper.onInterstitialClicEvent, &ToolAdsManager::OnInterstitialClicked);
    hook(wrapper.onInterstitialLoaded, &ToolAdsManager::OnInterstitialLoaded);
    hook(wrapper.onInterstitialOpened, &ToolAdsManager::OnInterstitialOpened);
    hook(wrapper.onInterstitialClosed, &ToolAdsManager::OnInterstitialClosed);
}

// The same pairing for the offerwall and survey holders, each of which may be absent and is then
// skipped.
template <class Hook>
void ToolAdsManager::ForEachHolderHandler(const Hook& hook) {
    if (TapJoyOfferwall* offerwall = _offerwallManager.Get()) {
        hook(offerwall->onOfferwallCreditAvaible, &ToolAdsManager::OnOfferwallCredit);
    }
    if (TapResearchAdsManager* surveys = _surveyManager.Get()) {
        hook(surveys->onSurveyAvailable, &ToolAdsManager::OnSurveyAvailable);
        hook(surveys->onHotSurveyAvailable, &ToolAdsManager::OnHotSurveyAvailable);
        hook(surveys->onSurveylOpen, &ToolAdsManager::OnSurveyOpened);
        hook(surveys->onSurveyDismiss, &ToolAdsManager::OnSurveyDismissed);
        hook(surveys->onSurveyReward, &ToolAdsManager::OnSurveyReward);
    }
}

// Calling it again while the flags are set adds no second subscription. OnDisable clears both
// flags, so Init has to run again before events arrive after a disable.
void ToolAdsManager::Init() {
    const auto subscribe = [this](auto& event, auto handler) { event.Subscribe(this, handler); };
    if (::AdsManager* wrapper = _adsManager.Get(); wrapper != nullptr && !itsSubscribed) {
        ForEachWrapperHandler(*wrapper, subscribe);
    }
    // Once per facade, however often Init runs, so that a credit is offered once.
    if (!holdersSubscribed_) {
        ForEachHolderHandler(subscribe);
        holdersSubscribed_ = true;
    }
    itsSubscribed = true;
}

void ToolAdsManager::OnDisable() {
    const auto unsubscribe = [this](auto& event, auto handler) { event.Unsubscribe(this, handler); };
    if (::AdsManager* wrapper = _adsManager.Get(); wrapper != nullptr && itsSubscribed) {
        ForEachWrapperHandler(*wrapper, unsubscribe);
    }
    itsSubscribed = false;
    if (holdersSubscribed_) {
        ForEachHolderHandler(unsubscribe);
        holdersSubscribed_ = false;
    }
}

void ToolAdsManager::ShowVideoAd(VideoEndCallback callback, std::string_view placementName) {
    // The new callback takes the slot before the old one is answered. With A's callback pending, a
    // request for B stores B's here, and A's is called below with an empty reward and false.
    VideoEndCallback replaced = std::exchange(_videoEndCallback, std::move(callback));
    ::AdsManager* wrapper = _adsManager.Get();
    if (wrapper == nullptr) {
        return;
    }
    // The video under way answers the newest request only; the one it replaces is not left waiting.
    if (replaced) {
        replaced(PlacementReward{}, false);
    }
    VoveVuzuruzad::SaveManager::SetGlobalVar<sys::DateTime>("LastVideoAdShown",
                                                            TimeManager::NTimeManager::CurrentTime());
    // The loader goes on before ShowVideo because the wrapper can raise the ended event inside
    // that call, when no video is ready. OnVideoAdEnded then hides the loader; in the reverse
    // order it would stay on screen.
    if (engine::GameObject* loader = loaderObject.Get()) {
        loader->SetActive(true);
    }
    wrapper->ShowVideo(placementName);
}

void ToolAdsManager::OnVideoAdEnded(const kits::AdPlacementInfo& placement, bool completed,
                                    const std::string& requested, const ::AdsManager::KitError& error) {
    // The kit's default placement name says nothing about what the game asked for, so the
    // requested name replaces it: a request for "shop" that comes back as "DefaultRewardedVideo"
    // is reported as "shop".
    const PlacementReward reward(placement.name == kDefaultKitPlacement ? requested : placement.name,
                                 placement.rewardName, placement.rewardAmount);
    engine::Debug::Log("ToolAdsManager: video ended for \"" + reward.PlacementName + "\", completed " +
                       (completed ? "True" : "False"));
    if (engine::GameObject* loader = loaderObject.Get()) {
        loader->SetActive(false);
    }
    const OutcomeReport report = ReportOf(completed, error);
    SendOutcome("AdPlacement_Video", reward.PlacementName, report);
    kits::AttributionEvent event{std::string(AdjustKeys::KeysFile::Rewarded_AD_Android)};
    event.AddPartnerParameter("PlacementName", reward.PlacementName);
    TrackOutcome(std::move(event), report);
    // The callback runs after the loader is hidden and the outcome is sent. It may therefore ask
    // for another video, whose loader this call will not switch off again.
    AnswerOnce(_videoEndCallback, reward, completed);
    if (completed) {
        engine::Analytics::CustomEvent("AdWatched",
                                       engine::AnalyticsData{{"placement", reward.PlacementName}});
    }
}

// In the editor the answer is true without asking the wrapper, yet ShowVideoAd still goes through
// it there, so a caller must expect a not-completed answer.
bool ToolAdsManager::IsAdAvaible() const {
    if (engine::Application::IsEditor()) {
        return true;
    }
    const ::AdsManager* wrapper = _adsManager.Get();
    return wrapper != nullptr && wrapper->adReady();
}

bool ToolAdsManager::IsInterstitialAvaible() const {
    if (engine::Application::IsEditor()) {
        return true;
    }
    const ::AdsManager* wrapper = _adsManager.Get();
    return wrapper != nullptr && wrapper->interstitialReady();
}

void ToolAdsManager::OnAdAvailable(bool available) {
    onVideoAdAvaible.Invoke(available);
}

void ToolAdsManager::LoadInterstitial(engine::Action<> OnLoaded, engine::Action<> OnShow,
                                      engine::Action<bool> OnClose) {
    ::AdsManager* wrapper = _adsManager.Get();
    if (wrapper == nullptr) {
        return;
    }
    // The callbacks are in place before the load starts, so an answer raised during the call finds
    // them.
    _onInterstitialLoadedCallback = std::move(OnLoaded);
    _onInterstitialShowedCallback = std::move(OnShow);
    _onInterstitialClosedCallback = std::move(OnClose);
    wrapper->LoadInterstitial();
}

void ToolAdsManager::ShowInterstitial(InterstitialCallback callback) {
    _interstitialCallback = std::move(callback);
    if (::AdsManager* wrapper = _adsManager.Get()) {
        wrapper->ShowInsterstitial();
    }
}

// The action serves one click: AnswerOnce empties the slot when it fires, so it must be set again
// for a later interstitial.
void ToolAdsManager::SetInterstitialClickAction(engine::Action<> onClick) {
    _onIntertitialClickCallback = std::move(onClick);
}

void ToolAdsManager::OnInterstitialLoaded() {
    AnswerOnce(_onInterstitialLoadedCallback);
}

void ToolAdsManager::OnInterstitialOpened() {
    AnswerOnce(_onInterstitialShowedCallback);
}

void ToolAdsManager::OnInterstitialClicked() {
    AnswerOnce(_onIntertitialClickCallback);
}

// The wrapper raises this for failed loads and failed shows as well as for real closings. Failures
// arrive with false and an error and are sent as "Error" with "-1"; a normal close arrives with
// true and is sent as "Completed" with "1".
void ToolAdsManager::OnInterstitialClosed(bool closed, const ::AdsManager::KitError& error) {
    const OutcomeReport report = ReportOf(closed, error);
    SendOutcome("AdPlacement_Interstitial", kInterstitialPlacementName, report);
    TrackOutcome(kits::AttributionEvent{std::string(AdjustKeys::KeysFile::Interstitial_Android)}, report);
    AnswerOnce(_onInterstitialClosedCallback, closed);
}

}  // namespace Quillmoss::CentrilizedManager

// Zeni is a global type, so this member is defined after the namespace has closed and names the
// manager in full.
Quillmoss::CentrilizedManager::ToolAdsManager* Zeni::Ads() {
    return Held<Quillmoss::CentrilizedManager::ToolAdsManager>(&Zeni::adsManager);
}
