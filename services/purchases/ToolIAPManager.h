#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/core/Ref.h"
#include "platform/engine/events/Delegate.h"
#include "platform/kits/purchasing/Product.h"
#include "services/purchases/IAP_Product.h"
#include "services/purchases/StringProductType.h"
#include "services/purchases/ZeniStoreManager.h"
#include "shell/locator/ZeniToolManager.h"

namespace Quillmoss::CentrilizedManager {

// A purchase's answer to its buyer, with the store's product (none when the store could not name one).
using OnSuccessPurchase = engine::Action<const kits::Product*>;

// The locator's purchase manager: turns the authored product keys into the store's product ids, buys the
// packs of IAP_Product and answers each buyer through its own callbacks. The callbacks are kept per product
// and used once, so purchases in flight together each reach their own buyer.
class ToolIAPManager final : public ZeniToolManager {
public:
    static constexpr std::string_view kFullTypeName = "Quillmoss.CentrilizedManager.ToolIAPManager";
    static constexpr std::string_view kNoStoreManagerError =
        "No ZeniStoreManager script attached to ToolIAPManager, attach the ZeniStoreManager into this "
        "gameobject";

    // Authored: the product keys sold, with their types.
    StringProductType _iapProducts;
    [[nodiscard]] const StringProductType& iapProducts() const noexcept { return _iapProducts; }

    // The application identifier and "." once Init has run in this run; empty before.
    [[nodiscard]] static std::string PRODUCTS_PREFIX();
    // PRODUCTS_PREFIX followed by the product's key.
    [[nodiscard]] static std::string ProductIdOf(IAP_Product product);

    void Init() override;
    [[nodiscard]] std::string_view FullTypeName() const noexcept override { return kFullTypeName; }

    void PurchaseProduct(IAP_Product product, OnSuccessPurchase onSuccess, OnSuccessPurchase onFailed);
    [[nodiscard]] std::string GetProductPrice(IAP_Product product) const;
    [[nodiscard]] std::string GetProductNameById(std::string_view id) const;
    [[nodiscard]] bool IsInitialized() const;
    void RestorePurchasesOniOS();
    // Grants, through these callbacks, the purchases of the product that were delivered while nobody waited.
    void GrantPendingPurchases(IAP_Product product, const OnSuccessPurchase& onSuccess,
                               const OnSuccessPurchase& onFailed);

    void OnPurchaseCompleted(const kits::Product* product);
    void OnPurchaseFailed(const kits::Product* product);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Callbacks {
        OnSuccessPurchase onSuccess;
        OnSuccessPurchase onFailed;
    };

    void Subscribe();
    void Unsubscribe();
    [[nodiscard]] bool HasBuyerFor(const kits::Product& product) const;
    // The callbacks of the product, or of the purchase being started when the store names no product; taken
    // out of the table.
    [[nodiscard]] Callbacks TakeCallbacks(const kits::Product* product);
    void LogCompletion(std::string_view prefix, const kits::Product* product) const;

    engine::Ref<ZeniStore::ZeniStoreManager> _storeManager;
    std::map<std::string, Callbacks, std::less<>> callbacks_;
    std::string buying_;
    bool subscribed_ = false;
};

}  // namespace Quillmoss::CentrilizedManager
