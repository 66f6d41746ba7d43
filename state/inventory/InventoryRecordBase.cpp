/*
 * Answers questions about a record from its item list, with no index or cache, so a change to the
 * list or to an item shows in the next call. Questions about one id go through GetItemById;
 * questions that yield a list go through ItemsWhere with a test. Item counts are not held here:
 * they are read and changed through the items themselves.
 */
#include "state/inventory/InventoryRecordBase.h"

#include <algorithm>

namespace Quillmoss::Inventory {

bool InventoryRecordBase::IsItemUnlocked(std::int32_t itemId) const {
    const InventoryItemBase* item = GetItemById(itemId);
    return item != nullptr && item->IsUnlocked();
}

std::int32_t InventoryRecordBase::ItemAmmount(std::int32_t itemId) const {
    const InventoryItemBase* item = GetItemById(itemId);
    return item != nullptr ? item->GetUnitsFromSaveManager() : 0;
}

std::int32_t InventoryRecordBase::GetTotalItems() const {
    return static_cast<std::int32_t>(inventoryObjects_.size());
}

std::vector<const InventoryItemBase*> InventoryRecordBase::GetUnlockedItems() const {
    // Each item is tested by looking its id up again, so the work grows with the square of the
    // list. The call is virtual, and an override of IsItemUnlocked changes this list too.
    return ItemsWhere([this](const InventoryItemBase& item) { return IsItemUnlocked(item.Id()); });
}

bool InventoryRecordBase::ItemGuidExists(const sys::Guid& g) const {
    return std::ranges::any_of(inventoryObjects_,
                               [&g](const InventoryItemBase& item) { return item.SaveManagerId() == g; });
}

void InventoryRecordBase::AddAmmountToItem(std::int32_t ammount, const InventoryItemBase& obj) const {
    obj.AddPersistent(ammount);
}

std::vector<const InventoryItemBase*> InventoryRecordBase::GetItemsByIds(
    std::span<const std::int32_t> ids) const {
    return ItemsWhere(
        [ids](const InventoryItemBase& item) { return std::ranges::find(ids, item.Id()) != ids.end(); });
}

// Each item answers for itself here, so two locked items with a limit of 1 and the same id count
// as 2.
std::int32_t InventoryRecordBase::ItemsToShowAmmount() const {
    // Unique items and consumables alike; a limit below 1 takes an item out of both.
    return static_cast<std::int32_t>(std::ranges::count_if(
        inventoryObjects_,
        [](const InventoryItemBase& item) { return item.TopAmmountLimit() >= 1 && !item.IsUnlocked(); }));
}

std::vector<const InventoryItemBase*> InventoryRecordBase::GetConsumableItems() const {
    return ItemsWhere([](const InventoryItemBase& item) { return item.TopAmmountLimit() > 1; });
}

const InventoryItemBase* InventoryRecordBase::GetItemById(std::int32_t id) const {
    const auto found = std::ranges::find_if(inventoryObjects_,
                                            [id](const InventoryItemBase& item) { return item.Id() == id; });
    return found != inventoryObjects_.end() ? &*found : nullptr;
}

std::vector<const InventoryItemBase*> InventoryRecordBase::GetUniqueUnpurchasedItems() const {
    return ItemsWhere(
        [](const InventoryItemBase& item) { return item.TopAmmountLimit() == 1 && !item.IsUnlocked(); });
}

std::int32_t InventoryRecordBase::GetTopId() const {
    // An empty range has no largest element to dereference. With ids 3, 9 and 4 the result is 9;
    // ids that are all negative give a negative result, not 0.
    if (inventoryObjects_.empty()) {
        return 0;
    }
    return std::ranges::max_element(inventoryObjects_, {}, &InventoryItemBase::Id)->Id();
}

}  // namespace Quillmoss::Inventory
