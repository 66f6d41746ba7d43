/*
 * Loads the inventory records into a list kept for the engine run and answers lookups by type, id
 * or GUID from it. RefreshData is the only place that fills the list; the lookups reach it through
 * GetInventoryList, so no caller has to load first. A lookup that finds nothing gives null, or 0
 * for the last id.
 */
#include "state/inventory/InventoriesRecord.h"

#include <optional>

#include "platform/engine/app/PerRun.h"
#include "platform/engine/resources/Resources.h"

namespace Quillmoss::Inventory {

namespace {

// The run's records; unset until a load finds one.
struct LoadedRecords {
    std::optional<InventoriesRecord::RecordList> list;
};

}  // namespace

const InventoriesRecord::RecordList* InventoriesRecord::RefreshData(bool force) {
    auto& list = engine::PerRun<LoadedRecords>().list;
    if (list.has_value() && !force) {
        return &*list;
    }
    // Loaded into a local first, so an empty result leaves the earlier list untouched. An empty
    // result is not remembered either: while no list is held, each call loads again.
    RecordList loaded = engine::Resources::LoadAll<InventoryRecordBase>(ResourceFolder);
    if (loaded.empty()) {
        return nullptr;
    }
    // A forced reload replaces the list's contents, so iterators into the earlier list must not be
    // kept across it.
    list = std::move(loaded);
    return &*list;
}

const InventoriesRecord::RecordList* InventoriesRecord::GetInventoryList() {
    RefreshData(false);
    const auto& list = engine::PerRun<LoadedRecords>().list;
    return list.has_value() ? &*list : nullptr;
}

std::vector<std::string> InventoriesRecord::GetAllInventoryNames() {
    std::vector<std::string> names;
    // Forced, so that records added since the first load are named too.
    if (const RecordList* list = RefreshData(true)) {
        for (const auto& record : *list) {
            names.push_back(record->Name());
        }
    }
    return names;
}

const InventoryRecordBase* InventoriesRecord::GetInventoryDictionary(eInventoryType type) {
    const RecordList* list = GetInventoryList();
    if (list == nullptr) {
        return nullptr;
    }
    for (const auto& record : *list) {
        if (record && record->InventoryType() == type) {
            return record.Get();
        }
    }
    return nullptr;
}

const InventoryItemBase* InventoriesRecord::GetItemFromInventoryTypeAndId(eInventoryType type,
                                                                          std::int32_t itemId) {
    const InventoryRecordBase* record = GetInventoryDictionary(type);
    return record != nullptr ? record->GetItemById(itemId) : nullptr;
}

// Searches the items of every loaded record, including a second record of the same type, which
// GetInventoryDictionary never reaches.
const InventoryItemBase* InventoriesRecord::GetItemFromGUID(const sys::Guid& guid) {
    const RecordList* list = GetInventoryList();
    if (list == nullptr) {
        return nullptr;
    }
    for (const auto& record : *list) {
        if (!record) {
            continue;
        }
        for (const InventoryItemBase& item : record->InventoryObjects()) {
            if (item.SaveManagerId() == guid) {
                return &item;
            }
        }
    }
    return nullptr;
}

std::int32_t InventoriesRecord::GetLastItemIdFromInventory(eInventoryType type) {
    const InventoryRecordBase* record = GetInventoryDictionary(type);
    if (record == nullptr || record->InventoryObjects().empty()) {
        return 0;
    }
    // Items authored with ids 1, 7, 3 give 3.
    return record->InventoryObjects().back().Id();
}

}  // namespace Quillmoss::Inventory
