// The ad wrapper's offerwall: the credits request after the start and on demand, and the kit's offerwall
// callbacks turned into one event.

#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/kits/ads/AdMediation.h"
#include "services/ads/AdsManager.h"

namespace {

kits::AdMediationKit& Kit() {
    return kits::AdMediation::Kit();
}

}  // namespace

void AdsManager::GetOfferWallCredits() {
    Kit().GetOfferwallCredits();
}

// When the wall is not ready, the caller is answered at once through the credit event with 0 and
// false, instead of waiting for a close that will not come.
void AdsManager::ShowOfferwall() {
    if (offerwallReady()) {
        Kit().ShowOfferwall();
        return;
    }
    RaiseOfferwallCredit(0, false, std::nullopt);
}

void AdsManager::GiveGemsReward() {
    engine::Debug::Log("GiveGemsReward");
}

void AdsManager::RaiseOfferwallCredit(int amount, bool success, const KitError& error) {
    onOfferwallCreditAvaible.Invoke(amount, success, error);
}

// Started by Awake after the kit's Init; asks for credits once, a real-time second later. Further
// requests go through GetOfferWallCredits.
engine::Routine AdsManager::CreditsAfterStart() {
    co_await engine::WaitForSecondsRealtime{1.0};
    GetOfferWallCredits();
}

// Reports the closing as 0 and false. Waiting for the frame's end lets a credit callback of the
// same frame go out first, so listeners can get two reports for one visit.
engine::Routine AdsManager::OfferwallClosedAtFrameEnd() {
    co_await engine::WaitForEndOfFrame{};
    RaiseOfferwallCredit(0, false, std::nullopt);
}

void AdsManager::OnOfferwallAvailable(bool available) {
    engine::Debug::Log(std::string("AdsManager: offerwall available ") + (available ? "True" : "False"));
}

void AdsManager::OnOfferwallOpened() {
    engine::Debug::Log("AdsManager: offerwall opened");
}

void AdsManager::OnOfferwallShowFailed(const kits::AdError& error) {
    engine::Debug::Log("AdsManager: offerwall show failed: " + error.description);
    RaiseOfferwallCredit(0, false, error);
}

// An object such as {"credits": 25} raises (25, true). A missing key, a string "25", a fraction
// such as 2.5 or a value that is not an object is logged and raises (0, false).
void AdsManager::OnOfferwallAdCredited(const engine::Json& credits) {
    // Anything but an object yields end() here, so the test below covers it as a missing key and
    // never dereferences the iterator.
    const auto found = credits.is_object() ? credits.find("credits") : credits.end();
    if (found == credits.end() || !found->is_number_integer()) {
        engine::Debug::LogError("AdsManager: an offerwall credit report without an integer \"credits\": " +
                                engine::WriteJson(credits));
        RaiseOfferwallCredit(0, false, std::nullopt);
        return;
    }
    RaiseOfferwallCredit(found->get<int>(), true, std::nullopt);
}

void AdsManager::OnGetOfferwallCreditsFailed(const kits::AdError& error) {
    engine::Debug::Log("AdsManager: offerwall credits request failed: " + error.description);
    RaiseOfferwallCredit(0, false, error);
}

void AdsManager::OnOfferwallClosed() {
    StartRoutine(OfferwallClosedAtFrameEnd());
    engine::Debug::Log("AdsManager: offerwall closed");
}
