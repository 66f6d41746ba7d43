#pragma once

#include <memory>

#include "platform/kits/purchasing/Product.h"
#include "platform/kits/purchasing/ProductType.h"
#include "platform/kits/purchasing/StoreController.h"

namespace kits {

// What the store tells the game, always on the main thread: that it started (or could not), each delivered
// purchase (new, deferred and approved, or not yet confirmed at an earlier run), and each failed one.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& purchasedProduct) = 0;
    // The product is null when the store could not name it.
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) = 0;
    virtual void OnInitialized(std::shared_ptr<StoreController> controller,
                               std::shared_ptr<ExtensionProvider> extensions) = 0;

protected:
    StoreListener() = default;
    StoreListener(const StoreListener&) = default;
    StoreListener& operator=(const StoreListener&) = default;
};

}  // namespace kits
