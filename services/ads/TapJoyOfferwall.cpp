/*
 * Connects the offerwall kit, opens its placement and turns its callbacks into log lines, a stored
 * balance and the earned-currency event. Start registers the listener and connects if needed; a
 * successful connection asks for the balance, and the reply is saved in PlayerPrefs. Opening the
 * wall takes two steps: ShowOfferwall requests the placement's content, and the request's success
 * callback shows it. Regaining focus, or dismissing content after a completed video, asks for the
 * balance again, while OnEarnedCurrency is what raises the event for subscribers.
 */
#include "services/ads/TapJoyOfferwall.h"

#include <string>

#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/engine/scene/SceneManager.h"
#include "platform/kits/ads/Offerwall.h"
#include "platform/sys/NumberFormat.h"

namespace {

kits::OfferwallKit& Kit() {
    return kits::Offerwall::Kit();
}

void Log(std::string_view message) {
    engine::Debug::Log("TapJoyOfferwall: " + std::string(message));
}

}  // namespace

void TapJoyOfferwall::Awake() {
    engine::DontDestroyOnLoad(GetGameObject());
}

void TapJoyOfferwall::Start() {
    // An OnEnable that comes before this does nothing; from here on, enabling the object again
    // registers the listener again.
    started_ = true;
    // Listening comes before Connect, so that a quick answer to the connection already finds this
    // object.
    Listen();
    if (!Kit().IsConnected()) {
        Kit().Connect();
    }
}

void TapJoyOfferwall::OnEnable() {
    if (started_) {
        Listen();
    }
}

void TapJoyOfferwall::OnDisable() {
    // Another object that has registered itself in the meantime keeps its place.
    if (Kit().Listener() == this) {
        Kit().SetListener(nullptr);
    }
}

void TapJoyOfferwall::Listen() {
    Kit().SetListener(this);
}

void TapJoyOfferwall::OnApplicationFocus(bool focused) {
    if (focused) {
        Kit().GetCurrencyBalance();
    }
}

// Only requests the content; OnPlacementRequestSuccess shows it when it arrives. The first call
// creates the placement and later calls reuse it. If creation fails, the optional stays empty and
// the next call tries again.
void TapJoyOfferwall::ShowOfferwall() {
    if (offerwallPlacement) {
        Kit().RequestContent(*offerwallPlacement);
        engine::Debug::Log("OPEN OFFERWALL 1");
        return;
    }
    offerwallPlacement = Kit().CreatePlacement(PlacementName);
    if (!offerwallPlacement) {
        engine::Debug::Log("CANT CONNECT TO OFFERWALL");
        return;
    }
    Kit().RequestContent(*offerwallPlacement);
    engine::Debug::Log("OPEN OFFERWALL 2");
}

void TapJoyOfferwall::OnConnectSuccess() {
    engine::Debug::Log("Connect Success");
    Kit().GetCurrencyBalance();
}

void TapJoyOfferwall::OnPlacementRequestSuccess(const kits::OfferwallPlacement& placement) {
    Log("placement request success: " + placement.name);
    // A successful request does not by itself mean that there is content to show, and a placement
    // with another name is not opened from here.
    if (Kit().IsContentAvailable(placement) && placement.name == PlacementName) {
        Kit().ShowContent(placement);
    }
}

void TapJoyOfferwall::OnPlacementRequestFailure(const kits::OfferwallPlacement& placement,
                                                std::string_view error) {
    Log("placement request failure: " + placement.name + ": " + std::string(error));
}

void TapJoyOfferwall::OnPlacementContentReady(const kits::OfferwallPlacement& placement) {
    Log("content ready: " + placement.name + ", available " +
        (Kit().IsContentAvailable(placement) ? "True" : "False"));
}

void TapJoyOfferwall::OnPlacementContentShow(const kits::OfferwallPlacement& placement) {
    Log("content shown: " + placement.name);
}

void TapJoyOfferwall::OnPlacementContentDismiss(const kits::OfferwallPlacement& placement) {
    Log("content dismissed: " + placement.name);
    // The flag is cleared when a video starts or fails, not here, so every dismissal after a
    // completed video asks again until the next video begins.
    if (videoCompleted) {
        Kit().GetCurrencyBalance();
    }
}

// The purchase is only logged, and the request is then completed so that the kit has its answer;
// nothing is granted here.
void TapJoyOfferwall::OnPurchaseRequest(const kits::OfferwallPlacement& placement,
                                        const kits::OfferwallActionRequest& request,
                                        std::string_view productId) {
    Log("purchase request: " + placement.name + ", " + std::string(productId));
    Kit().CompleteActionRequest(request);
}

// As with purchases, the item and quantity are logged and the request is completed, with no grant
// to the player.
void TapJoyOfferwall::OnRewardRequest(const kits::OfferwallPlacement& placement,
                                      const kits::OfferwallActionRequest& request, std::string_view itemId,
                                      int quantity) {
    Log("reward request: " + placement.name + ", " + std::string(itemId) + " x" + sys::ToString(quantity));
    Kit().CompleteActionRequest(request);
}

// The balance in this reply is logged but not stored; BalanceKey is written only by
// OnGetCurrencyBalanceResponse.
void TapJoyOfferwall::OnAwardCurrencyResponse(std::string_view currencyName, int balance) {
    Log("award currency: " + std::string(currencyName) + " " + sys::ToString(balance));
}

void TapJoyOfferwall::OnAwardCurrencyError(std::string_view error) {
    Log("award currency failed: " + std::string(error));
}

void TapJoyOfferwall::OnGetCurrencyBalanceResponse(std::string_view currencyName, int balance) {
    Log("currency balance: " + std::string(currencyName) + " " + sys::ToString(balance));
    // The kit's total replaces the stored value and is not added to it: with 120 stored, a reply
    // of 150 leaves 150.
    engine::PlayerPrefs::SetInt(BalanceKey, balance);
}

void TapJoyOfferwall::OnGetCurrencyBalanceError(std::string_view error) {
    Log("currency balance failed: " + std::string(error));
}

void TapJoyOfferwall::OnSpendCurrencyResponse(std::string_view currencyName, int balance) {
    Log("spend currency: " + std::string(currencyName) + " " + sys::ToString(balance));
}

void TapJoyOfferwall::OnSpendCurrencyError(std::string_view error) {
    Log("spend currency failed: " + std::string(error));
}

// Passes on the amount earned, not the total, and leaves the stored balance as it is until the
// next balance reply.
void TapJoyOfferwall::OnEarnedCurrency(std::string_view currencyName, int amount) {
    Log("earned currency: " + std::string(currencyName) + " " + sys::ToString(amount));
    onOfferwallCreditAvaible.Invoke(amount);
}

void TapJoyOfferwall::OnVideoStart(const kits::OfferwallPlacement& placement) {
    Log("video start: " + placement.name);
    videoCompleted = false;
}

// A failed video counts as not completed, so the dismissal after it does not ask for the balance.
void TapJoyOfferwall::OnVideoError(const kits::OfferwallPlacement& placement, std::string_view message) {
    Log("video error: " + placement.name + ": " + std::string(message));
    videoCompleted = false;
}

void TapJoyOfferwall::OnVideoComplete(const kits::OfferwallPlacement& placement) {
    Log("video complete: " + placement.name);
    videoCompleted = true;
}
