#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/kits/purchasing/Product.h"

namespace kits {

// The started store: its products, purchases and confirmations. Main thread only; the answers come to the
// listener later, on the main thread too.
class StoreController {
public:
    virtual ~StoreController() = default;

    // Null for an id the store does not sell.
    [[nodiscard]] virtual const Product* FindProduct(std::string_view id) const = 0;
    [[nodiscard]] virtual std::vector<const Product*> AllProducts() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // Ends a delivered purchase that the game answered pending.
    virtual void ConfirmPendingPurchase(std::string_view transactionId) = 0;

protected:
    StoreController() = default;
    StoreController(const StoreController&) = default;
    StoreController& operator=(const StoreController&) = default;
};

// The Apple stores' own operations.
class AppleExtensions {
public:
    virtual ~AppleExtensions() = default;

    // Asks the store to deliver earlier purchases again; the answer tells whether the request went through.
    virtual void RestoreTransactions(std::function<void(bool)> answer) = 0;

protected:
    AppleExtensions() = default;
    AppleExtensions(const AppleExtensions&) = default;
    AppleExtensions& operator=(const AppleExtensions&) = default;
};

// The store-specific extensions of a started store.
class ExtensionProvider {
public:
    virtual ~ExtensionProvider() = default;

    // Null where the store has none.
    [[nodiscard]] virtual AppleExtensions* GetAppleExtensions() = 0;

protected:
    ExtensionProvider() = default;
    ExtensionProvider(const ExtensionProvider&) = default;
    ExtensionProvider& operator=(const ExtensionProvider&) = default;
};

}  // namespace kits
