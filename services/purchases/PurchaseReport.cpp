/*
 * Reports a purchase to two services: an attribution event with the revenue and receipt, then an
 * analytics event with the product and cost. Send does not consult IsAllowed, so the caller has to
 * ask it first.
 */
#include "services/purchases/PurchaseReport.h"

#include <array>
#include <string>

#include "platform/engine/app/Application.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/kits/analytics/AnalyticsParameter.h"
#include "platform/kits/analytics/Attribution.h"
#include "platform/kits/analytics/AttributionEvent.h"
#include "services/analytics/FirebaseManager.h"
#include "state/keys/KeysFile.h"

namespace ZeniStore {

bool PurchaseReport::IsAllowed(const kits::Product& product) {
    // An unset preference counts as 0, meaning no refusal. The first value is widened to 64 bits
    // so that the sum cannot overflow.
    const std::int64_t refusals = std::int64_t{engine::PlayerPrefs::GetInt("GDPR_NonConsent", 0)} +
                                  engine::PlayerPrefs::GetInt("CCPA_NonConsent", 0);
    // The product whose id is the application identifier plus ".vip" is not reported, whatever the
    // consent.
    return refusals == 0 && product.storeSpecificId != engine::Application::Identifier() + ".vip";
}

void PurchaseReport::Send(const kits::Product& product, const PurchaseReceipt& receipt) {
    kits::AttributionEvent event{std::string(AdjustKeys::KeysFile::IAP_Purchase_Android)};
    event.SetRevenue(product.localizedPrice.ToDouble() * kRevenueShare, product.isoCurrencyCode);
    // An unreadable receipt leaves the payload and transaction id empty, yet both events are still
    // sent.
    event.SetReceipt(receipt.Payload);
    event.AddPartnerParameter("SKU", product.storeSpecificId);
    event.SetTransactionId(receipt.TransactionID);
    kits::Attribution::TrackEvent(event);

    // The language multiplies the single-precision price by the share in single precision.
    const float cost = product.localizedPrice.ToSingle() * static_cast<float>(kRevenueShare);
    // The cost is widened to double only after the float multiplication, so its last digits can
    // differ from the revenue above.
    const std::array<kits::AnalyticsParameter, 6> parameters{
        kits::AnalyticsParameter("productID", product.storeSpecificId),
        kits::AnalyticsParameter("cost", static_cast<double>(cost)),
        kits::AnalyticsParameter("SKU", product.storeSpecificId),
        kits::AnalyticsParameter("currencyCode", product.isoCurrencyCode),
        kits::AnalyticsParameter("transactionID", receipt.TransactionID),
        kits::AnalyticsParameter("placement", "UIGameStore"),
    };
    FirebaseManager::SendEvents("IAPPurchase", parameters);
}

}  // namespace ZeniStore
