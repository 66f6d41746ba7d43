/*
 * Drives a buy button through the purchase manager. Enabling it shows the price and queues a look
 * for purchases still waiting; a tap starts a new one. Both paths hand the manager the same two
 * handlers, which raise OnSuccess or OnFail, so listeners treat a late purchase like a fresh one.
 * Without a manager the price is empty and taps do nothing.
 */
#include "services/purchases/IAP_EditorHelper.h"

#include <utility>

#include "platform/engine/app/Engine.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "services/purchases/ToolIAPManager.h"
#include "shell/localization/Localization.h"
#include "shell/locator/Zeni.h"

using Quillmoss::CentrilizedManager::OnSuccessPurchase;
using Quillmoss::CentrilizedManager::ToolIAPManager;

namespace {

std::string PriceOf(IAP_Product product) {
    const ToolIAPManager* manager = Zeni::IAP();
    return manager != nullptr ? manager->GetProductPrice(product) : std::string();
}

}  // namespace

void IAP_EditorHelper::Awake() {
    _button = GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get()) {
        button->OnClick().AddListener(this, &IAP_EditorHelper::OnTapButton);
    }
}

void IAP_EditorHelper::OnEnable() {
    // Virtual, so the localized variant writes its own label here.
    SetPrice();
    // After the object's other creation steps, so the pack item beside this button listens before it grants.
    engine::Engine::Current().GetMainThreadQueue().Enqueue(
        engine::Action<>::Bind(this, &IAP_EditorHelper::GrantPending));
}

void IAP_EditorHelper::GrantPending() {
    // The queued call runs later, when the button may already be disabled. Leaving then keeps the
    // purchases pending until the next enable, instead of granting them with no active button.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (ToolIAPManager* manager = Zeni::IAP()) {
        manager->GrantPendingPurchases(product,
                                       OnSuccessPurchase::Bind(this, &IAP_EditorHelper::OnPurchaseSuccess),
                                       OnSuccessPurchase::Bind(this, &IAP_EditorHelper::OnPurchaseError));
    }
}

void IAP_EditorHelper::ShowCost(std::string text) {
    if (engine::Text* label = costIAP.Get()) {
        label->SetText(std::move(text));
    }
}

void IAP_EditorHelper::SetPrice() {
    ShowCost(PriceOf(product));
}

void IAP_EditorHelper::OnTapButton() {
    if (ToolIAPManager* manager = Zeni::IAP()) {
        manager->PurchaseProduct(product, OnSuccessPurchase::Bind(this, &IAP_EditorHelper::OnPurchaseSuccess),
                                 OnSuccessPurchase::Bind(this, &IAP_EditorHelper::OnPurchaseError));
    }
}

void IAP_EditorHelper::OnPurchaseSuccess(const kits::Product* purchased) {
    OnSuccess.Invoke(purchased);
}

void IAP_EditorHelper::OnPurchaseError(const kits::Product* purchased) {
    OnFail.Invoke(purchased);
}

engine::Subscription IAP_EditorHelper::AddOnSuccess(OnPurchaseProccessCompleted::Handler listener) {
    return OnSuccess.Subscribe(std::move(listener));
}

engine::Subscription IAP_EditorHelper::AddOnError(OnPurchaseProccessCompleted::Handler listener) {
    return OnFail.Subscribe(std::move(listener));
}

// Puts the price into the localized text: "Buy {0}" with a price of "1.99" shows "Buy 1.99". An
// empty price still formats, giving "Buy " alone.
void IAPCustomTag_EditorHelper::SetPrice() {
    const std::string format = Lexmere::Localization::Get(localizationKey);
    const std::string price = PriceOf(product);
    // The text comes from translations, so a malformed one is expected as a possible result and
    // must not stop the button from working.
    if (auto text = sys::TryFormat(format, price)) {
        ShowCost(std::move(*text));
        return;
    }
    engine::Debug::LogWarning("IAPCustomTag_EditorHelper: the text of " + localizationKey +
                              " does not take the price as {0}; it is shown as it is.");
    // The label then shows the raw text, without the price.
    ShowCost(format);
}
