#pragma once

#include <optional>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Event.h"
#include "platform/kits/ads/OfferwallListener.h"
#include "platform/kits/ads/OfferwallTypes.h"

// The scene's holder of the offerwall kit, kept across scene loads: it connects the kit, opens the
// offerwall placement, keeps the earned-currency balance in step when the app comes back, and reports
// currency the player earned. It listens to the kit while enabled, from its start on.
class TapJoyOfferwall final : public engine::Behaviour, private kits::OfferwallListener {
public:
    static constexpr std::string_view PlacementName = "offerwall_unit";
    static constexpr std::string_view BalanceKey = "currentEarnedCurrencyBalance";

    // Made on the first ShowOfferwall, and reused.
    std::optional<kits::OfferwallPlacement> offerwallPlacement;
    bool videoCompleted = false;
    engine::Event<int> onOfferwallCreditAvaible;

    void ShowOfferwall();
    void ShowOfferwallPopUp() {}

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Listen();

    void OnConnectSuccess() override;
    void OnPlacementRequestSuccess(const kits::OfferwallPlacement& placement) override;
    void OnPlacementRequestFailure(const kits::OfferwallPlacement& placement,
                                   std::string_view error) override;
    void OnPlacementContentReady(const kits::OfferwallPlacement& placement) override;
    void OnPlacementContentShow(const kits::OfferwallPlacement& placement) override;
    void OnPlacementContentDismiss(const kits::OfferwallPlacement& placement) override;
    void OnPurchaseRequest(const kits::OfferwallPlacement& placement,
                           const kits::OfferwallActionRequest& request, std::string_view productId) override;
    void OnRewardRequest(const kits::OfferwallPlacement& placement,
                         const kits::OfferwallActionRequest& request, std::string_view itemId,
                         int quantity) override;
    void OnAwardCurrencyResponse(std::string_view currencyName, int balance) override;
    void OnAwardCurrencyError(std::string_view error) override;
    void OnGetCurrencyBalanceResponse(std::string_view currencyName, int balance) override;
    void OnGetCurrencyBalanceError(std::string_view error) override;
    void OnSpendCurrencyResponse(std::string_view currencyName, int balance) override;
    void OnSpendCurrencyError(std::string_view error) override;
    void OnEarnedCurrency(std::string_view currencyName, int amount) override;
    void OnVideoStart(const kits::OfferwallPlacement& placement) override;
    void OnVideoError(const kits::OfferwallPlacement& placement, std::string_view message) override;
    void OnVideoComplete(const kits::OfferwallPlacement& placement) override;

    bool started_ = false;
};
