#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/json/JsonFields.h"
#include "platform/engine/resources/ScriptableObject.h"
#include "platform/sys/Guid.h"
#include "state/inventory/InventoryItemBase.h"
#include "state/inventory/InventoryItemPersistentData.h"
#include "state/inventory/InventoryType.h"

namespace Quillmoss::Inventory {

// The authored items of one inventory type ("InventoryRecord/Inventory_<type>"), with the queries the game
// asks of them. Every query walks the items in authored order; where ids repeat, the first item with the id
// answers. Items are returned by address, valid while the record lives and its list is not edited.
class InventoryRecordBase : public engine::ScriptableObject {
public:
    InventoryRecordBase() = default;

    [[nodiscard]] std::vector<InventoryItemBase>& InventoryObjects() noexcept { return inventoryObjects_; }
    [[nodiscard]] const std::vector<InventoryItemBase>& InventoryObjects() const noexcept {
        return inventoryObjects_;
    }
    [[nodiscard]] std::vector<InventoryItemPersistentData>& ObjectsAditionalVariables() noexcept {
        return objectsAditionalVariables_;
    }
    [[nodiscard]] eInventoryType InventoryType() const noexcept { return inventoryType_; }
    void SetInventoryType(eInventoryType type) noexcept { inventoryType_ = type; }

    // Whether the first item with the id has a count other than 0; false when no item has it.
    [[nodiscard]] virtual bool IsItemUnlocked(std::int32_t itemId) const;
    // The first item with the id's count; 0 when no item has it.
    [[nodiscard]] virtual std::int32_t ItemAmmount(std::int32_t itemId) const;
    [[nodiscard]] virtual std::int32_t GetTotalItems() const;
    // The items whose id IsItemUnlocked, so items sharing an id are listed by the first one's count.
    [[nodiscard]] virtual std::vector<const InventoryItemBase*> GetUnlockedItems() const;
    [[nodiscard]] virtual bool ItemGuidExists(const sys::Guid& g) const;
    // Adds to any item's count, whether or not it belongs to this record.
    virtual void AddAmmountToItem(std::int32_t ammount, const InventoryItemBase& obj) const;
    // The items whose id is listed, in the record's order; each item once.
    [[nodiscard]] virtual std::vector<const InventoryItemBase*> GetItemsByIds(
        std::span<const std::int32_t> ids) const;
    // How many unique items and consumables are not owned yet (items limited to 0 or less are not counted).
    [[nodiscard]] virtual std::int32_t ItemsToShowAmmount() const;
    // The items whose limit is above 1.
    [[nodiscard]] virtual std::vector<const InventoryItemBase*> GetConsumableItems() const;
    [[nodiscard]] virtual const InventoryItemBase* GetItemById(std::int32_t id) const;
    // The unique items (limit 1) not owned yet.
    [[nodiscard]] virtual std::vector<const InventoryItemBase*> GetUniqueUnpurchasedItems() const;

    // The largest id; 0 for an empty record.
    [[nodiscard]] std::int32_t GetTopId() const;

protected:
    // The items for which the test holds, in authored order.
    template <class Test>
    [[nodiscard]] std::vector<const InventoryItemBase*> ItemsWhere(Test&& test) const {
        std::vector<const InventoryItemBase*> found;
        for (const InventoryItemBase& item : inventoryObjects_) {
            if (test(item)) {
                found.push_back(&item);
            }
        }
        return found;
    }

private:
    bool autoUpdateOnSaveManager_ = false;
    std::vector<InventoryItemPersistentData> objectsAditionalVariables_;
    std::vector<InventoryItemBase> inventoryObjects_;
    eInventoryType inventoryType_ = eInventoryType::System;

    ENGINE_JSON_FIELDS(InventoryRecordBase, (autoUpdateOnSaveManager_, "autoUpdateOnSaveManager"),
                       (objectsAditionalVariables_, "objectsAditionalVariables"),
                       (inventoryObjects_, "inventoryObjects"), (inventoryType_, "inventoryType"))
};

}  // namespace Quillmoss::Inventory
