#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/Subscription.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/controls/Button.h"
#include "platform/kits/purchasing/Product.h"
#include "services/purchases/IAP_Product.h"

// A pack's buy button: shows the product's price each time it is enabled, buys the product on a tap and
// raises OnSuccess or OnFail with the store's product. The pack item on the same object grants the pack in
// its OnSuccess listener; a purchase of this pack delivered while no button waited is granted when one is
// next enabled.
class IAP_EditorHelper : public engine::Behaviour {
public:
    using OnPurchaseProccessCompleted = engine::Event<const kits::Product*>;

    engine::Ref<engine::Text> costIAP;
    IAP_Product product = IAP_Product::none;
    OnPurchaseProccessCompleted OnSuccess;
    OnPurchaseProccessCompleted OnFail;

    [[nodiscard]] IAP_Product Product() const noexcept { return product; }

    virtual void SetPrice();
    void OnTapButton();
    void OnPurchaseSuccess(const kits::Product* purchased);
    void OnPurchaseError(const kits::Product* purchased);
    engine::Subscription AddOnSuccess(OnPurchaseProccessCompleted::Handler listener);
    engine::Subscription AddOnError(OnPurchaseProccessCompleted::Handler listener);

protected:
    void Awake() override;
    void OnEnable() override;
    // The price label's text; none set leaves it as it is.
    void ShowCost(std::string text);

private:
    // Grants the purchases of this pack that were delivered while no button waited.
    void GrantPending();

    engine::Ref<engine::Button> _button;
};

// A buy button whose label is a localized text with the price as its {0} ("Buy {0}").
class IAPCustomTag_EditorHelper final : public IAP_EditorHelper {
public:
    std::string localizationKey;

    void SetPrice() override;
};
