#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Ref.h"
#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sys/Guid.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryRecordBase.h"
#include "state/inventory/InventoryType.h"

namespace Quillmoss::Inventory {

// The registry of the authored inventory records, loaded from the resource folder "InventoryRecord" on
// first use and kept for the run (a new engine loads them afresh). Lookups by type or GUID walk the records
// in load order and the items in authored order, so the first record of a type and the first item with a
// GUID win. Records authored during the run are seen after a forced refresh; a record unloaded from the
// resources is passed over.
//
// Main thread only, with an engine running (std::logic_error otherwise). Records and items are returned by
// address, valid while the records stay loaded.
class InventoriesRecord : public engine::ScriptableObject {
public:
    static constexpr std::string_view ResourceFolder = "InventoryRecord";

    using RecordList = std::vector<engine::Ref<InventoryRecordBase>>;

    // The authoring tool's list of inventory type names.
    [[nodiscard]] std::vector<std::string>& InventoryNames() noexcept { return inventoryNames_; }

    // Loads the records when none are loaded or when forced, and gives the list; none when the folder holds
    // no record, in which case the list stays as it was.
    static const RecordList* RefreshData(bool force);
    // The list, loading it first when needed; none while no record exists.
    [[nodiscard]] static const RecordList* GetInventoryList();
    // Loads the records again and gives their asset names in load order.
    [[nodiscard]] static std::vector<std::string> GetAllInventoryNames();

    [[nodiscard]] static const InventoryRecordBase* GetInventoryDictionary(eInventoryType type);
    [[nodiscard]] static const InventoryItemBase* GetItemFromInventoryTypeAndId(eInventoryType type,
                                                                                std::int32_t itemId);
    [[nodiscard]] static const InventoryItemBase* GetItemFromGUID(const sys::Guid& guid);
    // The id of the record's last item in authored order (not the largest); 0 without record or items.
    [[nodiscard]] static std::int32_t GetLastItemIdFromInventory(eInventoryType type);

private:
    std::vector<std::string> inventoryNames_{"System", "Currency"};

    ENGINE_JSON_FIELDS(InventoriesRecord, (inventoryNames_, "inventoryNames"))
};

}  // namespace Quillmoss::Inventory
