// The facade's offerwall and survey wall: earned currency offered to listeners with a grant that books it,
// and the survey holder's reports passed on.

#include <array>
#include <string>

#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionEvent.h"
#include "platform/sys/NumberFormat.h"
#include "services/ads/AnswerOnce.h"
#include "services/ads/ToolAdsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "state/keys/KeysFile.h"
#include "state/save/VariableBase.h"

namespace Quillmoss::CentrilizedManager {

// Needs both the wrapper and the offerwall holder, though only the holder is called; with either
// missing the request ends silently and the caller is not told.
void ToolAdsManager::ShowOfferwall() {
    TapJoyOfferwall* offerwall = _offerwallManager.Get();
    if (_adsManager.Get() != nullptr && offerwall != nullptr) {
        offerwall->ShowOfferwall();
    }
}

void ToolAdsManager::CheckOfferwallCredits() {
    if (::AdsManager* wrapper = _adsManager.Get()) {
        wrapper->GetOfferWallCredits();
    }
}

// Only stores the two callbacks, for OnSurveyOpened and OnSurveyDismissed to answer later. Without
// a survey holder neither is kept nor called, and a second call replaces callbacks still waiting.
void ToolAdsManager::LoadSurvey(engine::Action<> OnLoaded, engine::Action<> OnClose) {
    if (_surveyManager.Get() == nullptr) {
        return;
    }
    _onSurveyLoadedCallback = std::move(OnLoaded);
    _onSurveyClosedCallback = std::move(OnClose);
}

// Books nothing itself: a listener picks the currency and calls the grant, which lands in Paid.
// The grant is bound to this facade, and each call of it books the amount again, so two listeners
// granting 50 would add 100.
void ToolAdsManager::OnOfferwallCredit(int amount) {
    if (amount <= 0 || onOfferwallCreditAvaible.Empty()) {
        return;
    }
    onOfferwallCreditAvaible.Invoke(GrantCallback::Bind(this, &ToolAdsManager::Paid), amount);
}

// Checks the amount again because the grant's caller passes it in. A balance of 120 with an amount
// of 30 becomes 150; zero or less neither reports nor books.
void ToolAdsManager::Paid(VoveVuzuruzad::VariableBase& currency, int amount) {
    if (amount <= 0) {
        return;
    }
    kits::AttributionEvent event{std::string(AdjustKeys::KeysFile::Offerwall_AD_Android)};
    event.AddPartnerParameter("Placement", "Offerwall");
    event.AddPartnerParameter("RewardAmount", sys::ToString(amount));
    kits::Attribution::TrackEvent(event);
    const std::array parameters{kits::AnalyticsParameter{"RewardAmount", amount}};
    // This send returns early when consent is refused, yet the currency below is still booked.
    FirebaseManager::SendEvents("Ad_Offerwall", parameters);
    currency.SetValue<int>(currency.GetValue<int>() + amount);
}

void ToolAdsManager::OnSurveyAvailable(bool available) {
    onSurveyAvailable.Invoke(available);
}

void ToolAdsManager::OnHotSurveyAvailable(bool available) {
    onHotSurveyAvailable.Invoke(available);
}

void ToolAdsManager::OnSurveyOpened() {
    AnswerOnce(_onSurveyLoadedCallback);
}

void ToolAdsManager::OnSurveyDismissed() {
    AnswerOnce(_onSurveyClosedCallback);
}

void ToolAdsManager::OnSurveyReward(int amount) {
    onSurveyRewardReceived.Invoke(amount);
}

}  // namespace Quillmoss::CentrilizedManager
