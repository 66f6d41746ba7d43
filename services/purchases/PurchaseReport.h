#pragma once

#include "platform/kits/purchasing/Product.h"
#include "services/purchases/PurchaseReceipt.h"

namespace ZeniStore {

// The report of a purchase to attribution and analytics.
class PurchaseReport {
public:
    PurchaseReport() = delete;

    static constexpr double kRevenueShare = 0.7;

    // Only when the player refused neither consent ("GDPR_NonConsent" + "CCPA_NonConsent" is 0) and the
    // product is not the application's ".vip" one.
    [[nodiscard]] static bool IsAllowed(const kits::Product& product);
    // The attribution event with revenue, receipt and transaction id, then "IAPPurchase".
    static void Send(const kits::Product& product, const PurchaseReceipt& receipt);
};

}  // namespace ZeniStore
