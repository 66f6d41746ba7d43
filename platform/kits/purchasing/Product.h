#pragma once

#include <string>

#include "platform/kits/purchasing/ProductType.h"
#include "platform/sys/Decimal.h"

namespace kits {

// One product of the store as the store describes it. The store owns its products for as long as it runs;
// the game reads them and hands them back to buy or confirm.
struct Product {
    // The id the game configured, and the store's own id for it (the same in every store we know).
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;

    // The store's localized description.
    sys::Decimal localizedPrice;
    std::string isoCurrencyCode;
    std::string localizedTitle;

    // Of the last purchase delivered: its receipt text (JSON) and transaction id; empty before one.
    std::string receipt;
    std::string transactionID;

    // The product's text in logs: its id.
    [[nodiscard]] const std::string& ToString() const noexcept { return id; }
};

}  // namespace kits
