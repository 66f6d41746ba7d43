#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/events/Event.h"
#include "platform/kits/purchasing/Product.h"
#include "platform/kits/purchasing/ProductType.h"
#include "platform/kits/purchasing/StoreController.h"
#include "services/purchases/PurchaseRecords.h"
#include "services/purchases/StoreProductItem.h"

namespace ZeniStore {

using ZeniStoreEvent = engine::Event<const kits::Product*>;

// The scene's door to the purchasing service: the catalogue, the service's start, purchases by id, prices and
// titles, restores, and the service's answers. The started service (its controller and extensions) and the
// flag of a start under way belong to the run, so the service starts once whatever the number of managers.
//
// A delivered purchase is granted exactly once: its report, the success event (whose listener grants the
// pack), "PremiumUser" and the game's save are committed together with the transaction's id before the
// service is told it is complete. One delivered while nobody waits for its product is kept pending and
// granted through GrantPending when its buyer comes back.
class ZeniStoreManager : public engine::Behaviour {
public:
    ZeniStoreEvent successCall;
    ZeniStoreEvent failCall;

    // Whether someone waits for a delivered product; with none set, everyone does.
    using ClaimCheck = std::function<bool(const kits::Product&)>;

    void Initialize(std::vector<StoreProductItem> products);
    void InitializePurchasing();
    [[nodiscard]] bool IsInitialized() const;
    [[nodiscard]] static bool isInitializing();
    [[nodiscard]] const std::vector<StoreProductItem>& Products() const noexcept { return _products; }

    void BuyProductID(std::string_view productId);
    // "1.99 USD": the price as the store writes it, a blank, the ISO code; "" before the start or for an id
    // the store does not sell.
    [[nodiscard]] std::string GetPriceByID(std::string_view productId) const;
    [[nodiscard]] std::string GetProductNameById(std::string_view id) const;
    [[nodiscard]] std::string GetProductNameByIndex(int index) const;
    // -1 when no catalogue entry has the product's id, or no product is given.
    [[nodiscard]] int GetIndexWithID(const kits::Product* product) const;
    void RestorePurchases();

    void SetClaimCheck(ClaimCheck check) { claimCheck_ = std::move(check); }
    // Grants one kept purchase of a started store as a delivered one is granted, then confirms it.
    void GrantPending(const PurchaseRecords::Pending& pending);

    // The service's answers.
    virtual void OnInitializeFailed(kits::InitializationFailureReason reason);
    virtual kits::PurchaseProcessingResult ProcessPurchase(const kits::Product& product);
    virtual void OnPurchaseFailed(const kits::Product* product, kits::PurchaseFailureReason reason);
    virtual void OnInitialized(std::shared_ptr<kits::StoreController> controller,
                               std::shared_ptr<kits::ExtensionProvider> extensions);

private:
    void Grant(const kits::Product& product, const std::string& receiptText,
               const std::string& transactionId);

    std::vector<StoreProductItem> _products;
    ClaimCheck claimCheck_;
};

}  // namespace ZeniStore
