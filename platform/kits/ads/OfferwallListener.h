/*
 * Declares the callbacks through which an offerwall kit answers the game: connection, placement
 * content, requests made by that content, currency and video. A listening class must define all of
 * them and is registered with OfferwallKit::SetListener. Several outcomes come as a success method
 * and a separate error method, so handling just the first leaves failures unnoticed.
 */
#pragma once

#include <string_view>

#include "platform/kits/ads/OfferwallTypes.h"

namespace kits {

// Everything the offerwall kit reports, on the main thread.
class OfferwallListener {
public:
    virtual ~OfferwallListener() = default;

    // There is no matching callback for a failed connect; OfferwallKit::IsConnected tells the
    // current state.
    virtual void OnConnectSuccess() = 0;
    virtual void OnPlacementRequestSuccess(const OfferwallPlacement& placement) = 0;
    // The text is a view that owns nothing, so copy it into a string to keep it after the call.
    virtual void OnPlacementRequestFailure(const OfferwallPlacement& placement, std::string_view error) = 0;
    virtual void OnPlacementContentReady(const OfferwallPlacement& placement) = 0;
    virtual void OnPlacementContentShow(const OfferwallPlacement& placement) = 0;
    virtual void OnPlacementContentDismiss(const OfferwallPlacement& placement) = 0;
    // Keep a copy of the request if the purchase takes time: the service waits until it is handed
    // to CompleteActionRequest.
    virtual void OnPurchaseRequest(const OfferwallPlacement& placement, const OfferwallActionRequest& request,
                                   std::string_view productId) = 0;
    virtual void OnRewardRequest(const OfferwallPlacement& placement, const OfferwallActionRequest& request,
                                 std::string_view itemId, int quantity) = 0;
    virtual void OnAwardCurrencyResponse(std::string_view currencyName, int balance) = 0;
    virtual void OnAwardCurrencyError(std::string_view error) = 0;
    virtual void OnGetCurrencyBalanceResponse(std::string_view currencyName, int balance) = 0;
    virtual void OnGetCurrencyBalanceError(std::string_view error) = 0;
    virtual void OnSpendCurrencyResponse(std::string_view currencyName, int balance) = 0;
    virtual void OnSpendCurrencyError(std::string_view error) = 0;
    virtual void OnEarnedCurrency(std::string_view currencyName, int amount) = 0;
    virtual void OnVideoStart(const OfferwallPlacement& placement) = 0;
    virtual void OnVideoError(const OfferwallPlacement& placement, std::string_view message) = 0;
    virtual void OnVideoComplete(const OfferwallPlacement& placement) = 0;

protected:
    // Protected, so a listener is copied as its own class and not sliced through this base.
    OfferwallListener() = default;
    OfferwallListener(const OfferwallListener&) = default;
    OfferwallListener& operator=(const OfferwallListener&) = default;
};

}  // namespace kits
