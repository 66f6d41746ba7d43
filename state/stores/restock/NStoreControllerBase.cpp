/*
 * Runs a restocking shop screen from enabling to purchase. SetUp asks CanReload whether a restock
 * is due; if so, fresh candidates are drawn, ordered, cut to the shown places and recorded,
 * otherwise the offers are rebuilt from those records. A purchase goes through the offer to the
 * store and, on success, is reported and flagged in the record. Three numbers must be kept apart:
 * a slot in the store's item list, a product id, and a place on the screen, which keys the record.
 */
#include "state/stores/restock/NStoreControllerBase.h"

#include <algorithm>
#include <utility>

#include "platform/engine/core/Destroy.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/log/Debug.h"
#include "platform/engine/prefs/PlayerPrefs.h"
#include "platform/sys/Format.h"
#include "platform/sys/NumberFormat.h"
#include "state/keys/KeysFile.h"
#include "state/stores/PurchaseReports.h"
#include "state/stores/restock/CheapFirstOrder.h"
#include "state/stores/restock/OfferRecords.h"
#include "util/time/LocalDateText.h"
#include "util/time/NTimeManager.h"

namespace Quillmoss::Inventory {

namespace {

using TimeManager::NTimeManager;

constexpr std::string_view kNoCandidates =
    "Store items are null, probably the ammount is greater than the items configured or the collection not "
    "exists";
constexpr std::string_view kCurrency = "No premium";

// The product id listed at the slot; -1 for a slot the store does not have.
std::int32_t IdAt(const std::vector<std::int32_t>& ids, std::int32_t slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < ids.size() ? ids[static_cast<std::size_t>(slot)]
                                                                    : -1;
}

std::int32_t FirstSlotOf(const std::vector<std::int32_t>& ids, std::int32_t id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    return found == ids.end() ? -1 : static_cast<std::int32_t>(found - ids.begin());
}

bool IsProduct(const NStoreItemBase& item) {
    return dynamic_cast<const ProductObject*>(item.Item()) != nullptr;
}

}  // namespace

std::string NStoreControllerBase::StorePref() const {
    return sys::Format("StoreReload_{0}", GetPrefsKey());
}

void NStoreControllerBase::OnEnable() {
    DestroyItemViews();
    SetUp();
}

void NStoreControllerBase::OnDisable() {}

std::int32_t NStoreControllerBase::GetPrefsKey() const {
    return store ? store->GetPrefsKey() : 0;
}

void NStoreControllerBase::SetUp() {
    if (!store) {
        engine::Debug::LogError(sys::Format("The store screen {0} has no store to show", Name()));
        // Offers from an earlier setup are dropped, so none stays listed without a store to sell
        // it.
        itemsOnStore_.clear();
        return;
    }
    if (CanReload()) {
        engine::Debug::Log("Reloading");
        SetUpNewItems();
    } else {
        engine::Debug::Log("Persistent");
        SetUpItemsFromPersistentData();
    }
}

void NStoreControllerBase::SetUpItemsFromPersistentData() {
    itemsOnStore_ = RestoredOffers();
}

void NStoreControllerBase::SetUpNewItems() {
    // The next date is stored before the candidates are known, so a draw that yields none still
    // waits for the next restock.
    StartReloadTimer();
    std::optional<Offers> candidates = GetNewItemsToShow();
    // Having no value differs from an empty list: without a value the offers and their records
    // stay as they are, while an empty list goes on and makes all places empty.
    if (!candidates) {
        engine::Debug::LogWarning(kNoCandidates);
        return;
    }
    // Ordering has to precede ConfigureEconomyModifiers, which keeps the front of the list and
    // cuts the rest.
    OrderCheapFirst(*candidates, store->minNumberOfCheapItems);
    itemsOnStore_ = ConfigureEconomyModifiers(std::move(*candidates), true);
}

NStoreControllerBase::Offers NStoreControllerBase::ConfigureEconomyModifiers(Offers storeItems,
                                                                             bool refreshSerializedData) {
    // With four places, six candidates lose the last two, and two candidates are followed by two
    // null places. A negative setting counts as 0.
    storeItems.resize(static_cast<std::size_t>(std::max(store->numberOfShowedItems, 0)));
    if (!refreshSerializedData) {
        return storeItems;
    }
    for (std::size_t place = 0; place < storeItems.size(); ++place) {
        const auto position = static_cast<std::int32_t>(place);
        const std::string key = OfferRecords::Key(GetPrefsKey(), position);
        const Offer& offer = storeItems[place];
        // A record left from an earlier restock would come back as an offer in RestoredOffers.
        if (offer == nullptr) {
            if (engine::PlayerPrefs::HasKey(key)) {
                engine::PlayerPrefs::DeleteKey(key);
            }
            continue;
        }
        // The record holds the product id rather than the slot, so it still finds its item after
        // the store's list is reordered.
        const NStoreItemSerializable record{IdAt(store->itemIds, offer->Index()), false, position};
        OfferRecords::Write(key, record);
        offer->SetSerializableData(record);
    }
    return storeItems;
}

void NStoreControllerBase::SaveReloadTime(const std::string& dateString) {
    engine::PlayerPrefs::SetString(StorePref(), dateString);
}

bool NStoreControllerBase::CanReload() {
    const std::string key = StorePref();
    if (!engine::PlayerPrefs::HasKey(key)) {
        return true;
    }
    const std::string text = engine::PlayerPrefs::GetString(key);
    const auto due = TimeManager::TryParseLocalDate(text);
    // Counting an unreadable date as due also replaces it, since SetUpNewItems stores a new one.
    if (!due) {
        engine::Debug::LogError(
            sys::Format("The restock date under {0} is not a date (\"{1}\"); the store restocks", key, text));
        return true;
    }
    return *due <= NTimeManager::CurrentTime();
}

void NStoreControllerBase::StartReloadTimer() {
    if (!store) {
        return;
    }
    // CanReload reads this text back through TryParseLocalDate, so a change of format here has to
    // be matched there. With 3600 seconds, a restock at 10:00 is next due at 11:00.
    SaveReloadTime(NTimeManager::CurrentTime().AddSeconds(store->RestockTimeInSeconds()).ToString());
}

void NStoreControllerBase::OnTimeUp() {
    // Without a stored date CanReload answers true, so SetUp restocks even if the date had not
    // come yet.
    if (engine::PlayerPrefs::HasKey(StorePref())) {
        engine::PlayerPrefs::DeleteKey(StorePref());
    }
    SetUp();
}

std::optional<NStoreControllerBase::Offers> NStoreControllerBase::GetNewItemsToShow() {
    if (!store) {
        return std::nullopt;
    }
    return GetRandomUniqueItems(store->GetAllInventoryItems());
}

std::optional<NStoreControllerBase::Offers> NStoreControllerBase::GetRandomUniqueItems(
    const std::vector<const InventoryItemBase*>& list) {
    if (!store) {
        return std::nullopt;
    }
    const sys::DateTime now = NTimeManager::CurrentTime();
    Offers candidates;
    // A position in the list is used as the slot for availability, product id and offer, so the
    // list must not be filtered or reordered beforehand.
    for (std::size_t place = 0; place < list.size(); ++place) {
        const auto slot = static_cast<std::int32_t>(place);
        const InventoryItemBase* item = list[place];
        if (item == nullptr || !store->IsAvailable(slot, now, true)) {
            continue;
        }
        const auto* product = store->GetProduct(IdAt(store->itemIds, slot));
        // An item with 5 units and a top limit of 5 is dropped even if renewable. An unlocked one
        // with 3 of 5 stays only when its product is renewable, and a slot without a product
        // counts as not renewable.
        const bool atTopLimit = item->GetUnitsFromSaveManager() >= item->TopAmmountLimit();
        const bool ownedForGood = item->IsUnlocked() && (product == nullptr || !product->isRenewable);
        if (atTopLimit || ownedForGood) {
            continue;
        }
        candidates.push_back(OfferAt(slot, item));
    }
    return candidates;
}

NStoreControllerBase::Offer NStoreControllerBase::OnBuyItem(Offer item) {
    // An offer already bought comes straight back, so a second tap does not charge again.
    if (item == nullptr || item->IsBought() || !store) {
        return item;
    }
    // What the purchase will take: a product is charged at the first slot listing its id.
    const bool product = IsProduct(*item);
    // If slots 2 and 5 both list id 40, an offer drawn at slot 5 is charged at slot 2. The choice
    // matters because modifiers, and so prices, belong to slots.
    const std::int32_t chargedSlot =
        product ? FirstSlotOf(store->itemIds, IdAt(store->itemIds, item->Index())) : item->Index();
    // Read before OnBuy, so the reported price does not depend on anything the purchase changes.
    const std::int32_t charged = store->getPrice(chargedSlot, NTimeManager::CurrentTime(), product);
    if (!item->OnBuy(*this, 1)) {
        return item;
    }
    // MarkBought gives up when the offer has no position; reporting first does not depend on that.
    ReportPurchase(*item, charged);
    MarkBought(item);
    return item;
}

void NStoreControllerBase::OnInventoryItemSelect(const InventoryItemBase* /*item*/) {}

void NStoreControllerBase::OnItemSelect(const Offer& /*item*/, storeOpenOption /*option*/) {}

bool NStoreControllerBase::IsStoreSoldOut() {
    // The stored records are read again here, whatever the screen shows. With no usable record the
    // list is empty, for which all_of gives true.
    const Offers restored = RestoredOffers();
    return std::all_of(restored.begin(), restored.end(),
                       [](const Offer& offer) { return offer->IsBought(); });
}

std::vector<ProductObject*> NStoreControllerBase::GetInventory() {
    return store ? store->GetAllProducts() : std::vector<ProductObject*>{};
}

void NStoreControllerBase::DestroyItemViews() {
    if (!itemsHolder) {
        return;
    }
    const engine::GameObject& holder = itemsHolder->GetGameObject();
    // All children of the holder are meant, not just offer views, so nothing else should be
    // parented there.
    for (std::size_t child = 0; child < holder.ChildCount(); ++child) {
        engine::Destroy(holder.Child(child));
    }
}

NStoreControllerBase::Offers NStoreControllerBase::RestoredOffers() {
    Offers restored;
    if (!store) {
        return restored;
    }
    // Here place is a record's position, not a slot. The slot count is enough as a bound because a
    // draw makes at most one offer per slot.
    for (std::size_t place = 0; place < store->itemIds.size(); ++place) {
        const auto record =
            OfferRecords::Read(OfferRecords::Key(GetPrefsKey(), static_cast<std::int32_t>(place)));
        if (!record) {
            continue;
        }
        // With item ids 10 and 42, a record of id 42 gives slot 1. An id no longer listed is
        // logged and skipped, and its record stays in the preferences.
        const std::int32_t slot = FirstSlotOf(store->itemIds, record->itemId);
        if (slot < 0) {
            engine::Debug::LogError(sys::Format("The item {0} doesn't exist int the store \"{1}\"",
                                                record->itemId, store->storeName));
            continue;
        }
        Offer offer = OfferAt(slot, store->GetInventoryItem(slot));
        offer->SetSerializableData(*record);
        restored.push_back(std::move(offer));
    }
    return restored;
}

NStoreControllerBase::Offer NStoreControllerBase::OfferAt(std::int32_t slot,
                                                          const InventoryItemBase* item) const {
    const sys::DateTime now = NTimeManager::CurrentTime();
    // The offer gets its own copy of the modifier, so it keeps the one that governed when it was
    // built. OnBuyItem asks the store for the price anew.
    const NEconomyModifier* modifier = store->GetModifier(slot, now, true);
    return std::make_shared<NStoreItemBase>(item, store->GetProduct(IdAt(store->itemIds, slot)),
                                            modifier != nullptr ? std::optional(*modifier) : std::nullopt,
                                            slot);
}

std::int32_t NStoreControllerBase::PositionOf(const Offer& item) const {
    // Restored offers close up over empty places, so a list index can differ from the position:
    // with records at 0 and 2, the second offer has index 1 but belongs to position 2.
    if (const auto& record = item->SerializedData()) {
        return record->prefId;
    }
    const auto shown = std::find(itemsOnStore_.begin(), itemsOnStore_.end(), item);
    return shown == itemsOnStore_.end() ? -1 : static_cast<std::int32_t>(shown - itemsOnStore_.begin());
}

void NStoreControllerBase::MarkBought(const Offer& item) {
    const std::int32_t position = PositionOf(item);
    if (position < 0) {
        engine::Debug::LogError(
            sys::Format("Store \"{0}\": the offer of slot {1} was bought but is not shown, so "
                        "its purchase is not recorded",
                        store->storeName, item->Index()));
        return;
    }
    const std::string key = OfferRecords::Key(GetPrefsKey(), position);
    // A record lost since the offer was shown is written anew, so the purchase is still remembered.
    NStoreItemSerializable record = OfferRecords::Read(key).value_or(
        NStoreItemSerializable{IdAt(store->itemIds, item->Index()), false, position});
    // This is the record's bought flag. It goes to the preferences as well as the offer, because
    // RestoredOffers rebuilds offers from the preferences.
    record.tierUnlocked = true;
    OfferRecords::Write(key, record);
    item->SetSerializableData(record);
}

void NStoreControllerBase::ReportPurchase(const NStoreItemBase& item, std::int32_t charged) const {
    const InventoryItemBase* inventoryItem = item.InventoryItem();
    // Read after the purchase, so for a product the amount includes the unit just bought.
    const std::string amount =
        sys::ToString(inventoryItem != nullptr ? inventoryItem->GetUnitsFromSaveManager() : 0);
    const PurchaseReports::TextParameters partner{{"Store", store->storeName},
                                                  {"ItemID", sys::ToString(item.Index())},
                                                  {"AmountOnInventory", amount},
                                                  {"Cost", sys::ToString(charged)},
                                                  {"Currency", std::string(kCurrency)}};
    PurchaseReports::TextParameters event = partner;
    event.emplace_back("Status", "Purchased");
    PurchaseReports& reports = PurchaseReports::Current();
    reports.SendEvents("ItemPurchase", event);
    reports.TrackAttribution(AdjustKeys::KeysFile::ItemPurchase_Android, partner);
}

}  // namespace Quillmoss::Inventory
