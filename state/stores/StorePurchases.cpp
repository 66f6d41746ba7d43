/*
 * Carries out purchases from a store: a request is checked step by step, paid from the entry's
 * currency, reported and, for products, granted as units in the save. The first failed check ends
 * it with a PurchaseResult that says why, before currency, units or purchase events are touched.
 * Products are asked for by id and services by slot, so TryBuyProduct turns the id into a slot
 * before it asks for price or availability. Reports go out ahead of the new balance and the grant,
 * so they describe the state before the purchase.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/engine/analytics/AnalyticsData.h"
#include "platform/engine/log/Debug.h"
#include "platform/sys/Format.h"
#include "platform/sys/NumberFormat.h"
#include "state/keys/KeysFile.h"
#include "state/save/SaveManager.h"
#include "state/stores/NStoreObject.h"
#include "state/stores/PurchaseReports.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::Inventory {
namespace {

// What one purchase pays: the unit price and the currency before and after.
struct Payment {
    std::int32_t price = 0;
    std::int32_t moneyBefore = 0;
    std::int32_t moneyAfter = 0;
};

// The payment for `quantity` units, or why there is none. The total is worked out wide, so no quantity or
// price can wrap the currency around.
std::variant<Payment, PurchaseResult> PaymentFor(std::int32_t money, std::int32_t price,
                                                 std::int32_t quantity) {
    // Below 1 the total would be zero or, at a positive price, negative, which would add currency
    // instead of taking it.
    if (quantity < 1) {
        return PurchaseResult::InvalidQuantity;
    }
    const std::int64_t total = static_cast<std::int64_t>(price) * quantity;
    // With money 200 and price 50, three units cost 150 and leave 50, while five need 250 and are
    // refused. Having exactly the total is enough.
    if (money < total) {
        return PurchaseResult::NotEnoughCurrency;
    }
    const std::int64_t after = money - total;
    // Only a negative price can lead here, since it raises the balance: money 2147483640 at price
    // -10 would become 2147483650, past the 32-bit maximum.
    if (after > std::numeric_limits<std::int32_t>::max()) {
        return PurchaseResult::InvalidQuantity;
    }
    return Payment{price, money, static_cast<std::int32_t>(after)};
}

// The analytics event and the attribution event of every paid entry; `kind` names both the event and the
// parameter that carries the entry's name.
void ReportPaidEntry(std::string_view kind, const std::string& name, const Payment& payment) {
    const std::string price = sys::ToString(payment.price);
    PurchaseReports& reports = PurchaseReports::Current();
    reports.SendEvents(
        kind, {{std::string(kind), name}, {"Price", price}, {"Money", sys::ToString(payment.moneyBefore)}});
    reports.TrackAttribution(AdjustKeys::KeysFile::ItemPurchase_Android,
                             {{std::string(kind), name}, {"Price", price}});
}

void ReportRefusal(const NStoreObject& store, std::string_view what, std::int32_t index,
                   PurchaseResult result) {
    if (result == PurchaseResult::NotEnoughCurrency) {
        return;  // the everyday refusal: callers open the in-app store
    }
    const std::string message = sys::Format("Store {0}: the purchase of {1} {2} was refused ({3})",
                                            store.storeName, what, index, std::string(ToString(result)));
    if (result == PurchaseResult::Unavailable) {
        engine::Debug::LogWarning(message);
    } else {
        engine::Debug::LogError(message);
    }
}

// An id listed twice gives its lowest slot: in 7, 9, 7 the id 7 is found at 0, and an id that is
// not listed gives -1.
std::int32_t FirstSlotOf(const std::vector<std::int32_t>& ids, std::int32_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<std::int32_t>(found - ids.begin());
}

}  // namespace

// A purchase that is paid must grant: the units need a variable to go to.
bool NStoreObject::CanBeGranted(const InventoryItemBase* item) {
    return item != nullptr && VoveVuzuruzad::SaveManager::ExistPersistentVariable(item->SaveManagerId());
}

PurchaseResult NStoreObject::TryBuyProduct(std::int32_t index, std::int32_t quantity) {
    const auto refuse = [&](PurchaseResult result) {
        ReportRefusal(*this, "product", index, result);
        return result;
    };
    // GetProduct takes the id, while IsAvailable and getPrice take the slot found here. An id
    // listed twice is therefore judged and charged at its first slot.
    const std::int32_t slot = FirstSlotOf(itemIds, index);
    ProductObject* product = slot >= 0 ? GetProduct(index) : nullptr;
    const InventoryItemBase* item = product != nullptr ? product->GetInventoryItem() : nullptr;
    // An id the store does not list, an id without a product and a product without an inventory
    // item all end as UnknownEntry.
    if (item == nullptr) {
        return refuse(PurchaseResult::UnknownEntry);
    }
    if (!CanBeGranted(item)) {
        return refuse(PurchaseResult::UndeclaredCounter);
    }
    // One reading of the clock serves both availability and price, so a modifier that ends in
    // between cannot split the two.
    const sys::DateTime now = TimeManager::NTimeManager::CurrentTime();
    if (!IsAvailable(slot, now, true)) {
        return refuse(PurchaseResult::Unavailable);
    }
    const auto payment = PaymentFor(product->CurrencyValue(), getPrice(slot, now, true), quantity);
    if (const auto* refused = std::get_if<PurchaseResult>(&payment)) {
        return refuse(*refused);
    }
    const Payment& paid = std::get<Payment>(payment);

    const std::string name = product->name();
    ReportPaidEntry("ItemBrought", name, paid);
    // Counted before AddPersistent below, so the reported total leaves out whatever this purchase
    // unlocks.
    const auto ownedBefore = static_cast<std::int32_t>(GetUnlockedProducts().size());
    PurchaseReports& reports = PurchaseReports::Current();
    reports.SendEngineAnalitics(
        "Total_Items", {{"IdStore", idStore}, {"StoreName", storeName}, {"Money", paid.moneyBefore}});
    reports.SendEngineAnalitics("ItemBrought",
                                {{"Name", name}, {"Price", paid.price}, {"TotalItems", ownedBefore}});
    reports.SendEvents("TotalItems", {{"IdStore", sys::ToString(idStore)},
                                      {"StoreName", storeName},
                                      {"TotalItems", sys::ToString(ownedBefore)}});

    // This balance was worked out before the reports and replaces whatever is stored, so nothing
    // in between may change the same currency.
    product->SetCurrencyValue(paid.moneyAfter);
    item->AddPersistent(quantity);
    return PurchaseResult::Bought;
}

// The reason for a refusal is lost here; a caller that needs it uses TryBuyProduct.
bool NStoreObject::buyProduct(std::int32_t index, std::int32_t quantity) {
    return TryBuyProduct(index, quantity) == PurchaseResult::Bought;
}

bool NStoreObject::buyProduct(const ProductObject& product, std::int32_t quantity) {
    return buyProduct(GetIndexOfProduct(product), quantity);
}

// Here the index is a slot, and it goes to the lookup, the availability check and the price as it
// stands. No units are added for a service: quantity only multiplies the price, and the caller
// learns of success from Bought.
PurchaseResult NStoreObject::TryBuyService(std::int32_t index, std::int32_t quantity) {
    const auto refuse = [&](PurchaseResult result) {
        ReportRefusal(*this, "service slot", index, result);
        return result;
    };
    ServiceObject* service = GetService(index);
    if (service == nullptr) {
        return refuse(PurchaseResult::UnknownEntry);
    }
    const sys::DateTime now = TimeManager::NTimeManager::CurrentTime();
    if (!IsAvailable(index, now, false)) {
        return refuse(PurchaseResult::Unavailable);
    }
    const auto payment = PaymentFor(service->CurrencyValue(), getPrice(index, now, false), quantity);
    if (const auto* refused = std::get_if<PurchaseResult>(&payment)) {
        return refuse(*refused);
    }
    const Payment& paid = std::get<Payment>(payment);

    ReportPaidEntry("ServiceBrought", service->name, paid);
    // The event name itself carries the service's name: a service named Repair sends
    // Repair_ServiceBrought.
    PurchaseReports::Current().SendEngineAnalitics(service->name + "_ServiceBrought");

    service->SetCurrencyValue(paid.moneyAfter);
    return PurchaseResult::Bought;
}

bool NStoreObject::buyService(std::int32_t index, std::int32_t quantity) {
    return TryBuyService(index, quantity) == PurchaseResult::Bought;
}

}  // namespace Quillmoss::Inventory
