/*
 * Connects buyers to the store manager on the same object. Init fixes the id prefix, hands over
 * the catalogue and a claim check, then subscribes to the success and failure events. A purchase
 * files its callbacks under the full product id before the store is asked, and the event that
 * answers takes them out again and calls the matching one. The claim check reads the same table,
 * so the store manager grants a delivered product only while a live buyer is listening.
 */
#include "services/purchases/ToolIAPManager.h"

#include <utility>
#include <vector>

#include "platform/engine/app/Application.h"
#include "platform/engine/app/PerRun.h"
#include "platform/engine/log/Debug.h"
#include "services/purchases/PurchaseRecords.h"
#include "shell/locator/Zeni.h"

namespace Quillmoss::CentrilizedManager {
namespace {

// Kept per run and outside the manager, so the static id methods work without an instance.
struct PrefixRunState {
    std::string prefix;
};

}  // namespace

std::string ToolIAPManager::PRODUCTS_PREFIX() {
    const PrefixRunState* state = engine::FindPerRun<PrefixRunState>();
    return state != nullptr ? state->prefix : std::string();
}

std::string ToolIAPManager::ProductIdOf(IAP_Product product) {
    return PRODUCTS_PREFIX() + NameOf(product);
}

void ToolIAPManager::Init() {
    // Set ahead of the early return and before the catalogue is built, because the ids below read
    // it back. With identifier "com.example.game" and key "coins", the id is
    // "com.example.game.coins".
    engine::PerRun<PrefixRunState>().prefix = engine::Application::Identifier() + ".";
    // A second Init stops here, so the catalogue is not handed over twice.
    if (_storeManager != nullptr) {
        return;
    }
    ZeniStore::ZeniStoreManager* storeManager = GetComponent<ZeniStore::ZeniStoreManager>();
    if (storeManager == nullptr) {
        engine::Debug::LogError(kNoStoreManagerError);
        return;
    }
    _storeManager = storeManager;
    std::vector<ZeniStore::StoreProductItem> products;
    products.reserve(_iapProducts.Count());
    for (const auto& [key, type] : _iapProducts) {
        products.push_back({PRODUCTS_PREFIX() + key, type});
    }
    // Set before Initialize, because a store manager without a check treats every delivery as
    // claimed. The lambda holds a Ref instead of a bare pointer: once this manager is gone it
    // answers false, and deliveries are kept as pending.
    storeManager->SetClaimCheck([self = engine::Ref<ToolIAPManager>(this)](const kits::Product& product) {
        const ToolIAPManager* manager = self.Get();
        return manager != nullptr && manager->HasBuyerFor(product);
    });
    storeManager->Initialize(std::move(products));
    // A purchase delivered before this point finds subscribed_ false, so it is kept instead of
    // being announced to no listener.
    Subscribe();
}

void ToolIAPManager::OnEnable() {
    if (_storeManager != nullptr) {
        Subscribe();
    }
}

void ToolIAPManager::OnDisable() {
    Unsubscribe();
}

// Reached from both Init and OnEnable; the flag keeps the handlers from being added twice, which
// would answer one purchase twice.
void ToolIAPManager::Subscribe() {
    ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    if (storeManager == nullptr || subscribed_) {
        return;
    }
    storeManager->successCall.Subscribe(this, &ToolIAPManager::OnPurchaseCompleted);
    storeManager->failCall.Subscribe(this, &ToolIAPManager::OnPurchaseFailed);
    subscribed_ = true;
}

void ToolIAPManager::Unsubscribe() {
    ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    if (storeManager != nullptr && subscribed_) {
        storeManager->successCall.Unsubscribe(this, &ToolIAPManager::OnPurchaseCompleted);
        storeManager->failCall.Unsubscribe(this, &ToolIAPManager::OnPurchaseFailed);
    }
    // Cleared even when the store manager is gone, so the flag never claims a subscription that no
    // longer exists.
    subscribed_ = false;
}

void ToolIAPManager::PurchaseProduct(IAP_Product product, OnSuccessPurchase onSuccess,
                                     OnSuccessPurchase onFailed) {
    ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    if (storeManager == nullptr) {
        engine::Debug::LogError(kNoStoreManagerError);
        return;
    }
    const std::string productId = ProductIdOf(product);
    // Stored before the buy starts, since the answer may arrive during the call. Buying the same
    // product again replaces the callbacks still waiting for it.
    callbacks_.insert_or_assign(productId, Callbacks{std::move(onSuccess), std::move(onFailed)});
    // Names the purchase for a failure raised inside BuyProductID without a product, as happens
    // when the store is not initialized. It is cleared afterwards, so a later answer without a
    // product is not credited to this buyer.
    buying_ = productId;
    storeManager->BuyProductID(productId);
    buying_.clear();
}

void ToolIAPManager::GrantPendingPurchases(IAP_Product product, const OnSuccessPurchase& onSuccess,
                                           const OnSuccessPurchase& onFailed) {
    ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    // Unsubscribed, a grant would reach no buyer; the purchases stay kept until the manager listens again.
    if (storeManager == nullptr || !subscribed_ || !storeManager->IsInitialized()) {
        return;
    }
    const std::string productId = ProductIdOf(product);
    for (const ZeniStore::PurchaseRecords::Pending& pending :
         ZeniStore::PurchaseRecords::PendingFor(productId)) {
        // Filed anew for each purchase, because each grant takes the callbacks out of the table:
        // two kept purchases need two entries in turn.
        callbacks_.insert_or_assign(productId, Callbacks{onSuccess, onFailed});
        storeManager->GrantPending(pending);
    }
}

std::string ToolIAPManager::GetProductPrice(IAP_Product product) const {
    const ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    return storeManager != nullptr ? storeManager->GetPriceByID(ProductIdOf(product)) : std::string();
}

std::string ToolIAPManager::GetProductNameById(std::string_view id) const {
    const ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    return storeManager != nullptr ? storeManager->GetProductNameById(id) : std::string();
}

bool ToolIAPManager::IsInitialized() const {
    const ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get();
    return storeManager != nullptr && storeManager->IsInitialized();
}

void ToolIAPManager::RestorePurchasesOniOS() {
    if (ZeniStore::ZeniStoreManager* storeManager = _storeManager.Get()) {
        storeManager->RestorePurchases();
    }
}

// Asks the same of the success callback as OnPurchaseCompleted does before calling it, so a
// claimed product has somewhere to go.
bool ToolIAPManager::HasBuyerFor(const kits::Product& product) const {
    const auto found = callbacks_.find(product.id);
    return subscribed_ && found != callbacks_.end() && found->second.onSuccess &&
           found->second.onSuccess.IsAlive();
}

ToolIAPManager::Callbacks ToolIAPManager::TakeCallbacks(const kits::Product* product) {
    const std::string_view productId =
        product != nullptr ? std::string_view(product->id) : std::string_view(buying_);
    const auto found = callbacks_.find(productId);
    if (found == callbacks_.end()) {
        return {};
    }
    Callbacks taken = std::move(found->second);
    // Erased before the caller invokes anything, so a callback may buy the same product again
    // without its new entry being removed.
    callbacks_.erase(found);
    return taken;
}

void ToolIAPManager::LogCompletion(std::string_view prefix, const kits::Product* product) const {
    std::string message(prefix);
    message += Name();
    message += " (";
    message += kFullTypeName;
    message += ") product ";
    if (product != nullptr) {
        message += product->ToString();
    }
    engine::Debug::Log(message);
}

// Takes both callbacks even though only one is called, so the failure callback does not linger
// after a success.
void ToolIAPManager::OnPurchaseCompleted(const kits::Product* product) {
    LogCompletion("OnPurchase Success :", product);
    const Callbacks callbacks = TakeCallbacks(product);
    if (callbacks.onSuccess && callbacks.onSuccess.IsAlive()) {
        callbacks.onSuccess(product);
    }
}

void ToolIAPManager::OnPurchaseFailed(const kits::Product* product) {
    LogCompletion("OnPurchase Failed :", product);
    const Callbacks callbacks = TakeCallbacks(product);
    if (callbacks.onFailed && callbacks.onFailed.IsAlive()) {
        callbacks.onFailed(product);
    }
}

}  // namespace Quillmoss::CentrilizedManager

Quillmoss::CentrilizedManager::ToolIAPManager* Zeni::IAP() {
    return Held<Quillmoss::CentrilizedManager::ToolIAPManager>(&Zeni::iapManager);
}
